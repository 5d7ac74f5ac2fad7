/*
 * Saves a QS2Label to a PropertyBag and loads it back. Every property that is off its default is
 * written, a label reading the bag gets each value back, and writing that label again gives the
 * same names in the same order. A caption equal to the object name is left out of the bag, and an
 * empty bag yields the defaults. The link becomes the tooltip when the bag is read or when
 * ToolTipFromHyperLink is set, not when HyperLink alone changes.
 */
#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

#include "controls/QS2Label/QS2Label.h"
#include "controls/support/PropertyBag.h"

using controls::PropertyBag;

TEST(LabelPersistence, ARoundTripKeepsEveryProperty) {
    QWidget form;
    QS2Label stored(&form);
    stored.setObjectName("lblLoad");
    stored.InitProperties();
    // The font starts from the label's own and is made larger and bold, so it cannot equal the
    // default.
    QFont font = stored.Font();
    font.setPointSize(font.pointSize() + 3);
    font.setBold(true);
    // A black 16 x 16 pixmap serves as the custom mouse icon; the loaded label must show it as a
    // bitmap cursor.
    QPixmap picture(16, 16);
    picture.fill(Qt::black);

    stored.MouseOverUnderline(true);
    stored.AllowMouseOver(true);
    stored.MouseOverColor(0xFF0000u);
    stored.HyperLink("https://example.com/loads");
    // With ToolTipFromHyperLink off, the stored link must not become the loaded label's tooltip.
    stored.ToolTipFromHyperLink(false);
    stored.Format("0.00 kN");
    stored.BackColor(0x00C000u);
    stored.BackStyle(QS2Label::BackTransparent);
    stored.Enabled(false);
    stored.ForeColor(0x0000FFu);
    stored.BorderStyle(QS2Label::BorderFixedSingle);
    stored.Alignment(QS2Label::AlignRightJustify);
    stored.Appearance(QS2Label::AppearanceFlat);
    stored.AutoSize(true);
    stored.Caption("Dead load");
    stored.Font(font);
    stored.MouseIcon(QCursor(picture));
    stored.MousePointer(QS2Label::PointerCustom);
    stored.UseMnemonic(false);
    stored.WhatsThisHelpID(4711);
    stored.WordWrap(true);

    PropertyBag bag;
    stored.WriteProperties(bag);
    // Twenty-one properties are set, each away from its default, and every one of them is written.
    EXPECT_EQ(bag.size(), 21); // nothing is at its default

    QS2Label loaded(&form);
    // The loaded label gets the same name as the stored one, so its caption is not taken from a
    // different name.
    loaded.setObjectName("lblLoad");
    loaded.ReadProperties(bag);
    EXPECT_TRUE(loaded.MouseOverUnderline());
    EXPECT_TRUE(loaded.AllowMouseOver());
    EXPECT_EQ(loaded.MouseOverColor(), 0xFF0000u);
    EXPECT_EQ(loaded.HyperLink(), "https://example.com/loads");
    EXPECT_FALSE(loaded.ToolTipFromHyperLink());
    EXPECT_TRUE(loaded.toolTip().isEmpty());
    EXPECT_EQ(loaded.Format(), "0.00 kN");
    EXPECT_EQ(loaded.BackColor(), 0x00C000u);
    EXPECT_EQ(loaded.BackStyle(), QS2Label::BackTransparent);
    EXPECT_FALSE(loaded.Enabled());
    EXPECT_EQ(loaded.ForeColor(), 0x0000FFu);
    EXPECT_EQ(loaded.BorderStyle(), QS2Label::BorderFixedSingle);
    EXPECT_EQ(loaded.Alignment(), QS2Label::AlignRightJustify);
    EXPECT_EQ(loaded.Appearance(), QS2Label::AppearanceFlat);
    EXPECT_TRUE(loaded.AutoSize());
    EXPECT_EQ(loaded.Caption(), "Dead load");
    EXPECT_EQ(loaded.Font(), font);
    EXPECT_EQ(loaded.MousePointer(), QS2Label::PointerCustom);
    EXPECT_EQ(loaded.lblStandard()->cursor().shape(), Qt::BitmapCursor); // the stored icon
    EXPECT_FALSE(loaded.UseMnemonic());
    EXPECT_EQ(loaded.WhatsThisHelpID(), 4711);
    EXPECT_TRUE(loaded.WordWrap());

    PropertyBag again;
    loaded.WriteProperties(again);
    EXPECT_EQ(again.names(), bag.names()); // saved in the same order
}

TEST(LabelPersistence, AStoredLinkBecomesTheTooltip) {
    PropertyBag bag;
    bag.WriteProperty("HyperLink", "https://example.com/fire");
    QS2Label label;
    label.ReadProperties(bag);
    EXPECT_EQ(label.toolTip(), "https://example.com/fire");
    // HyperLink alone leaves the tooltip as it was; setting ToolTipFromHyperLink copies the
    // current link over.
    label.HyperLink("https://example.com/other"); // a later link waits for the next setting
    EXPECT_EQ(label.toolTip(), "https://example.com/fire");
    label.ToolTipFromHyperLink(true);
    EXPECT_EQ(label.toolTip(), "https://example.com/other");
}

TEST(LabelPersistence, ACaptionThatIsTheNameIsNotStored) {
    QWidget form;
    QS2Label label(&form);
    label.setObjectName("lblSpan");
    label.InitProperties();
    PropertyBag bag;
    label.WriteProperties(bag);
    // The caption equals the name, so it is not stored, and reading an empty bag brings the name
    // back as the caption.
    EXPECT_FALSE(bag.contains("Caption"));

    QS2Label loaded(&form);
    loaded.setObjectName("lblSpan");
    loaded.ReadProperties(PropertyBag());
    EXPECT_EQ(loaded.Caption(), "lblSpan");
    EXPECT_TRUE(loaded.Enabled());
    EXPECT_EQ(loaded.BackStyle(), QS2Label::BackOpaque);
    EXPECT_EQ(loaded.ForeColor(), QS2Label::SystemButtonText);
    EXPECT_TRUE(loaded.UseMnemonic());
    EXPECT_TRUE(loaded.ToolTipFromHyperLink());
}
