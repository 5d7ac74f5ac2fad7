#include "ShellDialog.h"

#include <QShortcut>
#include <exception>

#include "ShellLog.h"
#include "Twips.h"

namespace shell {

void PlaceTwips(QWidget *widget, int left, int top, int width, int height) {
    widget->setGeometry(vx::ui::TwipsToPixels(left), vx::ui::TwipsToPixels(top),
                        vx::ui::TwipsToPixels(width), vx::ui::TwipsToPixels(height));
}

void MoveTwips(QWidget *widget, int left, int top) {
    widget->move(vx::ui::TwipsToPixels(left), vx::ui::TwipsToPixels(top));
}

ShellDialog::ShellDialog(const ShellWindowLinks &links, const char *formName, Qt::WindowFlags flags)
    : QDialog(links.owner, flags), links_(links), qsfrm_(&AttachFormPersistence(this)) {
    setObjectName(QString::fromLatin1(formName));
    // F1 anywhere in the window shows help contents and goes no further.
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [this] { showHelpContents(); });
}

void ShellDialog::setUpPersistence(FormPersistenceSettings settings) {
    settings.SectionName = objectName().toStdString();
    qsfrm_->SetUp(settings);
}

void ShellDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (loaded_)
        return;
    loaded_ = true;
    try {
        qsfrm_->HostLoaded(this);
    } catch (const std::exception &e) {
        LogFailure(std::string("window position not restored: ") + e.what());
    }
}

void ShellDialog::done(int result) {
    if (!unloaded_) {
        unloaded_ = true;
        try {
            qsfrm_->HostUnloading(this);
        } catch (const std::exception &e) {
            LogFailure(std::string("window position not saved: ") + e.what());
        }
    }
    QDialog::done(result);
}

void ShellDialog::showHelpContents() {
    try {
        if (links_.showHelpContents)
            links_.showHelpContents();
    } catch (const std::exception &e) {
        LogFailure(std::string("help contents failed: ") + e.what());
    }
}

} // namespace shell
