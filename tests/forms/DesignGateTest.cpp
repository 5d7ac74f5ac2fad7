// The gate every design run passes: a stored value that a box or dialog of the forms refuses
// never reaches the engine, whichever road brought it into the design (a page or dialog left by
// Cancel after its store, a design file, the other mode). The design is refused with the field's
// own message, and the designer is taken to where the value is changed.

#include <QApplication>
#include <QMdiSubWindow>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "enginedata/VbErrors.h"
#include "forms/common/DesignGate.h"
#include "forms/expert/DetailDialog.h"
#include "forms/expert/ExpertFields.h"
#include "forms/expert/SelectCommand.h"
#include "forms/partialloads/PartialLoadRows.h"
#include "forms/wizard/DesignDefaultsRules.h"
#include "forms/wizard/GeneralInputStore.h"
#include "forms/wizard/LoadingStore.h"
#include "forms/wizard/WizardGatePlaces.h"
#include "forms/wizard/frmFDWizard1.h"
#include "forms/wizard/frmFDWizard2.h"
#include "forms/wizard/frmFDWizard3.h"
#include "model/BasWizard.h"
#include "model/Deck.h"
#include "model/DesignDocumentData.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Udl.h"
#include "platform/Variant.h"
#include "tests/forms/DesignFileReopen.h"
#include "tests/forms/ExpertFixture.h"
#include "tests/support/WizardSampleDesign.h"

