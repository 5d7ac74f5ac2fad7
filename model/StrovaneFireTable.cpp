#include "model/StrovaneFireTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "common/clsCommon.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/ModelEnvironment.h"
#include "model/ReferenceDataChecks.h"
#include "platform/Variant.h"
#include "platform/VbText.h"
#include "platform/WholeFile.h"

std::unique_ptr<StrovaneFireTable> g_objStrovaneFireTable;

namespace {

// The longest span capacity a row may give (m).
constexpr float kLongestFireSpan_m = 50.0f;

// The profile data file whose decks a group's depths are judged against.
constexpr const char *kProfileDataFileName = "DECKPROP.BIN";

std::string_view Left4(std::string_view text) {
    return text.substr(0, 4);
}

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A rating as the table holds it: a number with one decimal; a text that is not a number, or
// whose number is too large to format, is kept as it is (the rows' checks refuse it).
std::string RatingText(std::string_view text) {
    try {
        return vx::Format(vx::Variant(std::string(text)), "0.0");
    } catch (const vx::VbError &) {
        return std::string(text);
    }
}

int32_t WholeNumber(double value) {
    if (!std::isfinite(value))
        return 0;
    const double down = std::floor(value);
    const double diff = value - down;
    double whole = down;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(down, 2.0) != 0.0))
        whole = down + 1.0;
    if (whole > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (whole < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}

bool FieldMatches(const std::string &argument, std::string_view value) {
    return argument == StrovaneFireTable::kWildcard || argument == value;
}

constexpr std::string_view kRootEnd = "</StrovaneFireTable>";
constexpr std::string_view kBlanks = " \t\r\n";

bool NameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == ':' || c == '-' || c == '.';
}

// Whether what follows a tag's name is blanks and attributes alone (name="value" or
// name='value'), as XML writers leave them on a root element (xmlns:xsi="...").
bool OnlyAttributes(std::string_view rest) {
    std::size_t i = 0;
    auto blanks = [&rest, &i] {
        const std::size_t from = i;
        while (i < rest.size() && kBlanks.find(rest[i]) != std::string_view::npos)
            ++i;
        return i > from;
    };
    for (;;) {
        const bool apart = blanks();
        if (i == rest.size())
            return true;
        if (!apart)
            return false;
        const std::size_t name = i;
        while (i < rest.size() && NameCharacter(rest[i]))
            ++i;
        if (i == name)
            return false;
        blanks();
        if (i == rest.size() || rest[i] != '=')
            return false;
        ++i;
        blanks();
        if (i == rest.size() || (rest[i] != '"' && rest[i] != '\''))
            return false;
        const std::size_t close = rest.find(rest[i], i + 1);
        if (close == std::string_view::npos ||
            rest.substr(i + 1, close - i - 1).find('<') != std::string_view::npos)
            return false;
        i = close + 1;
    }
}

// The name of the first data tag that starts in a stretch of text, or empty when none does.
std::string_view DataTagIn(std::string_view stretch) {
    static constexpr std::string_view kDataNames[] = {
        "Profile",      "FireRating", "DeckGauge", "FibreReference", "FibreDosage",
        "ConcreteType", "Depth",      "Load",      "Value"};
    for (std::size_t at = stretch.find('<'); at != std::string_view::npos;
         at = stretch.find('<', at + 1)) {
        const std::string_view rest = stretch.substr(at + 1);
        for (const std::string_view name : kDataNames)
            if (rest.substr(0, name.size()) == name &&
                (rest.size() == name.size() || !NameCharacter(rest[name.size()])))
                return name;
    }
    return {};
}

// The first place at or after a position where a search finds what it looks for. The scanner
// asks from positions that only grow, so an answer stands until the scanner has passed it: each
// stretch of text is searched once, however long its lines and however far the next match.
class ForwardSearch {
public:
    using Find = std::size_t (*)(std::string_view text, std::size_t from);
    ForwardSearch(std::string_view text, Find find) : text_(text), find_(find) {}
    std::size_t From(std::size_t from) {
        if (!known_ || from < from_ || (found_ != std::string_view::npos && found_ < from))
            found_ = find_(text_, from);
        known_ = true;
        from_ = from;
        return found_;
    }

private:
    std::string_view text_;
    Find find_;
    bool known_ = false;
    std::size_t from_ = 0;
    std::size_t found_ = std::string_view::npos;
};

// A tag as a message quotes it: a tag that runs on for lines is cut short.
std::string Quoted(std::string_view tag) {
    constexpr std::size_t kLongest = 60;
    if (tag.size() <= kLongest)
        return "<" + std::string(tag) + ">";
    return "<" + std::string(tag.substr(0, kLongest)) + "...>";
}

// The number of the line that follows a text, counting from 1: a line ends at CR LF, LF or CR
// alone, as the scanner ends content at either.
std::size_t LineOf(std::string_view before) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] == '\n' ||
            (before[i] == '\r' && (i + 1 == before.size() || before[i + 1] != '\n')))
            ++line;
    return line;
}

// The start of a text's first line as a message quotes it.
std::string Opening(std::string_view text) {
    constexpr std::size_t kLongest = 40;
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    const std::string_view shown = TrimBlanks(line.substr(0, kLongest));
    return "\"" + std::string(shown) + (line.size() > kLongest ? "...\"" : "\"");
}

