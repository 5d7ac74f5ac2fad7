// Every help line of the design forms that states a range states the range its checks enforce.
// Each box's range is read from the help text the form shows; the values at each end and just
// outside it (one step of the box's mask) are typed into the box as a user types them and put to
// the form's whole chain of checks, over a design whose other boxes hold what lets those ends
// pass: a stated value passes every check of the chain, a value outside is refused by some check
// that puts the focus on the box. A value the box does not take (a minus sign, a digit beyond its
// mask) is refused by the box itself.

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
#include "forms/common/InputRules.h"
#include "forms/expert/DetailDialog.h"
#include "forms/expert/ExpertFields.h"
#include "forms/expert/SelectChecks.h"
#include "forms/expert/SelectCommand.h"
#include "forms/expert/SelectStore.h"
#include "forms/partialloads/LoadGuideForm.h"
#include "forms/wizard/DesignDefaultsChecks.h"
#include "forms/wizard/DesignDefaultsRules.h"
#include "forms/wizard/GeneralInputStore.h"
#include "forms/wizard/LoadingChecks.h"
#include "forms/wizard/LoadingStore.h"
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
};

// Rules that bind a box's value to another box's or to the profile, which the help line of the
// one box cannot state: an end of its stated range meets them whatever the other boxes hold
// within theirs. Each is known by the start of its message.
const std::string kClearBetweenBars = "Centres and Bar Diameter Must Allow a Clear";
const std::string kBarsFitTheTrough = "Input bar centres will not fit in the trough";
const std::string kWetAboveDry = "Wet Concrete Density Must be Greater than Dry Density!";
const std::string kAnchorAboveTheDeck = "End anchor height, ";
const std::string kAnchorPerTrough = "The maximum number of end anchors is limited to ";

// A box whose help line states a range.
struct RangedBox {
    QWidget *box;
    // Puts into the other boxes what a value of the range needs to pass the other rules.
    std::function<void(const StatedRange &, double value)> prepare = {};
    // The rules of the kind above that may refuse a stated value.
    std::vector<std::string> relations = {};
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
    };
    const Try tries[] = {{range->low - step, false},
                         {range->high + step, false},
                         {range->low, true},
                         {range->high, true}};
    for (const Try &t : tries) {
        const QString text = QString::number(t.value, 'f', decimals);
        SCOPED_TRACE(text.toStdString());
        if (ranged.prepare)
            ranged.prepare(*range, t.value);
        const Outcome outcome = attempt(ranged.box, text);
        const Stop &stop = outcome.stop;
        const bool held = std::abs(outcome.held - t.value) < step / 2;
        if (!t.inside) {
            if (!held)
                continue; // the box itself refuses what cannot be typed
            EXPECT_TRUE(stop.step != 0 && stop.box == name)
                << (stop.step == 0 ? "accepted" : "refused for another box") << " (step "
                << stop.step << " " << stop.box.toStdString() << " " << stop.message << ")";
            continue;
        }
        EXPECT_TRUE(held) << "the box does not take it: " << outcome.held;
        const bool byRelation =
            std::any_of(ranged.relations.begin(), ranged.relations.end(),
                        [&](const std::string &rule) { return stop.message.rfind(rule, 0) == 0; });
        EXPECT_TRUE(stop.step == 0 || byRelation)
            << "refused (step " << stop.step << " " << stop.box.toStdString() << ": "
            << stop.message << ")";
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
    for (const QWidget *box : boxes) {
        if (StatedRangeOf(HelpOf(box))) {
            EXPECT_TRUE(listedBoxes.contains(box))
                << form->objectName().toStdString() << ": " << box->objectName().toStdString()
                << " states a range no line of this test drives: " << HelpOf(box).toStdString();
        }
    }
}

// What a form's field table says of a box: the field its row names (None when the row names
// none), no row at all, or a box that another check than a rule judges (a partial load's row,
// judged by the partial-load form's checks in the gate too).
struct RowOfBox {
    enum Kind { Named, NoRow, OtherCheck } kind = NoRow;
    forms::DesignField field = forms::DesignField::None;
};
using FieldOfBox = std::function<RowOfBox(const QString &box)>;

