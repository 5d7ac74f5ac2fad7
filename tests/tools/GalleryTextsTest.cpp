// What every window of the gallery says: each has a help page for F1 to open, and none shows
// text made up to fill a gap (a placeholder, a telephone number of zeros).
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "controls/QS3_HelpLine/QSHelpLine.h"
#include "platform/Folders.h"
#include "shell/HelpWindow.h"
#include "shell/ProgramFont.h"
#include "tools/form_gallery/GalleryWindows.h"

namespace {

class GalleryTextsTest : public ::testing::Test {
protected:
    void SetUp() override { UseFormFont(); }
};

// Every text a window shows: its title, captions, boxes, lists, pages and help line.
QStringList TextsOf(QWidget &window) {
    QStringList texts{window.windowTitle()};
    QList<QWidget *> widgets = window.findChildren<QWidget *>();
    widgets.prepend(&window);
    for (QWidget *w : widgets) {
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text() << button->toolTip();
        else if (auto *line = qobject_cast<QLineEdit *>(w))
            texts << line->text();
        else if (auto *edit = qobject_cast<QTextEdit *>(w))
            texts << edit->toPlainText();
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        else if (auto *help = dynamic_cast<QSHelpLine *>(w))
            texts << help->Text() << help->DefaultText();
        if (auto *box = qobject_cast<QMessageBox *>(w))
            texts << box->text() << box->informativeText();
    }
    return texts;
}

TEST_F(GalleryTextsTest, EveryGalleryWindowHasAHelpPage) {
    const QString help = QString::fromStdString((vx::ProgramFolder() / "help").string());
    QStringList without;
    const bool all = gallery::ShowEveryWindow([&](const QString &name, QWidget &window) {
        // F1 asks for the page of the window by its name; a window without one by the
        // gallery's.
        const QString asked = window.objectName().isEmpty() ? name : window.objectName();
        if (shell::HelpWindow::PageOfWindow(help, asked).isEmpty())
            without << name + " (" + asked + ")";
        return true;
    });
    EXPECT_TRUE(all);
    EXPECT_TRUE(without.isEmpty()) << without.join(", ").toStdString();
}

TEST_F(GalleryTextsTest, NoGalleryWindowShowsAnInventedText) {
    // "Placeholder" in any case; four or more zeros standing as a number of their own.
    const QRegularExpression invented(QStringLiteral("placeholder|(?<![\\d.,])0{4,}(?![\\d.,])"),
                                      QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    const bool all = gallery::ShowEveryWindow([&](const QString &name, QWidget &window) {
        for (const QString &text : TextsOf(window))
            if (text.contains(invented))
                found << name + ": " + text;
        return true;
    });
    EXPECT_TRUE(all);
    EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
}

} // namespace
