// The preview's toolbar commands.
#include "frmPreview.h"

#include "PreviewView.h"
#include "PrintCanvas.h"
#include "shell/MainWindowServices.h"

bool frmPreview::WordOutputAvailable() const {
    try {
        return links_.wordOutput != nullptr && links_.wordOutput->WordInstalled();
    } catch (const std::exception &) {
        return false;
    }
}

void frmPreview::tbrPreview_ButtonClick(int Button) {
    const int pages = vspPreview_->Canvas().PageCount();
    switch (Button) {
    case 1:
        ZoomIn();
        return;
    case 2:
        ZoomOut();
        return;
    case 6:
        Page(1);
        return;
    case 7:
        if (CurrentPage() > 1)
            Page(CurrentPage() - 1);
        return;
    case 9:
        if (CurrentPage() < pages)
            Page(CurrentPage() + 1);
        return;
    case 10:
        Page(pages);
        return;
    case 18:
        close();
        return;
    default:
        return;
    }
}
