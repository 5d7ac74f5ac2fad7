#pragma once
// The design wizard's first page, "General Input": product use, analysis type, deck profile and
// gauge, span, slab and fire data of a design. It fills its fields from the design data when it
// loads and stores them back on Next, before the general-input check judges the stored values.
// Its handlers apply the page's rules (GeneralInputRules), which decide what each choice enables,
// lists and writes; selections the page makes in code run the same handlers as the user's.
//
// The controls are public members under the names the rest of the wizard uses; the check names
// the control to correct by its object name.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "forms/common/DesignFormConventions.h"
#include "forms/wizard/GeneralInputRules.h"
#include "forms/wizard/GeneralInputStore.h"

class QListWidget;
class QPushButton;
class QS2Label;
class QS2OptionButton;
class QSComboBox;
class QSTextBox;

class frmFDWizard1 : public QWidget {
    Q_OBJECT
public:
    // Client area of the page, twips.
    static constexpr int kWidth_tw = 9990;
    static constexpr int kHeight_tw = 6555;
    static constexpr const char *kCaption = "Velantrix Design Wizard - Page 1 of 4";
    // The window-position section the four wizard pages share.
    static constexpr const char *kSection = "VelantrixDesignWizard";

    // Builds the page and runs its load: fills every field from the design data.
    explicit frmFDWizard1(forms::DesignFormHost &host, QWidget *parent = nullptr);
    ~frmFDWizard1() override;

    forms::DesignFormConventions &conventions() const { return *conventions_; }
    bool Dirty() const { return conventions_->Dirty(); }
    bool Loading() const { return conventions_->Loading(); }
    const std::string &SelectedProfile() const { return selectedProfile_; }

    // Fills the fields from the design data (the load runs it with Loading set).
    void LoadControls();
    // Stores the fields into the design data.
    void SaveControls();
    // Checks the stored general input. Not silent, a failure is shown and its control focused;
    // silent, nothing is shown, asked or focused and no field is read.
    bool IsValid(bool Silent);

    // Whether a control of the page takes input: a text box keeps its window enabled when
    // disabled, its edit box not.
    static bool TakesInput(const QWidget *control);

    // Page furniture.
    QS2Label *lblTitle, *Label1, *lblNote1, *lblNote2;
    QPushButton *cmdCancel, *cmdBack, *cmdNext, *cmdFinish;
    // Frame captions.
    QS2Label *Label4, *Label6, *Label8, *lblFireDataFrame, *lblBarsFrame;

    // Design details.
    QS2Label *lblProductUse, *lblAnalysisType, *DeckAndGaugeLabel;
    QSComboBox *cboProductUse, *cboAnalysisType;
    QListWidget *DeckListBox, *GaugeListBox;

    // Span details.
    QS2Label *lblSpan_m, *lblUnit1, *lblSupportWidth_mm, *lblUnit2, *lblSpanType, *lblProps,
        *lblSpanLoaction, *lblEnd, *lblInternal;
    QSTextBox *txtSpan_m, *txtSupportWidth_mm;
    QSComboBox *cboSpanType, *cboProps;
    QS2OptionButton *optEnd, *optInternal;

    // Slab details.
    QS2Label *lblSlabWidth_m, *lblUnit7, *lblMinSlabDepth_mm, *lblUnit8, *lblMaxSlabDepth_mm,
        *lblUnit9, *lblScreedDepth_mm, *lblUnit10;
    QSTextBox *txtSlabWidth_m, *txtMinSlabDepth_mm, *txtMaxSlabDepth_mm, *txtScreedDepth_mm;

    // Fire data.
    QS2Label *lblFireRating, *lblMeshReinforcement, *lblStrovaneFibresReinforcement, *lblMesh,
        *lblStrovaneFibreDosage, *lblStrovaneFibreDosage_kgm3, *lblStrovaneLogo,
        *lblStrovaneRegistered, *lblStrovaneFibreReference;
    QSComboBox *cboFireRating, *cboMesh, *cboStrovaneFibreDosage;
    QWidget *picReinforcementType;
    QS2OptionButton *optMeshReinforcement, *optStrovaneFibresReinforcement;

    // Bars.
    QS2Label *lblBars, *lblCentres_mm, *lblUnit3, *lblHeight_mm, *lblUnit4, *lblDiameter_mm,
        *lblUnit5, *lblYield_Nmm2, *lblUnit6;
    QSComboBox *cboBars, *cboDiameter_mm, *cboYield_Nmm2;
    QSTextBox *txtCentres_mm, *txtHeight_mm;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Layout (frmFDWizard1_Layout.cpp).
    void buildLayout();
    void setUpInputs();
    // A box of the page's number table; the boxes from first to last given their data-model
    // values.
    QWidget *numberBox(const char *name) const;
    void showNumbers(std::span<const wizard::GeneralNumber> numbers);

    // Load and buttons (frmFDWizard1.cpp).
    void formLoad();
    void cancelClick();
    void nextClick();
    void focusFailure(const std::string &controlName);

    // Handlers (frmFDWizard1_Handlers.cpp).
    void connectHandlers();
    wizard::PageState state() const;
    void apply(const wizard::PageChanges &changes);
    void enableGroup(wizard::Group group, bool enabled);
    void productUseClick();
    void analysisTypeClick();
    void spanTypeClick();
    void profileClick();
    void fireRatingClick();
    void meshOptionClick();
    void fibresOptionClick();
    void barsClick();
    // The fibre reference and dosages of the profile and rating shown; the dosage shown stays
    // when the new list has it, or the given one is shown.
    void fibreRefresh(std::optional<int16_t> dosage = std::nullopt);
    void yieldClick();
    void minDepthDirty();

    forms::DesignFormConventions *conventions_;
    std::string selectedProfile_;
    std::string lastAppliedProfile_;
};
