// Whatever text reaches the box, typed, pasted or set by the program, the box shows it and
// goes on working: a mask limits only what can be typed.
#include <stdexcept>

#include "tests/controls/ControlsTestSupport.h"
#include "tests/controls/TextboxFixture.h"

using AnyTextForm = TextBoxForm;

TEST_F(AnyTextForm, ANumberBeyondTheRangeOfADoubleStaysAsEntered) {
    box->Format("0.000");
    for (const QString &text : outOfRangeNumbers()) {
        SCOPED_TRACE(text.left(12).toStdString());
        // Typed and left.
        box->Text("");
        dirties = 0;
        tabIntoBox();
        QTest::keyClicks(edit(), text);
        QTest::keyClick(edit(), Qt::Key_Tab);
        EXPECT_EQ(focused(), second->txtSingleLine());
        EXPECT_EQ(box->Text(), text); // formatting gives a text that is no number back
        EXPECT_EQ(dirties, 1);

        // Pasted.
        box->Text("");
        QGuiApplication::clipboard()->setText(text);
        tabIntoBox();
        pasteInto(edit(), edit(), PastePath::CtrlV);
        QTest::keyClick(edit(), Qt::Key_Tab);
        EXPECT_EQ(box->Text(), text);

        // Set by the program.
        box->Text(text);
        EXPECT_EQ(box->Text(), text);
        box->NumericValue(vx::Variant(text.toStdString()));
        EXPECT_EQ(box->Text(), text);
        EXPECT_EQ(box->NumericValue(), vx::Variant(int16_t{0})); // no number to read
    }
}

TEST_F(AnyTextForm, AFailingHostHandlerIsLoggedAndTheBoxGoesOn) {
    DiagnosticLines log;
    box->Format("0.000");
    box->HelpLine(&helpLine);
    box->HelpText("Span of the slab");
    QObject::connect(box, &QSTextBox::Dirty, [] { throw std::runtime_error("host failed"); });
    QObject::connect(box, &QSTextBox::KeyPress, [](int16_t &ascii) {
        if (ascii == '7')
            throw std::runtime_error("host refused 7");
    });

    tabIntoBox();
    QTest::keyClicks(edit(), "27");
    EXPECT_EQ(box->Text(), "2"); // a key whose handling failed is dropped
    QTest::keyClick(edit(), Qt::Key_Tab);
    EXPECT_EQ(focused(), second->txtSingleLine());
    EXPECT_EQ(box->Text(), "2.000");
    EXPECT_EQ(dirties, 1);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("host refused 7"), std::string::npos);
    EXPECT_NE(log.lines[1].find("host failed"), std::string::npos);

    // Entered again, the box works as before.
    tabIntoBox();
    EXPECT_EQ(box->Text(), "2.000");
    EXPECT_EQ(helpLine.Text(), "Span of the slab");
    QTest::keyClicks(edit(), "3");
    QTest::keyClick(edit(), Qt::Key_Tab);
    EXPECT_EQ(box->Text(), "3.000");
    EXPECT_EQ(dirties, 2);
}
