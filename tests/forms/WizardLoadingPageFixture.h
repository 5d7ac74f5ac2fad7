#pragma once
// The wizard's loading page offscreen in a bare document area, over a composite VX60 design with
// no partial loads whose loading passes every check: 3 m wide, 1.5 kN/m² construction load,
// 1.0 dead and 2.0 super. Messages are answered by the recorder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS2Label/QS2Label.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/FormMemos.h"
#include "forms/partialloads/PartialLoadFormPieces.h"
#include "forms/partialloads/PartialLoadHost.h"
#include "forms/partialloads/PartialLoadState.h"
#include "forms/wizard/frmFDWizard2.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Udl.h"
#include "platform/Variant.h"
#include "platform/ui/MessageRecorder.h"
#include "shell/DesignDocumentObject.h"
#include "shell/clsMain.h"
#include "shell/clsTovrin.h"
#include "tests/forms/common/DesignFormFixture.h"

namespace wizardloadingtest {

constexpr uint32_t kButtonText = 0x80000012u;

// The open design document while it lives, with the option for line and point loads under
// steel fibres.
struct DesignDocument {
    explicit DesignDocument(bool allowLineAndPointLoads) {
        g_objMain = std::make_unique<clsMain>();
        g_objMain->AllowStrovanePointAndLineLoads(allowLineAndPointLoads);
    }
    ~DesignDocument() { g_objMain.reset(); }
};

class LoadingPageTest : public designformtest::DesignFormTest {
protected:
    void SetUp() override {
        DesignFormTest::SetUp();
        PaIn::Reset();
        basPALoads::ResetModuleState();
        deck::CompositeDesign("Y");
        deck::SupportWidth(0);
        deck::NumberOfProps(0);
        deck::SlabWidth(3);
        loads::ConstructionLoad(1.5f);
        loads::DeadLoad(1);
        loads::SuperLoad(2);
        fire::ReinforcementType(0);
        for (std::string *flag :
             {&modVxw::ConsLoadAskedA, &modVxw::ConsLoadAskedB, &modVxw::ConsLoadAskedC,
              &modVxw::ZeroUdlAskedA, &modVxw::ZeroUdlAskedB})
            *flag = "Y";
    }
    void TearDown() override {
        area.closeAllSubWindows();
        QApplication::processEvents();
        PaIn::Reset();
        basPALoads::ResetModuleState();
        DesignFormTest::TearDown();
    }

    frmFDWizard2 *openPage() {
        page = designformtest::ShowInArea(area, new frmFDWizard2(host));
        return page;
    }

    static void PutLoad(int16_t n, int16_t type, const char *concentrated = "N") {
        PaIn::LoadType(n, type);
        PaIn::LineLoadTransverse(n, 0);
        PaIn::XStart(n, 1);
        PaIn::DimAlongSpan(n, 1);
        PaIn::YStart(n, 0.5f);
        PaIn::DimAcrossSpan(n, 1);
        PaIn::DeadLoad(n, 2);
        PaIn::Concentrated(n, concentrated);
    }

    QPointer<frmFDWizard2> page;
};

} // namespace wizardloadingtest