namespace {

using forms::DesignField;
using forms::Rule;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One anchor per metre, 95 mm high: 35 mm above the 60 mm profile and 15 mm below the slab's
// 110 mm least depth.
void PutAnchors() {
    deck::EndAnchorsPerMetre(1.0f);
    deck::EndAnchorStrength(100.0f);
    deck::EndAnchorHeight(95.0f);
}

// The VX60 slab of the wizard's samples (composite, an hour's fire, two bars per trough of 10 mm
// at 100 mm centres and 40 mm up, 460 N/mm²) with its loads and their make-up, so that each case
// below breaks exactly one rule.
void PutSoundDesign() {
    vxtest::PutWizardSampleDesignWithLoads();
}

struct BrokenRule {
    const char *what;
    Rule rule;
    std::function<void()> breakIt;
    const char *message; // as the box or dialog that edits the value gives it
};

// One value just outside what its box or dialog accepts, or no number at all, for every rule.
const BrokenRule kBroken[] = {
    {"span beyond 10 m", Rule::Span, [] { deck::qs_inp_span(10.001f); },
     "Span Must be Between 1 and 10 m!"},
    {"span no number", Rule::Span, [] { deck::qs_inp_span(kNaN); },
     "Span Must be Between 1 and 10 m!"},
    {"support width 74 mm", Rule::SupportWidth, [] { deck::SupportWidth(74.0f); },
     "Support Width Must be Between 75 mm and 1000 mm!"},
    {"slab width 0.9 m", Rule::SlabWidth, [] { deck::SlabWidth(0.9f); },
     "Slab Width Must be Between 1 and 10 m!"},
    // 50 mm more than the 60 mm profile.
    {"slab depth 109 mm", Rule::SlabDepth, [] { deck::SlabDepth(109); },
     "Slab Depth Must be Between 110 and 400 mm!"},
    {"maximum depth 401 mm", Rule::MaxSlabDepth, [] { deck::MaxSlabDepth(401); },
     "Maximum Slab Depth Must be Between 110 and 400 mm!"},
    {"maximum depth under the depth", Rule::MaxSlabDepthNotBelowSlabDepth,
     [] { deck::MaxSlabDepth(129); },
     "The max slab depth must not be less than the input slab depth"},
    {"screed 401 mm", Rule::ScreedDepth, [] { deck::ScreedDepth(401.0f); },
     "Screed Depth Must Not be Greater than 400 mm!"},
    {"construction load 15.5", Rule::ConstructionLoad, [] { loads::ConstructionLoad(15.5f); },
     "Construction Load Must be Between 0 and 15 kN/m²!"},
    {"dead load 100", Rule::DeadLoad, [] { loads::DeadLoad(100.0f); },
     "Total UDL Dead Load Must be Between 0 and 100 kN/m²!"},
    {"super load no number", Rule::SuperLoad, [] { loads::SuperLoad(kNaN); },
     "Total UDL Super Load Must be Between 0 and 100 kN/m²!"},
    {"finishes 100", Rule::Finishes, [] { UDL::Finishes(100.0f); },
     "Finishes Load Must be Less Than 100 kN/m²!"},
    {"services 100", Rule::Services, [] { UDL::Services(100.0f); },
     "Services Load Must be Less Than 100 kN/m²!"},
    {"ceilings 100", Rule::Ceilings, [] { UDL::Ceilings(100.0f); },
     "Ceilings Load Must be Less Than 100 kN/m²!"},
    {"dead make-up above 99.999", Rule::DeadLoadMakeUp,
     [] {
         UDL::Finishes(50.0f);
         UDL::Services(50.0f);
     },
     "The Sum of the UDL Dead Loads Must be Less Than 100 kN/m²!"},
    {"permanent 100", Rule::Permanent, [] { UDL::Permanent(100.0f); },
     "Permanent Super Load Must be Less Than 100 kN/m²!"},
    {"temporary 100", Rule::Temporary, [] { UDL::Temporary(100.0f); },
     "Temporary Super Load Must be Less Than 100 kN/m²!"},
    {"partitions 100", Rule::Partitions, [] { UDL::Partitions(100.0f); },
     "Partitions Load Must be Less Than 100 kN/m²!"},
    {"super make-up above 99.999", Rule::SuperLoadMakeUp,
     [] {
         UDL::Permanent(50.0f);
         UDL::Partitions(50.0f);
     },
     "The Sum of the UDL Super Loads Must be Less Than 100 kN/m²!"},
    {"bar centres none", Rule::BarCentresEntered, [] { fire::BarCentres(0); },
     "Bar Centres Must be Entered!"},
    // 29 mm centres of 10 mm bars leave 19 mm clear.
    {"bars 19 mm apart", Rule::BarsClearOfEachOther, [] { fire::BarCentres(29); },
     "Centres and Bar Diameter Must Allow a Clear\rDistance Between Bars of at Least 20 mm!"},
    {"bar height 0", Rule::BarHeight, [] { fire::BarHeight(0); }, "Bar Height Must be > 0!"},
    // 25 mm and half a 10 mm bar is 30 mm.
    {"bar height 29 mm", Rule::BarHeightOverDiameter, [] { fire::BarHeight(29); },
     "Minimum Bar Height Must be 25 + Half the Bar Diameter!"},
    {"no yield", Rule::BarYieldChosen, [] { fire::BarYield(0); },
     "Bar Yield Must be Selected or a Yield Value Entered!"},
    {"yield 1000", Rule::BarYield, [] { fire::BarYield(1000); },
     "Bar Yield Must be Between 100 and 999 N/mm²!"},
    {"wet density 1749", Rule::WetDensity, [] { deck::qs_wc_wet(1749.0f); },
     "Wet Concrete Density Must be Between 1750 and 5000 kg/m³!"},
    {"dry density 5001", Rule::DryDensity, [] { deck::qs_wc_dry(5001.0f); },
     "Dry Concrete Density Must be Between 1750 and 5000 kg/m³!"},
    {"dry as heavy as wet", Rule::WetDensityAboveDry, [] { deck::qs_wc_dry(deck::qs_wc_wet()); },
     "Wet Concrete Density Must be Greater than Dry Density!"},
    {"11 anchors", Rule::EndAnchors, [] { deck::EndAnchorsPerMetre(11.0f); },
     "Number of End Anchors Per Metre Width Must be Less Than or Equal to 10!"},
    {"anchor strength 4.9", Rule::EndAnchorStrength,
     [] {
         PutAnchors();
         deck::EndAnchorStrength(4.9f);
     },
     "End Anchor Strength Must be Between 5 and 200 kN!"},
    {"anchor height 201", Rule::EndAnchorHeight,
     [] {
         PutAnchors();
         deck::EndAnchorHeight(201.0f);
     },
     "End Anchor Height Must be Between 75 and 200 mm!"},
    {"modular ratio 99.5", Rule::ModularRatio, [] { deck::ModularRatio(99.5f); },
     "Modular Ratio Must be Between 0 and 99!"},
    {"fibre factor 0.09", Rule::StrovaneFactor,
     [] {
         fire::ReinforcementType(1);
         deck::StrovaneReductionFactor(0.09f);
     },
     "Strovane Adjustment Factor must be between 0.10 and 2.00"},
    {"construction factor 3.01", Rule::ConstructionLoadFactor,
     [] { loads::ConstructionLoadFactor(3.01f); },
     "Construction Load Factor Must be Between 1.0 and 3.0!"},
    {"dead factor 0.9", Rule::DeadLoadFactor, [] { loads::DeadLoadFactor(0.9f); },
     "Dead Load Factor Must be Between 1.0 and 3.0!"},
    {"super factor 0.99", Rule::SuperLoadFactor, [] { loads::SuperLoadFactor(0.99f); },
     "Super Load Factor Must be Between 1.0 and 3.0!"},
    {"fire factor 0.49", Rule::FireLoadFactor, [] { loads::FireLoadFactor(0.49f); },
     "Fire Load Factor Must be Between 0.5 and 3.0!"},
    {"construction limit 129", Rule::ConstructionStageSpanOver,
     [] { deck::ConstructionStageSpanOver(129.0f); },
     "Construction Stage Deflection Limit Must be Between 130 and 999!"},
    {"construction maximum 0", Rule::ConstructionStageMaxDeflection,
     [] { deck::ConstructionStageMaxDeflection(0.0f); },
     "Construction Stage Deflection Limit Max Must be Between 1 and 30 mm!"},
    {"super limit 1000", Rule::SuperLoadSpanOver, [] { deck::SuperLoadSpanOver(1000.0f); },
     "Super Load Deflection Limit Must be Between 100 and 999!"},
    // A 300-digit number typed into the box is an infinite limit: no deflection exceeds it.
    {"super maximum infinite", Rule::SuperLoadMaxDeflection,
     [] { deck::SuperLoadMaxDeflection(std::numeric_limits<float>::infinity()); },
     "Super Load Deflection Limit Max Must be Between 1 and 30 mm!"},
    {"super maximum 31", Rule::SuperLoadMaxDeflection, [] { deck::SuperLoadMaxDeflection(31.0f); },
     "Super Load Deflection Limit Max Must be Between 1 and 30 mm!"},
    {"total limit 99", Rule::TotalLoadSpanOver, [] { deck::TotalLoadSpanOver(99.0f); },
     "Total Load Deflection Limit Must be Between 100 and 999!"},
};

class DesignGateTest : public expertformtest::ExpertFormTest {
protected:
    void SetUp() override {
        ExpertFormTest::SetUp();
        forms::UsePartialLoadCheck(&basPALoads::PartialLoadRefusal);
        PutSoundDesign();
        // Every case breaks one rule of a design that passes them all: a field added without a
        // value the sound design passes with would fail every case with its own message.
        if (const std::optional<forms::GateRefusal> refusal = forms::CheckStoredDesign())
            ADD_FAILURE() << "the sound design (PutWizardSampleDesignWithLoads of "
                             "tests/support/WizardSampleDesign.h) is refused: \""
                          << refusal->message << "\"; give its field a value the rule accepts";
    }
    void TearDown() override {
        forms::UsePartialLoadCheck({});
        ExpertFormTest::TearDown();
    }
};

TEST_F(DesignGateTest, ASoundDesignPassesAndRuns) {
    EXPECT_FALSE(forms::CheckStoredDesign());
    EXPECT_NO_THROW(forms::RunGatedDesign(design_run::FrontEnd::Expert));
    EXPECT_EQ(basVxDsn::design_done, "Y");
}

TEST_F(DesignGateTest, EveryRuleRefusesItsValueWithTheMessageOfItsBoxAndNeverRunsTheDesign) {
    std::set<Rule> broken;
    for (const BrokenRule &c : kBroken) {
        SCOPED_TRACE(c.what);
        PutSoundDesign();
        c.breakIt();
        const std::optional<forms::GateRefusal> refusal = forms::CheckStoredDesign();
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->message, c.message);
        EXPECT_EQ(refusal->field, forms::FieldOf(c.rule));
        basVxDsn::design_done = "N";
        EXPECT_THROW(forms::RunGatedDesign(design_run::FrontEnd::Wizard), vxerr::ApplicationError);
        EXPECT_EQ(basVxDsn::design_done, "N");
        broken.insert(c.rule);
    }
    // A rule added to the list is tested here too.
    for (int i = 0; i < static_cast<int>(Rule::Count); ++i)
        EXPECT_TRUE(broken.count(static_cast<Rule>(i)))
            << "no case of kBroken breaks rule " << i << ", \""
            << forms::MessageOf(static_cast<Rule>(i)) << "\"";
}

