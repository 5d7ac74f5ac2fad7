// Every help line of the design forms that states a range states the range its check enforces.
// Each box's range is read from the help text the form shows; the values just inside and just
// outside each end (one step of the box's mask) are typed into the box as a user types them and
// put to the form's own check: inside accepted, outside refused. A value the box does not take
// (a minus sign, a digit beyond its mask) is refused by the box itself.
//
// A form's checks are identified by their step; a box's range is enforced by one step, which
// can share its number with a rule about other fields (the clear distance between bars, the
// maximum depth against the slab depth), so an inside value counts as refused only when its
// step, box and message are those of the refusal of an outside value.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "engine/DesignRun.h"
#include "engine/basStrovane.h"
#include "forms/expert/DetailDialog.h"
#include "forms/expert/SelectChecks.h"
#include "forms/expert/SelectCommand.h"
#include "forms/expert/SelectStore.h"
#include "forms/partialloads/LoadGuideForm.h"
#include "forms/wizard/DesignDefaultsChecks.h"
#include "forms/wizard/LoadingChecks.h"
#include "forms/wizard/frmFDWizard1.h"
#include "forms/wizard/frmFDWizard2.h"
#include "forms/wizard/frmFDWizard3.h"
#include "model/Deck.h"
#include "model/EnteredProfile.h"
#include "model/StrovaneFireTable.h"
#include "model/Udl.h"
#include "platform/VbText.h"
#include "tests/designs/SampleDesigns.h"
#include "tests/forms/PartialloadsFormsFixture.h"
#include "tests/forms/WizardFixture.h"

