#include "reports/texts/FirmResources.h"

#include "reports/texts/ReportErrors.h"

#include <QFile>
#include <QString>
#include <map>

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

FirmTexts ReportFirmTexts() {
    std::map<std::string, std::string> values;
    const QString text = QString::fromUtf8(ReadResource(":/reports/FirmTexts"));
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        values[line.left(equals).trimmed().toStdString()] = line.mid(equals + 1).toStdString();
    }
    const auto take = [&values](const char *key) {
        const auto found = values.find(key);
        if (found == values.end())
            throw ReportResourceError(std::string("The firm's text ") + key +
                                      " is missing from the report resources");
        return found->second;
    };
    FirmTexts firm;
    firm.legalFormSuffix = take("LegalFormSuffix");
    firm.addressLines[0] = take("AddressLine1");
    firm.addressLines[1] = take("AddressLine2");
    firm.addressLines[2] = take("AddressLine3");
    firm.addressLines[3] = take("AddressLine4");
    firm.telephone = take("Telephone");
    firm.fax = take("Fax");
    return firm;
}

} // namespace reports
