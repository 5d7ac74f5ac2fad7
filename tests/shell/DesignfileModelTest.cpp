// Moving a design between the data model and the design file: what a new design writes, what a
// save and open keep, and the rules for stored values.

#include <bit>
#include <gtest/gtest.h>
#include <vector>

#include "model/Deck.h"
#include "model/DesignDocumentData.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Udl.h"
#include "shell/designfile/DesignFileCodec.h"
#include "shell/designfile/DesignFileModel.h"
#include "tests/shell/ShellFixture.h"

using namespace designfile;

namespace {

using ModelFileTest = shelltest::DesignDocumentTest;

// Rebuilds a Single from four bytes stored low byte first. The loop runs from the byte at at+3
// down to the one at at, so each earlier byte is shifted in below the later ones. For 1.0f, the
// bytes 00 00 80 3F give 0x3F800000, which std::bit_cast turns back into 1.0f.
float SingleAt(const std::array<std::uint8_t, kFileSize> &b, std::size_t at) {
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i)
        u = (u << 8) | b[at + static_cast<std::size_t>(i)];
    return std::bit_cast<float>(u);
}

// Reads two bytes low byte first. The OR can reach 0xFFFF, and the cast to std::int16_t wraps
// values from 0x8000 up to negatives, so the bytes FF FF read as -1.
std::int16_t Int16At(const std::array<std::uint8_t, kFileSize> &b, std::size_t at) {
    return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}

// Gives every input a value other than its default.
void SetEveryInput() {
    deck::qs_fire_rate(1.5f);
    deck::SlabDepth(150);
    deck::MaxSlabDepth(250);
    deck::ScreedDepth(15.5f);
    deck::qs_inp_span(3.6f);
    deck::SlabWidth(2.4f);
    deck::UnequalSpans("Y");
    deck::qs_profile("VX80");
    deck::Gauge("1.10");
    // One span differs from the two a new design writes, so a span count that is not saved and
    // restored would show.
    deck::NumberOfSpans(1);
    deck::NumberOfProps(2);
    deck::EndAnchorsPerMetre(2.5f);
    deck::AnalysisAndDesign("N");
    deck::CompositeDesign("Y");
    deck::ConstructionStageSpanOver(130);
    deck::SuperLoadSpanOver(360);
    deck::TotalLoadSpanOver(240);
    deck::ConcreteGradeIndex(4);
    deck::ConcreteGrade(40);
    deck::qs_wc_dry(1800);
    deck::qs_wc_wet(1900);
    deck::ConcreteType(1);
    deck::EndAnchorStrength(80);
    deck::EndAnchorHeight(100);
    deck::ConstructionStageMaxDeflection(25);
    deck::SuperLoadMaxDeflection(30);
    deck::ModularRatio(10.5f);
    deck::ProfileType("T");
    loads::DeadLoad(1.25f);
    loads::SuperLoad(5.0f);
    loads::ConstructionLoad(1.5f);
    loads::DeadLoadFactor(1.35f);
    loads::SuperLoadFactor(1.5f);
    loads::ConstructionLoadFactor(1.4f);
    loads::FireLoadFactor(0.9f);
    // Slot n gets values scaled by n, so each slot differs from the others and a load that lands
    // in the wrong slot fails its check. DeadLoad and SuperLoadPerm take doubles here, such as 1.1
    // * 3.
    for (int16_t n = 1; n <= 5; ++n) {
        PaIn::DeadLoad(n, 1.1 * n);
        PaIn::SuperLoadPerm(n, 0.3 * n);
        PaIn::SuperLoadTemp(n, 0.7 * n);
        PaIn::XStart(n, 0.5f * n);
        PaIn::YStart(n, 0.25f * n);
        PaIn::DimAlongSpan(n, 0.4f);
        PaIn::DimAcrossSpan(n, 0.6f);
        // Odd slots get "Y" and a transverse line load of -1. LoadType n % 3 runs 1, 2, 0, 1, 2,
        // so the values 0, 1 and 2 are all stored.
        PaIn::Concentrated(n, n % 2 ? "Y" : "N");
        PaIn::LoadType(n, static_cast<int16_t>(n % 3));
        PaIn::LineLoadTransverse(n, n % 2 ? -1 : 0);
    }
    // A count of five with all five slots filled means every slot is in use on opening.
    PaIn::NumLoads(5);
    fire::SpanLocation("I");
    fire::Mesh("A193");
    fire::BarsPerTrough("2");
    fire::BarCentres(300);
    fire::BarHeight(35);
    fire::BarDiameter(12);
    fire::BarYield(500);
    UDL::Finishes(12.3456f);
    UDL::Services(0.5f);
    UDL::Ceilings(1.2345f);
    UDL::Permanent(2.5f);
    UDL::Temporary(1.5f);
    UDL::Partitions(1.0f);
    modVxw::FireInputComplete = "Y";
    deck::SupportWidth(120);
    // The model holds -1 here. The file stores 1, and opening turns a stored 1 back into -1 (see
    // StoredValuesReadByTheirRules).
    deck::ModifyDesignDefaults(-1);
    fire::ReinforcementType(1);
    // 40 and 0.85 differ from the 30 and 1.0 a new design writes.
    fire::FibreDosage(40);
    deck::StrovaneReductionFactor(0.85f);
}

} // namespace

