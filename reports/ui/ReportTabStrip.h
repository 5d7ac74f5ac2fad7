#pragma once
// The preview's tab strip: a framed area with its row of tabs along the bottom edge, one tab
// per report. Unlike a plain tab bar it may hold tabs with none of them selected (a report that
// matches no tab). A selection, by the user's click or by code, raises Clicked; a click on the
// selected tab raises it again.

#include <QWidget>

class QTabBar;

namespace reports_ui {

class ReportTabStrip : public QWidget {
    Q_OBJECT
public:
    explicit ReportTabStrip(QWidget *parent = nullptr);

    void RemoveAll();
    void Add(const QString &caption);
    int Count() const;
    // The 1-based number of the selected tab; 0 when none is.
    int SelectedTab() const;
    // Selects tab n (1-based) and raises Clicked; 0 clears the selection without a Clicked.
    void SelectTab(int n);
    // The height of the row of tabs, in pixels.
    int TabHeight() const;
    QTabBar *tabBar() const { return tabs_; }

signals:
    void Clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void placeTabs();

    QTabBar *tabs_;
    bool noneSelected_ = true;
};

} // namespace reports_ui
