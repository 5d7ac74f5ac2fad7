// The line load guide offscreen over the entry form: the direction it opens in, the two
// extents changing places only on a real change of direction, its diagram, its checks with
// the captions of the moment, and OK storing the direction and ticking Concentrated.
#include <QRadioButton>

#include "controls/QS2Label/QS2Label.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "forms/partialloads/LineGuideDiagram.h"
#include "forms/partialloads/frmLLdGuide.h"
#include "forms/partialloads/frmPaLdPrev.h"
#include "platform/ui/Twips.h"
#include "tests/forms/PartialloadsFormsFixture.h"

using namespace partialloadstest;
using basPALoads::ArrowPoint;

namespace {

bool HasFocusIn(const QWidget *widget) {
    const QWidget *focused = QApplication::focusWidget();
    return widget && focused && (focused == widget || widget->isAncestorOf(focused));
}

// A line load of 4 kN/m² in slot n with its two plan extents and stored direction.
void PutLineLoad(int16_t n, float along, float across, int16_t transverse) {
    PaIn::LoadType(n, 1);
    PaIn::DeadLoad(n, 4.0);
    PaIn::XStart(n, 1.0f);
    PaIn::DimAlongSpan(n, along);
    PaIn::DimAcrossSpan(n, across);
    PaIn::LineLoadTransverse(n, transverse);
    PaIn::NumLoads(n);
}

QPoint Px(int x_tw, int y_tw) {
    return {vx::ui::TwipsToPixels(x_tw), vx::ui::TwipsToPixels(y_tw)};
}

// The label sits before the box on the box's line: it captions it.
bool Captions(const QWidget *label, const QWidget *box) {
    return label->geometry().right() < box->x() && label->y() >= box->y() &&
           label->y() < box->geometry().bottom();
}

class LineGuideTest : public PartialLoadFormsTest {
protected:
    void SetUp() override {
        PartialLoadFormsTest::SetUp();
        deck::qs_inp_span(6.0f);
    }

    // The line guide of row n from the row's guide button, as the user presses it.
    frmLLdGuide *openGuide(int16_t n) {
        focus(entry->cmdCommandButton[n + 1]);
        entry->cmdCommandButton[n + 1]->click();
        settle();
        return guide<frmLLdGuide>();
    }

    std::string ok(frmLLdGuide *g) {
        messages.clear();
        g->cmdCommandButton(0)->click();
        settle();
        return messages.count() ? messages.last().text : std::string();
    }
};

} // namespace

