#include "forms/partialloads/LoadGuideRules.h"

#include "forms/common/TypedQuantities.h"
#include "model/PartialLoadValues.h"

namespace basPALoads {

uint32_t LoadColour(int16_t n) {
    static constexpr uint32_t kColours[] = {0x0000FFu, 0x00FFFFu, 0x00FF00u, 0xFFFF00u, 0xFF0000u};
    return n >= 1 && n <= 5 ? kColours[n - 1] : 0u;
}

namespace {

// The names the two extent boxes carry in the messages, and whether the width may not exceed
// the length (the line guide, whose two extents change places with its direction).
struct ExtentNames {
    const char *Along;  // the box of the extent along the span
    const char *Across; // the box of the extent across the span
    bool WidthNotAboveLength;
    bool WidthIsAcross; // the width box holds the extent across the span
};

GuideCheck CheckEntries(const GuideEntries &entries, float Span_m, float SlabWidth_m,
                        const std::string &Unit, double Limit, const ExtentNames &names) {
    const double x = LoadTextNumber(entries.XStart);
    const double along = LoadTextNumber(entries.Length);
    const double y = LoadTextNumber(entries.YStart);
    const double across = LoadTextNumber(entries.Width);
    const double dead = LoadTextNumber(entries.Dead);
    const double perm = LoadTextNumber(entries.Perm);
    const double temp = LoadTextNumber(entries.Temp);
    const std::string alongName = names.Along;
    const std::string acrossName = names.Across;

    // The guide's ranges are a partial load's, as the load's row is judged by ValidateLoad
    // (PartialLoadRows.cpp, which says why they are no rules of forms/common/InputRules.h); the
    // guide judges its boxes by the same limits before the row holds them. Each bound is written
    // so that a box holding no number (NaN) fails it.
    auto fail = [](int step, std::string message, GuideBox focus) {
        return GuideCheck{step, std::move(message), focus};
    };
    if (!(x < kLoadPlaceLimit_m))
        return fail(1, "X Start Must be Less Than 10 m!", GuideBox::XStart);
    if (!(along < kLoadPlaceLimit_m))
        return fail(2, alongName + " Must be Less Than 10 m!", GuideBox::Length);
    if (!(y < kLoadPlaceLimit_m))
        return fail(3, "Y Start Must be Less Than 10 m!", GuideBox::YStart);
    if (!(across < kLoadPlaceLimit_m))
        return fail(4, acrossName + " Must be Less Than 10 m!", GuideBox::Width);
    if (!(along > 0))
        return fail(5, alongName + " Must be Entered!", GuideBox::Length);
    if (!(across > 0))
        return fail(6, acrossName + " Must be Entered!", GuideBox::Width);
    if (!(dead > 0 || perm > 0 || temp > 0))
        return fail(7, "At Least One Load Must be Entered!", GuideBox::DeadLoad);
    int step = 8;
    if (names.WidthNotAboveLength) {
        const double width = names.WidthIsAcross ? across : along;
        const double length = names.WidthIsAcross ? along : across;
        if (width > length)
            return fail(step, "Width Must be Less Than Length!",
                        names.WidthIsAcross ? GuideBox::Width : GuideBox::Length);
        ++step;
    }

    const struct {
        const std::string &text;
        const char *name;
        GuideBox box;
    } loads[] = {{entries.Dead, "Dead Load", GuideBox::DeadLoad},
                 {entries.Perm, "Permanent Super Load", GuideBox::SuperLoadPerm},
                 {entries.Temp, "Temporary Super Load", GuideBox::SuperLoadTemp}};
    for (const auto &load : loads) {
        if (auto message = LoadLimitMessage(load.text, load.name, Unit, Limit))
            return fail(step, std::move(*message), load.box);
        ++step;
    }

    // A load that ends exactly at the span's end or the slab's edge fits, as the load's row
    // judges it.
    if (!forms::LoadEndsWithin(x, along, Span_m))
        return fail(step, "The X Start Point Plus Length of Load Exceeds the Input Slab Span!",
                    GuideBox::XStart);
    if (!forms::LoadEndsWithin(y, across, SlabWidth_m))
        return fail(step + 1, "The Y Start Point Plus Width of Load Exceeds the Input Slab Width!",
                    GuideBox::YStart);
    return {};
}

} // namespace

GuideCheck CheckGuideEntries(const GuideEntries &entries, float Span_m, float SlabWidth_m,
                             const std::string &Unit, double Limit) {
    return CheckEntries(entries, Span_m, SlabWidth_m, Unit, Limit,
                        {"Length", "Width", false, true});
}

GuideCheck CheckLineGuideEntries(const GuideEntries &entries, bool Transverse, float Span_m,
                                 float SlabWidth_m) {
    const ExtentNames names = Transverse ? ExtentNames{"Width", "Length", true, false}
                                         : ExtentNames{"Length", "Width", true, true};
    return CheckEntries(entries, Span_m, SlabWidth_m, "kN/m", kLineLoadLimit_kN_m, names);
}

GuideFocus FocusAfterGuideOk(int16_t LoadNumber, bool FibreCase) {
    if (LoadNumber >= 5)
        return {GuideFocusTarget::ConfirmButton, 0};
    const auto next = static_cast<int16_t>(LoadNumber + 1);
    return {FibreCase ? GuideFocusTarget::NextGuideButton : GuideFocusTarget::NextTypeBox, next};
}

} // namespace basPALoads
