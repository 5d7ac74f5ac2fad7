#pragma once
// The help line of a form in the control tests: it keeps the text a control shows in it.

#include <QObject>
#include <QString>

#include "controls/support/HelpLineTarget.h"

class HelpLineStandIn : public QObject, public controls::HelpLineTarget {
public:
    QString Text() const override { return text_; }
    void Text(const QString &text) override { text_ = text; }
    QString DefaultText() const override { return QStringLiteral("Velantrix deck design"); }

private:
    QString text_;
};
