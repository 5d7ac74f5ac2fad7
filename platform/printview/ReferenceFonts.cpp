/*
 * Measures text on a fixed 1440-dpi image, so one pixel is one twip: font names are mapped to
 * installed families, specs become hinting-free fonts sized in twips, and TextMeasure caches one
 * QFontMetricsF per spec. Width adds tab stops to those metrics, and Wrap breaks text into lines
 * with Width, so every length here is in twips.
 */
#include "platform/printview/ReferenceFonts.h"

#include "platform/printview/Lengths.h"

#include <QImage>
#include <QStringList>
#include <cmath>

namespace vx::printview {
namespace {

// A device of 1440 dots per inch: one pixel is one twip.
const QImage &ReferenceDevice() {
    // Made once, on first use; 1440 / 0.0254 rounds to 56693 dots per metre.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = static_cast<int>(std::lround(kTwipsPerInch / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

} // namespace

QString ReferenceFamily(const std::string &name) {
    const QString family = QString::fromStdString(name).trimmed();
    const QString key = family.toLower();
    // Compared trimmed and lower-cased, so " ARIAL" also maps; other names come back trimmed with
    // their case kept.
    if (key == "arial" || key == "ms sans serif" || key == "helvetica")
        return QStringLiteral("Liberation Sans");
    if (key == "times new roman")
        return QStringLiteral("Liberation Serif");
    if (key == "courier new")
        return QStringLiteral("Liberation Mono");
    return family;
}

QFont ReferenceFont(const FontSpec &spec) {
    QFont font(ReferenceFamily(spec.name));
    // 10 pt × 20 = 200 pixels, 200 twips on the reference device; at least 1 pixel for tiny sizes.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(spec.sizePt * kTwipsPerPoint))));
    font.setBold(spec.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

const QFontMetricsF &TextMeasure::Metrics(const FontSpec &font) {
    // operator[] adds an empty slot for a new spec, filled once below; specs share an entry only
    // when name, size and bold all match exactly.
    auto &slot = cache_[font];
    if (!slot)
        slot = std::make_unique<QFontMetricsF>(ReferenceFont(font), &ReferenceDevice());
    return *slot;
}

double TextMeasure::Width(const FontSpec &font, const QString &text) {
    if (!text.contains(QLatin1Char('\t')))
        return Metrics(font).horizontalAdvance(text);
    double x = 0.0;
    const QStringList pieces = text.split(QLatin1Char('\t'));
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            x = (std::floor(x / kTabStopTwips) + 1.0) * kTabStopTwips;
        x += Metrics(font).horizontalAdvance(pieces[i]);
    }
    return x;
}

double TextMeasure::LineHeight(const FontSpec &font) {
    return Metrics(font).lineSpacing();
}

double TextMeasure::Ascent(const FontSpec &font) {
    return Metrics(font).ascent();
}

std::vector<QString> TextMeasure::Wrap(const FontSpec &font, const QString &text, double firstWidth,
                                       double width) {
    std::vector<QString> lines;
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = normalised.split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        const std::size_t linesBefore = lines.size();
        QString line;
        bool continuation = false; // a line made by wrapping drops its leading blanks
        const int n = static_cast<int>(paragraph.size());
        int i = 0;
        while (i < n) {
            // firstWidth applies only until the first line of the whole text is produced, not
            // again for each paragraph.
            const double available = lines.empty() ? firstWidth : width;
            int j = i;
            while (j < n && paragraph[j] == QLatin1Char(' '))
                ++j;
            while (j < n && paragraph[j] != QLatin1Char(' '))
                ++j;
            QString piece = paragraph.mid(i, j - i);
            if (line.isEmpty() && continuation) {
                while (!piece.isEmpty() && piece.front() == QLatin1Char(' '))
                    piece.remove(0, 1);
            }
            if (Width(font, line + piece) <= available) {
                line += piece;
                i = j;
            } else if (!line.isEmpty()) {
                // i is not advanced here, so the same piece is tried again on the fresh line.
                lines.push_back(line);
                line.clear();
                continuation = true;
            } else if (available < width) {
                // Not even one word fits after the text already on the line: start below.
                lines.push_back(QString());
                continuation = true;
            } else {
                // A word wider than a whole line is cut where it stops fitting.
                int k = 1;
                // k starts at 1 so each cut line takes at least one character, which keeps the
                // loop moving even when one character is wider than the line.
                while (k < piece.size() && Width(font, piece.left(k + 1)) <= available)
                    ++k;
                lines.push_back(piece.left(k));
                // Skips the blanks stripped from the piece plus the k characters kept: piece "
                // abcdef" stripped to "abcdef" with k 3 moves i by 5.
                i += static_cast<int>(paragraph.mid(i, j - i).size() - piece.size()) + k;
                continuation = true;
            }
        }
        // An empty paragraph still yields one empty line, so no break is lost.
        if (!line.isEmpty() || lines.size() == linesBefore)
            lines.push_back(line);
    }
    return lines;
}

} // namespace vx::printview
