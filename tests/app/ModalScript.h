#pragma once
// Answers the program's modal windows as they open, one action each, in order: an action
// answers true once it has dealt with the window shown.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>

#include "controls/QS3_ComboBox/QSComboBox.h"
#include "reports/ui/frmReport.h"

namespace apptest {

class ModalScript {
public:
    void then(std::function<bool(QWidget *)> action) { actions_.push_back(std::move(action)); }
    void start() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || actions_.empty() || !modal->isVisible())
                return;
            if (actions_.front()(modal))
                actions_.pop_front();
        });
        timer_.start();
    }
    bool done() const { return actions_.empty(); }
    // The report chooser confirmed as it stands, or with the report of that place in its list
    // (0 the summary, 1 the detailed report) chosen first.
    void ConfirmReportChooser(std::optional<int> report = std::nullopt) {
        then([report](QWidget *modal) {
            auto *chooser = dynamic_cast<frmReport *>(modal);
            if (!chooser)
                return false;
            if (report)
                chooser->cboChosenReport()->ListIndex(*report);
            QTest::mouseClick(chooser->cmdOK(), Qt::LeftButton);
            return true;
        });
    }

private:
    QTimer timer_;
    std::deque<std::function<bool(QWidget *)>> actions_;
};

} // namespace apptest
