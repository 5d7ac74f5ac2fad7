/*
 * Records a report into a PageModel: each call places text runs, lines and pictures on the current
 * page at twips positions, measured with TextMeasure. StartDoc resets the model and takes the page
 * size from the settings, output moves a current position down the page, and EndDoc closes any
 * table and then stamps the footers on every page. When output runs past the bottom margin,
 * ContinuePage opens a new page and runs the owner's furniture callback while the output's own
 * font and pen are saved. Overlays temporarily redirect output to an existing page, and PrintDoc
 * hands the finished model to the attached target.
 */
#include "PrintCanvas.h"

#include "CanvasTable.h"
#include "PrintViewError.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace vx::printview {
namespace {

// A picture's natural size in twips: one pixel counts as 15 twips.
constexpr int kPixelTwips = 15;
// The longest paragraph kept whole on one page.
constexpr std::size_t kShortParagraphLines = 3;

// Whether the picture has no more than 256 colours; stops at the 257th.
bool HasFewColours(const QImage &picture) {
    // Any other format is converted, so each pixel is read below as one 32-bit QRgb.
    const QImage rgb = picture.hasAlphaChannel() || picture.depth() != 32
                           ? picture.convertToFormat(QImage::Format_ARGB32)
                           : picture;
    constexpr std::size_t kMostColours = 256;
    std::vector<QRgb> seen;
    seen.reserve(kMostColours);
    QRgb last = 0;
    bool any = false;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = line[x];
            // A run of the same pixel skips the linear search in seen; only a change of colour is
            // looked up.
            if (any && pixel == last)
                continue;
            any = true;
            last = pixel;
            if (std::find(seen.begin(), seen.end(), pixel) != seen.end())
                continue;
            // Up to 256 distinct colours are allowed; only a 257th distinct one fails.
            if (seen.size() == kMostColours)
                return false;
            seen.push_back(pixel);
        }
    }
    return true;
}

} // namespace

PrintCanvas::PrintCanvas() {
    x_ = settings_.marginLeft;
    y_ = settings_.marginTop;
}

PrintCanvas::~PrintCanvas() = default;

// ---- document ----

void PrintCanvas::DocName(const std::string &name) {
    model_.jobName = name;
}

std::string PrintCanvas::DocName() const {
    return model_.jobName;
}

// The job name survives the reset. Paper size and orientation are copied into the model now, so
// later settings changes do not alter this document's pages, and it starts with one empty page.
void PrintCanvas::StartDoc() {
    const std::string jobName = model_.jobName;
    model_ = PageModel{};
    model_.jobName = jobName;
    model_.pageWidth = PageWidth();
    model_.pageHeight = PageHeight();
    model_.paperSize = settings_.paperSize;
    model_.orientation = settings_.orientation;
    model_.pages.emplace_back();
    table_.reset();
    overlay_.reset();
    continuationFurniture_ = nullptr;
    docOpen_ = true;
    page_ = 0;
    x_ = settings_.marginLeft;
    y_ = settings_.marginTop;
    lineHeight_ = 0.0;
}

void PrintCanvas::EndDoc() {
    if (!docOpen_)
        throw PrintViewError("EndDoc: no document is open");
    // An open table is drawn before the footers, so its pages exist when every page gets its
    // footer.
    if (table_)
        EndTable();
    DrawFooters();
    continuationFurniture_ = nullptr;
    docOpen_ = false;
}

void PrintCanvas::NewPage() {
    if (!docOpen_)
        throw PrintViewError("NewPage: no document is open");
    if (overlay_)
        throw PrintViewError("NewPage: not allowed in an overlay");
    // Unlike ContinuePage, this break runs no furniture callback.
    BreakPage();
}

int PrintCanvas::PageCount() const {
    return model_.PageCount();
}

void PrintCanvas::FooterFontName(const std::string &name) {
    footerFont_.name = name;
}

void PrintCanvas::FooterFontSize(double points) {
    if (!(points > 0.0))
        throw PrintViewError("FooterFontSize: the size must be above 0");
    footerFont_.sizePt = points;
}

void PrintCanvas::Footer(const std::string &text) {
    footer_ = text;
}

void PrintCanvas::OnContinuationPage(std::function<void()> drawFurniture) {
    continuationFurniture_ = std::move(drawFurniture);
}

