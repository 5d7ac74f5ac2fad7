/*
 * Runs the stored-design gate. On a refusal it shows the message, uses PlaceOf to find the page
 * and box that hold the refused field, and shows that page unless it is the current one. It then
 * focuses the box. The return value is true only when there was no refusal.
 */
#include "forms/wizard/WizardGate.h"

#include <QWidget>
#include <optional>

#include "common/ui/FocusTarget.h"
#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "forms/common/DesignFormConventions.h"
#include "forms/common/DesignGate.h"
#include "forms/wizard/WizardGatePlaces.h"
#include "forms/wizard/WizardPages.h"
#include "forms/wizard/frmFDWizard3.h"

namespace wizard {

bool PassesDesignGate(QWidget *current, int currentPage, forms::DesignFormHost &host) {
    const std::optional<forms::GateRefusal> refusal = forms::CheckStoredDesign();
    if (!refusal)
        return true;
    forms::DesignFormConventions::ShowCheckMessage(refusal->message);
    const std::optional<WizardPlace> place = PlaceOf(*refusal);
    if (!place)
        return false;
    // When the field lives on the current page, no page is opened; a null page from
    // ShowPageInPlaceOf ends the gate with no focus set.
    QWidget *page =
        place->page == currentPage ? current : ShowPageInPlaceOf(current, place->page, host);
    if (!page)
        return false;
    // The defaults page's fields open with its modify box, as its own checks open them.
    if (auto *defaults = qobject_cast<frmFDWizard3 *>(page))
        if (defaults->chkModify->Value() != QS2CheckBox::Checked)
            defaults->chkModify->Value(QS2CheckBox::Checked);
    // An empty box name, as for partial loads without a row field, leaves the focus where the page
    // put it.
    if (!place->box.empty())
        common_ui::FocusIfOpen(page->findChild<QWidget *>(QString::fromStdString(place->box)));
    return false;
}

} // namespace wizard
