// Every caption of every window the form gallery draws fits its control in the program font,
// and the check itself finds a caption cut in each of the ways a form can cut one.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "shell/ProgramFont.h"
#include "tests/tools/CaptionFit.h"
#include "tools/form_gallery/GalleryWindows.h"

namespace {

class CaptionFitTest : public ::testing::Test {
protected:
    void SetUp() override { UseFormFont(); }
};

TEST_F(CaptionFitTest, FindsEachWayACaptionIsCut) {
    QWidget window;
    window.setObjectName("frmSample");
    window.resize(300, 200);
    auto place = [&](QWidget *w, const char *name, int x, int y, int width, int height) {
        w->setObjectName(name);
        w->setGeometry(x, y, width, height);
    };
    const int text = QFontMetrics(QApplication::font()).horizontalAdvance("Summary Report");
    place(new QLabel("Summary Report", &window), "lblWhole", 0, 0, text + 2, 16);
    place(new QLabel("Summary Report", &window), "lblCut", 0, 20, text - 4, 16);
    place(new QRadioButton("&Summary Report", &window), "optCut", 0, 40, text, 16);
    place(new QPushButton("Summary Report", &window), "cmdCut", 0, 60, text, 24);
    auto *wrapped = new QLabel("Construction Stage Limit Summary Report", &window);
    wrapped->setWordWrap(true);
    place(wrapped, "lblWrapped", 0, 90, text + 2, 16);
    place(new QLabel("Super Load Permanent:", &window), "lblUnder", 0, 120, 200, 16);
    place(new QLineEdit(&window), "txtBox", text, 118, 80, 20);
    place(new QLabel("Width m", &window), "lblEdge", 280, 150, 80, 16);
    window.show();
    QApplication::processEvents();

    std::vector<std::string> cut;
    for (const captionfit::Offender &o : captionfit::Measure("frmSample", window)) {
        EXPECT_EQ(o.window, "frmSample");
        EXPECT_GT(o.needed_px, o.available_px) << o.control.toStdString();
        cut.push_back(o.control.section(u' ', 0, 0).toStdString());
    }
    EXPECT_EQ(cut, (std::vector<std::string>{"lblCut", "optCut", "cmdCut", "lblWrapped", "lblUnder",
                                             "lblEdge"}));
}

TEST_F(CaptionFitTest, EveryCaptionOfEveryGalleryWindowFits) {
    QStringList shown;
    std::vector<captionfit::Offender> offenders;
    const bool all = gallery::ShowEveryWindow([&](const QString &name, QWidget &window) {
        shown << name;
        for (captionfit::Offender &o : captionfit::Measure(name, window))
            offenders.push_back(std::move(o));
        return true;
    });
    EXPECT_TRUE(all);
    EXPECT_EQ(shown, gallery::WindowNames());
    EXPECT_TRUE(offenders.empty()) << captionfit::Describe(offenders).toStdString();
}

} // namespace
