#pragma once
// The rules of the wizard's general-input page that need no window: the lists that depend on
// the deck profile, which groups of fields each choice enables or disables, and the profile
// defaults that choosing another profile writes into the design data at once. The page keeps
// its controls and applies what these functions answer.
//
// A rule answers only for the groups it touches; a group it leaves alone keeps the state it
// has on the page, so the enabled state depends on the order of the user's choices, not only
// on the choices themselves.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ProfileCollection;

namespace wizard {

enum class Group : std::size_t {
    SpanLocation,
    SpanType,
    SlabWidth,
    MinDepth,
    MaxDepth,
    Screed,
    FireRating,
    ReinforcementType,
    Mesh,
    Dosage,
    Bars,
    Centres,
    Height,
    Diameter,
    Yield,
    Count
};

// What one handler does to the page besides refilling lists.
struct PageChanges {
    std::array<std::optional<bool>, static_cast<std::size_t>(Group::Count)> groups{};
    std::optional<std::string> minDepthCaption;  // lblMinSlabDepth_mm
    std::optional<std::string> deckGaugeCaption; // DeckAndGaugeLabel
    bool meshToMin = false;                      // cboMesh shows "Min"
    bool selectMeshOption = false;               // optMeshReinforcement chosen

    std::optional<bool> operator[](Group g) const { return groups[static_cast<std::size_t>(g)]; }
    void set(Group g, bool enabled) { groups[static_cast<std::size_t>(g)] = enabled; }
    // The changes of a step that runs after this one win.
    PageChanges &then(const PageChanges &later);
};

// Told apart by the first four characters of the profile name.
enum class ProfileKind { Ordinary, VX50, VX146 };
ProfileKind KindOfProfile(std::string_view name);

// What the rules read of the page.
struct PageState {
    std::string productUse;      // cboProductUse text
    std::string analysisType;    // cboAnalysisType text
    std::string spanType;        // cboSpanType text
    std::string selectedProfile; // SelectedProfile
    bool fibresSelected = false; // optStrovaneFibresReinforcement
    bool meshSelected = false;   // optMeshReinforcement
    int ratingIndex = -1;        // cboFireRating list position, -1 none
    std::string bars;            // cboBars text

    bool composite() const { return productUse == kComposite; }
    // 0.0 or 0.5 hours, or no rating: the list always begins "0.0", "0.5", "1.0".
    bool lowRating() const { return ratingIndex < 2; }

    static constexpr const char *kComposite = "Composite Slab Design";
    static constexpr const char *kShuttering = "Permanent Shuttering";
};

// Whether the steel-fibre fire table has any row for the profile; false without a table.
bool FibreTableHasRows(const std::string &profile);

// The fixed and profile-dependent lists, in the order the page shows them.
const std::vector<std::string> &ProductUses();
const std::vector<std::string> &AnalysisTypes();
const std::vector<std::string> &PropsItems();
const std::vector<std::string> &YieldItems();
std::vector<std::string> SpanTypesFor(ProfileKind kind);
std::vector<std::string> FireRatingsFor(ProfileKind kind);
std::vector<std::string> MeshesFor(ProfileKind kind);
std::vector<std::string> BarsFor(ProfileKind kind);
std::vector<std::string> DiametersFor(ProfileKind kind);

// One entry per profile of the collection in file order: a name is added when it differs from
// the one added before it.
std::vector<std::string> ProfileItems(const ProfileCollection &profiles);
// The profile's gauges as "0.90 mm", by the one gauge-list rule; the engine's gauge list is
// left as it was.
std::vector<std::string> GaugeItems(const ProfileCollection &profiles, const std::string &profile);

// The handlers' enabling rules.
PageChanges BarsRule(const std::string &bars, ProfileKind kind);
PageChanges ProductUseRule(const PageState &state);
PageChanges AnalysisRule(const PageState &state);
PageChanges SpanTypeRule(const PageState &state);
PageChanges FireRatingRule(const PageState &state);
PageChanges MeshOptionRule(const PageState &state);
PageChanges FibresOptionRule(const PageState &state);
PageChanges BarsChoiceRule(const PageState &state);
// The profile click's own steps on the span type group, the reinforcement type (unless the
// page is set to permanent shuttering) and the height group, for the profile just selected.
PageChanges ProfileSpanTypeRule(ProfileKind kind);
PageChanges ProfileReinforcementRule(const PageState &state, ProfileKind kind);
PageChanges ProfileHeightRule(const PageState &state, ProfileKind kind);

// ---- Profile defaults --------------------------------------------------------------------

// Whether selecting `profile` changes the applied profile. An empty lastApplied first takes
// the design's stored profile, so the selection that loads a page applies no defaults.
bool ProfileChanges(std::string &lastApplied, const std::string &profile);

// A span type that the new list lacks on a changed profile: a single span is stored.
void StoreSingleSpan();

// Whether the profile's bars list offers a fire.BarsPerTrough code ("0", "1", "2", "M").
bool ProfileTakesBars(ProfileKind kind, const std::string &code);

// Stores the bars text as fire.BarsPerTrough, replaces it by the profile's default when the
// profile changed (or `toDefault`), and answers the text the rebuilt bars list shows for the
// stored value (empty: nothing selected), storing "1" where the profile does not offer the
// stored choice.
std::string StoreBarsForProfile(const std::string &barsText, ProfileKind kind, bool toDefault);

// What the bar boxes show after a change of profile; centres only for a VX146 profile.
struct ProfileBoxDefaults {
    std::optional<int> centres_mm;
    int height_mm = 0;
    int diameter_mm = 6;
};
// The bar diameter a change to the profile gives (mm).
int16_t ProfileBarDiameter(ProfileKind kind);
// Writes the bar defaults, the construction-stage limits (only on a change to or from a VX146
// profile) and the end-anchor height of a changed profile; answers what the boxes show.
ProfileBoxDefaults StoreProfileDefaults(ProfileKind kind, ProfileKind lastKind);

// The fibre reference and the dosages of the steel-fibre table for a profile and a rating
// text; both empty when the table has none (a failed lookup too).
struct FibreChoices {
    std::string reference;
    std::vector<std::string> dosages;
};
FibreChoices FibreChoicesFor(const std::string &profile, const std::string &rating);

// The yield box's Up arrow on a typed yield selects the first item.
bool YieldUpSelectsFirst(const std::string &text, int keyCode);

} // namespace wizard