namespace {

struct StatedRange {
    double low = 0, high = 0;
};

// The first range a help text states, "(1 - 10 m)" or "75 mm - 1000 mm".
std::optional<StatedRange> StatedRangeOf(const QString &help) {
    static const QRegularExpression range(
        QStringLiteral(R"((\d+(?:\.\d+)?)(?: [^\s\d()]+)? - (\d+(?:\.\d+)?))"));
    const QRegularExpressionMatch m = range.match(help);
    if (!m.hasMatch())
        return std::nullopt;
    return StatedRange{m.captured(1).toDouble(), m.captured(2).toDouble()};
}

QString HelpOf(const QWidget *box) {
    if (auto *text = qobject_cast<const QSTextBox *>(box))
        return text->HelpText();
    if (auto *combo = qobject_cast<const QSComboBox *>(box))
        return combo->HelpText();
    return {};
}

QString MaskOf(const QWidget *box) {
    if (auto *text = qobject_cast<const QSTextBox *>(box))
        return text->InputMask();
    if (auto *combo = qobject_cast<const QSComboBox *>(box))
        return combo->InputMask();
    return {};
}

// The decimal places a user can type into a box under its mask.
int DecimalsOf(const QString &mask) {
    const qsizetype point = mask.indexOf(u'.');
    return point < 0 ? 0 : static_cast<int>(mask.size() - point - 1);
}

QString TextOf(const QWidget *box) {
    if (auto *text = qobject_cast<const QSTextBox *>(box))
        return text->Text();
    if (auto *combo = qobject_cast<const QSComboBox *>(box))
        return combo->Text();
    return {};
}

void SetText(QWidget *box, const QString &value) {
    if (auto *text = qobject_cast<QSTextBox *>(box))
        text->Text(value);
    else if (auto *combo = qobject_cast<QSComboBox *>(box))
        combo->Text(value);
}

// The texts of every box of a window, to be put back after a box's tries: the handlers of one
// box change others (a maximum depth follows the minimum), so each is put back until none
// differs.
class BoxTexts {
public:
    explicit BoxTexts(QWidget *window) {
        for (QWidget *box : window->findChildren<QWidget *>())
            if (qobject_cast<QSTextBox *>(box) || qobject_cast<QSComboBox *>(box))
                texts_.emplace_back(box, TextOf(box));
    }
    void Restore() const {
        for (int pass = 0; pass < 3; ++pass) {
            bool changed = false;
            for (const auto &[box, text] : texts_)
                if (box && TextOf(box) != text) {
                    SetText(box, text);
                    changed = true;
                }
            if (!changed)
                return;
        }
    }

private:
    std::vector<std::pair<QPointer<QWidget>, QString>> texts_;
};

double ValueIn(const QWidget *box) {
    return expert_select::BoxValue(TextOf(box).toStdString());
}

// Types a text into a box as a user does: into its field, over what it held, then leaves it.
void TypeInto(QWidget *box, const QString &text) {
    QWidget *field = nullptr;
    if (auto *textBox = qobject_cast<QSTextBox *>(box)) {
        textBox->txtSingleLine()->selectAll();
        field = textBox->txtSingleLine();
    } else if (auto *combo = qobject_cast<QSComboBox *>(box)) {
        combo->activeConstituent()->lineEdit()->selectAll();
        field = combo->activeConstituent();
    }
    ASSERT_NE(field, nullptr) << box->objectName().toStdString();
    ASSERT_TRUE(field->isEnabled()) << box->objectName().toStdString() << " is disabled";
    field->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    field->clearFocus();
    QApplication::processEvents();
}

// Where a form's checks stopped: the step that refused (0 when every check passed), the object
// name of the box it named and its message.
struct Stop {
    int step = 0;
    QString box;
    std::string message;
    bool operator==(const Stop &) const = default;
};

// A box whose help line states a range, and the step of the form's checks that enforces it.
struct RangedBox {
    QWidget *box;
    int step;
    // Puts the other boxes a value at the ends of the range needs to pass the other rules.
    std::function<void(const StatedRange &)> prepare = {};
    // The low end the help line states is checked by nothing (the box takes lower values).
    bool lowUnchecked = false;
};

// What one value typed into a box met: the value the box then held and where the form's checks
// stopped.
struct Outcome {
    double held = 0;
    Stop stop;
};
using Attempt = std::function<Outcome(QWidget *box, const QString &text)>;

// Typing into the box of a form that stays open, then the form's checks.
Attempt TypedThen(std::function<Stop()> checks) {
    return [checks = std::move(checks)](QWidget *box, const QString &text) {
        TypeInto(box, text);
        const double held = ValueIn(box);
        return Outcome{held, checks()};
    };
}

void ExpectRangeEnforced(const QString &form, const RangedBox &ranged, const Attempt &attempt) {
    // Read before the first try: a dialog that passes its checks closes with its boxes.
    const QString name = ranged.box->objectName();
    const QString help = HelpOf(ranged.box);
    const QString mask = MaskOf(ranged.box);
    const BoxTexts before(ranged.box->window());
    SCOPED_TRACE((form + u' ' + name + QStringLiteral(": ") + help).toStdString());
    const std::optional<StatedRange> range = StatedRangeOf(help);
    ASSERT_TRUE(range) << "the help line states no range";
    const int decimals = DecimalsOf(mask);
    const double step = std::pow(10.0, -decimals);

    struct Try {
        double value;
        bool inside;
        bool checked;
    };
    // The outside values first: their refusals tell the range's check from other rules.
    const Try tries[] = {{range->low - step, false, !ranged.lowUnchecked},
                         {range->high + step, false, true},
                         {range->low, true, true},
                         {range->high, true, true}};
    std::vector<Stop> refusals;
    for (const Try &t : tries) {
        const QString text = QString::number(t.value, 'f', decimals);
        SCOPED_TRACE(text.toStdString());
        if (ranged.prepare)
            ranged.prepare(*range);
        const Outcome outcome = attempt(ranged.box, text);
        const Stop &stop = outcome.stop;
        const bool held = std::abs(outcome.held - t.value) < step / 2;
        const bool byItsCheck = stop.step == ranged.step && stop.box == name;
        if (!t.inside) {
            if (!t.checked || !held)
                continue; // the box itself refuses what cannot be typed
            EXPECT_TRUE(byItsCheck) << "accepted (stopped at step " << stop.step << " "
                                    << stop.box.toStdString() << " " << stop.message << ")";
            if (byItsCheck)
                refusals.push_back(stop);
            continue;
        }
        EXPECT_TRUE(held) << "the box does not take it: " << outcome.held;
        const bool sameRefusal =
            byItsCheck && (refusals.empty() ||
                           std::find(refusals.begin(), refusals.end(), stop) != refusals.end());
        EXPECT_FALSE(sameRefusal) << "refused: " << stop.message;
        EXPECT_TRUE(stop.step == 0 || stop.step >= ranged.step)
            << "an earlier check stopped it (step " << stop.step << ": " << stop.message << ")";
    }
    // The next box is tried over the form as it was.
    before.Restore();
}

// Every box of the form whose help line states a range is among the ones listed.
void ExpectEveryRangedBoxListed(const QWidget *form, const std::vector<RangedBox> &listed) {
    QSet<const QWidget *> listedBoxes;
    for (const RangedBox &r : listed)
        listedBoxes.insert(r.box);
    std::vector<QWidget *> boxes;
    for (QSTextBox *box : form->findChildren<QSTextBox *>())
        boxes.push_back(box);
    for (QSComboBox *box : form->findChildren<QSComboBox *>())
        boxes.push_back(box);
    for (const QWidget *box : boxes)
        if (StatedRangeOf(HelpOf(box)))
            EXPECT_TRUE(listedBoxes.contains(box))
                << form->objectName().toStdString() << ": " << box->objectName().toStdString()
                << " states a range no row drives: " << HelpOf(box).toStdString();
}

void Settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class HelpLineLimitsTest : public partialloadstest::PartialLoadFormsTest {
protected:
    void SetUp() override {
        PartialLoadFormsTest::SetUp();
        keptFibres_ = std::exchange(g_objStrovaneFireTable, wizardtest::FibreTableForVX60());
        // The fullest design: five partial loads of every type, screed, end anchors, a fire
        // rating with mesh; with two bars per trough, so that every box is open. The span and
        // slab width are as large as the forms accept, so that every position fits on the slab.
        sampledesigns::LoadSampleDesign("DoubleSpanVX60Fullest.VXF");
        fire::BarsPerTrough("2");
        fire::BarCentres(100);
        fire::BarDiameter(10);
        fire::BarHeight(40);
        deck::qs_inp_span(10.0f);
        deck::SlabWidth(10.0f);
        deck::ModifyDesignDefaults(-1);
        design_run::UseEnteredProfile();
    }
    void TearDown() override {
        PartialLoadFormsTest::TearDown();
        g_objStrovaneFireTable = std::move(keptFibres_);
    }

    std::vector<QString> profileNames() const {
        std::vector<QString> names;
        for (const Profile &p : host.profiles)
            if (names.empty() || names.back() != QString::fromStdString(p.Profile))
                names.push_back(QString::fromStdString(p.Profile));
        return names;
    }

    // The row of a partial-load host (the entry form, wizard page 2) that holds a box, as its
    // checks find it: the row stored into its slot, then the slot's checks against the stored
    // span and width.
    static Stop rowChecks(const QWidget *box) {
        using basPALoads::RowField;
        basPALoads::LoadRow row;
        int16_t n = 1;
        for (; n <= 5; ++n) {
            row = basPALoads::ActiveForm()->LoadRowControls(n);
            const std::initializer_list<RowField> fields = {
                RowField::DeadLoad,     RowField::SuperLoadPerm, RowField::SuperLoadTemp,
                RowField::XStart,       RowField::DimAlongSpan,  RowField::YStart,
                RowField::DimAcrossSpan};
            if (std::any_of(fields.begin(), fields.end(),
                            [&](RowField f) { return row.Box(f) == box; }))
                break;
        }
        if (n > 5)
            return {-1, {}, "the box is in no row"};
        int16_t count = 0;
        basPALoads::StoreLoad(n, row, basPALoads::LineLoadTransverse(n), count);
        PaIn::NumLoads(count);
        const basPALoads::LoadValidation v =
            basPALoads::ValidateLoad(n, deck::qs_inp_span(), deck::SlabWidth());
        if (v.Valid)
            return {};
        return {v.Step, v.HasFocus ? row.Box(v.Focus)->objectName() : QString(), v.Message};
    }

    // The seven boxes of every row of a host, each row first made a load that passes: 1 m by
    // 1 m at the slab's corner with a load of 1 of each kind in the row's unit.
    static std::vector<RangedBox> rowBoxes() {
        std::vector<RangedBox> boxes;
        for (int16_t n = 1; n <= 5; ++n) {
            const basPALoads::LoadRow row = basPALoads::ActiveForm()->LoadRowControls(n);
            const auto passing = [row](const StatedRange &) {
                for (QSTextBox *b : {row.XStartBox, row.YStartBox})
                    b->Text(QStringLiteral("0"));
                for (QSTextBox *b :
                     {row.DimAlongBox, row.DimAcrossBox, row.DeadBox, row.PermBox, row.TempBox})
                    b->Text(QStringLiteral("1"));
            };
            // A start near the slab's far edge fits a load one step long.
            const auto shortAlong = [row, passing](const StatedRange &r) {
                passing(r);
                row.DimAlongBox->Text(QStringLiteral("0.001"));
            };
            const auto shortAcross = [row, passing](const StatedRange &r) {
                passing(r);
                row.DimAcrossBox->Text(QStringLiteral("0.001"));
            };
            boxes.push_back({row.XStartBox, 4, shortAlong});
            boxes.push_back({row.DimAlongBox, 5, passing});
            boxes.push_back({row.YStartBox, 6, shortAcross});
            boxes.push_back({row.DimAcrossBox, 7, passing});
            boxes.push_back({row.DeadBox, 11, passing});
            boxes.push_back({row.PermBox, 12, passing});
            boxes.push_back({row.TempBox, 13, passing});
        }
        return boxes;
    }

    std::unique_ptr<StrovaneFireTable> keptFibres_;
};

} // namespace

