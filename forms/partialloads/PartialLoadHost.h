#pragma once
// How the partial-load module reaches the rows of whichever host is open (the expert entry
// form or wizard page 2) without naming it, and the plan preview without loading it.
//
// A host implements PartialLoadHost and registers itself as the first step of its load and
// withdraws as the last step of its unload. The registration is weak: a host window that is
// destroyed reads as no host. With no host every routing operation is inert: reads give 0 (or
// no control) and writes do nothing.

#include <QPointer>
#include <cstdint>

#include "forms/partialloads/PartialLoadRows.h"

class QAbstractButton;
class QS2CheckBox;
class QSComboBox;
class QSTextBox;
class QWidget;

namespace basPALoads {

// The controls of one row of a host: the type box ("Area", "Line", "Point"), the seven number
// boxes, the Concentrated box and the guide button.
struct LoadRow {
    QSComboBox *TypeBox = nullptr;
    QSTextBox *DeadBox = nullptr;
    QSTextBox *PermBox = nullptr;
    QSTextBox *TempBox = nullptr;
    QSTextBox *XStartBox = nullptr;
    QSTextBox *DimAlongBox = nullptr;
    QSTextBox *YStartBox = nullptr;
    QSTextBox *DimAcrossBox = nullptr;
    QS2CheckBox *ConcentratedBox = nullptr;
    QAbstractButton *GuideButton = nullptr;

    QSTextBox *Box(RowField field) const;
};

class PartialLoadHost {
public:
    virtual ~PartialLoadHost() = default;
    // The host's window: hidden while a guide is open, and the test of the registration's life.
    virtual QWidget *HostForm() = 0;
    // The controls of row n, 1 to 5.
    virtual LoadRow LoadRowControls(int16_t n) = 0;
    // The host's "Preview &areas" box.
    virtual QS2CheckBox *PreviewAreasBox() = 0;
    // Where a guide's OK on the last row puts the focus: the entry form's OK, the wizard
    // page's Next.
    virtual QWidget *ConfirmButton() { return nullptr; }

    // The span and slab width (m) the host's partial loads must fit, as the host holds them
    // until it stores them or hands them back: the plan preview shows them and may change them.
    // A host that keeps no span of its own holds them here.
    virtual float SlabSpan_m() const { return span_m_; }
    virtual void SlabSpan_m(float m) { span_m_ = m; }
    virtual float SlabWidth_m() const { return slabWidth_m_; }
    virtual void SlabWidth_m(float m) { slabWidth_m_ = m; }

private:
    float span_m_ = 0;
    float slabWidth_m_ = 0;
};

// The registered host, or nullptr. Registering replaces the previous host; nullptr withdraws.
PartialLoadHost *ActiveForm();
void ActiveForm(PartialLoadHost *host);

// The span and slab width (m) the registered host's partial loads must fit; 0 with no host,
// and setting them with no host does nothing.
float Span();
void Span(float m);
float SlabWidth();
void SlabWidth(float m);

// Routing of row n (1 to 5; another row raises the subscript error). The number boxes pass
// their numeric value as a single, loads in the row's current unit, unconverted.
float RowValue(RowField field, int16_t n);
void RowValue(RowField field, int16_t n, float value);
void Concentrated(int16_t n, bool ticked);
QSComboBox *LoadTypeBox(int16_t n);

// The routing operations by name: XStart(2), XStart(2, 1.5f), ...
#define VX_PALOADS_ROUTE(Name)                                                                     \
    inline float Name(int16_t n) {                                                                 \
        return RowValue(RowField::Name, n);                                                        \
    }                                                                                              \
    inline void Name(int16_t n, float value) {                                                     \
        RowValue(RowField::Name, n, value);                                                        \
    }
VX_PALOADS_ROUTE(XStart)
VX_PALOADS_ROUTE(DimAlongSpan)
VX_PALOADS_ROUTE(YStart)
VX_PALOADS_ROUTE(DimAcrossSpan)
VX_PALOADS_ROUTE(DeadLoad)
VX_PALOADS_ROUTE(SuperLoadPerm)
VX_PALOADS_ROUTE(SuperLoadTemp)
#undef VX_PALOADS_ROUTE

// Ticks or clears the host's "Preview &areas" box; the preview clears it as it closes.
void PreviewChecked(bool checked);

// What the plan preview offers the module while it is open; the preview registers itself
// (weakly, like a host) and withdraws with nullptr.
class PartialLoadPreview {
public:
    virtual ~PartialLoadPreview() = default;
    // The preview window, named "frmPaLdPrev".
    virtual QWidget *PreviewForm() = 0;
    // Repaints the plan at once from the current row values.
    virtual void RefreshPlan() = 0;
    // Focus to the slab-width box (Alt+H) and to the span box (Alt+P).
    virtual void FocusSlabWidthBox() = 0;
    virtual void FocusSpanBox() = 0;
    // True once the preview is closing: a request to close it then does nothing more.
    virtual bool Closing() const { return false; }
};
void RegisterPreview(PartialLoadPreview *preview);

// Redraws the plan when the preview is open and visible; never opens it.
void RefreshPreview();
// The preview's access keys from a host or guide: Alt+H and Alt+P move the focus into the
// visible preview and consume the key (KeyCode := 0); any other key is left alone.
void PreviewHotKeys(int16_t &KeyCode, int16_t &Shift);
// Whether PreviewHotKeys would use the key now.
bool PreviewTakesKey(int16_t KeyCode, int16_t Shift);

} // namespace basPALoads
