/*
 * Fills a fixed-size results window with QS2Label cells addressed by index. kPlaces gives the
 * header and details labels, and kCheckRows gives the five labels of each check-table row;
 * compile-time checks derive the label count from both and reject an index used twice. The
 * constructor sizes the label list, buildLayout creates every label and the OK button at the full
 * table's height, and formLoad then writes the result texts into them. For permanent shuttering,
 * formLoad keeps only the header, part of the details and the first check row in a fixed smaller
 * window. For composite design it hides lines that do not apply, and for each check row not shown
 * it hides the row, closes up the rows below and shortens the window and OK position by one step.
 */
#include "forms/expert/frmDeckRes.h"

#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <string>

#include "controls/QS2Label/QS2Label.h"
#include "engine/DesignResultRows.h"
#include "forms/common/CheckRatioDisplay.h"
#include "platform/VbText.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowBorder.h"
#include "shell/ShellDialog.h"
#include "shell/ShellDialogFields.h"

namespace {

// Heading labels are drawn bold. Value, Number and Ratio labels take the check colour, and Number
// and Ratio labels fill a fixed cell, right- and left-aligned respectively. All other kinds size
// themselves to their text.
enum class Kind { Caption, Heading, Value, Number, Ratio };

// The cells of the check table are this wide; everything else sizes itself to its text.
constexpr int kCellWidth_tw = 600;
constexpr int kCellHeight_tw = 195;

// A row of the check table: its designed caption and unit, and the numbers of its caption,
// unit, critical value, capacity and ratio labels.
struct CheckRow {
    // The row's caption and unit as designed; formLoad overwrites both with the texts the results
    // give.
    const char *words, *unitWords;
    // Indices into the window's label list, not counts.
    int caption, unit, value, capacity, ratio;
};
// The rows of the check table, top to bottom, as the results module numbers them. A row's
// label numbers are any the window does not use yet: the label count follows from them.
constexpr auto kCheckRows = std::to_array<CheckRow>({
    {"Construction Stage Span:", "(m)", 35, 43, 72, 80, 88},
    {"Ultimate Moment:", "(kNm/m)", 36, 44, 73, 81, 89},
    {"Shear Bond:", "(kN/m)", 37, 45, 74, 82, 90},
    {"Vertical Shear:", "(kN/m)", 38, 46, 75, 83, 91},
    {"Punching Shear:", "(kN)", 97, 101, 100, 99, 98},
    {"Imposed Deflection:", "(mm)", 39, 47, 76, 84, 92},
    {"Total Deflection:", "(mm)", 40, 48, 77, 85, 93},
    {"Fire Moment:", "(kNm/m)", 41, 49, 78, 86, 94},
    {"Fire Insulation:", "(mm)", 42, 50, 79, 87, 95},
});
static_assert(kCheckRows.size() == results::kCheckRowCount, "labels for every check row");

// The check table's first row, and the room below its last.
constexpr int kFirstRowTop_tw = 2820;
constexpr int kBelowLastRow_tw = 15;
// The OK button keeps its distance from the window's foot as the rows close up.
constexpr int kOKAboveFoot_tw = 1435;

// Rows count from 1: row 1 stands at 2820 twips and each later row kRowStep_tw lower. The window's
// height uses the top that a row after the ninth would take, plus kBelowLastRow_tw.
constexpr int RowTop(int row) {
    return kFirstRowTop_tw + frmDeckRes::kRowStep_tw * (row - 1);
}

// One label outside the check table: its index, its fixed caption (empty for a value filled
// later), its place in twips and its kind.
struct Place {
    int index;
    const char *caption;
    int left, top;
    Kind kind;
};
// Index 3 belongs to the details block's Width caption, not to the header, while index 4 holds the
// verdict's reason in the header. The check table's headings stand at 2580, 240 twips above the
// first row.
constexpr Place kPlaces[] = {
    // Header line.
    {0, "Selected Zeduzovez:", 60, 60, Kind::Heading},
    {1, "", 1860, 60, Kind::Value},
    {2, "", 3435, 60, Kind::Value},
    {4, "", 4680, 60, Kind::Value},
    // Details block.
    {5, "Slab Details", 60, 480, Kind::Heading},
    {6, "Deck Details", 1920, 480, Kind::Heading},
    {7, "Concrete Details", 3540, 480, Kind::Heading},
    {8, "Reinforcement/Fire Details", 5850, 480, Kind::Heading},
    {9, "Span:", 60, 720, Kind::Caption},
    {51, "", 1140, 720, Kind::Value},
    {10, "Type:", 60, 960, Kind::Caption},
    {52, "", 1140, 960, Kind::Value},
    {11, "Props:", 60, 1200, Kind::Caption},
    {53, "", 1140, 1200, Kind::Value},
    {3, "Width:", 60, 1440, Kind::Caption},
    {96, "", 1140, 1440, Kind::Value},
    {12, "Slab Depth:", 60, 1680, Kind::Caption},
    {54, "", 1140, 1680, Kind::Value},
    {13, "Screed Depth:", 60, 1920, Kind::Caption},
    {55, "", 1140, 1920, Kind::Value},
    {14, "Profile:", 1920, 720, Kind::Caption},
    {56, "", 2520, 720, Kind::Value},
    {15, "Gauge:", 1920, 960, Kind::Caption},
    {57, "", 2520, 960, Kind::Value},
    {16, "Yield:", 1920, 1200, Kind::Caption},
    {58, "", 2520, 1200, Kind::Value},
    {17, "End Anchors", 1920, 1680, Kind::Heading},
    {18, "Number/m:", 1920, 1920, Kind::Caption},
    {59, "", 3180, 1920, Kind::Value},
    {19, "Anchor Strength:", 1920, 2160, Kind::Caption},
    {60, "", 3180, 2160, Kind::Value},
    {20, "Type:", 3540, 720, Kind::Caption},
    {61, "", 4650, 720, Kind::Value},
    {21, "Wet Density:", 3540, 960, Kind::Caption},
    {62, "", 4650, 960, Kind::Value},
    {22, "Dry Density:", 3540, 1200, Kind::Caption},
    {63, "", 4650, 1200, Kind::Value},
    {23, "Grade:", 3540, 1440, Kind::Caption},
    {64, "", 4650, 1440, Kind::Value},
    {102, "Modular Ratio:", 3540, 1680, Kind::Caption},
    {103, "", 4650, 1680, Kind::Value},
    {24, "Mesh:", 5850, 720, Kind::Caption},
    {65, "", 6900, 720, Kind::Value},
    {25, "Bars/Trough:", 5850, 960, Kind::Caption},
    {66, "", 6900, 960, Kind::Value},
    {26, "Bar Diameter:", 5850, 1200, Kind::Caption},
    {67, "", 6900, 1200, Kind::Value},
    {27, "Bar Centres:", 5850, 1440, Kind::Caption},
    {68, "", 6900, 1440, Kind::Value},
    {28, "Bar Height:", 5850, 1680, Kind::Caption},
    {69, "", 6900, 1680, Kind::Value},
    {29, "Bar Yield:", 5850, 1920, Kind::Caption},
    {70, "", 6900, 1920, Kind::Value},
    {30, "Fire Rating:", 5850, 2160, Kind::Caption},
    {71, "", 6900, 2160, Kind::Value},
    // Check table.
    {31, "Design Details", 60, 2580, Kind::Heading},
    {32, "Critical Value", 2880, 2580, Kind::Heading},
    {33, "Capacity", 4560, 2580, Kind::Heading},
    {34, "Ratio", 5940, 2580, Kind::Heading},
};

// CheckRowLabels hands out the indices in this same order: caption, unit, value, capacity, ratio.
constexpr std::array<int, 5> LabelsOf(const CheckRow &row) {
    return {row.caption, row.unit, row.value, row.capacity, row.ratio};
}

// One past the highest label number in use.
constexpr int LabelCount() {
    // With 103 the highest index in either table, the count is 104; any index that no table names
    // stays null in labels_.
    int highest = 0;
    for (const Place &p : kPlaces)
        highest = std::max(highest, p.index);
    for (const CheckRow &row : kCheckRows)
        for (int index : LabelsOf(row))
            highest = std::max(highest, index);
    return highest + 1;
}

// Whether every label number is used once: a row given a number in use would take that label.
constexpr bool LabelNumbersUsedOnce() {
    // Counts each index's uses across both tables; an index that is never used is allowed, but one
    // used twice is not.
    std::array<int, LabelCount()> uses{};
    for (const Place &p : kPlaces)
        ++uses[static_cast<std::size_t>(p.index)];
    for (const CheckRow &row : kCheckRows)
        for (int index : LabelsOf(row))
            ++uses[static_cast<std::size_t>(index)];
    for (int n : uses)
        if (n > 1)
            return false;
    return true;
}
static_assert(LabelNumbersUsedOnce(), "a label number of a row is in use already");

QString Text(const std::string &text) {
    return QString::fromStdString(text);
}

} // namespace

