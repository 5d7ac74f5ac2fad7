// The start-up benchmark's hands and stopwatch inside the programs it starts, loaded by Qt as an
// input plugin (QT_QPA_GENERIC_PLUGINS, see StartupMilestones.h) into VXDesign and the bare Qt
// programs alike, so that all are timed the same way and none is built for the benchmark.
//
// It writes a line to standard output when the first main window begins its first paint, when
// the title over it does and when the first design window inside the main window does. It
// answers the title and the disclaimer as a user who does so the moment each appears: a key on
// the title, Return on the disclaimer (its default button, OK). The keys are posted to the
// window, not queued by the window system, so the program may take them a little earlier than it
// would take a real key press; it does the same work either way. It ends the program's event
// loop after the last milestone awaited.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "bench/StartupMilestones.h"

namespace {

class StartupDriver : public QObject {
public:
    explicit StartupDriver(bool awaitDesignWindow) : awaitDesignWindow_(awaitDesignWindow) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject *object, QEvent *event) override {
        if (event->type() != QEvent::Paint || !object->isWidgetType())
            return false;
        QWidget *window = static_cast<QWidget *>(object)->window();
        if (!mainShown_ && qobject_cast<QMainWindow *>(window)) {
            mainShown_ = true;
            Report(startup::kMainWindowShown);
            if (!awaitDesignWindow_)
                Finish();
        }
        if (!titleShown_ && window->objectName() == QLatin1String("frmTitle")) {
            titleShown_ = true;
            Report(startup::kTitleShown);
            Press(window, Qt::Key_Space);
        }
        if (!disclaimerAnswered_ && window->objectName() == QLatin1String("frmDisclaimer")) {
            disclaimerAnswered_ = true;
            Press(window, Qt::Key_Return);
        }
        if (mainShown_ && awaitDesignWindow_ && !designPainted_ &&
            InsideDesignWindow(static_cast<QWidget *>(object))) {
            designPainted_ = true;
            Report(startup::kDesignWindowPainted);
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
    // Once the paint in progress is over, as a key pressed while the window appears.
    static void Press(QWidget *window, Qt::Key key) {
        QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
    }
    void Finish() {
        QCoreApplication::instance()->removeEventFilter(this);
        // Once the paint in progress is over.
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }

    bool awaitDesignWindow_;
    bool mainShown_ = false;
    bool titleShown_ = false;
    bool disclaimerAnswered_ = false;
    bool designPainted_ = false;
};

} // namespace

class StartupDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "startup_driver.json")
public:
    // Qt makes the plugin's object as the application starts and deletes it as it ends.
    QObject *create(const QString &, const QString &argument) override {
        return new StartupDriver(argument == QLatin1String(startup::kAwaitDesignWindow));
    }
};

#include "StartupDriver.moc"