// Takes every comment (<!-- up to the first -->) and every processing instruction, the
// declaration among them (<? up to the first ?>), out of the text in place, whatever they hold
// and wherever they stand: a maker's note that names a tag, or a declaration on the root's line,
// says nothing to the scanner. Their line ends stay, so every line keeps its elements and the
// rule of one element to a line still reads the lines as they were written. Answers what is
// wrong when one of them is not closed (the rest of the file is then inside it), else empty.
// One pass over the text, each character moved once.
std::string WithoutCommentsAndInstructions(std::string &text) {
    constexpr std::size_t npos = std::string::npos;
    std::string fault;
    std::size_t read = 0, write = 0;
    auto keep = [&text, &write](std::size_t from, std::size_t to) {
        if (from != write)
            std::memmove(text.data() + write, text.data() + from, to - from);
        write += to - from;
    };
    for (std::size_t lt = text.find('<'); lt != npos; lt = text.find('<', lt)) {
        const char next = lt + 1 < text.size() ? text[lt + 1] : '\0';
        std::string_view open, close;
        if (next == '!' && text.compare(lt, 4, "<!--") == 0) {
            open = "<!--";
            close = "-->";
        } else if (next == '?') {
            open = "<?";
            close = "?>";
        } else {
            ++lt;
            continue;
        }
        keep(read, lt);
        const std::size_t end = text.find(close, lt + open.size());
        if (end == npos && fault.empty()) {
            // The text before it keeps every line end it had.
            fault = std::string("its ") + (open == "<?" ? "instruction " : "comment ") +
                    Opening(std::string_view(text).substr(lt)) + " on line " +
                    std::to_string(LineOf(std::string_view(text).substr(0, write))) +
                    " is not closed by \"" + std::string(close) + "\"";
        }
        const std::size_t to = end == npos ? text.size() : end + close.size();
        for (std::size_t i = lt; i < to; ++i)
            if (text[i] == '\r' || text[i] == '\n')
                text[write++] = text[i];
        read = lt = to;
    }
    keep(read, text.size());
    text.resize(write);
    return fault;
}

} // namespace

std::unique_ptr<StrovaneFireTable>
StrovaneFireTable::Load(const std::filesystem::path &programFolder, const ProfileDataFile *decks) {
    const std::filesystem::path path = programFolder / kFileName;
    std::string text, error;
    const vx::WholeFileRead read = vx::ReadWholeFile(path, text, &error);
    if (read == vx::WholeFileRead::Missing)
        return std::make_unique<StrovaneFireTable>();
    // A file that is there but cannot be read (no permission, a folder in its place) gives no
    // rows either, and is warned of as a damaged one is.
    std::string fault = read == vx::WholeFileRead::Failed ? error : std::string();
    bool againstProfileData = false;
    if (fault.empty()) {
        try {
            auto table = std::make_unique<StrovaneFireTable>();
            table->text_ = std::move(text);
            table->Scan(decks);
            if (table->fault_.empty())
                return table;
            fault = table->fault_;
            againstProfileData = table->faultAgainstProfileData_;
        } catch (const std::exception &e) {
            // A broken scanner rule, or anything else met while reading the rows: a fault of
            // the file all the same.
            fault = e.what();
        }
    }
    // A damaged table is refused whole, as if it were missing: rows read from half a file would
    // offer or refuse fibres on what happened to survive. A fault found against the profile data
    // may be the slip of either file: one replacing the data files is told both.
    ShowCriticalMessage(againstProfileData ? refdata::DisagreeingFilesMessage(
                                                 kFileName, kProfileDataFileName, fault)
                                           : refdata::DamagedFileMessage(kFileName, fault),
                        "Warning");
    auto empty = std::make_unique<StrovaneFireTable>();
    empty->fault_ = fault;
    return empty;
}

std::unique_ptr<StrovaneFireTable> StrovaneFireTable::Load() {
    return Load(ReferenceDataFolder(), basVxDsn::profile_file.get());
}

std::unique_ptr<StrovaneFireTable> StrovaneFireTable::FromText(std::string_view text,
                                                               const ProfileDataFile *decks) {
    auto table = std::make_unique<StrovaneFireTable>();
    table->text_.assign(text);
    table->Scan(decks);
    return table;
}

void StrovaneFireTable::NoteFault(const std::string &fault) {
    if (fault_.empty())
        fault_ = fault;
}

