#pragma once
// Keeps the controls of a sizable form in place as the form is resized: a list of rules, each
// moving or stretching one object against the edges of another by a border, applied in the
// order they were added on every resize of the form, followed by the Resize event. The control
// shows as a size grip in the bottom-right corner of its container (hidden while the form is
// maximised) and can hold the form between a minimum and a maximum size.
//
// Objects in rules are the host form itself (measured by its client area), a line (any
// QObject offering controls::ResizeLine), or any other widget (its geometry in its parent).
// Borders are in twips; a rule's object that has gone by the time it applies is passed over.
//
// Size limits are twips of the form's outer size; 0 or less leaves a side free. While
// LimitFormSize is on they become the form window's minimum and maximum size, which Qt applies
// at once to a window outside them, switching LimitFormSize on included (the limits otherwise
// only hold back the user's dragging). Switched off, the window's own limits come back.
//
// Properties are overloaded getter/setter pairs; every setter emits PropertyChanged.

#include <QPointer>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "controls/QS3_Resize/QS3_ResizeExport.h"
#include "controls/support/PropertyBag.h"

namespace controls {
class SizeGrip;
}

class QS3_RESIZE_EXPORT QSResize : public QWidget {
    Q_OBJECT

public:
    enum eResizerRules : int32_t {
        Align_TopToBottom = 0,
        Align_BottomToBottom = 1,
        Align_BottomToTop = 2,
        Align_LeftToLeft = 3,
        Align_LeftToRight = 4,
        Align_RightToLeft = 5,
        Align_RightToRight = 6,
        SizeTo_Bottom = 7,
        SizeTo_Top = 8,
        SizeTo_Left = 9,
        SizeTo_Right = 10,
        SizeTo_Width = 11,
    };

    explicit QSResize(QWidget *parent = nullptr);
    ~QSResize() override;

    // Persistence. A freshly constructed control holds the defaults of an empty bag; reading
    // (like construction and every change of parent) binds the control to its host form.
    void InitProperties();
    void ReadProperties(const controls::PropertyBag &bag);
    void WriteProperties(controls::PropertyBag &bag) const;

    // Appends a rule; nothing is checked or applied until the next resize.
    void AddControlRule(QObject *Control, int32_t Rule, QObject *Source, int32_t Border);
    // Applies every rule, first added first, raises Resize and puts the grip in its corner.
    // Throws std::invalid_argument for an object that is neither the form, a line nor a widget;
    // the rules after it are not applied.
    void Resize();

    bool LimitFormSize() const { return limitFormSize_; }
    void LimitFormSize(bool value);
    float MinFormWidth() const { return minFormWidth_; }
    void MinFormWidth(float value);
    float MaxFormWidth() const { return maxFormWidth_; }
    void MaxFormWidth(float value);
    float MinFormHeight() const { return minFormHeight_; }
    void MinFormHeight(float value);
    float MaxFormHeight() const { return maxFormHeight_; }
    void MaxFormHeight(float value);

    QWidget *host() const { return host_; }
    int ruleCount() const { return static_cast<int>(rules_.size()); }
    controls::SizeGrip *sizeGrip() const { return grip_; }

signals:
    // The Resize event (the name Resize is the method): raised once per run, after all rules.
    void Resized();
    void PropertyChanged(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct ResizeRule {
        int32_t Rule;
        QPointer<QObject> Source;
        QPointer<QObject> Control;
        int32_t Border;
    };
    // Edges in pixels, right and bottom exclusive.
    struct Edges {
        int left, top, right, bottom;
    };

    void notify(const char *name);
    void bindToHost();
    void applyRule(const ResizeRule &rule);
    bool isForm(const QObject *object) const;
    Edges measure(QObject *object, bool raiseWidget) const;
    void write(QObject *object, const Edges &edges) const;
    void placeGrip();

    // Size limits on the host window.
    void applyLimits();
    void releaseLimits();

    std::vector<ResizeRule> rules_;
    bool limitFormSize_ = false;
    float minFormWidth_ = 0;
    float maxFormWidth_ = 0;
    float minFormHeight_ = 0;
    float maxFormHeight_ = 0;

    controls::SizeGrip *grip_ = nullptr;
    QPointer<QWidget> host_;
    QPointer<QWidget> limitedWindow_; // the window whose own limits were put aside
    QSize ownMinimum_;
    QSize ownMaximum_;
    bool applying_ = false;
};
