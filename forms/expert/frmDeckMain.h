#pragma once
// The expert-mode input window: every input of a design in one child window of the main
// window (use of product, analysis type, deck profile and gauge, span, slab, loads, fire data
// and design defaults), the four detail dialogs it opens and the Select button. Its handlers
// keep the window consistent while the user edits: they mark the design as changed, enable the
// field groups the choices make relevant (the rules are in ExpertFormRules), put the defaults
// that go with a profile, a concrete type or a grade, keep the load make-up in step with typed
// totals and re-arm the Select command's questions.
//
// The controls are public members under the names the rest of the program uses: the load
// dialogs fill txtDeadLd and txtSuperLd and the defaults dialogs read optCompDesign. The
// partial-load form, opened over this form, is given txtSpan and txtSlabWidth and gives back
// the span, the width and the count of loads for cmdPartialAreaLoads' caption.

#include <QPointer>
#include <QWidget>
#include <span>
#include <string>

#include "forms/common/DesignFormConventions.h"
#include "forms/common/PartialLoadOpener.h"
#include "forms/expert/DetailDialog.h"
#include "forms/expert/ExpertFields.h"
#include "forms/expert/ExpertFormRules.h"

class QFrame;
class QListWidget;
class QPushButton;
class QS2CheckBox;
class QS2Label;
class QS2OptionButton;
class QSComboBox;
class QSTextBox;

class frmDeckMain : public QWidget, public forms::PartialLoadOpener {
    Q_OBJECT
public:
    // Client area of the window, twips. The bottom note takes three lines in the program
    // font, so the window is a line taller than the note's two lines would need.
    static constexpr int kWidth_tw = 9540;
    static constexpr int kHeight_tw = 6780;
    static constexpr const char *kCaption = "Velantrix Design";

    // Builds the window and runs its load: fills every field from the data model.
    explicit frmDeckMain(forms::DesignFormHost &host, QWidget *parent = nullptr);
    ~frmDeckMain() override;

    forms::DesignFormConventions &conventions() const { return *conventions_; }
    bool Dirty() const { return conventions_->Dirty(); }
    bool Loading() const { return conventions_->Loading(); }

    // The results form of the last Select, closed by any edit and by this form's unload.
    QWidget *ResultsForm() const { return resultsForm_; }
    void ResultsForm(QWidget *form) { resultsForm_ = form; }
    void UnloadResultsForm();

    // The control of a field of the Select command; nullptr for Field::None.
    QWidget *FieldControl(expert_select::Field field) const;

    // The detail dialog open over this form, if any.
    forms::DetailDialog *OpenDialog() const { return dialog_; }
    // Opens a detail dialog, as its button does, with the focus on one of its boxes.
    void OpenDialog(const forms::DetailDialogSpec &spec, const char *box);

    // Frames and their title labels.
    QWidget *fraUseOfProduct, *fraAnalysisType, *fraDeck, *fraFireData, *fraSpanDetails,
        *fraDesignDefaults, *fraSlabDetails, *fraLoadings;
    QS2Label *lblUseOfProduct, *lblAnalysisType, *lblZeduzovezDetails, *lblFireData,
        *lblSpanDetails, *lblSlabDetails, *lblLoadings;

    // Use of product, analysis type.
    QS2OptionButton *optCompDesign, *optPermShutt, *optAnalDesign, *optAnalOnly;
    // Deck profile and gauge.
    QListWidget *DeckListBox, *GaugeListBox;

    // Fire data.
    QS2Label *lblFireRating, *lblFireRating_hours, *lblMesh, *lblBarsTrough, *lblBarCentres,
        *lblBarCentres_mm, *lblBarHeight, *lblBarHeight_mm, *lblBarDiameter, *lblBarDiameter_mm,
        *lblBarYield, *lblBarYield_Nmm2;
    QSComboBox *cboFireRating, *cboMesh, *cboBarDiameter, *cboBarYield;
    QS2OptionButton *optBarsTroughNone, *optBarsTroughOne, *optBarsTroughTwo, *optBarsTroughMin;
    QSTextBox *txtBarCentres, *txtBarHeight;

