// The header every page carries: the job table, the firm's table and logo, and the client
// block of a report's first page.
#include "tests/reports/ReportFixture.h"

#include "common/clsCommon.h"

#include "tests/support/FirmDetailsFixture.h"
#include "tests/support/ReportDesigns.h"
#include <QRegularExpression>
#include <algorithm>
#include <array>

using namespace reporttest;
using vx::printview::TableRecord;

namespace {

const TableRecord *JobTable(const vx::printview::PageModel &model) {
    for (const auto &table : model.tables)
        if (table.Rows() == 4 && table.Columns() == 2 && table.Cell(1, 1).text == "Version:")
            return &table;
    return nullptr;
}

constexpr double kTopMargin_twips = 1.5 * 567.0;
constexpr double kBandAt_twips = 5.0 * 567.0;

// The runs read line by line from the top, each line from the left, joined by blanks.
QString ReadingOrder(std::vector<const vx::printview::TextRun *> runs) {
    std::sort(runs.begin(), runs.end(), [](const auto *a, const auto *b) {
        return a->y != b->y ? a->y < b->y : a->x < b->x;
    });
    QStringList texts;
    for (const auto *run : runs)
        texts << run->text;
    return texts.join(' ');
}

// What a page's header shows above its title band: the job table's values (the column right of
// the captions) and the firm's table, each as read; where the band and the logo stand.
struct PrintedHeader {
    QString values, firm;
    std::vector<const vx::printview::TextRun *> valueRuns, firmRuns;
    double bandTop = 0.0, textBottom = 0.0, logoLeft = 0.0, firmLeft = 0.0;
};

PrintedHeader HeaderOf(const vx::printview::Page &page, const TableRecord &firmTable) {
    PrintedHeader header;
    header.firmLeft = kTopMargin_twips + firmTable.leftIndent;
    const double valuesLeft = kTopMargin_twips + 1.9 * 567.0;
    for (const auto &item : page.items) {
        if (const auto *fill = std::get_if<vx::printview::FillShape>(&item);
            fill && fill->color == 0xFF0000 && header.bandTop == 0.0)
            header.bandTop = fill->y;
        if (const auto *logo = std::get_if<vx::printview::PictureShape>(&item))
            header.logoLeft = logo->x;
    }
    for (const auto &item : page.items) {
        const auto *run = std::get_if<vx::printview::TextRun>(&item);
        if (!run || run->y < kTopMargin_twips || run->y >= header.bandTop)
            continue;
        header.textBottom = std::max(header.textBottom, run->y + run->lineHeight);
        if (run->x >= header.firmLeft)
            header.firmRuns.push_back(run);
        else if (run->x >= valuesLeft)
            header.valueRuns.push_back(run);
    }
    header.values = ReadingOrder(header.valueRuns);
    header.firm = ReadingOrder(header.firmRuns);
    return header;
}

} // namespace

