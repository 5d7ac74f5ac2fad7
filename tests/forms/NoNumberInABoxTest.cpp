// A box holding what no keystroke could type (a number beyond a Double, 300 digits, a text that
// is no number), put there by whatever slips past the keystroke rules: leaving the box and
// pressing the command gives one message, the box's own, and the focus in the box. Before, the
// number reading itself failed and the plain-words "Cannot Proceed" came first, or the leave
// handler and the command each spoke.

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <string>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "forms/common/DesignGate.h"
#include "forms/expert/DetailDialog.h"
#include "forms/expert/SelectCommand.h"
#include "forms/partialloads/PartialLoadRows.h"
#include "forms/partialloads/basPALoads.h"
#include "forms/partialloads/frmPaLoads.h"
#include "forms/wizard/frmFDWizard1.h"
#include "forms/wizard/frmFDWizard2.h"
#include "forms/wizard/frmFDWizard3.h"
#include "model/Deck.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Udl.h"
#include "tests/forms/ExpertFixture.h"
#include "tests/support/WizardSampleDesign.h"

namespace {

const std::string k300Digits(300, '9');

// The texts no keystroke of a number box can give.
const char *const kTexts[] = {"1e400", k300Digits.c_str(), "0x10"};

class NoNumberTest : public expertformtest::ExpertFormTest {
protected:
    void SetUp() override {
        ExpertFormTest::SetUp();
        forms::UsePartialLoadCheck(&basPALoads::PartialLoadRefusal);
        PutDesign();
        for (std::string *flag :
             {&modVxw::ConsLoadAskedA, &modVxw::ConsLoadAskedB, &modVxw::ConsLoadAskedC,
              &modVxw::ZeroUdlAskedA, &modVxw::ZeroUdlAskedB})
            *flag = "Y";
    }
    // Each case starts from the wizard's sample, as a refused value stays stored.
    static void PutDesign() { vxtest::PutWizardSampleDesignWithLoads(); }
    void TearDown() override {
        forms::UsePartialLoadCheck({});
        ExpertFormTest::TearDown();
    }

