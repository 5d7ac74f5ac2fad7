#pragma once
// The load guides of the partial-load rows: a small window over the main window's document
// area in which the user enters one row's load on a fixed plan diagram of the slab. A guide
// edits row n of whichever host is registered with the partial-load module, hides the host
// while it is open, writes the row back on OK (after its checks) and puts the row's previous
// type back on Cancel. The area and point guides differ only in what LoadGuideSpec holds; the
// line guide adds its choice of direction through the hooks below.

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>
#include <cstdint>

#include "forms/partialloads/LoadGuideRules.h"

class QPushButton;
class QS2Label;
class QSTextBox;

namespace forms {
class DesignFormConventions;
class DesignFormHost;
} // namespace forms

namespace basPALoads {

class ColourSwatch;

// One of the guide's seven boxes: its name on the form, its place (twips) and its help text.
struct GuideBoxSpec {
    const char *Name;
    int Left, Top, Width;
    const char *Help;
};

// The help texts of the position and extent boxes, alike on every guide.
inline constexpr const char *kXStartHelp =
    "Enter the distance from the left side to the start of the load (0 - 9.999 m)";
inline constexpr const char *kAlongHelp =
    "Enter the distance from the X start point to the end of the load towards the span right "
    "side (0.001 - 9.999 m)";
inline constexpr const char *kYStartHelp =
    "Enter the distance from the slab on the plan bottom edge to the start of the load (0 - "
    "9.999 m)";
inline constexpr const char *kAcrossHelp =
    "Enter the distance from the Y start point to the end of the load towards the slab on the "
    "plan top edge (0.001 - 9.999 m)";

struct LoadGuideSpec {
    const char *FormName;      // also the section of its window position
    const char *CaptionSuffix; // after "Partial Area Load n"
    int Width_tw, Height_tw;
    std::array<GuideBoxSpec, 7> Boxes; // in GuideBox order
    int LoadLabelLeft;                 // left of the load captions; 0: right-aligned to the box
    const char *LoadMask;
    const char *Unit; // of the loads, in the unit labels and the limit messages
    double Limit;
    int OkLeft, CancelLeft;
    QRect Slab_tw, LoadSquare_tw;
    const char *LoadSquareName;
    const char *PunchingNote; // nullptr: none
    bool TicksConcentrated;   // OK ticks the row's Concentrated box
    bool FibreFocus;          // OK moves to the next guide button in the steel-fibre case
    // The Y start caption stands above its box: left of it there is no room between the
    // window's edge and the box, which sits against the slab's dimension line.
    bool YStartCaptionAbove;
};

class LoadGuideForm : public QWidget {
    Q_OBJECT
public:
    LoadGuideForm(const LoadGuideSpec &spec, forms::DesignFormHost &host, int16_t loadNumber,
                  QWidget *parent = nullptr);
    ~LoadGuideForm() override;

    int16_t LoadNumber() const { return loadNumber_; }
    QSTextBox *Box(GuideBox box) const { return boxes_[static_cast<int>(box)]; }
    // The boxes by their index on the point and line guides: 0 X start, 6 length (the extent
    // along the span), 4 Y start, 5 width (across), 1 dead, 2 permanent super, 3 temporary
    // super load; the buttons 0 OK, 1 Cancel.
    QSTextBox *txtTextBox(int index) const;
    QPushButton *cmdCommandButton(int index) const {
        return index == 0 ? OkButton() : CancelButton();
    }
    // The load square's fill colour (&H00BBGGRR).
    uint32_t LoadColourShown() const;
    QPushButton *OkButton() const { return cmdOk_; }
    QPushButton *CancelButton() const { return cmdCancel_; }
    forms::DesignFormConventions &conventions() const { return *conventions_; }

    // OK's checks over what the boxes show: the first failing step, or none.
    GuideCheck Check() const;
    // The button handlers; the plan preview's key relay runs them too. Both do nothing once
    // the guide is closing.
    void OkClick();
    void CancelClick();
    // The control Alt+A relayed from the plan preview focuses; nullptr: the key does nothing.
    virtual QWidget *ChosenDirection() const { return nullptr; }

protected:
    // Builds the controls and runs the guide's load. Every guide's constructor ends with it, so
    // that the hooks below run as the guide's own.
    void Load();
    // Controls that come before the seven boxes in the tab order.
    virtual void buildLeadingControls() {}
    // The last steps of the load: the row's values into the boxes, then the first focus.
    virtual void fillFromRow();
    // OK's checks over the boxes' texts.
    virtual GuideCheck checkEntries(const GuideEntries &entries) const;
    // OK's first step once every check has passed, before row n is written.
    virtual void writeRowExtras(int16_t) {}

    void paintEvent(QPaintEvent *event) override;

    const LoadGuideSpec &spec() const { return spec_; }
    // The caption before a box and the unit after it.
    QS2Label *CaptionLabel(GuideBox box) const { return captions_[static_cast<int>(box)]; }
    QS2Label *UnitLabel(GuideBox box) const { return units_[static_cast<int>(box)]; }
    ColourSwatch *LoadShape() const { return loadSquare_; }
    // Moves a caption clear of the box it names (with its unit) in the font the window uses.
    static void KeepCaptionClear(QS2Label *caption, QWidget *box, QWidget *unit);
    // A caption sits this far below the top of the box it names, level with the box's text.
    static constexpr int kCaptionDrop_tw = 45;

private:
    void buildLayout();
    void boxChange(GuideBox box);
    void closeGuide();

    const LoadGuideSpec &spec_;
    int16_t loadNumber_;
    forms::DesignFormConventions *conventions_;
    std::array<QSTextBox *, 7> boxes_{};
    std::array<QS2Label *, 7> captions_{};
    std::array<QS2Label *, 7> units_{};
    QPushButton *cmdOk_ = nullptr;
    QPushButton *cmdCancel_ = nullptr;
    ColourSwatch *loadSquare_ = nullptr;
    bool closing_ = false;
};

// Opens the guide of a row's type (list index 0 area, 1 line, 2 point) for row n of the
// registered host, beside the host's window; the guide's load hides the host. Another type
// opens nothing.
// The guide, or nullptr.
LoadGuideForm *OpenLoadGuide(forms::DesignFormHost &host, int16_t typeIndex, int16_t n);

// Gives a host or a guide the first look at its keys: the plan preview's access keys, then the
// form's own access keys, before the main window's menus.
void PreviewKeysFirst(QWidget *form, const char *what);

} // namespace basPALoads