void StrovaneFireTable::Scan(const ProfileDataFile *decks) {
    NoteFault(WithoutCommentsAndInstructions(text_));
    const std::string_view text = refdata::WithoutByteOrderMark(text_);
    const std::size_t size = text.size();
    constexpr std::size_t npos = std::string_view::npos;
    StrovaneFireTableRow current;
    // The rating texts repeat from row to row; each is formatted once.
    std::string_view lastRatingText;
    bool ratingKnown = false;
    std::string groupKey;
    // Every row ends at a <Value> element: room for them all at once, so the rows are not
    // copied to ever larger blocks as they are added.
    std::size_t values = 0;
    for (std::size_t at = text.find("<Value>"); at != npos; at = text.find("<Value>", at + 7))
        ++values;
    rows_.reserve(values);
    numbers_.reserve(values);
    ForwardSearch lineEnd(
        text, [](std::string_view t, std::size_t from) { return t.find_first_of("\r\n", from); });
    ForwardSearch endTag(text,
                         [](std::string_view t, std::size_t from) { return t.find("</", from); });
    ForwardSearch valueEnd(
        text, [](std::string_view t, std::size_t from) { return t.find("</Value>", from); });
    bool rootOpened = false;
    std::size_t p = 0;        // where the search for the next tag starts
    bool afterEndTag = false; // p stands inside an end tag ("</" was the content's end)
    while (p < size) {
        const std::size_t lt = text.find('<', p);
        if (lt == npos)
            break;
        // Between elements there are only blanks and line ends: other text there is what is
        // left of elements that were overwritten.
        std::string_view gap = text.substr(p, lt - p);
        if (afterEndTag) {
            const std::size_t close = gap.find('>');
            gap.remove_prefix(close == npos ? 0 : close + 1);
            if (close == npos)
                NoteFault("an end tag is broken");
        }
        if (gap.find_first_not_of(kBlanks) != npos)
            NoteFault("it has text outside its elements");
        const std::size_t gt = text.find('>', lt + 1);
        if (gt == npos)
            throw ScanError("a tag is not closed by \">\"");
        const std::string_view tag = text.substr(lt + 1, gt - lt - 1);
        const std::string_view name = tag.substr(0, tag.find_first_of(kBlanks));
        const std::size_t contentStart = gt + 1;
        // The content ends at the first line end or the first "</", whichever comes first. The
        // text's last line needs no line end: a file written on one line ends its line with the
        // text.
        const std::size_t t = endTag.From(contentStart);
        std::size_t e = std::min({lineEnd.From(contentStart), t, size});

        std::string_view *field = nullptr;
        bool value = false;
        if (name == "Profile")
            field = &current.Profile;
        else if (name == "FireRating")
            field = &current.FireRating;
        else if (name == "DeckGauge")
            field = &current.DeckGauge;
        else if (name == "FibreReference")
            field = &current.FibreReference;
        else if (name == "FibreDosage")
            field = &current.FibreDosage;
        else if (name == "ConcreteType")
            field = &current.ConcreteType;
        else if (name == "Depth")
            field = &current.Depth;
        else if (name == "Load")
            field = &current.Load;
        else if (name == "Value")
            value = true;
        else if (name == "StrovaneFireTable")
            rootOpened = rootOpened || OnlyAttributes(tag.substr(name.size()));
        // A data tag is its name alone. To the scanner "<Value unit="m">" is no <Value>, and the
        // row it would close, or the field it would give, is lost: a unit or a blank changes
        // designs unless it is refused.
        if ((field || value) && name.size() != tag.size()) {
            NoteFault("row " + std::to_string(rows_.size() + 1) +
                      " has a tag with attributes or blanks, " + Quoted(tag));
            field = nullptr;
            value = false;
        }

        if (field) {
            if (t == npos)
                throw ScanError("no end tag follows the element <" + std::string(tag) + ">");
            *field = text.substr(contentStart, e - contentStart);
        } else if (value) {
            e = valueEnd.From(contentStart);
            if (e == npos)
                throw ScanError("a <Value> element has no </Value>");
        }
        // Scanning resumes after the first character of the content's end, as the tag scanner
        // has always done: a tag between the content and that end is passed over. A data element
        // there (after the root or a grouping tag on its line, as a file written on one line
        // has it) would be lost, and the rows after it would take the value before it.
        const std::string_view hidden = DataTagIn(text.substr(lt + 1, e - lt - 1));
        if (!hidden.empty())
            NoteFault("its element <" + std::string(hidden) + "> before row " +
                      std::to_string(rows_.size() + 1) + " stands after " + Quoted(tag) +
                      " on one line and is passed over with it");
        if (value && e > contentStart)
            AddRow(current, text.substr(contentStart, e - contentStart), lastRatingText,
                   ratingKnown, groupKey);
        afterEndTag = e < size && text[e] == '<';
        p = e + 1;
    }
    // A file cut short loses the end of its root element with the rows that stood before it.
    const std::size_t rootEnd = text.rfind(kRootEnd);
    if (!rootOpened)
        NoteFault("it has no <StrovaneFireTable> element");
    else if (rootEnd == npos || text.find_first_not_of(kBlanks, rootEnd + kRootEnd.size()) != npos)
        NoteFault("the end of its <StrovaneFireTable> element is missing");
    // Without a row every fibre design fails for want of a capacity: a file that was meant to
    // be the table (a missing one gives no message) is damage when none of it reads as a row.
    if (rows_.empty())
        NoteFault("it gives no rows");
    if (fault_.empty())
        NoteFault(GridFault(decks, faultAgainstProfileData_));
}

