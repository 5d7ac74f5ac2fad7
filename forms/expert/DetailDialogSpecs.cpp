// The four detail dialogs as tables: their fields with captions, places, help texts, formats,
// accepted ranges and messages, in the order OK checks them.
#include "DetailDialog.h"
#include "model/Deck.h"
#include "model/Loads.h"
#include "model/Udl.h"

namespace forms::DetailDialogSpecs {

namespace {
// The load boxes take three decimals; 99.999 is the largest value, though the messages say
// "Less Than 100".
constexpr double kMaxLoad = 99.999;
} // namespace

// Finishes, services and ceilings, each 0 to 99.999 kN/m², with rows 360 twips apart and labels
// sized to their captions. The format "0.000" shows three decimals and the mask "#0.000" takes at
// most two whole digits, so no box can hold 100. After all three pass, the sum of the parts is
// judged, and a failure there focuses Finishes.
const DetailDialogSpec &DeadLoad() {
    // A function-local static is built on the first call and lives for the whole program;
    // DetailDialog keeps only a reference to its spec and PlaceOf hands out its address, so the
    // table must never be a temporary.
    static const DetailDialogSpec spec{
        "frmDeadDtl",
        "UDL Dead Load",
        2715,
        1710,
        {
            {"txtFinishes", "lblFinishes", "F&inishes:", 60, 60, 0, 960, 60, 1095,
             "lblFinishes_kNm2", "kN/m²", 2160, 60,
             "Enter the Finishes Load (0 - 99.999 kN/m²)", "0.000", "#0.000", 0, kMaxLoad,
             "Finishes Load Must be Less Than 100 kN/m²!", false, UDL::Finishes, UDL::Finishes},
            {"txtServices", "lblServices", "&Services:", 60, 420, 0, 960, 420, 1095,
             "lblServices_kNm2", "kN/m²", 2160, 420,
             "Enter the Services Load (0 - 99.999 kN/m²)", "0.000", "#0.000", 0, kMaxLoad,
             "Services Load Must be Less Than 100 kN/m²!", false, UDL::Services, UDL::Services},
            {"txtCeilings", "lblCeilings", "C&eilings:", 60, 780, 0, 960, 780, 1095,
             "lblCeilings_kNm2", "kN/m²", 2160, 780,
             "Enter the Ceilings Load (0 - 99.999 kN/m²)", "0.000", "#0.000", 0, kMaxLoad,
             "Ceilings Load Must be Less Than 100 kN/m²!", false, UDL::Ceilings, UDL::Ceilings},
        },
        {},
        "cmdOK",
        60,
        1290,
        1380,
        1290,
        "The Sum of the UDL Dead Loads Must be Less Than 100 kN/m²!",
        {0, 1, 2},
        TotalBox::DeadLoad};
    // Every call returns the same object, so Place pointers taken from PlaceOf compare equal
    // across calls.
    return spec;
}

// The permanent, temporary and partitions parts of the super load, with the same range, format and
// mask as the dead load parts.
const DetailDialogSpec &SuperLoad() {
    static const DetailDialogSpec spec{
        "frmSuperDtl",
        "UDL Super Load",
        2730,
        1995,
        {
            {"txtSuperLoadPermanent", "lblSuperLoadPermanent", "&Super Load Permanent:", 60, 60,
             870, 960, 120, 1095, "lblSuperLoadPermanent_kNm2", "kN/m²", 2160, 120,
             "Enter the Permanent Super Load (0 - 99.999 kN/m²)", "0.000", "#0.000", 0, kMaxLoad,
             "Permanent Super Load Must be Less Than 100 kN/m²!", false, UDL::Permanent,
             UDL::Permanent},
            {"txtSuperLoadTemporary", "lblSuperLoadTemporary", "Super Load &Temporary:", 60, 540,
             870, 960, 600, 1095, "lblSuperLoadTemporary_kNm2", "kN/m²", 2160, 600,
             "Enter the Temporary Super Load (0 - 99.999 kN/m²)", "0.000", "#0.000", 0, kMaxLoad,
             "Temporary Super Load Must be Less Than 100 kN/m²!", false, UDL::Temporary,
             UDL::Temporary},
            {"txtPartitions", "lblPartitions", "P&artitions:", 60, 1080, 0, 960, 1080, 1095,
             "lblPartitions_kNm2", "kN/m²", 2160, 1080,
             "Enter the Partitions Load (0 - 99.999 kN/m²)", "0.000", "#0.000", 0, kMaxLoad,
             "Partitions Load Must be Less Than 100 kN/m²!", false, UDL::Partitions,
             UDL::Partitions},
        },
        {},
        "cmdOk",
        60,
        1590,
        1380,
        1590,
        "The Sum of the UDL Super Loads Must be Less Than 100 kN/m²!",
        {0, 1, 2},
        TotalBox::SuperLoad};
    // The same static object on every call.
    return spec;
}

// Span-over-n ratios for three stages, and millimetre caps for two of them. Each Max box has no
// label of its own and shares its row's caption, so keepCaptionsClear measures only the left
// captions; the column heads over 1860 and 2700 twips move with the boxes when the dialog widens.
const DetailDialogSpec &DeflectionLimits() {
    static const DetailDialogSpec spec{
        "frmDefLimit",
        "Deflection Limits",
        3720,
        1995,
        {
            {"txtConStageDefLim", "lblConStageDefLim", "Construction Stage &Limit:", 60, 405, 0,
             1860, 360, 675, nullptr, nullptr, 0, 0,
             "Enter the Construction Stage Deflection Limit (130 - 999)", "0", "##0", 130, 999,
             "Construction Stage Deflection Limit Must be Between 130 and 999!", false,
             deck::ConstructionStageSpanOver, deck::ConstructionStageSpanOver},
            {"txtConStageDefLimMax", nullptr, nullptr, 0, 0, 0, 2700, 360, 675,
             "lblConStageDefLim_mm", "mm", 3420, 360,
             "Enter the Construction Stage Deflection Limit Max (1 - 30 mm)", "0", "#0", 1, 30,
             "Construction Stage Deflection Limit Max Must be Between 1 and 30 mm!", false,
             deck::ConstructionStageMaxDeflection, deck::ConstructionStageMaxDeflection},
            {"txtSuperLoadDefLim", "lblSuperLoadDefLim", "&Super Load Limit:", 60, 765, 0, 1860,
             720, 675, nullptr, nullptr, 0, 0,
             "Enter the Super Load Deflection Limit (100 - 999)", "0", "##0", 100, 999,
             "Super Load Deflection Limit Must be Between 100 and 999!", true,
             deck::SuperLoadSpanOver, deck::SuperLoadSpanOver},
            {"txtSuperLoadDefLimMax", nullptr, nullptr, 0, 0, 0, 2700, 720, 675,
             "lblSuperLoadDefLim_mm", "mm", 3420, 720,
             "Enter the Super Load Deflection Limit Max (1 - 30 mm)", "0", "#0", 1, 30,
             "Super Load Deflection Limit Max Must be Between 1 and 30 mm!", true,
             deck::SuperLoadMaxDeflection, deck::SuperLoadMaxDeflection},
            {"txtTotalLoadDefLim", "lblTotalLoadDefLim", "&Total Load Limit:", 60, 1125, 0, 1860,
             1080, 675, nullptr, nullptr, 0, 0,
             "Enter the Total Load Deflection Limit (100 - 999)", "0", "##0", 100, 999,
             "Total Load Deflection Limit Must be Between 100 and 999!", true,
             deck::TotalLoadSpanOver, deck::TotalLoadSpanOver},
        },
        {{"lblSpanOverN", "(span/'n')", 1860, 60}, {"lblMax", "Max:", 2700, 60}},
        "cmdOk",
        540,
        1590,
        1860,
        1590,
        nullptr,
        {0, 2, 4, 1, 3},
        TotalBox::None};
    // The same static object on every call.
    return spec;
}

// Four load factors with two decimals, each 1.0 to 3.0 except fire, which goes down to 0.5, as the
// office-areas note under the boxes states. The super and fire factors are composite-only; no box
// has a unit label.
const DetailDialogSpec &LoadFactors() {
    // Rows are 360 twips apart, labels at 90 twips and boxes at 1980, each box 45 twips above its
    // label's top.
    static const DetailDialogSpec spec{
        "frmLoadFact",
        "Load Factors",
        2745,
        2130,
        {
            {"txtConLoadFact", "lblConLoadFact", "Construction &Load:", 90, 165, 0, 1980, 120,
             675, nullptr, nullptr, 0, 0,
             "Enter the Construction Load Factor (1.0 - 3.0) - Load Factor to be Applied to the "
             "Entered Construction Load",
             "0.00", "#0.00", 1.0, 3.0, "Construction Load Factor Must be Between 1.0 and 3.0!",
             false, loads::ConstructionLoadFactor, loads::ConstructionLoadFactor},
            {"txtDeadLoadFact", "lblDeadLoadFact", "&Dead Load:", 90, 525, 0, 1980, 480, 675,
             nullptr, nullptr, 0, 0,
             "Enter the Dead Load Factor (1.0 - 3.0) - Load Factor to be Applied to Input UDL, "
             "P.A. Dead Loads and Slab Self Weight",
             "0.00", "#0.00", 1.0, 3.0, "Dead Load Factor Must be Between 1.0 and 3.0!", false,
             loads::DeadLoadFactor, loads::DeadLoadFactor},
            {"txtSuperLoadFact", "lblSuperLoadFact", "&Super Load:", 90, 885, 0, 1980, 840, 675,
             nullptr, nullptr, 0, 0,
             "Enter the Super Load Factor (1.0 - 3.0) - Load Factor to be Applied to Input UDL, "
             "P.A. Super Loads",
             "0.00", "#0.00", 1.0, 3.0, "Super Load Factor Must be Between 1.0 and 3.0!", true,
             loads::SuperLoadFactor, loads::SuperLoadFactor},
            {"txtFireLoadFact", "lblFireLoadFact", "Fi&re Load (temp super):", 90, 1245, 0, 1980,
             1200, 675, nullptr, nullptr, 0, 0,
             "Enter the Fire Load Factor (0.5 - 3.0) - Load Factor to be Applied to Input UDL, "
             "P.A. Temp Super Loads for Fire",
             "0.00", "#0.00", 0.5, 3.0, "Fire Load Factor Must be Between 0.5 and 3.0!", true,
             loads::FireLoadFactor, loads::FireLoadFactor},
        },
        {{"lblOfficeAreas", "(0.5 for Office Areas)", 90, 1440}},
        "cmdOk",
        90,
        1710,
        1410,
        1710,
        nullptr,
        {0, 1, 2, 3},
        TotalBox::None};
    // The same static object on every call.
    return spec;
}

} // namespace forms::DetailDialogSpecs
