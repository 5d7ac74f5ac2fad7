#pragma once
// A design form in a bare document area offscreen, over the shipped reference data, with a host
// that records what the form asks of the main window and a recorder answering messages: the
// ground every design form's window tests stand on.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>

#include "controls/QS2Label/QS2Label.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "controls/support/HelpLineTarget.h"
#include "enginedata/EngineData.h"
#include "forms/common/DesignFormHost.h"
#include "forms/common/FormMemos.h"
#include "model/Deck.h"
#include "model/DesignDocumentData.h"
#include "model/ModelEnvironment.h"
#include "model/Profile.h"
#include "platform/Folders.h"
#include "platform/ui/MessageRecorder.h"
#include "shell/clsTovrin.h"
#include "tests/support/TestEnv.h"

namespace designformtest {

// Shows a design form as the active window of a document area, as the main window does; its
// load runs on creation.
template <class Form> Form *ShowInArea(QMdiArea &area, Form *created) {
    created->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow *frame = area.addSubWindow(created);
    frame->show();
    area.setActiveSubWindow(frame);
    QApplication::processEvents();
    return created;
}

// Clicks the list entry that reads `name` as a user does; false when there is none.
inline bool ClickListEntry(QListWidget *list, const QString &name) {
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text().trimmed() == name) {
            const QRect place = list->visualItemRect(list->item(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
            return true;
        }
    return false;
}

// Moves the focus as a Tab would and lets the focus handlers run.
inline void Focus(QWidget *widget) {
    widget->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

// Types into a box as a user would and leaves it for `next`.
inline void TypeInto(QSTextBox *box, const QString &text, QWidget *next) {
    Focus(box->txtSingleLine());
    box->txtSingleLine()->selectAll();
    QTest::keyClick(box->txtSingleLine(), Qt::Key_Delete);
    QTest::keyClicks(box->txtSingleLine(), text);
    Focus(next);
}

// Clicks a caption where a user's click lands: on the label's text inside it.
inline void ClickCaption(QS2Label *caption) {
    const QPoint centre = caption->rect().center();
    QWidget *target = caption->childAt(centre);
    if (!target)
        target = caption;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(caption, centre));
}

class RecordingHelpLine : public controls::HelpLineTarget {
public:
    QString Text() const override { return text; }
    void Text(const QString &value) override { text = value; }
    QString DefaultText() const override { return QStringLiteral("default"); }
    QString text;
};

class FakeHost : public forms::DesignFormHost {
public:
    bool DocumentDirty() const override { return dirty; }
    void DocumentDirty(bool value) override {
        dirty = value;
        ++dirtyStores;
    }
    controls::HelpLineTarget *HelpLine() const override {
        return const_cast<RecordingHelpLine *>(&helpLine);
    }
    void ShowHelpContents() override { ++helpShown; }
    void ResetEntryEnabled(bool enabled) override { resetEntryEnabled = enabled; }
    void MdiParentMenus(bool value) override { mdiParentMenus = value; }
    const ProfileCollection &Profiles() const override { return profiles; }
    const results::DesignResults *LastResults() const override {
        return lastResults ? &*lastResults : nullptr;
    }
    void LastResults(results::DesignResults results) override { lastResults = std::move(results); }
    bool ShowPartialLoadForm() override {
        ++partialLoadFormShown;
        return true;
    }

    bool dirty = false;
    int dirtyStores = 0;
    RecordingHelpLine helpLine;
    int helpShown = 0;
    bool resetEntryEnabled = false;
    bool mdiParentMenus = true;
    ProfileCollection profiles;
    // The design document's last results, as the forms keep them.
    std::optional<results::DesignResults> lastResults;
    int partialLoadFormShown = 0;
};

// The design data of a composite design on VX60 with every group in play, the application
// object and the document area the forms are shown in.
class DesignFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        basVxDsn::ResetEngineDataToStart();
        SetReferenceDataFolder(vx::ProgramFolder());
        ResetDesignData(host.profiles);
        modVxw::ResetFormMemos();
        g_objTovrin = std::make_unique<clsTovrin>();
        g_objTovrin->PathToWindowPositionsINI((dir.path() / "WindowPositions.INI").string());
        g_objTovrin->PathToApplicationINI((dir.path() / "VXDesign.INI").string());
        // A composite design on VX60 with every group in play.
        deck::qs_profile("VX60");
        deck::Gauge("0.90");
        deck::qs_inp_span(5.0f);
        deck::SlabDepth(130);
        deck::MaxSlabDepth(200);
        deck::qs_fire_rate(1.0f);
        area.resize(800, 560);
        area.show();
        area.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    }

    void TearDown() override {
        area.closeAllSubWindows();
        QApplication::processEvents();
        g_objTovrin.reset();
        SetReferenceDataFolder({});
    }

    static void focus(QWidget *widget) { Focus(widget); }
    static void type(QSTextBox *box, const QString &text, QWidget *next) {
        TypeInto(box, text, next);
    }

    vxtest::TempDir dir;
    vx::ui::MessageRecorder messages;
    FakeHost host;
    QMdiArea area;
};

} // namespace designformtest
