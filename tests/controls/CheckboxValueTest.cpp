/*
 * Tests QS2CheckBox on the ChoiceForm fixture: an active form with an edit before and after the
 * box, a help line, a Click counter connected in SetUp and a filter counting Return presses that
 * reach the form. Covers the value and when Click is raised, refused values, Return acting as Tab,
 * help text on the help line, captions saved and read back through a PropertyBag, the back colour,
 * the pointer and the handles.
 */
#include <QCheckBox>
#include <QImage>
#include <QPixmap>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "platform/Variant.h"
#include "platform/ui/VbColor.h"
#include "tests/controls/ChoiceFixture.h"

using CheckBoxForm = ChoiceForm<QS2CheckBox>;

TEST_F(CheckBoxForm, IsCheckedIsTheTickAndClickComesWithEachChange) {
    int clicksSeenInside = -1;
    // Value() is read inside Click to show the new state is already set when the signal fires.
    QObject::connect(control, &QS2CheckBox::Click,
                     [this, &clicksSeenInside] { clicksSeenInside = control->Value(); });
    control->IsChecked(true);
    EXPECT_EQ(control->Value(), QS2CheckBox::Checked);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clicksSeenInside, QS2CheckBox::Checked); // raised with the new state in place
    // Setting the value the box already has raises no Click.
    control->Value(1);                                 // already ticked: nothing happens
    EXPECT_EQ(clicks, 1);
    // 2 is greyed: a change, so Click fires, but IsChecked is false.
    control->Value(2);
    EXPECT_FALSE(control->IsChecked()); // greyed is not ticked
    EXPECT_EQ(clicks, 2);

    // A click on a greyed box ticks it; the next one clears it.
    QCheckBox *box = control->chkStandard();
    // x = 6 lands on the square itself; from greyed a click ticks, and the space key then clears,
    // raising Click twice more for a total of 4.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); // on the box
    EXPECT_EQ(control->Value(), QS2CheckBox::Checked);
    QTest::keyClick(control->chkStandard(), Qt::Key_Space);
    EXPECT_EQ(control->Value(), QS2CheckBox::Unchecked);
    EXPECT_EQ(clicks, 4);
}

