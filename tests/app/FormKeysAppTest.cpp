// Keys and focus as a user meets them inside the real main window with its menus: the menu bar
// takes Alt keys first unless the form in front takes them, so every access key of the
// partial-load forms is pressed here, with the menus there to steal it.
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <memory>
#include <string>
#include <vector>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/MainWindowDesignHost.h"
#include "forms/expert/frmDeckMain.h"
#include "forms/partialloads/LoadGuideForm.h"
#include "forms/partialloads/PartialLoadFormPieces.h"
#include "forms/partialloads/PartialLoadFormsApp.h"
#include "forms/partialloads/frmALdGuide.h"
#include "forms/partialloads/frmLLdGuide.h"
#include "forms/partialloads/frmPLdGuide.h"
#include "forms/partialloads/frmPaLdPrev.h"
#include "forms/partialloads/frmPaLoads.h"
#include "forms/wizard/frmFDWizard1.h"
#include "forms/wizard/frmFDWizard2.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "tests/app/AppFixture.h"
#include "tests/app/ExpertFormTyping.h"
#include "tests/app/KeyPresses.h"
#include "tests/support/WizardSampleDesign.h"

using namespace apptest;
using basPALoads::GuideBox;

namespace {

// The help the main window was asked for: the windows whose pages F1 asked for, and how often
// the contents were asked for.
struct HelpAsked {
    std::vector<std::string> windows;
    int contents = 0;
};

class RecordingHelp : public shell::HelpService {
public:
    explicit RecordingHelp(HelpAsked &asked) : asked_(asked) {}
    void ShowHelp(const std::string &, int32_t) override { ++asked_.contents; }
    void ShowWindowHelp(const std::string &, const std::string &window) override {
        asked_.windows.push_back(window);
    }

private:
    HelpAsked &asked_;
};

class PartialLoadKeys : public MainWindowApp {
protected:
    // The expert form (6 m span, 3 m slab), its partial-load entry form and the plan preview
    // opened from the entry form's "Preview areas" box.
    void SetUp() override {
        MainWindowApp::SetUp();
        shell::MainWindowServices services;
        forms::InstallPartialLoadForms(services);
        services.help = [this] { return std::make_unique<RecordingHelp>(help); };
        frmDeckMain *expert = openExpert(std::move(services));
        Settle();
        ASSERT_NE(expert, nullptr);
        mdiMain &main = *window;
        Type(expert->txtSpan, "6");
        Type(expert->txtSlabWidth, "3");
        QTest::mouseClick(expert->cmdPartialAreaLoads, Qt::LeftButton);
        Settle();
        entry = main.findChild<frmPaLoads *>();
        ASSERT_NE(entry, nullptr);
        entry->PreviewAreasBox()->Value(QS2CheckBox::Checked);
        Settle();
        preview = main.findChild<frmPaLdPrev *>();
        ASSERT_NE(preview, nullptr);
        ASSERT_TRUE(preview->isVisible());
        ASSERT_TRUE(messages.messages().empty());
    }

    // Row n's guide: Area through the row's guide button, Line and Point by choosing the type.
    basPALoads::LoadGuideForm *openGuide(int16_t n, const char *type) {
        const basPALoads::LoadRow row = entry->LoadRowControls(n);
        if (QString::fromLatin1(type) == QStringLiteral("Area")) {
            QTest::mouseClick(row.GuideButton, Qt::LeftButton);
        } else {
            row.TypeBox->setFocus(Qt::TabFocusReason);
            row.TypeBox->Text(QString::fromLatin1(type));
        }
        Settle();
        return window->findChild<basPALoads::LoadGuideForm *>();
    }

    void closeGuide(basPALoads::LoadGuideForm *guide) {
        QTest::mouseClick(guide->CancelButton(), Qt::LeftButton);
        Settle();
    }

    // Alt+H and Alt+P from a box of the form reach the preview's slab-width and span boxes.
    void expectPreviewKeysFrom(QWidget *form, QSTextBox *box) {
        basPALoads::FocusOnForm(form, box->txtSingleLine());
        Settle();
        ASSERT_TRUE(FocusIn(box));
        PressAlt(Qt::Key_H);
        EXPECT_TRUE(FocusIn(preview->txtText[1])) << "Alt+H";
        basPALoads::FocusOnForm(form, box->txtSingleLine());
        Settle();
        PressAlt(Qt::Key_P);
        EXPECT_TRUE(FocusIn(preview->txtText[0])) << "Alt+P";
        EXPECT_TRUE(MenusClosed(*window));
    }

    frmPaLoads *entry = nullptr;
    frmPaLdPrev *preview = nullptr;
    HelpAsked help;
};

} // namespace

