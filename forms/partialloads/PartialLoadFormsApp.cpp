#include "forms/partialloads/PartialLoadFormsApp.h"

#include "common/ui/Forms.h"
#include "forms/common/MainWindowDesignHost.h"
#include "forms/common/PartialLoadOpener.h"
#include "forms/partialloads/frmPaLdPrev.h"
#include "forms/partialloads/frmPaLoads.h"

namespace forms {

QWidget *CreatePartialLoadForm() {
    for (QWidget *form : common_ui::LoadedForms())
        if (auto *opener = dynamic_cast<PartialLoadOpener *>(form)) {
            frmPaLdPrev::Install(MainWindowDesignHost());
            return new frmPaLoads(MainWindowDesignHost(), opener);
        }
    return nullptr;
}

} // namespace forms
