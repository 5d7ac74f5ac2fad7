/*
 * Turns a slot's type code into its caption and picks the loads a report shows for slot n.
 */
#include "reports/texts/PartialLoadSlotTexts.h"

#include "model/PaIn.h"

namespace reports {

std::string PartialLoadTypeText(int16_t type) {
    switch (type) {
    case basPALoads::kAreaLoad:
        return "Area kN/m²";
    case basPALoads::kLineLoad:
        return "Line kN/m";
    case basPALoads::kPointLoad:
        return "Point kN";
    default:
        return "";
    }
}

basPALoads::RowLoads PartialLoadShownLoads(int16_t n) {
    // Without a result from ShownSlotLoads, returns the raw PaIn dead, permanent and temporary
    // values in that order.
    if (const auto shown = basPALoads::ShownSlotLoads(n, PaIn::LoadType(n)))
        return *shown;
    return {PaIn::DeadLoad(n), PaIn::SuperLoadPerm(n), PaIn::SuperLoadTemp(n)};
}

} // namespace reports
