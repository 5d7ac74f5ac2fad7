// The table and page members: cells filled relative to a bookmark, tables and pages deleted
// through the bookmarks they hold.
#include "platform/ui/MessageService.h"
#include "wordoutput/WordOutput.h"
#include "wordoutput/basWordOutput.h"

using Edit = vx::docx::Document::Edit;

namespace {

// A missing bookmark is no error; what else the document refused ends the member.
void Check(Edit result, const std::string &name) {
    // Done and NoBookmark return quietly, so a template without an optional bookmark leaves the
    // run going. Each refusal listed below becomes a WordOutputError with kDocumentFailure naming
    // the bookmark, which ends the calling member and reaches its caller.
    switch (result) {
    case Edit::Done:
    case Edit::NoBookmark:
        return;
    case Edit::NotInTable:
        throw WordOutputError(WordOutputError::kDocumentFailure,
                              "The bookmark " + name + " is not in a table");
    case Edit::NoCell:
        throw WordOutputError(WordOutputError::kDocumentFailure,
                              "The table at the bookmark " + name + " has no such cell");
    case Edit::RowNotAdded:
        throw WordOutputError(WordOutputError::kDocumentFailure,
                              "No more rows can be added to the table at the bookmark " + name);
    case Edit::NotInBody:
        throw WordOutputError(WordOutputError::kDocumentFailure,
                              "The bookmark " + name + " is not in the document's pages");
    }
}

} // namespace

bool WordOutput::PopulateBookMarkInTable(int32_t Row, const std::string &BookMarkName,
                                         const std::string &BookMarkValue) {
    // No HasBookmark test is needed here: a missing bookmark comes back from the document as
    // NoBookmark, which Check lets through.
    Check(RequireDocument().SetTableCellText(BookMarkName, Row, BookMarkValue), BookMarkName);
    return false;
}

bool WordOutput::PopulateBookMarksInTableRow(int32_t Row, const TextList &BookMarkNames,
                                             const TextList &BookMarkValues) {
    vx::docx::Document &document = RequireDocument();
    // Names and values share an index, and a value is fetched only for a bookmark the document
    // holds. With names at 1..3 and values at 1..2, a third bookmark that exists makes at(3) raise
    // Subscript out of range, while a missing one is passed over.
    for (int32_t i = BookMarkNames.lowerBound; i <= BookMarkNames.upperBound(); ++i) {
        const std::string &name = BookMarkNames.at(i);
        if (document.HasBookmark(name))
            Check(document.SetTableCellText(name, Row, BookMarkValues.at(i)), name);
    }
    return false;
}

bool WordOutput::PopulateBookMarksInTable(const TextList &BookMarkNames,
                                          const TextGrid &BookMarkValues) {
    vx::docx::Document &document = RequireDocument();
    // Every grid row is tried for every name. The row index goes to the document as the offset,
    // and the name's index doubles as the column, so the grid's column bounds must match the
    // names' bounds. With rowLowerBound 1, filling starts at the bookmark's own row, and a name at
    // index 0 with columnLowerBound 1 raises Subscript out of range.
    for (int32_t r = BookMarkValues.rowLowerBound; r <= BookMarkValues.rowUpperBound(); ++r) {
        for (int32_t i = BookMarkNames.lowerBound; i <= BookMarkNames.upperBound(); ++i) {
            const std::string &name = BookMarkNames.at(i);
            if (!document.HasBookmark(name))
                continue;
            const Edit result = document.SetTableCellText(name, r, BookMarkValues.at(r, i));
            if (result != Edit::NoCell) // a cell that is not there is passed over
                Check(result, name);
        }
    }
    return false;
}

void WordOutput::PopulateTable(const std::string & /*TableName*/, const TextGrid &TableValues) {
    for (int32_t i = TableValues.rowLowerBound; i <= TableValues.rowUpperBound(); ++i)
        for (int32_t j = TableValues.columnLowerBound; j <= TableValues.columnUpperBound(); ++j) {
            vx::ui::MessageRequest request;
            request.prompt = "TODO: (" + std::to_string(i) + ", " + std::to_string(j) + ") = [" +
                             TableValues.at(i, j) + "]";
            request.style = vx::ui::vbOKOnly;
            request.title = basWordOutput::kTitle;
            vx::ui::ShowMessage(request);
        }
}

bool WordOutput::DeleteTablesByBookMarks(const TextList &BookMarkNames) {
    vx::docx::Document &document = RequireDocument();
    // Deletions go in list order straight over items, so lowerBound plays no part. A refusal stops
    // the loop with the earlier tables already deleted.
    for (const std::string &name : BookMarkNames.items)
        Check(document.DeleteTableAt(name), name);
    return false;
}

bool WordOutput::DeletePagesByBookMarks(const TextList &BookMarkNames) {
    vx::docx::Document &document = RequireDocument();
    // As with tables, a missing bookmark is passed over. A bookmark outside the pages raises the
    // NotInBody error after the earlier pages are already gone.
    for (const std::string &name : BookMarkNames.items)
        Check(document.DeletePageAt(name), name);
    return false;
}
