#pragma once
// The load guides of the partial-load rows: a small window over the main window's document
// area in which the user enters one row's load on a fixed plan diagram of the slab. A guide
// edits row n of whichever host is registered with the partial-load module, hides the host
// while it is open, writes the row back on OK (after its checks) and puts the row's previous
// type back on Cancel. The area and point guides differ only in what LoadGuideSpec holds.

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>
#include <cstdint>

#include "forms/partialloads/LoadGuideRules.h"

class QPushButton;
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
};

class LoadGuideForm : public QWidget {
    Q_OBJECT
public:
    LoadGuideForm(const LoadGuideSpec &spec, forms::DesignFormHost &host, int16_t loadNumber,
                  QWidget *parent = nullptr);
    ~LoadGuideForm() override;

    int16_t LoadNumber() const { return loadNumber_; }
    QSTextBox *Box(GuideBox box) const { return boxes_[static_cast<int>(box)]; }
    // The load square's fill colour (&H00BBGGRR).
    uint32_t LoadColourShown() const;
    QPushButton *OkButton() const { return cmdOk_; }
    QPushButton *CancelButton() const { return cmdCancel_; }
    forms::DesignFormConventions &conventions() const { return *conventions_; }

    // The button handlers; the plan preview's key relay runs them too. Both do nothing once
    // the guide is closing.
    void OkClick();
    void CancelClick();
    // The control Alt+A relayed from the plan preview focuses; nullptr: the key does nothing.
    virtual QWidget *ChosenDirection() const { return nullptr; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void formLoad();
    void boxChange(GuideBox box);
    void closeGuide();

    const LoadGuideSpec &spec_;
    int16_t loadNumber_;
    forms::DesignFormConventions *conventions_;
    std::array<QSTextBox *, 7> boxes_{};
    QPushButton *cmdOk_ = nullptr;
    QPushButton *cmdCancel_ = nullptr;
    ColourSwatch *loadSquare_ = nullptr;
    bool closing_ = false;
};

// Opens the guide of a row's type (list index 0 area, 2 point) for row n of the registered
// host, beside the host's window; the guide's load hides the host. Another type opens nothing.
// The guide, or nullptr.
LoadGuideForm *OpenLoadGuide(forms::DesignFormHost &host, int16_t typeIndex, int16_t n);

// A key the host or a guide sees first: offered to the plan preview's access keys. True when
// the preview consumed it.
bool OfferKeyToPreview(QObject *watched, QEvent *event);

} // namespace basPALoads
