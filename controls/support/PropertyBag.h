#pragma once
// The stored properties of one control instance on a form. Names are matched without regard
// to case, and a property equal to its default is not stored, so a form keeps only what
// differs from the control's defaults and picks up changed defaults of later versions.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace controls {

class PropertyBag {
public:
    // The stored value of name, or defaultValue when none is stored.
    QVariant ReadProperty(const QString &name, const QVariant &defaultValue = QVariant()) const;
    // Stores value under name; a value equal to defaultValue removes any stored entry instead.
    void WriteProperty(const QString &name, const QVariant &value,
                       const QVariant &defaultValue = QVariant());

    bool contains(const QString &name) const;
    QStringList names() const; // in the order they were first stored
    qsizetype size() const { return entries_.size(); }
    bool isEmpty() const { return entries_.isEmpty(); }

private:
    qsizetype find(const QString &name) const;
    QList<std::pair<QString, QVariant>> entries_;
};

} // namespace controls
