/*
 * Routes the partial-load module's row, span and preview operations to whichever host and preview
 * have registered, through two file-scope weak registrations. Each registration holds at most one
 * object, and a new registration replaces the old. Row operations check the row number before
 * looking for a host, then read or write the host's controls directly. The preview is reached only
 * while it is both registered and shown, which also decides whether its Alt access keys are taken.
 */
#include "forms/partialloads/PartialLoadHost.h"

#include <QWidget>

#include "common/clsCommon.h"
#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "enginedata/VbErrors.h"
#include "platform/Variant.h"

namespace basPALoads {

namespace {

// A registration lives only as long as its window: the pointer to the interface is used only
// while the guarded window still exists.
template <typename Interface> struct WeakRegistration {
    Interface *object = nullptr;
    QPointer<QWidget> window;

    // The QPointer clears when the window is destroyed, so a dangling interface pointer reads as
    // nullptr even though object is still set.
    Interface *get() const { return object && window ? object : nullptr; }
    void set(Interface *o, QWidget *w) {
        // Registering without a window stores no object, so get() gives nullptr at once.
        object = w ? o : nullptr;
        window = w;
    }
};

WeakRegistration<PartialLoadHost> host;
WeakRegistration<PartialLoadPreview> preview;

void CheckRow(int16_t n) {
    // The row check comes before the host lookup in every caller, so row 0 or 6 raises the
    // subscript error even when no host is registered.
    if (n < 1 || n > 5)
        throw vxerr::SubscriptOutOfRange("basPALoads");
}

// The preview is reached only while its window is loaded and visible.
PartialLoadPreview *VisiblePreview() {
    PartialLoadPreview *p = preview.get();
    // Visibility is asked of clsCommon by the form name "frmPaLdPrev", not of the registered
    // window.
    if (!p || !clsCommon().FormVisible("frmPaLdPrev"))
        return nullptr;
    return p;
}

} // namespace

QSTextBox *LoadRow::Box(RowField field) const {
    switch (field) {
    case RowField::DeadLoad:
        return DeadBox;
    case RowField::SuperLoadPerm:
        return PermBox;
    case RowField::SuperLoadTemp:
        return TempBox;
    case RowField::XStart:
        return XStartBox;
    case RowField::DimAlongSpan:
        return DimAlongBox;
    case RowField::YStart:
        return YStartBox;
    case RowField::DimAcrossSpan:
        return DimAcrossBox;
    }
    // Only a value outside the seven enumerators gets here; callers treat nullptr as a row without
    // that box.
    return nullptr;
}

PartialLoadHost *ActiveForm() {
    return host.get();
}

void ActiveForm(PartialLoadHost *form) {
    // The host's own window guards the registration; nullptr withdraws it.
    host.set(form, form ? form->HostForm() : nullptr);
}

float Span() {
    const PartialLoadHost *h = ActiveForm();
    return h ? h->SlabSpan_m() : 0.0f;
}

void Span(float m) {
    if (PartialLoadHost *h = ActiveForm())
        h->SlabSpan_m(m);
}

float SlabWidth() {
    const PartialLoadHost *h = ActiveForm();
    return h ? h->SlabWidth_m() : 0.0f;
}

void SlabWidth(float m) {
    if (PartialLoadHost *h = ActiveForm())
        h->SlabWidth_m(m);
}

float RowValue(RowField field, int16_t n) {
    CheckRow(n);
    PartialLoadHost *h = ActiveForm();
    if (!h)
        return 0.0f;
    QSTextBox *box = h->LoadRowControls(n).Box(field);
    // A missing box reads as 0. A present box's value is converted to a single as it is, in the
    // row's unit.
    return box ? vx::ToSingle(box->NumericValue()) : 0.0f;
}

void RowValue(RowField field, int16_t n, float value) {
    CheckRow(n);
    PartialLoadHost *h = ActiveForm();
    if (!h)
        return;
    if (QSTextBox *box = h->LoadRowControls(n).Box(field))
        box->NumericValue(vx::Variant(value));
}

void Concentrated(int16_t n, bool ticked) {
    CheckRow(n);
    PartialLoadHost *h = ActiveForm();
    if (!h)
        return;
    if (QS2CheckBox *box = h->LoadRowControls(n).ConcentratedBox)
        box->IsChecked(ticked);
}

QSComboBox *LoadTypeBox(int16_t n) {
    CheckRow(n);
    PartialLoadHost *h = ActiveForm();
    return h ? h->LoadRowControls(n).TypeBox : nullptr;
}

void PreviewChecked(bool checked) {
    PartialLoadHost *h = ActiveForm();
    if (!h)
        return;
    if (QS2CheckBox *box = h->PreviewAreasBox())
        box->IsChecked(checked);
}

void RegisterPreview(PartialLoadPreview *p) {
    preview.set(p, p ? p->PreviewForm() : nullptr);
}

void RefreshPreview() {
    if (PartialLoadPreview *p = VisiblePreview())
        p->RefreshPlan();
}

namespace {
// The Shift test is a bit test, so Shift 4 and Shift 5 both pass while Shift 1 fails.
constexpr int16_t kAltMask = 4;
constexpr int16_t kKeyH = 72; // access key of the slab-width label
constexpr int16_t kKeyP = 80; // access key of the span label
} // namespace

bool PreviewTakesKey(int16_t KeyCode, int16_t Shift) {
    // The same test as PreviewHotKeys, but without moving the focus or clearing the key.
    return (Shift & kAltMask) != 0 && (KeyCode == kKeyH || KeyCode == kKeyP) &&
           VisiblePreview() != nullptr;
}

void PreviewHotKeys(int16_t &KeyCode, int16_t &Shift) {
    PartialLoadPreview *p = VisiblePreview();
    if (!p || (Shift & kAltMask) == 0)
        return;
    if (KeyCode == kKeyH) {
        p->FocusSlabWidthBox();
        // A KeyCode of 0 marks the key as consumed for the caller; Shift is never changed.
        KeyCode = 0;
    } else if (KeyCode == kKeyP) {
        p->FocusSpanBox();
        KeyCode = 0;
    }
}

} // namespace basPALoads