TEST_F(CheckBoxForm, RefusedValuesChangeNothing) {
    control->Value(1);
    // 3 is out of range and 40000 does not fit 16 bits, so they throw different exceptions;
    // neither changes the value nor raises Click.
    EXPECT_THROW(control->Value(3), std::invalid_argument);
    EXPECT_THROW(control->Value(40000), vx::VbError); // not a 16-bit value
    EXPECT_EQ(control->Value(), QS2CheckBox::Checked);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CheckBoxForm, ReturnActsAsTab) {
    struct Case {
        const char *what;
        Qt::KeyboardModifiers modifiers;
        bool enableReturn;
        int expected; // -1 the edit before, 0 the box itself, 1 the edit after
    };
    // Return moves forward, Shift+Return back, Ctrl+Shift+Return forward; with EnableReturn off
    // the focus stays on the box.
    const Case cases[] = {
        {"Return", Qt::NoModifier, true, 1},
        {"Shift+Return", Qt::ShiftModifier, true, -1},
        {"Ctrl+Shift+Return", Qt::ControlModifier | Qt::ShiftModifier, true, 1},
        {"EnableReturn off", Qt::NoModifier, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        control->EnableReturn(c.enableReturn);
        control->setFocus();
        int16_t keyDown = 0, keyPress = 0;
        auto down = QObject::connect(control, &QS2CheckBox::KeyDown,
                                     [&keyDown](int16_t &code, int16_t &) { keyDown = code; });
        auto press = QObject::connect(control, &QS2CheckBox::KeyPress,
                                      [&keyPress](int16_t &ascii) { keyPress = ascii; });
        returnCounter.returns = 0;
        QTest::keyClick(control->chkStandard(), Qt::Key_Return, c.modifiers);
        // expected + 1 turns -1, 0 and 1 into indexes 0, 1 and 2.
        QWidget *const expected[] = {before, control->chkStandard(), after};
        EXPECT_EQ(focused(), expected[c.expected + 1]);
        // KeyDown and KeyPress both see 13 in every case, whether or not the focus moves.
        EXPECT_EQ(keyDown, 13);
        EXPECT_EQ(keyPress, 13);
        // Only with Return off does the key go on past the box.
        EXPECT_EQ(returnCounter.returns, c.enableReturn ? 0 : 1);
        // Disconnecting keeps handlers that capture this iteration's locals from outliving them.
        QObject::disconnect(down);
        QObject::disconnect(press);
    }
}

TEST_F(CheckBoxForm, AKeyDownHandlerThatClearsReturnKeepsTheFocus) {
    // Clearing the code to 0 in KeyDown cancels the move to the next control.
    QObject::connect(control, &QS2CheckBox::KeyDown, [](int16_t &code, int16_t &) {
        if (code == 13)
            code = 0;
    });
    QTest::keyClick(control->chkStandard(), Qt::Key_Return);
    EXPECT_EQ(focused(), control->chkStandard());
    EXPECT_EQ(returnCounter.returns, 0); // the character is still taken away
}

TEST_F(CheckBoxForm, HelpTextReachesTheHelpLine) {
    int helpTextReports = 0;
    QObject::connect(control, &QS2CheckBox::PropertyChanged,
                     [&](const QString &name) { helpTextReports += name == "HelpText"; });
    before->setFocus();
    control->HelpLine(&helpLine);
    control->HelpText("Tick for a fire design");
    EXPECT_EQ(helpLine.Text(), "Tick for a fire design"); // at once, without the focus
    helpLine.Text("something else");
    control->HelpText("Tick for a fire design"); // the same text: reported, not shown again
    EXPECT_EQ(helpLine.Text(), "something else");
    EXPECT_EQ(helpTextReports, 2);

    control->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(helpLine.Text(), "Tick for a fire design");
    after->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(helpLine.Text(), "Velantrix deck design"); // the default, not what was before
}

TEST_F(CheckBoxForm, FocusLostToAnotherWindowLeavesTheHelpLineAlone) {
    control->HelpLine(&helpLine);
    control->HelpText("Tick for a fire design");
    control->setFocus(Qt::TabFocusReason);
    QWidget popup;
    popup.resize(100, 50);
    popup.show();
    popup.activateWindow();
    // Focus leaving for another window is no focus change within the form, so the help text stays
    // shown.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&popup));
    EXPECT_EQ(helpLine.Text(), "Tick for a fire design");
}

TEST_F(CheckBoxForm, CaptionFollowsTheNameAndEmptyCaptionsComeBackAsIt) {
    control->setObjectName("chkAnchors");
    // A caption that is the name with surrounding spaces follows later renames of the control.
    control->Caption(" chkAnchors ");
    control->setObjectName("chkEndAnchors");
    EXPECT_EQ(control->Caption(), "chkEndAnchors");

    struct Case {
        QString caption, reloaded;
    };
    // An empty caption reloads as the control's name; a single space is kept as it is.
    for (const Case &c : {Case{"", "chkEndAnchors"}, Case{" ", " "}}) {
        control->Caption(c.caption);
        controls::PropertyBag bag;
        control->WriteProperties(bag);
        QS2CheckBox loaded(&form);
        loaded.setObjectName("chkEndAnchors");
        loaded.ReadProperties(bag);
        EXPECT_EQ(loaded.Caption(), c.reloaded);
    }
}

TEST_F(CheckBoxForm, TheFormsBackColourOverwritesTheBoxsOwn) {
    // The back colour takes the form's Window colour whenever the form's palette changes,
    // replacing the red set here.
    control->BackColor(vx::ui::VbRgb(0xFF, 0, 0));
    QPalette p = form.palette();
    p.setColor(QPalette::WindowText, Qt::darkBlue); // a new fore colour changes nothing
    form.setPalette(p);
    EXPECT_EQ(control->BackColor(), vx::ui::VbRgb(0xFF, 0, 0));
    p.setColor(QPalette::Window, QColor(0x20, 0x40, 0x60));
    form.setPalette(p);
    EXPECT_EQ(control->BackColor(), vx::ui::VbRgb(0x20, 0x40, 0x60));
}

TEST_F(CheckBoxForm, TheBackColourFillsTheWholeControl) {
    // A white box on a grey form, as on the wizard's white pages: beside the square, where the
    // caption goes, the control is white too.
    control->BackColor(vx::ui::VbRgb(0xFF, 0xFF, 0xFF));
    control->resize(120, 17);
    const QImage drawn = control->grab().toImage();
    // A pixel three from the right edge, beside the caption, must be white too.
    EXPECT_EQ(QColor(drawn.pixel(drawn.width() - 3, drawn.height() / 2)), QColor(Qt::white));
}

TEST_F(CheckBoxForm, TheHandPointerReadsBackAsTheHand) {
    control->MousePointer(QS2CheckBox::PointerHandCursor);
    EXPECT_EQ(control->MousePointer(), QS2CheckBox::PointerHandCursor);
    EXPECT_EQ(control->chkStandard()->cursor().shape(), Qt::PointingHandCursor);
    // Both handles are nonzero, and the inner part's handle differs from the control's own.
    EXPECT_NE(control->hWnd(), 0);
    EXPECT_NE(control->hWndOfConstituent(), control->hWnd());
}