const int frmDeckRes::kLabelCount = LabelCount();
// The composite window holds every row of the check table.
const int frmDeckRes::kHeight_tw = RowTop(results::kCheckRowCount + 1) + kBelowLastRow_tw;

// Rows count from 1; at() throws std::out_of_range for 0 or for a row past the last.
std::array<int, 5> frmDeckRes::CheckRowLabels(int row) {
    return LabelsOf(kCheckRows.at(static_cast<std::size_t>(row - 1)));
}

// The label list is sized and emptied, and the height and OK top are set, before the body runs.
// buildLayout reads okTop_tw_ to place the button, which starts 1435 twips above the window's
// foot.
frmDeckRes::frmDeckRes(const results::DesignResults &results, bool shuttering, QWidget *parent)
    : QWidget(parent), labels_(static_cast<std::size_t>(kLabelCount), nullptr),
      height_tw_(kHeight_tw), okTop_tw_(kHeight_tw - kOKAboveFoot_tw) {
    setObjectName(QStringLiteral("frmDeckRes"));
    setWindowTitle(QStringLiteral("Composite Slab Design Results"));
    vx::ui::SetBorderStyle(this, vx::ui::BorderStyle::FixedDialog);
    // Closing the window deletes it, so the OK button's close also ends the object.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // buildLayout must run first, since formLoad looks up the labels it creates.
    buildLayout();
    formLoad(results, shuttering);
}

