// The header and bookmark members, and the tidy-up after a report has been filled.
#include <cmath>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>

#include "platform/VbDate.h"
#include "platform/VbText.h"
#include "platform/docx/Package.h"
#include "wordoutput/WordOutput.h"
#include "wordoutput/basWordOutput.h"

namespace fs = std::filesystem;
using basWordOutput::Output;

namespace {

// A date whose serial rounds to zero whole days gives empty text, so an unknown time leaves its
// bookmark blank; any other date is shown in local time as the short date, a space, then the long
// time.
std::string FileTimeText(const vx::Date &d) {
    if (vx::RoundHalfEven(d.serial, 0) == 0.0)
        return {};
    const vx::LocalDateTime t = d.ToLocal();
    return vx::ShortDate(t) + " " + vx::LongTime(t); // dd/mm/yyyy hh:mm:ss
}

// Reads the modification time with stat and turns it into local broken-down time; tm_year counts
// from 1900 and tm_mon from zero, so a tm of year 104, month 2 becomes 2004, 3. When stat or
// localtime_r fails, a default Date comes back, and FileTimeText then gives empty text only if
// that date's serial rounds to zero.
vx::Date LastModified(const std::string &path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    std::tm local{};
    const std::time_t seconds = info.st_mtime;
    if (!::localtime_r(&seconds, &local))
        return {};
    return vx::Date::FromLocal({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                local.tm_hour, local.tm_min, local.tm_sec, 0});
}

// "dd mmmm yyyy hh:mm:ss": the long date's month name with a two-digit day.
std::string OutputTimeText(const vx::LocalDateTime &t) {
    // Keeps everything from the long date's first space onward and puts a zero-padded day before
    // it: day 5 with "5 March 2004" gives "05" + " March 2004", then a space and the long time.
    const std::string longDate = vx::LongDate(t); // "5 March 2004"
    const std::string day = (t.day < 10 ? "0" : "") + std::to_string(t.day);
    return day + longDate.substr(longDate.find(' ')) + " " + vx::LongTime(t);
}

} // namespace

// Each bookmark goes through fill, which logs and then calls PopulateBookMark without line
// removal, so a bookmark the template lacks is skipped and its line stays. The fields go in the
// fixed order written here, and the contact fields are the last ones.
void WordOutput::PopulateHeader(std::string Version, std::string JobNumber, std::string JobTitle,
                                std::string ClientName, std::string ClientAdd1,
                                std::string ClientAdd2, std::string ClientAdd3,
                                std::string ClientAdd4, std::string ClientTel,
                                std::string ClientFax, std::string ClientEmail,
                                std::string DesignFilePathName, std::string DesignFileName,
                                std::string DesignFileCreated, std::string DesignFileModified,
                                std::string OutputDateAndTime) {
    auto fill = [this](const char *name, const std::string &value) {
        Output(std::string("PopulateHeader, Before ") + name);
        PopulateBookMark(name, value, false);
    };
    fill("Version", Version);
    fill("JobNumber", JobNumber);
    fill("JobTitle", JobTitle);

    Output("PopulateHeader, Before DesignFile? = '' Check");
    // The design file's name and times are worked out from the path only when all three are empty.
    // If any one was given, all three are used as passed, even the empty ones.
    if (DesignFileName.empty() && DesignFileCreated.empty() && DesignFileModified.empty()) {
        Output("PopulateHeader, DesignFile? Check A");
        if (!DesignFilePathName.empty()) {
            Output("PopulateHeader, DesignFile? Check B");
            DesignFileName = basWordOutput::objCommon->ExtractFileName(DesignFilePathName);
            // A design file that has gone since it was opened keeps its name in the report;
            // its times are simply not known any more.
            std::error_code ec;
            // The error_code overload keeps a missing path or a filesystem error from throwing;
            // either one counts as not existing.
            const bool exists = fs::is_regular_file(DesignFilePathName, ec);
            Output("PopulateHeader, DesignFile? Check C");
            const vx::Date created =
                exists ? basWordOutput::objWinAPI->FileCreationDateTime(DesignFilePathName)
                       : vx::Date{};
            Output("PopulateHeader, DesignFile? Check D");
            DesignFileCreated = FileTimeText(created);
            Output("PopulateHeader, DesignFile? Check E");
            const vx::Date modified = exists ? LastModified(DesignFilePathName) : vx::Date{};
            Output("PopulateHeader, DesignFile? Check F");
            DesignFileModified = FileTimeText(modified);
            Output("PopulateHeader, DesignFile? Check G");
        }
    }
    fill("DesignFileName", DesignFileName);
    fill("DesignFileCreated", DesignFileCreated);
    fill("DesignFileModified", DesignFileModified);

    Output("PopulateHeader, Before OutputDateAndTime check");
    // An empty output time means now, written in the "dd mmmm yyyy hh:mm:ss" form of
    // OutputTimeText.
    if (OutputDateAndTime.empty()) {
        Output("PopulateHeader, During OutputDateAndTime check");
        OutputDateAndTime = OutputTimeText(vx::Now());
    }
    fill("OutputDateAndTime", OutputDateAndTime);

    fill("ClientName", ClientName);
    fill("ClientAdd1", ClientAdd1);
    fill("ClientAdd2", ClientAdd2);
    fill("ClientAdd3", ClientAdd3);
    fill("ClientAdd4", ClientAdd4);

    // The prefix goes on only when the value has text after trimming, and the value itself is not
    // trimmed. " 0123" becomes "Telephone:  0123", while a value of only spaces is filled as it
    // stands, without a prefix.
    auto contact = [&](const char *name, std::string &value, const char *prefix) {
        Output(std::string("PopulateHeader, ") + name + " - A");
        if (!vx::Trim(value).empty()) {
            Output(std::string("PopulateHeader, ") + name + " - B");
            value = prefix + value;
        }
        fill(name, value);
    };
    contact("ClientTel", ClientTel, "Telephone: ");
    contact("ClientFax", ClientFax, "Fax: ");
    contact("ClientEmail", ClientEmail, "Email: ");
}

