// The plan preview offscreen over the entry form: opening and closing with the host's box,
// its fit to the plan, the drawing of the loads, its span box and the keys it relays.

#include <QTest>

#include "forms/partialloads/frmPaLdPrev.h"
#include "platform/ui/Twips.h"
#include "tests/forms/PartialloadsFormsFixture.h"

using namespace partialloadstest;

namespace {

class PreviewTest : public PartialLoadFormsTest {
protected:
    void SetUp() override {
        PartialLoadFormsTest::SetUp();
        frmPaLdPrev::Install(host);
        area.resize(1400, 1000); // 21000 x 15000 twips: room for every plan below
    }

    frmPaLdPrev *openPreview(float span_m, float width_m) {
        openEntryForm();
        // The host's first activation has opened the preview already: open it again over the
        // plan of this test.
        entry->chkCheckBox[5]->Value(QS2CheckBox::Unchecked);
        settle();
        basPALoads::Span(span_m);
        basPALoads::SlabWidth(width_m);
        host.dirty = false;
        entry->chkCheckBox[5]->Value(QS2CheckBox::Checked);
        settle();
        return area.findChild<frmPaLdPrev *>();
    }

    // The picture's size against a size in twips, as whole pixels.
    static QSize pictureSize(const frmPaLdPrev *p) { return p->picPictureBox->size(); }
    static QSize Px(int width_tw, int height_tw) {
        return {vx::ui::TwipsToPixels(width_tw), vx::ui::TwipsToPixels(height_tw)};
    }

    void press(frmPaLdPrev *p, Qt::Key key, Qt::KeyboardModifiers mods = Qt::AltModifier) {
        QTest::keyClick(p->txtText[0], key, mods);
        settle();
    }
};

QRgb At(const QImage &image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

} // namespace

TEST_F(PreviewTest, OpensFromTheHostsBoxFittedToTheSlab) {
    frmPaLdPrev *p = openPreview(5, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Partial Area Load Preview"));
    EXPECT_TRUE(host.dirty); // filling its boxes marks the design changed
    EXPECT_EQ(p->txtText[0]->Text(), QStringLiteral("5.000 m"));
    // Span 5, width 1 with room to spare: 5 x 1700 by 1700.
    EXPECT_EQ(pictureSize(p), Px(8500, 1700));
    // A new span starts again from the smallest window: span 1, width 1 fits 1700 square.
    p->txtText[0]->Text(QStringLiteral("1.000 m"));
    settle();
    EXPECT_FLOAT_EQ(basPALoads::Span(), 1.0f);
    EXPECT_EQ(pictureSize(p), Px(1700, 1700));
    // Closing unticks the host's box and leaves the span for the host to store.
    p->parentWidget()->close();
    settle();
    EXPECT_EQ(area.findChild<frmPaLdPrev *>(), nullptr);
    EXPECT_FALSE(entry->chkCheckBox[5]->IsChecked());
    EXPECT_FLOAT_EQ(basPALoads::Span(), 1.0f);
    // The entry form's OK carries it to the expert form's span.
    entry->cmdCommandButton[0]->click();
    settle();
    EXPECT_EQ(form->txtSpan->Text().left(5), QStringLiteral("1.000"));
}

TEST_F(PreviewTest, DrawsTheLoadsInOrderAndCutsThemAtTheEdge) {
    frmPaLdPrev *p = openPreview(5, 1);
    ASSERT_NE(p, nullptr);
    auto put = [this](int16_t n, const char *x, const char *a, const char *y, const char *c) {
        setText(row(n).XStartBox, x);
        setText(row(n).DimAlongBox, a);
        setText(row(n).YStartBox, y);
        setText(row(n).DimAcrossBox, c);
    };
    put(1, "4.000", "2.000", "0.000", "0.500"); // runs past the span
    put(2, "4.500", "0.500", "0.000", "0.250"); // over load 1
    put(3, "1.000", "1.000", "0.000", "0.000"); // no extent across: not drawn
    settle();
    const QImage image = p->picPictureBox->grab().toImage();
    const int right = image.width() - 1, bottom = image.height() - 1;
    EXPECT_EQ(At(image, right, bottom * 5 / 8), 0xFF0000u);         // red to the right edge
    EXPECT_EQ(At(image, right, bottom), 0xFFFF00u);                 // yellow over red
    EXPECT_NE(At(image, image.width() / 4, bottom), 0xFF0000u);     // left of load 1
    EXPECT_NE(At(image, image.width() / 4 + 2, bottom), 0x00FF00u); // load 3 absent
    EXPECT_NE(At(image, right, 0), 0xFF0000u);                      // above load 1
}

TEST_F(PreviewTest, RelaysKeysToTheVisibleHost) {
    frmPaLdPrev *p = openPreview(5, 1);
    ASSERT_NE(p, nullptr);
    // Alt+1 focuses the first type box and is consumed; Alt+5 the fifth and passes on.
    int16_t key = '1';
    EXPECT_TRUE(p->RelayKey(key, 4));
    EXPECT_EQ(key, 0);
    EXPECT_EQ(QApplication::focusWidget()->window(), entry->window());
    key = '5';
    EXPECT_FALSE(p->RelayKey(key, 4));
    EXPECT_EQ(key, '5');
    // Without Alt nothing is relayed.
    key = '1';
    EXPECT_FALSE(p->RelayKey(key, 0));
    // Alt+A unticks the host's box, which closes the preview from inside the relay.
    press(p, Qt::Key_A);
    EXPECT_EQ(area.findChild<frmPaLdPrev *>(), nullptr);
    EXPECT_FALSE(entry->chkCheckBox[5]->IsChecked());
}

TEST_F(PreviewTest, AltHInAHostFocusesTheWidthBox) {
    frmPaLdPrev *p = openPreview(5, 1);
    ASSERT_NE(p, nullptr);
    QTest::keyClick(entry, Qt::Key_H, Qt::AltModifier);
    settle();
    QWidget *focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused == p->txtText[1] || p->txtText[1]->isAncestorOf(focused));
}

TEST_F(PreviewTest, AreaGuideLoadIsDrawnAsTypedAndEscapeGoesToTheGuide) {
    frmPaLdPrev *p = openPreview(5, 1);
    ASSERT_NE(p, nullptr);
    entry->cmdCommandButton[4]->click(); // the area guide of row 3
    settle();
    auto *g = guide<frmALdGuide>();
    ASSERT_NE(g, nullptr);
    setText(g->txtXStart(), "0.000");
    setText(g->txtLength(), "5.000");
    setText(g->txtYStart(), "0.000");
    setText(g->txtWidth(), "1.000");
    settle();
    const QImage image = p->picPictureBox->grab().toImage();
    EXPECT_EQ(At(image, image.width() / 2, image.height() / 2), 0x00FF00u); // green
    // Escape relayed from the preview cancels the guide and does not close the preview.
    press(p, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(guide<frmALdGuide>(), nullptr);
    EXPECT_NE(area.findChild<frmPaLdPrev *>(), nullptr);
}
