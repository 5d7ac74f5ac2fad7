/*
 * Builds the fake host and a gtest fixture that gives each host test clean model and module state.
 * SetUp clears PaIn and the module, sets a composite design, then shows the host, waits until it
 * is the active window and registers it as the module's active form. TearDown runs the same steps
 * backwards: unregister, destroy, clear. Tests reach the controls through row(n), and
 * SetTypeFromCode changes a type box inside a fill so that the module's Click handling opens no
 * guide.
 */
#pragma once
// A small host with five rows of real controls, registered with the partial-load module the
// way both hosts do: each type box's Click runs ChangeLoadType with the row's direction, and
// each guide button counts its presses instead of opening a guide.

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "controls/support/PropertyBag.h"
#include "forms/partialloads/basPALoads.h"
#include "model/Deck.h"
#include "model/PaIn.h"
#include "platform/ui/MessageRecorder.h"

// gtest uses this overload to print QString values in failure messages as quoted text.
inline void PrintTo(const QString &text, std::ostream *os) {
    *os << '"' << text.toStdString() << '"';
}

class FakeLoadHost : public QWidget, public basPALoads::PartialLoadHost {
public:
    FakeLoadHost() {
        auto *grid = new QGridLayout(this);
        for (int16_t n = 1; n <= 5; ++n) {
            basPALoads::LoadRow &row = rows[n - 1];
            row.TypeBox = new QSComboBox(this);
            row.TypeBox->ReadProperties(controls::PropertyBag());
            row.TypeBox->Style(QSComboBox::StyleDropdownList);
            for (const char *item : basPALoads::kLoadTypeItems)
                row.TypeBox->AddItem(QString::fromLatin1(item));
            grid->addWidget(row.TypeBox, 0, n);
            // Pointers to the row's own members, so that a single loop can create each box and
            // store it in its slot.
            QSTextBox **boxes[] = {&row.DeadBox,     &row.PermBox,     &row.TempBox,
                                   &row.XStartBox,   &row.DimAlongBox, &row.YStartBox,
                                   &row.DimAcrossBox};
            int line = 1;
            for (QSTextBox **box : boxes) {
                *box = new QSTextBox(this);
                (*box)->ReadProperties(controls::PropertyBag());
                grid->addWidget(*box, line++, n);
            }
            // Dimension boxes show plain three-decimal metres and load boxes add an area unit. The
            // host tests compare against these exact texts, such as "1.500" and "2.000 kN/m²".
            for (QSTextBox *dim : {row.XStartBox, row.DimAlongBox, row.YStartBox, row.DimAcrossBox})
                dim->Format("0.000");
            for (QSTextBox *load : {row.DeadBox, row.PermBox, row.TempBox})
                load->Format(QString::fromUtf8("0.000 kN/m²"));
            row.ConcentratedBox = new QS2CheckBox(this);
            row.ConcentratedBox->ReadProperties(controls::PropertyBag());
            grid->addWidget(row.ConcentratedBox, line++, n);
            auto *guide = new QPushButton(QStringLiteral("Guide"), this);
            row.GuideButton = guide;
            grid->addWidget(guide, line++, n);
            // n is captured by value, so each lambda counts presses and changes the type for its
            // own row only.
            QObject::connect(guide, &QPushButton::clicked, [this, n] { ++guidePresses[n - 1]; });
            QObject::connect(row.TypeBox, &QSComboBox::Click, [this, n] {
                // The direction is read from the module when the click happens, not when the
                // connection is made.
                basPALoads::ChangeLoadType(n, rows[n - 1], basPALoads::LineLoadTransverse(n));
            });
        }
        preview = new QS2CheckBox(this);
        preview->ReadProperties(controls::PropertyBag());
        grid->addWidget(preview, 10, 0);
    }

    QWidget *HostForm() override { return this; }
    // std::array::at throws std::out_of_range for any n outside 1 to 5.
    basPALoads::LoadRow LoadRowControls(int16_t n) override { return rows.at(n - 1); }
    QS2CheckBox *PreviewAreasBox() override { return preview; }

    const basPALoads::LoadRow &row(int16_t n) const { return rows.at(n - 1); }

    // Value-initialised, so every control pointer starts null and every press count starts at
    // zero.
    std::array<basPALoads::LoadRow, 5> rows{};
    std::array<int, 5> guidePresses{};
    QS2CheckBox *preview = nullptr;
};

class PartialLoadHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // PaIn and the module are process-wide, so they are cleared before the host is built.
        // Otherwise one test's loads and state would carry into the next test.
        PaIn::Reset();
        basPALoads::ResetModuleState();
        deck::CompositeDesign("Y");
        host = std::make_unique<FakeLoadHost>();
        host->resize(700, 400);
        host->show();
        host->activateWindow();
        // The test stops here if the window never becomes active, because focus-dependent
        // behaviour would not be reliable.
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
        // The host is registered only after all of its controls exist.
        basPALoads::ActiveForm(host.get());
    }
    void TearDown() override {
        // The registration is cleared before the host is destroyed. If the host test already
        // destroyed the host, both calls do nothing.
        basPALoads::ActiveForm(nullptr);
        host.reset();
        PaIn::Reset();
        basPALoads::ResetModuleState();
    }

    // Sets a row's type the way a form fills it: no guide opens.
    void SetTypeFromCode(int16_t n, int16_t type) {
        // While the state is kLoadingFill, the module treats the change of list index as a fill
        // and not as a user's choice. The state goes back to idle afterwards, so later clicks
        // behave normally.
        basPALoads::LoadingState(basPALoads::kLoadingFill);
        host->row(n).TypeBox->ListIndex(type);
        basPALoads::LoadingState(basPALoads::kLoadingIdle);
    }

    vx::ui::MessageRecorder messages;
    std::unique_ptr<FakeLoadHost> host;
};
