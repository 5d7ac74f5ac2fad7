// Resetting window positions and entry fields through the application object.
#include "TovrinFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>

#include "FormPersistence.h"
#include "QSTextBox.h"

namespace {

// A keeper that notes the calls made of it.
class RecordingKeeper : public shell::FormPersistence {
public:
    // Each placement call adds "objectName call" to the shared log. SetUp keeps the settings so
    // that Settings() returns them for the reset to consult.
    explicit RecordingKeeper(std::vector<std::string> &log) : log_(log) {}
    void SetUp(const shell::FormPersistenceSettings &settings) override { settings_ = settings; }
    const shell::FormPersistenceSettings &Settings() const override { return settings_; }
    void LoadSize(QWidget *form) override { note("LoadSize", form); }
    void SetDefaultPosition(QWidget *form) override { note("SetDefaultPosition", form); }
    void LoadPosition(QWidget *form) override { note("LoadPosition", form); }
    void HostLoaded(QWidget *) override {}
    void HostUnloading(QWidget *) override {}

private:
    void note(const char *call, QWidget *form) {
        log_.push_back(form->objectName().toStdString() + " " + call);
    }
    std::vector<std::string> &log_;
    shell::FormPersistenceSettings settings_;
};

class ResetWinPosTest : public TovrinTest {
protected:
    ResetWinPosTest() {
        // Each AttachFormPersistence now gets a RecordingKeeper writing into calls. The earlier
        // factory is kept and put back by the destructor.
        previous = shell::InstallFormPersistenceFactory(
            [this](QWidget *) { return std::make_unique<RecordingKeeper>(calls); });
        form.setObjectName("frmDeckMain");
        shell::FormPersistenceSettings settings;
        // Only the dialog's keeper is told not to keep its size, while the main window's keeper
        // keeps default settings.
        settings.StartAtLastSize = false;
        shell::AttachFormPersistence(&form).SetUp(settings);
        main.setObjectName("mdiMain");
        shell::AttachFormPersistence(&main);
        form.show();
        form.setWindowState(Qt::WindowMaximized);
        // The [frmDeckMain] section gives the reset a saved file to delete.
        writeFile("WindowPositions.INI", "[frmDeckMain]\r\nLastTop=100\r\n");
    }
    ~ResetWinPosTest() override { shell::InstallFormPersistenceFactory(previous); }

    std::vector<std::string> calls;
    shell::FormPersistenceFactory previous;
    QDialog form;
    QMainWindow main;
};

TEST_F(ResetWinPosTest, YesForgetsThePositionsAndPutsFormsBack) {
    // Yes asks one Yes/No question with a question icon, then deletes the file. Only the dialog's
    // keeper is called, with the default position set before the position is loaded.
    messages.answer(vx::ui::vbYes);
    tovrin.ResetWinPos();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().prompt, "Reset Standard Window Positions?");
    EXPECT_EQ(messages.last().title, "Reset Window Positions");
    EXPECT_EQ(messages.last().icon, vx::ui::MessageIcon::Question);
    EXPECT_EQ(messages.last().buttons, (std::vector<int32_t>{vx::ui::vbYes, vx::ui::vbNo}));
    EXPECT_FALSE(std::filesystem::exists(dir / "WindowPositions.INI"));
    // The size is loaded only where the form keeps its size; the main window is left alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"frmDeckMain SetDefaultPosition",
                                               "frmDeckMain LoadPosition"}));
    EXPECT_FALSE(form.windowState() & Qt::WindowMaximized);

    // Without a saved file the forms are still put back.
    calls.clear();
    messages.answer(vx::ui::vbYes);
    tovrin.ResetWinPos();
    // The second reset makes the same two calls, so a missing file does not skip the dialog.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ResetWinPosTest, NoChangesNothing) {
    messages.answer(vx::ui::vbNo);
    // No makes no keeper call at all and leaves the file and the maximised state alone.
    tovrin.ResetWinPos();
    EXPECT_TRUE(std::filesystem::exists(dir / "WindowPositions.INI"));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
}

// Fields inside the frame are reached as well. The numeric box goes to 0, text fields are emptied
// and the check box is unchecked, while the editable combo keeps its selected item.
TEST_F(TovrinTest, ResetFieldsClearsEntriesByTheirKind) {
    QWidget form;
    auto *numeric = new QSTextBox(&form);
    numeric->Format("#0.000");
    numeric->Text("12.5");
    auto *text = new QSTextBox(&form);
    text->Text("note");
    auto *group = new QWidget(&form); // fields inside a frame count too
    auto *edit = new QLineEdit("plain", group);
    auto *check = new QCheckBox(group);
    check->setChecked(true);
    auto *combo = new QComboBox(&form);
    combo->setEditable(true);
    combo->addItems({"VX50", "VX60"});
    combo->setCurrentIndex(1);

    tovrin.ResetFields(&form);
    EXPECT_EQ(numeric->NumericValue(), vx::Variant(int16_t{0}));
    EXPECT_EQ(text->Text(), "");
    EXPECT_EQ(edit->text(), "");
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(combo->currentText(), "VX60");
}

} // namespace