TEST_F(ModelFileTest, ANewDesignWritesItsDefaultsInto352Bytes) {
    const auto b = Encode(CaptureDesign());
    // Encode returns a fixed-size array, so this checks that kFileSize itself is 352.
    ASSERT_EQ(b.size(), 352u);
    EXPECT_EQ(Int16At(b, 34), 2);            // two spans
    EXPECT_FLOAT_EQ(SingleAt(b, 105), 1.4f); // dead-load factor
    EXPECT_FLOAT_EQ(SingleAt(b, 117), 0.8f); // fire-load factor
    EXPECT_EQ(b[310], 'N');                  // first spare
    EXPECT_EQ(b[311], 'N');                  // fire input not complete
    EXPECT_EQ(Int16At(b, 322), -1);          // load 1 transverse, the reset orientation
    EXPECT_EQ(Int16At(b, 346), 30);          // fibre dosage
    // Offset 348 holds StrovaneReductionFactor. A new design writes 1.0, the same value a stored 0
    // opens as.
    EXPECT_FLOAT_EQ(SingleAt(b, 348), 1.0f);
    // The fourth record of the profile file is every new design's profile.
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(b.data()) + 21, 9),
              main->profiles.Item(4).Profile);
}

TEST_F(ModelFileTest, SavingAndOpeningKeepsEveryInputButTheStoredForms) {
    SetEveryInput();
    const auto bytes = Encode(CaptureDesign());
    // The model is reset before the file is read back, so each expectation below can pass only
    // through the bytes and not through values left in the model.
    NewDesign();
    const DecodeResult read = Decode(bytes);
    ASSERT_TRUE(read) << read.error;
    // The profile list is passed because the stored profile name is matched against it on opening.
    ApplyDesign(*read.record, main->profiles);

    EXPECT_FLOAT_EQ(deck::qs_fire_rate(), 1.5f);
    EXPECT_EQ(deck::SlabDepth(), 150);
    EXPECT_EQ(deck::MaxSlabDepth(), 250);
    EXPECT_FLOAT_EQ(deck::ScreedDepth(), 15.5f);
    EXPECT_FLOAT_EQ(deck::qs_inp_span(), 3.6f);
    EXPECT_FLOAT_EQ(deck::SlabWidth(), 2.4f);
    EXPECT_EQ(deck::UnequalSpans(), "Y");
    // The profile field is nine characters wide (offsets 21 to 29), so "VX80" comes back padded
    // with five spaces.
    EXPECT_EQ(deck::qs_profile(), "VX80     ");
    EXPECT_EQ(deck::Gauge(), "1.10");
    EXPECT_EQ(deck::NumberOfSpans(), 1);
    EXPECT_EQ(deck::NumberOfProps(), 2);
    EXPECT_FLOAT_EQ(deck::EndAnchorsPerMetre(), 2.5f);
    EXPECT_EQ(deck::AnalysisAndDesign(), "N");
    EXPECT_EQ(deck::CompositeDesign(), "Y");
    EXPECT_FLOAT_EQ(deck::ConstructionStageSpanOver(), 130);
    EXPECT_FLOAT_EQ(deck::SuperLoadSpanOver(), 360);
    EXPECT_FLOAT_EQ(deck::TotalLoadSpanOver(), 240);
    EXPECT_EQ(deck::ConcreteGradeIndex(), 4);
    EXPECT_FLOAT_EQ(deck::ConcreteGrade(), 40);
    EXPECT_FLOAT_EQ(deck::qs_wc_dry(), 1800);
    EXPECT_FLOAT_EQ(deck::qs_wc_wet(), 1900);
    EXPECT_EQ(deck::ConcreteType(), 1);
    EXPECT_FLOAT_EQ(deck::EndAnchorStrength(), 80);
    EXPECT_FLOAT_EQ(deck::EndAnchorHeight(), 100);
    EXPECT_FLOAT_EQ(deck::ConstructionStageMaxDeflection(), 25);
    EXPECT_FLOAT_EQ(deck::SuperLoadMaxDeflection(), 30);
    EXPECT_FLOAT_EQ(deck::ModularRatio(), 10.5f);
    EXPECT_EQ(deck::ProfileType(), "T");
    EXPECT_FLOAT_EQ(loads::DeadLoad(), 1.25f);
    EXPECT_FLOAT_EQ(loads::SuperLoad(), 5.0f);
    EXPECT_FLOAT_EQ(loads::ConstructionLoad(), 1.5f);
    EXPECT_FLOAT_EQ(loads::DeadLoadFactor(), 1.35f);
    EXPECT_FLOAT_EQ(loads::SuperLoadFactor(), 1.5f);
    EXPECT_FLOAT_EQ(loads::ConstructionLoadFactor(), 1.4f);
    EXPECT_FLOAT_EQ(loads::FireLoadFactor(), 0.9f);
    for (int16_t n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        // Dead and permanent super loads: the decimal typed (1.1, 2.2 ...), not its Single.
        EXPECT_EQ(PaIn::DeadLoad(n), (11 * n) / 10.0);
        // The expectation is built as (3 * n) / 10.0 rather than 0.3 * n. For n = 3, 0.3 * 3 in
        // double is 0.8999999999999999, while the decimal typed is 0.9.
        EXPECT_EQ(PaIn::SuperLoadPerm(n), (3 * n) / 10.0);
        // Temporary super load: the Single itself, widened.
        EXPECT_EQ(PaIn::SuperLoadTemp(n), static_cast<double>(static_cast<float>(0.7 * n)));
        EXPECT_FLOAT_EQ(PaIn::XStart(n), 0.5f * n);
        EXPECT_FLOAT_EQ(PaIn::YStart(n), 0.25f * n);
        EXPECT_FLOAT_EQ(PaIn::DimAlongSpan(n), 0.4f);
        EXPECT_FLOAT_EQ(PaIn::DimAcrossSpan(n), 0.6f);
        EXPECT_EQ(PaIn::Concentrated(n), n % 2 ? "Y" : "N");
        EXPECT_EQ(PaIn::LoadType(n), n % 3);
        EXPECT_EQ(PaIn::LineLoadTransverse(n), n % 2 ? -1 : 0);
    }
    EXPECT_EQ(PaIn::NumLoads(), 5);
    EXPECT_EQ(fire::SpanLocation(), "I");
    EXPECT_EQ(fire::Mesh(), "A193");
    EXPECT_EQ(fire::BarsPerTrough(), "2");
    EXPECT_EQ(fire::BarCentres(), 300);
    EXPECT_EQ(fire::BarHeight(), 35);
    EXPECT_EQ(fire::BarDiameter(), 12);
    EXPECT_EQ(fire::BarYield(), 500);
    EXPECT_FLOAT_EQ(UDL::Finishes(), 12.345f); // six characters of "12.3456"
    EXPECT_FLOAT_EQ(UDL::Services(), 0.5f);
    // "1.2345" is exactly six characters, so it is stored whole. "12.3456" above loses its last
    // digit.
    EXPECT_FLOAT_EQ(UDL::Ceilings(), 1.2345f);
    EXPECT_FLOAT_EQ(UDL::Permanent(), 2.5f);
    EXPECT_FLOAT_EQ(UDL::Temporary(), 1.5f);
    EXPECT_FLOAT_EQ(UDL::Partitions(), 1.0f);
    EXPECT_EQ(modVxw::FireInputComplete, "Y");
    EXPECT_FLOAT_EQ(deck::SupportWidth(), 120);
    EXPECT_EQ(deck::ModifyDesignDefaults(), -1);
    EXPECT_EQ(fire::ReinforcementType(), 1);
    EXPECT_EQ(fire::FibreDosage(), 40);
    EXPECT_FLOAT_EQ(deck::StrovaneReductionFactor(), 0.85f);
}

