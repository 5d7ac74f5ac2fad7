#pragma once
#include "controls/support/HelpLineTarget.h"

// A help line that only keeps its texts.
class FakeHelpLine : public controls::HelpLineTarget {
public:
    QString Text() const override { return text; }
    void Text(const QString &value) override { text = value; }
    QString DefaultText() const override { return defaultText; }
    QString text;
    QString defaultText = QStringLiteral("default");
};
