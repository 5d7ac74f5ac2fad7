#pragma once
// Test templates: WordprocessingML packages assembled from a few lines of XML, and the check
// that a real word processor (LibreOffice, headless) reads what the program writes.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/PdfWords.h"

namespace docxtest {

// Namespace declarations every fixture part uses.
extern const char *const kW;

// <w:p> around the content; a run of plain text; a collapsed bookmark.
std::string P(const std::string &inner, const std::string &pPr = "");
std::string R(const std::string &text, const std::string &rPr = "");
std::string Mark(int id, const std::string &name);

struct TemplateSpec {
    TemplateSpec(std::string body_, std::string header_ = {}, bool macros_ = false)
        : body(std::move(body_)), header(std::move(header_)), macros(macros_) {}
    std::string body;       // the body's block content (before the section properties)
    std::string header;     // the default header's block content; none when empty
    bool macros = false;    // a macro project part, as a macro-enabled template carries
    bool isTemplate = true; // the main part's content type: template or document
};

// The package's parts by name.
std::map<std::string, std::string> TemplateParts(const TemplateSpec &spec);
// The zipped package.
std::string Zip(const std::map<std::string, std::string> &parts);
std::string MakeTemplate(const TemplateSpec &spec);
void WriteFile(const std::filesystem::path &file, const std::string &bytes);

// The part's text as stored in a package file.
std::string PartOf(const std::filesystem::path &package, const std::string &partName);
std::string PartOfBytes(const std::string &package, const std::string &partName);

// Converts the document with LibreOffice (headless, a throwaway profile, a time limit) and
// answers the PDF's text through pdftotext. Nothing when soffice is not installed; a failed
// conversion gives the text "CONVERSION FAILED: ..." so that the caller's check fails.
std::optional<std::string> PdfTextViaLibreOffice(const std::filesystem::path &document);
// The same for several documents (of different file names) in one LibreOffice run, their texts
// in the documents' order.
std::optional<std::vector<std::string>>
PdfTextsViaLibreOffice(const std::vector<std::filesystem::path> &documents);
// The same, each document's words where LibreOffice lays them out (no words for a document it
// did not convert).
std::optional<std::vector<std::vector<vxtest::PdfWord>>>
PdfWordsViaLibreOffice(const std::vector<std::filesystem::path> &documents);

} // namespace docxtest
