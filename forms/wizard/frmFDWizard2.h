#pragma once
// The design wizard's second page, "Loading": the construction load, the uniform dead and super
// loads with their make-up, and up to five partial loads in a grid of five load columns. It is
// a host of the partial-load module while it is loaded: the guides and the plan preview reach
// its columns through the module, which also changes a column's type and fills and stores it.
// Storing and checking are functions over the design data (LoadingStore, LoadingValidation);
// the page gathers its boxes for them and applies what a failed check names.
//
// The controls are public members under the names the partial-load module, the guides, the
// preview and the page's commands use.

#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "forms/common/DesignFormConventions.h"
#include "forms/partialloads/PartialLoadHost.h"
#include "forms/wizard/LoadingStore.h"

class QPushButton;
class QS2CheckBox;
class QS2Label;
class QSComboBox;
class QSTextBox;

namespace basPALoads {
class ColourSwatch;
}

class frmFDWizard2 : public QWidget, public basPALoads::PartialLoadHost {
    Q_OBJECT
public:
    // Client area of the page, twips.
    static constexpr int kWidth_tw = 9990;
    static constexpr int kHeight_tw = 6555;
    static constexpr const char *kCaption = "Velantrix Design Wizard - Page 2 of 4";
    // The window-position section the four wizard pages share.
    static constexpr const char *kSection = "VelantrixDesignWizard";
    // The colour of the selected column's headings and of the highlighted Concentrated caption.
    static constexpr uint32_t kHighlightColour = 0xEF8C00u;

    // Builds the page and runs its load: registers it with the partial-load module and fills
    // every field from the design data.
    explicit frmFDWizard2(forms::DesignFormHost &host, QWidget *parent = nullptr);
    ~frmFDWizard2() override;

    forms::DesignFormConventions &conventions() const { return *conventions_; }
    bool Dirty() const { return conventions_->Dirty(); }
    bool Loading() const { return conventions_->Loading(); }

    // The partial-load host.
    QWidget *HostForm() override { return this; }
    basPALoads::LoadRow LoadRowControls(int16_t n) override;
    QS2CheckBox *PreviewAreasBox() override { return chkPreviewAreas; }
    QWidget *ConfirmButton() override;
    // The stored span and slab width, until the plan preview changes them; the page stores
    // what it holds with Back and Next.
    float SlabSpan_m() const override;
    void SlabSpan_m(float m) override;
    float SlabWidth_m() const override;
    void SlabWidth_m(float m) override;

    // Stores the page into the design data (Back and Next).
    void SaveControls();
    // Checks the stored loading. Not silent, a failure is shown and its control focused, and a
    // Yes to the construction-load question puts the code's value into the box.
    bool IsValid(bool Silent);

    // The load column (1 to 5) whose control last had the focus; -1 after a field outside the
    // grid; 0 before any. Setting it colours the column's headings.
    int16_t SelectedLoad() const { return selectedLoad_; }
    void SelectedLoad(int16_t n);
    // Whether the 50 controls of the load grid are tab stops.
    void SetLoadGridTabStops(bool on);
    bool LoadGridTabStops() const { return gridTabStops_; }

    // The page's commands; the plan preview presses Back, Next, Cancel and Zero Loads for its
    // access keys. Cancel closes the page once the events already waiting have run, storing
    // nothing.
    void cmdBack_Click();
    void cmdCancel_Click();
    void cmdZeroLoads_Click();

    // True for a digit of the main keyboard (48 to 57) and the keypad's decimal point (110).
    static bool KeycodeIsNumericOrDecimal(int16_t &KeyCode);

    // Ticked becomes unticked and unticked ticked; grey stays grey. A disabled box is left
    // alone: line and point loads keep their tick.
    static void ToggleCheck(QS2CheckBox *box);
    static void HighlightCaption(QS2Label *label);
    static void UnhighlightCaption(QS2Label *label);

    // The UDL totals accept a typed total or their make-up (the totals' handlers use these).
    bool DeadUdlEdited = false, DeadUdlHasFocus = false;
    bool SuperUdlEdited = false, SuperUdlHasFocus = false;
    bool FirstActivationDone() const { return firstActivationDone_; }

