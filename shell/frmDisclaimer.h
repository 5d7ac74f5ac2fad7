#pragma once
// The disclaimer window: the five disclaimer paragraphs in one column, the window as high as
// their wrapped text, and OK.

#include <array>
#include <string>

#include "shell/ShellDialog.h"

class QLabel;
class QPushButton;
class clsTovrin;

class frmDisclaimer : public shell::ShellDialog {
public:
    frmDisclaimer(const clsTovrin &tovrin, const shell::ShellWindowLinks &links);

    std::string DisclaimerText1() const { return texts_[0]; }
    void DisclaimerText1(const std::string &text) { texts_[0] = text; }
    std::string DisclaimerText2() const { return texts_[1]; }
    void DisclaimerText2(const std::string &text) { texts_[1] = text; }
    std::string DisclaimerText3() const { return texts_[2]; }
    void DisclaimerText3(const std::string &text) { texts_[2] = text; }
    std::string DisclaimerText4() const { return texts_[3]; }
    void DisclaimerText4(const std::string &text) { texts_[3] = text; }
    std::string DisclaimerText5() const { return texts_[4]; }
    void DisclaimerText5(const std::string &text) { texts_[4] = text; }

    // The column in twips: each label 120 below the bottom of the last label so far that has
    // text (the first at 90), so empty paragraphs leave no gap; OK 150 below the last text.
    struct Layout {
        std::array<int, 5> labelTops{};
        int buttonTop = 0;
        int windowHeight = 0;
    };
    static Layout LayOut(const std::array<bool, 5> &hasText,
                         const std::array<int, 5> &labelHeights);

    // Puts the texts into the labels and lays the window out; showing the window does it.
    void Load();

    QLabel *lblArray(int index) const { return lblArray_[index]; }
    QPushButton *cmdOK() const { return cmdOK_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    const clsTovrin &tovrin_;
    std::array<std::string, 5> texts_;
    std::array<QLabel *, 5> lblArray_{};
    QPushButton *cmdOK_;
};
