// The partial-load entry form in the whole program: opened by the expert form's Partial Area
// Loads button, a load entered, OK.
#include <QLineEdit>
#include <QPushButton>

#include "AppFixture.h"
#include "ExpertFormTyping.h"
#include "MainWindowDesignHost.h"
#include "QSComboBox.h"
#include "QSTextBox.h"
#include "forms/partialloads/PartialLoadFormsApp.h"
#include "forms/partialloads/frmPaLoads.h"
#include "frmDeckMain.h"
#include "model/PaIn.h"

using namespace apptest;

TEST_F(MainWindowApp, PartialAreaLoadsFromTheExpertFormStoresTheEnteredLoad) {
    shell::MainWindowServices services;
    services.expertForm = &forms::CreateExpertForm;
    services.partialLoadForm = &forms::CreatePartialLoadForm;
    mdiMain &main = open(std::move(services));
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    main.mnuDesign()(0)->trigger();
    QApplication::processEvents();
    auto *expert = main.findChild<frmDeckMain *>();
    ASSERT_NE(expert, nullptr);
    Type(expert->txtSpan, "6");
    Type(expert->txtSlabWidth, "3");
    QTest::mouseClick(expert->cmdPartialAreaLoads, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(messages.messages().empty());
    auto *form = main.findChild<frmPaLoads *>();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(expert->isVisible());

    const basPALoads::LoadRow row = form->LoadRowControls(1);
    Type(row.XStartBox, "1");
    Type(row.DimAlongBox, "2");
    Type(row.DimAcrossBox, "1");
    Type(row.DeadBox, "4");
    QTest::mouseClick(form->cmdCommandButton[0], Qt::LeftButton);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(main.findChild<frmPaLoads *>(), nullptr);
    EXPECT_TRUE(expert->isVisible());
    EXPECT_EQ(PaIn::NumLoads(), 1);
    EXPECT_DOUBLE_EQ(PaIn::DeadLoad(1), 4.0);
    EXPECT_FLOAT_EQ(PaIn::DimAlongSpan(1), 2.0f);
    EXPECT_EQ(expert->cmdPartialAreaLoads->text(),
              QStringLiteral("Partial Area Loads (1 Entered)..."));
    EXPECT_TRUE(main.SaveFile().Dirty());
}
