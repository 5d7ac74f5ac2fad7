// The catalogue of printed reports and the chosen report kept in the application settings.
#include "reports/print/clsReports.h"

#include "common/clsWinAPI.h"

namespace {

// The settings section is the program's title.
constexpr const char *kSettingsSection = "Velantrix Design Software";
constexpr const char *kChosenReportKey = "ChosenReport";

struct CatalogueEntry {
    const char *name;
    const char *procName;
};
// Array order is the catalogue index: 0 is the summary report, 1 the detailed one, matching
// ReportCount.
constexpr CatalogueEntry kCatalogue[] = {
    {"Summary Report", "repSummary"},
    {"Detailed Report", "repDetailed"},
};

const CatalogueEntry *Entry(int32_t Index) {
    // Any index outside 0 to ReportCount()-1, including a -1 passed straight to the static
    // lookups, yields null and so an empty name.
    if (Index < 0 || Index >= clsReports::ReportCount())
        return nullptr;
    return &kCatalogue[Index];
}

} // namespace

int32_t clsReports::ChosenReport() const {
    // Read from the settings file on every call, with 0, the summary report, as the default value.
    return clsWinAPI().API_PrivateProfileInt(application_.PathToApplicationINI(), kSettingsSection,
                                             kChosenReportKey, 0);
}

void clsReports::ChosenReport(int32_t NewValue) {
    clsWinAPI().API_PrivateProfileInt(application_.PathToApplicationINI(), kSettingsSection,
                                      kChosenReportKey, 0, NewValue);
}

std::string clsReports::ChosenReportName(int32_t Index) const {
    // -1 is replaced by the stored choice; a stored value out of range then gives "".
    return ReportName(Index == -1 ? ChosenReport() : Index);
}

std::string clsReports::ReportName(int32_t Index) {
    const CatalogueEntry *entry = Entry(Index);
    return entry ? entry->name : "";
}

std::string clsReports::ChosenReportProcName(int32_t Index) const {
    return ReportProcName(Index == -1 ? ChosenReport() : Index);
}

std::string clsReports::ReportProcName(int32_t Index) {
    const CatalogueEntry *entry = Entry(Index);
    return entry ? entry->procName : "";
}
