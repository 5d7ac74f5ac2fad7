#pragma once
// Answers the program's modal windows as they open, one action each, in order: an action
// answers true once it has dealt with the window shown.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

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

private:
    QTimer timer_;
    std::deque<std::function<bool(QWidget *)>> actions_;
};

} // namespace apptest