bool PrintCanvas::NeedsNewPage(double height) const {
    // On a page with nothing but its furniture above, breaking again would not help.
    return !overlay_ && y_ + height > BottomEdge() && y_ > settings_.marginTop;
}

void PrintCanvas::KeepTogether(double height) {
    if (!docOpen_)
        throw PrintViewError("KeepTogether: no document is open");
    if (lineHeight_ > 0.0)
        EndLine();
    // Any partly written line is ended first, so the height is measured from the top of a fresh
    // line.
    if (NeedsNewPage(height))
        ContinuePage();
}

double PrintCanvas::ParagraphHeight(const std::string &text) {
    // Every line, the first included, gets the full width between the margins, whatever the
    // current X.
    const double width = RightEdge() - settings_.marginLeft;
    const std::vector<QString> lines =
        measure_.Wrap(font_, QString::fromStdString(text), width, width);
    double height = 0.0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        // An empty last line is only the end of the paragraph's last line.
        if (i + 1 < lines.size() || !lines[i].isEmpty())
            height += measure_.LineHeight(font_);
    return height;
}

void PrintCanvas::ContinuePage() {
    BreakPage();
    // drawingFurniture_ stops furniture that itself overflows from breaking again and recursing
    // into the callback.
    if (!continuationFurniture_ || drawingFurniture_)
        return;
    // The furniture sets its own fonts and colours; the output it interrupted goes on in its
    // own.
    const FontSpec font = font_;
    const BgrColor lineColor = lineColor_;
    const int penWidth = penWidth_;
    const double x = x_;
    drawingFurniture_ = true;
    try {
        continuationFurniture_();
    } catch (...) {
        drawingFurniture_ = false;
        throw;
    }
    drawingFurniture_ = false;
    // A line left open by the furniture is ended. X is restored but Y is not, so the output
    // continues below the furniture.
    if (lineHeight_ > 0.0)
        EndLine();
    font_ = font;
    lineColor_ = lineColor;
    penWidth_ = penWidth;
    x_ = x;
}

void PrintCanvas::StartOverlay(int page) {
    if (overlay_)
        throw PrintViewError("StartOverlay: an overlay is already open");
    if (page < 1 || page > PageCount())
        throw PrintViewError("StartOverlay: there is no page " + std::to_string(page));
    // Only page, position and line height are saved; the overlay writes at the current X and Y,
    // now on the chosen page (page_ is 0-based).
    overlay_ = OverlayState{page_, x_, y_, lineHeight_};
    page_ = page - 1;
    lineHeight_ = 0.0;
}

void PrintCanvas::EndOverlay() {
    if (!overlay_)
        throw PrintViewError("EndOverlay: no overlay is open");
    page_ = overlay_->page;
    x_ = overlay_->x;
    y_ = overlay_->y;
    lineHeight_ = overlay_->lineHeight;
    overlay_.reset();
}

void PrintCanvas::DrawFooters() {
    if (footer_.empty())
        return;
    const QStringList parts = QString::fromStdString(footer_).split(QLatin1Char('|'));
    const double lineHeight = measure_.LineHeight(footerFont_);
    // In the middle of the bottom margin.
    const double y = BottomEdge() + (settings_.marginBottom - lineHeight) / 2.0;
    for (Page &page : model_.pages) {
        // Parts beyond the third are ignored; an empty part leaves its position blank.
        for (int i = 0; i < std::min<int>(3, static_cast<int>(parts.size())); ++i) {
            const QString &part = parts[i];
            if (part.isEmpty())
                continue;
            const double width = measure_.Width(footerFont_, part);
            double x = settings_.marginLeft;
            if (i == 1)
                x = (settings_.marginLeft + RightEdge() - width) / 2.0;
            else if (i == 2)
                x = RightEdge() - width;
            PlaceRun(page, x, y, part, footerFont_, kBlack, x);
        }
    }
}

// ---- layout ----

void PrintCanvas::MarginLeft(const Length &length) {
    settings_.marginLeft = length.Twips();
}

void PrintCanvas::MarginTop(const Length &length) {
    settings_.marginTop = length.Twips();
}

void PrintCanvas::MarginRight(const Length &length) {
    settings_.marginRight = length.Twips();
}

