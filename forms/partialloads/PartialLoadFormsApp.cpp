#include "forms/partialloads/PartialLoadFormsApp.h"

#include "common/ui/Forms.h"
#include "forms/expert/MainWindowDesignHost.h"
#include "forms/expert/frmDeckMain.h"
#include "forms/partialloads/frmPaLdPrev.h"
#include "forms/partialloads/frmPaLoads.h"

namespace forms {

QWidget *CreatePartialLoadForm() {
    for (QWidget *form : common_ui::LoadedForms())
        if (auto *expert = qobject_cast<frmDeckMain *>(form)) {
            frmPaLdPrev::Install(MainWindowDesignHost());
            return new frmPaLoads(MainWindowDesignHost(), expert);
        }
    return nullptr;
}

} // namespace forms