    // Span details.
    QS2Label *lblSpan, *lblSpan_m, *lblSupportWidth, *lblSupportWidth_mm, *lblSpanType,
        *lblNumberOfProps, *lblSpanLocation;
    QSTextBox *txtSpan, *txtSupportWidth;
    QS2OptionButton *optSpanDouble, *optSpanSingle, *optSpanEqual, *optSpanUnequal, *optPropsNone,
        *optPropsOne, *optPropsTwo, *optEnd, *optInternal;

    // Design defaults.
    QS2CheckBox *chkModifyDesignDefaults;
    QS2Label *lblConcrete, *lblConcreteGrade, *lblConcreteGrade_Nmm2, *lblConcreteDensity,
        *lblConcreteDensity_kgm3, *lblConcreteDensityWet, *lblConcreteDensityDry, *lblEndAnchor,
        *lblNoOfEndAnchors, *lblNoOfEndAnchors_perm, *lblEndAnchorStrength,
        *lblEndAnchorStrength_kN, *lblEndAnchorHeight, *lblEndAnchorHeight_mm, *lblModularRatio;
    QS2OptionButton *optConcreteTypeNormalWeight, *optConcreteTypeLightWeight;
    QSComboBox *cboConcreteGrade;
    QSTextBox *txtConcreteDensityWet, *txtConcreteDensityDry, *txtNoOfEndAnchors,
        *txtEndAnchorStrength, *txtEndAnchorHeight, *txtModularRatio;
    QPushButton *cmdDefLimit, *cmdLoadFact;

    // Slab details.
    QS2Label *lblSlabWidth, *lblSlabWidth_m, *lblSlabDepth, *lblSlabDepth_mm, *lblMaxSlabDepth,
        *lblMaxSlabDepth_mm, *lblScreedDepth, *lblScreedDepth_mm;
    QSTextBox *txtSlabWidth, *txtSlabDepth, *txtMaxSlabDepth, *txtScreedDepth;

    // Loadings.
    QS2Label *lblConsLd, *lblDeadLd, *lblSuperLd;
    QSTextBox *txtConsLd, *txtDeadLd, *txtSuperLd;
    QPushButton *cmdUDLDeadLoad, *cmdUDLSuperLoad, *cmdPartialAreaLoads;

    QPushButton *cmdSelectZeduzovez;
    QS2Label *QS2Label1;

    // The caption of the partial-load button for a number of loads.
    static QString PartialLoadsCaption(int numLoads);

    QWidget *OpenerForm() override { return this; }
    float EnteredSpan() const override;
    float EnteredSlabWidth() const override;
    void PartialLoadsEntered(float span_m, float slabWidth_m, int16_t numLoads) override;

signals:
    // The Select button; the command itself is wired by its owner.
    void SelectRequested();

private:
    // Layout (frmDeckMain_Layout.cpp).
    void buildLayout();
    // Load steps (frmDeckMain.cpp).
    void formLoad();
    void setUpHelpTexts();
    void setUpFormats();
    // Gives the number fields the values of the data model.
    void showNumbers(std::span<const expert_select::NumberField> fields);
    void connectHandlers();

    // Handlers (frmDeckMain_Handlers.cpp).
    expert_rules::FormState state() const;
    void apply(const expert_rules::GroupChanges &changes);
    void enableGroup(expert_rules::Group group, bool enabled);
    void deckListClick();
    void refillKeepingText(QSComboBox *combo, const std::vector<std::string> &entries);
    void showStoredFireChoices(const expert_rules::ProfileDefaults &defaults);
    void applyLoadedChoices();
    void compositeClick();
    void shutteringClick();
    void analysisClick(bool analysisAndDesign);
    void spanTypeClick(bool doubleSpan);
    void barOptionClick(expert_rules::BarOption option);
    void concreteTypeClick(bool lightweight);
    void defaultsClick();
    void gradeClick();
    void fireRatingClick();
    void barYieldClick();
    void barYieldKeyUp(int16_t &keyCode);
    void anchorsChange();
    void slabDepthDirty();
    void superLoadDirty();
    void deadLoadLeft();
    void partialAreaLoadsClick();
    void openDialog(const forms::DetailDialogSpec &spec);

    forms::DesignFormConventions *conventions_;
    QPointer<QWidget> resultsForm_;
    QPointer<forms::DetailDialog> dialog_;
    std::string rememberedProfile_;
};
