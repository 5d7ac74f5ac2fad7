#pragma once
// The area load guide: one partial load of the type "Area" (loads in kN/m²) on a plan of the
// slab, for row n of the registered host.

#include "forms/partialloads/LoadGuideForm.h"

class frmALdGuide : public basPALoads::LoadGuideForm {
    Q_OBJECT
public:
    static const basPALoads::LoadGuideSpec &Spec();

    frmALdGuide(forms::DesignFormHost &host, int16_t loadNumber, QWidget *parent = nullptr);

    QSTextBox *txtXStart() const { return Box(basPALoads::GuideBox::XStart); }
    QSTextBox *txtLength() const { return Box(basPALoads::GuideBox::Length); }
    QSTextBox *txtYStart() const { return Box(basPALoads::GuideBox::YStart); }
    QSTextBox *txtWidth() const { return Box(basPALoads::GuideBox::Width); }
    QSTextBox *txtDeadLoad() const { return Box(basPALoads::GuideBox::DeadLoad); }
    QSTextBox *txtSuperLoadPerm() const { return Box(basPALoads::GuideBox::SuperLoadPerm); }
    QSTextBox *txtSuperLoadTemp() const { return Box(basPALoads::GuideBox::SuperLoadTemp); }
    QPushButton *cmdOk() const { return OkButton(); }
    QPushButton *cmdCancel() const { return CancelButton(); }
};
