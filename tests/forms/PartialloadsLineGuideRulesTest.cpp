// The line load guide without a window: its checks name each extent by the caption its box
// carries in the chosen direction, and its diagram in both directions.

#include <gtest/gtest.h>

#include "forms/partialloads/LineGuideLayout.h"
#include "forms/partialloads/LoadGuideRules.h"

using namespace basPALoads;

// Runs each case through CheckLineGuideEntries and compares the failed check's step, its message
// and, on failure, the box it sends focus to.
TEST(LineGuideChecks, MessagesFollowTheDirection) {
    struct Case {
        const char *name;
        // The values are strings, so a case can hold blanks, as in "new row", or a unit suffix, as
        // in "temp 999.999".
        GuideEntries entries; // Length: along the span, Width: across it
        // Chooses which caption names each extent: in "along 10 across" the along box holds 10 but
        // is reported as Width, because transverse is true.
        bool transverse;
        // Identifies which check failed; 0 means every check passed and the message is empty.
        int step;
        const char *message;
        GuideBox focus;
    };
    const Case cases[] = {
        {"new row",
         {"0.000", "0.000", "0.000", "0.000", "", "", ""},
         false,
         5,
         "Length Must be Entered!",
         GuideBox::Length},
        {"new row across",
         {"0.000", "0.000", "0.000", "0.000", "", "", ""},
         true,
         5,
         "Width Must be Entered!",
         GuideBox::Length},
        {"along 10 across",
         {"0", "10", "0", "1", "1", "", ""},
         true,
         2,
         "Width Must be Less Than 10 m!",
         GuideBox::Length},
        {"across 10 along",
         {"0", "1", "0", "10", "1", "", ""},
         false,
         4,
         "Width Must be Less Than 10 m!",
         GuideBox::Width},
        {"across 10 across",
         {"0", "1", "0", "10", "1", "", ""},
         true,
         4,
         "Length Must be Less Than 10 m!",
         GuideBox::Width},
        {"no across",
         {"0", "1", "0", "0", "1", "", ""},
         true,
         6,
         "Length Must be Entered!",
         GuideBox::Width},
        {"no load",
         {"0", "2", "0", "1", "", "", ""},
         false,
         7,
         "At Least One Load Must be Entered!",
         GuideBox::DeadLoad},
        {"equal passes", {"0", "2", "0", "2", "1", "", ""}, false, 0, "", GuideBox::XStart},
        {"wider along",
         {"0", "2", "0", "2.001", "1", "", ""},
         false,
         8,
         "Width Must be Less Than Length!",
         GuideBox::Width},
        {"wider across",
         {"0", "2.001", "0", "2", "1", "", ""},
         true,
         8,
         "Width Must be Less Than Length!",
         GuideBox::Length},
        {"dead 1000",
         {"0", "2", "0", "1", "1000", "", ""},
         false,
         9,
         "Dead Load Must be Less Than 1000 kN/m!",
         GuideBox::DeadLoad},
        {"temp 999.999",
         {"0", "2", "0", "1", "", "", "999.999 kN/m"},
         false,
         0,
         "",
         GuideBox::XStart},
        {"at the span", {"4", "2", "0", "1", "1", "", ""}, false, 0, "", GuideBox::XStart},
        {"past the span",
         {"4.001", "2", "0", "2", "1", "", ""},
         true,
         12,
         "The X Start Point Plus Length of Load Exceeds the Input Slab Span!",
         GuideBox::XStart},
        {"past the width",
         {"0", "2", "3", "1", "1", "", ""},
         false,
         13,
         "The Y Start Point Plus Width of Load Exceeds the Input Slab Width!",
         GuideBox::YStart},
    };
    for (const Case &c : cases) {
        // A 6 m span and 3.5 m slab width: "at the span" ends at 4 + 2 = 6 and passes, "past the
        // span" reaches 6.001 and fails at step 12, and "past the width" reaches 3 + 1 = 4 > 3.5
        // and fails at step 13.
        const GuideCheck check = CheckLineGuideEntries(c.entries, c.transverse, 6.0f, 3.5f);
        EXPECT_EQ(check.Step, c.step) << c.name;
        EXPECT_EQ(check.Message, c.message) << c.name;
        // A passing check's Focus carries no meaning here, so it is not compared.
        if (c.step != 0) {
            EXPECT_EQ(check.Focus, c.focus) << c.name;
        }
    }
}

// Compares the twip layout tables for the two directions: the bar is wide and flat along the span,
// narrow and tall across it.
TEST(LineGuideLayoutTables, TheBarTurnsAndEachCaptionStaysBesideItsBox) {
    const LineGuideLayout &along = LineGuideLayoutFor(false);
    const LineGuideLayout &across = LineGuideLayoutFor(true);
    EXPECT_EQ(along.Bar.Left, 3105);
    EXPECT_EQ(along.Bar.Width, 1335);
    EXPECT_EQ(across.Bar.Left, 3600);
    EXPECT_EQ(across.Bar.Top, 1020);
    EXPECT_EQ(across.Bar.Width, 375);
    EXPECT_EQ(across.Bar.Height, 1035);
    // The same caption and line rules must hold in both directions.
    for (const LineGuideLayout *layout : {&along, &across}) {
        // "&Length:" (label 5) and "&Width:" (label 4) sit left of the box they name, on its
        // line; the box they name changes with the direction.
        const bool t = layout == &across;
        // When transverse, Length captions the across box and Width the along box; otherwise the
        // other way round.
        const TwipPoint lengthBox = t ? layout->AcrossBox : layout->AlongBox;
        const TwipPoint widthBox = t ? layout->AlongBox : layout->AcrossBox;
        // Labels starts at label 4, so index 5 - 4 reaches label 5 and 4 - 4 reaches label 4;
        // equal Y puts the caption on its box's line, smaller X puts it to the left.
        EXPECT_EQ(layout->Labels[5 - 4].Y, lengthBox.Y);
        EXPECT_LT(layout->Labels[5 - 4].X, lengthBox.X);
        EXPECT_EQ(layout->Labels[4 - 4].Y, widthBox.Y);
        EXPECT_LT(layout->Labels[4 - 4].X, widthBox.X);
        // The bar's left edge carries the X start's extension line.
        EXPECT_EQ(layout->Lines[0].X1, layout->Bar.Left);
        // No linLine(6).
        for (const TwipLine &line : layout->Lines)
            EXPECT_NE(line.Index, 6);
    }
    // What does not move with the direction: the supports and the span dimension.
    for (const int i : {4, 6, 7, 8, 15, 16, 17})
        EXPECT_EQ(along.Lines[i].X1, across.Lines[i].X1) << along.Lines[i].Index;
}