// A box whose help line states a range is judged by the design gate as well as by its form: its
// row in the form's field table names a field that a rule of the one list judges. A new box
// checked only in its form's chain would let the value it refused reach a design run by another
// road.
void ExpectEveryRangedBoxJudgedByTheGate(const QWidget *form, const FieldOfBox &fieldOf) {
    for (const QSTextBox *box : form->findChildren<QSTextBox *>()) {
        if (!StatedRangeOf(HelpOf(box)))
            continue;
        const std::string where =
            form->objectName().toStdString() + ": " + box->objectName().toStdString();
        const RowOfBox row = fieldOf(box->objectName());
        switch (row.kind) {
        case RowOfBox::OtherCheck:
            continue;
        case RowOfBox::NoRow:
            ADD_FAILURE() << where
                          << " states a range but has no row in its form's field table; give it "
                             "one that names the field its rule judges";
            continue;
        case RowOfBox::Named:
            break;
        }
        if (row.field == forms::DesignField::None) {
            ADD_FAILURE() << where
                          << " states a range but its row in the field table names no field of "
                             "the input rules";
            continue;
        }
        bool judged = false;
        for (int i = 0; i < static_cast<int>(forms::Rule::Count); ++i)
            judged = judged || forms::FieldOf(static_cast<forms::Rule>(i)) == row.field;
        EXPECT_TRUE(judged) << where << " states a range no rule of the design gate judges";
    }
}

