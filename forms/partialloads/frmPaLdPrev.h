#pragma once
// The partial-load plan preview: a tool window in the main window's document area that draws
// the slab in plan (span left to right, width bottom to top) with the five loads of the
// registered host in their colours, the open guide's unsaved load in place of its row. Its two
// boxes edit the registered host's span and slab width; keys pressed in it drive the visible
// host or guide.

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>

#include "forms/partialloads/PartialLoadHost.h"
#include "forms/partialloads/PreviewPlan.h"

class QS2Label;
class QSTextBox;

namespace forms {
class DesignFormConventions;
class DesignFormHost;
} // namespace forms

namespace basPALoads {
class ColourSwatch;
}

class frmPaLdPrev : public QWidget, public basPALoads::PartialLoadPreview {
    Q_OBJECT
public:
    // Builds the window and runs its load: the boxes from the host's span and width, the
    // layout from the main window's document area.
    explicit frmPaLdPrev(forms::DesignFormHost &host, QWidget *parent = nullptr);
    ~frmPaLdPrev() override;

    // Puts the preview behind the hosts' "Preview &areas" box.
    static void Install(forms::DesignFormHost &host);

    QWidget *PreviewForm() override { return this; }
    void RefreshPlan() override;
    void FocusSlabWidthBox() override;
    void FocusSpanBox() override;
    bool Closing() const override { return closing_; }

    // The plan table as the picture draws it now: the host's rows, the open guide's load.
    static basPALoads::PlanTable CurrentPlan();

    // Offers a key to the visible host or guide; true when consumed.
    bool RelayKey(int16_t &KeyCode, int16_t Shift);

    // 0 the span, 1 the slab width.
    std::array<QSTextBox *, 2> txtText{};
    QWidget *picPictureBox = nullptr;
    std::array<basPALoads::ColourSwatch *, 5> shpShape{};
    forms::DesignFormConventions &conventions() const { return *conventions_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void formLoad();
    void textChange(int index);
    void layOut();
    void setWindowSize(int32_t width_tw, int32_t height_tw);
    basPALoads::PreviewSizes currentSizes() const;
    void formUnload();

    forms::DesignFormConventions *conventions_;
    basPALoads::PreviewSizes sizes_{};
    bool guard_ = false;
    bool closing_ = false;
    bool shown_ = false;
};
