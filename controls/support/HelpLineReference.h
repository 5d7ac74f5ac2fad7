#pragma once
// A control's reference to its help line. A help line that is a QObject may be destroyed
// before the control; the reference then reads as none instead of dangling.

#include <QObject>
#include <QPointer>

#include "controls/support/HelpLineTarget.h"

namespace controls {

class HelpLineReference {
public:
    HelpLineTarget *get() const {
        if (isObject_ && !object_)
            return nullptr;
        return target_;
    }
    void set(HelpLineTarget *target) {
        target_ = target;
        object_ = dynamic_cast<QObject *>(target);
        isObject_ = object_ != nullptr;
    }

private:
    HelpLineTarget *target_ = nullptr;
    QPointer<QObject> object_;
    bool isObject_ = false;
};

} // namespace controls