// Every character of the firm's details and of the job title shows in the printed header of
// every page, as in the word document: a line too long for its column wraps within it and the
// header grows to hold it, the title band and the page's body below. A header whose lines fit
// keeps its band at 5 cm.
TEST_F(ReportTest, EveryFirmLineAndEveryCharacterOfTheJobTitleShowOnEveryPage) {
    const std::string shippedFirm = "Name=Quorvane\r\n";
    const std::string fileName = "Riverside C level 2.VXF";
    struct Case {
        const char *what;
        const std::string &firmDetails;
        std::string title;
        QString firm; // as read
        bool bandAtFiveCm;
    };
    const QString fullFirm = "Quorvane Deck Systems Unit 14, Riverside Business Park Old Wharf "
                             "Road Eastbridge, Northamptonshire NN17 4QX Tel: +44 (0)1536 555 "
                             "0142 Fax: +44 (0)1536 555 0143";
    const Case cases[] = {
        {"shipped firm, four-line title", shippedFirm, vxtest::FourLineJobTitle(),
         "Quorvane Deck Systems", true},
        {"installed firm, short title", vxtest::kFullFirmDetails, "Office floor, level 2", fullFirm,
         false},
        {"installed firm, 294 characters", vxtest::kFullFirmDetails, vxtest::ParagraphJobTitle(),
         fullFirm, false},
        {"installed firm, 1023 characters", vxtest::kFullFirmDetails, vxtest::LongestJobTitle(),
         fullFirm, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const vxtest::ScopedFirmDetails details(c.firmDetails);
        application.jobDescription = c.title;
        document.fileName = "/home/eng/jobs/" + fileName;
        vx::printview::PrintCanvas fresh;
        Reports().CallReport("repDetailed", fresh, results);
        const auto &model = fresh.Model();
        ASSERT_GE(model.PageCount(), 7);
        const TableRecord *firmTable = nullptr;
        for (const auto &table : model.tables)
            if (table.Columns() == 1 && table.Cell(1, 1).text == "Quorvane Deck Systems")
                firmTable = &table;
        ASSERT_NE(firmTable, nullptr);
        const QString values = QString::fromStdString(clsCommon().AppVersion()) + " J-1042 " +
                               QString::fromStdString(c.title) + " " +
                               QString::fromStdString(fileName);
        for (int page = 1; page <= model.PageCount(); ++page) {
            SCOPED_TRACE(page);
            const PrintedHeader header = HeaderOf(model.PageAt(page), *firmTable);
            EXPECT_EQ(header.values.toStdString(), values.toStdString());
            EXPECT_EQ(header.firm.toStdString(), c.firm.toStdString());
            // Each column keeps to its place: the values end before the firm's table, which
            // ends where the logo begins.
            for (const auto *run : header.valueRuns)
                EXPECT_LE(run->x + run->width, header.firmLeft) << run->text.toStdString();
            for (const auto *run : header.firmRuns)
                EXPECT_LE(run->x + run->width, header.logoLeft) << run->text.toStdString();
            EXPECT_GE(header.bandTop, header.textBottom);
            if (c.bandAtFiveCm)
                EXPECT_DOUBLE_EQ(header.bandTop, kBandAt_twips);
            else
                EXPECT_GE(header.bandTop, kBandAt_twips);
        }
    }
}

// What a user types into the job details and an installer into the firm's details prints as
// typed, every character in order, inside its own column on every page, at the header's own
// size, whatever digits it holds: a word wider than its column breaks inside it, the values
// column ends before the firm's and the firm's where the logo begins, no text of the one stands
// over the other's, and a ";" or "|" in a firm line is part of the line.
TEST_F(ReportTest, HeaderTextsPrintAsTypedInsideTheirColumns) {
    const std::string url = "https://projects.example.co.uk/northgate/blockC/level4/slab-rev-D";
    // A job number followed by one unbroken word, of the given length.
    const auto numberAndWord = [](std::size_t length) {
        const std::string title =
            "1 Northgate_Hospital_Block_C_Level_4_Composite_Floor_Slab_on_Profiled_Steel_Decking_"
            "Grid_Lines_A_to_H_and_1_to_9_Unpropped_Construction_90_Minutes_Fire_Revision_D_"
            "Issued_for_Construction";
        return title.substr(0, length);
    };
    struct Case {
        const char *what;
        std::string title;
        std::array<std::string, 4> address;
        std::string tel;
    };
    const std::array<std::string, 4> address = {"Unit 14, Riverside Business Park",
                                                "Old Wharf Road", "Eastbridge, Northamptonshire",
                                                "NN17 4QX"};
    const std::string tel = "+44 (0)1536 555 0142";
    const Case cases[] = {
        {"a web address as the job title", url, address, tel},
        {"a number and a word of 164 characters as the job title", numberAndWord(166), address,
         tel},
        {"a number and a word of 81 characters as the job title", numberAndWord(83), address, tel},
        {"50 digits as the job title", std::string(50, '7'), address, tel},
        {"a web address as a firm line",
         "Office floor, level 2",
         {"www.quorvane-decking-technical-services.example.co.uk", address[1], address[2],
          address[3]},
         tel},
        {"a telephone without blanks", "Office floor, level 2", address,
         "+44(0)1536555014/+44(0)7700900123"},
        {"a semicolon in a firm line",
         "Office floor, level 2",
         {"Unit 7; Riverside Industrial Estate", "Canal Road", "Lower Bramford", "IP8 4XY"},
         tel},
        {"a bar in a firm line",
         "Office floor, level 2",
         {"Unit 7", "Canal Road | Lower Bramford", "Ipswich, Suffolk", "IP8 4XY"},
         tel},
    };
    const auto solid = [](QString text) { return text.remove(QRegularExpression("\\s")); };
    const double valuesRight = kTopMargin_twips + (1.9 + 7.25) * 567.0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const vxtest::ScopedFirmDetails details(
            "AddressLine1=" + c.address[0] + "\nAddressLine2=" + c.address[1] +
            "\nAddressLine3=" + c.address[2] + "\nAddressLine4=" + c.address[3] +
            "\nTelephone=" + c.tel + "\nFax=+44 (0)1536 555 0143\n");
        const std::vector<std::string> rows = {"Quorvane Deck Systems",
                                               c.address[0],
                                               c.address[1],
                                               c.address[2],
                                               c.address[3],
                                               "Tel:\t" + c.tel,
                                               "Fax:\t+44 (0)1536 555 0143"};
        application.jobDescription = c.title;
        document.fileName = "/home/eng/jobs/Slab A.VXF";
        vx::printview::PrintCanvas fresh;
        Reports().CallReport("repDetailed", fresh, results);
        const auto &model = fresh.Model();

        const TableRecord *firmTable = nullptr;
        for (const auto &table : model.tables)
            if (table.Columns() >= 1 && table.Cell(1, 1).text.toStdString() == rows.front())
                firmTable = &table;
        ASSERT_NE(firmTable, nullptr);
        std::vector<std::string> cells;
        for (int row = 1; row <= firmTable->Rows(); ++row)
            for (int column = 1; column <= firmTable->Columns(); ++column)
                cells.push_back(firmTable->Cell(row, column).text.toStdString());
        EXPECT_EQ(cells, rows);

        QString firm;
        for (const std::string &row : rows)
            firm += QString::fromStdString(row);
        const QString values =
            QString::fromStdString(clsCommon().AppVersion() + "J-1042" + c.title + "Slab A.VXF");
        for (int page = 1; page <= model.PageCount(); ++page) {
            SCOPED_TRACE(page);
            const PrintedHeader header = HeaderOf(model.PageAt(page), *firmTable);
            EXPECT_EQ(solid(header.values).toStdString(), solid(values).toStdString());
            EXPECT_EQ(solid(header.firm).toStdString(), solid(firm).toStdString());
            for (const auto *run : header.valueRuns) {
                EXPECT_LE(run->x + run->width, valuesRight) << run->text.toStdString();
                EXPECT_DOUBLE_EQ(run->font.sizePt, 10.0) << run->text.toStdString();
                for (const auto *firmRun : header.firmRuns)
                    EXPECT_FALSE(run->x + run->width > firmRun->x &&
                                 firmRun->x + firmRun->width > run->x &&
                                 run->y + run->lineHeight > firmRun->y &&
                                 firmRun->y + firmRun->lineHeight > run->y)
                        << "[" << run->text.toStdString() << "] over ["
                        << firmRun->text.toStdString() << "]";
            }
            for (const auto *run : header.firmRuns)
                EXPECT_LE(run->x + run->width, header.logoLeft) << run->text.toStdString();
            EXPECT_GE(header.bandTop, header.textBottom);
        }
    }
}

