#include "reports/templates/WordTemplates.h"

#include <QFile>
#include <QString>

// Q_INIT_RESOURCE declares the resource's initialiser in the enclosing namespace, so it is
// called from the global one.
static void RegisterWordTemplates() {
    Q_INIT_RESOURCE(word_templates);
}

namespace reports {

std::optional<std::string> WordTemplateResource(const std::string &TemplateName) {
    static const bool registered = [] {
        RegisterWordTemplates();
        return true;
    }();
    (void)registered;
    // Resource names are upper case; a name that would leave the templates' folder matches none.
    const QString name = QString::fromStdString(TemplateName).toUpper();
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return std::nullopt;
    QFile file(QStringLiteral(":/WORDTEMPLATE/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace reports