// The expert form: each box against its place in Select's chain, the chain run from there on
// what the form stores, as Select runs it.
TEST_F(HelpLineLimitsTest, ExpertForm) {
    open();
    form->optBarsTroughTwo->Value(true);
    ASSERT_EQ(form->chkModifyDesignDefaults->Value(), QS2CheckBox::Checked);
    const auto drive = [this](const RangedBox &r) {
        const Attempt attempt = TypedThen([this, from = r.step]() -> Stop {
            const expert_select::ExpertEntries entries = expert_select::ReadEntries(*form);
            expert_select::StoreEntries(entries);
            const std::optional<EnteredProfile> profile = FindEnteredProfile();
            if (!profile)
                return {-1, {}, "no profile data for the entered profile and gauge"};
            design_run::UseEnteredProfile();
            const expert_select::ChainStop stop = expert_select::RunChecks(entries, *profile, from);
            if (stop.outcome == expert_select::Outcome::Passed)
                return {};
            if (stop.outcome == expert_select::Outcome::Question)
                return {stop.check, {}, stop.message};
            return {stop.check, form->FieldControl(stop.field)->objectName(), stop.message};
        });
        ExpectRangeEnforced(QStringLiteral("frmDeckMain"), r, attempt);
    };

    const std::vector<RangedBox> boxes = {
        {form->txtSpan, 1},
        {form->txtSupportWidth, 2},
        {form->txtSlabWidth, 3},
        {form->txtSlabDepth, 4},
        {form->txtMaxSlabDepth, 9},
        {form->txtScreedDepth, 11},
        {form->txtConsLd, 12},
        {form->txtDeadLd, 14},
        {form->txtSuperLd, 15},
        {form->txtBarCentres, 19},
        {form->cboBarYield, 23},
        {form->txtConcreteDensityWet, 29},
        {form->txtConcreteDensityDry, 30},
        {form->txtNoOfEndAnchors, 32},
        {form->txtEndAnchorStrength, 34},
        {form->txtEndAnchorHeight, 35},
        {form->txtModularRatio, 36},
    };
    ExpectEveryRangedBoxListed(form, boxes);
    for (const RangedBox &r : boxes)
        drive(r);

    // The least depths and construction load follow the profile chosen.
    for (const QString &profile : profileNames()) {
        SCOPED_TRACE(profile.toStdString());
        selectProfile(profile.trimmed());
        for (const RangedBox &r :
             {RangedBox{form->txtSlabDepth, 4}, RangedBox{form->txtMaxSlabDepth, 9},
              RangedBox{form->txtConsLd, 12}})
            drive(r);
    }
}

