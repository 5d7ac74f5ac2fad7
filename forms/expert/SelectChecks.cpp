#include "forms/expert/SelectChecks.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/ConstructionStage.h"
#include "engine/FireMoment.h"
#include "engine/MinimumMesh.h"
#include "engine/NumericRules.h"
#include "forms/common/BarYieldLimits.h"
#include "forms/common/FormMemos.h"
#include "forms/common/InsulationRequirement.h"
#include "forms/common/MessageNumbers.h"
#include "forms/common/ProfileLimits.h"
#include "model/BasWizard.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "platform/VbText.h"

namespace expert_select {

using forms::BlankLed;
using forms::kBarYieldRangeMessage;
using forms::kLeastBarYield_Nmm2;
using forms::kMostBarYield_Nmm2;
using forms::Plain;
using forms::RequiredInsulationDepth;
using forms::TwoDigits;

namespace {

constexpr char CR = '\r';

float MinimumSlabDepth(const DeckProfileRecord &record) {
    return forms::MinimumSlabDepth(deck::qs_profile(), record.NominalDepth);
}
float ConstructionLoadLowerBound() {
    return forms::MinimumConstructionLoad(deck::qs_profile());
}
float MinimumBarHeight() {
    return deck::IsVX146() ? 59.0f : 0.0f;
}

bool Yes(const std::string &flag) {
    return flag == "Y";
}

} // namespace

namespace {

// Minimum mesh area, mm2/m, of the slab over the profile.
double MinimumMeshArea(const DeckProfileRecord &record) {
    const double dp = record.NominalDepth;
    const double Ds = deck::SlabDepth();
    switch (deck::NumberOfSpans()) {
    case 1:
        return (Ds - dp) * (0.1 / 100.0) * 1000.0;
    case 2:
        return ((double(record.TotalTroughWidTopPerM) + record.TotalTroughWidBotPerM) * dp / 2.0 +
                (Ds - dp) * 1000.0) *
               (0.1 / 100.0);
    default:
        return 0.0;
    }
}

ChainStop Fail(int check, std::string message, Field field, bool tick = false) {
    ChainStop stop;
    stop.outcome = Outcome::Failed;
    stop.check = check;
    stop.message = std::move(message);
    stop.field = field;
    stop.tick = tick;
    return stop;
}

ChainStop Ask(int check, std::string text, float offered = 0) {
    ChainStop stop;
    stop.outcome = Outcome::Question;
    stop.check = check;
    stop.message = std::move(text);
    stop.offered = offered;
    return stop;
}

using Check = std::function<std::optional<ChainStop>()>;

// The construction-load question (check 13).
std::optional<ChainStop> ConstructionLoadQuestion(const DeckProfileRecord &record) {
    if (Yes(modVxw::ConsLoadAskedA) && Yes(modVxw::ConsLoadAskedB))
        return std::nullopt;
    const float L = basVxDsn::ConstructionEffectiveSpan(deck::SupportWidth(), deck::qs_inp_span(),
                                                        deck::NumberOfProps(), record.NominalDepth);
    const float load = loads::ConstructionLoad();
    if (L >= 3.0f) {
        const float recommended = 1.5f;
        if (load == recommended)
            return std::nullopt;
        const std::string value = vx::Format(recommended, "#0.000");
        return Ask(13,
                   "Input Construction load is not equal to the Code recommended value " +
                       std::string(1, CR) + value +
                       " kN/m².  For construction stage effective spans >= 3.  Do you wish "
                       "to use " +
                       value + " kN/m²?",
                   recommended);
    }
    // Short construction spans carry 4.5 / L; the deep profile keeps its own minimum.
    if (deck::IsVX146())
        return std::nullopt;
    const float recommended = RoundN(static_cast<float>(4.5 / double(L)), 3);
    if (load == recommended)
        return std::nullopt;
    return Ask(13,
               "Input Construction load is not equal to the Code recommended value" +
                   std::string(1, CR) + "4.5 / L kN/m² ( = " + vx::Format(recommended, "#0.000") +
                   " kN/m²), where L is the construction" + CR + "stage effective span, " +
                   BlankLed(L) + " m.  Do you wish to use 4.5 / L kN/m²?",
               recommended);
}

} // namespace

ChainStop RunChecks(const ExpertEntries &b, const EnteredProfile &profile, int from) {
    const DeckProfileRecord &record = profile.record;
    const auto box = [](const std::string &text) { return BoxValue(text); };
    const auto single = [](const std::string &text) { return static_cast<float>(BoxValue(text)); };
    const bool composite = deck::CompositeDesign() == "Y";
    const bool anchors = composite && deck::EndAnchorsPerMetre() > 0.0f;
    const bool designDepths = composite && deck::AnalysisAndDesign() == "Y";
    const bool fireBars = composite && b.fireRatingIndex > 1 && b.bars != Bars::None;
    const bool twoBarFields = fireBars && b.bars != Bars::One;
    const bool anchorBox = composite && box(b.endAnchors) != 0.0;
    const std::nullopt_t pass = std::nullopt;

    const std::vector<Check> checks = {
        // 1
        [&]() -> std::optional<ChainStop> {
            const double span = box(b.span);
            if (span < 1 || span > 10)
                return Fail(1, "Span Must be Between 1 and 10 m!", Field::txtSpan);
            return pass;
        },
        // 2: no support width is a span between centres
        [&]() -> std::optional<ChainStop> {
            const double width = box(b.supportWidth);
            if (width != 0 && (width < 75 || width > 1000))
                return Fail(2, "Support Width Must be Between 75 mm and 1000 mm!",
                            Field::txtSupportWidth);
            return pass;
        },
        // 3
        [&]() -> std::optional<ChainStop> {
            const double width = box(b.slabWidth);
            if (composite && (width < 1 || width > 10))
                return Fail(3, "Slab Width Must be Between 1 and 10 m!", Field::txtSlabWidth);
            return pass;
        },
        // 4
        [&]() -> std::optional<ChainStop> {
            const float depth = single(b.slabDepth);
            const float minimum = MinimumSlabDepth(record);
            if (depth < minimum || depth > 400.0f)
                return Fail(4, "Slab Depth Must be Between " + TwoDigits(minimum) + " and 400 mm!",
                            Field::txtSlabDepth);
            return pass;
        },
        // 5
        [&]() -> std::optional<ChainStop> {
            if (record.NominalDepth + 50.0f > float(deck::SlabDepth()))
                return Fail(5, "Slab depth must exceed profile depth by at least 50 mm.",
                            Field::txtSlabDepth);
            return pass;
        },
        // 6: insulation
        [&]() -> std::optional<ChainStop> {
            if (!composite || !(deck::qs_fire_rate() > 0.0f))
                return pass;
            const float m = basWizard::MinimumDepthForFire();
            const float required = RequiredInsulationDepth(deck::qs_fire_rate(), m, profile);
            if (double(deck::SlabDepth()) + deck::ScreedDepth() < required)
                return Fail(6,
                            "Slab depth plus screed does not satisfy the fire" +
                                std::string(1, CR) + "insulation requirement of " +
                                Plain(required) + " mm!",
                            Field::txtSlabDepth);
            return pass;
        },
        // 7
        [&]() -> std::optional<ChainStop> {
            if (anchors && record.NominalDepth + 35.0f > deck::EndAnchorHeight())
                return Fail(7,
                            "End anchor height, " + TwoDigits(deck::EndAnchorHeight()) +
                                " must exceed the" + CR + "nominal deck height by at least 35 mm!",
                            Field::txtEndAnchorHeight, true);
            return pass;
        },
        // 8
        [&]() -> std::optional<ChainStop> {
            if (anchors && deck::EndAnchorHeight() + 15.0f > float(deck::SlabDepth()))
                return Fail(8,
                            "Slab depth must exceed the end anchor" + std::string(1, CR) +
                                "height, " + TwoDigits(deck::EndAnchorHeight()) +
                                " by at least 15 mm!",
                            Field::txtSlabDepth);
            return pass;
        },
        // 9
        [&]() -> std::optional<ChainStop> {
            if (!designDepths)
                return pass;
            const float depth = single(b.maxSlabDepth);
            const float minimum = MinimumSlabDepth(record);
            if (depth < minimum || depth > 400.0f)
                return Fail(
                    9, "Maximum Slab Depth Must be Between " + TwoDigits(minimum) + " and 400 mm!",
                    Field::txtMaxSlabDepth);
            return pass;
        },
        // 10
        [&]() -> std::optional<ChainStop> {
            if (designDepths && deck::MaxSlabDepth() < deck::SlabDepth())
                return Fail(10, "The max slab depth must not be less than the input slab depth",
                            Field::txtMaxSlabDepth);
            return pass;
        },
        // 11
        [&]() -> std::optional<ChainStop> {
            if (composite && box(b.screedDepth) > 400)
                return Fail(11, "Screed Depth Must Not be Greater than 400 mm!",
                            Field::txtScreedDepth);
            return pass;
        },
        // 12
        [&]() -> std::optional<ChainStop> {
            const float load = single(b.consLoad);
            const float lower = ConstructionLoadLowerBound();
            if (load < lower || load > 15.0f)
                return Fail(12,
                            "Construction Load Must be Between " + Plain(lower) + " and 15 kN/m²!",
                            Field::txtConsLd);
            return pass;
        },
        // 13
        [&]() -> std::optional<ChainStop> { return ConstructionLoadQuestion(record); },
        // 14
        [&]() -> std::optional<ChainStop> {
            const double load = box(b.deadLoad);
            if (composite && (load < 0 || load > 99.999))
                return Fail(14, "Total UDL Dead Load Must be Between 0 and 100 kN/m²!",
                            Field::txtDeadLd);
            return pass;
        },
        // 15
        [&]() -> std::optional<ChainStop> {
            const double load = box(b.superLoad);
            if (composite && (load < 0 || load > 99.999))
                return Fail(15, "Total UDL Super Load Must be Between 0 and 100 kN/m²!",
                            Field::txtSuperLd);
            return pass;
        },
        // 16
        [&]() -> std::optional<ChainStop> {
            if (composite && !(loads::DeadLoad() > 0.0f) && !(loads::SuperLoad() > 0.0f) &&
                !(Yes(modVxw::ZeroUdlAskedA) && Yes(modVxw::ZeroUdlAskedB)))
                return Ask(16, "Both the UDL Dead and UDL Super loads Have Been Input as Zero "
                               "kN/m²" +
                                   std::string(1, CR) + "- Do You Wish to Edit Them?");
            return pass;
        },
        // 17 and 18, load by load
        [&]() -> std::optional<ChainStop> {
            if (!composite)
                return pass;
            for (int16_t n = 1; n <= PaIn::NumLoads(); ++n) {
                const std::string which = std::to_string(n);
                if (PaIn::XStart(n) + PaIn::DimAlongSpan(n) > deck::qs_inp_span())
                    return Fail(17,
                                "The X Start Point Plus Length of Partial Area Load " + which +
                                    " Exceeds the Input Slab Span!",
                                Field::cmdPartialAreaLoads);
                if (PaIn::YStart(n) + PaIn::DimAcrossSpan(n) > deck::SlabWidth())
                    return Fail(18,
                                "The Y Start Point Plus Width of Partial Area Load " + which +
                                    " Exceeds the Input Slab Width!",
                                Field::cmdPartialAreaLoads);
            }
            return pass;
        },
        // 18 is made with 17
        [&]() -> std::optional<ChainStop> { return pass; },
        // 19
        [&]() -> std::optional<ChainStop> {
            if (twoBarFields && box(b.barCentres) <= 0)
                return Fail(19, "Bar Centres Must be Entered!", Field::txtBarCentres);
            return pass;
        },
        // 20
        [&]() -> std::optional<ChainStop> {
            if (twoBarFields && box(b.barCentres) - box(b.barDiameter) < 20)
                return Fail(20,
                            "Centres and Bar Diameter Must Allow a Clear" + std::string(1, CR) +
                                "Distance Between Bars of at Least 20 mm!",
                            Field::txtBarCentres);
            return pass;
        },
        // 21
        [&]() -> std::optional<ChainStop> {
            const float minimum = MinimumBarHeight();
            if (fireBars && box(b.barHeight) <= minimum)
                return Fail(21, "Bar Height Must be > " + Plain(minimum) + "!",
                            Field::txtBarHeight);
            return pass;
        },
        // 22
        [&]() -> std::optional<ChainStop> {
            if (fireBars && box(b.barDiameter) / 2 + 25 > box(b.barHeight))
                return Fail(22, "Minimum Bar Height Must be 25 + Half the Bar Diameter!",
                            Field::txtBarHeight);
            return pass;
        },
        // 23: a yield given, within what the box's help line states (a yield the design
        // cannot use, 0 say, would otherwise fail as a composite stage with nothing pointing
        // at it)
        [&]() -> std::optional<ChainStop> {
            if (!fireBars)
                return pass;
            const std::string yield = vx::Trim(b.barYield);
            if (yield.empty() || yield == "Other")
                return Fail(23, "Bar Yield Must be Selected or a Yield Value Entered!",
                            Field::cboBarYield);
            const double value = box(b.barYield);
            if (value < kLeastBarYield_Nmm2 || value > kMostBarYield_Nmm2)
                return Fail(23, kBarYieldRangeMessage, Field::cboBarYield);
            return pass;
        },
        // 24: the fire-rating question, once for each changed rating
        [&]() -> std::optional<ChainStop> {
            const float rating = deck::qs_fire_rate();
            if (!composite || !(rating > 0.5f) || !Yes(modVxw::FireRatingChanged.str()))
                return pass;
            if (static_cast<float>(vx::Val(modVxw::FireRatingOnFocus)) == rating)
                return pass;
            modVxw::FireRatingOnFocus = vx::Format(rating, "0.0");
            return Ask(24, "Do you wish to retain current " + std::string(1, CR) +
                               "fire reinforcement data?");
        },
        // 25
        [&]() -> std::optional<ChainStop> {
            const std::string mesh = fire::Mesh();
            if (composite && !mesh.empty() && mesh[0] == 'A' &&
                double(basVxDsn::MeshAreaOf(mesh)) < MinimumMeshArea(record))
                return Fail(25,
                            "Input mesh size gives insufficient mesh area for input slab." +
                                std::string(1, CR) +
                                "Check both slab depth and mesh size for current profile.",
                            Field::cboMesh);
            return pass;
        },
        // 26
        [&]() -> std::optional<ChainStop> {
            if (composite && fire::BarsPerTrough() != "0" && fire::BarHeight() > 0 &&
                float(fire::BarHeight()) > record.OverallDepth)
                return Fail(26,
                            "Bar height must not exceed the overall deck profile height of " +
                                BlankLed(record.OverallDepth) + " mm. ",
                            Field::txtBarHeight);
            return pass;
        },
        // 27 and 28: the bars in the trough
        [&]() -> std::optional<ChainStop> {
            if (!composite)
                return pass;
            switch (basWizard::CheckBarsFitTrough()) {
            case 1:
                return Fail(27,
                            "Input bar centres will not fit in the trough at the " +
                                std::string(1, CR) + "input bar height. Re-enter bar Centres",
                            Field::txtBarCentres);
            case 2:
                return Fail(28, "Input bar diameter will not give the required clearance",
                            Field::cboBarDiameter);
            default:
                return pass;
            }
        },
        // 28 is made with 27
        [&]() -> std::optional<ChainStop> { return pass; },
        // 29
        [&]() -> std::optional<ChainStop> {
            const double wet = box(b.wetDensity);
            if (wet < 1750 || wet > 5000)
                return Fail(29, "Wet Concrete Density Must be Between 1750 and 5000 kg/m³!",
                            Field::txtConcreteDensityWet, true);
            return pass;
        },
        // 30
        [&]() -> std::optional<ChainStop> {
            const double dry = box(b.dryDensity);
            if (dry < 1750 || dry > 5000)
                return Fail(30, "Dry Concrete Density Must be Between 1750 and 5000 kg/m³!",
                            Field::txtConcreteDensityDry, true);
            return pass;
        },
        // 31
        [&]() -> std::optional<ChainStop> {
            if (box(b.dryDensity) >= box(b.wetDensity))
                return Fail(31, "Wet Concrete Density Must be Greater than Dry Density!",
                            Field::txtConcreteDensityWet, true);
            return pass;
        },
        // 32
        [&]() -> std::optional<ChainStop> {
            if (composite && box(b.endAnchors) > 10)
                return Fail(32,
                            "Number of End Anchors Per Metre Width Must be Less Than or Equal "
                            "to 10!",
                            Field::txtNoOfEndAnchors, true);
            return pass;
        },
        // 33: at most one anchor per trough
        [&]() -> std::optional<ChainStop> {
            if (composite && deck::EndAnchorsPerMetre() > record.TroughsPerMetre)
                return Ask(33,
                           "The maximum number of end anchors is limited to " + std::string(1, CR) +
                               "1 per trough giving " + Plain(record.TroughsPerMetre) +
                               " /m for profile " + vx::Trim(deck::qs_profile()) + "." + CR +
                               "Do you wish to use 1 end anchor per trough?",
                           record.TroughsPerMetre);
            return pass;
        },
        // 34
        [&]() -> std::optional<ChainStop> {
            const double strength = box(b.endAnchorStrength);
            if (anchorBox && (strength < 5 || strength > 200))
                return Fail(34, "End Anchor Strength Must be Between 5 and 200 kN!",
                            Field::txtEndAnchorStrength, true);
            return pass;
        },
        // 35
        [&]() -> std::optional<ChainStop> {
            const double height = box(b.endAnchorHeight);
            if (anchorBox && (height < 75 || height > 200))
                return Fail(35, "End Anchor Height Must be Between 75 and 200 mm!",
                            Field::txtEndAnchorHeight, true);
            return pass;
        },
        // 36
        [&]() -> std::optional<ChainStop> {
            const double ratio = box(b.modularRatio);
            if (composite && (ratio < 0 || ratio > 99))
                return Fail(36, "Modular Ratio Must be Between 0 and 99!", Field::txtModularRatio,
                            true);
            return pass;
        },
    };

    for (int check = from < 1 ? 1 : from; check <= static_cast<int>(checks.size()); ++check)
        if (std::optional<ChainStop> stop = checks[static_cast<std::size_t>(check - 1)]())
            return *stop;
    return ChainStop{};
}

AnswerEffect AnswerQuestion(const ChainStop &question, bool yes) {
    AnswerEffect effect;
    switch (question.check) {
    case 13: // the recommended construction load
        if (yes) {
            effect.valueField = Field::txtConsLd;
            effect.value = question.offered;
            effect.focus = Field::txtConsLd;
        } else {
            modVxw::ConsLoadAskedA = "Y";
            modVxw::ConsLoadAskedB = "Y";
            effect.goOn = true;
        }
        break;
    case 16: // both uniform loads zero
        if (yes) {
            effect.focus = Field::txtDeadLd;
        } else {
            modVxw::ZeroUdlAskedA = "Y";
            modVxw::ZeroUdlAskedB = "Y";
            effect.goOn = true;
        }
        break;
    case 24: // keep the fire reinforcement data of the changed rating
        if (yes)
            effect.goOn = true;
        else
            effect.focus = Field::cboFireRating;
        break;
    case 33: // one anchor per trough; the next Select checks what the box then holds
        if (yes) {
            effect.valueField = Field::txtNoOfEndAnchors;
            effect.value = question.offered;
        }
        effect.tick = true;
        effect.focus = Field::txtNoOfEndAnchors;
        break;
    default:
        break;
    }
    return effect;
}

} // namespace expert_select
