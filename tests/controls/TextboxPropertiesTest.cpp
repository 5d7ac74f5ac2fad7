/*
 * Checks the text box's stored properties: defaults read from an empty bag, lower-case stored
 * names, reformatting of a loaded text, writing only what differs from the defaults, and range
 * checks on 16-bit and enumerated setters. Also checks which changes PropertyChanged reports, that
 * setters reach the inner line edit returned by txtSingleLine, and that a long text set from code
 * shows its beginning.
 */
#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <stdexcept>

#include "controls/QS3_TextBox/QSTextBox.h"
#include "controls/support/PropertyBag.h"

using controls::PropertyBag;

TEST(TextBoxProperties, AnEmptyBagGivesTheDefaults) {
    QWidget form;
    QSTextBox box(&form);
    // A box read from a bag with no entries keeps every default listed below.
    box.ReadProperties(PropertyBag());
    EXPECT_EQ(box.FocusBy(), QSTextBox::FocusByBoth);
    EXPECT_TRUE(box.AutoHighLight());
    EXPECT_TRUE(box.EnableCtrlA());
    EXPECT_TRUE(box.EnableF2());
    EXPECT_TRUE(box.EnableReturn());
    EXPECT_TRUE(box.FormatZeroAsBlank());
    EXPECT_TRUE(box.Valid());
    EXPECT_TRUE(box.Enabled());
    EXPECT_FALSE(box.Locked());
    EXPECT_FALSE(box.EnableArrowUp());
    EXPECT_FALSE(box.EnableArrowDown());
    EXPECT_FALSE(box.EnableArrowLeft());
    EXPECT_FALSE(box.EnableArrowRight());
    EXPECT_EQ(box.BorderStyle(), QSTextBox::BorderFixedSingle);
    EXPECT_EQ(box.Appearance(), QSTextBox::Appearance3D);
    EXPECT_EQ(box.Alignment(), QSTextBox::AlignLeftJustify);
    EXPECT_EQ(box.BackColor(), 0x80000005u);
    EXPECT_EQ(box.ForeColor(), 0x80000008u);
    EXPECT_EQ(box.MaxLength(), 0);
    EXPECT_TRUE(box.Text().isEmpty());
    EXPECT_TRUE(box.InterceptTabs());
    EXPECT_EQ(box.HelpLine(), nullptr);
}

TEST(TextBoxProperties, AutoHighLightStoredInLowerCaseIsRead) {
    PropertyBag bag;
    // Stored names are matched regardless of case, so autohighlight in lower case still sets
    // AutoHighLight.
    bag.WriteProperty("autohighlight", false);
    QSTextBox box;
    box.ReadProperties(bag);
    EXPECT_FALSE(box.AutoHighLight());
}

TEST(TextBoxProperties, AStoredTextIsFormattedAgainOnLoading) {
    struct Case {
        QString text;
        bool zeroAsBlank;
        QString shown;
    };
    const Case cases[] = {
        {"1.5", true, "1.500"},
        {"0", true, ""},       // zero shown blank
        {"0", false, "0.000"}, // unless the box says otherwise
    };
    // Each case builds a fresh bag and box, so one case's zero rule cannot carry into the next;
    // the loaded text must come out in the loaded format.
    for (const Case &c : cases) {
        PropertyBag bag;
        bag.WriteProperty("text", c.text); // stored forms hold lower-case names
        bag.WriteProperty("format", QStringLiteral("0.000"));
        bag.WriteProperty("formatzeroasblank", c.zeroAsBlank);
        QSTextBox box;
        box.ReadProperties(bag);
        EXPECT_EQ(box.Text(), c.shown) << c.text.toStdString();
    }
}

TEST(TextBoxProperties, WritingStoresOnlyWhatDiffersAndReadsBackTheSame) {
    QWidget form;
    QSTextBox box(&form);
    box.Format("0.000");
    box.InputMask("#0.000");
    box.DisabledKeys("-");
    box.AutoHighLight(false);
    box.FocusBy(QSTextBox::FocusByNone);
    box.Text("2.5");
    PropertyBag bag;
    box.WriteProperties(bag);
    // Only the six properties set away from their defaults are written, in this order, and Text is
    // stored in its displayed form 2.500, not as it was set.
    EXPECT_EQ(bag.names(), (QStringList{"FocusBy", "AutoHighLight", "DisabledKeys", "Format",
                                        "InputMask", "Text"}));
    EXPECT_EQ(bag.ReadProperty("Text").toString(), "2.500");

    QSTextBox copy(&form);
    // A second box on the same form reads the bag back to the same state.
    copy.ReadProperties(bag);
    EXPECT_EQ(copy.Text(), "2.500");
    EXPECT_EQ(copy.FocusBy(), QSTextBox::FocusByNone);
    EXPECT_FALSE(copy.AutoHighLight());
    EXPECT_EQ(copy.InputMask(), "#0.000");
}