// The rules of a composite design, of anchors, bars and fibres judge only a design that has
// them, as the boxes that edit them are then closed.
TEST_F(DesignGateTest, ARuleJudgesOnlyADesignItAppliesTo) {
    deck::CompositeDesign("N");
    loads::SuperLoadFactor(0.5f);
    deck::SuperLoadMaxDeflection(99.0f);
    deck::ModularRatio(500.0f);
    UDL::Permanent(150.0f);
    EXPECT_FALSE(forms::CheckStoredDesign());

    PutSoundDesign();
    deck::EndAnchorsPerMetre(0.0f);
    deck::EndAnchorStrength(0.0f);
    deck::EndAnchorHeight(0.0f);
    fire::BarsPerTrough("0");
    fire::BarCentres(0);
    fire::BarYield(0);
    deck::StrovaneReductionFactor(0.0f); // mesh
    EXPECT_FALSE(forms::CheckStoredDesign());
    // Half an hour carries no bars.
    PutSoundDesign();
    deck::qs_fire_rate(0.5f);
    fire::BarHeight(0);
    EXPECT_FALSE(forms::CheckStoredDesign());
}

// A permanent-shuttering design opened from a file holds a new design's value in every field no
// rule judges for it (basWizard::ResetCompositeOnlyInputs): switched to composite it would
// otherwise show, and run, what a composite design left in the file. Each field is reached
// through its row on a wizard page, which every field a rule judges has.
TEST_F(DesignGateTest, AShutteringDesignOpenedHoldsANewDesignsValueInEveryCompositeOnlyField) {
    struct Row {
        const char *box;
        DesignField field;
        forms::ModelNumber model;
    };
    std::vector<Row> rows;
    const auto take = [&rows](const auto &table) {
        for (const auto &row : table)
            if (row.design != DesignField::None)
                rows.push_back({row.box, row.design, row.model});
    };
    take(wizard::GeneralNumbers());
    take(wizard::LoadingNumbers());
    take(wizard::DefaultsNumbers());
    // The make-up of the uniform loads and the steel-fibre adjustment factor stay as the file
    // held them.
    const std::set<DesignField> kept = {DesignField::Finishes,      DesignField::Services,
                                        DesignField::Ceilings,      DesignField::Permanent,
                                        DesignField::Temporary,     DesignField::Partitions,
                                        DesignField::StrovaneFactor};

    std::vector<double> newDesign;
    ResetDesignData(host.profiles);
    for (const Row &row : rows)
        newDesign.push_back(vx::ToDouble(row.model.Value()));

    int compositeOnly = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row &row = rows[i];
        PutSoundDesign();
        deck::CompositeDesign("N");
        ASSERT_FALSE(forms::CheckStoredDesign());
        // A field no rule judges for a shuttering design passes the gate holding no number.
        const vx::Variant held = row.model.Value();
        row.model.Store(std::numeric_limits<double>::quiet_NaN());
        const bool judged = forms::CheckStoredDesign().has_value();
        row.model.Store(vx::ToDouble(held));
        if (judged || kept.count(row.field))
            continue;
        ++compositeOnly;
        row.model.Store(newDesign[i] + 1);
        basWizard::ResetCompositeOnlyInputs();
        EXPECT_EQ(vx::ToDouble(row.model.Value()), newDesign[i])
            << row.box
            << " is not put back to a new design's value: basWizard::ResetCompositeOnlyInputs "
               "(model/BasWizard.cpp) must give it the value its module's Reset gives";
    }
    EXPECT_GT(compositeOnly, 0);
}

