// Writes one report template (DOTX) from its recipe: the report title and the page sources of
// its body, around the frame every template shares (A4 page set-up, the page header with the
// job table, the firm's block and logo, and the client block on the first page).
//
//   word_template_writer <recipe> <logo png> <output.dotx>
//
// A recipe holds "title <text>" and one "page <file>" line per body page, files relative to
// the recipe. A page source has one paragraph per line:
//   tabs <stop>...   tab stops in cm for the paragraphs that follow, "r" after a right stop,
//                    "c" after a centred one, "d" after a decimal one; "tabs" alone clears them
//   p <text>         a paragraph; "p" alone is an empty one
//   pb <text>        a bold paragraph: what a bookmark in it receives is bold too
//   pj <text>        a justified paragraph
//   small            an empty paragraph in 8-point type
//   rule             an empty paragraph with a thin rule under it
//   keep, keep off   the paragraphs between are kept on one page (each but the last is kept
//                    with the one after it), as the rows of a table
// and "#" starts a comment line. In a text, "\t" is a tab, "**" turns bold on and off,
// "{Name}" is a collapsed bookmark and "^x" raises the one character x as a superscript.
// Every page but the first starts on a new page (a page break before its first paragraph). The
// build fails on a source it cannot read, a bookmark name used twice or longer than 40 characters,
// or a package that does not load.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/docx/Document.h"
#include "platform/docx/Package.h"

namespace fs = std::filesystem;