void StrovaneFireTable::AddRow(const StrovaneFireTableRow &current, std::string_view value,
                               std::string_view &lastRatingText, bool &ratingKnown,
                               std::string &groupKey) {
    StrovaneFireTableRow row;
    row.Profile = TrimBlanks(current.Profile);
    if (!ratingKnown || current.FireRating != lastRatingText) {
        lastRatingText = current.FireRating;
        ratingKnown = true;
        const std::string formatted = RatingText(current.FireRating);
        if (ratings_.empty() || ratings_.back() != formatted)
            ratings_.push_back(formatted);
    }
    row.FireRating = ratings_.back();
    row.DeckGauge = current.DeckGauge;
    row.FibreReference = TrimBlanks(current.FibreReference);
    row.FibreDosage = current.FibreDosage;
    row.ConcreteType = TrimBlanks(current.ConcreteType);
    row.Depth = current.Depth;
    row.Load = current.Load;
    row.Value = value;

    Numbers n;
    bool plainRating = false, plainGauge = false, plainLoad = false, plainValue = false,
         plainDepth = false;
    // Ratings and gauges are held as read, and compared with the design's Singles: one beyond a
    // Single's range matches no design and is damage.
    n.rating = refdata::FieldNumber(row.FireRating, plainRating);
    plainRating = plainRating && std::fabs(n.rating) <= std::numeric_limits<float>::max();
    n.gauge = refdata::FieldNumber(row.DeckGauge, plainGauge);
    plainGauge = plainGauge && std::fabs(n.gauge) <= std::numeric_limits<float>::max();
    n.load = refdata::FieldSingle(row.Load, plainLoad);
    n.value = refdata::FieldSingle(row.Value, plainValue);
    const double depth = refdata::FieldNumber(row.Depth, plainDepth);
    // A depth beyond the whole numbers the lookups hold is no depth, not the largest one.
    plainDepth = plainDepth && std::fabs(depth) <= std::numeric_limits<int32_t>::max();
    n.depth = WholeNumber(depth);
    if (fault_.empty()) {
        const char *fault = nullptr;
        if (row.Profile.empty() || row.FibreReference.empty() || row.FibreDosage.empty())
            fault = " has an empty profile, fibre reference or dosage";
        else if (row.ConcreteType != "N" && row.ConcreteType != "L")
            fault = " has a concrete type that is neither N nor L";
        else if (!plainRating || !plainGauge || !plainLoad || !plainValue || !plainDepth ||
                 n.rating <= 0 || n.gauge <= 0 || n.load <= 0 || n.depth <= 0 || n.value <= 0)
            // A span of nothing is no capacity a fibre test gave: looked up, it fails the fire
            // check of a slab the table was meant to pass.
            fault = " has a rating, gauge, depth, load or span that is not a positive number";
        if (fault) {
            NoteFault("row " + std::to_string(rows_.size() + 1) + fault);
        } else if (!(n.value <= kLongestFireSpan_m)) {
            // No slab on profiled decking spans so far in fire (the program designs spans of 1
            // to 10 m): a span beyond it is a decimal point lost (310 for 3.10), and one near a
            // Single's limit would make the interpolated capacity infinite. Either would pass
            // the fire check of any slab at that row.
            NoteFault("row " + std::to_string(rows_.size() + 1) + " gives a span of " +
                      vx::Trim(std::string(row.Value)) + " m, longer than the " +
                      std::to_string(int(kLongestFireSpan_m)) +
                      " m any slab on profiled decking spans");
        }
    }

    groupKey.assign(Left4(row.Profile));
    groupKey += '|';
    groupKey += row.ConcreteType;
    auto group = byProfileConcrete_.find(groupKey);
    if (group == byProfileConcrete_.end())
        group = byProfileConcrete_.emplace(groupKey, std::vector<std::size_t>{}).first;
    group->second.push_back(rows_.size());
    rows_.push_back(row);
    numbers_.push_back(n);
}

namespace {

// The first lone wider gap of ascending values: a gap wider than the gaps on both sides of it,
// where the values keep a step but for one lost between them (130, 140, 150, 170, 180). A step
// that changes and keeps its new width for two gaps or more (295, 305, 330, 355) is a run the
// table chose, and so is a group's first and last gap, whatever its width: where the fibre maker
// starts and stops testing, and how coarsely, is the maker's (215, 220, 230 ... 300, 305, 315;
// 130, 150, 160 ...; loads to 10.0, then 12.0). Answers the index of the value after the gap
// and the wider of the gaps beside it, or 0 when there is none.
template <typename Number>
std::pair<std::size_t, Number> LoneWiderGap(const std::vector<Number> &values) {
    for (std::size_t i = 2; i + 1 < values.size(); ++i) {
        const Number gap = values[i] - values[i - 1];
        const Number before = values[i - 1] - values[i - 2];
        const Number after = values[i + 1] - values[i];
        if (gap > before && gap > after)
            return {i, std::max(before, after)};
    }
    return {0, Number{}};
}

// A load as the group check compares loads: in whole ten-thousandths, the resolution at which
// the span lookup tells two loads apart. Held in a double, which holds every such number a Single
// load gives without overflow.
double LoadStep(float load) {
    return std::round(double(load) * 10000.0);
}

// The record the profile data give the deck of a group's profile (its first four characters)
// and gauge, told apart as the span lookup tells them; null when the profile data do not hold
// it, and no design reads the group.
const DeckProfileRecord *DeckOf(const ProfileDataFile &decks, std::string_view profile,
                                double gauge) {
    for (int n = 1; n <= decks.RecordCount(); ++n) {
        const DeckProfileRecord &record = decks.Record(n);
        const std::string name = record.ProfileName.str();
        if (Left4(name) == Left4(profile) && std::fabs(double(record.Gauge) - gauge) < 0.0001)
            return &record;
    }
    return nullptr;
}

// A load difference in whole ten-thousandths as a message gives it: 0.5, 1, 0.25.
std::string LoadDifferenceText(double tenThousandths) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", tenThousandths / 10000.0);
    std::string shown = text;
    shown.erase(shown.find_last_not_of('0') + 1);
    if (shown.back() == '.')
        shown.pop_back();
    return shown;
}

// The first of ascending values past a bound, when it lies further past the bound than the
// widest gap among the values up to it: off the group's own stride. A series that steps by at
// most that gap and does not meet the bound has its first value past it within one step of it,
// wherever the series started and however coarse its last step (395, 405 by 10 mm; 11.0, 12.5
// kN/m² by 1.0); a digit slipped in lands many steps beyond (2500 for 250, 120 for 12.0). Values
// that hold the bound itself stop every lookup at its row, whatever follows. Answers the index
// of that value and the widest gap, 0 when fewer than two values lie up to the bound and leave
// no step to measure by; nothing when no value is off the stride.
template <typename Number>
std::optional<std::pair<std::size_t, Number>> OffStridePastBound(const std::vector<Number> &values,
                                                                 Number bound) {
    const auto past = std::upper_bound(values.begin(), values.end(), bound);
    if (past == values.end() || (past != values.begin() && *(past - 1) == bound))
        return std::nullopt;
    Number widest{};
    for (auto v = values.begin(); v != past && v + 1 != past; ++v)
        widest = std::max(widest, *(v + 1) - *v);
    if (*past - bound <= widest)
        return std::nullopt;
    return std::pair{std::size_t(past - values.begin()), widest};
}

