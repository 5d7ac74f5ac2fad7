/*
 * FilterChars keeps each character of text whose presence in set equals keep, in order.
 */
#include "controls/support/basCommon.h"

namespace basCommon {

QString FilterChars(const QString &text, const QString &set, bool keep) {
    QString result;
    result.reserve(text.size());
    for (QChar c : text)
        if (set.contains(c) == keep)
            result.append(c);
    return result;
}

} // namespace basCommon
