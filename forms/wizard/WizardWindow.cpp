#include "WizardWindow.h"

#include "MainWindowDesignHost.h"
#include "WizardPages.h"

namespace wizard {

QWidget *CreateWizard() {
    return CreatePage(1, forms::MainWindowDesignHost());
}

} // namespace wizard