// The expert form's four detail dialogs, each box against its dialog's OK.
TEST_F(HelpLineLimitsTest, ExpertDetailDialogs) {
    open();
    for (QPushButton *button :
         {form->cmdUDLDeadLoad, form->cmdUDLSuperLoad, form->cmdDefLimit, form->cmdLoadFact}) {
        // A dialog opens over a make-up of nothing, so that the sum of its parts is the box
        // under test.
        const auto opened = [this, button] {
            if (!form->OpenDialog()) {
                using Part = void (*)(float);
                for (Part part :
                     {Part(UDL::Finishes), Part(UDL::Services), Part(UDL::Ceilings),
                      Part(UDL::Permanent), Part(UDL::Temporary), Part(UDL::Partitions)})
                    part(0.0f);
                button->click();
                Settle();
            }
            return form->OpenDialog();
        };
        forms::DetailDialog *first = opened();
        ASSERT_NE(first, nullptr);
        const forms::DetailDialogSpec &spec = first->spec();
        std::vector<RangedBox> boxes;
        for (const forms::DetailField &field : spec.fields)
            boxes.push_back({first->Box(field.boxName), 1});
        ExpectEveryRangedBoxListed(first, boxes);

        for (std::size_t i = 0; i < spec.fields.size(); ++i) {
            // OK closes a dialog whose boxes pass: each value is typed into the dialog open at
            // the time.
            const Attempt attempt = [&, name = spec.fields[i].boxName](QWidget *,
                                                                       const QString &text) {
                forms::DetailDialog *dialog = opened();
                if (!dialog)
                    return Outcome{0, {-1, {}, "the dialog did not open"}};
                QSTextBox *box = dialog->Box(name);
                TypeInto(box, text);
                const double held = ValueIn(box);
                const std::size_t before = messages.count();
                const bool ok = dialog->OK();
                Settle();
                if (ok)
                    return Outcome{held, {}};
                if (messages.count() == before)
                    return Outcome{held, {-1, {}, "refused without a message"}};
                const std::string shown = messages.last().text;
                for (const forms::DetailField &f : spec.fields)
                    if (shown == f.message)
                        return Outcome{held, {1, QString::fromLatin1(f.boxName), shown}};
                return Outcome{held, {2, QString::fromLatin1(spec.fields.front().boxName), shown}};
            };
            // The dialog the boxes were listed in may have closed on an earlier OK.
            RangedBox ranged = boxes[i];
            ranged.box = opened()->Box(spec.fields[i].boxName);
            ExpectRangeEnforced(QString::fromLatin1(spec.formName), ranged, attempt);
        }
        if (forms::DetailDialog *dialog = form->OpenDialog())
            dialog->close();
        Settle();
    }
}

