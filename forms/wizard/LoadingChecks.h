#pragma once
// The checks of the wizard's loading, over the design data as the page stored it, in their
// fixed order; the first failure ends them. They read no box: a page on screen only shows the
// message and moves the focus, and the results page checks the stored design without a page.
//
// Besides judging, the checks write only the question flags of the engine module: a question
// answered No, or passed over by a silent check, is not asked again until the values behind it
// change.

#include <functional>
#include <optional>
#include <string>

#include "forms/partialloads/PartialLoadRows.h"
#include "forms/wizard/GeneralInputChecks.h"

namespace wizard {

struct LoadingCheckOptions {
    // A silent check shows and asks nothing: each question counts as answered No.
    bool silent = false;
    // Asks a Yes/No question; true for Yes. Used only when not silent.
    std::function<bool(const std::string &question)> ask;
};

// A failure: its message (empty when the designer chose to edit after a question) and the
// object name of the page's control to focus (empty: the focus stays). A Yes to the
// construction-load question also puts the recommended value into the construction load box.
struct LoadingFailure : CheckFailure {
    std::optional<float> constructionLoadShown;
};

std::optional<LoadingFailure> CheckLoading(const LoadingCheckOptions &options);

// The construction load the code recommends for a construction-stage effective span L (m):
// 1.5 kN/m² from 3 m on, 4.5 / L to thousandths below for every profile but the deep one,
// which has none below 3 m. A span of 0 or less has none either.
std::optional<float> RecommendedConstructionLoad(float L_m, bool deepProfile);

// The page's box of a partial load's row field, for load n (1 to 5).
std::string RowBoxName(basPALoads::RowField field, int16_t n);

// The question offering the recommended value R for the effective span L.
std::string ConstructionLoadQuestion(float L_m, float R_kNm2);

inline constexpr const char *kZeroUdlQuestion =
    "Both the UDL Dead and UDL Super loads Have Been Input as Zero kN/m²\r"
    "- Do You Wish to Edit Them?";

} // namespace wizard