// Escape counts only without modifiers, while Return and Enter count with any. All three press OK,
// which closes the window; other keys go to the base class.
void frmDeckRes::keyPressEvent(QKeyEvent *event) {
    // The OK button is also the cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdOK_->click();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdOK_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmDeckRes::buildLayout() {
    const QFont font = shell::DialogFont();
    QFont bold = font;
    bold.setBold(true);
    // Creates one label, sets its look by kind and stores it at its index; at() throws if the
    // index is past kLabelCount.
    const auto add = [&](int index, const QString &caption, int left, int top_tw, Kind kind) {
        auto *label = new QS2Label(this);
        label->setObjectName(QStringLiteral("lblLabel_%1").arg(index));
        label->BackStyle(QS2Label::BackTransparent);
        label->Font(kind == Kind::Heading ? bold : font);
        label->Caption(caption);
        if (kind == Kind::Value || kind == Kind::Number || kind == Kind::Ratio)
            label->ForeColor(basMain::kCheckColour);
        if (kind == Kind::Number || kind == Kind::Ratio) {
            label->AutoSize(false);
            label->Alignment(kind == Kind::Number ? QS2Label::AlignRightJustify
                                                  : QS2Label::AlignLeftJustify);
            shell::PlaceTwips(label, left, top_tw, kCellWidth_tw, kCellHeight_tw);
        } else {
            label->AutoSize(true);
            shell::MoveTwips(label, left, top_tw);
        }
        labels_.at(static_cast<std::size_t>(index)) = label;
    };
    // The fixed labels come first, then the five labels of each check row at that row's top.
    for (const Place &p : kPlaces)
        add(p.index, QString::fromUtf8(p.caption), p.left, p.top, p.kind);

    for (std::size_t i = 0; i < kCheckRows.size(); ++i) {
        const CheckRow &row = kCheckRows[i];
        const int top_tw = RowTop(static_cast<int>(i) + 1);
        add(row.caption, QString::fromUtf8(row.words), 60, top_tw, Kind::Caption);
        add(row.unit, QString::fromUtf8(row.unitWords), 2220, top_tw, Kind::Caption);
        // The value and capacity cells start empty; formLoad fills them.
        add(row.value, QString(), 3240, top_tw, Kind::Number);
        add(row.capacity, QString(), 4620, top_tw, Kind::Number);
        add(row.ratio, QString(), 5970, top_tw, Kind::Ratio);
    }

    cmdOK_ = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdCommand_0"));
    cmdOK_->setDefault(true);
    cmdOK_->setAutoDefault(true);
    // Placed at okTop_tw_, which moveOK later changes.
    shell::PlaceTwips(cmdOK_, 6780, okTop_tw_, 1275, 345);
    connect(cmdOK_, &QPushButton::clicked, this, &QWidget::close);
    // Sets the window's fixed size from kHeight_tw, the full table's height.
    setHeight_tw(kHeight_tw);
}

