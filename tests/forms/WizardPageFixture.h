#pragma once
// The wizard's pages in a bare document area offscreen, over the shipped reference
// data and the small steel-fibre table of the wizard tests, with the recording host every
// design form's tests share and a recorder answering messages.

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <memory>
#include <utility>

#include "controls/QS2Label/QS2Label.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/DesignGate.h"
#include "forms/common/FormMemos.h"
#include "forms/partialloads/PartialLoadRows.h"
#include "forms/wizard/frmFDWizard1.h"
#include "model/Fire.h"
#include "tests/forms/WizardFixture.h"
#include "tests/forms/common/DesignFormFixture.h"
#include "tests/support/WizardSampleDesign.h"

namespace wizardpagetest {

using designformtest::FakeHost;

// The document area, the design data and the application object every wizard page test
// starts from.
class WizardAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        basVxDsn::ResetEngineDataToStart();
        SetReferenceDataFolder(vx::ProgramFolder());
        ResetDesignData(host.profiles);
        modVxw::ResetFormMemos();
        keptFibres_ = std::exchange(g_objStrovaneFireTable, wizardtest::FibreTableForVX60());
        // The design gate judges partial loads as in the program, which gives it the check at
        // start-up.
        forms::UsePartialLoadCheck(&basPALoads::PartialLoadRefusal);
        g_objTovrin = std::make_unique<clsTovrin>();
        g_objTovrin->PathToWindowPositionsINI((dir.path() / "WindowPositions.INI").string());
        g_objTovrin->PathToApplicationINI((dir.path() / "VXDesign.INI").string());
        area.resize(900, 600);
        area.show();
        area.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    }

    void TearDown() override {
        area.closeAllSubWindows();
        QApplication::processEvents();
        g_objTovrin.reset();
        forms::UsePartialLoadCheck({});
        g_objStrovaneFireTable = std::move(keptFibres_);
        SetReferenceDataFolder({});
    }

    vxtest::TempDir dir;
    vx::ui::MessageRecorder messages;
    FakeHost host;
    QMdiArea area;

private:
    std::unique_ptr<StrovaneFireTable> keptFibres_;
};

class WizardPageTest : public WizardAreaTest {
protected:
    void SetUp() override {
        WizardAreaTest::SetUp();
        // A composite VX60 design with mesh and bars at an hour, every group in play.
        vxtest::PutWizardSampleDesign();
    }

    // Creates the page (its load runs) as the active window of the document area.
    frmFDWizard1 *open() {
        page = designformtest::ShowInArea(area, new frmFDWizard1(host));
        return page;
    }

    // Clicks a profile's entry as a user does.
    void selectProfile(const QString &name) {
        if (!designformtest::ClickListEntry(page->DeckListBox, name))
            FAIL() << "no profile " << name.toStdString();
    }

    static QStringList items(const QSComboBox *combo) {
        QStringList all;
        for (int i = 0; i < combo->ListCount(); ++i)
            all << combo->List(i);
        return all;
    }
    static void focus(QWidget *widget) { designformtest::Focus(widget); }
    static void type(QSTextBox *box, const QString &text, QWidget *next) {
        designformtest::TypeInto(box, text, next);
    }
    static void click(QS2Label *caption) { designformtest::ClickCaption(caption); }

    QPointer<frmFDWizard1> page;
};

} // namespace wizardpagetest