TEST_F(LineGuideTest, OpensInTheDirectionOfTheLongerExtent) {
    struct {
        const char *name;
        float along, across;
        int16_t stored;
        bool transverse;
    } const cases[] = {{"2 along, 3 across", 2.0f, 3.0f, 0, true},
                       {"3 along, 2 across", 3.0f, 2.0f, -1, false},
                       {"equal, stored across", 2.0f, 2.0f, -1, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PutLineLoad(1, c.along, c.across, c.stored);
        openEntryForm();
        host.dirty = false;
        frmLLdGuide *g = openGuide(1);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->windowTitle(), QStringLiteral("Partial Area Load 1 - Line Load Guide"));
        EXPECT_EQ(g->LoadColourShown(), 0x0000FFu); // red
        EXPECT_FALSE(entry->isVisible());
        EXPECT_TRUE(host.dirty); // choosing the direction marks the design changed
        EXPECT_EQ(basPALoads::LoadingState(), basPALoads::kLoadingIdle);
        EXPECT_EQ(g->Transverse(), c.transverse);
        EXPECT_EQ(g->optOptionButton[c.transverse ? 1 : 0]->Value(), false);
        EXPECT_TRUE(HasFocusIn(g->optOptionButton[0]));
        // The boxes keep their plan directions; the captions follow the line.
        EXPECT_FLOAT_EQ(vx::ToSingle(g->txtTextBox(6)->NumericValue()), c.along);
        EXPECT_FLOAT_EQ(vx::ToSingle(g->txtTextBox(5)->NumericValue()), c.across);
        QSTextBox *lengthBox = g->txtTextBox(c.transverse ? 5 : 6);
        QSTextBox *widthBox = g->txtTextBox(c.transverse ? 6 : 5);
        EXPECT_EQ(g->lblLabel(5)->Caption(), QStringLiteral("&Length:"));
        EXPECT_TRUE(Captions(g->lblLabel(5), lengthBox));
        EXPECT_TRUE(Captions(g->lblLabel(4), widthBox));
        // "&Y Start:" at the window's left edge stays whole and clear of its box.
        EXPECT_GE(g->lblLabel(7)->x(), 0);
        EXPECT_TRUE(Captions(g->lblLabel(7), g->txtTextBox(4)));
        EXPECT_EQ(lengthBox->HelpText().isEmpty(), false);

        // Every check passes (1 m + 3 m along fits the 6 m span): OK stores the direction.
        EXPECT_EQ(ok(g), "");
        EXPECT_EQ(guide<frmLLdGuide>(), nullptr);
        EXPECT_EQ(basPALoads::LineLoadTransverse(1), c.transverse ? -1 : 0);
        EXPECT_EQ(row(1).ConcentratedBox->Value(), 1);
        EXPECT_TRUE(HasFocusIn(row(2).TypeBox));
        EXPECT_TRUE(row(1).DeadBox->Text().endsWith(QStringLiteral(" kN/m")));
        entry->cmdCommandButton[0]->click();
        settle();
        EXPECT_EQ(PaIn::LineLoadTransverse(1), c.transverse ? -1 : 0);
        EXPECT_EQ(PaIn::Concentrated(1), "Y");
    }
}

