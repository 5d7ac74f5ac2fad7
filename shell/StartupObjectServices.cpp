/*
 * Adapts the start-up print-dialog object to the main window's print-dialog and help services, and
 * holds the word output object. The adapters keep no state: each call looks the global object up
 * again. They can therefore be made before that object exists and work once it does.
 */
#include "shell/StartupObjectServices.h"

#include "platform/UserMessage.h"
#include "shell/clsQSCommonDialog.h"
#include "shell/mdiMain.h"
#include "wordoutput/WordOutput.h"

namespace shell {

std::unique_ptr<::WordOutput> g_objWordOutput;

namespace {

clsQSCommonDialog &CommonDialog() {
    // When the object is missing, every call ends in a user message saying the feature is not
    // available.
    if (!g_objCommonDialog)
        throw vx::UserMessage(mdiMain::FeatureNotAvailable);
    return *g_objCommonDialog;
}

class PrintDialogOfStartup : public PrintDialogService {
public:
    void VSPrinter(vx::printview::PrinterRoles *printer) override {
        CommonDialog().VSPrinter(printer);
    }
    void Parent(QWidget *parent) override { CommonDialog().Parent(parent); }
    int32_t Flags() const override { return CommonDialog().Flags(); }
    void Flags(int32_t flags) override { CommonDialog().Flags(flags); }
    bool ShowPrinter() override { return CommonDialog().ShowPrinter(); }
    int FromPage() const override { return CommonDialog().FromPage(); }
    int ToPage() const override { return CommonDialog().ToPage(); }
    int Copies() const override { return CommonDialog().Copies(); }
    bool PrinterCollate() const override { return CommonDialog().PrinterCollate(); }
};

class HelpOfStartup : public HelpService {
public:
    void ShowHelp(const std::string &HelpFile, int32_t HelpCommand) override {
        clsQSCommonDialog &dialog = CommonDialog();
        dialog.HelpFile(HelpFile);
        // The command is narrowed to 16 bits, the type the dialog object takes.
        dialog.HelpCommand(static_cast<int16_t>(HelpCommand));
        dialog.ShowHelp();
    }
    void ShowWindowHelp(const std::string &HelpFile, const std::string &Window) override {
        // File, key and command are all set before ShowHelp, which runs with the help key command
        // rather than the contents.
        clsQSCommonDialog &dialog = CommonDialog();
        dialog.HelpFile(HelpFile);
        dialog.HelpKey(Window);
        dialog.HelpCommand(static_cast<int16_t>(clsQSCommonDialog::kHelpKey));
        dialog.ShowHelp();
    }
};

} // namespace

std::unique_ptr<PrintDialogService> StartupPrintDialog() {
    return std::make_unique<PrintDialogOfStartup>();
}

std::unique_ptr<HelpService> StartupHelp() {
    return std::make_unique<HelpOfStartup>();
}

} // namespace shell
