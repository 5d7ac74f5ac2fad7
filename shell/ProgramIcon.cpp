/*
 * Gathers the program's icon from four resource pictures, 16 to 256 pixels square.
 */
#include "shell/ProgramIcon.h"

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/program/vxdesign-%1.png").arg(size), QSize(size, size));
    return icon;
}