TEST_F(LineGuideTest, ChangingTheDirectionSwapsTheExtentsOnlyOnARealChange) {
    PutLineLoad(1, 2.0f, 0.5f, 0);
    openEntryForm();
    frmLLdGuide *g = openGuide(1);
    ASSERT_NE(g, nullptr);
    ASSERT_FALSE(g->Transverse());
    const QRect alongBar = g->shpShape()->geometry();

    // The user chooses Transverse: the line 2 m long, 0.5 m wide now runs across the span.
    QTest::mouseClick(g->optOptionButton[0]->optStandard(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(g->Transverse());
    EXPECT_EQ(g->txtTextBox(6)->Text(), QStringLiteral("0.500"));
    EXPECT_EQ(g->txtTextBox(5)->Text(), QStringLiteral("2.000"));
    EXPECT_TRUE(Captions(g->lblLabel(5), g->txtTextBox(5)));
    EXPECT_EQ(g->shpShape()->geometry(),
              QRect(Px(3600, 1020), QSize(Px(375, 1035).x(), Px(375, 1035).y())));
    // Choosing the chosen option again changes nothing.
    QTest::mouseClick(g->optOptionButton[0]->optStandard(), Qt::LeftButton);
    g->optOptionButton[0]->Value(true);
    settle();
    EXPECT_EQ(g->txtTextBox(5)->Text(), QStringLiteral("2.000"));
    // Back to Longitudinal: the values return to their boxes and the bar lies flat again.
    g->optOptionButton[1]->Value(true);
    settle();
    EXPECT_FALSE(g->optOptionButton[0]->Value());
    EXPECT_EQ(g->txtTextBox(6)->Text(), QStringLiteral("2.000"));
    EXPECT_EQ(g->txtTextBox(5)->Text(), QStringLiteral("0.500"));
    EXPECT_TRUE(Captions(g->lblLabel(5), g->txtTextBox(6)));
    EXPECT_EQ(g->shpShape()->geometry(), alongBar);
}

TEST_F(LineGuideTest, ChecksNameTheExtentsByTheirCaptionsOfTheMoment) {
    struct {
        const char *name;
        bool transverse;
        const char *x, *along, *across;
        const char *message;
        int focus; // txtTextBox index
    } const cases[] = {
        {"along 10, across", true, "0.000", "10.000", "2.000", "Width Must be Less Than 10 m!", 6},
        {"width as long as the length", true, "0.000", "2.000", "2.000", "", 0},
        {"width 0.001 longer", true, "0.000", "2.001", "2.000", "Width Must be Less Than Length!",
         6},
        {"ends at the span", false, "4.000", "2.000", "0.200", "", 0},
        {"0.001 past the span", false, "4.001", "2.000", "0.200",
         "The X Start Point Plus Length of Load Exceeds the Input Slab Span!", 0},
    };
    PutLineLoad(1, 2.0f, 0.2f, 0);
    openEntryForm();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        frmLLdGuide *g = openGuide(1);
        ASSERT_NE(g, nullptr);
        g->optOptionButton[c.transverse ? 0 : 1]->Value(true);
        setText(g->txtTextBox(0), c.x);
        setText(g->txtTextBox(6), c.along);
        setText(g->txtTextBox(5), c.across);
        const int16_t stored = basPALoads::LineLoadTransverse(1);
        const std::string message = ok(g);
        EXPECT_EQ(message, c.message);
        if (*c.message) {
            EXPECT_EQ(messages.last().title, "Cannot Proceed");
            EXPECT_TRUE(HasFocusIn(g->txtTextBox(c.focus)));
            // A refused OK writes nothing and leaves the guide open.
            EXPECT_EQ(basPALoads::LineLoadTransverse(1), stored);
            g->cmdCommandButton(1)->click();
            settle();
        }
        EXPECT_EQ(guide<frmLLdGuide>(), nullptr);
    }
}

TEST_F(LineGuideTest, ANewLineRowAsksForItsLengthAndCancelPutsTheAreaBack) {
    openEntryForm();
    chooseType(1, "Line");
    frmLLdGuide *g = guide<frmLLdGuide>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->Transverse()); // both extents 0
    EXPECT_EQ(ok(g), "Length Must be Entered!");
    EXPECT_TRUE(HasFocusIn(g->txtTextBox(6)));
    g->cmdCommandButton(1)->click();
    settle();
    EXPECT_EQ(guide<frmLLdGuide>(), nullptr);
    EXPECT_EQ(row(1).TypeBox->Text(), QStringLiteral("Area"));
    EXPECT_TRUE(entry->isVisible());
}

TEST(LineGuideArrowheads, AreBuiltFromTheirPixelRows) {
    const QRgb black = qRgb(0, 0, 0);
    const auto run = [&](const QImage &image, int row) {
        QString cells;
        for (int x = 0; x < image.width(); ++x)
            cells += (image.pixel(x, row) & 0xFFFFFF) == (black & 0xFFFFFF) ? '#' : '.';
        return cells;
    };
    const QImage right = basPALoads::ArrowheadImage(ArrowPoint::Right);
    ASSERT_EQ(right.size(), QSize(10, 5));
    EXPECT_EQ(run(right, 0), QStringLiteral("###......."));
    EXPECT_EQ(run(right, 2), QStringLiteral("##########"));
    EXPECT_EQ(run(right, 3), QStringLiteral("#######..."));
    const QImage left = basPALoads::ArrowheadImage(ArrowPoint::Left);
    EXPECT_EQ(run(left, 1), QStringLiteral("...#######"));
    EXPECT_EQ(left.pixel(0, 0) & 0xFFFFFF, qRgb(192, 192, 192) & 0xFFFFFF);

    const QImage up = basPALoads::ArrowheadImage(ArrowPoint::Up);
    ASSERT_EQ(up.size(), QSize(5, 10));
    const QImage down = basPALoads::ArrowheadImage(ArrowPoint::Down);
    const char *fromTip[] = {"..#..", "..#..", "..#..", ".###.", ".###.",
                             ".###.", ".###.", "#####", "#####", "#####"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(run(up, i), QString::fromLatin1(fromTip[i])) << "up, row " << i;
        EXPECT_EQ(run(down, 9 - i), QString::fromLatin1(fromTip[i])) << "down, row " << i;
    }
}

