#pragma once
// The point load guide: one partial load of the type "Point" (loads in kN, spread over a small
// rectangle) for row n of the registered host. Its OK ticks the row's Concentrated box.

#include "forms/partialloads/LoadGuideForm.h"

class frmPLdGuide : public basPALoads::LoadGuideForm {
    Q_OBJECT
public:
    static const basPALoads::LoadGuideSpec &Spec();

    frmPLdGuide(forms::DesignFormHost &host, int16_t loadNumber, QWidget *parent = nullptr);
};
