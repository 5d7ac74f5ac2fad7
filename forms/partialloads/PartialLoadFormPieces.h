#pragma once
// Pieces the partial-load forms share: the row's guide button with its arrowhead, the colour
// swatch of a load, showing and hiding a form with its frame in the main window's document
// area, opening a form beside another one, and the plan preview's opening and closing.

#include <QPushButton>
#include <cstdint>
#include <functional>

class QMdiSubWindow;

namespace basPALoads {

// A small button showing a right-pointing arrowhead (the guide button of a row).
class GuideArrowButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A solid rectangle in a form colour value (&H00BBGGRR).
class ColourSwatch : public QWidget {
public:
    ColourSwatch(uint32_t vbColour, QWidget *parent);
    uint32_t FillColor() const { return colour_; }
    void FillColor(uint32_t vbColour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    uint32_t colour_;
};

// Shows or hides a form; a form in the document area is shown and hidden with its frame.
void ShowForm(QWidget *form, bool shown);
bool FormShown(const QWidget *form);
// Closes a form (with its frame in the document area). A form that deletes itself on closing
// is deleted once control returns to the event loop, never under a running handler.
void CloseForm(QWidget *form);

// Opens a new form (deleted when it closes) where `beside` lives: in the same document area,
// made the active window there, or as a window of its own.
void OpenBeside(QWidget *form, QWidget *beside);

// Gives a form the focus: activates its frame in the document area and focuses the widget.
void FocusOnForm(QWidget *form, QWidget *widget);

// The plan preview. Until a preview is put in place opening shows nothing. It opens beside the
// host where the host, which takes the focus back, leaves the plan in view: at the place saved
// for it where that leaves the host's controls clear, else in the corner of the document area
// that covers the least of them and of the host; kept in front of the host where it lies over
// the host but none of its controls, and never while it lies over them.
using PreviewFactory = std::function<QWidget *()>;
void SetPreviewFactory(PreviewFactory factory);
void OpenPreview(QWidget *beside);
// Closes the preview window when it is loaded.
void ClosePreview();

} // namespace basPALoads
