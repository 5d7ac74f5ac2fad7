/*
 * Stores a control's properties as an ordered list of name and value pairs. Every read, write and
 * lookup goes through find, which searches that list linearly by name without regard to case.
 */
#include "controls/support/PropertyBag.h"

namespace controls {

qsizetype PropertyBag::find(const QString &name) const {
    for (qsizetype i = 0; i < entries_.size(); ++i)
        if (entries_[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant PropertyBag::ReadProperty(const QString &name, const QVariant &defaultValue) const {
    const qsizetype i = find(name);
    return i < 0 ? defaultValue : entries_[i].second;
}

void PropertyBag::WriteProperty(const QString &name, const QVariant &value,
                                const QVariant &defaultValue) {
    const qsizetype i = find(name);
    // After this, contains is false and a read answers whatever default that read passes, which
    // need not be this one.
    if (value == defaultValue) {
        if (i >= 0)
            entries_.removeAt(i);
        return;
    }
    if (i >= 0)
        entries_[i] = {name, value};
    else
        entries_.append({name, value});
}

bool PropertyBag::contains(const QString &name) const {
    return find(name) >= 0;
}

QStringList PropertyBag::names() const {
    QStringList result;
    for (const auto &entry : entries_)
        result.append(entry.first);
    return result;
}

} // namespace controls