void PrintCanvas::MarginBottom(const Length &length) {
    settings_.marginBottom = length.Twips();
}

void PrintCanvas::CurrentX(const Length &x) {
    x_ = x.Twips();
}

// The line height is reset, so text written before the jump does not push the next EndLine down.
void PrintCanvas::CurrentY(const Length &y) {
    y_ = y.Twips();
    lineHeight_ = 0.0;
}

void PrintCanvas::FontName(const std::string &name) {
    if (name.empty())
        throw PrintViewError("FontName: no font name given");
    font_.name = name;
}

void PrintCanvas::FontSize(double points) {
    if (!(points > 0.0) || points > 1638.0)
        throw PrintViewError("FontSize: " + std::to_string(points) + " points is not a font size");
    font_.sizePt = points;
}

void PrintCanvas::FontBold(bool bold) {
    font_.bold = bold;
}

void PrintCanvas::HeaderBorder(int border) {
    if (border != 0)
        throw PrintViewError("HeaderBorder: only 0 (no border) is drawn");
}

// ---- output ----

Page &PrintCanvas::CurrentPage() {
    // at() throws std::out_of_range rather than writing past the page list.
    return model_.pages.at(static_cast<std::size_t>(page_));
}

void PrintCanvas::RequireOutput(const char *operation) const {
    // An open overlay allows output even after EndDoc.
    if (!docOpen_ && !overlay_)
        throw PrintViewError(std::string(operation) + ": no document is open");
}

void PrintCanvas::BreakPage() {
    // A page is appended only when page_ is the last one; otherwise the break moves onto the
    // existing next page.
    if (page_ + 1 >= PageCount())
        model_.pages.emplace_back();
    ++page_;
    x_ = settings_.marginLeft;
    y_ = settings_.marginTop;
    lineHeight_ = 0.0;
}

double PrintCanvas::LineHeight() {
    // A line with no text yet still advances by one line of the current font.
    return std::max(lineHeight_, measure_.LineHeight(font_));
}

void PrintCanvas::EndLine() {
    y_ += LineHeight();
    x_ = settings_.marginLeft;
    lineHeight_ = 0.0;
}

double PrintCanvas::PlaceRun(Page &page, double x, double y, const QString &text,
                             const FontSpec &font, BgrColor color, double tabOrigin) {
    const double lineHeight = measure_.LineHeight(font);
    const double ascent = measure_.Ascent(font);
    const QStringList pieces = text.split(QLatin1Char('\t'));
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            x = tabOrigin + (std::floor((x - tabOrigin) / kTabStopTwips) + 1.0) * kTabStopTwips;
        // An empty piece adds no run, but the tab before it has already moved x.
        if (pieces[i].isEmpty())
            continue;
        const double width = measure_.Width(font, pieces[i]);
        page.items.emplace_back(TextRun{x, y, width, lineHeight, ascent, pieces[i], font, color});
        x += width;
    }
    return x;
}

void PrintCanvas::Text(const std::string &text) {
    RequireOutput("Text");
    const double left = settings_.marginLeft;
    const std::vector<QString> lines =
        measure_.Wrap(font_, QString::fromStdString(text), RightEdge() - x_, RightEdge() - left);
    const double height = measure_.LineHeight(font_);
    // A paragraph of two or three lines starting on a line of its own is never split: it
    // goes whole onto the next page when its last line would not fit.
    std::size_t written = 0, through = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].isEmpty()) {
            ++written;
            through = i + 1;
        }
    // Example, with a 240-twip line and 500 twips left above the bottom margin: a three-line
    // paragraph needs 720, which does not fit, but its first line does, so the whole paragraph
    // moves to a new page. A paragraph whose first line does not fit is left to the per-line break
    // below.
    if (lineHeight_ == 0.0 && written >= 2 && written <= kShortParagraphLines &&
        NeedsNewPage(static_cast<double>(through) * height) && !NeedsNewPage(height)) {
        const double x = x_;
        ContinuePage();
        // The output keeps its column on the new page but never starts left of the margin.
        x_ = std::max(x, left);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Empty lines still advance Y through this EndLine, so blank lines take up space.
        if (i > 0)
            EndLine();
        if (lines[i].isEmpty())
            continue;
        // Output reaching the bottom margin goes on at the top of a new page; an overlay
        // stays on its page.
        if (lineHeight_ == 0.0 && NeedsNewPage(height)) {
            const double x = x_;
            ContinuePage();
            x_ = std::max(x, left);
        }
        x_ = PlaceRun(CurrentPage(), x_, y_, lines[i], font_, kBlack, left);
        lineHeight_ = std::max(lineHeight_, height);
    }
}