TEST_F(ModelFileTest, TinyMakeUpLoadsComeBack) {
    UDL::Finishes(1e-5f);
    UDL::Services(2.5e-6f);
    UDL::Ceilings(0.00009f);
    const auto bytes = Encode(CaptureDesign());
    // The three six-character make-up fields at 280, 286 and 292 run together. 9E-05 is written in
    // exponent form because six plain characters ("0.0000") would read back as 0.
    EXPECT_EQ(std::string(bytes.begin() + 280, bytes.begin() + 298), "1E-05 2.5E-69E-05 ");
    NewDesign();
    const DecodeResult read = Decode(bytes);
    ASSERT_TRUE(read) << read.error;
    ApplyDesign(*read.record, main->profiles);
    // The comparison is exact: the text read back rounds to the same Single that was set.
    EXPECT_EQ(UDL::Finishes(), 1e-5f);
    EXPECT_EQ(UDL::Services(), 2.5e-6f);
    EXPECT_EQ(UDL::Ceilings(), 0.00009f);
}

TEST_F(ModelFileTest, StoredValuesReadByTheirRules) {
    struct Case {
        const char *what;
        void (*store)(DesignFileRecord &);
        bool (*holds)();
    };
    // The rules traced here are these. A stored ModifyDesignDefaults of 1 opens as -1 and any
    // other value as 0. A FibreDosage of 0 opens as 30, and a reduction factor of 0 opens as 1. A
    // profile name is kept when it matches exactly. Otherwise the first profile sharing its first
    // four characters is taken, so "VX14X" becomes "VX146". A name that matches nothing, including
    // a case-only match such as "vx60", stays as stored, padded to nine characters.
    const Case cases[] = {
        {"ModifyDesignDefaults 1 is True", [](DesignFileRecord &r) { r.ModifyDesignDefaults = 1; },
         [] { return deck::ModifyDesignDefaults() == -1; }},
        {"ModifyDesignDefaults -1 is False",
         [](DesignFileRecord &r) { r.ModifyDesignDefaults = -1; },
         [] { return deck::ModifyDesignDefaults() == 0; }},
        {"ModifyDesignDefaults 2 is False", [](DesignFileRecord &r) { r.ModifyDesignDefaults = 2; },
         [] { return deck::ModifyDesignDefaults() == 0; }},
        {"FibreDosage 0 reads 30", [](DesignFileRecord &r) { r.FibreDosage = 0; },
         [] { return fire::FibreDosage() == 30; }},
        {"FibreDosage 25 stays", [](DesignFileRecord &r) { r.FibreDosage = 25; },
         [] { return fire::FibreDosage() == 25; }},
        {"reduction factor 0 reads 1", [](DesignFileRecord &r) { r.StrovaneReductionFactor = 0; },
         [] { return deck::StrovaneReductionFactor() == 1.0f; }},
        {"reduction factor 0.6 stays",
         [](DesignFileRecord &r) { r.StrovaneReductionFactor = 0.6f; },
         [] { return deck::StrovaneReductionFactor() == 0.6f; }},
        {"exact profile name kept", [](DesignFileRecord &r) { r.Profile = "VX146"; },
         [] { return deck::qs_profile() == "VX146    "; }},
        {"first four characters pick the first such profile",
         [](DesignFileRecord &r) { r.Profile = "VX14X"; },
         [] { return deck::qs_profile() == "VX146    "; }},
        {"a name matching nothing stays", [](DesignFileRecord &r) { r.Profile = "ZZ99"; },
         [] { return deck::qs_profile() == "ZZ99     "; }},
        {"matching is case-sensitive", [](DesignFileRecord &r) { r.Profile = "vx60"; },
         [] { return deck::qs_profile() == "vx60     "; }},
    };
    for (const Case &c : cases) {
        // Each case starts from a fresh design and changes one field of its captured record, so
        // only that field differs from the defaults.
        NewDesign();
        DesignFileRecord r = CaptureDesign();
        c.store(r);
        ApplyDesign(r, main->profiles);
        EXPECT_TRUE(c.holds()) << c.what;
    }
}

