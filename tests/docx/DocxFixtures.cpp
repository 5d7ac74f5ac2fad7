/*
 * Builds minimal WordprocessingML packages from body and header XML for the docx tests, and reads
 * parts of saved packages back. It also lays documents out with LibreOffice and pdftotext. P, R
 * and Mark compose XML snippets, TemplateParts turns a TemplateSpec into a map of part name to
 * bytes, and Zip packs that map with the program's own zip writer. The conversion helpers depend
 * on soffice being on PATH and give no result without it, which the tests turn into a skip.
 * Otherwise they give one entry per document, in the order given.
 */
#include "tests/docx/DocxFixtures.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <vector>

#include "platform/docx/Package.h"
#include "tests/support/TestEnv.h"

// The process environment, passed on to spawned programs so that timeout can find soffice through
// PATH.
extern char **environ;

namespace fs = std::filesystem;

namespace docxtest {

// Namespace declarations for the w and r prefixes, placed on the root element of the document,
// header and settings parts.
const char *const kW =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

// The paragraph properties are left out when empty and otherwise come first, before the content,
// as WordprocessingML orders them.
std::string P(const std::string &inner, const std::string &pPr) {
    return "<w:p>" + (pPr.empty() ? "" : "<w:pPr>" + pPr + "</w:pPr>") + inner + "</w:p>";
}

// The text goes in as given, so it may carry markup. xml:space="preserve" keeps leading and
// trailing blanks, which the blank-line cases such as R("   ") rely on.
std::string R(const std::string &text, const std::string &rPr) {
    return "<w:r>" + (rPr.empty() ? "" : "<w:rPr>" + rPr + "</w:rPr>") +
           "<w:t xml:space=\"preserve\">" + text + "</w:t></w:r>";
}

// A collapsed bookmark: its start is followed at once by an end carrying the same id.
std::string Mark(int id, const std::string &name) {
    const std::string i = std::to_string(id);
    return "<w:bookmarkStart w:id=\"" + i + "\" w:name=\"" + name + "\"/><w:bookmarkEnd w:id=\"" +
           i + "\"/>";
}

// The main content type is chosen from isTemplate first, and macros only matter for a template.
// The relationship ids are fixed: rId1 settings, rId2 header, rId3 the VBA project. The page is
// 11906 by 16838 twips with 1440 margins, so exact 400-twip lines fit (16838 - 2880) / 400 = 34 to
// a page.
std::map<std::string, std::string> TemplateParts(const TemplateSpec &spec) {
    const std::string decl = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    const std::string mainType =
        spec.isTemplate
            ? (spec.macros ? "application/vnd.ms-word.template.macroEnabledTemplate.main+xml"
                           : "application/vnd.openxmlformats-officedocument.wordprocessingml."
                             "template.main+xml")
            : "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
    std::map<std::string, std::string> parts;
    std::string types =
        decl +
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/word/document.xml\" ContentType=\"" +
        mainType +
        "\"/><Override PartName=\"/word/settings.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+"
        "xml\"/>";
    std::string rels = decl +
                       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                       "relationships\"><Relationship Id=\"rId1\" "
                       "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                       "settings\" Target=\"settings.xml\"/>";
    std::string sect = "<w:sectPr>";
    // An empty header string means no header part, relationship or reference at all.
    if (!spec.header.empty()) {
        types += "<Override PartName=\"/word/header1.xml\" "
                 "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml."
                 "header+xml\"/>";
        rels += "<Relationship Id=\"rId2\" "
                "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                "header\" Target=\"header1.xml\"/>";
        parts["word/header1.xml"] = decl + "<w:hdr " + kW + ">" + spec.header + "</w:hdr>";
        sect += "<w:headerReference w:type=\"default\" r:id=\"rId2\"/>";
    }
    // The macros option adds a bin content type, a vbaProject relationship and a part for it to
    // point at.
    if (spec.macros) {
        types +=
            "<Default Extension=\"bin\" ContentType=\"application/vnd.ms-office.vbaProject\"/>";
        rels += "<Relationship Id=\"rId3\" "
                "Type=\"http://schemas.microsoft.com/office/2006/relationships/vbaProject\" "
                "Target=\"vbaProject.bin\"/>";
        // The length is given explicitly, so all 18 bytes of the literal are kept.
        parts["word/vbaProject.bin"] = std::string("\xD0\xCF\x11\xE0 macro project", 18);
    }
    // Appended last, so that any headerReference precedes pgSz and pgMar inside sectPr.
    sect += "<w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" "
            "w:bottom=\"1440\" w:left=\"1440\" w:header=\"708\" w:footer=\"708\" "
            "w:gutter=\"0\"/></w:sectPr>";
    parts["[Content_Types].xml"] = types + "</Types>";
    // The package-level relationships, which name document.xml as the main part. These are
    // separate from the document's own relationships.
    parts["_rels/.rels"] =
        decl + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
               "relationships\"><Relationship Id=\"rId1\" "
               "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
               "officeDocument\" Target=\"word/document.xml\"/></Relationships>";
    parts["word/_rels/document.xml.rels"] = rels + "</Relationships>";
    parts["word/document.xml"] =
        decl + "<w:document " + kW + "><w:body>" + spec.body + sect + "</w:body></w:document>";
    parts["word/settings.xml"] =
        decl + "<w:settings " + kW + "><w:zoom w:percent=\"100\"/>" + "</w:settings>";
    return parts;
}

// Map order puts "[Content_Types].xml" first, since '[' sorts before '_' and 'w'. A writer failure
// throws std::runtime_error carrying its message.
std::string Zip(const std::map<std::string, std::string> &parts) {
    std::vector<vx::docx::PackagePart> list;
    for (const auto &[name, bytes] : parts)
        list.push_back({name, bytes});
    std::string zip, error;
    if (!vx::docx::WriteZip(list, zip, error))
        throw std::runtime_error(error);
    return zip;
}

std::string MakeTemplate(const TemplateSpec &spec) {
    return Zip(TemplateParts(spec));
}

// Creates missing parent directories and truncates any existing file. A failure to open or write
// is not reported.
void WriteFile(const fs::path &file, const std::string &bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Returns "UNREADABLE: " plus the reason when the package cannot be unzipped, so a failed
// comparison shows why. Returns an empty string when no part has that name.
std::string PartOfBytes(const std::string &package, const std::string &partName) {
    std::vector<vx::docx::PackagePart> parts;
    std::string error;
    if (!vx::docx::ReadZip(package, parts, error))
        return "UNREADABLE: " + error;
    for (const auto &p : parts)
        if (p.name == partName)
            return p.bytes;
    return {};
}

// Reads the file, then looks the part up as PartOfBytes does, with the same "UNREADABLE: " answer
// on a read failure.
std::string PartOf(const fs::path &package, const std::string &partName) {
    std::string bytes, error;
    if (!vx::docx::ReadWholeFile(package, bytes, error))
        return "UNREADABLE: " + error;
    return PartOfBytes(bytes, partName);
}

namespace {

// Splits PATH at colons, falling back to "/usr/bin:/bin" when it is unset. Empty entries are
// skipped rather than read as the current directory. For "a::b", "a" and "b" are checked. Testing
// start <= size lets a trailing entry after the last colon be reached.
bool OnPath(const std::string &program) {
    const char *path = std::getenv("PATH");
    std::string paths = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= paths.size()) {
        const auto colon = paths.find(':', start);
        const std::string dir =
            paths.substr(start, colon == std::string::npos ? colon : colon - start);
        std::error_code ec;
        if (!dir.empty() && fs::exists(fs::path(dir) / program, ec))
            return true;
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    return false;
}

// Runs a program with arguments (no shell) and answers its exit status.
int Run(const std::vector<std::string> &args) {
    // The pointers point into args' strings and stay valid while args lives. posix_spawnp needs
    // the array ended by a null pointer.
    std::vector<char *> argv;
    for (const auto &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp looks argv[0] up on PATH. A spawn or wait failure, or a child ended by a
    // signal, gives -1 rather than an exit status.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

namespace {

// Converts the documents to PDF with LibreOffice in one run and hands each PDF to read, or the
// reason it was not made; false when soffice is not installed.
bool ConvertViaLibreOffice(const std::vector<fs::path> &documents,
                           const std::function<void(const fs::path *pdf, const std::string &failure,
                                                    const fs::path &work)> &read) {
    // Returns false before creating anything, which the callers turn into std::nullopt.
    if (!OnPath("soffice"))
        return false;
    // A fresh profile and output directory for every conversion. read is called while work is
    // still in scope, so files it writes there remain readable.
    vxtest::TempDir work;
    const fs::path profile = work / "profile";
    const fs::path out = work / "out";
    fs::create_directories(out);
    // A profile of its own, so that no user's settings or running instance take part; a time
    // limit, so that a hung conversion fails the test instead of stalling the suite. One run
    // converts them all: LibreOffice's start-up is most of a conversion's time.
    std::vector<std::string> args = {
        "timeout",      "300",
        "soffice",      "-env:UserInstallation=file://" + profile.string(),
        "--headless",   "--norestore",
        "--convert-to", "pdf",
        "--outdir",     out.string()};
    for (const fs::path &document : documents)
        args.push_back(document.string());
    // One exit status covers the whole run, so a nonzero status marks every document failed even
    // if some PDFs were written.
    const int status = Run(args);
    for (const fs::path &document : documents) {
        // The PDF is named after the document's stem, so the documents of one call need distinct
        // stems.
        const fs::path pdf = out / (document.stem().string() + ".pdf");
        if (status != 0 || !fs::exists(pdf))
            read(nullptr, "soffice exit status " + std::to_string(status), work.path());
        else
            read(&pdf, "", work.path());
    }
    return true;
}

} // namespace

// One text per document, in order. A failed conversion puts "CONVERSION FAILED: " and its reason
// in that document's place, so indices still match.
std::optional<std::vector<std::string>>
PdfTextsViaLibreOffice(const std::vector<fs::path> &documents) {
    std::vector<std::string> texts;
    const bool converted = ConvertViaLibreOffice(
        documents, [&texts](const fs::path *pdf, const std::string &failure, const fs::path &work) {
            if (!pdf) {
                texts.push_back("CONVERSION FAILED: " + failure);
                return;
            }
            // With -layout, pdftotext keeps the page layout and ends each page with a form feed,
            // which the page counts in the tests rely on.
            const fs::path text = work / (pdf->stem().string() + ".txt");
            if (Run({"pdftotext", "-layout", pdf->string(), text.string()}) != 0) {
                texts.push_back("CONVERSION FAILED: pdftotext");
                return;
            }
            std::ifstream in(text, std::ios::binary);
            texts.emplace_back(std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>());
        });
    if (!converted)
        return std::nullopt;
    return texts;
}

// A failed document gets an empty word list, which keeps indices aligned but drops the reason.
std::optional<std::vector<std::vector<vxtest::PdfWord>>>
PdfWordsViaLibreOffice(const std::vector<fs::path> &documents) {
    std::vector<std::vector<vxtest::PdfWord>> words;
    const bool converted = ConvertViaLibreOffice(
        documents, [&words](const fs::path *pdf, const std::string &, const fs::path &) {
            words.push_back(pdf ? vxtest::PdfWords(*pdf) : std::vector<vxtest::PdfWord>{});
        });
    if (!converted)
        return std::nullopt;
    return words;
}

// One document gives exactly one entry, so front() always exists once a conversion has run.
std::optional<std::string> PdfTextViaLibreOffice(const fs::path &document) {
    const auto texts = PdfTextsViaLibreOffice({document});
    if (!texts)
        return std::nullopt;
    return texts->front();
}

} // namespace docxtest
