#pragma once
// The checks the Select command makes between storing the expert form and running the design,
// in their fixed order. The chain works on what was just stored (the data model and the
// entered profile as the profile data answer it) and re-reads the boxes for most range checks.
// It stops at the first failure, or at a question whose answer decides whether it goes on.
//
// Besides its answer the chain writes only what the questions keep: the question flags and
// the fire-rating stash of modVxw. The form shows the message or question, applies the answer
// (AnswerQuestion), ticks the design-defaults box where asked and moves the focus.

#include <string>

#include "forms/expert/ExpertFields.h"
#include "forms/expert/SelectEntries.h"
#include "model/EnteredProfile.h"

namespace expert_select {

enum class Outcome { Passed, Failed, Question };

// Where the chain stopped.
struct ChainStop {
    Outcome outcome = Outcome::Passed;
    int check = 0;             // the check's place in the chain, 1 to 36; 0 when passed
    std::string message;       // the failure message or the question, lines split by a CR
    Field field = Field::None; // a failure's field
    bool tick = false;         // a failure ticks the design-defaults box before the focus
    float offered = 0;         // the value a question offers (construction load, anchors)
};

// Runs the checks from check `from` on (1 the whole chain) of a design of the entered profile.
ChainStop RunChecks(const ExpertEntries &boxes, const EnteredProfile &profile, int from = 1);

// What the form does after the answer to a question.
struct AnswerEffect {
    bool goOn = false;              // the chain continues after the question's check
    Field valueField = Field::None; // the box that receives `value` as its numeric value
    float value = 0;
    bool tick = false;         // tick the design-defaults box, then...
    Field focus = Field::None; // ...give this field the focus, and end the command
};

// Applies the answer to the data model (the question flags) and says what the form does.
AnswerEffect AnswerQuestion(const ChainStop &question, bool yes);

} // namespace expert_select
