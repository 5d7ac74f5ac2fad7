#include <QImage>

#include "platform/ui/VbColor.h"
#include "tests/controls/TextboxFixture.h"

namespace {

// Pixels of exactly this colour in the lower half of the box, where the marker goes.
int pixelsOfColour(QSTextBox *box, const QColor &colour) {
    const QImage image = box->grab().toImage();
    int count = 0;
    for (int y = image.height() / 2; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                ++count;
    return count;
}

const QColor Red(255, 0, 0);

} // namespace

using InvalidMarkerForm = TextBoxForm;

TEST_F(InvalidMarkerForm, InvalidTextIsUnderlinedWithARedZigzag) {
    box->Text("12.500");
    EXPECT_EQ(pixelsOfColour(box, Red), 0);

    box->Valid(false);
    const int marked = pixelsOfColour(box, Red);
    // Half the pixels of three rows under the text (the zigzag has two of every four
    // columns in its middle row and one in each of the others).
    const int textWidth = edit()->fontMetrics().horizontalAdvance("12.500");
    EXPECT_GE(marked, textWidth - 2);
    EXPECT_LE(marked, textWidth + 2);

    box->Valid(true); // erased, and no longer drawn
    EXPECT_EQ(pixelsOfColour(box, Red), 0);
}

TEST_F(InvalidMarkerForm, DisabledBoxesUseTheButtonShadowColour) {
    box->Text("12.500");
    box->Valid(false);
    box->Enabled(false);
    EXPECT_EQ(pixelsOfColour(box, Red), 0);
    const QColor shadow = vx::ui::ColorFromVb(0x80000010u, edit()->palette());
    EXPECT_GT(pixelsOfColour(box, shadow), 0);
}

TEST_F(InvalidMarkerForm, AnEmptyFieldShowsNoMarkerAndTypingRedrawsIt) {
    box->Valid(false);
    EXPECT_EQ(pixelsOfColour(box, Red), 0); // the marker spans the text
    tabIntoBox();
    QTest::keyClicks(edit(), "7");
    EXPECT_GT(pixelsOfColour(box, Red), 0);
}
