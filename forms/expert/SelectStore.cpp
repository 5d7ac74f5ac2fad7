#include "forms/expert/SelectStore.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "forms/common/FieldTables.h"
#include "forms/expert/ExpertFields.h"
#include "model/Deck.h"
#include "model/DesignDocumentData.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/Udl.h"
#include "platform/VbText.h"

namespace expert_select {

namespace {

int16_t Whole(const std::string &text) {
    return forms::IntegerOfBox(BoxValue(text));
}

// A fire rating at or below half an hour is no fire design: the slab gets the minimum mesh.
constexpr float kNoFireDesign_h = 0.5f;

} // namespace

double BoxValue(const std::string &text) {
    return vx::EnteredNumber(text);
}

std::string GaugeText(const std::string &entry) {
    return vx::Format(vx::Val(entry), "0.00");
}

void StoreEntries(const ExpertEntries &e) {
    const bool composite = e.composite;
    NumberFieldWalk numbers = WalkNumberFields();
    deck::CompositeDesign(composite ? "Y" : "N");
    deck::AnalysisAndDesign(e.analysisAndDesign ? "Y" : "N");
    // A list without a chosen entry (a design file of a profile or gauge the profile data lack)
    // keeps the stored profile or gauge, which then finds no record and is refused. With no
    // profile chosen the lists the profile fills are empty and the design keeps their values
    // (FilledByProfile) for the profile the user then chooses.
    if (!e.profile.empty())
        deck::qs_profile(e.profile);
    if (e.gaugeIndex >= 0 && e.gaugeIndex < static_cast<int>(e.gauges.size()))
        deck::Gauge(GaugeText(e.gauges[static_cast<std::size_t>(e.gaugeIndex)]));

    StoreNumbers(e, numbers.Before(Field::txtSlabWidth));
    deck::NumberOfSpans(e.singleSpan ? 1 : 2);
    deck::UnequalSpans(!e.singleSpan && e.unequalSpans ? "Y" : "N");
    if (e.props)
        deck::NumberOfProps(static_cast<int16_t>(*e.props));
    if (composite)
        fire::SpanLocation(e.endSpan ? "E" : "I");
    StoreNumbers(e, numbers.Before(Field::cboFireRating));
    // A total typed without a make-up becomes its permanent part; one that is no number stays
    // the total's alone, for the total's own check to refuse.
    if (composite && UDL::Permanent() == 0.0f && UDL::Temporary() == 0.0f &&
        UDL::Partitions() == 0.0f && std::isfinite(loads::SuperLoad()))
        UDL::Permanent(loads::SuperLoad());
    StoreNumbers(e, numbers.Before(Field::txtBarCentres));

    if (!e.profile.empty())
        fire::Mesh(vx::Trim(e.mesh));
    if (composite && deck::qs_fire_rate() <= kNoFireDesign_h)
        fire::Mesh("Min ");

    if (e.bars) {
        switch (*e.bars) {
        case Bars::None:
            fire::BarsPerTrough("0");
            break;
        case Bars::One:
            fire::BarsPerTrough("1");
            break;
        case Bars::Two:
            fire::BarsPerTrough("2");
            break;
        case Bars::Min:
            fire::BarsPerTrough("M");
            break;
        }
    }
    const std::string bars = fire::BarsPerTrough();
    if (bars == "0") {
        fire::BarCentres(0);
        fire::BarHeight(0);
    } else if (bars == "1") {
        fire::BarCentres(0);
        fire::BarHeight(Whole(e.barHeight));
    } else {
        fire::BarCentres(Whole(e.barCentres));
        fire::BarHeight(Whole(e.barHeight));
    }
    // The bar centres and height are the bar rule's above; the plain store passes them by.
    StoreNumbers(e, numbers.Before(Field::txtConcreteDensityWet));
    modVxw::FireInputComplete = "Y";

    deck::ConcreteType(e.normalWeight ? 0 : 1);
    // The grade list holds plain numbers; with no grade chosen (an empty text) the design
    // keeps the grade it had rather than a grade of 0.
    if (vx::IsNumeric(e.grade))
        deck::ConcreteGrade(static_cast<float>(vx::ParseNumeric(e.grade)));
    deck::ConcreteGradeIndex(static_cast<int16_t>(e.gradeIndex));
    StoreNumbers(e, numbers.Rest());
}

} // namespace expert_select
