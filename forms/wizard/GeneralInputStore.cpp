/*
 * Converts between the design's stored codes and the general-input page's list texts, and writes a
 * GeneralInput into the deck and fire data. StoreGeneralInput walks the GeneralNumbers table in
 * stretches: it stores the numbers up to a named box, then the lists and options that sit between
 * them, so fields are stored in the page's order. Later steps read values set by earlier ones.
 * Composite() sees the product use stored first, StoreMesh reads the fire rating stored in an
 * earlier stretch, and StoreBarPlacing reads the bars code stored just before it.
 */
#include "forms/wizard/GeneralInputStore.h"

#include <string_view>
#include <utility>

#include "model/Deck.h"
#include "model/DesignDocumentData.h"
#include "model/Fire.h"
#include "platform/VbText.h"

namespace wizard {

namespace {

// Turns a box's number into the int16_t the fire data keeps for bar centres and height, through
// forms::IntegerOfBox.
int16_t Whole(double value) {
    return forms::IntegerOfBox(value);
}

bool Composite() {
    // Read afresh on each call, so once StoreGeneralInput has set the code, later steps follow the
    // new product use.
    return deck::CompositeDesign() == "Y";
}

// The number before " mm" of a gauge entry.
double GaugeOf(const std::string &item) {
    return vx::Val(item);
}

} // namespace

std::string ProductUseText(const std::string &compositeDesign) {
    // Any code but "Y" gives the shuttering text, an empty code included.
    return compositeDesign == "Y" ? "Composite Slab Design" : "Permanent Shuttering";
}

std::string AnalysisTypeText(const std::string &analysisAndDesign) {
    return analysisAndDesign == "Y" ? "Analysis & Design" : "Analysis Only";
}

// A count other than 1 or 2, or a two-span flag other than "Y" or "N", gives nullopt, and the list
// is left as it is.
std::optional<std::string> SpanTypeText(int numberOfSpans, const std::string &unequalSpans) {
    if (numberOfSpans == 1)
        return "Single Span";
    if (numberOfSpans == 2 && unequalSpans == "Y")
        return "Double Span - Unequal";
    if (numberOfSpans == 2 && unequalSpans == "N")
        return "Double Span - Equal";
    return std::nullopt;
}

std::optional<std::string> PropsText(int numberOfProps) {
    switch (numberOfProps) {
    case 0:
        return "None";
    case 1:
        return "One";
    case 2:
        return "Two";
    // Counts above 2 and negative counts have no list text.
    default:
        return std::nullopt;
    }
}

namespace {

// The bars list's texts and the codes fire.BarsPerTrough holds for them.
constexpr std::pair<const char *, const char *> kBars[] = {
    {"None", "0"}, {"One", "1"}, {"Two", "2"}, {"Min", "M"}};

} // namespace

std::optional<std::string> BarsText(const std::string &barsPerTrough) {
    // Returns the text of the first kBars pair whose code matches exactly; codes are not trimmed.
    for (const auto &[text, code] : kBars)
        if (barsPerTrough == code)
            return text;
    return std::nullopt;
}

std::optional<std::string> BarsCode(const std::string &barsText) {
    // Trimmed, so a padded entry such as " Two " still gives "2".
    const std::string t = vx::Trim(barsText);
    for (const auto &[text, code] : kBars)
        if (t == text)
            return code;
    return std::nullopt;
}

std::string GaugeItemText(const std::string &gauge) {
    return vx::Format(vx::Val(gauge), "0.00") + " mm";
}

// Writes the densities only when the type changes, so storing the same choice again keeps
// densities set elsewhere. Any ConcreteType other than 0 takes the lightweight values; for
// example, normal-weight concrete switching to fibres gets 2423 wet and 2374 dry.
void SwitchReinforcement(bool fibres) {
    const bool lightweight = deck::ConcreteType() != 0;
    if (fibres && fire::ReinforcementType() != 1) {
        fire::ReinforcementType(1);
        deck::qs_wc_wet(lightweight ? 1926.0f : 2423.0f);
        deck::qs_wc_dry(lightweight ? 1826.0f : 2374.0f);
    } else if (!fibres && fire::ReinforcementType() != 0) {
        fire::ReinforcementType(0);
        deck::qs_wc_wet(lightweight ? 1900.0f : 2400.0f);
        deck::qs_wc_dry(lightweight ? 1800.0f : 2350.0f);
    }
}

void StoreMesh(const std::string &mesh) {
    fire::Mesh(mesh);
    // Needs the fire rating stored first. A composite design rated 0.5 h stores "Min " (with its
    // trailing blank) whatever mesh was chosen, while 1 h keeps the chosen mesh.
    if (deck::qs_fire_rate() <= 0.5f && Composite())
        fire::Mesh("Min ");
}

void StoreBarPlacing(double centres_mm, double height_mm) {
    const std::string bars = fire::BarsPerTrough();
    // Uses the code already in fire.BarsPerTrough. "0" clears both values, "1" keeps a height but
    // no centres, and "2" or "M" take both from the boxes.
    if (bars == "0") {
        fire::BarCentres(0);
        fire::BarHeight(0);
        return;
    }
    fire::BarCentres(bars == "1" ? int16_t{0} : Whole(centres_mm));
    fire::BarHeight(Whole(height_mm));
}

std::span<const GeneralNumber> GeneralNumbers() {
    using I = GeneralInput;
    using F = forms::DesignField;
    using forms::ModelNumber;
    using forms::Stored;
    // Built once. Its row order is the order of the stores, and Before() relies on it to split the
    // table into stretches.
    static const GeneralNumber numbers[] = {
        {"txtSpan_m", &I::span_m, ModelNumber(deck::qs_inp_span, deck::qs_inp_span), Stored::Always,
         F::Span},
        {"txtSupportWidth_mm", &I::supportWidth_mm,
         ModelNumber(deck::SupportWidth, deck::SupportWidth), Stored::Always, F::SupportWidth},
        {"txtSlabWidth_m", &I::slabWidth_m, ModelNumber(deck::SlabWidth, deck::SlabWidth),
         Stored::CompositeOnly, F::SlabWidth},
        {"txtMinSlabDepth_mm", &I::minSlabDepth_mm, ModelNumber(deck::SlabDepth, deck::SlabDepth),
         Stored::Always, F::SlabDepth},
        {"txtMaxSlabDepth_mm", &I::maxSlabDepth_mm,
         ModelNumber(deck::MaxSlabDepth, deck::MaxSlabDepth), Stored::CompositeOnly,
         F::MaxSlabDepth},
        {"txtScreedDepth_mm", &I::screedDepth_mm, ModelNumber(deck::ScreedDepth, deck::ScreedDepth),
         Stored::CompositeOnly, F::ScreedDepth},
        {"cboFireRating", &I::fireRating_h, ModelNumber(deck::qs_fire_rate, deck::qs_fire_rate),
         Stored::CompositeOnly},
        {"cboStrovaneFibreDosage", &I::fibreDosage_kgm3,
         ModelNumber(fire::FibreDosage, fire::FibreDosage), Stored::CompositeOnly},
        {"txtCentres_mm", &I::centres_mm, ModelNumber(fire::BarCentres, fire::BarCentres),
         Stored::ByBarCount, F::BarCentres},
        {"txtHeight_mm", &I::height_mm, ModelNumber(fire::BarHeight, fire::BarHeight),
         Stored::ByBarCount, F::BarHeight},
        {"cboDiameter_mm", &I::diameter_mm, ModelNumber(fire::BarDiameter, fire::BarDiameter),
         Stored::Always},
        {"cboYield_Nmm2", &I::yield_Nmm2, ModelNumber(fire::BarYield, fire::BarYield),
         Stored::Always, F::BarYield},
    };
    return numbers;
}

GeneralNumberWalk WalkGeneralNumbers() {
    // Rows are found by their box name, which Before() matches.
    return GeneralNumberWalk(GeneralNumbers(), &GeneralNumber::box);
}

namespace {

// The lists the chosen profile fills: empty while a design of a profile the profile data lack
// has no profile chosen, when the design keeps the values they would show.
bool FilledByProfile(std::string_view box) {
    // Only these three boxes are skipped when no profile is chosen.
    return box == "cboFireRating" || box == "cboStrovaneFibreDosage" || box == "cboDiameter_mm";
}

// Stores one row at a time, so a profile-filled row can be skipped; the composite flag is read
// again for each row.
void StoreNumbers(const GeneralInput &in, std::span<const GeneralNumber> rows) {
    for (const GeneralNumber &row : rows)
        if (in.profile || !FilledByProfile(row.box))
            forms::StoreNumbers(std::span(&row, 1), in, Composite());
}

} // namespace

void StoreGeneralInput(const GeneralInput &in) {
    // Taken before any store; each Before() call continues from where the previous stretch ended.
    GeneralNumberWalk numbers = WalkGeneralNumbers();
    // An unrecognised text leaves the stored code as it is, as the analysis type below does.
    if (in.productUse == "Composite Slab Design")
        deck::CompositeDesign("Y");
    else if (in.productUse == "Permanent Shuttering")
        deck::CompositeDesign("N");
    if (in.analysisType == "Analysis & Design")
        deck::AnalysisAndDesign("Y");
    else if (in.analysisType == "Analysis Only")
        deck::AnalysisAndDesign("N");

    // A list without a selected entry keeps the stored profile or gauge, and with no profile
    // chosen the lists it fills (span types, ratings, dosages, meshes, bars, diameters) are empty
    // and the design keeps their values: an empty span type or bars text stores nothing.
    if (in.profile)
        deck::qs_profile(*in.profile);
    // A gaugeIndex of -1, or one past the entries, keeps the stored gauge.
    if (in.gaugeIndex >= 0 && in.gaugeIndex < static_cast<int>(in.gauges.size()))
        deck::Gauge(
            vx::Format(GaugeOf(in.gauges[static_cast<std::size_t>(in.gaugeIndex)]), "0.00"));

    // Span and support width are stored before the span type and props.
    StoreNumbers(in, numbers.Before("txtSlabWidth_m"));
    if (in.spanType == "Single Span") {
        deck::NumberOfSpans(1);
        deck::UnequalSpans("N");
    } else if (in.spanType == "Double Span - Unequal") {
        deck::NumberOfSpans(2);
        deck::UnequalSpans("Y");
    } else if (in.spanType == "Double Span - Equal") {
        deck::NumberOfSpans(2);
        deck::UnequalSpans("N");
    }
    if (in.props == "None")
        deck::NumberOfProps(0);
    else if (in.props == "One")
        deck::NumberOfProps(1);
    else if (in.props == "Two")
        deck::NumberOfProps(2);

    // Follows the product use stored at the top of this function, not the one the design held
    // before.
    if (Composite())
        fire::SpanLocation(in.endSpan ? "E" : "I");
    StoreNumbers(in, numbers.Before("cboStrovaneFibreDosage"));
    // Shuttering designs keep their reinforcement type and densities.
    if (Composite())
        SwitchReinforcement(in.fibres);
    StoreNumbers(in, numbers.Before("txtCentres_mm"));
    // The mesh list is filled only from a profile, so with none the stored mesh stays.
    if (in.profile)
        StoreMesh(in.mesh);
    // An unknown bars text leaves the stored code, which StoreBarPlacing then follows.
    if (const auto code = BarsCode(in.bars))
        fire::BarsPerTrough(*code);
    StoreBarPlacing(in.centres_mm, in.height_mm);
    // The bar centres and height are the bar placing's above; the plain store passes them by.
    StoreNumbers(in, numbers.Rest());
    // Set on every store, a shuttering design included.
    modVxw::FireInputComplete = "Y";
}

} // namespace wizard
