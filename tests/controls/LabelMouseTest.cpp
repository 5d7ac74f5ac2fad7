/*
 * Drives a QS2Label with the mouse and the keyboard on the LabelForm fixture and checks the
 * recorded events, the widget that ends up with the focus, and how the caption looks. A
 * RecordingDocumentOpener keeps each link the label asks to open. A click raises Click and then
 * HyperLink, whose Cancel argument decides whether the link opens. A click without a link, or the
 * access key, hands the focus to the next usable control in tab order. The mouse-over checks rely
 * on the tmrMouseOver timer to notice when the pointer has left.
 */
#include <QLabel>
#include <QTimer>

#include "platform/ui/DocumentOpener.h"
#include "platform/ui/VbColor.h"
#include "tests/controls/LabelFixture.h"

using LabelMouse = LabelForm;

namespace {

// The caption's text colour, read from the inner label's palette, which is where both ForeColor
// and MouseOverColor show.
QColor captionColour(const QS2Label *label) {
    return label->lblStandard()->palette().color(QPalette::WindowText);
}

} // namespace

TEST_F(LabelMouse, ACancelledLinkStaysClosedAndTheFocusStays) {
    vx::ui::RecordingDocumentOpener opener;
    label->HyperLink("https://example.com/deck");
    bool cancel = true;
    // This handler runs alongside the fixture's recording one and copies cancel into Cancel, so
    // the first click is refused and the second is let through.
    QObject::connect(label, qOverload<bool &>(&QS2Label::HyperLink),
                     [&cancel](bool &Cancel) { Cancel = cancel; });
    events.clear();
    QTest::mouseClick(caption(), Qt::LeftButton);
    EXPECT_EQ(events, QStringList({"Click", "HyperLink"}));
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_EQ(focused(), first);

    cancel = false;
    QTest::mouseClick(caption(), Qt::LeftButton);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl("https://example.com/deck"));
    EXPECT_EQ(focused(), first); // a link moves no focus
}

TEST_F(LabelMouse, AClickWithoutLinkHandsTheFocusOnInTabOrder) {
    struct Case {
        const char *what;
        bool firstUsable, secondUsable, thirdUsable;
        int expected; // 1 to 3: first to third; 0: the focus stays where it was
    };
    const Case cases[] = {
        {"the next control", true, true, true, 2},
        {"a disabled one is skipped", true, false, true, 3},
        {"wrapping past the last", true, false, false, 1},
        {"none qualifies", false, false, false, 0},
    };
    // Index 0 is nullptr, so an expected 0 means no widget has the focus at all, since the focus
    // is cleared before each click.
    QWidget *const edits[] = {nullptr, first, second, third};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        first->setEnabled(c.firstUsable);
        second->setEnabled(c.secondUsable);
        // Hidden and non-tab-stop controls are passed over as disabled ones are.
        third->setVisible(c.thirdUsable);
        // third is made unusable by hiding it and dropping it from the tab chain, while first and
        // second are only enabled or disabled.
        third->setFocusPolicy(c.thirdUsable ? Qt::StrongFocus : Qt::ClickFocus);
        // Clearing the focus first keeps each case independent of where the previous case left it.
        if (QWidget *w = focused())
            w->clearFocus();
        label->HyperLink("   "); // blanks are no link
        QTest::mouseClick(caption(), Qt::LeftButton);
        EXPECT_EQ(focused(), edits[c.expected]);
    }
}

TEST_F(LabelMouse, TheAccessKeyHandsTheFocusOnLikeAClick) {
    label->Caption("&Span");
    second->setEnabled(false);
    // Alt+S, pressed while first has the focus, fires the label's access key; with second
    // disabled, the focus goes on to third.
    QTest::keyClick(first, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(focused(), third);
}

TEST_F(LabelMouse, ADisabledLabelTakesNoClick) {
    label->Enabled(false);
    events.clear();
    // The click goes to the QS2Label itself at (2, 2), because a disabled label hides its caption
    // widget.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(focused(), first);
}

TEST_F(LabelMouse, MouseOverHighlightsUntilThePointerHasLeft) {
    label->ForeColor(vx::ui::VbRgb(0, 0x80, 0));
    label->MouseOverColor(vx::ui::VbRgb(0xFF, 0, 0));
    label->MouseOverUnderline(true);
    label->AllowMouseOver(true);
    const QRect before = caption()->geometry();
    events.clear();

    // Two moves inside the caption give one MouseEnter and then one MouseMove for each move.
    QTest::mouseMove(caption(), QPoint(3, 3));
    QTest::mouseMove(caption(), QPoint(5, 4));
    EXPECT_EQ(events, QStringList({"MouseEnter", "MouseMove", "MouseMove"}));
    EXPECT_TRUE(label->MouseOver());
    // The timer runs while the pointer is over the label; its ticks are what later detect that the
    // pointer has gone.
    EXPECT_TRUE(label->tmrMouseOver()->isActive());
    EXPECT_EQ(captionColour(label), QColor(0xFF, 0, 0));
    EXPECT_TRUE(label->Font().underline());
    EXPECT_EQ(caption()->geometry().left(), before.left()); // the underline moves nothing
    EXPECT_EQ(caption()->width(), before.width());

    // Switched off during a mouse-over the highlight freezes: the ticks do nothing.
    label->AllowMouseOver(false);
    // Moves the real pointer to near the form's bottom-right corner without sending any mouse
    // event, so only the timer could notice that it left.
    QCursor::setPos(form.mapToGlobal(QPoint(form.width() - 2, form.height() - 2)));
    EXPECT_FALSE(label->MouseOver());
    // 150 ms of timer ticks with mouse-over switched off must raise no MouseLeave and must keep
    // the highlight colour.
    QTest::qWait(150);
    EXPECT_FALSE(events.contains("MouseLeave"));
    EXPECT_EQ(captionColour(label), QColor(0xFF, 0, 0));

    // A new fore colour shows at once and stays after the mouse has left.
    label->ForeColor(vx::ui::VbRgb(0, 0, 0xFF));
    EXPECT_EQ(captionColour(label), QColor(0, 0, 0xFF));
    label->AllowMouseOver(true);
    // Once mouse-over is back on, the timer finds the pointer gone; the test waits up to a second
    // for the single MouseLeave, after which the timer stops and the plain look returns.
    EXPECT_TRUE(QTest::qWaitFor([this] { return events.contains("MouseLeave"); }, 1000));
    EXPECT_EQ(events.count("MouseLeave"), 1);
    EXPECT_FALSE(label->tmrMouseOver()->isActive());
    EXPECT_EQ(captionColour(label), QColor(0, 0, 0xFF));
    EXPECT_FALSE(label->Font().underline());
}

TEST_F(LabelMouse, HandPointerReadsBackAsTheHand) {
    label->MousePointer(QS2Label::PointerHandCursor);
    EXPECT_EQ(label->MousePointer(), QS2Label::PointerHandCursor);
    EXPECT_EQ(caption()->cursor().shape(), Qt::PointingHandCursor);
    // 50 is not one of the pointer values, so the setter throws.
    EXPECT_THROW(label->MousePointer(50), std::invalid_argument); // no such pointer
}
