/*
 * Builds the preview's tab strip from a tab bar and a flag, noneSelected_, which the strip owns
 * and the bar reads by reference. This lets the bar paint every tab as unselected while Qt still
 * keeps a current index. The strip lays the bar along its own bottom edge on each resize and each
 * added tab, and paints a tab-widget frame above the bar. A click or a change of index clears the
 * flag and raises Clicked. RemoveAll and Add block the bar's signals, so building the row raises
 * nothing. SelectTab sets the index with signals blocked and raises Clicked itself.
 */
#include "reports/ui/ReportTabStrip.h"

#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

namespace reports_ui {

namespace {

// A tab bar that can show no tab as selected.
class TabRow : public QTabBar {
public:
    // The bar keeps a reference to the strip's flag, not a copy, so a change the strip makes shows
    // at the bar's next repaint.
    explicit TabRow(QWidget *parent, const bool &noneSelected)
        : QTabBar(parent), noneSelected_(noneSelected) {}

protected:
    void paintEvent(QPaintEvent *event) override {
        if (!noneSelected_) {
            QTabBar::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab option;
            initStyleOption(&option, i);
            // Clearing State_Selected draws each tab as unselected. The bar's current index stays
            // as it is.
            option.state &= ~QStyle::State_Selected;
            painter.drawControl(QStyle::CE_TabBarTab, option);
        }
    }

private:
    const bool &noneSelected_;
};

} // namespace

ReportTabStrip::ReportTabStrip(QWidget *parent)
    : QWidget(parent), tabs_(new TabRow(this, noneSelected_)) {
    tabs_->setShape(QTabBar::RoundedSouth);
    tabs_->setDrawBase(false);
    tabs_->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(tabs_);
    // A click on any tab is a selection, the selected one included.
    connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index < 0)
            return;
        noneSelected_ = false;
        // The index is set here with signals blocked, so the currentChanged handler below does not
        // raise a second Clicked for the same click.
        if (tabs_->currentIndex() != index) {
            const QSignalBlocker quiet(tabs_);
            tabs_->setCurrentIndex(index);
        }
        // The flag may have changed while the index did not, so the bar is repainted by hand.
        tabs_->update();
        emit Clicked();
    });
    // Arrow keys move the selection of the bar itself.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (index < 0)
            return;
        noneSelected_ = false;
        emit Clicked();
    });
}

void ReportTabStrip::RemoveAll() {
    const QSignalBlocker quiet(tabs_);
    while (tabs_->count() > 0)
        tabs_->removeTab(0);
    // An empty row has nothing selected, so the next Add starts with all tabs drawn unselected.
    noneSelected_ = true;
}

void ReportTabStrip::Add(const QString &caption) {
    const QSignalBlocker quiet(tabs_);
    tabs_->addTab(caption);
    placeTabs();
}

int ReportTabStrip::Count() const {
    return tabs_->count();
}

int ReportTabStrip::SelectedTab() const {
    // The answer is 1-based: current index 1 with the flag clear gives 2, and a set flag gives 0
    // whatever the index is.
    return noneSelected_ || tabs_->currentIndex() < 0 ? 0 : tabs_->currentIndex() + 1;
}

void ReportTabStrip::SelectTab(int n) {
    // Any number out of range, 0 included, only sets the flag. The bar's index is left unchanged
    // and no Clicked is raised.
    if (n < 1 || n > tabs_->count()) {
        noneSelected_ = true;
        tabs_->update();
        return;
    }
    {
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(n - 1);
    }
    noneSelected_ = false;
    tabs_->update();
    emit Clicked();
}

int ReportTabStrip::TabHeight() const {
    return tabs_->sizeHint().height();
}

void ReportTabStrip::resizeEvent(QResizeEvent *) {
    placeTabs();
}

void ReportTabStrip::placeTabs() {
    const int height = TabHeight();
    // With the strip 300 pixels high and a row 25 high, the bar sits at y 275. A strip shorter
    // than the row puts the bar at 0.
    tabs_->setGeometry(0, std::max(0, this->height() - height), width(), height);
}

void ReportTabStrip::paintEvent(QPaintEvent *) {
    // The frame of the strip around the pages, above its row of tabs.
    QStylePainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    // The frame reaches one pixel into the tab row, so its bottom edge meets the tabs. With a
    // height of 300 and a row of 25, the frame is 276 high.
    frame.rect = QRect(0, 0, width(), std::max(0, height() - TabHeight() + 1));
    frame.frameShape = QFrame::StyledPanel;
    frame.lineWidth = 1;
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

} // namespace reports_ui
