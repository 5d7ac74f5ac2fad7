#include "forms/partialloads/LoadGuideRules.h"

#include "forms/partialloads/PartialLoadValues.h"

namespace basPALoads {

uint32_t LoadColour(int16_t n) {
    static constexpr uint32_t kColours[] = {0x0000FFu, 0x00FFFFu, 0x00FF00u, 0xFFFF00u, 0xFF0000u};
    return n >= 1 && n <= 5 ? kColours[n - 1] : 0u;
}

GuideCheck CheckGuideEntries(const GuideEntries &entries, float Span_m, float SlabWidth_m,
                             const std::string &Unit, double Limit) {
    const double x = LoadTextNumber(entries.XStart);
    const double length = LoadTextNumber(entries.Length);
    const double y = LoadTextNumber(entries.YStart);
    const double width = LoadTextNumber(entries.Width);
    const double dead = LoadTextNumber(entries.Dead);
    const double perm = LoadTextNumber(entries.Perm);
    const double temp = LoadTextNumber(entries.Temp);

    auto fail = [](int step, std::string message, GuideBox focus) {
        return GuideCheck{step, std::move(message), focus};
    };
    if (x >= 10)
        return fail(1, "X Start Must be Less Than 10 m!", GuideBox::XStart);
    if (length >= 10)
        return fail(2, "Length Must be Less Than 10 m!", GuideBox::Length);
    if (y >= 10)
        return fail(3, "Y Start Must be Less Than 10 m!", GuideBox::YStart);
    if (width >= 10)
        return fail(4, "Width Must be Less Than 10 m!", GuideBox::Width);
    if (length <= 0)
        return fail(5, "Length Must be Entered!", GuideBox::Length);
    if (width <= 0)
        return fail(6, "Width Must be Entered!", GuideBox::Width);
    if (!(dead > 0 || perm > 0 || temp > 0))
        return fail(7, "At Least One Load Must be Entered!", GuideBox::DeadLoad);

    const struct {
        const std::string &text;
        const char *name;
        GuideBox box;
    } loads[] = {{entries.Dead, "Dead Load", GuideBox::DeadLoad},
                 {entries.Perm, "Permanent Super Load", GuideBox::SuperLoadPerm},
                 {entries.Temp, "Temporary Super Load", GuideBox::SuperLoadTemp}};
    int step = 8;
    for (const auto &load : loads) {
        if (auto message = LoadLimitMessage(load.text, load.name, Unit, Limit))
            return fail(step, std::move(*message), load.box);
        ++step;
    }

    // The sums are taken in double and compared in single precision, so a load that ends
    // exactly at the span or the slab width fits.
    if (Span_m < static_cast<float>(x + length))
        return fail(11, "The X Start Point Plus Length of Load Exceeds the Input Slab Span!",
                    GuideBox::XStart);
    if (SlabWidth_m < static_cast<float>(y + width))
        return fail(12, "The Y Start Point Plus Width of Load Exceeds the Input Slab Width!",
                    GuideBox::YStart);
    return {};
}

GuideFocus FocusAfterGuideOk(int16_t LoadNumber, bool FibreCase) {
    if (LoadNumber >= 5)
        return {GuideFocusTarget::ConfirmButton, 0};
    const auto next = static_cast<int16_t>(LoadNumber + 1);
    return {FibreCase ? GuideFocusTarget::NextGuideButton : GuideFocusTarget::NextTypeBox, next};
}

} // namespace basPALoads