// The label's top, converted from pixels back to twips.
int frmDeckRes::top(int index) const {
    return vx::ui::PixelsToTwips(lblLabel(index)->y());
}

// Moves a label vertically, keeping its left edge as read back from pixels.
void frmDeckRes::top(int index, int top_tw) {
    QS2Label *label = lblLabel(index);
    shell::MoveTwips(label, vx::ui::PixelsToTwips(label->x()), top_tw);
}

// Keeps the height in twips so that shorter can take one row off it.
void frmDeckRes::setHeight_tw(int height_tw) {
    height_tw_ = height_tw;
    setFixedSize(vx::ui::TwipsToPixels(kWidth_tw), vx::ui::TwipsToPixels(height_tw));
}

void frmDeckRes::moveOK(int top_tw) {
    okTop_tw_ = top_tw;
    shell::MoveTwips(cmdOK_, 6780, top_tw);
}

void frmDeckRes::hide(std::initializer_list<int> indices) {
    for (int index : indices)
        lblLabel(index)->setVisible(false);
}

void frmDeckRes::formLoad(const results::DesignResults &results, bool shuttering) {
    const auto caption = [this](int index, const std::string &text) {
        lblLabel(index)->Caption(Text(text));
    };
    // A details line has its value filled when shown; otherwise both its caption and its value are
    // hidden.
    const auto line = [&](int captionIndex, int valueIndex, bool shown, const std::string &text) {
        if (shown)
            caption(valueIndex, text);
        else
            hide({captionIndex, valueIndex});
    };
    const auto hideRow = [&](const CheckRow &row) {
        for (int index : LabelsOf(row))
            lblLabel(index)->setVisible(false);
    };
    const auto rowTop = [&](const CheckRow &row, int top_tw) {
        for (int index : LabelsOf(row))
            top(index, top_tw);
    };
    // Takes one row step off the window's height and moves OK up by the same amount, keeping its
    // distance from the foot.
    const auto shorter = [&] {
        setHeight_tw(height_tw_ - kRowStep_tw);
        moveOK(okTop_tw_ - kRowStep_tw);
    };
    // A check row in its words, its value, capacity and the verdict's ratio.
    const auto fillRow = [&](const CheckRow &labelsOf, const results::CheckRow &row) {
        caption(labelsOf.caption, row.caption);
        caption(labelsOf.unit, row.unit);
        caption(labelsOf.value, vx::Format(row.criticalValue, row.pattern));
        caption(labelsOf.capacity, vx::Format(row.capacity, row.pattern));
        // A row with kNoCheck gets no ratio. Otherwise ShowCheckRatio receives the critical check,
        // the row's check number and ratio, and the ratio, value and capacity labels.
        if (row.check != results::kNoCheck)
            basMain::ShowCheckRatio(results.out.crit_check, static_cast<int16_t>(row.check),
                                    row.ratio, *lblLabel(labelsOf.ratio), *lblLabel(labelsOf.value),
                                    *lblLabel(labelsOf.capacity));
    };

    // kInsulationRow counts from 1, hence the minus one.
    hide({kCheckRows[results::kInsulationRow - 1].ratio}); // the insulation row has no ratio

    const results::ResultTexts t = results::ResultTextsOf(results);
    caption(1, t.selectedDeck);
    caption(2, t.result);
    caption(4, t.reason);
    // The verdict and its reason share one colour: the failing colour when t.failed is set, the
    // check colour otherwise.
    const uint32_t verdictColour = t.failed ? basMain::kFailingColour : basMain::kCheckColour;
    lblLabel(2)->ForeColor(verdictColour);
    lblLabel(4)->ForeColor(verdictColour);
    // Both stages failing make a verdict longer than the room right of its usual place: it
    // moves left, no nearer than the text before it allows, to stay inside the window.
    if (QS2Label *verdict = lblLabel(4)) {
        // Example: with the verdict's right edge 30 pixels past right_px, it moves 30 pixels left.
        // It never moves further than 120 twips past the end of the result label, or of the
        // selected deck label when the result is empty.
        const int right_px = vx::ui::TwipsToPixels(kWidth_tw - 60);
        const int excess = verdict->x() + verdict->width() - right_px;
        if (excess > 0) {
            const QS2Label *before = lblLabel(2)->Caption().isEmpty() ? lblLabel(1) : lblLabel(2);
            const int nearest = before->x() + before->width() + vx::ui::TwipsToPixels(120);
            verdict->move(std::max(nearest, verdict->x() - excess), verdict->y());
        }
    }

    // The rows of both designs.
    caption(51, t.span);
    caption(56, t.profile);
    caption(61, t.concreteType);
    caption(52, t.spanType);
    caption(57, t.gauge);
    caption(62, t.wetDensity);
    caption(53, t.props);
    caption(58, t.yield);
    caption(96, t.width);
    caption(54, t.slabDepth);

    const auto rows = results::CheckRows(results, results::RowReader::ExpertWindow);
    // Row numbers count from 1, as in kCheckRows.
    const auto row = [&rows](int number) -> const results::CheckRow & {
        return rows[static_cast<std::size_t>(number - 1)];
    };
    // Row 1 is filled for both designs; the shuttering branch hides every other row.
    fillRow(kCheckRows[0], row(1));

    // Shuttering uses a fixed short window, 3510 twips high with OK at 2580, the check table
    // headings' top. The composite-only detail lines are hidden, and the early return leaves their
    // captions unset.
    if (shuttering) {
        setWindowTitle(QStringLiteral("Permanent Shuttering Design Results"));
        setHeight_tw(3510);
        moveOK(2580);
        hide({8,  13, 55, 17, 18, 59, 19, 60, 22, 63, 23, 64, 102, 103,
              24, 65, 25, 66, 26, 67, 27, 68, 28, 69, 29, 70, 30,  71});
        for (std::size_t i = 1; i < kCheckRows.size(); ++i)
            hideRow(kCheckRows[i]);
        return;
    }
    setWindowTitle(QStringLiteral("Composite Slab Design Results"));

    caption(65, t.mesh);
    // Bars per trough, bar diameter and bar yield show only with fire design; centres and height
    // only with a bar layout; and the modular ratio only when modularRatioShown is set.
    line(25, 66, t.fireDesign, t.barsPerTrough);
    caption(63, t.dryDensity);
    line(26, 67, t.fireDesign, t.barDiameter);
    caption(64, t.grade);
    line(27, 68, t.barLayout, t.barCentres);
    line(102, 103, t.modularRatioShown, t.modularRatio);
    line(28, 69, t.barLayout, t.barHeight);
    caption(55, t.screedDepth);
    line(29, 70, t.fireDesign, t.barYield);
    caption(71, t.fireRating);
    caption(59, t.anchorsPerMetre);
    caption(60, t.anchorStrength);

    // A hidden row shortens the window by one step, and each row below it moves up to the top of
    // the row above. Working from the bottom, every row reads a top not yet moved; working from
    // the top down, all of them would land in one place. Example: with row 3 hidden, row 9 takes
    // row 8's top and so on down to row 4, which takes row 3's. If row 5 is then hidden too, rows
    // 6 to 9 close up again from their new tops.
    for (int number = 2; number <= results::kCheckRowCount; ++number) {
        const CheckRow &labelsOf = kCheckRows[static_cast<std::size_t>(number - 1)];
        if (row(number).shown) {
            fillRow(labelsOf, row(number));
            continue;
        }
        hideRow(labelsOf);
        shorter();
        // The rows below close up, from the bottom.
        for (int below = results::kCheckRowCount; below > number; --below)
            rowTop(kCheckRows[static_cast<std::size_t>(below - 1)],
                   top(kCheckRows[static_cast<std::size_t>(below - 2)].caption));
    }
}
