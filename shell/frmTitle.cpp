/*
 * A frameless title window that shows one picture. The constructor creates the picture label,
 * watches its events and sets a design-size window whose position is never saved. OpenImage is
 * meant to run before the window is shown: it loads the file, warns and returns false on failure,
 * and otherwise places the picture inside a 15-twip margin and fixes the window to the picture
 * plus margins. Any key, or a mouse press on the picture, closes the window.
 */
#include "shell/frmTitle.h"

#include <QEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

#include "common/clsCommon.h"
#include "platform/VbText.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Twips.h"
#include "shell/clsTovrin.h"

namespace {
constexpr int kDesignWidth_tw = 4875;
constexpr int kDesignHeight_tw = 3600;
constexpr int kMargin_tw = 15;
} // namespace

frmTitle::frmTitle(const clsTovrin &tovrin, const shell::ShellWindowLinks &links)
    : ShellDialog(links, "frmTitle", Qt::Dialog | Qt::FramelessWindowHint),
      imgTitle_(new QLabel(this)) {
    imgTitle_->setObjectName("imgTitle");
    // The filter is what lets eventFilter below see mouse presses on the label, which would
    // otherwise never reach this window.
    imgTitle_->installEventFilter(this);
    shell::PlaceTwips(this, 0, 0, kDesignWidth_tw, kDesignHeight_tw);

    // The title keeps no place of its own and sets no help line.
    setUpPersistence(kDesignHeight_tw, kDesignWidth_tw, nullptr, tovrin.PathToWindowPositionsINI(),
                     false);
}

QSize frmTitle::WindowSizeForPicture(QSize pictureTwips) {
    // Worked example: a picture of 4845 by 3570 twips gives 4875 by 3600, which is exactly the
    // design size.
    return {pictureTwips.width() + 2 * kMargin_tw, pictureTwips.height() + 2 * kMargin_tw};
}

bool frmTitle::OpenImage(const std::string &ImageFileName) {
    QImage picture;
    // A missing file leaves the image null, so a missing file and an unreadable one both end at
    // the same warning.
    if (clsCommon().FileExists(ImageFileName)) {
        QImageReader reader(QString::fromStdString(ImageFileName));
        picture = reader.read();
    }
    if (picture.isNull()) {
        clsCommon().MsgBox("Unable to Access Image File: " + vx::Trim(ImageFileName),
                           vx::ui::vbCritical, "Warning");
        return false;
    }
    // The path is kept only when the picture was read.
    path_ = ImageFileName;
    const QSize pictureTwips(vx::ui::PixelsToTwips(picture.width()),
                             vx::ui::PixelsToTwips(picture.height()));
    imgTitle_->setPixmap(QPixmap::fromImage(picture));
    shell::PlaceTwips(imgTitle_, kMargin_tw, kMargin_tw, pictureTwips.width(),
                      pictureTwips.height());
    const QSize window = WindowSizeForPicture(pictureTwips);
    setFixedSize(vx::ui::TwipsToPixels(window.width()), vx::ui::TwipsToPixels(window.height()));
    return true;
}

void frmTitle::keyPressEvent(QKeyEvent *event) {
    // Every key closes the window; accepting the event stops it from going any further.
    event->accept();
    close();
}

bool frmTitle::eventFilter(QObject *watched, QEvent *event) {
    if (watched == imgTitle_ && event->type() == QEvent::MouseButtonPress) {
        close();
        // Returning true consumes the press; other events on the label and on this window go to
        // the base filter.
        return true;
    }
    return ShellDialog::eventFilter(watched, event);
}