// The partial-load entry form's rows, each box against the checks of its slot, and the three
// load guides its rows open, each box against the guide's OK.
TEST_F(HelpLineLimitsTest, PartialLoadFormAndGuides) {
    openEntryForm();
    const std::vector<RangedBox> rows = rowBoxes();
    ExpectEveryRangedBoxListed(entry, rows);
    for (const RangedBox &r : rows)
        ExpectRangeEnforced(QStringLiteral("frmPaLoads"), r,
                            TypedThen([box = r.box] { return rowChecks(box); }));

    // Row 1 holds a point load, row 2 an area load, row 4 a line load.
    for (int16_t n : {1, 2, 4}) {
        SCOPED_TRACE(n);
        entry->cmdCommandButton[static_cast<std::size_t>(n + 1)]->click();
        Settle();
        basPALoads::LoadGuideForm *guide = area.findChild<basPALoads::LoadGuideForm *>();
        ASSERT_NE(guide, nullptr);
        const Attempt attempt = TypedThen([guide]() -> Stop {
            const basPALoads::GuideCheck check = guide->Check();
            if (check.Passed())
                return {};
            return {check.Step, guide->Box(check.Focus)->objectName(), check.Message};
        });
        using basPALoads::GuideBox;
        const std::vector<RangedBox> boxes = {
            {guide->Box(GuideBox::XStart), 1},         {guide->Box(GuideBox::Length), 2},
            {guide->Box(GuideBox::YStart), 3},         {guide->Box(GuideBox::Width), 4},
            {guide->Box(GuideBox::DeadLoad), 8},       {guide->Box(GuideBox::SuperLoadPerm), 9},
            {guide->Box(GuideBox::SuperLoadTemp), 10},
        };
        ExpectEveryRangedBoxListed(guide, boxes);
        // Every other box holds what passes, so that each end reaches the box's own check.
        const auto passing = [guide](const StatedRange &) {
            for (GuideBox b : {GuideBox::XStart, GuideBox::YStart})
                guide->Box(b)->Text(QStringLiteral("0"));
            for (GuideBox b : {GuideBox::Length, GuideBox::Width, GuideBox::DeadLoad,
                               GuideBox::SuperLoadPerm, GuideBox::SuperLoadTemp})
                guide->Box(b)->Text(QStringLiteral("1"));
        };
        for (RangedBox r : boxes) {
            r.prepare = passing;
            ExpectRangeEnforced(guide->objectName(), r, attempt);
        }
        guide->CancelClick();
        Settle();
    }
}