// A row of a group as the group's rules judge it.
struct GroupCell {
    int32_t depth;
    double load; // in whole ten-thousandths
    float value;
    std::size_t row;
    auto Tie() const { return std::tie(depth, load, row); }
    bool operator<(const GroupCell &o) const { return Tie() < o.Tie(); }
};

// The rows of one profile, rating, gauge and concrete, as the group's rules judge them.
struct FibreGroup {
    const std::vector<StrovaneFireTableRow> *rows = nullptr; // the table's, for a message's texts
    std::string name;                        // "VX60 0.90 in normal-weight concrete at 1.0 hours"
    std::vector<GroupCell> cells;            // by depth, then load, then row
    std::vector<int64_t> depths;             // distinct, ascending
    std::vector<double> loads;               // distinct, ascending, in whole ten-thousandths
    std::vector<std::size_t> loadRows;       // the first row that gives each of the loads
    const DeckProfileRecord *deck = nullptr; // in the profile data, when given and held there

    const StrovaneFireTableRow &Row(std::size_t row) const { return (*rows)[row]; }
    std::string LoadText(std::size_t row) const { return vx::Trim(Row(row).Load); }
    // The first row of the file among those whose depth is chosen.
    template <typename Chosen> std::size_t FirstRowWhere(Chosen chosen) const {
        std::size_t first = std::numeric_limits<std::size_t>::max();
        for (const GroupCell &c : cells)
            if (chosen(c.depth))
                first = std::min(first, c.row);
        return first;
    }
    // "row 5 gives a depth of 1400 mm for VX60 0.90 in normal-weight concrete at 1.0 hours"
    std::string Gives(std::size_t row, const char *what, std::string_view value,
                      const char *unit) const {
        return "row " + std::to_string(row + 1) + " gives a " + what + " of " + vx::Trim(value) +
               unit + " for " + name;
    }
};

// The lookup would take the first of two rows at one depth and load.
std::string TwiceGiven(const FibreGroup &g) {
    for (std::size_t k = 1; k < g.cells.size(); ++k) {
        const GroupCell &a = g.cells[k - 1], &b = g.cells[k];
        if (a.depth == b.depth && a.load == b.load)
            return "rows " + std::to_string(a.row + 1) + " and " + std::to_string(b.row + 1) +
                   " both give " + g.name + " at " + std::to_string(b.depth) + " mm and " +
                   g.LoadText(b.row) + " kN/m²";
    }
    return {};
}

// The lookup would interpolate across a depth lost or mistyped inside the run.
std::string LoneDepthGap(const FibreGroup &g) {
    if (const auto [at, step] = LoneWiderGap(g.depths); at != 0)
        return "it has no rows for " + g.name + " between " + std::to_string(g.depths[at - 1]) +
               " and " + std::to_string(g.depths[at]) + " mm, where its depths are " +
               std::to_string(step) + " mm apart";
    return {};
}

// Each depth lists the group's loads from the lowest up to a top of its own: the cells above a
// depth's top may be untested, but the lookup would interpolate across a load lost below it.
std::string LoadsPerDepth(const FibreGroup &g) {
    const std::vector<GroupCell> &cells = g.cells;
    for (std::size_t from = 0; from < cells.size();) {
        std::size_t to = from;
        std::size_t firstRow = cells[from].row;
        while (to < cells.size() && cells[to].depth == cells[from].depth)
            firstRow = std::min(firstRow, cells[to++].row);
        for (std::size_t k = from; k < to; ++k) {
            const std::size_t nth = k - from;
            if (cells[k].load == g.loads[nth])
                continue;
            const std::string rowsAt = "its rows at " + std::to_string(cells[k].depth) +
                                       " mm for " + g.name + " (from row " +
                                       std::to_string(firstRow + 1) + ") ";
            const std::string lost = g.LoadText(g.loadRows[nth]) + " kN/m²";
            if (nth == 0)
                return rowsAt + "start at " + g.LoadText(cells[k].row) +
                       " kN/m², above the group's lowest load of " + lost;
            // The row that gives the load elsewhere tells a lost row from a mistyped one.
            return rowsAt + "have no row at " + lost + " (a load row " +
                   std::to_string(g.loadRows[nth] + 1) + " gives) between their rows at " +
                   g.LoadText(cells[k - 1].row) + " and " + g.LoadText(cells[k].row) + " kN/m²";
        }
        from = to;
    }
    return {};
}

// The lookup would interpolate across a load lost or mistyped inside the run.
std::string LoneLoadGap(const FibreGroup &g) {
    if (const auto [at, step] = LoneWiderGap(g.loads); at != 0)
        return "it has no rows for " + g.name + " between " + g.LoadText(g.loadRows[at - 1]) +
               " and " + g.LoadText(g.loadRows[at]) + " kN/m², where its loads are " +
               LoadDifferenceText(step) + " kN/m² apart";
    return {};
}