    // The text arrives in the box as it stands, then the box is left for the command button,
    // as a click on it leaves it.
    static void PutAndLeave(QSTextBox *box, const std::string &text, QWidget *button) {
        designformtest::Focus(box->txtSingleLine());
        box->txtSingleLine()->setText(QString::fromStdString(text));
        designformtest::Focus(button);
    }
    static void Press(QPushButton *button) {
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }
    void expectOneMessage(std::size_t before, const std::string &message, QWidget *box) {
        ASSERT_EQ(messages.count(), before + 1) << "one press, one message";
        EXPECT_EQ(messages.last().title, "Cannot Proceed");
        EXPECT_EQ(messages.last().text, message);
        QWidget *focused = QApplication::focusWidget();
        EXPECT_TRUE(focused && (focused == box || box->isAncestorOf(focused)));
    }
};

TEST_F(NoNumberTest, ExpertFormBoxesAndTheirLeaveHandlers) {
    struct Case {
        const char *box;
        const char *message;
    } cases[] = {
        {"txtSlabDepth", "Slab Depth Must be Between 110 and 400 mm!"},
        {"txtDeadLd", "Total UDL Dead Load Must be Between 0 and 100 kN/m²!"},
        {"txtSuperLd", "Total UDL Super Load Must be Between 0 and 100 kN/m²!"},
        {"txtSpan", "Span Must be Between 1 and 10 m!"},
    };
    for (const Case &c : cases)
        for (const char *text : kTexts) {
            SCOPED_TRACE(std::string(c.box) + " " + std::string(text).substr(0, 12));
            PutDesign();
            open();
            expert_select::ConnectSelect(*form, host);
            auto *box = form->findChild<QSTextBox *>(c.box);
            ASSERT_NE(box, nullptr);
            const std::size_t before = messages.count();
            PutAndLeave(box, text, form->cmdSelectZeduzovez);
            Press(form->cmdSelectZeduzovez);
            expectOneMessage(before, c.message, box);
            EXPECT_EQ(form->ResultsForm(), nullptr);
            area.closeAllSubWindows();
            QApplication::processEvents();
        }
}

TEST_F(NoNumberTest, DetailDialogBoxes) {
    open();
    form->chkModifyDesignDefaults->Value(QS2CheckBox::Checked);
    for (const char *text : kTexts) {
        SCOPED_TRACE(std::string(text).substr(0, 12));
        form->OpenDialog(forms::DetailDialogSpecs::LoadFactors(), "txtDeadLoadFact");
        forms::DetailDialog *dialog = form->OpenDialog();
        ASSERT_NE(dialog, nullptr);
        const std::size_t before = messages.count();
        PutAndLeave(dialog->Box("txtDeadLoadFact"), text, dialog->cmdOK());
        Press(dialog->cmdOK());
        expectOneMessage(before, "Dead Load Factor Must be Between 1.0 and 3.0!",
                         dialog->Box("txtDeadLoadFact"));
        EXPECT_EQ(loads::DeadLoadFactor(), 1.4f) << "nothing stored";
        dialog->close();
        QApplication::processEvents();
    }
}

TEST_F(NoNumberTest, WizardPagesBoxesAndTheirLeaveHandlers) {
    struct Case {
        int page;
        const char *box;
        const char *message;
    } cases[] = {
        {1, "txtSpan_m", "Span Must be Between 1 and 10 m!"},
        {1, "txtMinSlabDepth_mm", "Slab Depth Must be Between 110 and 400 mm!"},
        {2, "txtUDLSuper_UDL_kNm2", "Total UDL Super Load Must be Between 0 and 100 kN/m²!"},
        {2, "txtUDLDead_Finishes_kNm2", "Finishes Load Must be Less Than 100 kN/m²!"},
        {3, "txtLF_DeadLoad", "Dead Load Factor Must be Between 1.0 and 3.0!"},
    };
    for (const Case &c : cases)
        for (const char *text : kTexts) {
            SCOPED_TRACE(std::string(c.box) + " " + std::string(text).substr(0, 12));
            PutDesign();
            QWidget *page = nullptr;
            QPushButton *next = nullptr;
            if (c.page == 1) {
                auto *p = designformtest::ShowInArea(area, new frmFDWizard1(host));
                page = p;
                next = p->cmdNext;
            } else if (c.page == 2) {
                auto *p = designformtest::ShowInArea(area, new frmFDWizard2(host));
                page = p;
                next = p->cmdNext;
            } else {
                auto *p = designformtest::ShowInArea(area, new frmFDWizard3(host));
                p->chkModify->Value(QS2CheckBox::Checked);
                page = p;
                next = p->cmdNext;
            }
            auto *box = page->findChild<QSTextBox *>(c.box);
            ASSERT_NE(box, nullptr);
            const std::size_t before = messages.count();
            PutAndLeave(box, text, next);
            Press(next);
            expectOneMessage(before, c.message, box);
            area.closeAllSubWindows();
            QApplication::processEvents();
        }
}

// A dimension the entry form's row never takes typed (its mask holds two digits before the
// point): its refusal takes the focus to the box, as every other refusal does.
TEST_F(NoNumberTest, PartialLoadRowBoxes) {
    PaIn::Reset();
    basPALoads::ResetModuleState();
    for (const char *text : {"32767", "1e5", "1e400", "0x10"}) {
        SCOPED_TRACE(text);
        PutDesign();
        open();
        auto *entry = designformtest::ShowInArea(area, new frmPaLoads(host, form));
        const basPALoads::LoadRow row = entry->LoadRowControls(1);
        row.XStartBox->Text("1.000");
        row.DimAlongBox->Text("1.000");
        row.YStartBox->Text("0.000");
        row.DimAcrossBox->Text("1.000");
        row.DeadBox->Text("1.000");
        QPushButton *ok = entry->cmdCommandButton[0];
        const std::size_t before = messages.count();
        PutAndLeave(row.DimAlongBox, text, ok);
        Press(ok);
        expectOneMessage(before,
                         "The X Start Point Plus Length of Partial Area Load 1 Exceeds the Input "
                         "Slab Span!",
                         row.DimAlongBox);
        area.closeAllSubWindows();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PaIn::Reset();
        basPALoads::ResetModuleState();
    }
}

} // namespace
