/*
 * Moves partial-load rows between the PaIn slots and a host's real controls. FillLoadRow shows a
 * slot, ChangeLoadType reformats and converts a row when its type changes, and RowTexts with
 * StoreLoad reads the row back into its slot through the PartialLoadRows overload. The loading
 * state shared with the hosts decides whether a type change takes the rectangle's direction and
 * presses the guide button. ValidateLoad and CheckLoadLimit add the "Cannot Proceed" message and
 * the focus to the value checks, and ClearLoadRowsOnRequest resets the five rows after a Yes.
 */
#include "forms/partialloads/PartialLoadRowEditing.h"
#include "common/ui/FocusTarget.h"

#include <QAbstractButton>

#include "common/clsCommon.h"
#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/FormPieces.h"
#include "forms/partialloads/PartialLoadState.h"
#include "model/Deck.h"
#include "model/PaIn.h"
#include "model/PartialLoadValues.h"
#include "platform/Variant.h"
#include "platform/ui/MessageService.h"

namespace basPALoads {

namespace {

// The help text, format, mask and refused keys of a load box for its row's type.
void ApplyLoadBoxSettings(QSTextBox *box, const LoadTypeSettings &settings, const RowLoad &load) {
    // The table's member pointer picks the dead, permanent or temporary help text out of the
    // type's settings.
    box->HelpText(QString::fromUtf8(settings.*load.HelpText));
    box->Format(QString::fromUtf8(settings.Format));
    box->InputMask(QString::fromUtf8(settings.InputMask));
    // The refused keys are the same for every type and every load.
    box->DisabledKeys(QString::fromUtf8(kLoadDisabledKeys));
}

std::string TextOf(const QSTextBox *box) {
    return box->Text().toStdString();
}

void ShowCannotProceed(const std::string &message) {
    vx::ui::MessageRequest request;
    request.prompt = message;
    request.style = vx::ui::vbOKOnly | vx::ui::vbCritical;
    request.title = "Cannot Proceed";
    vx::ui::ShowMessage(request);
}

} // namespace

void FillLoadRow(int16_t LoadNumber, const LoadRow &Row) {
    const int16_t n = LoadNumber;
    // A disabled type box forces the slot itself to an area load before the row shows it.
    if (!Row.TypeBox->Enabled())
        PaIn::LoadType(n, kAreaLoad);
    Row.TypeBox->ListIndex(PaIn::LoadType(n));
    // Copies the slot's direction into the row's direction record, the same record ChangeLoadType
    // updates for a line load.
    LineLoadTransverse(n, PaIn::LineLoadTransverse(n));

    // The type is read back from the box, so the loads are shown for the type the box took.
    const int16_t type = Row.TypeBox->ListIndex();
    // With no shown loads for this type, the three load boxes keep their settings and text, but
    // the rectangle and Concentrated box below are still filled.
    if (const auto shown = ShownSlotLoads(n, type)) {
        const LoadTypeSettings &settings = *SettingsForType(type);
        for (const RowLoad &load : kRowLoads) {
            QSTextBox *box = Row.Box(load.Field);
            ApplyLoadBoxSettings(box, settings, load);
            box->NumericValue(vx::Variant((*shown).*load.Shown));
        }
    }
    for (const RowDimension &dimension : kRowDimensions)
        Row.Box(dimension.Field)->NumericValue(vx::Variant(dimension.Read(n)));
    if (Row.ConcentratedBox)
        Row.ConcentratedBox->Value(PaIn::Concentrated(n) == "Y" ? 1 : 0);
}

void ChangeLoadType(int16_t LoadNumber, const LoadRow &Row, int16_t Transverse) {
    // The rectangle is read first because each load's conversion into the new unit uses it.
    const float along = forms::BoxSingle(Row.DimAlongBox);
    const float across = forms::BoxSingle(Row.DimAcrossBox);
    const int16_t type = Row.TypeBox->ListIndex();

    if (const LoadTypeSettings *settings = SettingsForType(type)) {
        int16_t transverse = Transverse;
        // The line load guide opens next and takes the direction from the rectangle; the
        // conversion must use the same direction, or storing the guide's row multiplies the
        // load. A type set from code keeps the row's direction.
        if (type == kLineLoad && LoadingState() == kLoadingIdle) {
            transverse = LineDirectionOfRectangle(along, across);
            LineLoadTransverse(LoadNumber, transverse);
        }
        for (const RowLoad &load : kRowLoads) {
            QSTextBox *box = Row.Box(load.Field);
            ApplyLoadBoxSettings(box, *settings, load);
            // The new format leaves a number with its old unit as it is, so the text still
            // names the unit to convert from.
            const double value = *ConvertForType(type, TextOf(box), along, across, transverse);
            box->NumericValue(vx::Variant(value));
        }
        if (Row.ConcentratedBox) {
            // Non-area types disable the box. An area type enables it only for a composite design
            // and otherwise leaves its state as it was.
            if (type != kAreaLoad)
                Row.ConcentratedBox->Enabled(false);
            else if (deck::CompositeDesign() == "Y")
                Row.ConcentratedBox->Enabled(true);
        }
    }

    // The guide also opens when the type has no settings. It never opens while filling or zeroing
    // rows.
    if (LoadingState() == kLoadingIdle && Row.GuideButton)
        Row.GuideButton->click();
}

LoadRowTexts RowTexts(const LoadRow &Row) {
    LoadRowTexts texts;
    texts.TypeIndex = Row.TypeBox->ListIndex();
    for (const RowLoad &load : kRowLoads)
        texts.*load.Text = TextOf(Row.Box(load.Field));
    for (const RowDimension &dimension : kRowDimensions)
        texts.*dimension.Text = TextOf(Row.Box(dimension.Field));
    // A row without a Concentrated box reads 0, which StoreLoad stores as "N".
    texts.ConcentratedValue = Row.ConcentratedBox ? Row.ConcentratedBox->Value() : int16_t{0};
    return texts;
}

void StoreLoad(int16_t LoadNumber, const LoadRow &Row, int16_t Transverse, int16_t &LoadCount) {
    StoreLoad(LoadNumber, RowTexts(Row), Transverse, LoadCount);
}

bool ValidateLoad(int16_t LoadNumber, const LoadRow &Row, bool Silent) {
    const LoadValidation result = ValidateLoad(LoadNumber, Span(), SlabWidth());
    // Silent callers get only the verdict, with no message and no focus change.
    if (result.Valid || Silent)
        return result.Valid;
    ShowCannotProceed(result.Message);
    if (result.HasFocus) {
        if (QSTextBox *box = Row.Box(result.Focus))
            common_ui::FocusIfOpen(box);
    }
    return false;
}

bool CheckLoadLimit(QSTextBox *Box, const std::string &LoadName, const std::string &Unit,
                    double Limit) {
    const auto message = LoadLimitMessage(TextOf(Box), LoadName, Unit, Limit);
    // No message means the box is within its limit, so the guide may go on.
    if (!message)
        return false;
    ShowCannotProceed(*message);
    common_ui::FocusIfOpen(Box);
    return true;
}

bool ClearLoadRowsOnRequest(PartialLoadHost &Host) {
    const int32_t answer =
        clsCommon().MsgBox("Clear Partial Area Loads Input in the Current Window?",
                           vx::ui::vbYesNo | vx::ui::vbQuestion, "Clear Current Window Input");
    // Only Yes clears; No or closing the box leaves the rows and returns False.
    if (answer != vx::ui::vbYes)
        return false;
    for (int16_t n = 1; n <= 5; ++n) {
        const LoadRow row = Host.LoadRowControls(n);
        // Only the controls change here; the slots keep their values until the host stores the
        // rows.
        row.TypeBox->Text(QStringLiteral("Area"));
        for (const RowDimension &dimension : kRowDimensions)
            row.Box(dimension.Field)->Text(QStringLiteral("0.000"));
        for (const RowLoad &load : kRowLoads)
            row.Box(load.Field)->Text(QString::fromUtf8("0.000 kN/m²"));
        row.ConcentratedBox->Value(QS2CheckBox::Unchecked);
    }
    return true;
}

} // namespace basPALoads
