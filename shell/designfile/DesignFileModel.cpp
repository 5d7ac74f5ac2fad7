/*
 * Moves a design between the data model and a DesignFileRecord. CaptureDesign reads every input
 * from the deck, loads, PaIn, fire and UDL accessors and modVxw into the record's fields.
 * ApplyDesign writes a record back through the same accessors in file order and then settles
 * derived state. UnheldDeck checks whether the loaded profile data can design the record's profile
 * and gauge. The Load and Orientation helpers map the data model's slot numbers, which start at 1,
 * onto the record's arrays, which start at 0.
 */
#include "shell/designfile/DesignFileModel.h"

#include <cstddef>
#include <string>
#include <vector>

#include "enginedata/FixedString.h"
#include "model/BasWizard.h"
#include "model/Deck.h"
#include "model/DesignDocumentData.h"
#include "model/Fire.h"
#include "model/GaugeList.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Profile.h"
#include "model/Udl.h"
#include "platform/VbText.h"
#include "shell/designfile/DesignFileCodec.h"

namespace designfile {

namespace {

// Builds an N-character fixed-width field from UTF-8 text; how long or short text is fitted is
// left to FixedString.
template <std::size_t N> vx::FixedString<N> Text(const std::string &utf8) {
    return vx::FixedString<N>(utf8);
}

// Slot n must lie in 1 to kPartialLoads, since n - 1 indexes the five-element array directly: n =
// 1 is Loads[0] and n = 5 is Loads[4].
PartialLoadRecord &Load(DesignFileRecord &r, int16_t n) {
    return r.Loads[static_cast<std::size_t>(n - 1)];
}
const PartialLoadRecord &Load(const DesignFileRecord &r, int16_t n) {
    return r.Loads[static_cast<std::size_t>(n - 1)];
}
LoadOrientationRecord &Orientation(DesignFileRecord &r, int16_t n) {
    return r.Orientations[static_cast<std::size_t>(n - 1)];
}
const LoadOrientationRecord &Orientation(const DesignFileRecord &r, int16_t n) {
    return r.Orientations[static_cast<std::size_t>(n - 1)];
}

// Names come in collection order, so the prefix match in MatchProfile takes the first profile in
// that order.
std::vector<std::string> NamesOf(const ProfileCollection &profiles) {
    std::vector<std::string> names;
    for (const Profile &p : profiles)
        names.push_back(p.Profile);
    return names;
}

// The profile of the list the stored name stands for: the exact name, else the first whose
// first four characters agree, else the stored name itself.
std::string MatchProfile(const std::string &stored, const std::vector<std::string> &names) {
    for (const std::string &name : names)
        if (name == stored)
            return name;
    // With no exact match, only the leading four characters are compared. For example, a stored
    // "AB12x" against a list holding "AB12" takes "AB12". An empty list leaves the stored name as
    // it is.
    const std::string prefix = vx::Utf8Left(stored, 4);
    for (const std::string &name : names)
        if (vx::Utf8Left(name, 4) == prefix)
            return name;
    return stored;
}

} // namespace

// Reads from the live data model, so the record reflects whatever inputs are set at the moment of
// the call.
DesignFileRecord CaptureDesign() {
    DesignFileRecord r;
    r.FireRating = deck::qs_fire_rate();
    r.SlabDepth = deck::SlabDepth();
    r.MaxSlabDepth = deck::MaxSlabDepth();
    r.ScreedDepth = deck::ScreedDepth();
    r.Span = deck::qs_inp_span();
    r.SlabWidth = deck::SlabWidth();
    // Text fields go through Text<N> at the width the record declares for them, for example 9 for
    // Profile and 4 for Gauge.
    r.UnequalSpans = Text<1>(deck::UnequalSpans());
    r.Profile = Text<9>(deck::qs_profile());
    r.Gauge = Text<4>(deck::Gauge());
    r.NumberOfSpans = deck::NumberOfSpans();
    r.NumberOfProps = deck::NumberOfProps();
    r.EndAnchorsPerMetre = deck::EndAnchorsPerMetre();
    r.AnalysisAndDesign = Text<1>(deck::AnalysisAndDesign());
    r.CompositeDesign = Text<1>(deck::CompositeDesign());
    r.ConstructionStageSpanOver = deck::ConstructionStageSpanOver();
    r.SuperLoadSpanOver = deck::SuperLoadSpanOver();
    r.TotalLoadSpanOver = deck::TotalLoadSpanOver();
    r.ConcreteGradeIndex = deck::ConcreteGradeIndex();
    r.ConcreteGrade = deck::ConcreteGrade();
    r.DryDensity = deck::qs_wc_dry();
    r.WetDensity = deck::qs_wc_wet();
    r.ConcreteType = deck::ConcreteType();
    r.EndAnchorStrength = deck::EndAnchorStrength();
    r.EndAnchorHeight = deck::EndAnchorHeight();
    r.ConstructionStageMaxDeflection = deck::ConstructionStageMaxDeflection();
    r.SuperLoadMaxDeflection = deck::SuperLoadMaxDeflection();
    r.ModularRatio = deck::ModularRatio();
    r.ProfileType = Text<1>(deck::ProfileType());

    r.DeadLoad = loads::DeadLoad();
    r.SuperLoad = loads::SuperLoad();
    r.ConstructionLoad = loads::ConstructionLoad();
    r.DeadLoadFactor = loads::DeadLoadFactor();
    r.SuperLoadFactor = loads::SuperLoadFactor();
    r.ConstructionLoadFactor = loads::ConstructionLoadFactor();
    r.FireLoadFactor = loads::FireLoadFactor();

    // All five slots are captured whatever NumLoads says, so unused slots are stored with their
    // current values too.
    for (int16_t n = 1; n <= kPartialLoads; ++n) {
        PartialLoadRecord &load = Load(r, n);
        // The file holds the partial loads in single precision.
        load.DeadLoad = static_cast<float>(PaIn::DeadLoad(n));
        load.SuperLoadPerm = static_cast<float>(PaIn::SuperLoadPerm(n));
        load.SuperLoadTemp = static_cast<float>(PaIn::SuperLoadTemp(n));
        load.XStart = PaIn::XStart(n);
        load.YStart = PaIn::YStart(n);
        load.DimAlongSpan = PaIn::DimAlongSpan(n);
        load.DimAcrossSpan = PaIn::DimAcrossSpan(n);
        load.Concentrated = Text<1>(PaIn::Concentrated(n));
    }

    r.SpanLocation = Text<1>(fire::SpanLocation());
    r.Mesh = Text<4>(fire::Mesh());
    r.BarsPerTrough = Text<1>(fire::BarsPerTrough());
    r.BarCentres = fire::BarCentres();
    r.BarHeight = fire::BarHeight();
    r.BarDiameter = fire::BarDiameter();
    r.BarYield = fire::BarYield();

    // The three dead-load parts are stored as decimal text rather than as floats; ApplyDesign
    // turns them back with MakeUpValue.
    r.Finishes = MakeUpText(UDL::Finishes());
    r.Services = MakeUpText(UDL::Services());
    r.Ceilings = MakeUpText(UDL::Ceilings());
    r.Permanent = UDL::Permanent();
    r.Temporary = UDL::Temporary();
    r.Partitions = UDL::Partitions();

    // The spare bytes are always written as "N".
    r.Spare1 = Text<1>("N");
    r.FireInputComplete = modVxw::FireInputComplete;
    r.Spare2 = Text<1>("N");
    r.NumLoads = PaIn::NumLoads();
    r.Spare3 = Text<1>("N");
    r.SupportWidth = deck::SupportWidth();
    for (int16_t n = 1; n <= kPartialLoads; ++n) {
        Orientation(r, n).LoadType = PaIn::LoadType(n);
        Orientation(r, n).LineLoadTransverse = PaIn::LineLoadTransverse(n);
    }
    // The data model keeps this switch as -1 for True and 0 for False; the file stores 1 for True
    // and 0 for False.
    r.ModifyDesignDefaults = deck::ModifyDesignDefaults() == -1 ? 1 : 0;
    r.ReinforcementType = fire::ReinforcementType();
    r.FibreDosage = fire::FibreDosage();
    r.StrovaneReductionFactor = deck::StrovaneReductionFactor();
    return r;
}

// Expects a freshly reset design, because only the fields the record holds are set. Every field is
// applied before TakeLoadsFromSlots, so that call sees the stored slots and count.
void ApplyDesign(const DesignFileRecord &r, const ProfileCollection &profiles) {
    deck::qs_fire_rate(r.FireRating);
    deck::SlabDepth(r.SlabDepth);
    deck::MaxSlabDepth(r.MaxSlabDepth);
    deck::ScreedDepth(r.ScreedDepth);
    deck::qs_inp_span(r.Span);
    deck::SlabWidth(r.SlabWidth);
    deck::UnequalSpans(r.UnequalSpans.str());
    deck::qs_profile(r.Profile.str());
    // The matched name replaces the one just set, so a profile whose name only shares its first
    // four characters with a listed profile takes that profile's full name.
    deck::qs_profile(MatchProfile(r.Profile.str(), NamesOf(profiles)));
    deck::Gauge(r.Gauge.str());
    deck::NumberOfSpans(r.NumberOfSpans);
    deck::NumberOfProps(r.NumberOfProps);
    deck::EndAnchorsPerMetre(r.EndAnchorsPerMetre);
    deck::AnalysisAndDesign(r.AnalysisAndDesign.str());
    deck::CompositeDesign(r.CompositeDesign.str());
    deck::ConstructionStageSpanOver(r.ConstructionStageSpanOver);
    deck::SuperLoadSpanOver(r.SuperLoadSpanOver);
    deck::TotalLoadSpanOver(r.TotalLoadSpanOver);
    deck::ConcreteGradeIndex(r.ConcreteGradeIndex);
    deck::ConcreteGrade(r.ConcreteGrade);
    deck::qs_wc_dry(r.DryDensity);
    deck::qs_wc_wet(r.WetDensity);
    deck::ConcreteType(r.ConcreteType);
    deck::EndAnchorStrength(r.EndAnchorStrength);
    deck::EndAnchorHeight(r.EndAnchorHeight);
    deck::ConstructionStageMaxDeflection(r.ConstructionStageMaxDeflection);
    deck::SuperLoadMaxDeflection(r.SuperLoadMaxDeflection);
    deck::ModularRatio(r.ModularRatio);
    deck::ProfileType(r.ProfileType.str());

    loads::DeadLoad(r.DeadLoad);
    loads::SuperLoad(r.SuperLoad);
    loads::ConstructionLoad(r.ConstructionLoad);
    loads::DeadLoadFactor(r.DeadLoadFactor);
    loads::SuperLoadFactor(r.SuperLoadFactor);
    loads::ConstructionLoadFactor(r.ConstructionLoadFactor);
    loads::FireLoadFactor(r.FireLoadFactor);

    for (int16_t n = 1; n <= kPartialLoads; ++n) {
        const PartialLoadRecord &load = Load(r, n);
        // The dead and permanent super loads come back as the decimal the user typed; the
        // temporary super load as its exact single-precision value.
        PaIn::DeadLoad(n, ShortestDecimal(load.DeadLoad));
        PaIn::SuperLoadPerm(n, ShortestDecimal(load.SuperLoadPerm));
        // Widening float to double keeps the stored value exactly; for example, 1.1f comes back as
        // about 1.10000002, not 1.1.
        PaIn::SuperLoadTemp(n, static_cast<double>(load.SuperLoadTemp));
        PaIn::XStart(n, load.XStart);
        PaIn::YStart(n, load.YStart);
        PaIn::DimAlongSpan(n, load.DimAlongSpan);
        PaIn::DimAcrossSpan(n, load.DimAcrossSpan);
        PaIn::Concentrated(n, load.Concentrated.str());
    }

    fire::SpanLocation(r.SpanLocation.str());
    fire::Mesh(r.Mesh.str());
    fire::BarsPerTrough(r.BarsPerTrough.str());
    fire::BarCentres(r.BarCentres);
    fire::BarHeight(r.BarHeight);
    fire::BarDiameter(r.BarDiameter);
    fire::BarYield(r.BarYield);

    // MakeUpValue reads the decimal text back and the result is narrowed to float for the UDL
    // setters.
    UDL::Finishes(static_cast<float>(MakeUpValue(r.Finishes)));
    UDL::Services(static_cast<float>(MakeUpValue(r.Services)));
    UDL::Ceilings(static_cast<float>(MakeUpValue(r.Ceilings)));
    UDL::Permanent(r.Permanent);
    UDL::Temporary(r.Temporary);
    UDL::Partitions(r.Partitions);

    // The field is rebuilt as a fresh FixedString<1> for the modVxw global.
    modVxw::FireInputComplete = FixedString<1>(r.FireInputComplete);
    PaIn::NumLoads(r.NumLoads);
    deck::SupportWidth(r.SupportWidth);
    for (int16_t n = 1; n <= kPartialLoads; ++n) {
        PaIn::LoadType(n, Orientation(r, n).LoadType);
        PaIn::LineLoadTransverse(n, Orientation(r, n).LineLoadTransverse);
    }
    // Only a stored 1 gives -1 (True); 0, 2 or -1 in the file all give 0.
    deck::ModifyDesignDefaults(r.ModifyDesignDefaults == 1 ? -1 : 0);
    fire::ReinforcementType(r.ReinforcementType);
    // A stored dosage of 0 gives 30, and any other value is kept, for example 25 stays 25.
    fire::FibreDosage(r.FibreDosage == 0 ? int16_t{30} : r.FibreDosage);
    deck::StrovaneReductionFactor(r.StrovaneReductionFactor == 0.0f ? 1.0f
                                                                    : r.StrovaneReductionFactor);

    // The forms show and store all five slots, and Select designs as many loads as the count
    // says: a count that disagrees with the slots (a file edited by hand or written elsewhere)
    // would give the design two readings. The slots decide, as storing them would; a file this
    // program wrote already holds its loads packed under their own count.
    PaIn::TakeLoadsFromSlots();

    // Reads CompositeDesign back from the data model after it has been set, so the reset follows
    // the value just applied.
    if (deck::CompositeDesign() == "N")
        basWizard::ResetCompositeOnlyInputs();
}

// Returns an empty string when some gauge of the matched profile shows the same two-decimal text
// as the stored gauge.
std::string UnheldDeck(const DesignFileRecord &record, const ProfileCollection &profiles) {
    const std::string stored = record.Profile.str();
    // The stored gauge text is read as a number and formatted. For example, "0.9 " becomes "0.90",
    // and a blank gauge becomes "0.00".
    const std::string gauge = vx::Format(vx::Val(record.Gauge.str()), "0.00");
    for (const float held : ProfileGauges(profiles, MatchProfile(stored, NamesOf(profiles))))
        if (vx::Format(held, "0.00") == gauge)
            return {};
    // A blank gauge reads as 0, but no gauge of 0.00 mm was ever stored: it is named as none.
    const std::string which =
        vx::Trim(record.Gauge.str()).empty() ? " with no gauge" : " at " + gauge + " mm";
    // The message names the stored profile trimmed, not the matched name.
    return "The profile data hold no record of " + vx::Trim(stored) + which +
           ": choose the profile and gauge before the design is run.";
}

} // namespace designfile
