// What the main window's help line says of a box's range in the whole program: the range the
// box's check allows, for the profile the form shows.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS3_HelpLine/QSHelpLine.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/expert/frmDeckMain.h"
#include "forms/wizard/frmFDWizard1.h"
#include "forms/wizard/frmFDWizard2.h"
#include "forms/wizard/frmFDWizard3.h"
#include "tests/app/AppFixture.h"

using namespace apptest;

namespace {

// Finds the row whose trimmed text is the name and clicks the centre of its rectangle on the
// viewport, so the choice goes through the list's own mouse handling as a user's click would; the
// events are then run so the form has taken the new profile before the caller reads a help line.
void ClickProfile(QListWidget *list, const QString &name) {
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text().trimmed() == name) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(row)).center());
            QApplication::processEvents();
            return;
        }
    // Reached only when no row matches: the failure is recorded but the test goes on with
    // whichever profile the list held before.
    ADD_FAILURE() << "no profile " << name.toStdString();
}

} // namespace

TEST_F(MainWindowApp, ExpertHelpLinesStateTheLeastDepthAndLoadOfTheChosenProfile) {
    frmDeckMain *form = openExpert();
    ASSERT_NE(form, nullptr);
    // Gives a box the focus as Tab would, lets the resulting events run, then reads the main
    // window's help line, so the text returned is the one that box's focus put there.
    const auto helpOf = [this](QSTextBox *box) {
        box->txtSingleLine()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        return window->hlpMain()->Text();
    };

    // 50 mm over the 60 mm deep VX60; no least construction load.
    ClickProfile(form->DeckListBox, QStringLiteral("VX60"));
    EXPECT_EQ(helpOf(form->txtSlabDepth),
              QStringLiteral("Enter the Slab Depth (110 - 400 mm) - Minimum Slab Depth in Analysis "
                             "and Design Mode"));
    EXPECT_EQ(helpOf(form->txtConsLd),
              QStringLiteral("Enter the Construction Load (0 - 15 kN/m²) - Normally 1.5 kN/m², or "
                             "4.5/L kN/m² for Construction Spans < 3 metres"));

    // VX146 needs a 215 mm slab and a construction load of 1.5 kN/m² at least.
    ClickProfile(form->DeckListBox, QStringLiteral("VX146"));
    // After the change to VX146 the construction load's lower bound goes from 0 to 1.5 while its
    // upper 15 stays, and the maximum depth box states 215 as its lower bound.
    EXPECT_EQ(helpOf(form->txtMaxSlabDepth),
              QStringLiteral("Enter the Maximum Slab Depth (215 - 400 mm) - Maximum Value to Which "
                             "Program can Increase Slab Depth"));
    EXPECT_EQ(helpOf(form->txtConsLd),
              QStringLiteral("Enter the Construction Load (1.5 - 15 kN/m²) - Normally 1.5 kN/m², "
                             "or 4.5/L kN/m² for Construction Spans < 3 metres"));
}

TEST_F(MainWindowApp, DesignDefaultsHelpLineStatesTheSuperLoadDeflectionLimitNextAllows) {
    PutSlabForDesignDefaults();
    mdiMain &main = openWizard();
    // The unary plus turns each captureless lambda into a plain function pointer, so both share
    // one type and the braced list can be deduced; each clicks Next on its page, and any message
    // shown stops the test with its prompt.
    for (auto next : {+[](mdiMain &m) { return m.findChild<frmFDWizard1 *>()->cmdNext; },
                      +[](mdiMain &m) { return m.findChild<frmFDWizard2 *>()->cmdNext; }}) {
        QTest::mouseClick(next(main), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(messages.messages().empty()) << messages.last().prompt;
    }
    auto *page = main.findChild<frmFDWizard3 *>();
    ASSERT_NE(page, nullptr);
    // Space goes to whatever widget took the focus, inner part included, so the check box toggles
    // as from the keyboard before the limit box is focused.
    page->chkModify->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QApplication::processEvents();

    page->txtDL_SuperLoadLimit_mm->txtSingleLine()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(main.hlpMain()->Text(),
              QStringLiteral("Enter the Super Load Deflection Limit Max (1 - 30 mm)"));
}
