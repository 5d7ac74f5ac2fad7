#pragma once
// The design wizard's third page, "Design Defaults": concrete type, grade and densities, the
// deflection limits, the load factors, the end anchors with their steel-fibre adjustment factor
// and the modular ratio. Its fields stay closed until the "Modify Design Defaults" box opens
// them. Next stores the page, computes the steel-fibre fire load, checks the stored defaults
// (DesignDefaultsValidation), runs the design and moves on to the results; Back stores and
// returns to the loading; Cancel closes the wizard without storing.
//
// The rules, storing and checks are functions over the design data (DesignDefaultsRules,
// DesignDefaultsChecks); the page gathers its boxes for them and applies what they answer. The
// controls are public members under the names the checks use to point at them.

#include <QWidget>
#include <cstdint>
#include <string>

#include "forms/common/DesignFormConventions.h"
#include "forms/wizard/DesignDefaultsRules.h"

class QPushButton;
class QS2CheckBox;
class QS2Label;
class QS2OptionButton;
class QSComboBox;
class QSTextBox;

class frmFDWizard3 : public QWidget {
    Q_OBJECT
public:
    // Client area of the page, twips.
    static constexpr int kWidth_tw = 9990;
    static constexpr int kHeight_tw = 6555;
    static constexpr const char *kCaption = "Velantrix Design Wizard - Page 3 of 4";
    // The window-position section the four wizard pages share.
    static constexpr const char *kSection = "VelantrixDesignWizard";
    // The colour of a focused option's caption and of the fibre word mark, &HEF8C00.
    static constexpr uint32_t kHighlightColour = 0xEF8C00u;

    // Builds the page and runs its load: every field closed, then filled from the design data.
    explicit frmFDWizard3(forms::DesignFormHost &host, QWidget *parent = nullptr);
    ~frmFDWizard3() override;

    forms::DesignFormConventions &conventions() const { return *conventions_; }
    bool Dirty() const { return conventions_->Dirty(); }
    bool Loading() const { return conventions_->Loading(); }

    // Stores the page into the design data (Back and Next).
    void SaveControls();
    // Checks the stored defaults, with the steel-fibre fire load Next last had worked out. Not
    // silent, a failure is shown, the modify box ticked and the control concerned focused when
    // it can take the focus; silent, nothing on the page changes.
    bool IsValid(bool Silent);

    // Switch and heading.
    QS2Label *lblTitle, *Label1, *lblModify;
    QS2CheckBox *chkModify;

    // Concrete.
    QS2Label *lblConcrete, *lblNormalWeight, *lblLightweight, *lblGrade, *lblUnit2, *lblDensity,
        *lblUnit3, *lblWet, *lblDry;
    QS2OptionButton *optNormalWeight, *optLightweight;
    QSComboBox *cboGrade;
    QSTextBox *txtWet, *txtDry;

    // Deflection limits.
    QS2Label *lblDeflectionLimits, *lblUnit4, *lblUnit5, *lblDL_ConstructionStageLimit, *lblUnit6,
        *lblDL_SuperLoadLimit, *lblUnit7, *lblDL_TotalLoadLimit;
    QSTextBox *txtDL_ConstructionStageLimit_Ratio, *txtDL_ConstructionStageLimit_mm,
        *txtDL_SuperLoadLimit_Ratio, *txtDL_SuperLoadLimit_mm, *txtDL_TotalLoadLimit_Ratio;

    // Load factors.
    QS2Label *lblLoadFactors, *lblLF_ConstructionLoad, *lblLF_DeadLoad, *lblLF_SuperLoad,
        *lblLF_FireLoad, *lblLF_OfficeAreas;
    QSTextBox *txtLF_ConstructionLoad, *txtLF_DeadLoad, *txtLF_SuperLoad, *txtLF_FireLoad;

    // End anchors and the modular ratio.
    QS2Label *lblAnchor, *lblNumber, *lblUnit8, *lblStrength_kN, *lblUnit9, *lblHeight_mm,
        *lblUnit10, *lblStrovaneReductionFactor, *lblStrovaneLogo, *lblStrovaneCopyright,
        *lblModularRatio, *lblNote;
    QSTextBox *txtAnchorsPerMetre, *txtStrength_kN, *txtHeight_mm, *txtStrovaneReductionFactor,
        *txtModularRatio;

    QPushButton *cmdCancel, *cmdBack, *cmdNext, *cmdFinish;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Layout (frmFDWizard3_Layout.cpp).
    void buildLayout();
    void setUpInputs();
    void enableGroup(wizard::DefaultsGroup group, bool enabled);

    // Load, handlers and commands (frmFDWizard3.cpp).
    void formLoad();
    void LoadControls();
    // The box of a number of the page's table.
    QSTextBox *numberBox(const wizard::DefaultsNumber &number) const;
    void connectHandlers();
    wizard::DefaultsState state() const;
    void apply(const wizard::DefaultsChanges &changes);
    void modifyClick();
    void concreteTypeClick(bool lightweight);
    void gradeLostFocus();
    void nextClick();
    void backClick();
    void cancelClick();
    void focusFailure(const std::string &controlName);

    forms::DesignFormConventions *conventions_;
    float fibreFireLoad_kN_m2_ = 0;
};