// No slab is shallower than its deck: the lookup would read a depth below it (25 for 250) as the
// group's first. Either file may hold the slip (the deck's 60 typed 600 in the profile data just
// as well), so the message names both, with the value each gives.
std::string BelowItsDeck(const FibreGroup &g) {
    if (!g.deck || !(g.depths.front() < g.deck->NominalDepth))
        return {};
    const float nominal = g.deck->NominalDepth;
    const std::size_t row = g.FirstRowWhere([nominal](int64_t depth) { return depth < nominal; });
    return "row " + std::to_string(row + 1) + " of " + StrovaneFireTable::kFileName +
           " gives a depth of " + vx::Trim(g.Row(row).Depth) + " mm for " + g.name +
           ", shallower than the " + vx::CStr(nominal) + " mm nominal depth " +
           kProfileDataFileName + " gives its deck (" + vx::Trim(g.deck->ProfileName.str()) + " " +
           vx::Trim(g.deck->GaugeText.str()) + ")";
}

// No design is deeper than the deepest slab or heavier than fibres alone are designed for, but a
// design at the bound reads between the rows around it: a row past the bound is the maker's
// where its own stride put it, and a slip far past it (2500 for 250, 120 for 12.0) would give
// the designs at the bound a longer span than the table's, and those below it one read toward
// the slip.
std::string PastTheReach(const FibreGroup &g) {
    const int64_t deepest = deck::kDeepestSlab_mm;
    if (const auto off = OffStridePastBound(g.depths, deepest)) {
        const auto [at, widest] = *off;
        const std::string bound = std::to_string(deepest) + " mm";
        const std::string noRow = ", and the group has no row at " + bound;
        const std::size_t row =
            g.FirstRowWhere([past = g.depths[at]](int64_t depth) { return depth == past; });
        return g.Gives(row, "depth", g.Row(row).Depth, " mm") + ", deeper than the " + bound +
               " of the deepest slab designed" +
               (widest > 0 ? " by more than the group's widest step of " + std::to_string(widest) +
                                 " mm up to it" + noRow
                           : noRow + " nor two depths up to it");
    }
    const double heaviest = LoadStep(float(fire::kHeaviestFibreFireLoad_kN_m2));
    if (const auto off = OffStridePastBound(g.loads, heaviest)) {
        const auto [at, widest] = *off;
        const std::string bound = vx::Format(fire::kHeaviestFibreFireLoad_kN_m2, "0.0") + " kN/m²";
        const std::string noRow = ", and the group has no row at " + bound;
        const std::size_t row = g.loadRows[at];
        return g.Gives(row, "load", g.Row(row).Load, " kN/m²") + ", above the " + bound +
               " a slab of fibres alone is designed for" +
               (widest > 0 ? " by more than the group's widest step of " +
                                 LoadDifferenceText(widest) + " kN/m² up to it" + noRow
                           : noRow + " nor two loads up to it");
    }
    return {};
}

// A span in fire never grows with the fire load at one depth. A load slipped past the group's
// other end at every depth (the lowest 1.5 typed 15, the top 12.0 typed 1.20) keeps each depth's
// loads whole and its gaps even, but takes its span with it: the longest span then stands at the
// heaviest load, or the shortest at the lightest. Equal spans at successive loads are sound.
std::string SpanRisingWithLoad(const FibreGroup &g) {
    for (std::size_t k = 1; k < g.cells.size(); ++k) {
        const GroupCell &lighter = g.cells[k - 1], &heavier = g.cells[k];
        if (lighter.depth == heavier.depth && heavier.value > lighter.value)
            return "its rows at " + std::to_string(heavier.depth) + " mm for " + g.name +
                   " give a span of " + vx::Trim(g.Row(heavier.row).Value) + " m at " +
                   g.LoadText(heavier.row) + " kN/m² (row " + std::to_string(heavier.row + 1) +
                   "), longer than the " + vx::Trim(g.Row(lighter.row).Value) +
                   " m at the lighter " + g.LoadText(lighter.row) + " kN/m² (row " +
                   std::to_string(lighter.row + 1) + "): a span in fire never rises with the load";
    }
    return {};
}

// A rule of a group: its fault, or empty.
struct GroupRule {
    std::string (*fault)(const FibreGroup &);
    bool againstProfileData; // its fault is one between the table and the profile data
};

// In the order their faults are named: a group's first fault is that of the first rule that
// finds one.
constexpr GroupRule kGroupRules[] = {
    {TwiceGiven, false},  {LoneDepthGap, false}, {LoadsPerDepth, false},      {LoneLoadGap, false},
    {BelowItsDeck, true}, {PastTheReach, false}, {SpanRisingWithLoad, false},
};

} // namespace

