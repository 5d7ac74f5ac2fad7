#include "model/StrovaneFireTable.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "common/clsCommon.h"
#include "model/ModelEnvironment.h"
#include "platform/Variant.h"
#include "platform/VbText.h"

std::unique_ptr<StrovaneFireTable> g_objStrovaneFireTable;

namespace {

// 1-based position of the first occurrence of what at or after the 1-based position from, or
// 0 when there is none (the classic InStr).
std::size_t InStr(std::size_t from, std::string_view text, std::string_view what) {
    if (from < 1 || from > text.size())
        return 0;
    const std::size_t at = text.find(what, from - 1);
    return at == std::string_view::npos ? 0 : at + 1;
}

// The first line end at or after from. A CR ends a line in the files this program writes; a
// bare LF is accepted as well, so a file whose line ends were converted still reads.
std::size_t LineEnd(std::size_t from, std::string_view text) {
    if (from < 1 || from > text.size())
        return 0;
    const std::size_t at = text.find_first_of("\r\n", from - 1);
    return at == std::string_view::npos ? 0 : at + 1;
}

std::string Mid(std::string_view text, std::size_t start1, std::size_t length) {
    if (start1 < 1 || start1 > text.size())
        return {};
    return std::string(text.substr(start1 - 1, length));
}

std::string Left4(const std::string &text) {
    return text.substr(0, 4);
}

// A rating as the table holds it: a number with one decimal; a text that is not a number is
// kept as it is.
std::string RatingText(const std::string &text) {
    return vx::Format(vx::Variant(text), "0.0");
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

bool FieldMatches(const std::string &argument, const std::string &value) {
    return argument == StrovaneFireTable::kWildcard || argument == value;
}

} // namespace

std::unique_ptr<StrovaneFireTable>
StrovaneFireTable::Load(const std::filesystem::path &programFolder) {
    const std::filesystem::path path = programFolder / kFileName;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return std::make_unique<StrovaneFireTable>();
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        throw std::runtime_error("Unable to read " + path.string());
    std::string text(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (!in)
        throw std::runtime_error("Unable to read " + path.string());
    return FromText(text);
}

std::unique_ptr<StrovaneFireTable> StrovaneFireTable::Load() {
    return Load(ReferenceDataFolder());
}

std::unique_ptr<StrovaneFireTable> StrovaneFireTable::FromText(std::string_view text) {
    auto table = std::make_unique<StrovaneFireTable>();
    StrovaneFireTableRow current;
    // The rating texts repeat from row to row; each is formatted once.
    std::string lastRatingText, lastRating;
    bool ratingKnown = false;
    std::size_t p = 0;
    for (;;) {
        const std::size_t lt = InStr(p + 1, text, "<");
        if (lt == 0)
            break;
        const std::size_t gt = InStr(lt + 1, text, ">");
        if (gt == 0)
            throw std::runtime_error("StrovaneFireTable.xml: a tag is not closed by \">\"");
        const std::string tag = Mid(text, lt + 1, gt - lt - 1);
        const std::size_t contentStart = gt + 1;
        const std::size_t r = LineEnd(contentStart, text);
        const std::size_t t = InStr(contentStart, text, "</");
        std::size_t e = t < r ? t : r;

        std::string *field = nullptr;
        if (tag == "Profile")
            field = &current.Profile;
        else if (tag == "FireRating")
            field = &current.FireRating;
        else if (tag == "DeckGauge")
            field = &current.DeckGauge;
        else if (tag == "FibreReference")
            field = &current.FibreReference;
        else if (tag == "FibreDosage")
            field = &current.FibreDosage;
        else if (tag == "ConcreteType")
            field = &current.ConcreteType;
        else if (tag == "Depth")
            field = &current.Depth;
        else if (tag == "Load")
            field = &current.Load;

        if (field) {
            if (e == 0)
                throw std::runtime_error("StrovaneFireTable.xml: element <" + tag +
                                         "> has no end on its line");
            *field = Mid(text, contentStart, e - contentStart);
        } else if (tag == "Value") {
            e = InStr(contentStart, text, "</Value>");
            if (e == 0)
                throw std::runtime_error("StrovaneFireTable.xml: <Value> without </Value>");
            const std::string value = Mid(text, contentStart, e - contentStart);
            if (!value.empty()) {
                StrovaneFireTableRow row;
                row.Profile = vx::Trim(current.Profile);
                if (!ratingKnown || current.FireRating != lastRatingText) {
                    lastRatingText = current.FireRating;
                    lastRating = RatingText(current.FireRating);
                    ratingKnown = true;
                }
                row.FireRating = lastRating;
                row.DeckGauge = current.DeckGauge;
                row.FibreReference = vx::Trim(current.FibreReference);
                row.FibreDosage = current.FibreDosage;
                row.ConcreteType = vx::Trim(current.ConcreteType);
                row.Depth = current.Depth;
                row.Load = current.Load;
                row.Value = value;

                Numbers n;
                n.rating = vx::Val(row.FireRating);
                n.gauge = vx::Val(row.DeckGauge);
                n.load = static_cast<float>(vx::Val(row.Load));
                n.value = static_cast<float>(vx::Val(row.Value));
                n.depth = WholeNumber(vx::Val(row.Depth));
                n.profile4 = Left4(row.Profile);
                table->byProfileConcrete_[n.profile4 + '|' + row.ConcreteType].push_back(
                    table->rows_.size());
                table->rows_.push_back(std::move(row));
                table->numbers_.push_back(n);
            }
        }
        p = e;
        if (e == 0)
            break;
    }
    return table;
}

const StrovaneFireTableRow &StrovaneFireTable::Row(int n) const {
    if (n < 1 || n > RowCount())
        throw std::out_of_range("StrovaneFireTable::Row");
    return rows_[std::size_t(n - 1)];
}

bool StrovaneFireTable::Matches(const StrovaneFireTableRow &row, const std::string &Profile,
                                const std::string &FireRating) const {
    if (Profile != kWildcard && Left4(Profile) != Left4(row.Profile))
        return false;
    if (FireRating != kWildcard && RatingText(FireRating) != row.FireRating)
        return false;
    return true;
}

bool StrovaneFireTable::Applicable(const std::string &Profile, const std::string &FireRating,
                                   const std::string &DeckGauge, const std::string &FibreReference,
                                   const std::string &FibreDosage, const std::string &concreteType,
                                   const std::string &Depth, const std::string &Load,
                                   const std::string & /*Value*/) const {
    for (const auto &row : rows_) {
        if (Matches(row, Profile, FireRating) && FieldMatches(DeckGauge, row.DeckGauge) &&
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
    for (const auto &row : rows_)
        if (Matches(row, Profile, FireRating))
            return row.FibreReference;
    return {};
}

std::vector<std::string> StrovaneFireTable::FibreDosages(const std::string &Profile,
                                                         const std::string &FireRating) const {
    std::vector<std::string> dosages;
    for (const auto &row : rows_) {
        if (!Matches(row, Profile, FireRating))
            continue;
        bool listed = false;
        for (const auto &d : dosages)
            listed = listed || d == row.FibreDosage;
        if (!listed)
            dosages.push_back(row.FibreDosage);
    }
    return dosages;
}

std::string StrovaneFireTable::FibreDosage(const std::string &Profile,
                                           const std::string &FireRating) const {
    for (const auto &row : rows_)
        if (Matches(row, Profile, FireRating))
            return row.FibreDosage;
    return {};
}

int32_t StrovaneFireTable::minimumSlabDepth(const std::string &Profile,
                                            const std::string &FireRating) const {
    bool found = false;
    int32_t smallest = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!Matches(rows_[i], Profile, FireRating))
            continue;
        if (!found || numbers_[i].depth < smallest)
            smallest = numbers_[i].depth;
        found = true;
    }
    if (found)
        return smallest;

    // No row: the depths the fibre tests started from, by profile and the rating text exactly
    // as given.
    const std::string p = Left4(Profile);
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
    int32_t largest = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (Matches(rows_[i], Profile, FireRating) && numbers_[i].depth > largest)
            largest = numbers_[i].depth;
    return largest == 0 ? 250 : largest;
}

int32_t StrovaneFireTable::MaximumFireRating(const std::string &Profile) const {
    int32_t largest = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!Matches(rows_[i], Profile, kWildcard))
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
    const auto group = byProfileConcrete_.find(Left4(Profile) + '|' + concreteType);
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
    if (lo == none) {
        lo = m;
        hi = m;
    } else if (near(load(lo), Load)) {
        hi = lo;
    }

    // Nearest depths at or below and at or above the design depth, at one tabulated load.
    auto bracket = [&](std::size_t at, std::size_t &below, std::size_t &above) {
        below = none;
        above = none;
        if (at == none)
            return;
        for (std::size_t i : cand) {
            if (!near(load(i), load(at)))
                continue;
            if (depth(i) <= Depth && (below == none || depth(i) > depth(below)))
                below = i;
            if (depth(i) >= Depth && (above == none || depth(i) < depth(above)))
                above = i;
        }
    };
    std::size_t a, b, c, d;
    bracket(lo, a, b);
    bracket(hi, c, d);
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
