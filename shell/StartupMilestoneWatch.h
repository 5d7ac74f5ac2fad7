#pragma once
// For the whole-process start-up benchmark only: writes a line to standard output when the
// first main window begins its first paint ("main window shown"), when the title over it does
// ("title shown") and when the first design window inside the main window does ("design window
// painted"), then ends the event loop once the last milestone asked for is reached. The benchmark
// times each line from the moment it started the process; the bare Qt program it is compared with
// uses the same watch, so both are timed alike. Header only, so that the bare program needs nothing
// of ours but Qt.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace shell {

inline constexpr const char *kMainWindowShown = "main window shown";
inline constexpr const char *kTitleShown = "title shown";
inline constexpr const char *kDesignWindowPainted = "design window painted";

class StartupMilestoneWatch : public QObject {
public:
    // The design window milestone is awaited only when asked for; the program quits after the
    // last milestone.
    explicit StartupMilestoneWatch(bool awaitDesignWindow) : awaitDesignWindow_(awaitDesignWindow) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *object, QEvent *event) override {
        if (event->type() != QEvent::Paint || !object->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(object);
        if (!mainShown_ && qobject_cast<QMainWindow *>(widget->window())) {
            mainShown_ = true;
            Report(kMainWindowShown);
            if (!awaitDesignWindow_)
                Finish();
        }
        if (!titleShown_ && widget->window()->objectName() == QLatin1String("frmTitle")) {
            titleShown_ = true;
            Report(kTitleShown);
        }
        if (mainShown_ && awaitDesignWindow_ && !designPainted_ && InsideDesignWindow(widget)) {
            designPainted_ = true;
            Report(kDesignWindowPainted);
            Finish();
        }
        return false;
    }

private:
    static bool InsideDesignWindow(const QWidget *widget) {
        for (; widget; widget = widget->parentWidget())
            if (qobject_cast<const QMdiSubWindow *>(widget))
                return true;
        return false;
    }
    static void Report(const char *milestone) {
        std::fputs(milestone, stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    void Finish() {
        qApp->removeEventFilter(this);
        // Once the paint in progress is over.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

    bool awaitDesignWindow_;
    bool mainShown_ = false;
    bool titleShown_ = false;
    bool designPainted_ = false;
};

} // namespace shell
