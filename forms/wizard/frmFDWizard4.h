#pragma once
// The design wizard's last page, "Results": the deck the design reached with its verdict, the
// inputs the design used and the table of design checks, the governing check marked. For a
// mesh design it tries the same slab with steel fibres and, when that passes, offers to switch;
// a switch changes the design data, runs the design again, shows its results and keeps them as
// the design document's last. While it is the active window the design may be saved and printed.
//
// What the labels show is worked out without a window (ResultsLayout); the trial and the
// switches are functions over the design data (FibreAlternative). The page applies them.

#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

#include "forms/common/DesignFormConventions.h"
#include "forms/wizard/FibreAlternative.h"
#include "forms/wizard/ResultsLayout.h"

class QFrame;
class QPushButton;
class QS2Label;

class frmFDWizard4 : public QWidget {
    Q_OBJECT
public:
    // Client area of the page, twips.
    static constexpr int kWidth_tw = 9990;
    static constexpr int kHeight_tw = 6555;
    static constexpr const char *kCaption = "Velantrix Design Wizard - Page 4 of 4";
    // The window-position section the four wizard pages share.
    static constexpr const char *kSection = "VelantrixDesignWizard";
    static constexpr const char *kOfferText =
        "Select this button to view the Strovane design results\r\rStrovane Fibres are a "
        "viable alternative to the selected mesh reinforcement method and may provide a more "
        "economic solution";
    static constexpr const char *kWayBackText =
        "Select this button to return to viewing the mesh design results";

    // Builds the page and runs its load on the results of the design run, the steel-fibre trial
    // included. checks: the trial's silent checks; by default the wizard pages' own.
    frmFDWizard4(forms::DesignFormHost &host, const results::DesignResults &results,
                 QWidget *parent = nullptr);
    frmFDWizard4(forms::DesignFormHost &host, const results::DesignResults &results,
                 std::vector<wizard::TrialCheck> checks, QWidget *parent = nullptr);

    forms::DesignFormConventions &conventions() const { return *conventions_; }
    bool Dirty() const { return conventions_->Dirty(); }
    bool Loading() const { return conventions_->Loading(); }
    int32_t ReinforcementTypeAtLoad() const { return reinforcementTypeAtLoad_; }
    wizard::FibreChoice Choice() const { return choice_; }

    // A label by its control name; nullptr when the page has none.
    QS2Label *label(const char *name) const;
    // Whether frame line n (1 to 30) is drawn.
    bool LineVisible(int n) const { return lineVisible_.at(static_cast<std::size_t>(n - 1)); }

    QPushButton *cmdCancel, *cmdBack, *cmdPage1, *cmdPage2, *cmdFinish;
    QPushButton *cmdToggleToStrovane, *cmdToggleToMesh;
    QS2Label *lblToggleMessage;

    // The 78 x 21 word mark on the steel-fibre button; white is transparent.
    static QPixmap FibreWordMark();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Layout (frmFDWizard4_Layout.cpp).
    void buildLayout();
    void applyLayout(const wizard::ResultsLayout &layout);
    // Moves the values of a group right where a caption of the group would run into its value.
    void keepCaptionsClear(const wizard::ResultsLayout &layout);
    void applyChoice(wizard::FibreChoice choice);

    // Load and handlers (frmFDWizard4.cpp).
    void formLoad();
    void ShowResults();
    void connectHandlers();
    void toggleToStrovaneClick();
    void toggleToMeshClick();
    void toggle(bool toFibres);
    // Shows the results of a new run from now on and keeps them as the design's last.
    void keep(results::DesignResults results);
    void leaveFor(int page);
    void finishClick();
    void cancelClick();
    // The page sees every key first: Alt+D and Alt+M are its own, then its buttons' access keys
    // (Alt+F presses Finish), before any menu title of the same letter.
    void installKeyPreview();
    // The button Alt and this key press (D steel fibres, M mesh); nullptr for other keys.
    QPushButton *toggleForKey(int16_t KeyCode, int16_t Shift) const;

    forms::DesignFormConventions *conventions_;
    // The results on display.
    results::DesignResults results_;
    std::vector<wizard::TrialCheck> checks_;
    std::vector<QS2Label *> labels_; // in the order of ResultsLayout::Home()
    std::array<bool, 30> lineVisible_{};
    // The group frames, in the order of wizard::kResultsFrames.
    std::vector<QFrame *> frames_;
    int32_t reinforcementTypeAtLoad_ = 0;
    wizard::FibreChoice choice_ = wizard::FibreChoice::None;
};