TEST(TextBoxProperties, SixteenBitPropertiesRefuseOutOfRangeValuesAndKeepTheirs) {
    QSTextBox box;
    // 40000 and -40000 lie outside the 16-bit range -32768 to 32767, so the setter throws VbError
    // and keeps the old value.
    EXPECT_THROW(box.FocusBy(40000), vx::VbError);
    EXPECT_EQ(box.FocusBy(), QSTextBox::FocusByBoth);
    EXPECT_THROW(box.MousePointer(-40000), vx::VbError);
    EXPECT_EQ(box.MousePointer(), 0);
    // Values the edit box has no meaning for.
    EXPECT_THROW(box.Alignment(5), std::invalid_argument);
    EXPECT_EQ(box.Alignment(), QSTextBox::AlignLeftJustify);
    EXPECT_THROW(box.BorderStyle(2), std::invalid_argument);
    // A negative MaxLength is refused too; zero means no limit.
    EXPECT_THROW(box.MaxLength(-1), std::invalid_argument);
}

TEST(TextBoxProperties, FocusByNoneMakesTheBoxNoTabStop) {
    QSTextBox box;
    box.FocusBy(QSTextBox::FocusByNone);
    // FocusByNone drops Tab from the edit's focus policy but keeps click focus; FocusByHotKey puts
    // Tab back.
    EXPECT_FALSE(box.txtSingleLine()->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(box.txtSingleLine()->focusPolicy() & Qt::ClickFocus);
    box.FocusBy(QSTextBox::FocusByHotKey);
    EXPECT_TRUE(box.txtSingleLine()->focusPolicy() & Qt::TabFocus);
}

TEST(TextBoxProperties, ChangesAreNotifiedUnderTheirStoredNames) {
    QSTextBox box;
    QSignalSpy spy(&box, &QSTextBox::PropertyChanged);
    box.Format("0.000");
    box.Text("1.25");
    box.Text("1.250"); // shows the same: no notification
    box.SelStart(1);
    box.OldText("x");
    box.InterceptTabs(false);
    QStringList names;
    for (const QList<QVariant> &args : spy)
        names << args.at(0).toString();
    // Only Format and the first Text are reported: 1.250 shows what 1.25 already showed, and
    // SelStart, OldText and InterceptTabs raise no PropertyChanged.
    EXPECT_EQ(names, (QStringList{"Format", "Text"}));
}

TEST(TextBoxProperties, PassThroughMembersReachTheEditBox) {
    QSTextBox box;
    box.Alignment(QSTextBox::AlignRightJustify);
    EXPECT_TRUE(box.txtSingleLine()->alignment() & Qt::AlignRight);
    box.MaxLength(4);
    EXPECT_EQ(box.txtSingleLine()->maxLength(), 4);
    box.MaxLength(0); // no limit
    EXPECT_EQ(box.MaxLength(), 0);
    box.PasswordChar("*");
    EXPECT_EQ(box.txtSingleLine()->echoMode(), QLineEdit::Password);
    box.BorderStyle(QSTextBox::BorderNone);
    EXPECT_FALSE(box.txtSingleLine()->hasFrame());

    box.Text("abcdef");
    box.SelStart(2);
    box.SelLength(3);
    // SelStart 2 with SelLength 3 selects cde; SelText then replaces the selection, so abcdef
    // becomes abXf.
    EXPECT_EQ(box.SelText(), "cde");
    box.SelText("X");
    EXPECT_EQ(box.Text(), "abXf");
}

TEST(TextBoxProperties, ALongTextPutInWhileTheUserIsElsewhereShowsItsBeginning) {
    QWidget form;
    QSTextBox box(&form);
    box.resize(60, 20);
    box.Text(QStringLiteral("structures.office@harrowgate-partnership.co.uk"));
    // The box is 60 pixels wide, far narrower than the text; the caret left at 0 keeps the
    // beginning in view.
    EXPECT_EQ(box.txtSingleLine()->cursorPosition(), 0);
}
