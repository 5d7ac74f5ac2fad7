// The application object: firm, client and job details, the disclaimer and the About box.
#include "shell/clsTovrin.h"

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "common/clsCommon.h"
#include "platform/ui/MessageService.h"
#include "shell/ClientDetailsFile.h"
#include "shell/FirmTexts.h"
#include "shell/ProgramIdentity.h"
#include "shell/ShellLog.h"
#include "shell/frmClient.h"
#include "shell/frmDisclaimer.h"
#include "shell/frmJobDetails.h"

namespace fs = std::filesystem;

// Answers the group name only when the stored Company setting is a firm code, and "" for any other
// setting; Company() reads the settings file on each call.
std::string clsTovrin::CompanyNameShort() const {
    return firm_texts::IsFirmCode(Company()) ? firm_texts::kGroupName : "";
}

std::string clsTovrin::CompanyNameLong(const std::string &WhichCompany) const {
    // The kParameterNotPassed default stands for "use the stored Company setting". Any other
    // argument, even "", is tested as the firm code itself.
    const std::string code = WhichCompany == kParameterNotPassed ? Company() : WhichCompany;
    return firm_texts::IsFirmCode(code) ? firm::ProgramFirmDetails().name : "";
}

std::string clsTovrin::CompanyAddressShort() const {
    return firm_texts::AddressLine(Company(), firm::ProgramFirmDetails());
}

std::string clsTovrin::CompanyAddress() const {
    // A part the firm's details leave empty leaves no separator behind.
    const std::string name = CompanyNameLong();
    // Both parts test the same Company setting, so the name and the address are given or empty
    // together unless the firm's details leave one of them blank.
    const std::string address = CompanyAddressShort();
    // For example, name "N" and address "A" give "N, A", while name "N" and address "" give just
    // "N".
    return name + (firm::HasText(name) && firm::HasText(address) ? ", " : "") + address;
}

// Replaces all five paragraphs at once, overwriting anything stored earlier through the
// DisclaimerTextN setters.
void clsTovrin::AssignDisclaimerTexts() {
    disclaimer_ = firm_texts::DisclaimerParagraphs();
}

void clsTovrin::ShowAboutBox(QWidget *Parent) {
    (void)Parent; // the message service owns its box by the active window
    vx::ui::MessageRequest about;
    about.title = std::string("About ") + kProgramTitle;
    about.prompt = std::string(kProgramTitle) + " " + clsCommon().AppVersion();
    const std::string firm =
        firm_texts::IsFirmCode(Company()) ? firm_texts::AboutText(firm::ProgramFirmDetails()) : "";
    // The firm block follows two "\r" only for a firm code with a non-empty text. Any other
    // setting shows just the title and version.
    if (!firm.empty())
        about.prompt += "\r\r" + firm;
    about.style = vx::ui::vbOKOnly | vx::ui::vbInformation;
    vx::ui::ShowMessage(about);
}

void clsTovrin::ShowDisclaimer() {
    // The dialog receives the paragraphs as stored now, so AssignDisclaimerTexts must have run
    // first or it shows whatever the setters left. exec blocks until the dialog closes.
    frmDisclaimer disclaimer(*this, links_);
    disclaimer.DisclaimerText1(disclaimer_[0]);
    disclaimer.DisclaimerText2(disclaimer_[1]);
    disclaimer.DisclaimerText3(disclaimer_[2]);
    disclaimer.DisclaimerText4(disclaimer_[3]);
    disclaimer.DisclaimerText5(disclaimer_[4]);
    disclaimer.exec();
}

bool clsTovrin::ShowClient() {
    frmClient client(*this, links_);
    client.exec();
    // Read after the modal run ends; true only when the dialog reports that it changed something.
    return client.Updated();
}

bool clsTovrin::ShowJobDetails() {
    frmJobDetails job(*this, links_);
    job.exec();
    return job.Updated();
}

bool clsTovrin::SaveClient() {
    client_file::ClientLines lines;
    // The eight details go into the lines in field order (name, four address lines, telephone,
    // fax, email), which is the order LoadClient copies them back.
    std::copy(client_.begin(), client_.end(), lines.begin());
    const std::string error = pathToClient_.empty()
                                  ? std::string("no path")
                                  : client_file::SaveClientFile(pathToClient_, lines);
    // SaveClientFile's empty answer means success. An empty path is treated as a failure without
    // touching the disk.
    if (!error.empty()) {
        shell::LogFailure("Unable to save the client details: " + error);
        return false;
    }
    return true;
}

bool clsTovrin::LoadClient() {
    std::error_code ec;
    // With the error_code overload, a failing existence check does not throw and is taken as "no
    // file".
    if (pathToClient_.empty() || !fs::exists(pathToClient_, ec)) {
        client_.fill(std::string());
        // A file that cannot be created only means the question is asked again next time.
        SaveClient();
        return false;
    }
    std::ifstream in(pathToClient_, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Reached when the file exists but could not be opened or read, as opposed to being absent.
    if (!in) {
        // The file is kept as it is: a later save replaces it only when the user says so.
        shell::LogFailure("Unable to read the client details " + pathToClient_);
        client_.fill(std::string());
        return true;
    }
    const client_file::ClientLines lines = client_file::ParseClientFile(bytes.str());
    // Lines are copied back in the order SaveClient wrote them.
    std::copy(lines.begin(), lines.end(), client_.begin());
    return true;
}
