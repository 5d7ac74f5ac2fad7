// Whatever text reaches the control, typed, pasted or set by the program, the control shows it
// and goes on working: a mask limits only what can be typed.
#include <stdexcept>

#include "tests/controls/ComboboxFixture.h"
#include "tests/controls/ControlsTestSupport.h"

using AnyTextForm = ComboBoxForm;

TEST_F(AnyTextForm, ANumberBeyondTheRangeOfADoubleStaysAsEntered) {
    box->Format("0.0");
    QLineEdit *edit = box->activeConstituent()->lineEdit();
    for (const QString &text : outOfRangeNumbers()) {
        SCOPED_TRACE(text.left(12).toStdString());
        // Typed and left.
        box->Text("");
        events.clear();
        tabIntoBox();
        type(text.toLatin1().constData());
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), second->activeConstituent());
        EXPECT_EQ(box->Text(), text); // formatting gives a text that is no number back
        EXPECT_EQ(count("Dirty"), 1);

        // Pasted.
        box->Text("");
        QGuiApplication::clipboard()->setText(text);
        tabIntoBox();
        pasteInto(edit, focused(), PastePath::CtrlV);
        press(Qt::Key_Tab);
        EXPECT_EQ(box->Text(), text);

        // Set by the program.
        box->Format("0.00");
        EXPECT_EQ(box->Text(), text);
        box->NumericValue(vx::Variant(text.toStdString()));
        EXPECT_EQ(box->Text(), text);
        EXPECT_EQ(box->NumericValue(), vx::Variant(int16_t{0})); // no number to read
        box->Format("0.0");
    }
}

TEST_F(AnyTextForm, AFailingHostHandlerIsLoggedAndTheControlGoesOn) {
    DiagnosticLines log;
    box->Format("0.0");
    box->HelpLine(&helpLine);
    box->HelpText("Span of the slab");
    QObject::connect(box, &QSComboBox::Dirty, [] { throw std::runtime_error("host failed"); });
    QObject::connect(box, &QSComboBox::KeyPress, [](int16_t &ascii) {
        if (ascii == '7')
            throw std::runtime_error("host refused 7");
    });

    tabIntoBox();
    type("27");
    EXPECT_EQ(box->Text(), "2"); // a key whose handling failed is dropped
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), second->activeConstituent());
    EXPECT_EQ(box->Text(), "2.0");
    EXPECT_EQ(count("Dirty"), 1);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("host refused 7"), std::string::npos);
    EXPECT_NE(log.lines[1].find("host failed"), std::string::npos);

    // Entered again, the control works as before.
    tabIntoBox();
    EXPECT_EQ(box->Text(), "2.0");
    EXPECT_EQ(helpLine.Text(), "Span of the slab");
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Backspace);
    type("5");
    press(Qt::Key_Tab);
    EXPECT_EQ(box->Text(), "5.0");
    EXPECT_EQ(count("Dirty"), 2);
}
