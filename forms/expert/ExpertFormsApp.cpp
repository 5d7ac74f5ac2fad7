/*
 * Builds the expert form on the main window's design host and wires its Select command to that
 * form and host.
 */
#include "forms/expert/ExpertFormsApp.h"

#include "forms/common/MainWindowDesignHost.h"
#include "forms/expert/SelectCommand.h"
#include "forms/expert/frmDeckMain.h"

namespace forms {

QWidget *CreateExpertForm() {
    auto *form = new frmDeckMain(MainWindowDesignHost());
    expert_select::ConnectSelect(*form, MainWindowDesignHost());
    return form;
}

} // namespace forms
