#pragma once
// The object that supplies a report's content: it names the template of a report, hands over
// the template's bytes when the template folder lacks the file, and fills the document of a
// run through the library's header and bookmark members. Any member may set Cancel.

#include <QImage>
#include <string>

class ReportsProvider {
public:
    virtual ~ReportsProvider() = default;
    // The template's name, without folder and extension.
    virtual std::string GetTemplateName(const std::string &ReportName, bool &Cancel) = 0;
    // The whole template (or picture) file.
    virtual std::string GetTemplateData(const std::string &TemplateName, bool &Cancel) = 0;
    // Fills the document of the run in progress.
    virtual void ExecuteReport(const std::string &ReportName, bool &Cancel) = 0;
    // The name a shown document is saved under, without folder and extension, as a user would
    // recognise it; empty leaves the template's name.
    virtual std::string GetDocumentName(const std::string &ReportName) {
        (void)ReportName;
        return {};
    }
    // A picture for an image template whose name begins with "bmp". A provider without
    // pictures cancels, and the picture file's bytes are then asked for instead.
    virtual QImage GetPicture(const std::string &ImageName, bool &Cancel) {
        (void)ImageName;
        Cancel = true;
        return {};
    }
};
