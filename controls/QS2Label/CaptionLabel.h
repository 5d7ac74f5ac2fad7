#pragma once
// One caption of the label control: a QLabel that keeps the caption as the user wrote it, sizes
// itself to the caption when AutoSize is on, and draws the label's border, alignment and
// access-key marking.
//
// The caption label itself marks the access key only while UseMnemonic is on (and then owns
// the shortcut); the etched copies of a disabled label always show "&x" as an underlined x
// but own no shortcut, so a disabled label's access key does nothing.

#include <QLabel>
#include <cstdint>

class CaptionLabel : public QLabel {
public:
    enum class Mnemonics { AsSet, AlwaysShown };

    CaptionLabel(Mnemonics mnemonics, QWidget *parent);

    QString caption() const { return caption_; }
    // Answers whether the caption changed.
    bool setCaption(const QString &caption);

    bool useMnemonic() const { return useMnemonic_; }
    // The shortcut of a marked access key is delivered to this label as a Shortcut event.
    void setUseMnemonic(bool on);

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool captionWordWrap() const { return wordWrap(); }
    void setCaptionWordWrap(bool on);

    // Values of the label control's enumerations; the caller checks them.
    int16_t borderStyle() const { return borderStyle_; }
    void setBorderStyle(int16_t value);
    int16_t appearance() const { return appearance_; }
    void setAppearance(int16_t value);
    int16_t alignmentValue() const { return alignment_; }
    void setAlignmentValue(int16_t value);

    void setTextColour(const QColor &colour);

    // With AutoSize on: the caption's own size (with word wrap, the height at the current
    // width). Nothing otherwise.
    void fitToCaption();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showCaption();
    void applyFrame();

    Mnemonics mnemonics_;
    QString caption_;
    bool useMnemonic_ = false;
    bool autoSize_ = false;
    int16_t borderStyle_ = 0;
    int16_t appearance_ = 1;
    int16_t alignment_ = 0;
};

// The caption as rich text with every "&x" shown as an underlined x and "&&" as "&", the way
// an access-key marking is drawn.
QString captionWithMnemonicsShown(const QString &caption);
