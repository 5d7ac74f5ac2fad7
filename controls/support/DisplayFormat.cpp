/*
 * Splits a field's text into its bare number and what stands around it, and gives the bare number
 * as the edit form only when putting it back through the pattern writes the same text around it;
 * showsNumber and showsZero judge the text by that edit form.
 */
#include "controls/support/DisplayFormat.h"

#include <optional>
#include <utility>

#include "controls/support/TextRules.h"
#include "platform/Variant.h"
#include "platform/VbText.h"

namespace controls {

namespace {

QString bareCharacters(const QString &text) {
    return editForm(text, decimalSeparator(), thousandsSeparator());
}

// What stands before and after the run of a text's bare characters; none when they do not
// stand together or there are none.
std::optional<std::pair<QString, QString>> aroundTheNumber(const QString &text) {
    const QString bare = bareCharacters(text);
    // An empty bare form gives no position, so a text with no bare characters has nothing around a
    // number.
    const qsizetype at = bare.isEmpty() ? -1 : text.indexOf(bare);
    if (at < 0)
        return std::nullopt;
    return std::make_pair(text.left(at), text.mid(at + bare.size()));
}

} // namespace

QString formatText(const QString &text, const QString &pattern) {
    return QString::fromStdString(
        vx::Format(vx::Variant(text.toStdString()), pattern.toStdString()));
}

QString editFormOf(const QString &text, const QString &pattern) {
    const QString bare = bareCharacters(text);
    if (bare == text)
        return bare;
    const auto around = aroundTheNumber(text);
    // around must hold a value, since two empty optionals would compare equal; "1.250 m" under
    // "0.000 m" gives ("", " m") on both sides, so "1.250" comes back.
    if (around && around == aroundTheNumber(formatText(bare, pattern)))
        return bare;
    return text;
}

bool showsNumber(const QString &text, const QString &pattern) {
    return vx::IsNumeric(editFormOf(text, pattern).toStdString());
}

bool showsZero(const QString &text, const QString &pattern) {
    if (text.trimmed().isEmpty())
        return true;
    return zeroAsBlank(text).isEmpty() && showsNumber(text, pattern);
}

} // namespace controls
