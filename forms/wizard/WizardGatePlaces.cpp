/*
 * Maps a gate refusal to a wizard page and control name. Profile and partial loads are placed
 * directly; any other field is searched for in the number tables of pages 1, 2 and 3, in that
 * order, and the first match wins.
 */
#include "forms/wizard/WizardGatePlaces.h"

#include "forms/wizard/DesignDefaultsRules.h"
#include "forms/wizard/GeneralInputStore.h"
#include "forms/wizard/LoadingChecks.h"
#include "forms/wizard/LoadingStore.h"

namespace wizard {

namespace {

// Returns the first row whose design field matches, so if two rows name one field, the earlier one
// decides.
template <class Rows>
std::optional<WizardPlace> Find(int page, const Rows &rows, forms::DesignField field) {
    for (const auto &row : rows)
        if (row.design == field)
            return WizardPlace{page, row.box};
    return std::nullopt;
}

} // namespace

std::optional<WizardPlace> PlaceOf(const forms::GateRefusal &refusal) {
    using forms::DesignField;
    switch (refusal.field) {
    case DesignField::None:
        return std::nullopt;
    case DesignField::Profile:
        return WizardPlace{1, "DeckListBox"};
    case DesignField::PartialLoads:
        // A negative row-field index opens page 2 with nothing focused.
        if (refusal.partialLoadBox < 0)
            return WizardPlace{2, {}};
        return WizardPlace{2, RowBoxName(static_cast<basPALoads::RowField>(refusal.partialLoadBox),
                                         refusal.partialLoad)};
    default:
        break;
    }
    if (auto place = Find(1, GeneralNumbers(), refusal.field))
        return place;
    if (auto place = Find(2, LoadingNumbers(), refusal.field))
        return place;
    return Find(3, DefaultsNumbers(), refusal.field);
}

} // namespace wizard
