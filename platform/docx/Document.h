#pragma once
// A WordprocessingML document (DOCX) or template (DOTX) held in memory: opened from a package,
// filled at its bookmarks, tidied and saved as a document. This is what the word output
// library drives in place of a word processor: the calls mirror what a report run needs of
// one (bookmarks by name, a selection that stands at a paragraph, blank-line removal).
//
// Bookmarks are looked for in the body, the headers and the footers, in that order; within a
// part, in document order. That order is the bookmark collection's order.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vx::docx {

namespace detail {
struct Part;
}

class Document {
public:
    ~Document();
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    // Opens a package held in memory. It must be sound: a zip whose content types, package
    // relationships and main part parse, the main part a WordprocessingML document or template
    // with a body. Otherwise nullptr with the reason in `error`.
    static std::unique_ptr<Document> Load(std::string_view package, std::string &error);
    static std::unique_ptr<Document> LoadFile(const std::filesystem::path &file,
                                              std::string &error);
    // Whether the bytes form a sound package (as Load decides).
    static bool IsSoundPackage(std::string_view package, std::string *error = nullptr);

    // The main part's content type names a template (macro-enabled or not).
    bool IsTemplate() const;
    // Turns a template into a document: the main part becomes a document, and every macro
    // part, its relationships and its content types are dropped. A document has no macros.
    void MakeDocumentFromTemplate();
    // The document opens in print layout.
    void SetPrintLayout();

    // Every bookmark name, in collection order (a name that occurs twice is listed twice).
    std::vector<std::string> BookmarkNames() const;
    bool HasBookmark(std::string_view name) const;

    // The selection stands at one paragraph (at first the body's first). Selecting a bookmark
    // moves it to the paragraph where the bookmark starts, or the next paragraph when the
    // bookmark starts between paragraphs. False when there is no such bookmark.
    bool SelectBookmark(std::string_view name);

    // Replaces the bookmark's content by the text. The bookmark stays, collapsed, just before
    // the new text, which takes the format of the character before it (or of the paragraph
    // mark when none precedes it). "\t" is a tab; "\r\n", "\r" and "\n" each break the
    // paragraph. Characters that XML cannot hold are dropped. False when there is no such
    // bookmark.
    bool SetBookmarkText(std::string_view name, std::string_view text);

    // Removes the bookmark (its first occurrence); its text stays. False when missing.
    bool DeleteBookmark(std::string_view name);

    // Whether the selection's paragraph is blank: no text but blanks, tabs and carriage
    // returns, no bookmark starting in it, and nothing else (a picture, field, symbol, line or
    // page break or section break is never blank). A blank one is deleted; the last paragraph
    // of a cell, header, footer or the body, or one that separates two tables, is emptied
    // instead, since the document needs it. The selection then moves to the following
    // paragraph. True when the paragraph was deleted or emptied.
    bool RemoveSelectedParagraphIfBlank();

    // Inserts an embedded inline picture (PNG, JPEG, GIF or BMP bytes) at the bookmark, just
    // after it, at 96 dots per inch. False when the bookmark is missing or the picture's
    // format and size cannot be read.
    bool InsertPicture(std::string_view name, std::string_view imageBytes);

    // What became of an edit at a bookmark.
    enum class Edit { Done, NoBookmark, NotInTable, NoCell, RowNotAdded, NotInBody };

    // Tables are reached through a bookmark inside them (the innermost table that holds it);
    // rows count from 1 and a cell's column is its place in its row. The target row is the
    // bookmark's row - 1 + `rowOffset`. Rows are first added at the table's end, each in the
    // last row's layout with empty cells, until the table reaches the target row (RowNotAdded
    // when that would pass kMaxTableRows); then the cell at (target row, the bookmark's column)
    // takes the text in the format of its first character, its bookmarks kept at its start
    // (NoCell when there is no such cell). The selection moves to the bookmark.
    static constexpr int64_t kMaxTableRows = 32767;
    Edit SetTableCellText(std::string_view name, int64_t rowOffset, std::string_view text);
    // Deletes the innermost table that holds the bookmark.
    Edit DeleteTableAt(std::string_view name);
    // Deletes the page of the body that holds the bookmark: what lies between the hard breaks
    // around it (page breaks, paragraphs that start a page, section breaks to a new page),
    // with the break before it (for the first page, the one after it), so that its
    // neighbours meet at one break.
    Edit DeletePageAt(std::string_view name);
    // Removes the blank lines that end a page of the body (just before a paragraph that starts
    // a page, or at the body's end). They show nothing, and on a page that is already full they
    // would run onto a page of their own, empty but for the header.
    void RemoveBlankLinesEndingPages();

    // The package as bytes, and saved to a file atomically. False with the reason on failure;
    // a failed save leaves any existing file as it was.
    bool SaveToBytes(std::string &package, std::string &error) const;
    bool SaveAs(const std::filesystem::path &file, std::string &error) const;

    // The visible text of the body: paragraphs separated by "\n", tabs as "\t". For checks.
    std::string BodyText() const;

private:
    Document();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace vx::docx
