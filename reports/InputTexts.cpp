/*
 * Turns the deck model's input codes into the captions that reports print. Any code it does not
 * recognise gives an empty text rather than an error.
 */
#include "InputTexts.h"

#include "model/Deck.h"

namespace reports {

std::string AnalysisText() {
    return deck::AnalysisAndDesign() == "Y" ? "Analysis & Design" : "Analysis Only";
}

std::string SpanEqualityText() {
    // Only a double span reads the unequal-spans flag; any other span count falls back on whether
    // the span is propped.
    if (deck::NumberOfSpans() != 2)
        return deck::NumberOfProps() != 0 ? "EQUAL SPANS" : "";
    const std::string unequal = deck::UnequalSpans();
    if (unequal == "Y")
        return "UNEQUAL SPANS";
    if (unequal == "N")
        return "EQUAL SPANS";
    return "";
}

std::string ProfileTypeText() {
    const std::string type = deck::ProfileType();
    if (type == "T")
        return "TRAPEZOIDAL";
    if (type == "R")
        return "RE-ENTRANT";
    return "";
}

std::string ConcreteTypeText() {
    switch (deck::ConcreteType()) {
    case 0:
        return "NORMAL WEIGHT";
    case 1:
        return "LIGHTWEIGHT";
    default:
        return "";
    }
}

} // namespace reports