// The rows of one profile, rating, gauge and concrete are the group the span lookup reads, and
// only its own rows: a design outside the group's depths or loads, or of a group the table does
// not give, finds no capacity and fails, which errs on the safe side. So a group may list other
// depths, loads or ratings than the other gauges and concretes, start deeper, stop shallower,
// change its step, take a coarser first or last step, or leave out the untested cells at the
// top of a depth's loads. What the lookup would bridge or misread without a word is damage
// (kGroupRules): a depth or load lost inside the group's run (it interpolates across the wider
// gap), a depth that lacks a load its lower and higher loads hold or the group's lowest load, a
// mistyped depth or load (a lone gap inside the run or a row off the group's loads), a depth and
// load given twice (the first would win), a depth below its deck, a row past the designs' reach
// off the group's own stride, and a span that rises with the load. A depth or load lost or
// mistyped next to a group's first or last, and not caught so, reads as the maker's coarser end
// step: no reading can tell the two apart, and the lookup then interpolates between the nearest
// rows it has.
std::string StrovaneFireTable::GridFault(const ProfileDataFile *decks,
                                         bool &againstProfileData) const {
    // The first four characters of the profile, the concrete, the rating and the gauge.
    using GroupKey = std::tuple<std::string_view, std::string_view, double, double>;
    std::map<GroupKey, FibreGroup> groups;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Numbers &n = numbers_[i];
        groups[GroupKey{Left4(rows_[i].Profile), rows_[i].ConcreteType, n.rating, n.gauge}]
            .cells.push_back({n.depth, LoadStep(n.load), n.value, i});
    }
    // The message names the first group of the file that is wrong; each group's cells come in
    // row order, so its first is its first row.
    std::vector<FibreGroup *> inFileOrder;
    for (auto &entry : groups)
        inFileOrder.push_back(&entry.second);
    std::sort(inFileOrder.begin(), inFileOrder.end(), [](const auto *a, const auto *b) {
        return a->cells.front().row < b->cells.front().row;
    });

    for (FibreGroup *group : inFileOrder) {
        FibreGroup &g = *group;
        const StrovaneFireTableRow &first = rows_[g.cells.front().row];
        g.rows = &rows_;
        g.name = std::string(first.Profile) + " " + vx::Trim(std::string(first.DeckGauge)) +
                 " in " + (first.ConcreteType == "N" ? "normal-weight" : "lightweight") +
                 " concrete at " + std::string(first.FireRating) + " hours";
        if (decks)
            g.deck = DeckOf(*decks, first.Profile, numbers_[g.cells.front().row].gauge);
        std::sort(g.cells.begin(), g.cells.end());
        for (const GroupCell &c : g.cells)
            if (g.depths.empty() || g.depths.back() != c.depth)
                g.depths.push_back(c.depth);
        // The group's loads, each with the first row that gives it.
        std::vector<std::pair<double, std::size_t>> byLoad;
        byLoad.reserve(g.cells.size());
        for (const GroupCell &c : g.cells)
            byLoad.emplace_back(c.load, c.row);
        std::sort(byLoad.begin(), byLoad.end());
        for (const auto &[load, row] : byLoad)
            if (g.loads.empty() || g.loads.back() != load) {
                g.loads.push_back(load);
                g.loadRows.push_back(row);
            }

        for (const GroupRule &rule : kGroupRules)
            if (std::string fault = rule.fault(g); !fault.empty()) {
                againstProfileData = rule.againstProfileData;
                return fault;
            }
    }
    return {};
}

const StrovaneFireTableRow &StrovaneFireTable::Row(int n) const {
    if (n < 1 || n > RowCount())
        throw std::out_of_range("StrovaneFireTable::Row");
    return rows_[std::size_t(n - 1)];
}

StrovaneFireTable::RowFilter::RowFilter(const std::string &Profile, const std::string &FireRating)
    : anyProfile(Profile == kWildcard), anyRating(FireRating == kWildcard) {
    if (!anyProfile)
        profile = Left4(Profile);
    if (!anyRating)
        rating = RatingText(FireRating);
}

bool StrovaneFireTable::Matches(const StrovaneFireTableRow &row, const RowFilter &filter) const {
    if (!filter.anyProfile && filter.profile != Left4(row.Profile))
        return false;
    if (!filter.anyRating && filter.rating != row.FireRating)
        return false;
    return true;
}

bool StrovaneFireTable::Applicable(const std::string &Profile, const std::string &FireRating,
                                   const std::string &DeckGauge, const std::string &FibreReference,
                                   const std::string &FibreDosage, const std::string &concreteType,
                                   const std::string &Depth, const std::string &Load,
                                   const std::string & /*Value*/) const {
    const RowFilter filter(Profile, FireRating);
    for (const auto &row : rows_) {
        if (Matches(row, filter) && FieldMatches(DeckGauge, row.DeckGauge) &&
            FieldMatches(FibreReference, row.FibreReference) &&
            FieldMatches(FibreDosage, row.FibreDosage) &&
            FieldMatches(concreteType, row.ConcreteType) && FieldMatches(Depth, row.Depth) &&
            FieldMatches(Load, row.Load))
            return true;
    }
    return false;
}

std::string StrovaneFireTable::FibreReference(const std::string &Profile,
                                              const std::string &FireRating) const {
    const RowFilter filter(Profile, FireRating);
    for (const auto &row : rows_)
        if (Matches(row, filter))
            return std::string(row.FibreReference);
    return {};
}

std::vector<std::string> StrovaneFireTable::FibreDosages(const std::string &Profile,
                                                         const std::string &FireRating) const {
    const RowFilter filter(Profile, FireRating);
    std::vector<std::string> dosages;
    for (const auto &row : rows_) {
        if (!Matches(row, filter))
            continue;
        bool listed = false;
        for (const auto &d : dosages)
            listed = listed || d == row.FibreDosage;
        if (!listed)
            dosages.emplace_back(row.FibreDosage);
    }
    return dosages;
}

std::string StrovaneFireTable::FibreDosage(const std::string &Profile,
                                           const std::string &FireRating) const {
    const RowFilter filter(Profile, FireRating);
    for (const auto &row : rows_)
        if (Matches(row, filter))
            return std::string(row.FibreDosage);
    return {};
}