void PrintCanvas::PrintParagraph(const std::string &text) {
    Text(text);
    // The line is ended only when something is on it, so an empty text adds no blank line;
    // TextLine ends the line always.
    if (lineHeight_ > 0.0)
        EndLine();
}

void PrintCanvas::TextLine(const std::string &text) {
    Text(text);
    EndLine();
}

void PrintCanvas::LineColor(BgrColor color) {
    // Only the low 24 bits, the blue, green and red bytes, are kept.
    lineColor_ = color & 0xFFFFFFu;
}

void PrintCanvas::PenWidth(int width) {
    if (width < 0)
        throw PrintViewError("PenWidth: a pen width cannot be negative");
    penWidth_ = width;
}

void PrintCanvas::DrawLine(const Length &x1, const Length &y1, const Length &x2, const Length &y2) {
    RequireOutput("DrawLine");
    CurrentPage().items.emplace_back(LineShape{x1.Twips(), y1.Twips(), x2.Twips(), y2.Twips(),
                                               lineColor_, static_cast<double>(penWidth_)});
}

void PrintCanvas::DrawPicture(const QImage &picture, const Length &left, const Length &top,
                              const Length &width, const Length &height) {
    RequireOutput("DrawPicture");
    if (picture.isNull())
        throw PrintViewError("DrawPicture: the picture is empty");
    const double naturalWidth = static_cast<double>(picture.width()) * kPixelTwips;
    const double naturalHeight = static_cast<double>(picture.height()) * kPixelTwips;
    // A report draws the same picture on every page: it is looked at once.
    if (picture.cacheKey() != flatPictureKey_) {
        flatPictureKey_ = picture.cacheKey();
        flatPicture_ = HasFewColours(picture);
    }
    CurrentPage().items.emplace_back(
        PictureShape{left.Twips(), top.Twips(), width.PictureTwips(naturalWidth),
                     height.PictureTwips(naturalHeight), picture, flatPicture_});
}

// ---- printer set-up ----

void PrintCanvas::Settings(const PrinterSettings &settings) {
    if (settings.copies < 1)
        throw PrintViewError("Copies: at least one copy is printed");
    settings_ = settings;
}

void PrintCanvas::Orientation(vx::printview::Orientation orientation) {
    if (orientation != Orientation::Portrait && orientation != Orientation::Landscape)
        throw PrintViewError("Orientation: 0 portrait or 1 landscape");
    settings_.orientation = orientation;
}

void PrintCanvas::PaperSize(QPageSize::PageSizeId paper) {
    // Custom is rejected because an id alone gives no dimensions.
    if (!QPageSize(paper).isValid() || paper == QPageSize::Custom)
        throw PrintViewError("PaperSize: not a known paper size");
    settings_.paperSize = paper;
}

void PrintCanvas::Copies(int copies) {
    if (copies < 1)
        throw PrintViewError("Copies: at least one copy is printed");
    settings_.copies = copies;
}

// The checks run in this order: ended document, non-empty model, a 1-based inclusive page range
// within the document, attached target.
void PrintCanvas::PrintDoc(int fromPage, int toPage) {
    if (docOpen_)
        throw PrintViewError("PrintDoc: the document has not ended");
    if (PageCount() == 0)
        throw PrintViewError("PrintDoc: there is no document to print");
    if (fromPage < 1 || toPage > PageCount() || fromPage > toPage)
        throw PrintViewError("PrintDoc: pages " + std::to_string(fromPage) + " to " +
                             std::to_string(toPage) + " are not in the document of " +
                             std::to_string(PageCount()) + " pages");
    if (target_ == nullptr)
        throw PrintViewError("PrintDoc: no printer is attached");
    target_->PrintPages(model_, settings_, fromPage, toPage);
}

} // namespace vx::printview
