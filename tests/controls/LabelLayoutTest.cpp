#include <QLabel>
#include <gtest/gtest.h>

#include "controls/QS2Label/QS2Label.h"

namespace {

struct LayoutCase {
    bool autoSize;
    int16_t border;
    int16_t appearance;
    int offset; // how far the lower etched copy sits right and down, in pixels
};

// One pixel without a border; with one, past it: two pixels flat, three 3-D.
const LayoutCase layoutCases[] = {
    {false, QS2Label::BorderNone, QS2Label::AppearanceFlat, 1},
    {false, QS2Label::BorderNone, QS2Label::Appearance3D, 1},
    {false, QS2Label::BorderFixedSingle, QS2Label::AppearanceFlat, 2},
    {false, QS2Label::BorderFixedSingle, QS2Label::Appearance3D, 3},
    {true, QS2Label::BorderNone, QS2Label::AppearanceFlat, 1},
    {true, QS2Label::BorderNone, QS2Label::Appearance3D, 1},
    {true, QS2Label::BorderFixedSingle, QS2Label::AppearanceFlat, 2},
    {true, QS2Label::BorderFixedSingle, QS2Label::Appearance3D, 3},
};

} // namespace

TEST(LabelLayout, EnabledAndDisabledLooksOverAutoSizeBorderAndAppearance) {
    for (const LayoutCase &c : layoutCases) {
        SCOPED_TRACE(testing::Message() << "autoSize " << c.autoSize << " border " << c.border
                                        << " appearance " << c.appearance);
        QWidget form;
        auto *label = new QS2Label(&form);
        label->setObjectName("lblDepth");
        label->InitProperties();
        label->setGeometry(10, 10, 160, 40);
        label->Caption("Slab depth (mm)");
        label->BorderStyle(c.border);
        label->Appearance(c.appearance);
        label->AutoSize(c.autoSize);
        form.show();
        QLabel *caption = label->lblStandard();

        // Enabled: the caption alone, filling the control or fitting its text.
        EXPECT_TRUE(caption->isVisible());
        EXPECT_FALSE(label->lblShadow()->isVisible());
        EXPECT_FALSE(label->lblHighlight()->isVisible());
        EXPECT_EQ(caption->pos(), QPoint(0, 0));
        if (c.autoSize)
            EXPECT_EQ(caption->size(), caption->sizeHint());
        else
            EXPECT_EQ(caption->size(), QSize(160, 40));
        EXPECT_EQ(label->size(), caption->size());

        // Disabled: one pixel larger when auto-sized; the copies where the caption is and
        // offset from it.
        label->Enabled(false);
        const QSize captionSize = caption->size();
        EXPECT_FALSE(caption->isVisible());
        EXPECT_TRUE(label->lblShadow()->isVisible());
        EXPECT_TRUE(label->lblHighlight()->isVisible());
        EXPECT_EQ(label->size(), c.autoSize ? captionSize + QSize(1, 1) : QSize(160, 40));
        EXPECT_EQ(label->lblHighlight()->geometry(), QRect(QPoint(0, 0), captionSize));
        EXPECT_EQ(label->lblShadow()->geometry(), QRect(QPoint(c.offset, c.offset), captionSize));
        // The copy in front is the one in the shadow colour.
        EXPECT_EQ(label->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).last(),
                  label->lblHighlight());

        label->Enabled(true);
        EXPECT_EQ(label->size(), c.autoSize ? captionSize : QSize(160, 40));
    }
}

TEST(LabelLayout, AutoSizedWrappedDisabledLabelKeepsItsSize) {
    QWidget form;
    auto *label = new QS2Label(&form);
    label->InitProperties();
    label->setGeometry(0, 0, 80, 20);
    label->Caption("Construction stage deflection limit");
    label->WordWrap(true);
    label->AutoSize(true);
    label->Enabled(false);
    form.show();
    const QSize settled = label->size();
    label->resize(settled); // a host resize to the same extent changes nothing
    label->Refresh();
    EXPECT_EQ(label->size(), settled);
    EXPECT_EQ(label->size(), label->lblStandard()->size() + QSize(1, 1));
}

TEST(LabelLayout, TheEtchedCopiesAlwaysMarkTheAccessKey) {
    QWidget form;
    auto *label = new QS2Label(&form);
    label->InitProperties();
    label->Caption("&Span < 10 m");
    label->UseMnemonic(false);
    EXPECT_EQ(label->lblStandard()->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->lblStandard()->text(), "&Span < 10 m"); // the ampersand as a character
    label->Enabled(false);
    for (QLabel *copy : {label->lblShadow(), label->lblHighlight()}) {
        EXPECT_EQ(copy->textFormat(), Qt::RichText);
        EXPECT_TRUE(copy->text().contains("<u>S</u>pan &lt; 10 m")) << copy->text().toStdString();
    }
}