TEST_F(PartialLoadKeys, AltHAndAltPReachThePlanPreviewFromTheEntryFormAndEachGuide) {
    expectPreviewKeysFrom(entry, entry->LoadRowControls(1).DeadBox);
    // The preview's own captions "Slab S&pan:" and "Slab Widt&h:", pressed in the preview.
    expectPreviewKeysFrom(preview, preview->txtText[0]);

    const struct {
        int16_t row;
        const char *type;
    } guides[] = {{1, "Area"}, {2, "Line"}, {3, "Point"}};
    for (const auto &g : guides) {
        SCOPED_TRACE(g.type);
        basPALoads::LoadGuideForm *guide = openGuide(g.row, g.type);
        ASSERT_NE(guide, nullptr);
        expectPreviewKeysFrom(guide, guide->Box(GuideBox::XStart));
        closeGuide(guide);
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(PartialLoadKeys, EachGuidesOwnAccessKeysReachItsBoxes) {
    // The captions "&X Start:", "&Length:", "&Y Start:", "&Width:", "&Dead Load:",
    // "&Super Load Perm:" and "Super Load &Temp:", each pressed away from its own box.
    const struct {
        Qt::Key key;
        GuideBox box;
    } keys[] = {{Qt::Key_W, GuideBox::Width},         {Qt::Key_D, GuideBox::DeadLoad},
                {Qt::Key_X, GuideBox::XStart},        {Qt::Key_L, GuideBox::Length},
                {Qt::Key_Y, GuideBox::YStart},        {Qt::Key_S, GuideBox::SuperLoadPerm},
                {Qt::Key_T, GuideBox::SuperLoadTemp}, {Qt::Key_D, GuideBox::DeadLoad}};
    const struct {
        int16_t row;
        const char *type;
    } guides[] = {{1, "Area"}, {2, "Point"}, {3, "Line"}};
    for (const auto &g : guides) {
        SCOPED_TRACE(g.type);
        basPALoads::LoadGuideForm *guide = openGuide(g.row, g.type);
        ASSERT_NE(guide, nullptr);
        basPALoads::FocusOnForm(guide, guide->Box(GuideBox::XStart)->txtSingleLine());
        Settle();
        for (const auto &k : keys) {
            PressAlt(k.key);
            EXPECT_TRUE(FocusIn(guide->Box(k.box)))
                << "Alt+" << QKeySequence(k.key).toString().toStdString();
        }
        if (auto *line = qobject_cast<frmLLdGuide *>(guide)) {
            // "Lo&ad Orientation": its two direction options.
            PressAlt(Qt::Key_A);
            EXPECT_TRUE(FocusIn(line->optOptionButton[0]) || FocusIn(line->optOptionButton[1]));
        }
        EXPECT_TRUE(MenusClosed(*window));
        EXPECT_TRUE(guide->isVisible());
        // "&Cancel" closes the guide.
        QPointer<basPALoads::LoadGuideForm> open = guide;
        PressAlt(Qt::Key_C);
        EXPECT_FALSE(open && open->isVisible()) << "Alt+C";
        EXPECT_TRUE(MenusClosed(*window));
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(PartialLoadKeys, EachEntryFormAccessKeyReachesItsControlAndAHiddenMenuTakesNone) {
    QSTextBox *start = entry->LoadRowControls(1).DeadBox;
    const auto from = [&](Qt::Key key) {
        basPALoads::FocusOnForm(entry, start->txtSingleLine());
        Settle();
        PressAlt(key);
    };
    // Alt+D: the Design menu is hidden while the form is active.
    ASSERT_FALSE(window->mnuMain()(mdiMain::TopDesign)->isVisible());
    from(Qt::Key_D);
    EXPECT_TRUE(FocusIn(start)) << "Alt+D";
    EXPECT_TRUE(MenusClosed(*window));
    // "Load &1" to "Load &5" lead to the loads' types.
    const Qt::Key numbers[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5};
    for (int16_t n = 1; n <= 5; ++n) {
        from(numbers[n - 1]);
        EXPECT_TRUE(FocusIn(entry->LoadRowControls(n).TypeBox)) << "Alt+" << n;
        EXPECT_TRUE(MenusClosed(*window));
    }
    // "Preview &areas" unticks its box, which closes the preview.
    from(Qt::Key_A);
    EXPECT_TRUE(FocusIn(entry->PreviewAreasBox()));
    EXPECT_EQ(entry->PreviewAreasBox()->Value(), QS2CheckBox::Unchecked);
    EXPECT_TRUE(MenusClosed(*window));
    // "&Zero Values" asks before it clears; "&Cancel" closes the form.
    messages.answer(vx::ui::vbNo);
    from(Qt::Key_Z);
    ASSERT_EQ(messages.messages().size(), 1u) << "Alt+Z";
    EXPECT_TRUE(MenusClosed(*window));
    QPointer<frmPaLoads> open = entry;
    from(Qt::Key_C);
    EXPECT_FALSE(open && open->isVisible()) << "Alt+C";
    EXPECT_TRUE(MenusClosed(*window));
    // Opened again, "&OK" stores and closes it.
    auto *expert = window->findChild<frmDeckMain *>();
    ASSERT_NE(expert, nullptr);
    QTest::mouseClick(expert->cmdPartialAreaLoads, Qt::LeftButton);
    Settle();
    entry = window->findChild<frmPaLoads *>();
    ASSERT_NE(entry, nullptr);
    start = entry->LoadRowControls(1).DeadBox;
    open = entry;
    from(Qt::Key_O);
    EXPECT_FALSE(open && open->isVisible()) << "Alt+O";
    EXPECT_TRUE(MenusClosed(*window));
    EXPECT_EQ(messages.messages().size(), 1u);
}

TEST_F(PartialLoadKeys, F1InEachWindowAsksForThatWindowsOwnHelpPage) {
    const auto pressF1 = [](QWidget *form, QWidget *at) {
        basPALoads::FocusOnForm(form, at);
        Settle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        Settle();
    };
    pressF1(entry, entry->LoadRowControls(1).DeadBox->txtSingleLine());
    pressF1(preview, preview->txtText[0]->txtSingleLine());
    basPALoads::LoadGuideForm *guide = openGuide(1, "Area");
    ASSERT_NE(guide, nullptr);
    pressF1(guide, guide->Box(GuideBox::Width)->txtSingleLine());
    closeGuide(guide);
    guide = openGuide(2, "Line");
    ASSERT_NE(guide, nullptr);
    pressF1(guide, guide->Box(GuideBox::XStart)->txtSingleLine());
    closeGuide(guide);
    const std::vector<std::string> expected = {"frmPaLoads", "frmPaLdPrev", "frmALdGuide",
                                               "frmLLdGuide"};
    EXPECT_EQ(help.windows, expected);
    EXPECT_EQ(help.contents, 0);
    // The Help menu's Contents entry chosen as a command still shows the contents.
    window->mnuHelp()(0)->trigger();
    EXPECT_EQ(help.contents, 1);
}

TEST_F(MainWindowApp, ARefusedSelectOnALockedBarHeightLeavesTheFocusWhereItWas) {
    // A VX146 design with one bar 59 mm up: the deep deck's rules lock the bar height.
    deck::qs_profile("VX146");
    deck::Gauge("1.00");
    deck::qs_inp_span(3.5f);
    deck::NumberOfSpans(1);
    deck::SlabDepth(250);
    deck::MaxSlabDepth(300);
    deck::SlabWidth(3.0f);
    deck::EndAnchorHeight(195);
    deck::qs_fire_rate(1.0f);
    loads::ConstructionLoad(1.5f);
    loads::DeadLoad(1.0f);
    loads::SuperLoad(3.5f);
    fire::BarsPerTrough("1");
    fire::BarHeight(59);
    fire::BarDiameter(16);

    frmDeckMain *form = openExpert();
    Settle();
    ASSERT_NE(form, nullptr);
    ASSERT_FALSE(form->txtBarHeight->Enabled());

    form->cmdSelectZeduzovez->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(form->cmdSelectZeduzovez, Qt::LeftButton);
    Settle();
    ASSERT_FALSE(messages.messages().empty());
    EXPECT_EQ(messages.messages().back().prompt, "Bar Height Must be > 59!");
    EXPECT_EQ(messages.messages().back().title, "Cannot Proceed");
    EXPECT_FALSE(FocusIn(form->txtBarHeight));
    EXPECT_TRUE(FocusIn(form->cmdSelectZeduzovez));
}

TEST_F(MainWindowApp, AFibreDesignWithADosageTheTableNoLongerListsIsRefusedOnPageOne) {
    // Saved with 30 kg/m³ at 1.5 hours; the shipped table lists 35 there.
    vxtest::PutWizardSampleDesign();
    deck::qs_fire_rate(1.5f);
    fire::ReinforcementType(1);
    fire::FibreDosage(30);
    mdiMain &main = openWizard();
    Settle();
    auto *page = main.findChild<frmFDWizard1 *>();
    ASSERT_NE(page, nullptr);
    ASSERT_GT(page->cboStrovaneFibreDosage->ListCount(), 0);
    EXPECT_TRUE(page->cboStrovaneFibreDosage->Text().isEmpty());

    page->cmdNext->click();
    Settle();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages().back().prompt, "Fibre Dosage Must be Selected!");
    EXPECT_EQ(messages.messages().back().title, "Cannot Proceed");
    EXPECT_TRUE(FocusIn(page->cboStrovaneFibreDosage));
    EXPECT_EQ(main.findChild<frmFDWizard2 *>(), nullptr);

    // The dosage the table lists goes on.
    page->cboStrovaneFibreDosage->ListIndex(0);
    EXPECT_EQ(page->cboStrovaneFibreDosage->Text(), QStringLiteral("35"));
    page->cmdNext->click();
    Settle();
    EXPECT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(fire::FibreDosage(), 35);
    EXPECT_NE(main.findChild<frmFDWizard2 *>(), nullptr);
}