TEST_F(DesignGateTest, APartialLoadAndAProfileWithoutDataAreRefusedWithTheirFormsMessages) {
    PaIn::NumLoads(1);
    PaIn::LoadType(1, basPALoads::kAreaLoad);
    PaIn::XStart(1, 1.0f);
    PaIn::DimAlongSpan(1, 1.0f);
    PaIn::YStart(1, 0.0f);
    PaIn::DimAcrossSpan(1, 1.0f);
    PaIn::DeadLoad(1, 100000.0);
    std::optional<forms::GateRefusal> refusal = forms::CheckStoredDesign();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, "Load 1 Dead Load Must be Less Than 100000 kN/m²!");
    EXPECT_EQ(refusal->field, DesignField::PartialLoads);
    EXPECT_EQ(refusal->partialLoad, 1);
    EXPECT_EQ(refusal->partialLoadBox, static_cast<int>(basPALoads::RowField::DeadLoad));

    PutSoundDesign();
    deck::Gauge("9.99");
    refusal = forms::CheckStoredDesign();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, "There is No Data for the Input Profile and Gauge!");
}

// A gate that was never given the partial-load module's check cannot judge a load: a design that
// holds one is never run on it, and the fault of the program is raised for the command's guard
// to report. A design without partial loads has nothing left unjudged.
TEST_F(DesignGateTest, AGateWithoutItsPartialLoadCheckRunsNoDesignThatHoldsPartialLoads) {
    forms::UsePartialLoadCheck({});
    EXPECT_FALSE(forms::CheckStoredDesign());

    const std::function<void()> loads[] = {
        [] { PaIn::NumLoads(1); },
        [] { PaIn::DimAlongSpan(3, 1.0f); },
        [] { PaIn::SuperLoadTemp(5, 2.5); },
        [] { PaIn::XStart(2, kNaN); },
    };
    for (const auto &give : loads) {
        PutSoundDesign();
        give();
        basVxDsn::design_done = "N";
        EXPECT_THROW(forms::CheckStoredDesign(), std::logic_error);
        EXPECT_THROW(forms::RunGatedDesign(design_run::FrontEnd::Expert), std::logic_error);
        EXPECT_EQ(basVxDsn::design_done, "N");
    }
}

