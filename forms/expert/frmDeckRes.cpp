#include "frmDeckRes.h"

#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <string>

#include "CheckRatioDisplay.h"
#include "QS2Label.h"
#include "ShellDialog.h"
#include "ShellDialogFields.h"
#include "engine/DesignProcedure.h"
#include "engine/DesignVerdict.h"
#include "engine/EngineData.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "platform/VbText.h"
#include "platform/ui/Twips.h"

namespace {

using basVxDsn::deckout;

enum class Kind { Caption, Heading, Value, Number, Ratio };

// The cells of the check table are this wide; everything else sizes itself to its text.
constexpr int kCellWidth_tw = 600;
constexpr int kCellHeight_tw = 195;

// A row of the check table: caption, unit, critical value, capacity and ratio labels.
struct CheckRow {
    int caption, unit, value, capacity, ratio;
};
constexpr CheckRow kConstruction{35, 43, 72, 80, 88};
constexpr CheckRow kMoment{36, 44, 73, 81, 89};
constexpr CheckRow kShearBond{37, 45, 74, 82, 90};
constexpr CheckRow kVerticalShear{38, 46, 75, 83, 91};
constexpr CheckRow kPunching{97, 101, 100, 99, 98};
constexpr CheckRow kImposed{39, 47, 76, 84, 92};
constexpr CheckRow kTotal{40, 48, 77, 85, 93};
constexpr CheckRow kFire{41, 49, 78, 86, 94};
constexpr CheckRow kInsulation{42, 50, 79, 87, 95};

// A fire rating at or below half an hour is no fire design.
constexpr float kNoFireDesign_h = 0.5f;

QString Text(const std::string &text) {
    return QString::fromStdString(text);
}

} // namespace