// The forms show and store all five slots, and Select designs as many loads as the count says: on
// opening, the slots decide. A slot holds a load when a dimension or a load is not 0 (a start
// alone holds none), and the loads move down into the first slots in their order.
TEST_F(ModelFileTest, OpeningTakesTheLoadsItsSlotsHoldWhateverTheCountSays) {
    // Load n: 1 m wide at n m along the span, n kN/m² dead.
    const auto put = [](DesignFileRecord &r, int n, int slot) {
        // Slots are numbered from 1. The load's number goes into both its dead load and its start,
        // so the values read after opening tell which load ended up in which slot.
        PartialLoadRecord &load = r.Loads[static_cast<std::size_t>(slot - 1)];
        load.DeadLoad = static_cast<float>(n);
        load.XStart = static_cast<float>(n);
        load.DimAlongSpan = 1.0f;
        load.DimAcrossSpan = 1.0f;
        load.Concentrated = "N";
    };
    struct Case {
        const char *what;
        int count;
        std::vector<int> places; // the slot of load 1, 2, ...; 0 leaves it out
        int loads;               // designed
    };
    // Take {2, 4} with a count of 2: loads 1 and 2 sit in slots 2 and 4. On opening they move down
    // into slots 1 and 2 in that order, and the count becomes 2. A single load in slot 5 with a
    // count of 0 opens as load 1 with a count of 1.
    const Case cases[] = {
        {"as this program writes them", 2, {1, 2}, 2},
        {"a load beyond the count", 2, {1, 2, 3}, 3},
        {"a count beyond the loads", 3, {1, 2}, 2},
        {"loads left apart by a refused check", 2, {2, 4}, 2},
        {"a count of none, a load in the last slot", 0, {5}, 1},
        {"five loads counted four", 4, {1, 2, 3, 4, 5}, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        NewDesign();
        DesignFileRecord r = CaptureDesign();
        // The stored count is set on its own, apart from which slots hold loads, so a case can
        // make the two disagree.
        r.NumLoads = static_cast<std::int16_t>(c.count);
        for (std::size_t i = 0; i < c.places.size(); ++i)
            put(r, static_cast<int>(i) + 1, c.places[i]);
        ApplyDesign(r, main->profiles);
        EXPECT_EQ(PaIn::NumLoads(), c.loads);
        for (int16_t n = 1; n <= 5; ++n) {
            SCOPED_TRACE(n);
            // Slots beyond the designed count must read 0, so a load moved down leaves its old
            // slot empty rather than duplicated.
            EXPECT_EQ(PaIn::DeadLoad(n), n <= c.loads ? n : 0.0);
            EXPECT_FLOAT_EQ(PaIn::XStart(n), n <= c.loads ? n : 0.0f);
            EXPECT_FLOAT_EQ(PaIn::DimAlongSpan(n), n <= c.loads ? 1.0f : 0.0f);
        }
    }

    // A start point alone is no load, wherever it stands.
    NewDesign();
    DesignFileRecord r = CaptureDesign();
    put(r, 1, 1);
    // Slot 2 gets only a start of 2 m, with no dimension or load, so it does not count even though
    // the stored count says 2.
    r.Loads[1].XStart = 2.0f;
    r.NumLoads = 2;
    ApplyDesign(r, main->profiles);
    EXPECT_EQ(PaIn::NumLoads(), 1);
    EXPECT_EQ(PaIn::DeadLoad(1), 1.0);
}

TEST_F(ModelFileTest, APermanentShutteringDesignOpensWithCompositeInputsAtDefaults) {
    SetEveryInput();
    deck::CompositeDesign("N");
    // The record still holds SetEveryInput's composite values, such as a slab width of 2.4. The
    // defaults checked below therefore come from opening, not from the file.
    const DesignFileRecord r = CaptureDesign();
    NewDesign();
    ApplyDesign(r, main->profiles);
    EXPECT_EQ(deck::CompositeDesign(), "N");
    EXPECT_FLOAT_EQ(deck::SlabWidth(), 1.0f);
    EXPECT_EQ(deck::MaxSlabDepth(), 0);
    EXPECT_FLOAT_EQ(loads::SuperLoad(), 0);
    EXPECT_FLOAT_EQ(deck::qs_fire_rate(), 1.0f);
    EXPECT_EQ(PaIn::NumLoads(), 0);
    // Inputs of the construction stage are kept.
    EXPECT_FLOAT_EQ(deck::qs_inp_span(), 3.6f);
    EXPECT_EQ(deck::SlabDepth(), 150);
}
