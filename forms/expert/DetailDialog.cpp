/*
 * Builds a modal dialog from a DetailDialogSpec table: labels, boxes and unit labels are placed in
 * twips, the dialog widens if a caption would run under its box, and the boxes then take their
 * help, format and the model's values. The boxes and both label lists stay index-aligned with the
 * spec's fields, a missing label held as nullptr, and every pass over them depends on that. OK
 * judges each field's rule and then the sum rule, writes every value in storePlace order and
 * refreshes the expert form's total box from the stored values.
 */
#include "forms/expert/DetailDialog.h"
#include "common/ui/FocusTarget.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <numeric>

#include "controls/QS2Label/QS2Label.h"
#include "controls/QS3_Form/QSForm.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/FormPieces.h"
#include "shell/ShellDialog.h"

namespace forms {

namespace {

// The width a caption needs on screen: its widest line, or with word wrap its widest word,
// which no wrapping can break.
int CaptionWidth(const QS2Label &label) {
    // Mnemonic marks are dropped before measuring: "F&inishes:" is measured as "Finishes:", and
    // "&&" as a single "&".
    QString caption = label.Caption();
    caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    const QFontMetrics metrics(label.Font());
    if (!label.WordWrap())
        return metrics.horizontalAdvance(caption);
    int widest = 0;
    // Splitting skips empty parts, so a run of spaces adds no zero-width word.
    for (const QString &word : caption.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

} // namespace

DetailDialog::DetailDialog(const DetailDialogSpec &spec, DesignFormHost &host,
                           DetailDialogTarget target, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      spec_(spec), target_(target),
      conventions_(new DesignFormConventions(this, host, FormKind::Input)) {
    setObjectName(QString::fromLatin1(spec.formName));
    setWindowTitle(QString::fromLatin1(spec.caption));
    // Application-modal, and deleted on close: nothing may keep the pointer after OK, Cancel or
    // closing.
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    // The spec's size is in twips; once converted, it is fixed.
    shell::PlaceTwips(this, 0, 0, spec.width_tw, spec.height_tw);
    setFixedSize(size());

    for (const DetailLabel &label : spec.labels)
        AddLabel(this, label.name, QString::fromUtf8(label.caption), label.left, label.top);
    for (const DetailField &field : spec.fields) {
        QS2Label *label = nullptr;
        if (field.labelName) {
            label = AddLabel(this, field.labelName, QString::fromUtf8(field.caption),
                             field.labelLeft, field.labelTop);
            // A given width makes the label a fixed, word-wrapped box 450 twips high, which
            // CaptionWidth then measures by its widest word.
            if (field.labelWidth > 0) {
                label->AutoSize(false);
                label->WordWrap(true);
                shell::PlaceTwips(label, field.labelLeft, field.labelTop, field.labelWidth, 450);
            }
        }
        fieldLabels_.push_back(label);
        boxes_.push_back(
            AddText(this, field.boxName, field.boxLeft, field.boxTop, field.boxWidth, 315));
        // Unit labels sit 45 twips below the unitTop the table gives.
        unitLabels_.push_back(field.unitName ? AddLabel(this, field.unitName,
                                                        QString::fromUtf8(field.unitCaption),
                                                        field.unitLeft, field.unitTop + 45)
                                             : nullptr);
    }
    ok_ = AddCommand(this, spec.okName, QStringLiteral("&OK"), spec.okLeft, spec.okTop, 1275, 345);
    cancel_ = AddCommand(this, "cmdCancel", QStringLiteral("&Cancel"), spec.cancelLeft,
                         spec.cancelTop, 1275, 345);

    // Any edit in any box marks the form as edited through the conventions.
    for (QSTextBox *box : boxes_)
        connect(box, &QSTextBox::Change, this, [this] {
            DesignFormConventions::Guarded("Detail change", [this] { conventions_->MarkEdit(); });
        });
    connect(ok_, &QPushButton::clicked, this,
            [this] { DesignFormConventions::Guarded("Detail OK", [this] { OK(); }); });
    // Cancel only closes, so nothing is written to the model.
    connect(cancel_, &QPushButton::clicked, this, [this] { close(); });

    // Must run after every child exists, since it moves children by their position.
    keepCaptionsClear();
    DesignFormConventions::Guarded("Detail load", [this] { formLoad(); });
}

void DetailDialog::keepCaptionsClear() {
    // The layout was drawn for a narrower font than the one in use: where a caption would run
    // under its box, the boxes, their units and the column heads above them move right
    // together and the dialog widens as much, so the columns stay lined up.
    constexpr int kGap_px = 4;
    // Starting at the full width lets the loop find the leftmost box. Example: a label at x 4
    // whose caption needs 70 px, against a box at x 64, gives shift 4 + 70 + 4 − 64 = 14.
    int boxesLeft = width();
    int shift = 0;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxesLeft = std::min(boxesLeft, boxes_[i]->x());
        if (const QS2Label *label = fieldLabels_[i])
            shift = std::max(shift, label->x() + CaptionWidth(*label) + kGap_px - boxes_[i]->x());
    }
    if (shift <= 0)
        return;
    // Only direct children at or right of the leftmost box move, column heads included; OK and
    // Cancel keep their places.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child != ok_ && child != cancel_ && child->x() >= boxesLeft)
            child->move(child->x() + shift, child->y());
    setFixedSize(width() + shift, height());
}

void DetailDialog::formLoad() {
    conventions_->SetUpPersistence(spec_.height_tw, spec_.width_tw, QSForm::CentreOverParent,
                                   QString::fromLatin1(spec_.formName));
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        conventions_->GiveHelp(boxes_[i], QString::fromUtf8(spec_.fields[i].helpText));
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        // Blank zeros, the input mask and the disabled minus key are set before the values are
        // loaded, so each value is shown in its field's format and no negative can be typed.
        boxes_[i]->Format(QString::fromLatin1(spec_.fields[i].format));
        boxes_[i]->FormatZeroAsBlank(true);
        boxes_[i]->InputMask(QString::fromLatin1(spec_.fields[i].mask));
        boxes_[i]->DisabledKeys(QStringLiteral("-"));
    }
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->NumericValue(vx::Variant(spec_.fields[i].read()));
    // In a composite design every box stays enabled; otherwise the composite-only boxes and their
    // labels are disabled but still show the model's values.
    if (target_.composite)
        return;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (!spec_.fields[i].compositeOnly)
            continue;
        boxes_[i]->Enabled(false);
        for (QS2Label *label : {fieldLabels_[i], unitLabels_[i]})
            if (label)
                label->Enabled(false);
    }
}

// The four tables are searched in order and the first box whose rule names the field wins; an
// empty Place means no detail dialog edits it.
DetailDialog::Place DetailDialog::PlaceOf(DesignField field) {
    for (const DetailDialogSpec *spec :
         {&DetailDialogSpecs::DeadLoad(), &DetailDialogSpecs::SuperLoad(),
          &DetailDialogSpecs::DeflectionLimits(), &DetailDialogSpecs::LoadFactors()})
        for (const DetailField &box : spec->fields)
            if (FieldOf(box.rule) == field)
                return {spec, box.boxName};
    return {};
}

// A linear search by exact name over the spec's fields, returning the box at the same index.
QSTextBox *DetailDialog::Box(const char *name) const {
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (qstrcmp(spec_.fields[i].boxName, name) == 0)
            return boxes_[i];
    return nullptr;
}

bool DetailDialog::OK() {
    // Each call parses the box's current text again.
    auto value = [this](std::size_t i) { return BoxNumber(boxes_[i]->Text()); };
    auto refuse = [this](const char *message, std::size_t i) {
        DesignFormConventions::ShowCheckMessage(message);
        common_ui::FocusIfOpen(boxes_[i]);
        return false;
    };
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const DetailField &field = spec_.fields[i];
        // Composite-only boxes are not judged outside a composite design; they are still written
        // back below with the values they show.
        if (field.compositeOnly && !target_.composite)
            continue;
        if (const std::optional<std::string> message = Refusal(field.rule, value(i)))
            return refuse(message->c_str(), i);
    }
    // The sum takes the first three boxes, the make-up's parts.
    if (spec_.sumRule)
        if (const std::optional<std::string> message =
                Refusal(*spec_.sumRule, LoadMakeUpSum(value(0), value(1), value(2))))
            return refuse(message->c_str(), 0);

    std::vector<std::size_t> storeOrder(boxes_.size());
    std::iota(storeOrder.begin(), storeOrder.end(), std::size_t{0});
    // A stable sort keeps table order among equal places, so fields all at place 0 are stored in
    // table order.
    std::stable_sort(storeOrder.begin(), storeOrder.end(), [this](std::size_t a, std::size_t b) {
        return spec_.fields[a].storePlace < spec_.fields[b].storePlace;
    });
    for (std::size_t i : storeOrder)
        spec_.fields[i].write(static_cast<float>(value(i)));
    QSTextBox *totalBox = spec_.total == TotalBox::DeadLoad    ? target_.deadLoadBox
                          : spec_.total == TotalBox::SuperLoad ? target_.superLoadBox
                                                               : nullptr;
    if (totalBox) {
        // The total is summed from read() after the writes, so it shows what the model now holds:
        // parts 1.2, 0.5 and 0.3 give 2.0.
        float total = 0;
        for (const DetailField &field : spec_.fields)
            total += field.read();
        totalBox->NumericValue(vx::Variant(total));
    }
    // Closing deletes the dialog (WA_DeleteOnClose), so its members must not be used after this.
    close();
    return true;
}

} // namespace forms
