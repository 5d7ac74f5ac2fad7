/*
 * Maps the codes and flags stored in the deck, fire, load and UDL model to the words the summary
 * pages print. It also decides which optional load lines appear. Each function reads the model
 * when it is called. An unrecognised code gives the empty text rather than an error.
 */
#include "reports/texts/SummaryTexts.h"

#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/Udl.h"
#include "platform/VbText.h"

namespace reports {

std::string AnalysisText() {
    return deck::AnalysisAndDesign() == "Y" ? "Analysis & Design" : "Analysis Only";
}

std::string SpanEqualityText() {
    // A propped single span is printed as equal spans: the props divide it.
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

std::string SpanLocationText() {
    if (deck::NumberOfSpans() != 2)
        return "";
    const std::string location = fire::SpanLocation();
    if (location == "E")
        return "END";
    if (location == "I")
        return "INTERNAL";
    return "";
}

int MaxSlabDepthShown_mm() {
    return deck::AnalysisAndDesign() == "Y" ? deck::MaxSlabDepth() : 0;
}

std::string FibreDosageText() {
    // The dosage is truncated toward zero before formatting, so 12.9 prints as "12 kg/m³".
    return vx::Format(static_cast<int>(fire::FibreDosage()), "0 kg/m³");
}

std::string BarsPerTroughText() {
    const std::string bars = fire::BarsPerTrough();
    return bars == "M" ? "Min" : bars;
}

float ShownConstructionLoad_kN_m2(const results::DesignResults &results) {
    // On a VX146 deck the beam load is subtracted: a construction load of 1.5 with a beam load of
    // 0.5 shows as 1.0.
    return deck::IsVX146() ? loads::ConstructionLoad() - results.out.beam_ld
                           : loads::ConstructionLoad();
}

bool HasDeadLoadMakeUp() {
    // Tested with != so that negative entries count, unlike the super load's tests below, which
    // use > 0.
    return UDL::Finishes() != 0.0f || UDL::Services() != 0.0f || UDL::Ceilings() != 0.0f;
}

bool HasSuperLoadMakeUp() {
    return UDL::Permanent() > 0.0f || UDL::Temporary() > 0.0f || UDL::Partitions() > 0.0f;
}

} // namespace reports