template <class Rows> FieldOfBox FieldOfNamedRow(const Rows &rows) {
    return [rows](const QString &box) -> RowOfBox {
        for (const auto &row : rows)
            if (box == QLatin1String(row.box))
                return {RowOfBox::Named, row.design};
        return {};
    };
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

    // The partial-load entry form's OK: every row stored into its slot, then the slots checked
    // in turn against the stored span and width.
    static Stop entryFormChecks() {
        int16_t count = 0;
        for (int16_t n = 1; n <= 5; ++n)
            basPALoads::StoreLoad(n, basPALoads::ActiveForm()->LoadRowControls(n),
                                  basPALoads::LineLoadTransverse(n), count);
        PaIn::NumLoads(count);
        for (int16_t n = 1; n <= 5; ++n) {
            const basPALoads::LoadValidation v =
                basPALoads::ValidateLoad(n, deck::qs_inp_span(), deck::SlabWidth());
            if (!v.Valid)
                return {
                    v.Step,
                    v.HasFocus
                        ? basPALoads::ActiveForm()->LoadRowControls(n).Box(v.Focus)->objectName()
                        : QString(),
                    v.Message};
        }
        return {};
    }

    // The seven boxes of every row of a host, each row first made a load that passes: 1 m by
    // 1 m at the slab's corner with a load of 1 of each kind in the row's unit.
    static std::vector<RangedBox> rowBoxes() {
        std::vector<RangedBox> boxes;
        for (int16_t n = 1; n <= 5; ++n) {
            const basPALoads::LoadRow row = basPALoads::ActiveForm()->LoadRowControls(n);
            const auto passing = [row](const StatedRange &, double) {
                for (QSTextBox *b : {row.XStartBox, row.YStartBox})
                    b->Text(QStringLiteral("0"));
                for (QSTextBox *b :
                     {row.DimAlongBox, row.DimAcrossBox, row.DeadBox, row.PermBox, row.TempBox})
                    b->Text(QStringLiteral("1"));
            };
            // A start near the slab's far edge fits a load one step long.
            const auto shortAlong = [row, passing](const StatedRange &r, double value) {
                passing(r, value);
                row.DimAlongBox->Text(QStringLiteral("0.001"));
            };
            const auto shortAcross = [row, passing](const StatedRange &r, double value) {
                passing(r, value);
                row.DimAcrossBox->Text(QStringLiteral("0.001"));
            };
            boxes.push_back({row.XStartBox, shortAlong});
            boxes.push_back({row.DimAlongBox, passing});
            boxes.push_back({row.YStartBox, shortAcross});
            boxes.push_back({row.DimAcrossBox, passing});
            boxes.push_back({row.DeadBox, passing});
            boxes.push_back({row.PermBox, passing});
            boxes.push_back({row.TempBox, passing});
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
    // Select's chain from its first check on what the form stores. A question refuses nothing:
    // it is answered so as to keep what was typed, and the chain goes on after it.
    const Attempt attempt = TypedThen([this]() -> Stop {
        const expert_select::ExpertEntries entries = expert_select::ReadEntries(*form);
        expert_select::StoreEntries(entries);
        const std::optional<EnteredProfile> profile = FindEnteredProfile();
        if (!profile)
            return {-1, {}, "no profile data for the entered profile and gauge"};
        design_run::UseEnteredProfile();
        for (int from = 1;;) {
            const expert_select::ChainStop stop = expert_select::RunChecks(entries, *profile, from);
            if (stop.outcome == expert_select::Outcome::Passed)
                return {};
            if (stop.outcome == expert_select::Outcome::Failed)
                return {stop.check, form->FieldControl(stop.field)->objectName(), stop.message};
            // Yes keeps the fire reinforcement; No keeps the construction load, the zero loads
            // and the number of end anchors.
            expert_select::AnswerQuestion(stop, stop.check == 24);
            from = stop.check + 1;
        }
    });
    const auto drive = [&](const RangedBox &r) {
        ExpectRangeEnforced(QStringLiteral("frmDeckMain"), r, attempt);
    };

    // The partial loads within a slab of 1 m by 1 m, so that the least span and width take them.
    const auto loadsInACorner = [](const StatedRange &, double) {
        for (int16_t n = 1; n <= PaIn::NumLoads(); ++n) {
            PaIn::XStart(n, 0.0f);
            PaIn::DimAlongSpan(n, 1.0f);
            PaIn::YStart(n, 0.0f);
            PaIn::DimAcrossSpan(n, 1.0f);
        }
    };
    // The largest mesh, which every slab depth takes.
    const auto largestMesh = [this] {
        form->cboMesh->ListIndex(static_cast<int16_t>(form->cboMesh->ListCount() - 1));
    };
    // No end anchors, whose height binds the slab depth, and the depths the profile takes; the
    // box under test is typed over them.
    const auto depthsOfTheProfile = [this, largestMesh](const StatedRange &, double) {
        largestMesh();
        form->txtNoOfEndAnchors->Text(QStringLiteral("0"));
        const std::optional<StatedRange> depths = StatedRangeOf(HelpOf(form->txtSlabDepth));
        form->txtSlabDepth->Text(QString::number(depths ? depths->low : 400));
        form->txtMaxSlabDepth->Text(QStringLiteral("400"));
    };
    // The deepest slab, which any anchor height leaves 15 mm of concrete over.
    const auto deepestSlab = [this, largestMesh](const StatedRange &, double) {
        largestMesh();
        form->txtSlabDepth->Text(QStringLiteral("400"));
        form->txtMaxSlabDepth->Text(QStringLiteral("400"));
    };
    const std::vector<RangedBox> boxes = {
        {form->txtSpan, loadsInACorner},
        {form->txtSupportWidth},
        {form->txtSlabWidth, loadsInACorner},
        {form->txtSlabDepth, depthsOfTheProfile},
        {form->txtMaxSlabDepth, depthsOfTheProfile},
        {form->txtScreedDepth},
        {form->txtConsLd},
        {form->txtDeadLd},
        {form->txtSuperLd},
        // Centres of 20 mm clear between bars and more; no wider than the trough at the bars.
        {form->txtBarCentres, {}, {kClearBetweenBars, kBarsFitTheTrough}},
        {form->cboBarYield},
        // The wet density above the dry, each within the same range.
        {form->txtConcreteDensityWet, {}, {kWetAboveDry}},
        {form->txtConcreteDensityDry, {}, {kWetAboveDry}},
        {form->txtNoOfEndAnchors},
        {form->txtEndAnchorStrength},
        // At least 35 mm above the deck, which lies above 40 mm on every profile.
        {form->txtEndAnchorHeight, deepestSlab, {kAnchorAboveTheDeck}},
        {form->txtModularRatio},
    };
    ExpectEveryRangedBoxListed(form, boxes);
    ExpectEveryRangedBoxJudgedByTheGate(form, [this](const QString &box) -> RowOfBox {
        for (const expert_select::NumberField &row : expert_select::NumberFields())
            if (QWidget *control = form->FieldControl(row.field);
                control && control->objectName() == box)
                return {RowOfBox::Named, row.design};
        return {};
    });
    for (const RangedBox &r : boxes)
        drive(r);

    // The least depths and construction load follow the profile chosen.
    for (const QString &profile : profileNames()) {
        SCOPED_TRACE(profile.toStdString());
        selectProfile(profile.trimmed());
        for (const RangedBox &r : {RangedBox{form->txtSlabDepth, depthsOfTheProfile},
                                   RangedBox{form->txtMaxSlabDepth, depthsOfTheProfile},
                                   RangedBox{form->txtConsLd, depthsOfTheProfile}})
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
            boxes.push_back({first->Box(field.boxName)});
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
                    if (shown == forms::MessageOf(f.rule))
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
        ExpectRangeEnforced(QStringLiteral("frmPaLoads"), r, TypedThen(&entryFormChecks));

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
        // Every other box holds what passes, so that each value meets only the rules of its own
        // box: a start near the slab's far edge has a load one step long and wide, and the other
        // extent of the load is as long as a stated one (a line is no wider than it is long).
        const auto passing = [guide](GuideBox tried) {
            return [guide, tried](const StatedRange &r, double value) {
                for (GuideBox b : {GuideBox::XStart, GuideBox::YStart})
                    guide->Box(b)->Text(QStringLiteral("0"));
                for (GuideBox b : {GuideBox::Length, GuideBox::Width, GuideBox::DeadLoad,
                                   GuideBox::SuperLoadPerm, GuideBox::SuperLoadTemp})
                    guide->Box(b)->Text(QStringLiteral("1"));
                if (tried == GuideBox::XStart || tried == GuideBox::YStart)
                    for (GuideBox b : {GuideBox::Length, GuideBox::Width})
                        guide->Box(b)->Text(QStringLiteral("0.001"));
                const bool stated = value >= r.low && value <= r.high;
                if (stated && (tried == GuideBox::Length || tried == GuideBox::Width))
                    guide->Box(tried == GuideBox::Length ? GuideBox::Width : GuideBox::Length)
                        ->Text(QString::number(value, 'f', 3));
            };
        };
        std::vector<RangedBox> boxes;
        for (GuideBox b : {GuideBox::XStart, GuideBox::Length, GuideBox::YStart, GuideBox::Width,
                           GuideBox::DeadLoad, GuideBox::SuperLoadPerm, GuideBox::SuperLoadTemp})
            boxes.push_back({guide->Box(b), passing(b)});
        ExpectEveryRangedBoxListed(guide, boxes);
        for (const RangedBox &r : boxes)
            ExpectRangeEnforced(guide->objectName(), r, attempt);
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
    const auto leastSlab = [page](const StatedRange &r, double) {
        page->txtMinSlabDepth_mm->Text(QString::number(r.low));
    };
    // The deepest maximum, which every slab depth is within, and the largest mesh, which every
    // slab depth takes.
    const auto deepestMaximum = [page](const StatedRange &, double) {
        page->txtMaxSlabDepth_mm->Text(QStringLiteral("400"));
        page->cboMesh->ListIndex(static_cast<int16_t>(page->cboMesh->ListCount() - 1));
    };
    const std::vector<RangedBox> boxes = {
        {page->txtSpan_m},
        {page->txtSlabWidth_m},
        {page->txtSupportWidth_mm},
        {page->txtMinSlabDepth_mm, deepestMaximum},
        {page->txtMaxSlabDepth_mm, leastSlab},
        {page->txtScreedDepth_mm},
        // Centres of 20 mm clear between bars and more; no wider than the trough at the bars.
        {page->txtCentres_mm, {}, {kClearBetweenBars, kBarsFitTheTrough}},
        {page->cboYield_Nmm2},
    };
    ExpectEveryRangedBoxListed(page, boxes);
    ExpectEveryRangedBoxJudgedByTheGate(page, FieldOfNamedRow(wizard::GeneralNumbers()));
    for (const RangedBox &r : boxes)
        ExpectRangeEnforced(QStringLiteral("frmFDWizard1"), r, attempt);

    // The least depths follow the profile chosen.
    for (const QString &profile : profileNames()) {
        SCOPED_TRACE(profile.toStdString());
        ASSERT_TRUE(expertformtest::ClickListEntry(page->DeckListBox, profile.trimmed()));
        Settle();
        for (const RangedBox &r : {RangedBox{page->txtMinSlabDepth_mm, deepestMaximum},
                                   RangedBox{page->txtMaxSlabDepth_mm, leastSlab}})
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
        return [others = std::vector<QSTextBox *>(others)](const StatedRange &, double) {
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
        {page->txtConstructionLoad_kNm2},
        {finishes, alone({services, ceilings})},
        {services, alone({finishes, ceilings})},
        {ceilings, alone({finishes, services})},
        {page->txtUDLDead_UDL_kNm2},
        {permanent, alone({temporary, partitions})},
        {temporary, alone({permanent, partitions})},
        {partitions, alone({permanent, temporary})},
        {page->txtUDLSuper_UDL_kNm2},
    };
    const std::vector<RangedBox> rows = rowBoxes();
    std::vector<RangedBox> all = boxes;
    all.insert(all.end(), rows.begin(), rows.end());
    ExpectEveryRangedBoxListed(page, all);
    const FieldOfBox tableRow = FieldOfNamedRow(wizard::LoadingNumbers());
    ExpectEveryRangedBoxJudgedByTheGate(page, [&rows, &tableRow](const QString &box) -> RowOfBox {
        for (const RangedBox &row : rows)
            if (row.box->objectName() == box)
                return {RowOfBox::OtherCheck};
        return tableRow(box);
    });
    for (const RangedBox &r : boxes)
        ExpectRangeEnforced(QStringLiteral("frmFDWizard2"), r, attempt);
    for (const RangedBox &r : rows)
        ExpectRangeEnforced(QStringLiteral("frmFDWizard2"), r, attempt);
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
        ExpectRangeEnforced(QStringLiteral("frmFDWizard2"), {again->txtConstructionLoad_kNm2},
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
        // The anchors question, which a silent check counts as a failure.
        const std::string message =
            failure->step == 9 && failure->message.empty() ? kAnchorPerTrough : failure->message;
        return {failure->step, QString::fromStdString(failure->focus), message};
    });
    // The deepest slab, which any anchor height leaves 15 mm of concrete over.
    const auto deepestSlab = [](const StatedRange &, double) {
        deck::SlabDepth(400);
        deck::MaxSlabDepth(400);
    };
    const std::vector<RangedBox> boxes = {
        {page->txtLF_ConstructionLoad},
        {page->txtLF_DeadLoad},
        {page->txtLF_SuperLoad},
        {page->txtLF_FireLoad},
        // The wet density above the dry, each within the same range.
        {page->txtWet, {}, {kWetAboveDry}},
        {page->txtDry, {}, {kWetAboveDry}},
        // At most one anchor per trough of the profile.
        {page->txtAnchorsPerMetre, {}, {kAnchorPerTrough}},
        {page->txtStrength_kN},
        // At least 35 mm above the deck, which lies above 40 mm on every profile.
        {page->txtHeight_mm, deepestSlab, {kAnchorAboveTheDeck}},
        {page->txtModularRatio},
        {page->txtDL_ConstructionStageLimit_Ratio},
        {page->txtDL_ConstructionStageLimit_mm},
        {page->txtDL_SuperLoadLimit_Ratio},
        {page->txtDL_SuperLoadLimit_mm},
        {page->txtDL_TotalLoadLimit_Ratio},
        {page->txtStrovaneReductionFactor},
    };
    ExpectEveryRangedBoxListed(page, boxes);
    ExpectEveryRangedBoxJudgedByTheGate(page, FieldOfNamedRow(wizard::DefaultsNumbers()));
    for (const RangedBox &r : boxes)
        ExpectRangeEnforced(QStringLiteral("frmFDWizard3"), r, attempt);
}