int32_t StrovaneFireTable::minimumSlabDepth(const std::string &Profile,
                                            const std::string &FireRating) const {
    const RowFilter filter(Profile, FireRating);
    bool found = false;
    int32_t smallest = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!Matches(rows_[i], filter))
            continue;
        if (!found || numbers_[i].depth < smallest)
            smallest = numbers_[i].depth;
        found = true;
    }
    if (found)
        return smallest;

    // No row: the depths the fibre tests started from, by profile and the rating text exactly
    // as given.
    const std::string_view p = Left4(Profile);
    int column = 3;
    if (FireRating == "1")
        column = 0;
    else if (FireRating == "1.5")
        column = 1;
    else if (FireRating == "2")
        column = 2;
    static const int32_t vx50[] = {100, 110, 125, 160};
    static const int32_t vx60[] = {130, 140, 150, 160};
    static const int32_t vx80[] = {140, 150, 160, 160};
    if (p == "VX50")
        return vx50[column];
    if (p == "VX60")
        return vx60[column];
    if (p == "VX80" || p == "VX14")
        return vx80[column];
    return 160;
}

int32_t StrovaneFireTable::MaximumSlabDepth(const std::string &Profile,
                                            const std::string &FireRating) const {
    const RowFilter filter(Profile, FireRating);
    int32_t largest = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (Matches(rows_[i], filter) && numbers_[i].depth > largest)
            largest = numbers_[i].depth;
    return largest == 0 ? 250 : largest;
}

int32_t StrovaneFireTable::MaximumFireRating(const std::string &Profile) const {
    const RowFilter filter(Profile, kWildcard);
    int32_t largest = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!Matches(rows_[i], filter))
            continue;
        const int32_t hours = WholeNumber(numbers_[i].rating);
        if (hours > largest)
            largest = hours;
    }
    return largest == 0 ? 2 : largest;
}

float StrovaneFireTable::EffectiveSpan(float Span, float SupportWidth) const {
    const float s = SupportWidth == 0.0f ? 75.0f : SupportWidth;
    return static_cast<float>(double(Span) - double(s) / 1000.0);
}

float StrovaneFireTable::SpanCapacity(const std::string &Profile, float FireRating,
                                      const std::string &concreteType, float DeckGauge, int Depth,
                                      float Load) {
    std::vector<std::size_t> cand;
    const auto group = byProfileConcrete_.find(std::string(Left4(Profile)) + '|' + concreteType);
    if (group != byProfileConcrete_.end()) {
        for (std::size_t i : group->second) {
            const Numbers &n = numbers_[i];
            if (std::fabs(n.rating - double(FireRating)) < 0.0001 &&
                std::fabs(n.gauge - double(DeckGauge)) < 0.0001)
                cand.push_back(i);
        }
    }

    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    auto load = [&](std::size_t i) { return numbers_[i].load; };
    auto depth = [&](std::size_t i) { return numbers_[i].depth; };
    auto near = [](float a, float b) { return std::fabs(double(a) - double(b)) < 0.0001; };

    std::size_t m = none, lo = none, hi = none;
    for (std::size_t i : cand) {
        if (m == none || load(i) < load(m))
            m = i;
        if (load(i) <= Load && (lo == none || load(i) > load(lo)))
            lo = i;
        if (load(i) >= Load && (hi == none || load(i) < load(hi)))
            hi = i;
    }
    // A load above the group's highest by less than half the finest step a load is typed and
    // shown in (0.001 kN/m²) is read at that load: the check that lets a fibre slab into the
    // table judges its load in those decimals, so 12.0004 kN/m² passes it as 12.000 and must
    // find the 12.0 row.
    auto sameShown = [](float a, float b) {
        return std::round(double(a) * 1000.0) == std::round(double(b) * 1000.0);
    };
    if (lo == none) {
        lo = m;
        hi = m;
    } else if (near(load(lo), Load) || (hi == none && sameShown(load(lo), Load))) {
        hi = lo;
    }

    // The group's nearest depths at or below and at or above the design depth, over all its
    // rows. The interpolation reads each at the bracketing loads; a depth without a row at one of
    // them (a ragged top, untested cells) gives no capacity, where bracketing at each load alone
    // would have reached past it to a farther depth that has the load and mixed depths. On a
    // whole grid, where every depth lists every load, both find the same rows, so designs on
    // such a table keep their capacities.
    std::optional<int32_t> below, above;
    for (std::size_t i : cand) {
        if (depth(i) <= Depth && (!below || depth(i) > *below))
            below = depth(i);
        if (depth(i) >= Depth && (!above || depth(i) < *above))
            above = depth(i);
    }
    // The first row at a depth and a tabulated load.
    auto rowAt = [&](std::optional<int32_t> at, std::size_t loadRow) {
        if (!at || loadRow == none)
            return none;
        for (std::size_t i : cand)
            if (depth(i) == *at && near(load(i), load(loadRow)))
                return i;
        return none;
    };
    const std::size_t a = rowAt(below, lo), b = rowAt(above, lo);
    const std::size_t c = rowAt(below, hi), d = rowAt(above, hi);
    if (hi == none || a == none || b == none || c == none || d == none) {
        used_ = false;
        return 0.0001f;
    }

    const clsCommon common;
    auto interp = [&common](float s1, float s2, float v1, float v2, float target) {
        return common.ValueForIntermediateSetting(s1, s2, v1, v2, target);
    };
    const float x = interp(load(a), load(c), numbers_[a].value, numbers_[c].value, Load);
    const float y = interp(load(b), load(d), numbers_[b].value, numbers_[d].value, Load);
    const float z = interp(static_cast<float>(depth(a)), static_cast<float>(depth(b)), x, y,
                           static_cast<float>(Depth));
    used_ = true;
    return static_cast<float>(double(z) - 0.1);
}