TEST_F(LineGuideTest, TheDiagramTurnsWithTheDirection) {
    PutLineLoad(1, 2.0f, 0.5f, 0);
    openEntryForm();
    frmLLdGuide *g = openGuide(1);
    ASSERT_NE(g, nullptr);
    // The span's left arrowhead (imgImage(2), 1470, 3285, pointing left) stays in place; the
    // along-extent's right-hand head (imgImage(5)) moves with the bar.
    const auto blackAt = [g](int x_tw, int y_tw, int dx, int dy) {
        const QImage image = g->grab().toImage();
        const QPoint p = Px(x_tw, y_tw) + QPoint(dx, dy);
        return (image.pixel(p) & 0xFFFFFF) == 0u;
    };
    EXPECT_TRUE(blackAt(1470, 3285, 0, 2)); // the tip
    EXPECT_TRUE(blackAt(4425, 2070, 0, 2));
    EXPECT_FALSE(blackAt(3960, 2340, 0, 2));
    g->optOptionButton[0]->Value(true);
    settle();
    EXPECT_TRUE(blackAt(1470, 3285, 0, 2));
    EXPECT_TRUE(blackAt(3960, 2340, 0, 2));
}

TEST_F(LineGuideTest, ThePreviewDrawsTheGuidesLineAndRelaysAltA) {
    frmPaLdPrev::Install(host);
    area.resize(1400, 1000);
    PutLineLoad(1, 2.0f, 0.5f, 0);
    basPALoads::SlabWidth(3.0f);
    openEntryForm();
    auto *p = area.findChild<frmPaLdPrev *>();
    if (!p) {
        entry->chkCheckBox[5]->Value(QS2CheckBox::Checked);
        settle();
        p = area.findChild<frmPaLdPrev *>();
    }
    ASSERT_NE(p, nullptr);
    frmLLdGuide *g = openGuide(1);
    ASSERT_NE(g, nullptr);
    setText(g->txtTextBox(0), "0.000");
    setText(g->txtTextBox(4), "0.000");
    settle();
    // 2 m along the 6 m span from the left, 0.5 m of the 3 m width from the bottom: red at a
    // sixth of the way along, near the bottom; nothing red up the left edge.
    auto redAt = [p](double xFraction, double yFraction) {
        const QImage image = p->picPictureBox->grab().toImage();
        const int x = static_cast<int>(xFraction * (image.width() - 1));
        const int y = static_cast<int>((1 - yFraction) * (image.height() - 1));
        return (image.pixel(x, y) & 0xFFFFFF) == 0xFF0000u;
    };
    EXPECT_TRUE(redAt(0.2, 0.1));
    EXPECT_FALSE(redAt(0.05, 0.5));
    // Turned across the span, the same line stands 0.5 m wide and 2 m long from the corner.
    g->optOptionButton[0]->Value(true);
    settle();
    EXPECT_TRUE(redAt(0.05, 0.5));
    EXPECT_FALSE(redAt(0.2, 0.1));

    // Alt+A relayed from the preview goes to the chosen direction; Enter presses OK, which
    // stores the line across the span.
    int16_t key = 'A';
    EXPECT_TRUE(p->RelayKey(key, 4));
    settle();
    EXPECT_TRUE(HasFocusIn(g->optOptionButton[0]));
    QTest::keyClick(p->txtText[0], Qt::Key_Return);
    settle();
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(guide<frmLLdGuide>(), nullptr);
    EXPECT_EQ(basPALoads::LineLoadTransverse(1), -1);
    EXPECT_NE(area.findChild<frmPaLdPrev *>(), nullptr);
}
