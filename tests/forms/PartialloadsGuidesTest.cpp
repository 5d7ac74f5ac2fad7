// The area and point load guides offscreen over the entry form: what they show, writing the
// row back, the focus after OK, and putting the previous type back.
#include "tests/forms/PartialloadsFormsFixture.h"

#include <QImage>

#include "forms/partialloads/LoadGuideForm.h"

using namespace partialloadstest;
using basPALoads::GuideBox;

namespace {

// Composite boxes put the focus on an inner widget such as the text box's single-line edit. That
// is why a focus on any descendant counts.
bool HasFocusIn(const QWidget *widget) {
    const QWidget *focused = QApplication::focusWidget();
    return widget && focused && (focused == widget || widget->isAncestorOf(focused));
}

// The count is set to n, so this gives the expected data only when slot n is the last stored load.
void PutPointLoad(int16_t n) {
    // 12 kN on 0.400 m by 0.300 m: 100 kN/m² over the rectangle.
    PaIn::LoadType(n, 2);
    PaIn::DeadLoad(n, 100.0);
    PaIn::XStart(n, 1.0f);
    PaIn::DimAlongSpan(n, 0.4f);
    PaIn::DimAcrossSpan(n, 0.3f);
    PaIn::NumLoads(n);
}

} // namespace

// The entry form's command buttons 2 to 6 open the guides of rows 1 to 5, so button 4 opens row 3.
// Button 0 is OK and button 1 is Cancel.
TEST_F(PartialLoadFormsTest, AreaGuideOfRowThreeShowsItsRowAndHidesTheHost) {
    openEntryForm();
    entry->cmdCommandButton[4]->click(); // guide of row 3
    settle();
    frmALdGuide *g = guide<frmALdGuide>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Partial Area Load 3 - Area Load Guide"));
    EXPECT_EQ(g->LoadColourShown(), 0x00FF00u); // green
    EXPECT_EQ(g->LoadNumber(), 3);
    EXPECT_FALSE(entry->isVisible());
    EXPECT_EQ(g->txtXStart()->Text(), QStringLiteral("0.000"));
    EXPECT_EQ(g->txtDeadLoad()->Text(), QString()); // zero loads show blank

    // The check messages come from the guide's rules; a failure keeps the guide open.
    g->cmdOk()->click();
    settle();
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, "Length Must be Entered!");
    EXPECT_TRUE(HasFocusIn(g->txtLength()));
    ASSERT_NE(guide<frmALdGuide>(), nullptr);

    // Closing with the close box only unloads: the host comes back.
    g->parentWidget()->close();
    settle();
    EXPECT_EQ(guide<frmALdGuide>(), nullptr);
    EXPECT_TRUE(entry->isVisible());
}

TEST_F(PartialLoadFormsTest, AreaGuideOkWritesTheRowAndMovesTheFocusOn) {
    struct {
        int16_t row;
        bool fibres;
        const char *target;
    } const cases[] = {{2, false, "type box of row 3"},
                       {2, true, "guide button of row 3"},
                       {5, false, "OK of the entry form"}};
    // The span is set once for every case, so that a load starting at 4 m with a 2 m length ends
    // exactly at the span and passes.
    deck::qs_inp_span(6.0f);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target);
        // The fibre case is selected through the fire model's reinforcement type, which changes
        // where the focus goes after OK.
        fire::ReinforcementType(c.fibres ? 1 : 0);
        openEntryForm();
        entry->cmdCommandButton[c.row + 1]->click();
        settle();
        frmALdGuide *g = guide<frmALdGuide>();
        ASSERT_NE(g, nullptr);
        setText(g->txtXStart(), "4.000");
        setText(g->txtLength(), "2.000");
        setText(g->txtWidth(), "1.000");
        setText(g->txtDeadLoad(), "5.000");
        g->cmdOk()->click();
        settle();
        EXPECT_TRUE(messages.messages().empty());
        EXPECT_EQ(guide<frmALdGuide>(), nullptr);
        EXPECT_TRUE(entry->isVisible());
        EXPECT_EQ(row(c.row).XStartBox->Text(), QStringLiteral("4.000"));
        EXPECT_EQ(row(c.row).DeadBox->Text(), QString::fromUtf8("5.000 kN/m²"));
        // The expected target follows the focus rule: OK for row 5, the next row's guide button
        // for fibres, otherwise the next row's type box.
        QWidget *expected = c.row == 5 ? entry->cmdCommandButton[0]
                            : c.fibres ? static_cast<QWidget *>(row(c.row + 1).GuideButton)
                                       : row(c.row + 1).TypeBox;
        EXPECT_TRUE(HasFocusIn(expected));
        // Each case closes its own entry form, so the next case opens a fresh one.
        entry->parentWidget()->close();
        settle();
    }
}

TEST_F(PartialLoadFormsTest, PointToAreaThenCancelPutsThePointLoadBack) {
    PutPointLoad(1);
    openEntryForm();
    // Both ways out of the guide must restore the point load, so the same sequence runs once for
    // Cancel and once for Escape.
    for (const char *how : {"Cancel", "Escape"}) {
        SCOPED_TRACE(how);
        chooseType(1, "Area");
        settle();
        frmALdGuide *g = guide<frmALdGuide>();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(row(1).TypeBox->Text(), QStringLiteral("Area"));
        EXPECT_EQ(basPALoads::PreviousLoadType(), "Point");
        // 12 kN over 0.12 m².
        EXPECT_EQ(g->txtDeadLoad()->Text(), QStringLiteral("100.000"));
        if (std::string(how) == "Cancel") {
            g->cmdCancel()->click();
        } else {
            g->txtXStart()->setFocus();
            // The key goes to the inner line edit, because the focus is there and not on the
            // composite box.
            QTest::keyClick(g->txtXStart()->txtSingleLine(), Qt::Key_Escape);
        }
        settle();
        EXPECT_EQ(guide<frmALdGuide>(), nullptr);
        EXPECT_EQ(row(1).TypeBox->Text(), QStringLiteral("Point"));
        EXPECT_EQ(row(1).DeadBox->Text(), QStringLiteral("12.000 kN"));
        EXPECT_EQ(basPALoads::LoadingState(), basPALoads::kLoadingIdle);
    }
    // The close box leaves the new type.
    chooseType(1, "Area");
    settle();
    ASSERT_NE(guide<frmALdGuide>(), nullptr);
    guide<frmALdGuide>()->parentWidget()->close();
    settle();
    EXPECT_EQ(row(1).TypeBox->Text(), QStringLiteral("Area"));
}

