#pragma once
// The help line along the bottom of the main window: one centred line of text on a coloured
// band in a sunken frame, with a size grip at its right end. Every focused field writes its
// help text here and puts the default text back when it is left; the control itself never
// copies one text into the other.
//
// Properties are overloaded getter/setter pairs; every setter emits PropertyChanged with the
// property's stored name. Colours are the 32-bit values of the form layouts (&H00BBGGRR).

#include <QWidget>
#include <cstdint>

#include "controls/QS3_HelpLine/QS3_HelpLineExport.h"
#include "controls/support/HelpLineTarget.h"
#include "controls/support/PropertyBag.h"

namespace controls {
class SizeGrip;
}

class QS3_HELPLINE_EXPORT QSHelpLine : public QWidget, public controls::HelpLineTarget {
    Q_OBJECT

public:
    static constexpr uint32_t DefaultBackColor = 0x80;     // dark red
    static constexpr uint32_t DefaultForeColor = 0xFFFFFF; // white

    explicit QSHelpLine(QWidget *parent = nullptr);
    ~QSHelpLine() override;

    // Persistence. A freshly constructed control holds the defaults of an empty bag.
    void InitProperties(); // first placed on a form: both texts are its name
    void ReadProperties(const controls::PropertyBag &bag);
    void WriteProperties(controls::PropertyBag &bag) const;

    uint32_t BackColor() const { return backColor_; }
    void BackColor(uint32_t value);
    uint32_t ForeColor() const { return foreColor_; }
    void ForeColor(uint32_t value);
    QString DefaultText() const override { return defaultText_; }
    void DefaultText(const QString &value);
    QString Text() const override { return text_; }
    void Text(const QString &value) override;

    // One line of the font plus the frame and band.
    int lineHeight() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    controls::SizeGrip *sizeGrip() const { return grip_; }

signals:
    void PropertyChanged(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void notify(const char *name);
    void fitHeight();
    void placeGrip();
    void watchHostWindow();

    uint32_t backColor_ = DefaultBackColor;
    uint32_t foreColor_ = DefaultForeColor;
    QString defaultText_;
    QString text_;
    controls::SizeGrip *grip_ = nullptr;
    QWidget *watchedWindow_ = nullptr;
};
