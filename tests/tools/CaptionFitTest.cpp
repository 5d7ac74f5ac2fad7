// Every caption of every window the form gallery draws fits its control in the program font, its
// marks show whole and nothing is drawn over its texts; and the check itself finds each of the
// faults it looks for.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "shell/ProgramFont.h"
#include "tests/tools/CaptionFit.h"
#include "tools/form_gallery/GalleryWindows.h"

namespace {

class CaptionFitTest : public ::testing::Test {
protected:
    void SetUp() override { UseFormFont(); }
};

// A window with one control for each fault the check knows, beside controls that are whole.
class SampleWindow {
public:
    SampleWindow() {
        window.setObjectName("frmSample");
        window.resize(400, 300);
    }
    template <class W> W *place(W *w, const char *name, int x, int y, int width, int height) {
        w->setObjectName(name);
        w->setGeometry(x, y, width, height);
        return w;
    }
    // Each control that the check names, once for each fault it finds in it.
    std::multiset<std::string> offenders() {
        window.show();
        QApplication::processEvents();
        std::multiset<std::string> names;
        for (const captionfit::Offender &o : captionfit::Measure("frmSample", window)) {
            EXPECT_EQ(o.window, "frmSample");
            EXPECT_GT(o.needed_px, o.available_px) << o.control.toStdString();
            names.insert(o.control.section(u' ', 0, 0).section(u'.', 0, 0).toStdString());
        }
        return names;
    }
    QWidget window;
};

TEST_F(CaptionFitTest, FindsEachWayACaptionIsCut) {
    SampleWindow s;
    const int text = QFontMetrics(QApplication::font()).horizontalAdvance("Summary Report");
    s.place(new QLabel("Summary Report", &s.window), "lblWhole", 10, 0, text + 2, 16);
    s.place(new QLabel("Summary Report", &s.window), "lblCut", 10, 20, text - 4, 16);
    s.place(new QRadioButton("&Summary Report", &s.window), "optCut", 10, 40, text, 16);
    s.place(new QPushButton("Summary Report", &s.window), "cmdCut", 10, 60, text, 24);
    auto *wrapped = new QLabel("Construction Stage Limit Summary Report", &s.window);
    wrapped->setWordWrap(true);
    s.place(wrapped, "lblWrapped", 10, 90, text + 2, 16);
    s.place(new QLabel("Super Load Permanent:", &s.window), "lblUnder", 10, 120, 200, 16);
    s.place(new QLineEdit(&s.window), "txtBox", text + 10, 118, 80, 20);
    s.place(new QLabel("Width m", &s.window), "lblEdge", 380, 150, 80, 16);
    s.place(new QLabel("Left", &s.window), "lblAtEdge", 0, 170, 40, 16);
    EXPECT_EQ(s.offenders(), (std::multiset<std::string>{"lblCut", "optCut", "cmdCut", "lblWrapped",
                                                         "lblUnder", "lblEdge", "lblAtEdge"}));
}

TEST_F(CaptionFitTest, FindsMarksCutTextsOverlappingAndLinesThroughCaptions) {
    SampleWindow s;
    const QFontMetrics metrics(QApplication::font());
    // An option's circle and a check box's square drawn in less room than the style's mark.
    const QStyle *style = QApplication::style();
    const int circle = style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight);
    s.place(new QRadioButton(&s.window), "optWhole", 10, 0, circle + 2, circle + 2);
    s.place(new QRadioButton(&s.window), "optSmall", 40, 0, circle - 1, circle - 1);
    auto *box = s.place(new QWidget(&s.window), "picBox", 70, 0, 8, 30);
    s.place(new QCheckBox(box), "chkInBox", 0, 0, 30, 30);
    // Two captions drawn over one another, and a third beside them with room to spare.
    const int word = metrics.horizontalAdvance("Strovane");
    s.place(new QLabel("Strovane", &s.window), "lblWord", 10, 40, word + 2, 16);
    s.place(new QLabel("Fibres", &s.window), "lblOver", 10 + word - 4, 40, 60, 16);
    s.place(new QLabel("Mesh", &s.window), "lblApart", 10 + word + 70, 40, 60, 16);
    // A caption across a frame's line, a title on the line with its own background (and so no
    // line through its text) and one whose background ends right at its letters.
    auto *frame = s.place(new QFrame(&s.window), "fraGroup", 10, 80, 200, 60);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->lower();
    s.place(new QLabel("Across", &s.window), "lblAcross", 180, 100, 60, 16);
    auto *title = s.place(new QLabel("Title", &s.window), "lblTitle", 30, 73,
                          metrics.horizontalAdvance("Title") + 8, 16);
    title->setAutoFillBackground(true);
    title->setContentsMargins(4, 0, 4, 0);
    auto *tight = s.place(new QLabel("Tight", &s.window), "lblTight", 100, 73,
                          metrics.horizontalAdvance("Tight"), 16);
    tight->setAutoFillBackground(true);
    // A caption that ends a pixel before its box.
    const int caption = metrics.horizontalAdvance("Span:");
    s.place(new QLabel("Span:", &s.window), "lblSpan", 10, 160, caption, 16);
    s.place(new QLineEdit(&s.window), "txtSpan", 10 + caption + 1, 158, 60, 20);
    // A caption under a window part painted over it.
    s.place(new QLabel("Hidden", &s.window), "lblHidden", 10, 200, 60, 16);
    auto *cover = s.place(new QWidget(&s.window), "picCover", 30, 195, 50, 30);
    cover->setAutoFillBackground(true);
    // A long text in a one-line box the user is not in, scrolled to its end, and one showing
    // its start.
    const QString address = QStringLiteral("structures.office@harrowgate-partnership.co.uk");
    auto *end = s.place(new QLineEdit(address, &s.window), "txtEnd", 150, 200, 80, 20);
    end->setCursorPosition(static_cast<int>(address.size()));
    auto *start = s.place(new QLineEdit(address, &s.window), "txtStart", 150, 230, 80, 20);
    start->setCursorPosition(0);

    EXPECT_EQ(s.offenders(),
              (std::multiset<std::string>{"optSmall", "picBox", "lblOver", "lblAcross", "lblTight",
                                          "lblSpan", "lblHidden", "txtEnd"}));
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
