/*
 * Checks how QS2OptionButton groups its buttons: selecting one clears only its partner in the same
 * frame, while the button placed directly on the form keeps its state. Selecting by mouse, by
 * space bar or by Value(true) raises exactly one Click on the selected button, after its partner
 * is already cleared, and the cleared button raises none. The last test uses ChoiceForm to check
 * the Return key and the help line.
 */
#include <QGroupBox>
#include <QRadioButton>

#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "tests/controls/ChoiceFixture.h"

namespace {

// Two option buttons in a frame and one directly on the form, as the design forms place them.
class OptionGroups : public ::testing::Test {
protected:
    void SetUp() override {
        auto *layout = new QVBoxLayout(&form);
        frame = new QGroupBox("Design type", &form);
        auto *frameLayout = new QVBoxLayout(frame);
        composite = new QS2OptionButton(frame);
        shuttering = new QS2OptionButton(frame);
        onForm = new QS2OptionButton(&form);
        frameLayout->addWidget(composite);
        frameLayout->addWidget(shuttering);
        layout->addWidget(frame);
        layout->addWidget(onForm);
        const char *names[] = {"optComposite", "optShuttering", "optOther"};
        QS2OptionButton *buttons[] = {composite, shuttering, onForm};
        for (int i = 0; i < 3; ++i) {
            buttons[i]->setObjectName(names[i]);
            // Reading an empty bag leaves each button unselected.
            buttons[i]->ReadProperties(controls::PropertyBag());
            // Each button's Click is counted at its own index: 0 for composite, 1 for shuttering,
            // 2 for onForm.
            QObject::connect(buttons[i], &QS2OptionButton::Click, [this, i] { ++clicks[i]; });
        }
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    QWidget form;
    QGroupBox *frame = nullptr;
    QS2OptionButton *composite = nullptr;
    QS2OptionButton *shuttering = nullptr;
    QS2OptionButton *onForm = nullptr;
    int clicks[3] = {0, 0, 0};
};

} // namespace

TEST_F(OptionGroups, LoadedWithNoneStoredNoneIsSelected) {
    EXPECT_FALSE(composite->Value());
    EXPECT_FALSE(shuttering->Value());
    EXPECT_FALSE(*onForm); // the control itself read as a Boolean is its Value
}

TEST_F(OptionGroups, AnySelectionClearsOnlyTheFramePartnerWithOneClick) {
    struct Case {
        const char *how;
        void (*select)(QS2OptionButton *);
    };
    const Case cases[] = {
        {"mouse",
         [](QS2OptionButton *b) {
             // Clicks 6 pixels in from the left edge at half height, which lands inside the inner
             // radio button whatever the width of its text.
             QTest::mouseClick(b->optStandard(), Qt::LeftButton, {},
                               QPoint(6, b->optStandard()->height() / 2));
         }},
        {"space bar",
         [](QS2OptionButton *b) {
             b->setFocus();
             QTest::keyClick(b->optStandard(), Qt::Key_Space);
         }},
        {"Value = True", [](QS2OptionButton *b) { b->Value(true); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        // Each case starts with composite and onForm selected and all counts at zero.
        composite->Value(true);
        onForm->Value(true);
        clicks[0] = clicks[1] = clicks[2] = 0;
        bool partnerClearedBeforeClick = false;
        // The extra handler reads composite's Value at the moment shuttering's Click runs. It is
        // disconnected at the end of the case, so later cases do not stack more copies of it.
        auto seen = QObject::connect(shuttering, &QS2OptionButton::Click,
                                     [&] { partnerClearedBeforeClick = !composite->Value(); });
        c.select(shuttering);
        EXPECT_TRUE(shuttering->Value());
        EXPECT_FALSE(composite->Value());
        EXPECT_TRUE(onForm->Value()); // another group
        EXPECT_EQ(clicks[1], 1);
        EXPECT_EQ(clicks[0], 0); // cleared without a Click
        EXPECT_EQ(clicks[2], 0);
        EXPECT_TRUE(partnerClearedBeforeClick);
        QObject::disconnect(seen);
    }
}

TEST_F(OptionGroups, SelectingTheSelectedButtonRaisesNothing) {
    shuttering->Value(true);
    EXPECT_EQ(clicks[1], 1);
    shuttering->Value(true);
    QTest::mouseClick(shuttering->optStandard(), Qt::LeftButton, {},
                      QPoint(6, shuttering->optStandard()->height() / 2));
    // Selecting the selected button again, by Value or by a click, keeps it selected and raises no
    // second Click.
    EXPECT_TRUE(shuttering->Value()); // a click never clears
    EXPECT_EQ(clicks[1], 1);
}

TEST_F(OptionGroups, AStoredSelectionComesBack) {
    shuttering->Value(true);
    controls::PropertyBag bag;
    shuttering->WriteProperties(bag);
    EXPECT_EQ(bag.ReadProperty("Value"), QVariant(true));
    // The bag is replaced by an empty one before composite writes to it, so a missing Value can
    // only come from composite.
    composite->WriteProperties(bag = controls::PropertyBag());
    EXPECT_FALSE(bag.contains("Value")); // only a selected button stores it
}

using OptionButtonForm = ChoiceForm<QS2OptionButton>;

TEST_F(OptionButtonForm, ReturnAndTheHelpLineBehaveAsForTheCheckBox) {
    control->HelpLine(&helpLine);
    control->HelpText("Composite design");
    // With Return enabled, Shift+Return moves the focus back to before, and the help line falls
    // back to its default text.
    QTest::keyClick(control->optStandard(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(focused(), before);
    EXPECT_EQ(helpLine.Text(), "Velantrix deck design");
    // Once Return is disabled, focusing the button shows its HelpText, and Return leaves the focus
    // on the inner button without raising a Click.
    control->EnableReturn(false);
    control->setFocus();
    EXPECT_EQ(helpLine.Text(), "Composite design");
    QTest::keyClick(control->optStandard(), Qt::Key_Return);
    EXPECT_EQ(focused(), control->optStandard());
    EXPECT_EQ(clicks, 0);
}