frmDeckRes::frmDeckRes(bool shuttering, QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmDeckRes"));
    setWindowTitle(QStringLiteral("Composite Slab Design Results"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    buildLayout();
    formLoad(shuttering);
}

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
    struct Place {
        int index;
        const char *caption;
        int left, top;
        Kind kind;
    };
    static const Place places[] = {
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
    const QFont font = shell::DialogFont();
    QFont bold = font;
    bold.setBold(true);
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
        labels_[static_cast<std::size_t>(index)] = label;
    };
    for (const Place &p : places)
        add(p.index, QString::fromUtf8(p.caption), p.left, p.top, p.kind);

    struct Row {
        CheckRow labels;
        const char *caption;
        const char *unit;
        int top;
    };
    static const Row rows[] = {
        {kConstruction, "Construction Stage Span:", "(m)", 2820},
        {kMoment, "Ultimate Moment:", "(kNm/m)", 3060},
        {kShearBond, "Shear Bond:", "(kN/m)", 3300},
        {kVerticalShear, "Vertical Shear:", "(kN/m)", 3540},
        {kPunching, "Punching Shear:", "(kN)", 3780},
        {kImposed, "Imposed Deflection:", "(mm)", 4020},
        {kTotal, "Total Deflection:", "(mm)", 4260},
        {kFire, "Fire Moment:", "(kNm/m)", 4500},
        {kInsulation, "Fire Insulation:", "(mm)", 4740},
    };
    for (const Row &row : rows) {
        add(row.labels.caption, QString::fromUtf8(row.caption), 60, row.top, Kind::Caption);
        add(row.labels.unit, QString::fromUtf8(row.unit), 2220, row.top, Kind::Caption);
        add(row.labels.value, QString(), 3240, row.top, Kind::Number);
        add(row.labels.capacity, QString(), 4620, row.top, Kind::Number);
        add(row.labels.ratio, QString(), 5970, row.top, Kind::Ratio);
    }

    cmdOK_ = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdCommand_0"));
    cmdOK_->setDefault(true);
    cmdOK_->setAutoDefault(true);
    shell::PlaceTwips(cmdOK_, 6780, okTop_tw_, 1275, 345);
    connect(cmdOK_, &QPushButton::clicked, this, &QWidget::close);
    setHeight_tw(kHeight_tw);
}

int frmDeckRes::top(int index) const {
    return vx::ui::PixelsToTwips(lblLabel(index)->y());
}

void frmDeckRes::top(int index, int top_tw) {
    QS2Label *label = lblLabel(index);
    shell::MoveTwips(label, vx::ui::PixelsToTwips(label->x()), top_tw);
}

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

void frmDeckRes::formLoad(bool shuttering) {
    const auto caption = [this](int index, const std::string &text) {
        lblLabel(index)->Caption(Text(text));
    };
    const auto fmt = [](auto value, const char *pattern) { return vx::Format(value, pattern); };
    const int16_t governing = deckout.crit_check;
    const auto showRatio = [&](const CheckRow &row, int16_t check, float ratio) {
        basMain::ShowCheckRatio(governing, check, ratio, *lblLabel(row.ratio), *lblLabel(row.value),
                                *lblLabel(row.capacity));
    };
    // A check row from its value and capacity; the ratio is the verdict's own.
    const auto fillRow = [&](const CheckRow &row, int16_t check, float value, float capacity) {
        caption(row.value, fmt(value, "#0.000"));
        caption(row.capacity, fmt(capacity, "#0.000"));
        showRatio(row, check, Module3::VerdictRatio(value, capacity));
    };
    const auto hideRow = [&](const CheckRow &row) {
        hide({row.caption, row.unit, row.value, row.capacity, row.ratio});
    };
    const auto rowTop = [&](const CheckRow &row, int top_tw) {
        for (int index : {row.caption, row.unit, row.value, row.capacity, row.ratio})
            top(index, top_tw);
    };
    const auto shorter = [&] {
        setHeight_tw(height_tw_ - kRowStep_tw);
        moveOK(okTop_tw_ - kRowStep_tw);
    };

    hide({95}); // the insulation row has no ratio

    caption(1, vx::Trim(deck::qs_profile()) + " x " + fmt(deckout.gauge_curr, "0.00") + " mm");
    const std::string result = modVxw::ResultText();
    const std::string detail = modVxw::FailureText();
    const uint32_t verdictColour = vx::UCase(result + detail).find("FAILED") != std::string::npos
                                       ? basMain::kFailingColour
                                       : basMain::kCheckColour;
    caption(2, result);
    caption(4, detail);
    lblLabel(2)->ForeColor(verdictColour);
    lblLabel(4)->ForeColor(verdictColour);
    // Both stages failing make a verdict longer than the room right of its usual place: it
    // moves left, no nearer than the text before it allows, to stay inside the window.
    if (QS2Label *verdict = lblLabel(4)) {
        const int right_px = vx::ui::TwipsToPixels(kWidth_tw - 60);
        const int excess = verdict->x() + verdict->width() - right_px;
        if (excess > 0) {
            const QS2Label *before = lblLabel(2)->Caption().isEmpty() ? lblLabel(1) : lblLabel(2);
            const int nearest = before->x() + before->width() + vx::ui::TwipsToPixels(120);
            verdict->move(std::max(nearest, verdict->x() - excess), verdict->y());
        }
    }

    // The rows of both designs.
    caption(51, fmt(deck::qs_inp_span(), "#0.000") + " m");
    caption(56, vx::Trim(deck::qs_profile()));
    caption(61, deck::ConcreteType() == 0   ? "Normal Weight"
                : deck::ConcreteType() == 1 ? "Lightweight"
                                            : "");
    caption(52, deck::NumberOfSpans() == 1 ? "Single" : deck::NumberOfSpans() == 2 ? "Double" : "");
    caption(57, fmt(deckout.gauge_curr, "0.00") + " mm");
    caption(62, fmt(deck::qs_wc_wet(), "###0") + " kg/m³");
    caption(53, fmt(static_cast<int>(deck::NumberOfProps()), "0"));
    caption(58, fmt(basVxDsn::deckran.yield, "##0") + " N/mm²");
    caption(96, fmt(deck::SlabWidth(), "#0.000") + " m");
    caption(54, fmt(static_cast<int>(deckout.Ds_curr), "##0") + " mm");

    // The construction stage: by effective span against span capacity, or by deflection.
    if (deckout.cons_ratio_mode == "N") {
        caption(kConstruction.value, fmt(deckout.ConStageEffSpan, "##0.000"));
        caption(kConstruction.capacity, fmt(deckout.Llim, "##0.000"));
    } else {
        caption(kConstruction.value, fmt(deckout.d, "#0.000"));
        caption(kConstruction.capacity, fmt(deckout.allow_d, "#0.000"));
        caption(kConstruction.caption, "Construction Stage Deflection:");
        caption(kConstruction.unit, "(mm)");
    }
    showRatio(kConstruction, 1, Module3::ConstructionRatio());

    if (shuttering) {
        setWindowTitle(QStringLiteral("Permanent Shuttering Design Results"));
        setHeight_tw(3510);
        moveOK(2580);
        hide({8,  13, 55, 17, 18, 59, 19, 60, 22, 63, 23, 64, 102, 103,
              24, 65, 25, 66, 26, 67, 27, 68, 28, 69, 29, 70, 30,  71});
        for (const CheckRow &row :
             {kMoment, kShearBond, kVerticalShear, kPunching, kImposed, kTotal, kFire, kInsulation})
            hideRow(row);
        return;
    }
    setWindowTitle(QStringLiteral("Composite Slab Design Results"));

    const float rating = deck::qs_fire_rate();
    const bool fireDesign = rating > kNoFireDesign_h;
    const bool meshTableUsed = basVxDsn::EngineDesignSteps().FireTable.Used();
    const std::string bars = fire::BarsPerTrough();
    const bool barLayout = fireDesign && !vx::Trim(bars).empty();

    caption(65, deckout.mesh_curr.str());
    if (fireDesign)
        caption(66, fmt(static_cast<int>(deckout.nbars_curr), "0"));
    else
        hide({25, 66});

    caption(63, fmt(deck::qs_wc_dry(), "###0") + " kg/m³");
    if (fireDesign) {
        std::string diameter =
            (bars == "0" ? std::string("0") : fmt(static_cast<int>(deckout.bar_dia_curr), "#0")) +
            " mm";
        // The deep profile's fire table gives anchored bars on internal spans.
        if (vx::Utf8Left(deck::qs_profile(), 4) == "VX14" && meshTableUsed)
            diameter += deckout.fire_internal != 0 ? " anchored" : " unanchored";
        caption(67, diameter);
    } else {
        hide({26, 67});
    }

    caption(64, fmt(deck::ConcreteGrade(), "#0") + " N/mm²");
    if (barLayout)
        caption(68, fmt(static_cast<int>(fire::BarCentres()), "##0") + " mm");
    else
        hide({27, 68});
    // 0 lets the engine work the modular ratio out.
    if (deck::ModularRatio() > 0.0f)
        caption(103, fmt(deck::ModularRatio(), "#0.00"));
    else
        hide({102, 103});
    if (barLayout)
        caption(69, fmt(static_cast<int>(fire::BarHeight()), "##0") + " mm");
    else
        hide({28, 69});
    caption(55, fmt(deck::ScreedDepth(), "##0") + " mm");
    if (fireDesign)
        caption(70, fmt(static_cast<int>(fire::BarYield()), "##0") + " N/mm²");
    else
        hide({29, 70});
    caption(71, fmt(rating, "0.0") + " hrs");
    caption(59, fmt(deck::EndAnchorsPerMetre(), "0.000"));
    caption(60, fmt(deck::EndAnchorStrength(), "0.0") + " kN");

    fillRow(kMoment, 2, deckout.Mu, deckout.Mc);
    fillRow(kShearBond, 3, deckout.sb_design_shear, deckout.sb_total_capacity);
    fillRow(kVerticalShear, 4, deckout.vs_design_shear, deckout.vs_capacity);

    if (deckout.punch_capacity > 0.0f) {
        fillRow(kPunching, 5, deckout.punch_design, deckout.punch_capacity);
    } else {
        hideRow(kPunching);
        shorter();
        // The rows below close up, from the bottom.
        rowTop(kInsulation, top(kFire.caption));
        rowTop(kFire, top(kTotal.caption));
        rowTop(kTotal, top(kImposed.caption));
        rowTop(kImposed, top(kPunching.caption));
    }

    // Imposed-load and total-load deflection, each by deflection or by span/depth ratio.
    const bool imposedByRatio = deckout.sl_use_ratio != 0;
    if (imposedByRatio)
        caption(kImposed.unit, "(span/depth)");
    fillRow(kImposed, 6, imposedByRatio ? deckout.sl_span_depth : deckout.sl_defl,
            deckout.sl_allow);
    const bool totalByRatio = deckout.tl_use_ratio != 0;
    if (totalByRatio)
        caption(kTotal.unit, "(span/depth)");
    fillRow(kTotal, 7, totalByRatio ? deckout.tl_span_depth : deckout.tl_defl, deckout.tl_allow);

    if (fireDesign) {
        // With the mesh fire table the design compares the fire span with its span capacity.
        if (meshTableUsed) {
            caption(kFire.caption, "Fire Span");
            caption(kFire.unit, "(m)");
        }
        fillRow(kFire, 8, deckout.Mf, deckout.Mfc);
    } else {
        hideRow(kFire);
        shorter();
        rowTop(kInsulation, top(kFire.caption));
    }

    if (rating > 0.0f) {
        caption(kInsulation.value, fmt(deckout.ins_required, "#0.000"));
        caption(kInsulation.capacity, fmt(deckout.ins_provided, "#0.000"));
    } else {
        hide({kInsulation.caption, kInsulation.unit, kInsulation.value, kInsulation.capacity});
        shorter();
    }
}
