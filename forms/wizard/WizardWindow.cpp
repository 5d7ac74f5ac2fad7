#include "forms/wizard/WizardWindow.h"

#include "forms/common/MainWindowDesignHost.h"
#include "forms/partialloads/frmPaLdPrev.h"
#include "forms/wizard/WizardPages.h"

namespace wizard {

QWidget *CreateWizard() {
    // The loading page's "Preview areas" box opens the plan preview of the running program.
    frmPaLdPrev::Install(forms::MainWindowDesignHost());
    return CreatePage(1, forms::MainWindowDesignHost());
}

} // namespace wizard
