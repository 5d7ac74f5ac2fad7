#include "forms/wizard/LoadingChecks.h"

#include <cmath>
#include <string>

#include "engine/ConstructionStage.h"
#include "engine/NumericRules.h"
#include "forms/common/FormMemos.h"
#include "forms/common/InputRules.h"
#include "forms/common/MessageNumbers.h"
#include "forms/partialloads/PartialLoadRows.h"
#include "model/Deck.h"
#include "model/EnteredProfile.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Udl.h"
#include "platform/VbText.h"

namespace wizard {

namespace {

constexpr char CR = '\r';

std::optional<LoadingFailure> Fail(int step, std::string message, std::string focus) {
    LoadingFailure failure;
    failure.step = step;
    failure.message = std::move(message);
    failure.focus = std::move(focus);
    return failure;
}

bool IsDeepProfile() {
    return vx::Utf8Left(deck::qs_profile(), 4) == "VX14";
}

bool AnyReadsN(std::initializer_list<const std::string *> flags) {
    for (const std::string *flag : flags)
        if (*flag == "N")
            return true;
    return false;
}

void SetAll(std::initializer_list<std::string *> flags) {
    for (std::string *flag : flags)
        *flag = "Y";
}

} // namespace

std::string RowBoxName(basPALoads::RowField field, int16_t n) {
    using basPALoads::RowField;
    const std::string number = std::to_string(n);
    switch (field) {
    case RowField::DeadLoad:
        return "txtDeadLoad" + number + "_kNm2";
    case RowField::SuperLoadPerm:
        return "txtSuperPerm" + number + "_kNm2";
    case RowField::SuperLoadTemp:
        return "txtSuperTemp" + number + "_kNm2";
    case RowField::XStart:
        return "txtXStart" + number + "_m";
    case RowField::DimAlongSpan:
        return "txtDimAlong" + number + "_m";
    case RowField::YStart:
        return "txtYStart" + number + "_m";
    case RowField::DimAcrossSpan:
        return "txtDimAcross" + number + "_m";
    }
    return {};
}

std::optional<float> RecommendedConstructionLoad(float L_m, bool deepProfile) {
    if (L_m >= 3.0f)
        return 1.5f;
    if (deepProfile || !(L_m > 0.0f))
        return std::nullopt;
    // Rounded on the real number of thousandths: a very short span (props close to wide
    // supports) gives a large load to be questioned, never an overflow.
    return RoundN(static_cast<float>(4.5 / double(L_m)), 3);
}

std::string ConstructionLoadQuestion(float L_m, float R_kNm2) {
    const std::string value = vx::Format(R_kNm2, "#0.000");
    if (L_m >= 3.0f)
        return "Input Construction load is not equal to the Code recommended value " +
               std::string(1, CR) + value +
               " kN/m².  For construction stage effective spans >= 3.  Do you wish to use " +
               value + " kN/m²?";
    return "Input Construction load is not equal to the Code recommended value" +
           std::string(1, CR) + "4.5 / L kN/m² ( = " + value +
           " kN/m²), where L is the construction" + CR + "stage effective span, " +
           forms::BlankLed(L_m) + " m.  Do you wish to use 4.5 / L kN/m²?";
}

std::optional<LoadingFailure> CheckLoading(const LoadingCheckOptions &options) {
    const bool silent = options.silent;
    const bool composite = deck::CompositeDesign() == "Y";
    const auto ask = [&options](const std::string &question) {
        return options.ask && options.ask(question);
    };

    using forms::Rule;
    const forms::ProfileBounds bounds{deck::qs_profile(), 0};
    const auto refusal = [&bounds](Rule rule, float value) {
        return forms::Refusal(rule, value, bounds);
    };

    // The plan preview of this page changes the span and slab width, and nothing after this
    // page checks them again: a span the first page would refuse must not reach the design.
    const float span = deck::qs_inp_span();
    if (auto message = refusal(Rule::Span, span))
        return Fail(0, *message, "cmdBack");
    const float width = deck::SlabWidth();
    if (composite)
        if (auto message = refusal(Rule::SlabWidth, width))
            return Fail(0, *message, "cmdBack");

    // 1. The construction load's range.
    const bool deep = IsDeepProfile();
    const float construction = loads::ConstructionLoad();
    if (auto message = refusal(Rule::ConstructionLoad, construction))
        return Fail(1, *message, "txtConstructionLoad_kNm2");

    // 2. The code's recommended construction load, over the entered profile's depth. The first
    // page refuses a profile and gauge without data; no other profile's depth may stand in.
    const std::optional<EnteredProfile> profile = FindEnteredProfile();
    if (!profile)
        return Fail(0, kNoProfileData, "cmdBack");
    const float L =
        basVxDsn::ConstructionEffectiveSpan(deck::SupportWidth(), deck::qs_inp_span(),
                                            deck::NumberOfProps(), profile->record.NominalDepth);
    if (const auto R = RecommendedConstructionLoad(L, deep);
        R && construction != *R &&
        AnyReadsN({&modVxw::ConsLoadAskedA, &modVxw::ConsLoadAskedB, &modVxw::ConsLoadAskedC})) {
        if (!silent && ask(ConstructionLoadQuestion(L, *R))) {
            auto failure = Fail(2, {}, "txtConstructionLoad_kNm2");
            failure->constructionLoadShown = *R;
            return failure;
        }
        SetAll({&modVxw::ConsLoadAskedA, &modVxw::ConsLoadAskedB, &modVxw::ConsLoadAskedC});
    }

    // 3. Permanent shuttering carries no more.
    if (!composite)
        return std::nullopt;

    // 4. The uniform loads.
    struct UdlCheck {
        Rule rule;
        float value;
        const char *focus;
    };
    const float finishes = UDL::Finishes(), services = UDL::Services(), ceilings = UDL::Ceilings();
    const float permanent = UDL::Permanent(), temporary = UDL::Temporary(),
                partitions = UDL::Partitions();
    const UdlCheck udls[] = {
        {Rule::Finishes, finishes, "txtUDLDead_Finishes_kNm2"},
        {Rule::Services, services, "txtUDLDead_Services_kNm2"},
        {Rule::Ceilings, ceilings, "txtUDLDead_Ceilings_kNm2"},
        {Rule::DeadLoadMakeUp, forms::LoadMakeUpSum(finishes, services, ceilings),
         "txtUDLDead_Finishes_kNm2"},
        {Rule::Permanent, permanent, "txtUDLSuper_Permanent_kNm2"},
        {Rule::Temporary, temporary, "txtUDLSuper_Temporary_kNm2"},
        {Rule::Partitions, partitions, "txtUDLSuper_Partitions_kNm2"},
        {Rule::SuperLoadMakeUp, forms::LoadMakeUpSum(permanent, temporary, partitions),
         "txtUDLSuper_Permanent_kNm2"},
        {Rule::DeadLoad, loads::DeadLoad(), "txtUDLDead_UDL_kNm2"},
        {Rule::SuperLoad, loads::SuperLoad(), "txtUDLSuper_UDL_kNm2"},
    };
    for (const UdlCheck &c : udls)
        if (auto message = refusal(c.rule, c.value))
            return Fail(4, *message, c.focus);

    // 5. Both uniform loads zero.
    if (loads::DeadLoad() <= 0.0f && loads::SuperLoad() <= 0.0f &&
        AnyReadsN({&modVxw::ZeroUdlAskedA, &modVxw::ZeroUdlAskedB})) {
        if (!silent && ask(kZeroUdlQuestion))
            return Fail(5, {}, "txtUDLDead_UDL_kNm2");
        SetAll({&modVxw::ZeroUdlAskedA, &modVxw::ZeroUdlAskedB});
    }

    // 6. The partial loads, slot by slot, against the stored span and slab width: with the
    // page open they are the page's (it stored them just before), without a page they are the
    // design's, whatever span another form holds.
    for (int16_t n = 1; n <= 5; ++n) {
        const basPALoads::LoadValidation load = basPALoads::ValidateLoad(n, span, width);
        if (!load.Valid)
            return Fail(6, load.Message, load.HasFocus ? RowBoxName(load.Focus, n) : "");
    }

    // 7. The lowest fibre dosage does not carry concentrated loads.
    if (fire::ReinforcementType() == 1 && fire::FibreDosage() == 20 && PaIn::NumLoads() >= 1) {
        bool concentrated = false;
        for (int16_t n = 1; n <= 5; ++n)
            concentrated = concentrated || PaIn::Concentrated(n) == "Y";
        if (concentrated)
            return Fail(7,
                        std::string("A minimum Strovane Dosage of 30 kg/m³ is required where "
                                    "concentrated loads are applied to the slab.") +
                            CR + CR +
                            "Please increase the Strovane Fibre Dosage or alternatively remove "
                            "all Concentrated loads.",
                        "cmdBack");
    }
    return std::nullopt;
}

} // namespace wizard