// Logs the call with its name and value and does nothing when the document has no such bookmark.
// This version returns false on every path.
bool WordOutput::PopulateBookMark(const std::string &BookMarkName, const std::string &BookMarkValue,
                                  bool RemoveBlankBookMarkLines) {
    const std::string call = "PopulateBookMark, BookMarkName = [" + BookMarkName +
                             "], BookMarkValue = [" + BookMarkValue + "]: ";
    Output(call + "{");
    vx::docx::Document &document = RequireDocument();
    Output("PopulateBookMark - A");
    if (document.HasBookmark(BookMarkName)) {
        Output("PopulateBookMark - B");
        Output("PopulateBookMark - C");
        // The bookmark is selected first so that RemoveBlankLine, which acts on the selection,
        // later removes this bookmark's paragraph.
        document.SelectBookmark(BookMarkName);
        Output("PopulateBookMark - D");
        document.SetBookmarkText(BookMarkName, BookMarkValue);
        Output("PopulateBookMark - E");
        if (RemoveBlankBookMarkLines) {
            Output("PopulateBookMark - F");
            // The bookmark is deleted before the blank check, because a paragraph that still holds
            // a bookmark is not treated as blank.
            document.DeleteBookmark(BookMarkName);
            Output("PopulateBookMark - G");
            RemoveBlankLine();
        }
        Output("PopulateBookMark - H");
    }
    Output(call + "}");
    return false;
}

// The extension is the image name's first three characters, padded with spaces to three. "bmpLogo"
// is looked for as "bmpLogo.bmp", and for a missing file ExtractTemplateFile asks the provider for
// the picture "Logo". The method returns false on every path, whether or not the picture went in.
bool WordOutput::PopulateBookMarkWithImage(const std::string &BookMarkName,
                                           const std::string &ImageTemplateName,
                                           bool RemoveBlankBookMarkLines) {
    if (!basWordOutput::IsPlainFileName(ImageTemplateName)) {
        Output("PopulateBookMarkWithImage: the image name [" + ImageTemplateName +
               "] is not a plain file name");
        return false;
    }
    std::string extension = ImageTemplateName.substr(0, 3);
    extension.resize(3, ' ');
    if (!EnsureTemplateFile(ImageTemplateName, extension))
        return false;
    vx::docx::Document &document = RequireDocument();
    if (!document.HasBookmark(BookMarkName))
        return false;
    document.SelectBookmark(BookMarkName);
    std::string picture, error;
    // A picture file that cannot be read is simply left out; the bookmark line is still tidied
    // below.
    if (vx::docx::ReadWholeFile(pathToWordTemplates_ + ImageTemplateName + "." + extension, picture,
                                error))
        document.InsertPicture(BookMarkName, picture); // a picture that cannot go in is left out
    if (RemoveBlankBookMarkLines) {
        document.DeleteBookmark(BookMarkName);
        RemoveBlankLine();
    }
    return false;
}

// Acts on whatever paragraph the current selection is in, so a bookmark must have been selected
// beforehand.
bool WordOutput::RemoveBlankLine() {
    RequireDocument().RemoveSelectedParagraphIfBlank();
    return false;
}

// Always returns false, whatever is removed.
bool WordOutput::RemoveBlankBookMarkLines() {
    Output("RemoveBlankBookMarkLines {");
    vx::docx::Document &document = RequireDocument();
    // Every bookmark is visited once, in order (deleting a name's first one each time, so a name
    // listed twice reaches both), and a paragraph with several goes only when its last one has
    // gone and it is blank. Nothing here adds a bookmark, so the list taken first stays true.
    for (const std::string &name : document.BookmarkNames()) {
        // The selection has to be taken while the bookmark still exists; once it is deleted, the
        // paragraph it marked can no longer be found by name.
        document.SelectBookmark(name);
        document.DeleteBookmark(name);
        document.RemoveSelectedParagraphIfBlank();
    }
    Output("RemoveBlankBookMarkLines }");
    return false;
}
