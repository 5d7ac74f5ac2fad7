// Design files whose deck or loads the program reads one way only: a design of a profile or gauge
// the profile data no longer hold opens, names what is missing and runs only once the user has
// chosen a deck; a file whose load count disagrees with its five slots gets one design, whichever
// mode runs it.
#include <QListWidget>
#include <QPushButton>
#include <fstream>
#include <string>
#include <vector>

#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/DesignGate.h"
#include "forms/expert/frmDeckMain.h"
#include "forms/expert/frmDeckRes.h"
#include "forms/partialloads/PartialLoadFormsApp.h"
#include "forms/wizard/WizardWindow.h"
#include "forms/wizard/frmFDWizard1.h"
#include "forms/wizard/frmFDWizard2.h"
#include "forms/wizard/frmFDWizard3.h"
#include "forms/wizard/frmFDWizard4.h"
#include "model/Deck.h"
#include "model/PaIn.h"
#include "platform/VbText.h"
#include "shell/designfile/DesignFileCodec.h"
#include "shell/designfile/DesignFileModel.h"
#include "tests/app/AppFixture.h"
#include "tests/support/WizardSampleDesign.h"

using namespace apptest;

namespace {

void Click(QPushButton *button) {
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Clicks the entry that shows this text, as a user picks it.
void Pick(QListWidget *list, const QString &text) {
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        if (item->text().trimmed() != text)
            continue;
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
        QApplication::processEvents();
        return;
    }
    ADD_FAILURE() << "no entry " << text.toStdString();
}

void WriteRecord(const std::string &file, const designfile::DesignFileRecord &record) {
    const auto bytes = designfile::Encode(record);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

// The wizard's two-span VX60 sample (5 m spans, 3 m wide) that both modes run without a
// question, with its deck named as given.
designfile::DesignFileRecord SampleNaming(const char *profile, const char *gauge) {
    vxtest::PutWizardSampleDesignWithLoads();
    designfile::DesignFileRecord record = designfile::CaptureDesign();
    record.Profile = vx::FixedString<9>(profile);
    record.Gauge = vx::FixedString<4>(gauge);
    return record;
}

struct UnheldDeck {
    const char *file, *profile, *gauge;
    bool profileListed;
};
// A gauge withdrawn from the data, a profile of other data, a firm's own name.
constexpr UnheldDeck kUnheldDecks[] = {
    {"Withdrawn.VXF", "VX60", "1.50", true},
    {"OtherData.VXF", "VX100", "0.90", false},
    {"FirmsOwn.VXF", "QQ99", "1.00", false},
};

std::string Notice(const UnheldDeck &c) {
    return std::string("The profile data hold no record of ") + c.profile + " at " + c.gauge +
           " mm: choose the profile and gauge before the design is run.";
}

} // namespace

class UnheldDeckApp : public MainWindowApp {
protected:
    // Opens a file (File > Open when `recentEntry` is 0, else that recent-file entry) and checks
    // what a user meets: the file open under its name with the deck it names, told once what the
    // data lack.
    void openAndExpectNotice(const UnheldDeck &c, int recentEntry) {
        messages.clear();
        if (recentEntry == 0) {
            dialogs.answer(path(c.file));
            file(mdiMain::FileOpen)->trigger();
        } else {
            file(recentEntry)->trigger();
        }
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.last().title, "Warning");
        EXPECT_EQ(messages.last().text, Notice(c));
        EXPECT_EQ(caption().toStdString(), "Velantrix Design Software v1.0.0 - " + path(c.file));
        EXPECT_EQ(window->SaveFile().RecentFile(1), path(c.file));
        expectStoredDeck(c);
    }
    // The design data keep the deck the file names until the user chooses one.
    static void expectStoredDeck(const UnheldDeck &c) {
        EXPECT_EQ(vx::Trim(deck::qs_profile()), c.profile);
        EXPECT_EQ(deck::Gauge(), c.gauge);
    }
    // The deck lists of a form opened on such a file: the profile when the data list it, and
    // no gauge.
    static void expectNoGaugeChosen(const UnheldDeck &c, QListWidget *profiles,
                                    QListWidget *gauges) {
        if (c.profileListed) {
            ASSERT_NE(profiles->currentItem(), nullptr);
            EXPECT_EQ(profiles->currentItem()->text().trimmed().toStdString(), c.profile);
        } else {
            EXPECT_EQ(profiles->currentItem(), nullptr);
        }
        EXPECT_EQ(gauges->currentItem(), nullptr);
        EXPECT_TRUE(gauges->selectedItems().isEmpty());
    }
    void expectRefusedForWantOfADeck(QWidget *list) {
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.last().title, "Cannot Proceed");
        EXPECT_EQ(messages.last().text, forms::kNoProfileDataMessage);
        EXPECT_EQ(QApplication::focusWidget(), list);
    }
};

