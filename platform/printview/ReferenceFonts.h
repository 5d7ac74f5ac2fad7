#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

// Page layout is measured once, on a fixed 1440-dpi reference, so that preview, printer and PDF
// break lines and pages at the same places whatever device finally draws them. Fonts are sized
// in twips (one point is 20 twips) and drawn on a painter scaled to twips, never at the
// device's own resolution.
namespace vx::printview {

// A tab in a text advances to the next half inch from where the text starts.
inline constexpr double kTabStopTwips = 720.0;

struct FontSpec {
    std::string name = "Arial";
    double sizePt = 10.0;
    bool bold = false;

    friend bool operator==(const FontSpec &, const FontSpec &) = default;
    friend bool operator<(const FontSpec &a, const FontSpec &b) {
        return std::tie(a.name, a.sizePt, a.bold) < std::tie(b.name, b.sizePt, b.bold);
    }
};

// The installed family that stands in for a font name the reports use: Arial and the old
// sans-serif system font are Liberation Sans, Times New Roman Liberation Serif, Courier New
// Liberation Mono; other names are passed on to fontconfig as they are.
QString ReferenceFamily(const std::string &name);

// The font of a spec with its pixel size in twips, hinting off.
QFont ReferenceFont(const FontSpec &spec);

// Metrics of the reference fonts, cached per spec. Needs a QGuiApplication.
class TextMeasure {
public:
    // Tabs count to the next stop from the start of the text.
    double Width(const FontSpec &font, const QString &text);
    double LineHeight(const FontSpec &font);
    double Ascent(const FontSpec &font);

    // The lines of a text wrapped at word boundaries: the first line to firstWidth (what is
    // left of a line already begun), the others to width; a word longer than a whole line is
    // cut where it stops fitting. "\r\n" ends a line, so n breaks give n + 1 lines, the last
    // one empty when the text ends with a break.
    std::vector<QString> Wrap(const FontSpec &font, const QString &text, double firstWidth,
                              double width);

private:
    const QFontMetricsF &Metrics(const FontSpec &font);
    std::map<FontSpec, std::unique_ptr<QFontMetricsF>> cache_;
};

} // namespace vx::printview
