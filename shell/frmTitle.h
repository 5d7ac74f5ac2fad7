#pragma once
// The title window: the firm's title picture over the main window while the program starts.
// A key press or a click on the picture closes it.

#include <QImage>
#include <QSize>
#include <string>

#include "shell/ShellDialog.h"

class QLabel;
class clsTovrin;

class frmTitle : public shell::ShellDialog {
public:
    frmTitle(const clsTovrin &tovrin, const shell::ShellWindowLinks &links);

    // Reads the picture and sizes the window to it. A missing file, or one that is no
    // readable picture, gives the warning "Unable to Access Image File: " and False; the
    // window is then not to be shown.
    bool OpenImage(const std::string &ImageFileName);

    // The window's size (twips) for a picture's size (twips): a 15-twip margin on every side.
    static QSize WindowSizeForPicture(QSize pictureTwips);

    QLabel *imgTitle() const { return imgTitle_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *imgTitle_;
    std::string path_;
};