TEST_F(UnheldDeckApp, TheExpertFormOpensItWithNoGaugeAndSelectRunsOnlyOnTheChosenDeck) {
    for (const UnheldDeck &c : kUnheldDecks)
        WriteRecord(path(c.file), SampleNaming(c.profile, c.gauge));
    ASSERT_NE(openExpert(), nullptr);

    for (const UnheldDeck &c : kUnheldDecks) {
        SCOPED_TRACE(c.file);
        openAndExpectNotice(c, 0);
        auto *form = window->findChild<frmDeckMain *>();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(vx::EnteredNumber(form->txtSpan->Text().toStdString()), 5.0);
        expectNoGaugeChosen(c, form->DeckListBox, form->GaugeListBox);

        messages.clear();
        Click(form->cmdSelectZeduzovez);
        expectRefusedForWantOfADeck(form->DeckListBox);
        EXPECT_EQ(window->findChild<frmDeckRes *>(), nullptr);
        expectStoredDeck(c);
    }

    // The withdrawn gauge's design again from the recent list, third of three; the user chooses a
    // gauge and Select designs it on that one.
    openAndExpectNotice(kUnheldDecks[0], 21);
    auto *form = window->findChild<frmDeckMain *>();
    ASSERT_NE(form, nullptr);
    Pick(form->GaugeListBox, QStringLiteral("1.00 mm"));
    messages.clear();
    Click(form->cmdSelectZeduzovez);
    for (const auto &m : messages.messages())
        ADD_FAILURE() << m.title << ": " << m.prompt;
    ASSERT_NE(window->findChild<frmDeckRes *>(), nullptr);
    EXPECT_EQ(vx::Trim(deck::qs_profile()), "VX60");
    EXPECT_EQ(deck::Gauge(), "1.00");
}

TEST_F(UnheldDeckApp, TheWizardOpensItWithNoGaugeAndNextGoesOnOnlyOnTheChosenDeck) {
    for (const UnheldDeck &c : kUnheldDecks)
        WriteRecord(path(c.file), SampleNaming(c.profile, c.gauge));
    mdiMain &main = openWizard();
    // Listed as designs opened before: each opens from the recent list, as the first, second
    // and third entry in turn.
    for (int i = 2; i >= 0; --i)
        main.SaveFile().RecentFileAdd(path(kUnheldDecks[i].file));
    main.SaveFile().RecentFileRefresh(main);

    int recentEntry = 19;
    for (const UnheldDeck &c : kUnheldDecks) {
        SCOPED_TRACE(c.file);
        openAndExpectNotice(c, recentEntry++);
        auto *page = main.findChild<frmFDWizard1 *>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(vx::EnteredNumber(page->txtSpan_m->Text().toStdString()), 5.0);
        expectNoGaugeChosen(c, page->DeckListBox, page->GaugeListBox);

        messages.clear();
        Click(page->cmdNext);
        expectRefusedForWantOfADeck(page->DeckListBox);
        EXPECT_EQ(main.findChild<frmFDWizard2 *>(), nullptr);
        expectStoredDeck(c);
    }

    // The firm's own profile name through File > Open: the user picks VX60, whose first gauge
    // the list then chooses, and the wizard designs it on that deck.
    openAndExpectNotice(kUnheldDecks[2], 0);
    auto *page = main.findChild<frmFDWizard1 *>();
    ASSERT_NE(page, nullptr);
    Pick(page->DeckListBox, QStringLiteral("VX60"));
    ASSERT_NE(page->GaugeListBox->currentItem(), nullptr);
    const std::string chosen = page->GaugeListBox->currentItem()->text().toStdString();
    messages.clear();
    Click(page->cmdNext);
    Click(main.findChild<frmFDWizard2 *>()->cmdNext);
    Click(main.findChild<frmFDWizard3 *>()->cmdNext);
    for (const auto &m : messages.messages())
        ADD_FAILURE() << m.title << ": " << m.prompt;
    EXPECT_NE(main.findChild<frmFDWizard4 *>(), nullptr);
    EXPECT_EQ(vx::Trim(deck::qs_profile()), "VX60");
    EXPECT_EQ(deck::Gauge() + " mm", chosen);
}

