#include "controls/support/DisplayFormat.h"

#include "platform/Variant.h"
#include "platform/VbText.h"

namespace controls {

QString formatText(const QString &text, const QString &pattern) {
    return QString::fromStdString(
        vx::Format(vx::Variant(text.toStdString()), pattern.toStdString()));
}

} // namespace controls
