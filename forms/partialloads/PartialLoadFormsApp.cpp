/*
 * Hooks the partial-load module into the main window, which gets the entry-form factory, and into
 * the design gate, which gets the stored-load check.
 */
#include "forms/partialloads/PartialLoadFormsApp.h"

#include "common/ui/Forms.h"
#include "forms/common/DesignGate.h"
#include "forms/common/MainWindowDesignHost.h"
#include "forms/common/PartialLoadOpener.h"
#include "forms/partialloads/PartialLoadRows.h"
#include "forms/partialloads/frmPaLdPrev.h"
#include "forms/partialloads/frmPaLoads.h"
#include "shell/MainWindowServices.h"

namespace forms {

void InstallPartialLoadForms(shell::MainWindowServices &services) {
    services.partialLoadForm = &CreatePartialLoadForm;
    UsePartialLoadCheck(&basPALoads::PartialLoadRefusal);
}

QWidget *CreatePartialLoadForm() {
    // The first loaded form that is a PartialLoadOpener wins; the preview is installed before the
    // entry form that uses it is built.
    for (QWidget *form : common_ui::LoadedForms())
        if (auto *opener = dynamic_cast<PartialLoadOpener *>(form)) {
            frmPaLdPrev::Install(MainWindowDesignHost());
            return new frmPaLoads(MainWindowDesignHost(), opener);
        }
    return nullptr;
}

} // namespace forms
