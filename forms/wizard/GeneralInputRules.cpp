/*
 * Answers, without touching any control, what the general-input page shows: the lists for a
 * profile kind and, for each handler, a PageChanges that sets only the groups and captions it
 * names. Rules build on one another through PageChanges::then; the product-use and fire-rating
 * rules fold in BarsRule last, so the bar details follow the bars choice. The profile-change
 * helpers differ: they write bars, bar defaults, spans, construction-stage limits and end-anchor
 * height into the design data at once. The fibre lookups read the global steel-fibre table and
 * answer nothing when it is not loaded.
 */
#include "forms/wizard/GeneralInputRules.h"

#include "forms/wizard/GeneralInputStore.h"

#include <exception>

#include "model/Deck.h"
#include "model/Fire.h"
#include "model/GaugeList.h"
#include "model/Profile.h"
#include "model/StrovaneFireTable.h"
#include "platform/VbText.h"

namespace wizard {

namespace {

// Both double-span texts count; whitespace around the text is ignored.
bool IsDoubleSpan(const std::string &spanType) {
    const std::string t = vx::Trim(spanType);
    return t == "Double Span - Unequal" || t == "Double Span - Equal";
}

// The page disables the mesh and shows "Min" whenever the mesh is not the designer's choice.
void MeshToMin(PageChanges &c) {
    c.set(Group::Mesh, false);
    c.meshToMin = true;
}

// Sets the bars group and its four detail groups to the same state.
void BarsAndDetails(PageChanges &c, bool enabled) {
    for (Group g : {Group::Bars, Group::Centres, Group::Height, Group::Diameter, Group::Yield})
        c.set(g, enabled);
}

} // namespace

// Copies only the groups and captions the later step set, so an entry it left unset keeps this
// step's value. The two flags only accumulate: once either step asks for them, they stay set. For
// example, if this step sets Height false and the later step sets only Diameter true, Height stays
// false and Diameter becomes true.
PageChanges &PageChanges::then(const PageChanges &later) {
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (later.groups[i])
            groups[i] = later.groups[i];
    if (later.minDepthCaption)
        minDepthCaption = later.minDepthCaption;
    if (later.deckGaugeCaption)
        deckGaugeCaption = later.deckGaugeCaption;
    meshToMin = meshToMin || later.meshToMin;
    selectMeshOption = selectMeshOption || later.selectMeshOption;
    return *this;
}

// deck::IsVX146 is tried first, then a name beginning "VX50"; a name shorter than four characters
// never matches "VX50".
ProfileKind KindOfProfile(std::string_view name) {
    if (deck::IsVX146(name))
        return ProfileKind::VX146;
    if (name.substr(0, 4) == "VX50")
        return ProfileKind::VX50;
    return ProfileKind::Ordinary;
}

bool FibreTableHasRows(const std::string &profile) {
    if (!g_objStrovaneFireTable)
        return false;
    const std::string any = StrovaneFireTable::kWildcard;
    // The wildcard in every key except the profile asks whether any row at all exists for that
    // profile.
    return g_objStrovaneFireTable->Applicable(vx::Trim(profile), any, any, any, any, any, any, any);
}

const std::vector<std::string> &ProductUses() {
    static const std::vector<std::string> items{PageState::kComposite, PageState::kShuttering};
    return items;
}

const std::vector<std::string> &AnalysisTypes() {
    static const std::vector<std::string> items{"Analysis & Design", "Analysis Only"};
    return items;
}

const std::vector<std::string> &PropsItems() {
    static const std::vector<std::string> items{"None", "One", "Two"};
    return items;
}

const std::vector<std::string> &YieldItems() {
    static const std::vector<std::string> items{"250", "460", "Other"};
    return items;
}

// The VX146 kind gets only a single span, which matches its span-type group being disabled by
// ProfileSpanTypeRule.
std::vector<std::string> SpanTypesFor(ProfileKind kind) {
    if (kind == ProfileKind::VX146)
        return {"Single Span"};
    return {"Single Span", "Double Span - Equal", "Double Span - Unequal"};
}

// Every kind gets 0.0 to 2.0; 3.0 and 4.0 are left out for VX146. The first three items are what
// PageState::lowRating counts on.
std::vector<std::string> FireRatingsFor(ProfileKind kind) {
    std::vector<std::string> items{"0.0", "0.5", "1.0", "1.5", "2.0"};
    if (kind != ProfileKind::VX146) {
        items.push_back("3.0");
        items.push_back("4.0");
    }
    return items;
}

// "Min" always comes first, which the meshToMin flag relies on; A98 is left out for VX146.
std::vector<std::string> MeshesFor(ProfileKind kind) {
    std::vector<std::string> items{"Min"};
    if (kind != ProfileKind::VX146)
        items.push_back("A98");
    for (const char *mesh : {"A142", "A193", "A252", "A393"})
        items.push_back(mesh);
    return items;
}

// VX146 offers only one bar and VX50 offers no Min, matching the codes ProfileTakesBars refuses.
std::vector<std::string> BarsFor(ProfileKind kind) {
    if (kind == ProfileKind::VX146)
        return {"One"};
    if (kind == ProfileKind::VX50)
        return {"None", "One", "Two"};
    return {"None", "One", "Two", "Min"};
}

// VX146 starts at 16 mm, which is the diameter ProfileBarDiameter gives it.
std::vector<std::string> DiametersFor(ProfileKind kind) {
    std::vector<std::string> items;
    if (kind != ProfileKind::VX146)
        items = {"6", "8", "10", "12"};
    for (const char *d : {"16", "20", "25", "32"})
        items.push_back(d);
    return items;
}

// Only adjacent repeats are merged, so a name that reappears after a different one is listed
// again.
std::vector<std::string> ProfileItems(const ProfileCollection &profiles) {
    std::vector<std::string> items;
    for (const Profile &p : profiles)
        if (items.empty() || items.back() != p.Profile)
            items.push_back(p.Profile);
    return items;
}

std::vector<std::string> GaugeItems(const ProfileCollection &profiles, const std::string &profile) {
    // The list is built by the rule that gives the design run its gauges.
    std::vector<std::string> items;
    for (const float gauge : ProfileGauges(profiles, profile))
        items.push_back(vx::Format(gauge, "0.00") + " mm");
    return items;
}

// A bars text other than None, One, Two or Min sets nothing. One leaves centres disabled. Height
// is not set for VX146, whose height rule disables it.
PageChanges BarsRule(const std::string &bars, ProfileKind kind) {
    PageChanges c;
    const std::string t = vx::Trim(bars);
    if (t == "None") {
        for (Group g : {Group::Centres, Group::Height, Group::Diameter, Group::Yield})
            c.set(g, false);
    } else if (t == "One" || t == "Two" || t == "Min") {
        c.set(Group::Centres, t != "One");
        if (kind != ProfileKind::VX146)
            c.set(Group::Height, true);
        c.set(Group::Diameter, true);
        c.set(Group::Yield, true);
    }
    return c;
}

// Permanent shuttering disables every composite group and returns; any other text that is not
// composite leaves the page as it is.
PageChanges ProductUseRule(const PageState &state) {
    PageChanges c;
    if (state.productUse == PageState::kShuttering) {
        for (Group g : {Group::SpanLocation, Group::SlabWidth, Group::MaxDepth, Group::Screed,
                        Group::FireRating, Group::ReinforcementType, Group::Dosage, Group::Mesh})
            c.set(g, false);
        BarsAndDetails(c, false);
        c.minDepthCaption = "Slab Depth";
        return c;
    }
    if (!state.composite())
        return c;
    c.set(Group::SpanLocation, IsDoubleSpan(state.spanType));
    c.set(Group::SlabWidth, true);
    c.set(Group::MinDepth, true);
    c.minDepthCaption = "Min. Slab Depth";
    if (state.analysisType == "Analysis & Design")
        c.set(Group::MaxDepth, true);
    else if (state.analysisType == "Analysis Only")
        c.set(Group::MaxDepth, false);
    c.set(Group::Screed, true);
    c.set(Group::FireRating, true);
    // The reinforcement type is only ever enabled here, never disabled, so a VX146 profile without
    // fibre rows keeps the state the profile rule gave it.
    if (KindOfProfile(state.selectedProfile) != ProfileKind::VX146 ||
        FibreTableHasRows(state.selectedProfile))
        c.set(Group::ReinforcementType, true);
    // The mesh goes to Min with fibres or a rating below 1.0 hour; the dosage group follows the
    // fibre option.
    if (state.fibresSelected || state.lowRating())
        MeshToMin(c);
    else
        c.set(Group::Mesh, true);
    c.set(Group::Dosage, state.fibresSelected);
    // At 0.0 or 0.5 hours, or with no rating, all bar groups are off. Otherwise the bars group is
    // on and the details follow BarsRule, applied last so that its settings win.
    if (state.lowRating()) {
        BarsAndDetails(c, false);
    } else {
        c.set(Group::Bars, true);
        c.then(BarsRule(state.bars, KindOfProfile(state.selectedProfile)));
    }
    return c;
}

// Analysis Only sets the slab-depth caption whatever the product use; the maximum depth is enabled
// only for a composite analysis and design.
PageChanges AnalysisRule(const PageState &state) {
    PageChanges c;
    if (state.analysisType == "Analysis Only") {
        c.deckGaugeCaption = "Deck Profile\r\n&&\r\nGauge";
        c.minDepthCaption = "Slab Depth";
        c.set(Group::MaxDepth, false);
        return c;
    }
    c.deckGaugeCaption = "Deck Profile\r\n&&\r\nMinimum Gauge";
    if (!state.composite()) {
        c.minDepthCaption = "Slab Depth";
        return c;
    }
    c.minDepthCaption = "Min. Slab Depth";
    c.set(Group::MaxDepth, true);
    return c;
}

// Unlike IsDoubleSpan, this compares the span text untrimmed against "Single Span".
PageChanges SpanTypeRule(const PageState &state) {
    PageChanges c;
    c.set(Group::SpanLocation, state.spanType != "Single Span" && state.composite());
    return c;
}

// A page that is not composite is left untouched.
PageChanges FireRatingRule(const PageState &state) {
    PageChanges c;
    if (!state.composite())
        return c;
    if (state.lowRating()) {
        MeshToMin(c);
        BarsAndDetails(c, false);
        return c;
    }
    // The mesh is re-enabled only when the mesh option is chosen; with fibres it stays disabled at
    // Min.
    if (state.meshSelected)
        c.set(Group::Mesh, true);
    c.set(Group::Bars, true);
    // A low rating disabled the bar details; a rating that asks for bars again gives them the
    // state the bars choice calls for, as the product-use choice does.
    c.then(BarsRule(state.bars, KindOfProfile(state.selectedProfile)));
    return c;
}

// Choosing mesh always disables the dosage group; a composite design with a low rating keeps the
// mesh at Min.
PageChanges MeshOptionRule(const PageState &state) {
    PageChanges c;
    if (state.composite() && state.lowRating())
        MeshToMin(c);
    else
        c.set(Group::Mesh, state.composite());
    c.set(Group::Dosage, false);
    return c;
}

// On a page that is not composite, both the mesh and the dosage are disabled; no Min is asked for.
PageChanges FibresOptionRule(const PageState &state) {
    PageChanges c;
    if (state.composite()) {
        MeshToMin(c);
        c.set(Group::Dosage, true);
    } else {
        c.set(Group::Mesh, false);
        c.set(Group::Dosage, false);
    }
    return c;
}

PageChanges BarsChoiceRule(const PageState &state) {
    if (!state.composite())
        return {};
    return BarsRule(state.bars, KindOfProfile(state.selectedProfile));
}

PageChanges ProfileSpanTypeRule(ProfileKind kind) {
    PageChanges c;
    c.set(Group::SpanType, kind != ProfileKind::VX146);
    return c;
}

PageChanges ProfileReinforcementRule(const PageState &state, ProfileKind kind) {
    PageChanges c;
    if (state.productUse == PageState::kShuttering)
        return c;
    // Only a VX146 profile with no fibre rows forces the mesh option and locks the reinforcement
    // type.
    if (kind == ProfileKind::VX146 && !FibreTableHasRows(state.selectedProfile)) {
        c.selectMeshOption = true;
        c.set(Group::ReinforcementType, false);
    } else {
        c.set(Group::ReinforcementType, true);
    }
    return c;
}

PageChanges ProfileHeightRule(const PageState &state, ProfileKind kind) {
    PageChanges c;
    if (kind == ProfileKind::VX146)
        c.set(Group::Height, false);
    else if (state.composite() && !state.lowRating() && vx::Trim(state.bars) != "None")
        c.set(Group::Height, true);
    return c;
}

// The first call fills an empty lastApplied from the stored profile, so a page's first selection
// of that same profile reports no change and applies no defaults.
bool ProfileChanges(std::string &lastApplied, const std::string &profile) {
    if (lastApplied.empty())
        lastApplied = deck::qs_profile();
    return lastApplied != profile;
}

void StoreSingleSpan() {
    deck::NumberOfSpans(1);
    deck::UnequalSpans("N");
}

// For example, VX146 refuses "0", "2" and "M", VX50 refuses only "M", and an ordinary profile
// takes every code.
bool ProfileTakesBars(ProfileKind kind, const std::string &code) {
    const bool noZeroOrTwo = kind == ProfileKind::VX146;
    const bool noMin = kind == ProfileKind::VX146 || kind == ProfileKind::VX50;
    return !((code == "0" && noZeroOrTwo) || (code == "2" && noZeroOrTwo) ||
             (code == "M" && noMin));
}

// The order matters: the entered text is stored, then the profile default overwrites it when
// toDefault is set, and then a code the profile does not offer becomes "1". For example, "Min" on
// VX50 stores "M", which is refused, so "1" is stored and "One" is answered. A text BarsCode
// cannot read leaves the stored code as it was.
std::string StoreBarsForProfile(const std::string &barsText, ProfileKind kind, bool toDefault) {
    if (const auto code = BarsCode(barsText))
        fire::BarsPerTrough(*code);
    if (toDefault)
        fire::BarsPerTrough(kind == ProfileKind::VX146 ? "1" : "0");

    const std::string stored = fire::BarsPerTrough();
    if (!ProfileTakesBars(kind, stored)) {
        fire::BarsPerTrough("1");
        return "One";
    }
    return BarsText(stored).value_or(std::string{});
}

int16_t ProfileBarDiameter(ProfileKind kind) {
    return kind == ProfileKind::VX146 ? 16 : 6;
}

// Only VX146 resets the centres (to 0) and the height (to 60); for any other kind the stored
// height becomes 0, as the box defaults say.
ProfileBoxDefaults StoreProfileDefaults(ProfileKind kind, ProfileKind lastKind) {
    ProfileBoxDefaults shown;
    shown.diameter_mm = ProfileBarDiameter(kind);
    if (kind == ProfileKind::VX146) {
        shown.centres_mm = 0;
        shown.height_mm = 60;
        fire::BarCentres(0);
    }
    fire::BarHeight(static_cast<int16_t>(shown.height_mm));
    fire::BarDiameter(static_cast<int16_t>(shown.diameter_mm));
    // The deep profile has construction-stage limits of its own; between two other profiles
    // the designer's limits stay.
    if (kind == ProfileKind::VX146) {
        deck::ConstructionStageSpanOver(130);
        deck::ConstructionStageMaxDeflection(30);
    } else if (lastKind == ProfileKind::VX146) {
        deck::ConstructionStageSpanOver(180);
        deck::ConstructionStageMaxDeflection(20);
    }
    // The end-anchor height is written on every call: 195 for VX146 and 95 otherwise.
    deck::EndAnchorHeight(kind == ProfileKind::VX146 ? 195.0f : 95.0f);
    return shown;
}

// Any std::exception from either lookup empties the dosages but keeps a reference that was already
// read.
FibreChoices FibreChoicesFor(const std::string &profile, const std::string &rating) {
    FibreChoices choices;
    if (!g_objStrovaneFireTable)
        return choices;
    try {
        choices.reference = g_objStrovaneFireTable->FibreReference(profile, rating);
        choices.dosages = g_objStrovaneFireTable->FibreDosages(profile, rating);
    } catch (const std::exception &) {
        // No dosage listed for the profile and rating: an empty list is no error.
        choices.dosages.clear();
    }
    return choices;
}

// True only for the Up key on typed text that is not one of the list's three items.
bool YieldUpSelectsFirst(const std::string &text, int keyCode) {
    const std::string t = vx::Trim(text);
    return keyCode == 38 && t != "250" && t != "460" && t != "Other";
}

} // namespace wizard
