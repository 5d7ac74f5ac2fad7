#include "DisplayFormat.h"

#include "platform/Variant.h"
#include "platform/VbText.h"

namespace controls {

QString formatText(const QString &text, const QString &pattern) {
    return QString::fromStdString(
        vx::Format(vx::Variant(text.toStdString()), pattern.toStdString()));
}

QChar decimalSeparator() {
    const QString zero = QString::fromStdString(vx::Format(0.0, "."));
    return zero.isEmpty() ? QChar(u'.') : zero.at(0);
}

QChar thousandsSeparator() {
    const QString thousand = QString::fromStdString(vx::Format(1000.0, "#,#"));
    return thousand.size() < 2 ? QChar(u',') : thousand.at(1);
}

} // namespace controls
