#include "controls/QS2OptionButton/QS2OptionButton.h"

#include <QRadioButton>
#include <QVariant>

#include "controls/support/HandlerGuard.h"

namespace {

// The group is kept by the controls, not by Qt (each constituent sits alone in its control):
// a click only ever selects, and the program may clear a button.
class OptionConstituent : public QRadioButton {
public:
    OptionConstituent() {
        setObjectName(QStringLiteral("optStandard"));
        setAutoExclusive(false);
    }

protected:
    void nextCheckState() override {
        if (!isChecked())
            setChecked(true);
    }
};

} // namespace

QS2OptionButton::QS2OptionButton(QWidget *parent)
    : QWidget(parent), ChoiceButton(this, new OptionConstituent) {
    optStandard()->installEventFilter(this);
    connect(this, &QObject::objectNameChanged, this,
            [this](const QString &name) { noticeDisplayName(name); });
    connect(optStandard(), &QAbstractButton::toggled, this, [this](bool on) {
        if (on && !settingValue_)
            onUserSelection();
    });
}

QS2OptionButton::~QS2OptionButton() {
    // The constituent outlives this body (Qt deletes children later): nothing of it may call
    // back.
    optStandard()->removeEventFilter(this);
    disconnect(optStandard(), nullptr, this, nullptr);
}

QSize QS2OptionButton::sizeHint() const {
    return constituent()->sizeHint();
}

bool QS2OptionButton::eventFilter(QObject *watched, QEvent *event) {
    return filterConstituentEvent(watched, event) || QWidget::eventFilter(watched, event);
}

void QS2OptionButton::resizeEvent(QResizeEvent *) {
    placeConstituent();
}

void QS2OptionButton::changeEvent(QEvent *event) {
    noticeChange(event);
    QWidget::changeEvent(event);
}

QRadioButton *QS2OptionButton::optStandard() const {
    return static_cast<QRadioButton *>(constituent());
}

void QS2OptionButton::InitProperties() {
    initCommonProperties();
    Value(false);
}

void QS2OptionButton::ReadProperties(const controls::PropertyBag &bag) {
    readCommonProperties(bag);
    Value(bag.ReadProperty("Value", false).toBool());
    finishReading();
}

void QS2OptionButton::WriteProperties(controls::PropertyBag &bag) const {
    writeCommonProperties(bag);
    bag.WriteProperty("Value", Value(), false);
}

bool QS2OptionButton::Value() const {
    return optStandard()->isChecked();
}

void QS2OptionButton::Value(bool value) {
    const bool selects = value && !Value();
    settingValue_ = true;
    optStandard()->setChecked(value);
    settingValue_ = false;
    if (selects) {
        clearGroupPartners();
        emit Click();
    }
    notify("Value");
}

void QS2OptionButton::onUserSelection() {
    // The constituent is already selected; the partners go before the host hears of it.
    controls::runGuarded("Click", [this] {
        clearGroupPartners();
        emit Click();
        notify("Value");
    });
}

void QS2OptionButton::clearGroupPartners() {
    QWidget *group = parentWidget();
    if (!group)
        return;
    const auto partners = group->findChildren<QS2OptionButton *>(Qt::FindDirectChildrenOnly);
    for (QS2OptionButton *partner : partners)
        if (partner != this && partner->Value())
            partner->Value(false);
}
