#pragma once
// The expert mode's partial-load entry form: the five partial loads of the open design as five
// columns (type, position and footprint on the plan, dead, permanent super and temporary super
// load, Concentrated), opened from the expert form, which it hides while it is open. It is a
// host of the partial-load module: the guides and the plan preview reach its rows through the
// module. Nothing reaches the design data before OK; OK stores, checks and compacts the rows.

#include <QPointer>
#include <QWidget>
#include <array>

#include "forms/common/DesignFormConventions.h"
#include "forms/common/PartialLoadOpener.h"
#include "forms/partialloads/PartialLoadHost.h"

class QPushButton;
class QS2CheckBox;
class QS2Label;
class QSComboBox;
class QSTextBox;

namespace basPALoads {
class ColourSwatch;
}

class frmPaLoads : public QWidget, public basPALoads::PartialLoadHost {
    Q_OBJECT
public:
    // The columns sit a little right of their design place, so that the longest row caption
    // ("Dim. across span (m):") keeps a gap before its boxes in the program font.
    static constexpr int kWidth_tw = 8820;
    static constexpr int kHeight_tw = 4305;

    // Builds the form and runs its load: registers it with the module, hides the form it is
    // opened over (the expert form) and fills the rows from the design data.
    frmPaLoads(forms::DesignFormHost &host, forms::PartialLoadOpener *opener,
               QWidget *parent = nullptr);
    ~frmPaLoads() override;

    forms::DesignFormConventions &conventions() const { return *conventions_; }

    QWidget *HostForm() override { return this; }
    basPALoads::LoadRow LoadRowControls(int16_t n) override;
    QS2CheckBox *PreviewAreasBox() override { return chkCheckBox[5]; }
    QWidget *ConfirmButton() override;

    // The handler of the eight buttons: 0 OK, 1 Cancel, 2 to 6 the guides of loads 1 to 5,
    // 7 Zero Values. It lets pending events run first; a press meanwhile is ignored.
    void cmdCommandButton_Click(int Index);
    // Clears the rows after a question, pressing no guide button whoever calls it.
    Q_INVOKABLE void ResetFields();

    // Row n uses cboComboBox(n-1), txtTextBox(7(n-1)) to txtTextBox(7(n-1)+6), chkCheckBox(n-1)
    // and cmdCommandButton(n+1); chkCheckBox(5) is "Preview &areas".
    std::array<QSComboBox *, 5> cboComboBox{};
    std::array<QSTextBox *, 35> txtTextBox{};
    std::array<QS2CheckBox *, 6> chkCheckBox{};
    std::array<QPushButton *, 8> cmdCommandButton{};
    std::array<basPALoads::ColourSwatch *, 5> shpShape{};
    QS2Label *lblMeshMessage = nullptr;

private:
    void buildLayout();
    void formLoad();
    void connectHandlers();
    void okClick();
    void zeroValues();
    void formUnload();

    forms::DesignFormConventions *conventions_;
    // The opener's window guards the opener: a closed opener is neither shown nor told.
    forms::PartialLoadOpener *opener_;
    QPointer<QWidget> openerForm_;
    forms::PartialLoadOpener *opener() const { return openerForm_ ? opener_ : nullptr; }
    bool activatedOnce_ = false;
    bool busy_ = false;
    bool closed_ = false;
};
