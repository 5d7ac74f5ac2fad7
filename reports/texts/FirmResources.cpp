#include "reports/texts/FirmResources.h"

#include "reports/texts/ReportErrors.h"

#include <QFile>
#include <QString>

#include "model/FirmDetails.h"

// The resources are compiled into a static library; registering them by hand keeps the linker
// from dropping them from programs that reach them only through their names.
static void RegisterReportResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(reports);
        return true;
    }();
    (void)registered;
}

namespace reports {

namespace {

QByteArray ReadResource(const char *path) {
    RegisterReportResources();
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        throw ReportResourceError(std::string("The report resource ") + path + " cannot be read");
    return file.readAll();
}

} // namespace

QImage BasicLogo() {
    QImage logo;
    if (!logo.loadFromData(ReadResource(":/reports/BasicLogo")) || logo.isNull())
        throw ReportResourceError("The report logo BasicLogo is not a picture");
    return logo;
}

std::vector<FirmBlockLine> FirmBlockLines(const std::string &firmName,
                                          const std::string &captionSeparator) {
    const firm::FirmDetails details = firm::ProgramFirmDetails();
    std::vector<FirmBlockLine> lines;
    const auto add = [&lines](std::string name, const std::string &caption,
                              const std::string &value) {
        if (firm::HasText(value))
            lines.push_back({std::move(name), caption + value});
    };
    add("FirmName", "", firmName);
    for (std::size_t n = 0; n < details.addressLines.size(); ++n)
        add("FirmAdd" + std::to_string(n + 1), "", details.addressLines[n]);
    add("FirmTel", "Tel:" + captionSeparator, details.telephone);
    add("FirmFax", "Fax:" + captionSeparator, details.fax);
    return lines;
}

} // namespace reports
