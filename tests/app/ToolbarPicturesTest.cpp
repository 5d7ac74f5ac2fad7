// The main window's toolbar as a user sees it on a machine without an icon theme: every button
// shows a picture, none a bare letter.
#include <QImage>
#include <QToolBar>
#include <QToolButton>

#include "tests/app/AppFixture.h"

using namespace apptest;

namespace {

// Pixels that are not transparent: something is drawn.
int DrawnPixels(const QImage &picture) {
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            drawn += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
    return drawn;
}

} // namespace

TEST_F(MainWindowApp, EveryToolbarButtonShowsAPictureWithoutAnIconTheme) {
    QIcon::setThemeName(QString());
    mdiMain &main = open();
    const QString names[] = {"document-new",   "document-open",          "document-save",
                             "document-print", "document-print-preview", "printer-setup",
                             "word-output",    "word-document-file"};
    // Our own pictures are in the program.
    for (const QString &name : names) {
        const QImage own(QStringLiteral(":/toolbar/%1.png").arg(name));
        EXPECT_EQ(own.size(), QSize(48, 48)) << name.toStdString();
        EXPECT_GT(DrawnPixels(own), 48 * 48 / 5) << name.toStdString();
    }
    int buttons = 0;
    for (int position = 1; position <= 10; ++position) {
        QAction *action = main.tbrButton(position);
        if (!action)
            continue;
        ++buttons;
        SCOPED_TRACE(action->text().toStdString());
        ASSERT_FALSE(action->icon().isNull());
        const QImage shown = action->icon().pixmap(24, 24).toImage();
        EXPECT_GT(DrawnPixels(shown), 24 * 24 / 5);
        auto *button = qobject_cast<QToolButton *>(main.tbrMain()->widgetForAction(action));
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->toolButtonStyle(), Qt::ToolButtonTextOnly);
    }
    // New, Open, Save, Print, Print Preview, Printer Setup and the two word outputs.
    EXPECT_EQ(buttons, 8);
}
