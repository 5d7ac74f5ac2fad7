#pragma once
// The partial-load entry form over a loaded expert form in a bare document area offscreen (the
// expert form's fixture), with helpers to find the guides it opens and to type into boxes.

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/partialloads/basPALoads.h"
#include "forms/partialloads/frmALdGuide.h"
#include "forms/partialloads/frmPLdGuide.h"
#include "forms/partialloads/frmPaLoads.h"
#include "model/Fire.h"
#include "model/PaIn.h"
#include "platform/ui/MessageRecorder.h"
#include "tests/forms/ExpertFixture.h"

namespace partialloadstest {

class PartialLoadFormsTest : public expertformtest::ExpertFormTest {
protected:
    void SetUp() override {
        ExpertFormTest::SetUp();
        PaIn::Reset();
        basPALoads::ResetModuleState();
        deck::SlabWidth(3.0f);
        // The expert form's Select and the gate judge partial loads by the module's checks, as
        // the program gives them at start-up.
        forms::UsePartialLoadCheck(&basPALoads::PartialLoadRefusal);
    }
    void TearDown() override {
        forms::UsePartialLoadCheck({});
        ExpertFormTest::TearDown();
        PaIn::Reset();
        basPALoads::ResetModuleState();
        fire::ReinforcementType(0);
    }

    // The expert form, then the entry form over it as the expert form's button opens it.
    frmPaLoads *openEntryForm() {
        open();
        entry = expertformtest::ShowInArea(area, new frmPaLoads(host, form));
        return entry;
    }

    template <class Guide> Guide *guide() const { return area.findChild<Guide *>(); }

    basPALoads::LoadRow row(int16_t n) const { return entry->LoadRowControls(n); }

    // A row's type chosen by the user: the type box takes the focus, then the choice.
    void chooseType(int16_t n, const char *type) {
        QSComboBox *box = row(n).TypeBox;
        focus(box);
        box->Text(QString::fromLatin1(type));
        QApplication::processEvents();
    }

    static void setText(QSTextBox *box, const char *text) { box->Text(QString::fromUtf8(text)); }

    void settle() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QPointer<frmPaLoads> entry;
};

} // namespace partialloadstest
