#pragma once
// Forms that carry a form persistence control, over a fresh window positions file: a window
// of its own, and a form in a main window's document area.

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "controls/QS3_Form/QSForm.h"
#include "platform/ProfileStrings.h"
#include "tests/controls/HelpLineStandIn.h"
#include "tests/support/TestEnv.h"

class FormPersistence : public ::testing::Test {
protected:
    // A window of its own with the control set up as a form does in its constructor.
    std::unique_ptr<QWidget> makeForm(const std::function<void(QSForm &)> &setUp = {}) {
        auto form = std::make_unique<QWidget>();
        form->setObjectName(QStringLiteral("frmTest"));
        form->setWindowTitle(QStringLiteral("Test"));
        qsfrm = new QSForm(form.get());
        configure(*qsfrm);
        if (setUp)
            setUp(*qsfrm);
        return form;
    }
    void configure(QSForm &control) {
        control.PathToWindowPositionsINI(QString::fromStdString(ini().string()));
        control.SectionName(QStringLiteral("frmTest"));
        control.DefaultHeight(3000); // 200 px
        control.DefaultWidth(4500);  // 300 px
    }
    std::filesystem::path ini() const { return folder / "WindowPositions.INI"; }
    std::string key(const char *name) const {
        return vx::GetPrivateProfileString("frmTest", name, "<none>", 1024, ini());
    }
    void store(const char *name, const std::string &value) {
        vx::WritePrivateProfileString("frmTest", name, value, ini());
    }

    vxtest::TempDir folder;
    QSForm *qsfrm = nullptr;
};

// A main window with a document area of a fixed size.
class ChildFormPersistence : public FormPersistence {
protected:
    void SetUp() override {
        area = new QMdiArea(&main);
        main.setCentralWidget(area);
        main.resize(640, 480);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    }
    // Shows a child form in the area, as the main window opens its forms.
    QMdiSubWindow *open(const std::function<void(QSForm &)> &setUp = {}) {
        auto *form = new QWidget;
        form->setObjectName(QStringLiteral("frmTest"));
        form->setWindowTitle(QStringLiteral("Deck"));
        form->setAttribute(Qt::WA_DeleteOnClose);
        qsfrm = new QSForm(form);
        configure(*qsfrm);
        if (setUp)
            setUp(*qsfrm);
        QMdiSubWindow *frame = area->addSubWindow(form);
        frame->show();
        return frame;
    }

    QMainWindow main;
    QMdiArea *area = nullptr;
};
