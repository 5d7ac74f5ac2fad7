#pragma once
// What the text entry controls need of a help line: a text they write when their field is
// entered and the default text they put back when it is left. The main window's help line
// control implements it; any widget with these two texts may.

#include <QMetaType>
#include <QString>

namespace controls {

class HelpLineTarget {
public:
    virtual ~HelpLineTarget() = default;
    virtual QString Text() const = 0;
    virtual void Text(const QString &text) = 0;
    virtual QString DefaultText() const = 0;
};

} // namespace controls

// Controls keep their help line in their property bag.
Q_DECLARE_METATYPE(controls::HelpLineTarget *)
