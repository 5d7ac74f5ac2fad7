#include "pictures/ProgramPictures.h"

#include <QString>

namespace pictures {

const QIcon &ProgramIcon() {
    // Each size is decoded when a window first asks for it; the windows share this one icon, so
    // none is decoded twice.
    static const QIcon icon = [] {
        QIcon sizes;
        for (const int size : {16, 32, 48, 256})
            sizes.addFile(QStringLiteral(":/program/icon/vxdesign-%1.png").arg(size),
                          QSize(size, size));
        return sizes;
    }();
    return icon;
}

const QImage &BasicLogo() {
    static const QImage logo(QStringLiteral(":/program/BasicLogo.png"));
    return logo;
}

} // namespace pictures