// Every field a rule judges has a place the designer can change it in each mode: a box of the
// expert form or of a detail dialog, and a box of a wizard page. The steel-fibre adjustment
// factor belongs to the wizard alone, as steel fibres do.
TEST_F(DesignGateTest, EveryFieldTheGateCanRefuseHasItsPlaceInBothModes) {
    for (int i = 0; i < static_cast<int>(Rule::Count); ++i) {
        const DesignField field = forms::FieldOf(static_cast<Rule>(i));
        SCOPED_TRACE(forms::MessageOf(static_cast<Rule>(i)));
        bool onExpertForm = forms::DetailDialog::PlaceOf(field).spec != nullptr;
        for (const expert_select::NumberField &row : expert_select::NumberFields())
            onExpertForm = onExpertForm || row.design == field;
        EXPECT_TRUE(onExpertForm || field == DesignField::StrovaneFactor)
            << "no row of the expert form's field table (ExpertFields.cpp) or of a detail "
               "dialog's list names its field";
        const std::optional<wizard::WizardPlace> place = wizard::PlaceOf({field, "", 0, -1});
        ASSERT_TRUE(place) << "no row of a wizard page's field table names its field";
        EXPECT_FALSE(place->box.empty());
    }
}

// The expert form: values its detail dialogs and the wizard's pages edit, left refused where
// Select does not see them, and a design file's.
class ExpertGateTest : public DesignGateTest {
protected:
    void SetUp() override {
        DesignGateTest::SetUp();
        open();
        expert_select::ConnectSelect(*form, host);
    }
    void select() {
        QTest::mouseClick(form->cmdSelectZeduzovez, Qt::LeftButton);
        QApplication::processEvents();
    }
    bool hasFocus(QWidget *widget) const {
        QWidget *focused = QApplication::focusWidget();
        return widget && focused && (focused == widget || widget->isAncestorOf(focused));
    }
};

TEST_F(ExpertGateTest, ASoundDesignRunsAsBefore) {
    select();
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_NE(form->ResultsForm(), nullptr);
    EXPECT_TRUE(host.lastResults);
}

struct DialogCase {
    const char *what;
    std::function<void()> leaveRefused; // what the wizard's page left in the design
    const char *message;
    const char *dialog;
    const char *box;
};