TEST_F(PartialLoadFormsTest, CancelWithoutARememberedTypeKeepsTheRowsType) {
    openEntryForm();
    basPALoads::PreviousLoadType("");
    entry->cmdCommandButton[2]->click();
    settle();
    ASSERT_NE(guide<frmALdGuide>(), nullptr);
    // It is cleared again after the guide opens, so Cancel finds no remembered type whatever
    // happened while the guide was opening.
    basPALoads::PreviousLoadType("");
    guide<frmALdGuide>()->cmdCancel()->click();
    settle();
    EXPECT_EQ(row(1).TypeBox->ListIndex(), 0);
}

TEST_F(PartialLoadFormsTest, ResetWhileAGuideIsActiveClearsItsBoxesOnly) {
    PutPointLoad(1);
    // The point data stays, but the type goes back to 0, so row 1 opens as an area row and button
    // 2 opens the area guide.
    PaIn::LoadType(1, 0);
    openEntryForm();
    entry->cmdCommandButton[2]->click();
    settle();
    frmALdGuide *g = guide<frmALdGuide>();
    ASSERT_NE(g, nullptr);
    // The guide has no reset of its own: the application object's one clears its boxes.
    g_objTovrin->ResetFields(g);
    EXPECT_EQ(g->txtXStart()->Text(), QStringLiteral("0.000"));
    EXPECT_EQ(g->txtLength()->Text(), QStringLiteral("0.000"));
    EXPECT_EQ(g->txtDeadLoad()->Text(), QString());
    EXPECT_EQ(row(1).XStartBox->Text(), QStringLiteral("1.000"));
}

TEST_F(PartialLoadFormsTest, PointGuideWritesKilonewtonsAndTicksConcentrated) {
    deck::qs_inp_span(6.0f);
    openEntryForm();
    chooseType(2, "Point");
    settle();
    frmPLdGuide *g = guide<frmPLdGuide>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Partial Area Load 2 - Point Load Guide"));
    EXPECT_EQ(g->LoadColourShown(), 0x00FFFFu); // yellow
    // The guide's text boxes are addressed by index: a start of 1.000, a 0.4 m by 0.3 m footprint
    // and 12 kN.
    setText(g->txtTextBox(0), "1.000");
    setText(g->txtTextBox(6), "0.400");
    setText(g->txtTextBox(5), "0.300");
    setText(g->txtTextBox(1), "12.000");
    g->cmdCommandButton(0)->click();
    settle();
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(row(2).DeadBox->Text(), QStringLiteral("12.000 kN"));
    EXPECT_EQ(row(2).ConcentratedBox->Value(), 1);
    EXPECT_TRUE(HasFocusIn(row(3).TypeBox));

    // After OK, row 2 is compacted into slot 1 and stored as type 2. The kilonewtons are divided
    // by the footprint: 12 / (0.4 × 0.3) = 100.
    entry->cmdCommandButton[0]->click();
    settle();
    EXPECT_EQ(PaIn::NumLoads(), 1);
    EXPECT_EQ(PaIn::LoadType(1), 2);
    EXPECT_NEAR(PaIn::DeadLoad(1), 100.0, 1e-3); // 12 kN / (0.4 m x 0.3 m)
    EXPECT_EQ(PaIn::Concentrated(1), "Y");
}

// A caption or unit with a dimension line through it reads wrongly ("m" struck through looks
// like another unit): the guide's own drawing, without its controls, leaves every label's
// place blank.
TEST_F(PartialLoadFormsTest, NoDiagramLineOfAGuideRunsThroughALabel) {
    openEntryForm();
    for (const char *type : {"Area", "Point"}) {
        chooseType(1, type);
        entry->cmdCommandButton[2]->click(); // guide of row 1
        settle();
        auto *g = area.findChild<basPALoads::LoadGuideForm *>();
        ASSERT_NE(g, nullptr) << type;
        // With DrawWindowBackground and no DrawChildren, only the guide's own painting reaches the
        // image, so the labels' pixels stay blank.
        QImage drawing(g->size(), QImage::Format_RGB32);
        drawing.fill(Qt::white);
        g->render(&drawing, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        // FindDirectChildrenOnly keeps the search to labels placed directly on the guide.
        for (const QS2Label *label : g->findChildren<QS2Label *>(Qt::FindDirectChildrenOnly)) {
            if (!label->isVisibleTo(g))
                continue;
            int struck = 0;
            // Clipping to the image keeps pixel() inside its bounds for labels that reach past the
            // guide's edge.
            const QRect place = label->geometry().intersected(drawing.rect());
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x)
                    struck += qGray(drawing.pixel(x, y)) < 160;
            EXPECT_EQ(struck, 0) << type << " guide, label \"" << label->Caption().toStdString()
                                 << "\"";
        }
        g->parentWidget()->close();
        settle();
    }
}
