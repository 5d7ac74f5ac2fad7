/*
 * Tests WritePdf, which writes a canvas's page model to a PDF file. The file is read back with the
 * pdftotext, pdfinfo and pdfimages command-line tools, which must be on the path. The tests check
 * that each page holds only its own text, that the paper is A4, that a failed write leaves an
 * earlier file untouched, and that repeated pictures are stored once with an encoding chosen by
 * content.
 */
#include "platform/printview/PdfOutput.h"
#include "platform/printview/PrintViewError.h"
#include "tests/printview/CanvasFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace vx::printview;

namespace {

QString RunTool(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    // A tool that is missing or hangs yields empty output within at most 30 seconds, so the checks
    // fail instead of the test stalling.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfPageText(const QString &path, int page) {
    // The same first and last page extract exactly one page, "-" sends the text to standard
    // output, and -layout keeps the table cells on their lines.
    return RunTool("pdftotext", {"-layout", "-f", QString::number(page), "-l",
                                 QString::number(page), path, "-"});
}

} // namespace

TEST_F(CanvasTest, AThreePageDocumentBecomesAnA4PdfWithEachPagesTexts) {
    canvas.DocName("Composite Slab Design Summary Report");
    canvas.Footer("|Quorvane Toolkit|");
    for (int page = 1; page <= 3; ++page) {
        if (page > 1)
            canvas.NewPage();
        canvas.Text("Body of page " + std::to_string(page) + "\r\n");
        canvas.StartTable();
        canvas.TableBorder(0);
        canvas.TableCell(TableSetting::Rows, {}, 1);
        canvas.TableCell(TableSetting::Columns, {}, 2);
        canvas.TableCell(TableSetting::Text, {1, 1}, "Cell A" + std::to_string(page));
        canvas.TableCell(TableSetting::Text, {1, 2}, "Cell B" + std::to_string(page));
        canvas.EndTable();
    }
    canvas.EndDoc();

    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    WritePdf(canvas.Model(), path.toStdString());

    for (int page = 1; page <= 3; ++page) {
        const QString text = PdfPageText(path, page);
        for (int other = 1; other <= 3; ++other) {
            const QString body = QString("Body of page %1").arg(other);
            // The cross check makes each page hold its own body and cell texts and none of the
            // other pages' texts.
            EXPECT_EQ(text.contains(body), other == page) << page << " " << other;
            EXPECT_EQ(text.contains(QString("Cell B%1").arg(other)), other == page);
        }
        // The footer set once appears on every page.
        EXPECT_TRUE(text.contains("Quorvane Toolkit")) << page;
    }
    const QString info = RunTool("pdfinfo", {path});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3"))) << info.toStdString();
    // A4: 595.276 x 841.89 points.
    EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();
}

TEST_F(CanvasTest, AFailedPdfWriteLeavesTheFormerFileAsItWas) {
    canvas.Text("new");
    canvas.EndDoc();
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.pdf");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("former contents");
    }
    // A page range outside the document fails before the file is replaced.
    EXPECT_THROW(WritePdf(canvas.Model(), path.toStdString(), 2, 3), PrintViewError);
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("former contents"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1); // no temporary left behind

    // A file that cannot be made is the machine's fault, told to the user in words.
    EXPECT_THROW(WritePdf(canvas.Model(), dir.filePath("missing/folder/x.pdf").toStdString()),
                 PrintOutputError);
}

// A logo drawn on every page from the one picture is written once; a flat-coloured picture is
// written without loss, a photograph as JPEG.
TEST_F(CanvasTest, APictureOnEveryPageIsWrittenOnceFlatColoursWithoutLoss) {
    QImage logo(800, 400, QImage::Format_RGB32);
    logo.fill(Qt::white);
    // A white sheet with one 600-pixel blue line has few colours and is marked flatColours. The
    // photo's per-pixel gradient below is not.
    for (int x = 100; x < 700; ++x)
        logo.setPixel(x, 300, qRgb(0, 0, 255));
    QImage photo(400, 200, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));

    for (int page = 1; page <= 3; ++page) {
        if (page > 1)
            canvas.NewPage();
        // The same QImage is drawn on every page.
        canvas.DrawPicture(logo, 9000, "2cm", "20%", "20%");
    }
    // This photo lands on page 3 after that page's logo, so it is picture index 1 there.
    canvas.DrawPicture(photo, 1000, "10cm", "50%", "50%");
    canvas.EndDoc();
    const auto picture = [this](int page, int index) {
        std::vector<PictureShape> found;
        for (const auto &item : canvas.Model().PageAt(page).items)
            if (const auto *shape = std::get_if<PictureShape>(&item))
                found.push_back(*shape);
        // at() throws when the page has fewer pictures than the index asks for.
        return found.at(static_cast<std::size_t>(index));
    };
    EXPECT_TRUE(picture(1, 0).flatColours);
    EXPECT_FALSE(picture(3, 1).flatColours);

    QTemporaryDir dir;
    const QString path = dir.filePath("pictures.pdf");
    WritePdf(canvas.Model(), path.toStdString());
    // One row per drawing: page, number, type, width, height, colour, components, bits,
    // encoding, interpolation, object.
    const QStringList rows = RunTool("pdfimages", {"-list", path}).split('\n').mid(2);
    QStringList objects, encodings;
    for (const QString &row : rows) {
        const QStringList cells = row.simplified().split(' ');
        // This skips the empty line after the last row and any row too short to hold every column.
        if (cells.size() < 11)
            continue;
        // The cells taken are the width (index 3) and the encoding (index 8). The object number
        // (index 10) is collected once per distinct value.
        encodings << cells[3] + " " + cells[8];
        if (!objects.contains(cells[10]))
            objects << cells[10];
    }
    // Three drawings of the 800-pixel logo are listed losslessly, and the 400-pixel photo is
    // listed as JPEG.
    EXPECT_EQ(encodings, QStringList({"800 image", "800 image", "800 image", "400 jpeg"}));
    // Only two image objects exist, the shared logo and the photo.
    EXPECT_EQ(objects.size(), 2);
}