TEST_F(ReportTest, TheJobTableShowsVersionJobAndTheFileNameWithoutItsFolder) {
    struct Case {
        std::string path;
        QString caption;
        QString shown;
    };
    const std::string forty = "Level 2 office floor slab, grid A to D.VXF"; // 42 characters
    const Case cases[] = {
        // Never saved: row 4 stays, 0.55 cm high, two empty cells.
        {"", "", ""},
        {"   ", "", ""},
        {"/home/eng/jobs/Slab A.VXF", "Filename:", "Slab A.VXF"},
        // The first 30 characters of a longer name; the folder never prints.
        {"/home/eng/jobs/" + forty, "Filename:", QString::fromStdString(forty.substr(0, 30))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        document.fileName = c.path;
        vx::printview::PrintCanvas fresh;
        Reports().CallReport("repSummary", fresh, results);
        const TableRecord *job = JobTable(fresh.Model());
        ASSERT_NE(job, nullptr);
        EXPECT_EQ(job->Cell(2, 1).text, "Job No.:");
        EXPECT_EQ(job->Cell(2, 2).text, "J-1042");
        EXPECT_EQ(job->Cell(3, 1).text, "Job Title:");
        EXPECT_EQ(job->Cell(3, 2).text, "Office floor, level 2");
        EXPECT_TRUE(job->Cell(1, 2).text.startsWith("v"));
        EXPECT_EQ(job->Cell(4, 1).text, c.caption);
        EXPECT_EQ(job->Cell(4, 2).text, c.shown);
        ASSERT_TRUE(job->rowHeights[3].has_value());
        EXPECT_NEAR(*job->rowHeights[3], 0.55 * 567.0, 1e-9);
        EXPECT_NEAR(job->columnWidths[0], 1.9 * 567.0, 1e-9);
        EXPECT_NEAR(job->columnWidths[1], 7.25 * 567.0, 1e-9);
    }
}

TEST_F(ReportTest, TheFirmTableEndsWhereTheLogoBeginsAtTheRightMargin) {
    const vxtest::ScopedFirmDetails details(vxtest::kFullFirmDetails);
    RunReport("repSummary");
    const TableRecord *firm = TableStartingWith("Quorvane Deck Systems");
    ASSERT_NE(firm, nullptr);
    ASSERT_EQ(firm->Rows(), 7);
    EXPECT_EQ(firm->Cell(2, 1).text, "Unit 14, Riverside Business Park");
    EXPECT_EQ(firm->Cell(5, 1).text, "NN17 4QX");
    EXPECT_EQ(firm->Cell(6, 1).text, "Tel:\t+44 (0)1536 555 0142");
    EXPECT_EQ(firm->Cell(7, 1).text, "Fax:\t+44 (0)1536 555 0143");
    // The logo is drawn at a fifth of its 800 x 400 pixels (15 twips each).
    const vx::printview::PictureShape *logo = nullptr;
    for (const auto &item : Model().PageAt(1).items)
        if (const auto *picture = std::get_if<vx::printview::PictureShape>(&item))
            logo = picture;
    ASSERT_NE(logo, nullptr);
    EXPECT_DOUBLE_EQ(logo->width, 800 * 15 / 5.0);
    EXPECT_DOUBLE_EQ(logo->height, 400 * 15 / 5.0);
    EXPECT_DOUBLE_EQ(logo->y, 2 * 567.0);
    const double rightMargin = Model().pageWidth - 850.5;
    EXPECT_DOUBLE_EQ(logo->x + logo->width, rightMargin);
    EXPECT_NEAR(850.5 + firm->leftIndent + firm->Width(), logo->x, 1e-6);
}

// A detail the firm's details file leaves empty has no row: no caption stands without its number.
TEST_F(ReportTest, TheFirmTableHoldsOnlyTheDetailsGiven) {
    const struct {
        const char *details;
        std::vector<QString> rows;
    } cases[] = {
        {"", {"Quorvane Deck Systems"}},
        {"AddressLine2=Old Wharf Road\nFax=01536 555143",
         {"Quorvane Deck Systems", "Old Wharf Road", "Fax:\t01536 555143"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.details);
        const vxtest::ScopedFirmDetails details(c.details);
        RunReport("repSummary");
        const TableRecord *firm = TableStartingWith("Quorvane Deck Systems");
        ASSERT_NE(firm, nullptr);
        std::vector<QString> rows;
        for (int row = 1; row <= firm->Rows(); ++row)
            rows.push_back(firm->Cell(row, 1).text);
        EXPECT_EQ(rows, c.rows);
    }
}

// The firm's details as shipped: no page of either report shows a text made up to fill a gap (a
// placeholder, a telephone number of zeros), in its text or in any table.
TEST_F(ReportTest, NoPageOfEitherReportShowsAnInventedText) {
    const QRegularExpression invented(QStringLiteral("placeholder|(?<![\\d.,])0{4,}(?![\\d.,])"),
                                      QRegularExpression::CaseInsensitiveOption);
    for (const char *report : {"repSummary", "repDetailed"}) {
        vx::printview::PrintCanvas fresh;
        Reports().CallReport(report, fresh, results);
        QStringList texts;
        for (int page = 1; page <= fresh.Model().PageCount(); ++page)
            for (const QString &text : fresh.Model().PageAt(page).Texts())
                texts << text;
        for (const auto &table : fresh.Model().tables)
            for (int row = 1; row <= table.Rows(); ++row)
                for (int column = 1; column <= table.Columns(); ++column)
                    texts << table.Cell(row, column).text;
        ASSERT_GT(texts.size(), 50) << report;
        for (const QString &text : texts)
            EXPECT_FALSE(text.contains(invented)) << report << ": " << text.toStdString();
    }
}

TEST_F(ReportTest, TheClientBlockPrintsOnlyTheDetailsGiven) {
    struct Case {
        const char *name;
        reports::ClientDetails client;
        std::vector<QString> lines; // in order, on page 1
        bool ruleLine;
    };
    reports::ClientDetails blank{"  ", "", "", "", " ", "", "", ""};
    reports::ClientDetails emailOnly;
    emailOnly.email = "design@hartfield.example";
    reports::ClientDetails faxOnly;
    faxOnly.fax = "01234 567891";
    reports::ClientDetails full{"Hartfield", "1 High St", "", "Town", "", "0111", "0222", "a@b"};
    // "Telephone: " and 60 characters reach past 10 cm in 10-point Arial.
    reports::ClientDetails longTelephone = full;
    longTelephone.tel = "+44 (0)1235 867 530 or +44 (0)7700 900 123 (mobile, on site)";
    const Case cases[] = {
        {"blank", blank, {}, false},
        {"e-mail alone", emailOnly, {"Email: design@hartfield.example"}, true},
        {"fax without telephone", faxOnly, {"Fax: 01234 567891"}, true},
        {"full",
         full,
         {"Hartfield", "1 High St", "Town", "Telephone: 0111", "Fax: 0222", "Email: a@b"},
         true},
        {"a telephone line reaching the fax column",
         longTelephone,
         {"Hartfield", "1 High St", "Town",
          "Telephone: " + QString::fromStdString(longTelephone.tel), "Fax: 0222", "Email: a@b"},
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        application.client = c.client;
        deck::CompositeDesign("N"); // one page: the header, its client block and the body
        vx::printview::PrintCanvas fresh;
        Reports().CallReport("repSummary", fresh, results);
        const auto &page = fresh.Model().PageAt(1);
        const double bandBottom = 5.5 * 567.0;
        // The client block lies between the title band and the body's first table.
        double bodyTop = 0;
        for (const auto &item : page.items)
            if (const auto *run = std::get_if<vx::printview::TextRun>(&item);
                run && run->text == "Use of Product")
                bodyTop = run->y;
        ASSERT_GT(bodyTop, bandBottom);
        std::vector<const vx::printview::TextRun *> below;
        int ruleLines = 0;
        std::optional<double> ruleY;
        for (const auto &item : page.items) {
            if (const auto *run = std::get_if<vx::printview::TextRun>(&item);
                run && run->y >= bandBottom && run->y < bodyTop)
                below.push_back(run);
            if (const auto *line = std::get_if<vx::printview::LineShape>(&item)) {
                ++ruleLines;
                if (!ruleY)
                    ruleY = line->y1;
            }
        }
        ASSERT_EQ(below.size(), c.lines.size());
        for (std::size_t i = 0; i < below.size(); ++i)
            EXPECT_EQ(below[i]->text, c.lines[i]);
        // The shuttering summary adds one rule line of its own above its design summary.
        EXPECT_EQ(ruleLines, c.ruleLine ? 2 : 1);
        if (!c.lines.empty()) {
            // A fax or e-mail alone starts its line at the left margin.
            EXPECT_DOUBLE_EQ(below.front()->x, 850.5);
            ASSERT_TRUE(ruleY.has_value());
            EXPECT_GT(*ruleY, below.back()->y);
            EXPECT_LT(*ruleY, bodyTop);
        }
        if (c.lines.size() == 6) {
            // The fax stands at 10 cm: beside the telephone on its line, or, where the
            // telephone reaches that far, on the line below, so that neither covers the other.
            const bool reaches = c.client.tel.size() > 20;
            EXPECT_DOUBLE_EQ(below[4]->x, 10 * 567.0);
            EXPECT_EQ(below[3]->x + below[3]->width > 10 * 567.0, reaches);
            EXPECT_DOUBLE_EQ(below[4]->y,
                             reaches ? below[3]->y + below[3]->lineHeight : below[3]->y);
            EXPECT_DOUBLE_EQ(below[5]->y, below[4]->y + below[4]->lineHeight);
        }
    }
}

TEST_F(ReportTest, LaterPagesNeverCarryTheClientBlock) {
    application.client.name = "Hartfield";
    application.client.email = "a@b";
    RunReport("repDetailed");
    for (int page = 2; page <= Model().PageCount(); ++page) {
        EXPECT_FALSE(Model().PageAt(page).HasText("Hartfield")) << page;
        EXPECT_FALSE(Model().PageAt(page).HasText("Email: a@b")) << page;
    }
}