TEST_F(ExpertGateTest, AValueOnlyADetailDialogShowsIsRefusedInItsDialogWithItsFocus) {
    const DialogCase cases[] = {
        {"dead load factor 0.9", [] { loads::DeadLoadFactor(0.9f); },
         "Dead Load Factor Must be Between 1.0 and 3.0!", "frmLoadFact", "txtDeadLoadFact"},
        {"fire load factor no number", [] { loads::FireLoadFactor(kNaN); },
         "Fire Load Factor Must be Between 0.5 and 3.0!", "frmLoadFact", "txtFireLoadFact"},
        {"super maximum 31 mm", [] { deck::SuperLoadMaxDeflection(31.0f); },
         "Super Load Deflection Limit Max Must be Between 1 and 30 mm!", "frmDefLimit",
         "txtSuperLoadDefLimMax"},
        {"construction limit 1000", [] { deck::ConstructionStageSpanOver(1000.0f); },
         "Construction Stage Deflection Limit Must be Between 130 and 999!", "frmDefLimit",
         "txtConStageDefLim"},
        {"temporary super 150", [] { UDL::Temporary(150.0f); },
         "Temporary Super Load Must be Less Than 100 kN/m²!", "frmSuperDtl",
         "txtSuperLoadTemporary"},
        {"ceilings no number", [] { UDL::Ceilings(kNaN); },
         "Ceilings Load Must be Less Than 100 kN/m²!", "frmDeadDtl", "txtCeilings"},
    };
    for (const DialogCase &c : cases) {
        SCOPED_TRACE(c.what);
        host.lastResults.reset();
        c.leaveRefused();
        const std::size_t before = messages.count();
        select();
        ASSERT_EQ(messages.count(), before + 1);
        EXPECT_EQ(messages.last().title, "Cannot Proceed");
        EXPECT_EQ(messages.last().text, c.message);
        EXPECT_EQ(form->ResultsForm(), nullptr);
        EXPECT_FALSE(host.lastResults);
        forms::DetailDialog *dialog = form->OpenDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName().toStdString(), c.dialog);
        EXPECT_TRUE(hasFocus(dialog->Box(c.box)));
        EXPECT_EQ(form->chkModifyDesignDefaults->Value() == QS2CheckBox::Checked,
                  std::string(c.dialog) == "frmLoadFact" || std::string(c.dialog) == "frmDefLimit");
        dialog->close();
        QApplication::processEvents();
        PutSoundDesign();
        form->chkModifyDesignDefaults->Value(QS2CheckBox::Unchecked);
    }
}

// A design file written by hand or by another version holds a dead load factor the forms
// refuse: read as the program opens it, it runs nothing and the load factors open on it.
TEST_F(ExpertGateTest, ADesignFileHoldingARefusedValueIsRefusedWhenItRuns) {
    loads::DeadLoadFactor(5.0f);
    ASSERT_EQ(designformtest::ReopenDesign(dir.path() / "By hand.VXF", host.profiles,
                                           [this] {
                                               PutSoundDesign();
                                               form->close();
                                               QApplication::processEvents();
                                           }),
              "");
    ASSERT_EQ(loads::DeadLoadFactor(), 5.0f);
    open();
    expert_select::ConnectSelect(*form, host);
    select();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, "Dead Load Factor Must be Between 1.0 and 3.0!");
    EXPECT_FALSE(host.lastResults);
    ASSERT_NE(form->OpenDialog(), nullptr);
    EXPECT_TRUE(hasFocus(form->OpenDialog()->Box("txtDeadLoadFact")));
}

// The wizard's third page runs the design: a value of an earlier page left refused by Cancel
// is refused there, and the designer is taken to its page and box.
class WizardGateTest : public DesignGateTest {
protected:
    frmFDWizard3 *openDefaults() {
        auto *page = designformtest::ShowInArea(area, new frmFDWizard3(host));
        return page;
    }
    template <class Page> Page *shown() const {
        QMdiSubWindow *active = area.activeSubWindow();
        return active ? qobject_cast<Page *>(active->widget()) : nullptr;
    }
};

TEST_F(WizardGateTest, NextOnTheDefaultsPageTakesTheDesignerToTheEarlierPageThatHoldsTheValue) {
    struct Case {
        const char *what;
        std::function<void()> leaveRefused;
        const char *message;
        int page;
        const char *box;
    };
    const Case cases[] = {
        {"span 0.5 m", [] { deck::qs_inp_span(0.5f); }, "Span Must be Between 1 and 10 m!", 1,
         "txtSpan_m"},
        {"temporary super no number", [] { UDL::Temporary(kNaN); },
         "Temporary Super Load Must be Less Than 100 kN/m²!", 2, "txtUDLSuper_Temporary_kNm2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PutSoundDesign();
        c.leaveRefused();
        host.lastResults.reset();
        frmFDWizard3 *page = openDefaults();
        const std::size_t before = messages.count();
        QTest::mouseClick(page->cmdNext, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(messages.count(), before + 1);
        EXPECT_EQ(messages.last().text, c.message);
        EXPECT_FALSE(host.lastResults);
        QWidget *shownPage = c.page == 1 ? static_cast<QWidget *>(shown<frmFDWizard1>())
                                         : static_cast<QWidget *>(shown<frmFDWizard2>());
        ASSERT_NE(shownPage, nullptr);
        QWidget *box = shownPage->findChild<QWidget *>(c.box);
        ASSERT_NE(box, nullptr);
        QWidget *focused = QApplication::focusWidget();
        EXPECT_TRUE(focused && (focused == box || box->isAncestorOf(focused)));
        area.closeAllSubWindows();
        QApplication::processEvents();
    }
}

} // namespace