    // The load columns, index n - 1.
    std::array<QSComboBox *, 5> cboArea{};
    std::array<QPushButton *, 5> cmdLoad{};
    std::array<QSTextBox *, 5> txtXStart_m{}, txtDimAlong_m{}, txtYStart_m{}, txtDimAcross_m{},
        txtDeadLoad_kNm2{}, txtSuperPerm_kNm2{}, txtSuperTemp_kNm2{};
    std::array<QS2CheckBox *, 5> chkConcentratedLoad{};
    std::array<basPALoads::ColourSwatch *, 5> shpLoad{};
    std::array<QS2Label *, 5> lblLoad{}, lbl{};

    // Row captions and the rest of the load group.
    QS2Label *lblAreaType, *lbXStart_m, *lblDimAlong_m, *lblYStart_m, *lblDimAcross_m,
        *lblDeadLoad_kNm2, *lblSuperPerm_kNm2, *lblSuperTemp_kNm2, *lblConcentratedLoad;
    QS2Label *lblLoadsCaption, *lblMeshMessage, *lblNote1;
    QS2CheckBox *chkPreviewAreas;
    QPushButton *cmdZeroLoads;

    // Uniform loads and the construction load.
    QS2Label *lblUDLDead, *lblUDLSuper, *lblUDLDead_Finishes_kNm2, *lblUDLDead_Services_kNm2,
        *lblUDLDead_Ceilings_kNm2, *lblUDLDead_UDL_kNm2, *lblUDLSuper_Permanent_kNm2,
        *lblUDLSupe_Temporary_kNm2, *lblUDLSuper_Partitions_kNm2, *lblUDLSuper_UDL_kNm2,
        *lblConstructionLoad_kNm2;
    QSTextBox *txtUDLDead_Finishes_kNm2, *txtUDLDead_Services_kNm2, *txtUDLDead_Ceilings_kNm2,
        *txtUDLDead_UDL_kNm2, *txtUDLSuper_Permanent_kNm2, *txtUDLSuper_Temporary_kNm2,
        *txtUDLSuper_Partitions_kNm2, *txtUDLSuper_UDL_kNm2, *txtConstructionLoad_kNm2;

    // Page furniture.
    QS2Label *lblTitle, *Label1, *QS2Label1;
    QPushButton *cmdCancel, *cmdBack, *cmdNext, *cmdFinish;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // A column's seven number boxes from the top (X start to super load temp).
    using LoadRowBoxes = std::array<QSTextBox *, 7>;
    LoadRowBoxes rowBoxes(int i) const;

    // Layout (frmFDWizard2_Layout.cpp).
    void buildLayout();
    void setUpInputs();
    void disableLoadEntry();

    // Load, transfer and handlers (frmFDWizard2.cpp).
    void formLoad();
    void LoadControls();
    // A box of the page's load table; the boxes from first to last given their data-model
    // values.
    QSTextBox *numberBox(const char *name) const;
    void showNumbers(std::span<const wizard::LoadingNumber> numbers);
    void fillTypeLists(bool allTypes);
    void showFibreNote(bool allTypes);
    void connectHandlers();
    void gridFocus(int16_t n);
    void outsideFocus();
    void firstActivation();
    void formUnload();

    // Commands, keys and the field handlers of the positions and uniform loads
    // (frmFDWizard2_Handlers.cpp).
    void connectCommands();
    void connectPositionHandlers();
    void connectUdlHandlers();
    void installKeyPreview();
    void cmdLoad_Click(int16_t n);
    void cmdNext_Click();
    void chkPreviewAreas_Click();
    void Form_KeyDown(int16_t &KeyCode, int16_t Shift);
    bool pageTakesKey(int16_t KeyCode, int16_t Shift) const;

    forms::DesignFormConventions *conventions_;
    int16_t selectedLoad_ = 0;
    bool gridTabStops_ = true;
    bool firstActivationDone_ = false;
    std::optional<float> previewSpan_m_, previewSlabWidth_m_;
};