namespace {

constexpr const char *kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr const char *kNs =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
    "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"";

// A4 portrait and the margins of every report, twips.
constexpr int kPageWidth = 11906, kPageHeight = 16838;
// The bottom margin and the page numbers' distance from the top edge are the printed report's
// (1.5 cm and 0.75 cm), so that a page holds what the printed page holds: a first page the page
// header, a full client block and the whole input of a design, with the two lines of maximum
// feasible bar diameters only the word page shows.
constexpr int kMarginLeft = 900, kMarginRight = 746, kMarginTop = 1440, kMarginBottom = 850;
constexpr int kHeaderDistance = 425;
constexpr int kTextWidth = kPageWidth - kMarginLeft - kMarginRight; // 10260
// Text in a cell beside another cell's text stops this far short of it, as in the printed
// header, so that a job title wrapping to its cell's edge never runs on into the firm's block
// and a telephone number wrapping in its cell never reads as one with the fax beside it.
constexpr int kColumnGap = 170; // 0.3 cm
// Bookmark names longer than this are cut by word processors.
constexpr std::size_t kMaxBookmarkName = 40;

[[noreturn]] void Fail(const std::string &what) {
    throw std::runtime_error(what);
}

std::string ReadText(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        Fail("cannot read " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string Escape(const std::string &text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

int CmToTwips(double cm) {
    return static_cast<int>(std::lround(cm * 1440.0 / 2.54));
}

struct TabStop {
    int pos_twips;
    const char *alignment; // the WordprocessingML tab value: left, right, center, decimal
};

class Writer {
public:
    // The runs of a line of source text, with its bookmarks numbered from the writer's count.
    std::string Runs(const std::string &text, const std::string &baseRPr = "") {
        std::string out, plain;
        bool bold = false;
        auto rPr = [&](bool superscript) {
            std::string props = baseRPr;
            if (bold)
                props += "<w:b/>";
            if (superscript)
                props += "<w:vertAlign w:val=\"superscript\"/>";
            return props.empty() ? std::string() : "<w:rPr>" + props + "</w:rPr>";
        };
        auto flush = [&] {
            if (plain.empty())
                return;
            out += "<w:r>" + rPr(false) + "<w:t xml:space=\"preserve\">" + Escape(plain) +
                   "</w:t></w:r>";
            plain.clear();
        };
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text.compare(i, 2, "\\t") == 0) {
                flush();
                out += "<w:r>" + rPr(false) + "<w:tab/></w:r>";
                ++i;
            } else if (text.compare(i, 2, "**") == 0) {
                flush();
                bold = !bold;
                ++i;
            } else if (text[i] == '{') {
                const std::size_t end = text.find('}', i);
                if (end == std::string::npos)
                    Fail("unclosed bookmark in: " + text);
                flush();
                out += Bookmark(text.substr(i + 1, end - i - 1));
                i = end;
            } else if (text[i] == '^' && i + 1 < text.size()) {
                flush();
                out +=
                    "<w:r>" + rPr(true) + "<w:t>" + Escape(text.substr(i + 1, 1)) + "</w:t></w:r>";
                ++i;
            } else {
                plain += text[i];
            }
        }
        flush();
        return out;
    }

    std::string Bookmark(const std::string &name) {
        if (name.empty() || name.size() > kMaxBookmarkName)
            Fail("bookmark name empty or longer than 40 characters: " + name);
        if (!names_.insert(name).second)
            Fail("bookmark used twice: " + name);
        const std::string id = std::to_string(nextId_++);
        return "<w:bookmarkStart w:id=\"" + id + "\" w:name=\"" + name +
               "\"/><w:bookmarkEnd w:id=\"" + id + "\"/>";
    }

    static std::string Tabs(const std::vector<TabStop> &tabs) {
        if (tabs.empty())
            return {};
        std::string out = "<w:tabs>";
        for (const TabStop &t : tabs)
            out += std::string("<w:tab w:val=\"") + t.alignment + "\" w:pos=\"" +
                   std::to_string(t.pos_twips) + "\"/>";
        return out + "</w:tabs>";
    }

    static std::string Para(const std::string &runs, const std::string &pPr = "") {
        return "<w:p>" + (pPr.empty() ? "" : "<w:pPr>" + pPr + "</w:pPr>") + runs + "</w:p>";
    }

    // A body paragraph of a page source, its properties written in the schema's order (word
    // processors reject them in any other).
    struct BodyPara {
        std::string runs;
        bool keepNext = false;        // kept on one page with the paragraph after it
        bool pageBreakBefore = false; // starts a page
        std::string pBdr, tabs, jc, rPr;

        // Every paragraph's lines stay on one page: a note of two or three lines is never cut.
        std::string Xml() const {
            std::string pPr;
            if (keepNext)
                pPr += "<w:keepNext/>";
            pPr += "<w:keepLines/>";
            if (pageBreakBefore)
                pPr += "<w:pageBreakBefore/>";
            pPr += pBdr + tabs + jc + rPr;
            return Para(runs, pPr);
        }
    };

    // The body paragraphs of one page source; the first starts a new page when asked. A page
    // starts at its first paragraph rather than after a break of its own: a break alone on a
    // line could be pushed onto a new page by a full page and break once more, leaving a page
    // with nothing but its header.
    std::string Page(const fs::path &file, bool startsNewPage) {
        std::vector<BodyPara> paras;
        std::vector<TabStop> tabs;
        bool keeping = false, headingAbove = false;
        std::size_t keptFrom = 0;
        for (const std::string &line : Lines(ReadText(file))) {
            if (line.empty() || line[0] == '#')
                continue;
            const std::size_t blank = line.find(' ');
            const std::string word = line.substr(0, blank);
            const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
            if (word == "tabs") {
                tabs.clear();
                std::istringstream stops(rest);
                for (std::string stop; stops >> stop;) {
                    const char *alignment = "left";
                    switch (stop.back()) {
                    case 'r':
                        alignment = "right";
                        break;
                    case 'c':
                        alignment = "center";
                        break;
                    case 'd':
                        alignment = "decimal";
                        break;
                    default:
                        break;
                    }
                    if (std::string_view(alignment) != "left")
                        stop.pop_back();
                    tabs.push_back({CmToTwips(std::stod(stop)), alignment});
                }
                continue;
            }
            if (word == "keep") {
                if (rest == "off") {
                    if (!keeping)
                        Fail(file.string() + ": \"keep off\" without \"keep\"");
                    // The block's last line stays free: it ends the block, not the page.
                    if (paras.size() > keptFrom)
                        paras.back().keepNext = false;
                    keeping = false;
                } else if (rest.empty()) {
                    keeping = true;
                    keptFrom = paras.size();
                } else {
                    Fail(file.string() + ": unknown line: " + line);
                }
                continue;
            }
            BodyPara para;
            para.tabs = Tabs(tabs);
            if (word == "p") {
                para.runs = Runs(rest);
            } else if (word == "pb") {
                // The mark's bold is what a filled bookmark's text takes on.
                para.runs = Runs("**" + rest + "**");
                para.rPr = "<w:rPr><w:b/></w:rPr>";
            } else if (word == "pj") {
                para.runs = Runs(rest);
                para.jc = "<w:jc w:val=\"both\"/>";
            } else if (word == "small") {
                para.tabs.clear();
                para.rPr = "<w:rPr><w:sz w:val=\"16\"/></w:rPr>";
            } else if (word == "rule") {
                para.tabs.clear();
                para.pBdr = "<w:pBdr><w:bottom w:val=\"single\" w:sz=\"6\" w:space=\"1\" "
                            "w:color=\"auto\"/></w:pBdr>";
            } else {
                Fail(file.string() + ": unknown line: " + line);
            }
            // A heading, and the empty lines under it, keep with what follows: a heading never
            // ends a page.
            const bool heading = word == "pb" || (word == "p" && rest.size() > 4 &&
                                                  rest.starts_with("**") && rest.ends_with("**"));
            const bool underHeading = word == "p" && rest.empty() && headingAbove;
            para.keepNext = keeping || heading || underHeading;
            headingAbove = heading || underHeading;
            paras.push_back(std::move(para));
        }
        if (keeping)
            Fail(file.string() + ": \"keep\" without \"keep off\"");
        if (paras.empty())
            Fail(file.string() + " holds no paragraph");
        paras.front().pageBreakBefore = startsNewPage;
        std::string out;
        for (const BodyPara &para : paras)
            out += para.Xml();
        return out;
    }

    const std::set<std::string> &Names() const { return names_; }

private:
    int nextId_ = 0;
    std::set<std::string> names_;
};

// A cell; rightGap keeps its text that far from the cell's right edge (the tables have no cell
// margins of their own).
std::string Cell(int width, const std::string &content, int span = 1, int rightGap = 0) {
    return "<w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(width) + "\" w:type=\"dxa\"/>" +
           (span > 1 ? "<w:gridSpan w:val=\"" + std::to_string(span) + "\"/>" : "") +
           (rightGap > 0 ? "<w:tcMar><w:right w:w=\"" + std::to_string(rightGap) +
                               "\" w:type=\"dxa\"/></w:tcMar>"
                         : "") +
           "</w:tcPr>" + (content.empty() ? "<w:p/>" : content) + "</w:tc>";
}

std::string Table(const std::vector<int> &grid, const std::string &rows) {
    std::string out = "<w:tbl><w:tblPr><w:tblW w:w=\"" + std::to_string(kTextWidth) +
                      "\" w:type=\"dxa\"/><w:tblLayout w:type=\"fixed\"/>"
                      "<w:tblCellMar><w:left w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"0\" "
                      "w:type=\"dxa\"/></w:tblCellMar></w:tblPr><w:tblGrid>";
    for (const int w : grid)
        out += "<w:gridCol w:w=\"" + std::to_string(w) + "\"/>";
    return out + "</w:tblGrid>" + rows + "</w:tbl>";
}

std::string Row(const std::string &cells) {
    return "<w:tr>" + cells + "</w:tr>";
}

// A field whose every run, and so its result, is in the given run format.
std::string Field(const std::string &instruction, const std::string &rPr) {
    const std::string r = "<w:r><w:rPr>" + rPr + "</w:rPr>";
    return r + "<w:fldChar w:fldCharType=\"begin\"/></w:r>" + r +
           "<w:instrText xml:space=\"preserve\"> " + instruction + " </w:instrText></w:r>" + r +
           "<w:fldChar w:fldCharType=\"separate\"/></w:r>" + r + "<w:t>1</w:t></w:r>" + r +
           "<w:fldChar w:fldCharType=\"end\"/></w:r>";
}

// The logo in its cell, 4 cm by 2 cm (the picture is twice as wide as it is high).
std::string Logo() {
    constexpr long kCx = 1440000, kCy = 720000; // EMU
    const std::string cx = std::to_string(kCx), cy = std::to_string(kCy);
    return "<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
           "<wp:extent cx=\"" +
           cx + "\" cy=\"" + cy +
           "\"/><wp:docPr id=\"1\" name=\"Logo\"/>"
           "<a:graphic><a:graphicData "
           "uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
           "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"1\" name=\"Logo.png\"/><pic:cNvPicPr/>"
           "</pic:nvPicPr><pic:blipFill><a:blip r:embed=\"rIdLogo\"/><a:stretch><a:fillRect/>"
           "</a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"" +
           cx + "\" cy=\"" + cy +
           "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr>"
           "</pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
}

// The page header: page numbers, toolkit and output time; the job table, the firm's block and
// the logo; a narrow gap; the report title; then a narrow gap before the body.
std::string Header(Writer &w, const std::string &title) {
    // Columns where the rows of three equal cells and the 9.4 / 4.8 / 4.3 cm row meet.
    const std::vector<int> grid = {3420, 1780, 1640, 1020, 2400};
    const std::string small = "<w:sz w:val=\"16\"/>";
    const std::string smallP = "<w:rPr>" + small + "</w:rPr>";

    // Every paragraph mark of the header is in the captions' size too: text filled in at a
    // bookmark with nothing before it takes the mark's format.
    const std::string pages = Writer::Para(
        "<w:r><w:rPr>" + small + "</w:rPr><w:t xml:space=\"preserve\">Page </w:t></w:r>" +
            Field("PAGE", small) + "<w:r><w:rPr>" + small +
            "</w:rPr><w:t xml:space=\"preserve\"> of </w:t></w:r>" + Field("NUMPAGES", small),
        smallP);
    const std::string row1 = Row(
        Cell(3420, pages) +
        Cell(3420,
             Writer::Para(w.Runs("Quorvane Toolkit", small), "<w:jc w:val=\"center\"/>" + smallP),
             2) +
        Cell(3420,
             Writer::Para(w.Runs("{OutputDateAndTime}", small), "<w:jc w:val=\"right\"/>" + smallP),
             2));

    // A value too long for its line (a long job title) wraps to the value's column, never back
    // under the captions.
    const int valueColumn = CmToTwips(2.0);
    const std::string jobTabs = Writer::Tabs({{valueColumn, "left"}}) + "<w:ind w:left=\"" +
                                std::to_string(valueColumn) + "\" w:hanging=\"" +
                                std::to_string(valueColumn) + "\"/>" + smallP;
    std::string job;
    for (const auto &[caption, name] :
         std::vector<std::pair<std::string, std::string>>{{"Version:", "Version"},
                                                          {"Job No:", "JobNumber"},
                                                          {"Job Title:", "JobTitle"},
                                                          {"Filename:", "DesignFileName"},
                                                          {"Created:", "DesignFileCreated"},
                                                          {"Modified:", "DesignFileModified"}})
        job += Writer::Para(w.Runs(caption + "\\t{" + name + "}", small), jobTabs);
    // The firm's block is filled from the firm's details when a document is made, each line
    // at a bookmark of its own, so that a line the details leave empty goes with its bookmark.
    std::string firmBlock =
        Writer::Para(w.Runs("{FirmName}", small), "<w:rPr>" + small + "<w:b/></w:rPr>");
    for (const char *name : {"FirmAdd1", "FirmAdd2", "FirmAdd3", "FirmAdd4", "FirmTel", "FirmFax"})
        firmBlock += Writer::Para(w.Runs(std::string("{") + name + "}", small), smallP);
    const std::string row2 = Row(Cell(5200, job, 2, kColumnGap) + Cell(2660, firmBlock, 2) +
                                 Cell(2400, Writer::Para(Logo(), "<w:jc w:val=\"right\"/>")));
    const std::string gap = Writer::Para("", smallP);
    const std::string row3 = Row(Cell(3420, gap) + Cell(3420, gap, 2) + Cell(3420, gap, 2));
    const std::string row4 =
        Row(Cell(kTextWidth,
                 Writer::Para(w.Runs("**" + title + "**", "<w:sz w:val=\"24\"/>"),
                              "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"DCE6F2\"/>"),
                 5));
    return std::string(kDecl) + "<w:hdr " + kNs + ">" + Table(grid, row1 + row2 + row3 + row4) +
           gap + "</w:hdr>";
}

// The client block at the top of the first page.
std::string ClientBlock(Writer &w) {
    std::string out;
    for (const char *name : {"ClientName", "ClientAdd1", "ClientAdd2", "ClientAdd3", "ClientAdd4"})
        out += Writer::Para(w.Runs(std::string("{") + name + "}"));
    out += "<w:p/>";
    const int half = kTextWidth / 2;
    out += Table({half, kTextWidth - half},
                 Row(Cell(half, Writer::Para(w.Runs("{ClientTel}")), 1, kColumnGap) +
                     Cell(kTextWidth - half, Writer::Para(w.Runs("{ClientFax}")))));
    out += Writer::Para(w.Runs("{ClientEmail}"));
    return out + "<w:p/>";
}

std::string Styles() {
    return std::string(kDecl) + "<w:styles " + kNs +
           "><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\" "
           "w:cs=\"Arial\" w:eastAsia=\"Arial\"/><w:sz w:val=\"20\"/><w:szCs w:val=\"20\"/>"
           "<w:lang w:val=\"en-GB\"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing "
           "w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault>"
           "</w:docDefaults><w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
           "<w:name w:val=\"Normal\"/><w:qFormat/></w:style></w:styles>";
}

std::string Package(const fs::path &recipeFile, const fs::path &logoFile) {
    std::string title;
    std::vector<fs::path> pages;
    for (const std::string &line : Lines(ReadText(recipeFile))) {
        if (line.rfind("title ", 0) == 0)
            title = line.substr(6);
        else if (line.rfind("page ", 0) == 0)
            pages.push_back(recipeFile.parent_path() / line.substr(5));
        else if (!line.empty() && line[0] != '#')
            Fail(recipeFile.string() + ": unknown line: " + line);
    }
    if (title.empty())
        Fail(recipeFile.string() + " has no title");

    Writer w;
    const std::string header = Header(w, title);
    std::string body = ClientBlock(w);
    for (std::size_t i = 0; i < pages.size(); ++i)
        body += w.Page(pages[i], i > 0);
    const std::string sect =
        "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdHeader\"/><w:pgSz w:w=\"" +
        std::to_string(kPageWidth) + "\" w:h=\"" + std::to_string(kPageHeight) +
        "\"/><w:pgMar w:top=\"" + std::to_string(kMarginTop) + "\" w:right=\"" +
        std::to_string(kMarginRight) + "\" w:bottom=\"" + std::to_string(kMarginBottom) +
        "\" w:left=\"" + std::to_string(kMarginLeft) + "\" w:header=\"" +
        std::to_string(kHeaderDistance) + "\" w:footer=\"" + std::to_string(kHeaderDistance) +
        "\" w:gutter=\"0\"/></w:sectPr>";

    const std::string wml = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    std::vector<vx::docx::PackagePart> parts = {
        {"[Content_Types].xml",
         std::string(kDecl) +
             "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" "
             "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<Default Extension=\"png\" ContentType=\"image/png\"/>"
             "<Override PartName=\"/word/document.xml\" ContentType=\"" +
             wml + "template.main+xml\"/><Override PartName=\"/word/styles.xml\" ContentType=\"" +
             wml + "styles+xml\"/><Override PartName=\"/word/settings.xml\" ContentType=\"" + wml +
             "settings+xml\"/><Override PartName=\"/word/header1.xml\" ContentType=\"" + wml +
             "header+xml\"/></Types>"},
        {"_rels/.rels",
         std::string(kDecl) +
             "<Relationships "
             "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "<Relationship Id=\"rId1\" Type=\"" +
             rel + "officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
        {"word/document.xml", std::string(kDecl) + "<w:document " + kNs + "><w:body>" + body +
                                  sect + "</w:body></w:document>"},
        {"word/_rels/document.xml.rels",
         std::string(kDecl) +
             "<Relationships "
             "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "<Relationship Id=\"rIdStyles\" Type=\"" +
             rel + "styles\" Target=\"styles.xml\"/><Relationship Id=\"rIdSettings\" Type=\"" +
             rel + "settings\" Target=\"settings.xml\"/><Relationship Id=\"rIdHeader\" Type=\"" +
             rel + "header\" Target=\"header1.xml\"/></Relationships>"},
        {"word/styles.xml", Styles()},
        {"word/settings.xml", std::string(kDecl) + "<w:settings " + kNs +
                                  "><w:defaultTabStop w:val=\"720\"/></w:settings>"},
        {"word/header1.xml", header},
        {"word/_rels/header1.xml.rels",
         std::string(kDecl) +
             "<Relationships "
             "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "<Relationship Id=\"rIdLogo\" Type=\"" +
             rel + "image\" Target=\"media/logo.png\"/></Relationships>"},
        {"word/media/logo.png", ReadText(logoFile)},
    };
    std::string zip, error;
    if (!vx::docx::WriteZip(parts, zip, error))
        Fail("cannot zip the template: " + error);
    const auto document = vx::docx::Document::Load(zip, error);
    if (!document)
        Fail("the template does not load: " + error);
    if (document->BookmarkNames().size() != w.Names().size())
        Fail("the template's bookmarks are not the ones written");
    return zip;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 4) {
        std::cerr << "usage: word_template_writer <recipe> <logo png> <output.dotx>\n";
        return 2;
    }
    try {
        const std::string zip = Package(argv[1], argv[2]);
        std::string error;
        if (!vx::docx::WriteFileAtomically(argv[3], zip, error))
            Fail("cannot write " + std::string(argv[3]) + ": " + error);
    } catch (const std::exception &e) {
        std::cerr << "word_template_writer: " << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
