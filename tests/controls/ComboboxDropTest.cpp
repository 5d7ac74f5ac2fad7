// A text that reaches the drop-down combo's edit whole, other than by a typed key, goes in only as
// it could be pasted: a drop from another program and an input method's commit are judged by
// the paste rule of the control's mask, and a refused one leaves the text and the host's events
// as they were. Reformatting never makes a text that shows no number into one that does.
#include "tests/controls/ComboboxFixture.h"
#include "tests/controls/ControlsTestSupport.h"

namespace {

// The yield box: "0" with a mask of three whole digits and no minus.
std::vector<ArrivalCase> comboCases() {
    return arrivalCases({QStringLiteral("460")},
                        {QStringLiteral("12.5"), QStringLiteral("-460")}); // no decimals, no minus
}

} // namespace

class ComboArrivalForm : public ComboBoxForm {
protected:
    void setUpCombo(bool number) {
        box->Format(number ? QStringLiteral("0") : QString());
        box->FormatZeroAsBlank(!number);
        box->InputMask(number ? QStringLiteral("##0") : QString());
        box->DisabledKeys(number ? QStringLiteral("-") : QString());
        box->Text("");
        events.clear();
    }
    QLineEdit *edit() const { return box->activeConstituent()->lineEdit(); }
};

TEST_F(ComboArrivalForm, ADropIsTakenExactlyWhereTheSamePasteIs) {
    for (const ArrivalCase &c : comboCases()) {
        SCOPED_TRACE(traceOf(c));
        setUpCombo(c.numberField);
        QGuiApplication::clipboard()->setText(c.text);
        tabIntoBox();
        pasteInto(edit(), focused(), PastePath::CtrlV);
        EXPECT_EQ(edit()->text(), c.expected) << "pasted";

        before->setFocus();
        setUpCombo(c.numberField);
        const bool taken = dropText(edit(), c.text);
        EXPECT_EQ(edit()->text(), c.expected) << "dropped";
        EXPECT_EQ(taken, !c.expected.isEmpty());
        EXPECT_EQ(count("Change"), c.expected.isEmpty() ? 0 : 1);
    }
}

TEST_F(ComboArrivalForm, ATextThatIsAlsoALinkIsJudgedByItsPlainText) {
    setUpCombo(true);
    QMimeData link;
    link.setText("0x10");
    link.setUrls({QUrl("http://example.com/0x10")});
    EXPECT_FALSE(dropOnto(edit(), link, edit()->rect().center()));
    EXPECT_EQ(edit()->text(), "");
    EXPECT_EQ(count("Change"), 0);
}

TEST_F(ComboArrivalForm, AnInputMethodsCommitIsTakenExactlyWhereTheSamePasteIs) {
    for (const ArrivalCase &c : comboCases()) {
        SCOPED_TRACE(traceOf(c));
        setUpCombo(c.numberField);
        tabIntoBox();
        commitText(c.text);
        EXPECT_EQ(edit()->text(), c.expected);
        EXPECT_EQ(count("Change"), c.expected.isEmpty() ? 0 : 1);
    }
}

TEST_F(ComboArrivalForm, ReformattingLeavesATextThatShowsNoNumberAsItStands) {
    box->Format("0");
    for (const QString &text :
         {QStringLiteral("1e400"), QStringLiteral("0x10"), QStringLiteral("NaN")}) {
        SCOPED_TRACE(text.toStdString());
        box->Text(text); // as the program may set it
        events.clear();
        tabIntoBox();
        EXPECT_EQ(edit()->text(), text) << "entered";
        press(Qt::Key_Tab);
        EXPECT_EQ(box->Text(), text) << "left";
        EXPECT_EQ(count("Dirty"), 0);
    }
}
