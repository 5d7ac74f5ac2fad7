// The form gallery: opens every window of the program on sample designs and writes a PNG
// picture of each into the folder named on the command line, so the whole user interface can
// be looked at without a display. The program's settings are kept in a throwaway per-user
// folder, so the user's own settings are neither read nor changed.
//
//   QT_QPA_PLATFORM=offscreen form_gallery <folder>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "shell/ProgramFont.h"
#include "tools/form_gallery/GalleryWindows.h"

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: form_gallery <folder>\n");
        return 2;
    }
    QTemporaryDir settings;
    if (!settings.isValid())
        return 1;
    setenv("XDG_CONFIG_HOME", qPrintable(settings.path()), 1);
    QApplication app(argc, argv);
    UseFormFont();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.absolutePath())) {
        std::fprintf(stderr, "form_gallery: cannot create %s\n", argv[1]);
        return 1;
    }
    const bool ok = gallery::ShowEveryWindow([&folder](const QString &name, QWidget &window) {
        const QString file = folder.filePath(name + QStringLiteral(".png"));
        if (!window.grab().save(file)) {
            std::fprintf(stderr, "form_gallery: cannot write %s\n", qPrintable(file));
            return false;
        }
        std::printf("%s\n", qPrintable(file));
        return true;
    });
    return ok ? 0 : 1;
}
