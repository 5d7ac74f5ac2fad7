// A text that reaches the box whole, other than by a typed key, goes in only as it could be
// pasted: a drop from another program and an input method's commit are judged by the paste rule
// of the box's mask, and a refused one leaves the text and the host's events as they were.
// Reformatting the box never makes a text that shows no number into one that does.
#include "tests/controls/ControlsTestSupport.h"
#include "tests/controls/TextboxFixture.h"

namespace {

// The dead load's box: "0.000" with a mask of two whole digits and three decimals.
std::vector<ArrivalCase> textBoxCases() {
    return arrivalCases({QStringLiteral("12.5")}, {QStringLiteral("123")});
}

} // namespace

class ArrivalForm : public TextBoxForm {
protected:
    void setUpBox(bool numberField) {
        box->Format(numberField ? QStringLiteral("0.000") : QString());
        box->InputMask(numberField ? QStringLiteral("#0.000") : QString());
        box->Text("");
        changes = 0;
    }
};

TEST_F(ArrivalForm, ADropIsTakenExactlyWhereTheSamePasteIs) {
    for (const ArrivalCase &c : textBoxCases()) {
        SCOPED_TRACE(traceOf(c));
        setUpBox(c.numberField);
        QGuiApplication::clipboard()->setText(c.text);
        tabIntoBox();
        pasteInto(edit(), edit(), PastePath::CtrlV);
        EXPECT_EQ(edit()->text(), c.expected) << "pasted";

        // Dropped from another program onto the box while the user is elsewhere.
        before->setFocus();
        setUpBox(c.numberField);
        const bool taken = dropText(edit(), c.text);
        EXPECT_EQ(edit()->text(), c.expected) << "dropped";
        EXPECT_EQ(taken, !c.expected.isEmpty()); // a refused drop leaves a moved text at its source
        EXPECT_EQ(changes, c.expected.isEmpty() ? 0 : 1);
    }
}

TEST_F(ArrivalForm, ATextThatIsAlsoALinkOrRichTextIsJudgedByItsPlainText) {
    setUpBox(true);
    QMimeData link;
    link.setText("0x10");
    link.setUrls({QUrl("http://example.com/0x10")});
    EXPECT_FALSE(dropOnto(edit(), link, edit()->rect().center()));
    QMimeData rich;
    rich.setText("0x10");
    rich.setHtml("<b>0x10</b>");
    EXPECT_FALSE(dropOnto(edit(), rich, edit()->rect().center()));
    EXPECT_EQ(edit()->text(), "");
    EXPECT_EQ(changes, 0);

    QMimeData richNumber;
    richNumber.setText("12.5");
    richNumber.setHtml("<b>12.5</b>");
    EXPECT_TRUE(dropOnto(edit(), richNumber, edit()->rect().center()));
    EXPECT_EQ(edit()->text(), "12.5");
}

TEST_F(ArrivalForm, ADropIsJudgedWhereItLandsInTheText) {
    setUpBox(true);
    box->Text("1.25"); // shown as 1.250
    changes = 0;
    QMimeData minus;
    minus.setText("-");
    const int middle = edit()->rect().center().y();
    // After the text the minus would not stand first.
    EXPECT_FALSE(dropOnto(edit(), minus, QPoint(edit()->width() - 2, middle)));
    EXPECT_EQ(edit()->text(), "1.250");
    EXPECT_EQ(changes, 0);
    // Before it, it would.
    EXPECT_TRUE(dropOnto(edit(), minus, QPoint(1, middle)));
    EXPECT_EQ(edit()->text(), "-1.250");
}

TEST_F(ArrivalForm, AnInputMethodsCommitIsTakenExactlyWhereTheSamePasteIs) {
    for (const ArrivalCase &c : textBoxCases()) {
        SCOPED_TRACE(traceOf(c));
        setUpBox(c.numberField);
        tabIntoBox();
        commitText(c.text);
        EXPECT_EQ(edit()->text(), c.expected);
        EXPECT_EQ(changes, c.expected.isEmpty() ? 0 : 1);
    }
}

TEST_F(ArrivalForm, ARefusedCompositionLeavesTheTextItWouldHaveReplaced) {
    // A composition shown while it is made, then committed, to the box that has the focus.
    const auto compose = [this](const QString &shown, const QString &committed) {
        QInputMethodEvent composing(shown, {});
        QApplication::sendEvent(edit(), &composing);
        QInputMethodEvent commit(QString(), {});
        commit.setCommitString(committed);
        QApplication::sendEvent(edit(), &commit);
    };
    setUpBox(true);
    box->Text("1.25");
    tabIntoBox(); // 1.250, the whole text selected
    changes = 0;
    compose(QStringLiteral("0x"), QStringLiteral("0x10"));
    EXPECT_EQ(edit()->text(), "1.250");
    EXPECT_EQ(changes, 0);

    // One the mask takes replaces the selection, as a paste over it does.
    edit()->selectAll();
    compose(QStringLiteral("2"), QStringLiteral("2.5"));
    EXPECT_EQ(edit()->text(), "2.5");

    // One given up replaces nothing: a later commit goes over the selection it then finds.
    edit()->selectAll();
    QInputMethodEvent composing(QStringLiteral("7"), {});
    QApplication::sendEvent(edit(), &composing);
    QInputMethodEvent givenUp(QString(), {});
    QApplication::sendEvent(edit(), &givenUp);
    EXPECT_EQ(edit()->text(), "2.5");
    edit()->setSelection(2, 1);
    commitText(QStringLiteral("75"));
    EXPECT_EQ(edit()->text(), "2.75");
}

TEST_F(ArrivalForm, ReformattingLeavesATextThatShowsNoNumberAsItStands) {
    // Wizard page 1's least depth ("0", whole millimetres) and span ("0.000"), zero blank.
    for (const char *format : {"0", "0.000"}) {
        for (const QString &text :
             {QStringLiteral("1e400"), QStringLiteral("0x10"), QStringLiteral("NaN")}) {
            SCOPED_TRACE(std::string(format) + " " + text.toStdString());
            box->Format(format);
            box->InputMask(QString());
            box->Text(text); // as the program may set it
            EXPECT_EQ(box->Text(), text);
            dirties = 0;
            tabIntoBox();
            EXPECT_EQ(edit()->text(), text) << "entered";
            QTest::keyClick(edit(), Qt::Key_Tab);
            EXPECT_EQ(box->Text(), text) << "left";
            EXPECT_EQ(dirties, 0);
        }
    }
}
