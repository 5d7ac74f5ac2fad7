#pragma once
// What the wizard's results page shows, as data: every label's text, colour, visibility and
// top, and which lines of the grey group frames are drawn, worked out from the design data and
// a design's results. Each call starts from the page's designed state, so a second call
// after the reinforcement was switched never keeps a row hidden or moved by the first. The page
// applies the answer to its controls; tests read it without a window.
//
// Positions are twips from the page's top left corner. Colours are blue-green-red values; a
// value with the high bit set is a system colour.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DesignResultRows.h"

namespace wizard {

inline constexpr uint32_t kResultsBlue = 0xFF0000u;
inline constexpr uint32_t kResultsRed = 0x0000FFu;
inline constexpr uint32_t kResultsGreen = 0x00C000u;
// The default text colour of a caption.
inline constexpr uint32_t kResultsCaptionColour = 0x80000012u;

struct ResultsLabel {
    enum class Align { Left, Right, Centre };
    enum class Style { Plain, Bold, Title };

    std::string name;
    int left_tw = 0;
    int top_tw = 0;
    int width_tw = 0;  // 0: the label sizes itself to its text
    int height_tw = 0; // 0: one line
    Align align = Align::Left;
    Style style = Style::Plain;
    std::string text;
    uint32_t colour = kResultsCaptionColour;
    bool visible = true;

    // The check-ratio display writes through these.
    void Caption(const std::string &caption) { text = caption; }
    uint32_t ForeColor() const { return colour; }
    void ForeColor(uint32_t value) { colour = value; }
};

// The rows of the check table, top to bottom: their label stems.
inline constexpr auto kCheckRowStems =
    std::to_array<const char *>({"ConStageSpan", "UltMoment", "ShearBond", "VertShear", "PuchShear",
                                 "ImpDef", "TotDef", "FireMoment", "FireIns"});
static_assert(kCheckRowStems.size() == results::kCheckRowCount, "a stem for every check row");
inline constexpr int kFirstRowTop_tw = 3660;
inline constexpr int kRowStep_tw = 240;

// A group frame: a rectangle of thin grey lines, five line controls from firstLine, with a gap
// in its top edge where its heading label sits.
struct ResultsFrame {
    const char *heading;
    int left_tw, right_tw, top_tw, bottom_tw;
    int firstLine; // Line<firstLine> to Line<firstLine + 4>
};
inline constexpr std::array<ResultsFrame, 6> kResultsFrames{{
    {"lblCapSlabDetails", 60, 2100, 1500, 3060, 1},
    {"lblCapDeckDetails", 2190, 4350, 1500, 2220, 6},
    {"lblCapConcreteDetails", 4440, 6840, 1500, 3060, 11},
    {"lblCapEndAnchors", 2190, 4350, 2460, 3060, 16},
    {"lblCapFireDetails", 6930, 9900, 1260, 3060, 21},
    // Its foot is where a row after the check table's last would stand.
    {"lblCapDesignDetails", 60, 9900, 3360, kFirstRowTop_tw + kRowStep_tw *results::kCheckRowCount,
     26},
}};

class ResultsLayout {
public:
    // The page as designed: every label at its home place with its designed text and colour,
    // the reinforcement message hidden, every frame line drawn.
    static ResultsLayout Home();

    ResultsLabel &operator[](std::string_view name);
    const ResultsLabel &at(std::string_view name) const;
    const std::vector<ResultsLabel> &labels() const { return labels_; }

    // Line1 to Line30: whether each is drawn (index 0 is Line1).
    std::array<bool, 30> lineVisible{};

    // The five labels of a check row (1 to results::kCheckRowCount): caption, unit, critical
    // value, capacity, ratio.
    static std::array<std::string, 5> RowLabels(int row);

    // The input lines of the groups: each line's caption label and value label. The values of
    // a group stand in one column, at one left.
    struct InputLineLabels {
        std::string caption, value;
    };
    static std::vector<InputLineLabels> InputLines();

private:
    void add(ResultsLabel label);
    std::vector<ResultsLabel> labels_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

// What the page shows for the design data as they stand and the results of their design run.
// Reads only: runs no design and changes no data.
ResultsLayout LayOutResults(const results::DesignResults &results);

} // namespace wizard
