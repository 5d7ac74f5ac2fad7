#pragma once
#include <QPageSize>
#include <string>

// The printer set-up of a canvas as one value: which printer, how the paper lies, the four
// margins, copies, collation, duplex and paper. Each member is also read and written on its
// own through the canvas, so callers can copy the set-up from one canvas to another setting by
// setting.
namespace vx::printview {

// The device used when no printer is installed: the document can still be previewed and is
// printed into a PDF file.
inline constexpr const char *kPdfDeviceName = "PDF file";

enum class Orientation : int { Portrait = 0, Landscape = 1 };
enum class Duplex : int { Simplex = 1, LongEdge = 2, ShortEdge = 3 };

struct PrinterSettings {
    std::string deviceName = kPdfDeviceName;
    Orientation orientation = Orientation::Portrait;
    QPageSize::PageSizeId paperSize = QPageSize::A4;
    double marginLeft = 1440.0; // twips
    double marginTop = 1440.0;
    double marginRight = 1440.0;
    double marginBottom = 1440.0;
    int copies = 1;
    bool collate = true;
    Duplex duplex = Duplex::Simplex;

    // Twips of the paper as it lies, orientation applied.
    double PaperWidth() const;
    double PaperHeight() const;

    friend bool operator==(const PrinterSettings &, const PrinterSettings &) = default;
};

} // namespace vx::printview