// Wizard page 1 against the checks of its Next, over what the page stores.
TEST_F(HelpLineLimitsTest, WizardGeneralInput) {
    auto *page = expertformtest::ShowInArea(area, new frmFDWizard1(host));
    const Attempt attempt = TypedThen([page]() -> Stop {
        page->SaveControls();
        wizard::CheckOptions options;
        options.yieldText = page->cboYield_Nmm2->Text().toStdString();
        options.retainFireData = [] { return true; };
        const std::optional<wizard::CheckFailure> failure = wizard::CheckGeneralInput(options);
        if (!failure)
            return {};
        return {failure->step, QString::fromStdString(failure->focus), failure->message};
    });
    // The slab as thin as the profile allows, so that the maximum's own check is reached.
    const auto leastSlab = [page](const StatedRange &r) {
        page->txtMinSlabDepth_mm->Text(QString::number(r.low));
    };
    const std::vector<RangedBox> boxes = {
        {page->txtSpan_m, 1},
        {page->txtSlabWidth_m, 2},
        {page->txtSupportWidth_mm, 4},
        {page->txtMinSlabDepth_mm, 5},
        {page->txtMaxSlabDepth_mm, 7, leastSlab},
        {page->txtScreedDepth_mm, 8},
        {page->txtCentres_mm, 10},
        {page->cboYield_Nmm2, 10},
    };
    ExpectEveryRangedBoxListed(page, boxes);
    for (const RangedBox &r : boxes)
        ExpectRangeEnforced(QStringLiteral("frmFDWizard1"), r, attempt);

    // The least depths follow the profile chosen.
    for (const QString &profile : profileNames()) {
        SCOPED_TRACE(profile.toStdString());
        ASSERT_TRUE(expertformtest::ClickListEntry(page->DeckListBox, profile.trimmed()));
        Settle();
        for (const RangedBox &r : {RangedBox{page->txtMinSlabDepth_mm, 5},
                                   RangedBox{page->txtMaxSlabDepth_mm, 7, leastSlab}})
            ExpectRangeEnforced(QStringLiteral("frmFDWizard1"), r, attempt);
    }
}

