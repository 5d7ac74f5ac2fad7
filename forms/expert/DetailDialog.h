#pragma once
// The expert form's four detail dialogs, one class driven by a table each: the dead and super
// load make-up (each box a part of the uniform load, OK putting their sum into the expert
// form's total box) and the deflection limits and load factors (design defaults that the form
// does not show). Each is modal over the expert form; OK checks the boxes in table order, stops
// at the first failure with its message and the focus on its box, and stores every value only
// when all pass; Cancel, Escape and closing store nothing.

#include <QWidget>
#include <optional>
#include <vector>

#include "forms/common/DesignFormConventions.h"
#include "forms/common/InputRules.h"

class QPushButton;
class QS2Label;
class QSTextBox;

namespace forms {

struct DetailField {
    const char *boxName;
    const char *labelName; // nullptr: the box shares the row's label
    const char *caption;
    int labelLeft, labelTop, labelWidth; // labelWidth 0: sized to the caption
    int boxLeft, boxTop, boxWidth;
    const char *unitName; // nullptr: no unit label
    const char *unitCaption;
    int unitLeft, unitTop;
    const char *helpText;
    const char *format;
    const char *mask;
    Rule rule;          // the input rule that judges the box: its range and message
    bool compositeOnly; // disabled, unchecked and stored as shown for permanent shuttering
    float (*read)();
    void (*write)(float);
    int storePlace; // its turn, from 0, when OK stores every field
};

struct DetailLabel {
    const char *name;
    const char *caption;
    int left, top;
};

// The expert form's box that receives the sum of the stored parts.
enum class TotalBox { None, DeadLoad, SuperLoad };

struct DetailDialogSpec {
    const char *formName;
    const char *caption;
    int width_tw, height_tw;
    std::vector<DetailField> fields; // in the order OK checks them
    std::vector<DetailLabel> labels;
    const char *okName;
    int okLeft, okTop, cancelLeft, cancelTop;
    // A load's make-up, whose three boxes are its parts: the rule on their sum
    // (LoadMakeUpSum); its failure focuses the first box.
    std::optional<Rule> sumRule;
    TotalBox total;
};

namespace DetailDialogSpecs {
const DetailDialogSpec &DeadLoad();         // frmDeadDtl
const DetailDialogSpec &SuperLoad();        // frmSuperDtl
const DetailDialogSpec &DeflectionLimits(); // frmDefLimit
const DetailDialogSpec &LoadFactors();      // frmLoadFact
} // namespace DetailDialogSpecs

// What the dialog reads and fills on the expert form.
struct DetailDialogTarget {
    bool composite = true; // optCompDesign selected when the dialog opened and at OK
    QSTextBox *deadLoadBox = nullptr;
    QSTextBox *superLoadBox = nullptr;
};

class DetailDialog : public QWidget {
    Q_OBJECT
public:
    DetailDialog(const DetailDialogSpec &spec, DesignFormHost &host, DetailDialogTarget target,
                 QWidget *parent);

    DesignFormConventions &conventions() const { return *conventions_; }
    const DetailDialogSpec &spec() const { return spec_; }
    // The box of a field by its name; nullptr when the dialog has none.
    QSTextBox *Box(const char *name) const;
    QPushButton *cmdOK() const { return ok_; }
    QPushButton *cmdCancel() const { return cancel_; }

    // OK: true when every check passed and the values were stored (the dialog then closes).
    bool OK();

    // The dialog among the four whose box edits a field of the input rules, and the box; none
    // when no dialog edits it.
    struct Place {
        const DetailDialogSpec *spec = nullptr;
        const char *box = nullptr;
    };
    static Place PlaceOf(DesignField field);

private:
    void formLoad();
    void keepCaptionsClear();

    const DetailDialogSpec &spec_;
    DetailDialogTarget target_;
    DesignFormConventions *conventions_;
    std::vector<QSTextBox *> boxes_;
    std::vector<QS2Label *> fieldLabels_, unitLabels_;
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
};

} // namespace forms
