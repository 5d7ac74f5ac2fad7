// Design files whose deck or loads the program reads one way only: a design of a profile or gauge
// the profile data no longer hold opens, names what is missing and runs only once the user has
// chosen a deck; a file whose load count disagrees with its five slots gets one design, whichever
// mode runs it and however often it is saved; a slot no form writes is refused by its value; a
// load stored off the boxes' step is judged as its boxes show it on both roads.
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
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
#include "model/Fire.h"
#include "model/PaIn.h"
#include "platform/VbText.h"
#include "shell/designfile/DesignFileCodec.h"
#include "shell/designfile/DesignFileModel.h"
#include "tests/app/AppFixture.h"
#include "tests/designs/SampleDesigns.h"
#include "tests/support/WizardSampleDesign.h"

using namespace apptest;

namespace {

// The forms a command closed are gone and those it opened are shown.
void Settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Click(QPushButton *button) {
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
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

// The sample with two partial loads, both light, across the first span, its deck named as given.
designfile::DesignFileRecord TwoLoadsNaming(const char *profile) {
    designfile::DesignFileRecord record = SampleNaming(profile, "0.90");
    for (std::size_t n = 0; n < 2; ++n) {
        designfile::PartialLoadRecord &load = record.Loads[n];
        load.DeadLoad = 1.0f + float(n);
        load.XStart = 1.5f;
        load.YStart = 1.5f * float(n);
        load.DimAlongSpan = 1.0f;
        load.DimAcrossSpan = 1.0f;
        load.Concentrated = "N";
    }
    record.NumLoads = 2;
    return record;
}

std::vector<char> Bytes(const std::string &file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

struct UnheldDeck {
    const char *file, *profile, *gauge;
    bool profileListed;
    const char *notice; // what the user is told once the file is open
};
// A gauge withdrawn from the data, a profile of other data, a firm's own name, a gauge left blank
// (which reads as the number 0).
constexpr UnheldDeck kUnheldDecks[] = {
    {"Withdrawn.VXF", "VX60", "1.50", true,
     "The profile data hold no record of VX60 at 1.50 mm: choose the profile and gauge before "
     "the design is run."},
    {"OtherData.VXF", "VX100", "0.90", false,
     "The profile data hold no record of VX100 at 0.90 mm: choose the profile and gauge before "
     "the design is run."},
    {"FirmsOwn.VXF", "QQ99", "1.00", false,
     "The profile data hold no record of QQ99 at 1.00 mm: choose the profile and gauge before "
     "the design is run."},
    {"NoGauge.VXF", "VX60", "    ", true,
     "The profile data hold no record of VX60 with no gauge: choose the profile and gauge before "
     "the design is run."},
};

} // namespace

class UnheldDeckApp : public MainWindowApp {
protected:
    // Opens a file (File > Open when `recentEntry` is 0, else that recent-file entry) and checks
    // what a user meets: the file open under its name with the deck it names, told once what the
    // data lack.
    void openAndExpectNotice(const UnheldDeck &c, int recentEntry) {
        if (recentEntry == 0) {
            openFile(c.file);
        } else {
            messages.clear();
            file(recentEntry)->trigger();
            Settle();
        }
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.last().title, "Warning");
        EXPECT_EQ(messages.last().text, c.notice);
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
    // Opens a file through File > Open.
    void openFile(const char *name) {
        messages.clear();
        dialogs.answer(path(name));
        file(mdiMain::FileOpen)->trigger();
        Settle();
    }
    void saveAs(const char *name) {
        dialogs.answer(path(name));
        file(mdiMain::FileSaveAs)->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(std::filesystem::exists(path(name)));
    }
    void expectNoMessages() {
        for (const auto &m : messages.messages())
            ADD_FAILURE() << m.title << ": " << m.prompt;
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

    // The withdrawn gauge's design again from the recent list, fourth of four; the user chooses a
    // gauge and Select designs it on that one.
    openAndExpectNotice(kUnheldDecks[0], 22);
    auto *form = window->findChild<frmDeckMain *>();
    ASSERT_NE(form, nullptr);
    Pick(form->GaugeListBox, QStringLiteral("1.00 mm"));
    messages.clear();
    Click(form->cmdSelectZeduzovez);
    expectNoMessages();
    ASSERT_NE(window->findChild<frmDeckRes *>(), nullptr);
    EXPECT_EQ(vx::Trim(deck::qs_profile()), "VX60");
    EXPECT_EQ(deck::Gauge(), "1.00");
}

TEST_F(UnheldDeckApp, TheWizardOpensItWithNoGaugeAndNextGoesOnOnlyOnTheChosenDeck) {
    for (const UnheldDeck &c : kUnheldDecks)
        WriteRecord(path(c.file), SampleNaming(c.profile, c.gauge));
    mdiMain &main = openWizard();
    // Listed as designs opened before: each opens from the recent list, as the first, second,
    // third and fourth entry in turn.
    for (int i = 3; i >= 0; --i)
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
    expectNoMessages();
    EXPECT_NE(main.findChild<frmFDWizard4 *>(), nullptr);
    EXPECT_EQ(vx::Trim(deck::qs_profile()), "VX60");
    EXPECT_EQ(deck::Gauge() + " mm", chosen);
}

static double Shown(const QSTextBox *box) {
    return vx::EnteredNumber(box->Text().toStdString());
}

// The profile a user must choose for a design of a profile the data lack is the design's deck,
// not a change of profile: the design then shows, runs and saves as the same file of that profile
// does. Only what the profile cannot take follows its rules, and later clicks are changes again.
TEST_F(UnheldDeckApp, TheExpertFormKeepsTheDesignsValuesOnTheDeckTheUserChooses) {
    WriteRecord(path("Held.VXF"), TwoLoadsNaming("VX60"));
    WriteRecord(path("FirmsOwn.VXF"), TwoLoadsNaming("QQ99"));
    designfile::DesignFileRecord hot = TwoLoadsNaming("QQ99");
    hot.FireRating = 3.0f;
    hot.Mesh = vx::FixedString<4>("A98");
    hot.BarsPerTrough = vx::FixedString<1>("M");
    WriteRecord(path("Hot.VXF"), hot);
    shell::MainWindowServices services;
    forms::InstallPartialLoadForms(services);
    ASSERT_NE(openExpert(std::move(services)), nullptr);

    openFile("Held.VXF");
    auto *form = window->findChild<frmDeckMain *>();
    ASSERT_NE(form, nullptr);
    Click(form->cmdSelectZeduzovez);
    expectNoMessages();
    ASSERT_NE(window->findChild<frmDeckRes *>(), nullptr);
    const float heldMu = g_objMain->LastResults()->out.Mu;
    saveAs("HeldDesigned.VXF");

    openFile("FirmsOwn.VXF");
    form = window->findChild<frmDeckMain *>();
    ASSERT_NE(form, nullptr);
    // A user who tries Select first is refused and loses nothing by it.
    messages.clear();
    Click(form->cmdSelectZeduzovez);
    expectRefusedForWantOfADeck(form->DeckListBox);
    Pick(form->DeckListBox, QStringLiteral("VX60"));
    // The sample: two equal spans, 1 h, A142, two 10 mm bars a trough at 100 mm, 40 mm up.
    EXPECT_EQ(form->cboFireRating->Text(), QStringLiteral("1.0"));
    EXPECT_EQ(form->cboMesh->Text(), QStringLiteral("A142"));
    EXPECT_TRUE(form->cboMesh->Enabled());
    EXPECT_TRUE(form->optBarsTroughTwo->Value());
    EXPECT_TRUE(form->txtBarCentres->Enabled());
    EXPECT_EQ(Shown(form->txtBarCentres), 100.0);
    EXPECT_EQ(Shown(form->txtBarHeight), 40.0);
    EXPECT_EQ(form->cboBarDiameter->Text(), QStringLiteral("10"));
    EXPECT_TRUE(form->optSpanDouble->Value());
    EXPECT_TRUE(form->optSpanEqual->Value());
    ASSERT_NE(form->GaugeListBox->currentItem(), nullptr);
    EXPECT_EQ(form->GaugeListBox->currentItem()->text(), QStringLiteral("0.90 mm"));
    messages.clear();
    Click(form->cmdSelectZeduzovez);
    expectNoMessages();
    ASSERT_NE(window->findChild<frmDeckRes *>(), nullptr);
    EXPECT_EQ(g_objMain->LastResults()->out.Mu, heldMu);
    saveAs("ChosenDesigned.VXF");
    EXPECT_EQ(Bytes(path("ChosenDesigned.VXF")), Bytes(path("HeldDesigned.VXF")));

    // VX146 takes one span, one bar a trough and bars of 16 mm and up; the rating, mesh, bar
    // height, anchors and construction-stage limits stay the design's.
    const float anchorHeight = deck::EndAnchorHeight();
    const float spanOver = deck::ConstructionStageSpanOver();
    openFile("FirmsOwn.VXF");
    form = window->findChild<frmDeckMain *>();
    ASSERT_NE(form, nullptr);
    Pick(form->DeckListBox, QStringLiteral("VX146"));
    EXPECT_EQ(form->cboFireRating->Text(), QStringLiteral("1.0"));
    EXPECT_EQ(form->cboMesh->Text(), QStringLiteral("A142"));
    EXPECT_TRUE(form->optBarsTroughOne->Value());
    EXPECT_EQ(form->cboBarDiameter->Text(), QStringLiteral("16"));
    EXPECT_EQ(fire::BarDiameter(), 16);
    EXPECT_EQ(Shown(form->txtBarHeight), 40.0);
    EXPECT_TRUE(form->optSpanSingle->Value());
    EXPECT_EQ(deck::NumberOfSpans(), 1);
    EXPECT_EQ(Shown(form->txtEndAnchorHeight), anchorHeight);
    EXPECT_EQ(deck::ConstructionStageSpanOver(), spanOver);
    // The user's next click is a change of profile like any other.
    Pick(form->DeckListBox, QStringLiteral("VX60"));
    EXPECT_TRUE(form->optBarsTroughNone->Value());
    EXPECT_EQ(Shown(form->txtBarHeight), 0.0);
    EXPECT_EQ(Shown(form->txtEndAnchorHeight), 95.0);
    EXPECT_EQ(deck::ConstructionStageSpanOver(), 180.0f);

    // A rating and a mesh the profile does not offer stay unchosen, as on any change to it; a
    // VX50 deck takes no "Min" bars.
    openFile("Hot.VXF");
    form = window->findChild<frmDeckMain *>();
    ASSERT_NE(form, nullptr);
    Pick(form->DeckListBox, QStringLiteral("VX146"));
    EXPECT_EQ(form->cboFireRating->ListIndex(), -1);
    // With no rating chosen there is no fire design, and the mesh is the least.
    EXPECT_EQ(form->cboMesh->Text(), QStringLiteral("Min"));
    EXPECT_FALSE(form->cboMesh->Enabled());
    EXPECT_TRUE(form->optBarsTroughOne->Value());
    openFile("Hot.VXF");
    form = window->findChild<frmDeckMain *>();
    ASSERT_NE(form, nullptr);
    Pick(form->DeckListBox, QStringLiteral("VX50"));
    EXPECT_EQ(form->cboFireRating->Text(), QStringLiteral("3.0"));
    EXPECT_EQ(form->cboMesh->Text(), QStringLiteral("A98"));
    EXPECT_TRUE(form->optBarsTroughNone->Value());
    EXPECT_FALSE(form->txtBarCentres->Enabled());
}

// The wizard's road: the design, mesh and bars or steel fibres, runs and saves as the same file
// of the chosen profile does.
TEST_F(UnheldDeckApp, TheWizardKeepsTheDesignsValuesOnTheDeckTheUserChooses) {
    WriteRecord(path("Held.VXF"), TwoLoadsNaming("VX60"));
    WriteRecord(path("FirmsOwn.VXF"), TwoLoadsNaming("QQ99"));
    sampledesigns::LoadSampleDesign("DoubleSpanVX60SteelFibres.VXF");
    designfile::DesignFileRecord fibres = designfile::CaptureDesign();
    // The construction load the code recommends over its 2.8 m spans, so the wizard asks nothing.
    fibres.ConstructionLoad = 1.607f;
    WriteRecord(path("HeldFibres.VXF"), fibres);
    fibres.Profile = vx::FixedString<9>("VX100");
    WriteRecord(path("OtherFibres.VXF"), fibres);
    shell::MainWindowServices services;
    services.wizard = &wizard::CreateWizard;
    forms::InstallPartialLoadForms(services);
    mdiMain &main = openFromDesignMenu(1, std::move(services));

    auto runWizardAndSave = [&](const char *saved) {
        messages.clear();
        Click(main.findChild<frmFDWizard1 *>()->cmdNext);
        ASSERT_NE(main.findChild<frmFDWizard2 *>(), nullptr) << messages.last().prompt;
        Click(main.findChild<frmFDWizard2 *>()->cmdNext);
        ASSERT_NE(main.findChild<frmFDWizard3 *>(), nullptr) << messages.last().prompt;
        Click(main.findChild<frmFDWizard3 *>()->cmdNext);
        expectNoMessages();
        ASSERT_NE(main.findChild<frmFDWizard4 *>(), nullptr);
        saveAs(saved);
    };
    const struct {
        const char *held, *unheld, *spanType, *rating, *mesh, *bars;
    } cases[] = {
        {"Held.VXF", "FirmsOwn.VXF", "Double Span - Equal", "1.0", "A142", "Two"},
        {"HeldFibres.VXF", "OtherFibres.VXF", "Double Span - Equal", "1.0", "Min", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.unheld);
        openFile(c.held);
        runWizardAndSave("HeldDesigned.VXF");
        const float heldMu = g_objMain->LastResults()->out.Mu;

        openFile(c.unheld);
        auto *page = main.findChild<frmFDWizard1 *>();
        ASSERT_NE(page, nullptr);
        messages.clear();
        Click(page->cmdNext);
        expectRefusedForWantOfADeck(page->DeckListBox);
        Pick(page->DeckListBox, QStringLiteral("VX60"));
        EXPECT_EQ(page->cboSpanType->Text().toStdString(), c.spanType);
        EXPECT_EQ(page->cboFireRating->Text().toStdString(), c.rating);
        EXPECT_EQ(page->cboMesh->Text().toStdString(), c.mesh);
        if (c.bars) {
            EXPECT_EQ(page->cboBars->Text().toStdString(), c.bars);
        }
        runWizardAndSave("ChosenDesigned.VXF");
        EXPECT_EQ(g_objMain->LastResults()->out.Mu, heldMu);
        EXPECT_EQ(Bytes(path("ChosenDesigned.VXF")), Bytes(path("HeldDesigned.VXF")));
    }

    // VX146 takes one span, one bar a trough and bars of 16 mm and up.
    openFile("FirmsOwn.VXF");
    auto *page = main.findChild<frmFDWizard1 *>();
    ASSERT_NE(page, nullptr);
    Pick(page->DeckListBox, QStringLiteral("VX146"));
    EXPECT_EQ(page->cboSpanType->Text(), QStringLiteral("Single Span"));
    EXPECT_EQ(page->cboFireRating->Text(), QStringLiteral("1.0"));
    EXPECT_EQ(page->cboMesh->Text(), QStringLiteral("A142"));
    EXPECT_EQ(page->cboBars->Text(), QStringLiteral("One"));
    EXPECT_EQ(page->cboDiameter_mm->Text(), QStringLiteral("16"));
    EXPECT_EQ(vx::EnteredNumber(page->txtHeight_mm->Text().toStdString()), 40.0);
    EXPECT_EQ(deck::NumberOfSpans(), 1);
    EXPECT_EQ(fire::BarsPerTrough(), "1");
    EXPECT_EQ(fire::BarDiameter(), 16);
}

// A gauge written with one decimal is the list's gauge: the design opens on it without a word.
TEST_F(UnheldDeckApp, AGaugeWrittenWithOneDecimalOpensOnTheListsGauge) {
    WriteRecord(path("OneDecimal.VXF"), SampleNaming("VX60", "1.1"));
    ASSERT_NE(openExpert(), nullptr);
    dialogs.answer(path("OneDecimal.VXF"));
    file(mdiMain::FileOpen)->trigger();
    Settle();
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
        Settle();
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
        Settle();
    }
}

// ---- A file's partial loads, read one way on every road ------------------------------------

namespace {

// Partial load n of a record: an area load of `dead` kN/m² over `along` by 1 m (no rectangle when
// `along` is 0), 2 m along the span and `y` m across it.
void PutLoad(designfile::DesignFileRecord &record, int n, float dead, float along, float y) {
    designfile::PartialLoadRecord &load = record.Loads[std::size_t(n - 1)];
    load.DeadLoad = dead;
    load.XStart = 2.0f;
    load.YStart = y;
    load.DimAlongSpan = along;
    load.DimAcrossSpan = along == 0.0f ? 0.0f : 1.0f;
    load.Concentrated = "N";
}

// The design's partial loads as the forms and Select see them: the count and what each numbered
// slot holds (an empty slot's direction, which nothing designs with, left out).
std::string SlotsOfTheDesign() {
    std::string text = "count " + std::to_string(PaIn::NumLoads());
    for (int16_t n = 1; n <= 5; ++n) {
        text += "; " + std::to_string(n) + ": ";
        if (!PaIn::HoldsLoad(n)) {
            text += "empty";
            continue;
        }
        text += "type " + std::to_string(PaIn::LoadType(n)) + " direction " +
                std::to_string(PaIn::LineLoadTransverse(n)) + " dead " +
                vx::CStr(PaIn::DeadLoad(n)) + " perm " + vx::CStr(PaIn::SuperLoadPerm(n)) +
                " temp " + vx::CStr(PaIn::SuperLoadTemp(n)) + " at " + vx::CStr(PaIn::XStart(n)) +
                ", " + vx::CStr(PaIn::YStart(n)) + " over " + vx::CStr(PaIn::DimAlongSpan(n)) +
                " by " + vx::CStr(PaIn::DimAcrossSpan(n)) + " concentrated " +
                PaIn::Concentrated(n);
    }
    return text;
}

} // namespace

// The program with both forms and the partial-load forms; design files opened in either mode,
// run and saved as a user does it.
class FileLoadsApp : public MainWindowApp {
protected:
    void SetUp() override {
        MainWindowApp::SetUp();
        shell::MainWindowServices services;
        services.expertForm = &forms::CreateExpertForm;
        services.wizard = &wizard::CreateWizard;
        forms::InstallPartialLoadForms(services);
        openFromDesignMenu(0, std::move(services));
    }
    // The mode the next file opens in (0 the expert form, 1 the wizard), chosen from the Design
    // menu with no design window open.
    void useMode(int mode) {
        for (QMdiSubWindow *frame : window->mdiArea()->subWindowList())
            frame->close();
        Settle();
        window->mnuDesign()(mode)->trigger();
        Settle();
    }
    // File > Open, the design held now left unchanged by the user. Answers the first message
    // shown, "" when none was.
    std::string openFile(const std::string &name) {
        window->SaveFile().Dirty(false);
        messages.clear();
        dialogs.answer(path(name));
        file(mdiMain::FileOpen)->trigger();
        Settle();
        return firstMessage();
    }
    std::string firstMessage() const {
        return messages.count() == 0 ? std::string() : messages.messages().front().prompt;
    }
    // Runs the open design in the mode it opened in, as far as a refusal lets it: Select, or the
    // wizard's Next on each page. Answers the refusal, "" when the design's results are shown.
    std::string run(int mode) {
        messages.clear();
        if (mode == 0) {
            auto *form = window->findChild<frmDeckMain *>();
            if (!form)
                return "no expert form";
            Click(form->cmdSelectZeduzovez);
            if (messages.count() != 0)
                return firstMessage();
            return window->findChild<frmDeckRes *>() ? "" : "no results";
        }
        const std::function<QPushButton *()> pages[] = {
            [this] { return next(window->findChild<frmFDWizard1 *>()); },
            [this] { return next(window->findChild<frmFDWizard2 *>()); },
            [this] { return next(window->findChild<frmFDWizard3 *>()); },
        };
        for (const auto &page : pages) {
            QPushButton *button = page();
            if (!button)
                return "no wizard page";
            Click(button);
            if (messages.count() != 0)
                return firstMessage();
        }
        return window->findChild<frmFDWizard4 *>() ? "" : "no results";
    }
    template <class Page> static QPushButton *next(Page *page) {
        return page ? page->cmdNext : nullptr;
    }
};

// A slot no form writes, sizes and loads none above 0 and one below (a hand-edited or damaged
// file), is refused on opening by the value that makes it so: nothing of the file is read into
// the open design, which stays as it was.
TEST_F(FileLoadsApp, AFileWithASlotOfValuesBelowZeroIsRefusedByItsValue) {
    // The design open: loads 1 and 2. The damaged file: the same two loads in slots 1 and 5, and
    // between them -0.8 by -0.6 m of -2 kN/m² dead twice and -2 kN/m² dead alone, counted 3.
    designfile::DesignFileRecord record = SampleNaming("VX60", "0.90");
    PutLoad(record, 1, 4.0f, 1.0f, 0.0f);
    PutLoad(record, 2, 4.0f, 1.0f, 2.0f);
    record.NumLoads = 2;
    WriteRecord(path("Sound.VXF"), record);
    record.Loads[4] = record.Loads[1];
    for (int n : {2, 3})
        PutLoad(record, n, -2.0f, -0.8f, 0.0f);
    record.Loads[1].DimAcrossSpan = record.Loads[2].DimAcrossSpan = -0.6f;
    PutLoad(record, 4, -2.0f, 0.0f, 0.0f);
    record.NumLoads = 3;
    WriteRecord(path("Damaged.VXF"), record);
    ASSERT_EQ(openFile("Sound.VXF"), "");
    const std::string before = SlotsOfTheDesign();
    const QString caption = this->caption();

    EXPECT_EQ(openFile("Damaged.VXF"),
              "Unable to Open Design File: " + path("Damaged.VXF") +
                  "\rDeadLoad of partial load 2 holds -2 while none of its sizes and loads is "
                  "above 0: it is neither a load nor an empty slot.");
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_EQ(SlotsOfTheDesign(), before);
    EXPECT_EQ(this->caption(), caption);
    EXPECT_NE(window->SaveFile().RecentFile(1), path("Damaged.VXF"));
}

// A file whose count disagrees with its slots opens as the loads its slots hold, packed as the
// forms pack them, and the expert form's Select and the wizard see the same loads in the same
// numbered slots. Two loads apart, counted none, move to slots 1 and 2 and are designed; the
// design saved from its results opens again as the same design. A dead load with no rectangle
// before a load, counted none: the load moves to slot 1 and the dead load stays load 4, as storing
// those rows in the wizard leaves them, where every road names it, and opened again it is there.
TEST_F(FileLoadsApp, AFilesLoadsReadAsOneDesignOnEveryRoadHoweverOftenItIsSaved) {
    struct Case {
        const char *file;
        std::vector<std::pair<int, float>> loads; // slot and dimension along the span (0: none)
        std::vector<int> slotsHeld;               // after opening: the first load's, the second's
        const char *refusal;                      // on every road; "" when the design runs
    };
    const Case cases[] = {
        {"LoadsApart.VXF", {{2, 1.0f}, {4, 1.0f}}, {1, 2}, ""},
        {"DeadLoadAlone.VXF",
         {{4, 0.0f}, {5, 1.0f}},
         {4, 1},
         "Dimension along the span must be given for load 4!"},
    };
    for (const Case &c : cases) {
        designfile::DesignFileRecord record = SampleNaming("VX60", "0.90");
        float dead = 1.0f;
        for (const auto &[slot, along] : c.loads)
            PutLoad(record, slot, dead++, along, slot == 5 ? 2.0f : 0.0f);
        record.NumLoads = 0;
        WriteRecord(path(c.file), record);

        for (const int mode : {0, 1}) {
            SCOPED_TRACE(std::string(c.file) + (mode == 0 ? ", expert form" : ", wizard"));
            useMode(mode);
            ASSERT_EQ(openFile(c.file), "");
            // Load n of the file has n kN/m² dead.
            EXPECT_EQ(PaIn::NumLoads(), 2);
            EXPECT_EQ(PaIn::DeadLoad(int16_t(c.slotsHeld[0])), 1.0);
            EXPECT_EQ(PaIn::DeadLoad(int16_t(c.slotsHeld[1])), 2.0);
            const std::string opened = SlotsOfTheDesign();
            if (mode == 0) {
                auto *form = window->findChild<frmDeckMain *>();
                ASSERT_NE(form, nullptr);
                EXPECT_EQ(form->cmdPartialAreaLoads->text(),
                          QStringLiteral("Partial Area Loads (2 Entered)..."));
            }

            EXPECT_EQ(run(mode), c.refusal);
            if (*c.refusal != '\0' && mode == 1) // the wizard takes the user to load 4's box
                EXPECT_TRUE(window->findChild<frmFDWizard2 *>()->txtDimAlong_m[3]->isAncestorOf(
                    QApplication::focusWidget()));
            EXPECT_EQ(SlotsOfTheDesign(), opened);

            // Saved from its results, or, refused, the file itself, opened again.
            std::string again = c.file;
            if (*c.refusal == '\0') {
                again = std::string(mode == 0 ? "Expert " : "Wizard ") + c.file;
                dialogs.answer(path(again));
                file(mdiMain::FileSaveAs)->trigger();
                Settle();
                ASSERT_EQ(firstMessage(), "");
                ASSERT_EQ(window->SaveFile().FileName(), path(again));
            }
            EXPECT_EQ(openFile(again), "");
            EXPECT_EQ(SlotsOfTheDesign(), opened);
            EXPECT_EQ(run(mode), c.refusal);
        }
    }
}

// A load stored 0.0004 m along the span shows 0.000 in its box: not given, on both roads alike.
TEST_F(FileLoadsApp, ALoadStoredAlongTheSpanBelowTheBoxesStepIsNotGivenOnEitherRoad) {
    designfile::DesignFileRecord record = SampleNaming("VX60", "0.90");
    PutLoad(record, 1, 4.0f, 0.0004f, 0.0f);
    record.NumLoads = 1;
    WriteRecord(path("Short.VXF"), record);
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode == 0 ? "expert form" : "wizard");
        useMode(mode);
        ASSERT_EQ(openFile("Short.VXF"), "");
        ASSERT_EQ(PaIn::DimAlongSpan(1), 0.0004f);
        EXPECT_EQ(run(mode), "Dimension along the span must be given for load 1!");
    }
}