// Wizard page 2 against the checks of its Next, over what the page stores; its rows against
// the checks of their slots.
TEST_F(HelpLineLimitsTest, WizardLoading) {
    // Next stores the page, then checks; a question answered No goes on to the next check.
    const auto next = [](frmFDWizard2 *page) {
        return TypedThen([page]() -> Stop {
            page->SaveControls();
            wizard::LoadingCheckOptions options;
            options.silent = true;
            const std::optional<wizard::LoadingFailure> failure = wizard::CheckLoading(options);
            if (!failure)
                return {};
            return {failure->step, QString::fromStdString(failure->focus), failure->message};
        });
    };
    auto *page = expertformtest::ShowInArea(area, new frmFDWizard2(host));
    const Attempt attempt = next(page);
    // A part of a uniform load is tried as the whole of its load, the others nothing.
    const auto alone = [](std::initializer_list<QSTextBox *> others) {
        return [others = std::vector<QSTextBox *>(others)](const StatedRange &) {
            for (QSTextBox *other : others)
                other->Text(QStringLiteral("0"));
        };
    };
    QSTextBox *const finishes = page->txtUDLDead_Finishes_kNm2,
                     *const services = page->txtUDLDead_Services_kNm2,
                     *const ceilings = page->txtUDLDead_Ceilings_kNm2,
                     *const permanent = page->txtUDLSuper_Permanent_kNm2,
                     *const temporary = page->txtUDLSuper_Temporary_kNm2,
                     *const partitions = page->txtUDLSuper_Partitions_kNm2;
    const std::vector<RangedBox> boxes = {
        {page->txtConstructionLoad_kNm2, 1},
        {finishes, 4, alone({services, ceilings})},
        {services, 4, alone({finishes, ceilings})},
        {ceilings, 4, alone({finishes, services})},
        {page->txtUDLDead_UDL_kNm2, 4},
        {permanent, 4, alone({temporary, partitions})},
        {temporary, 4, alone({permanent, partitions})},
        {partitions, 4, alone({permanent, temporary})},
        {page->txtUDLSuper_UDL_kNm2, 4},
    };
    const std::vector<RangedBox> rows = rowBoxes();
    std::vector<RangedBox> all = boxes;
    all.insert(all.end(), rows.begin(), rows.end());
    ExpectEveryRangedBoxListed(page, all);
    for (const RangedBox &r : boxes)
        ExpectRangeEnforced(QStringLiteral("frmFDWizard2"), r, attempt);
    for (const RangedBox &r : rows)
        ExpectRangeEnforced(QStringLiteral("frmFDWizard2"), r,
                            TypedThen([box = r.box] { return rowChecks(box); }));
    page->parentWidget()->close();
    Settle();

    // The least construction load follows the profile the first page chose.
    std::string last;
    for (const Profile &p : host.profiles) {
        if (std::exchange(last, p.Profile) == p.Profile)
            continue; // its first gauge stands for the profile
        SCOPED_TRACE(p.Profile);
        deck::qs_profile(p.Profile);
        deck::Gauge(vx::Format(p.Gauge, "0.00"));
        design_run::UseEnteredProfile();
        auto *again = expertformtest::ShowInArea(area, new frmFDWizard2(host));
        ExpectRangeEnforced(QStringLiteral("frmFDWizard2"), {again->txtConstructionLoad_kNm2, 1},
                            next(again));
        again->parentWidget()->close();
        Settle();
    }
}

// Wizard page 3 against the checks of its Next, over what the page stores, on a design with
// steel fibres, whose end anchors open the fibre adjustment factor too.
TEST_F(HelpLineLimitsTest, WizardDesignDefaults) {
    fire::ReinforcementType(1);
    fire::FibreDosage(30);
    auto *page = expertformtest::ShowInArea(area, new frmFDWizard3(host));
    page->chkModify->Value(QS2CheckBox::Checked);
    const Attempt attempt = TypedThen([page]() -> Stop {
        page->SaveControls();
        wizard::DesignDefaultsCheckOptions options;
        options.silent = true;
        options.fibreFireLoad_kN_m2 = basStrovane::EffectiveFireLoad();
        const std::optional<wizard::DesignDefaultsFailure> failure =
            wizard::CheckDesignDefaults(options);
        if (!failure)
            return {};
        return {failure->step, QString::fromStdString(failure->focus), failure->message};
    });
    const std::vector<RangedBox> boxes = {
        {page->txtLF_ConstructionLoad, 1},
        {page->txtLF_DeadLoad, 2},
        {page->txtLF_SuperLoad, 3},
        {page->txtLF_FireLoad, 4},
        {page->txtWet, 5},
        {page->txtDry, 6},
        {page->txtAnchorsPerMetre, 8},
        {page->txtStrength_kN, 10},
        {page->txtHeight_mm, 11},
        {page->txtModularRatio, 12},
        {page->txtDL_ConstructionStageLimit_Ratio, 15},
        {page->txtDL_ConstructionStageLimit_mm, 16},
        {page->txtDL_SuperLoadLimit_Ratio, 17},
        {page->txtDL_SuperLoadLimit_mm, 18},
        {page->txtDL_TotalLoadLimit_Ratio, 19},
        {page->txtStrovaneReductionFactor, 22},
    };
    ExpectEveryRangedBoxListed(page, boxes);
    for (const RangedBox &r : boxes)
        ExpectRangeEnforced(QStringLiteral("frmFDWizard3"), r, attempt);
}