// A gauge written with one decimal is the list's gauge: the design opens on it without a word.
TEST_F(UnheldDeckApp, AGaugeWrittenWithOneDecimalOpensOnTheListsGauge) {
    WriteRecord(path("OneDecimal.VXF"), SampleNaming("VX60", "1.1"));
    ASSERT_NE(openExpert(), nullptr);
    dialogs.answer(path("OneDecimal.VXF"));
    file(mdiMain::FileOpen)->trigger();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(messages.count(), 0u);
    auto *form = window->findChild<frmDeckMain *>();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->GaugeListBox->currentItem(), nullptr);
    EXPECT_EQ(form->GaugeListBox->currentItem()->text(), QStringLiteral("1.10 mm"));
}

// Select designs as many loads as the count says, the forms show and store all five slots: a
// count that disagrees with the slots gave the two modes two designs. Loads 1 and 2 are light;
// the last is ten times heavier, so its strip governs the moment wherever it is designed.
TEST_F(MainWindowApp, AFilesLoadsGetOneDesignWhicheverModeRunsIt) {
    struct Case {
        const char *what;
        int16_t count;
        int loads;
    };
    const Case cases[] = {
        {"count 2, a load in slot 3", 2, 3},
        {"count 3, slot 3 empty", 3, 2},
    };
    shell::MainWindowServices services;
    services.expertForm = &forms::CreateExpertForm;
    services.wizard = &wizard::CreateWizard;
    forms::InstallPartialLoadForms(services);
    mdiMain &main = openFromDesignMenu(0, std::move(services));

    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        designfile::DesignFileRecord record = SampleNaming("VX60", "0.90");
        for (int n = 1; n <= c.loads; ++n) {
            designfile::PartialLoadRecord &load = record.Loads[std::size_t(n - 1)];
            // The heavy load stands apart across the slab, so its own strip carries it.
            const bool heavy = n == c.loads;
            load.DeadLoad = heavy ? 10.0f : 1.0f;
            load.XStart = 2.0f;
            load.YStart = heavy ? 2.0f : 0.0f;
            load.DimAlongSpan = 1.0f;
            load.DimAcrossSpan = 1.0f;
            load.Concentrated = "N";
        }
        record.NumLoads = c.count;
        WriteRecord(path("Loads.VXF"), record);

        // The expert form, where the design was last worked on.
        if (main.findChild<frmDeckMain *>() == nullptr) {
            main.mnuDesign()(0)->trigger();
            QApplication::processEvents();
        }
        messages.clear();
        window->SaveFile().Dirty(false);
        dialogs.answer(path("Loads.VXF"));
        file(mdiMain::FileOpen)->trigger();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto *form = main.findChild<frmDeckMain *>();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->cmdPartialAreaLoads->text().toStdString(),
                  "Partial Area Loads (" + std::to_string(c.loads) + " Entered)...");
        Click(form->cmdSelectZeduzovez);
        ASSERT_NE(g_objMain->LastResults(), nullptr);
        EXPECT_EQ(g_objMain->LastResults()->out.mom_crit_load, c.loads);

        // The same file designed by the wizard, which stores what its loading page shows.
        auto *results = main.findChild<frmDeckRes *>();
        ASSERT_NE(results, nullptr);
        Click(results->cmdCommand(0));
        qobject_cast<QMdiSubWindow *>(form->parentWidget())->close();
        QApplication::processEvents();
        main.mnuDesign()(1)->trigger();
        QApplication::processEvents();
        for (const auto &m : messages.messages())
            ADD_FAILURE() << m.title << ": " << m.prompt;
        ASSERT_NE(main.findChild<frmFDWizard1 *>(), nullptr);
        Click(main.findChild<frmFDWizard1 *>()->cmdNext);
        Click(main.findChild<frmFDWizard2 *>()->cmdNext);
        EXPECT_EQ(PaIn::NumLoads(), c.loads);
        Click(main.findChild<frmFDWizard3 *>()->cmdNext);
        for (const auto &m : messages.messages())
            ADD_FAILURE() << m.title << ": " << m.prompt;
        ASSERT_NE(main.findChild<frmFDWizard4 *>(), nullptr);
        EXPECT_EQ(g_objMain->LastResults()->out.mom_crit_load, c.loads);
        main.findChild<frmFDWizard4 *>()->cmdFinish->click();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
