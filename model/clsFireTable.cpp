#include "model/clsFireTable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/DesignTraceSwitch.h"
#include "model/Loads.h"
#include "model/ModelEnvironment.h"
#include "model/PaIn.h"
#include "model/ReferenceDataChecks.h"
#include "model/Udl.h"
#include "platform/VbText.h"
#include "platform/WholeFile.h"

std::unique_ptr<clsFireTable> g_objFireTable;

namespace {

std::string Mid(std::string_view s, std::size_t start1, std::size_t length) {
    if (start1 < 1 || start1 > s.size())
        return {};
    return std::string(s.substr(start1 - 1, length));
}

// The two characters of the profile name that key the table: VX50 -> "50", VX146 -> "14".
std::string ProfileCode(std::string_view profile) {
    return Mid(profile, 3, 2);
}

// Text right-aligned in a field of n characters; a longer text keeps its first n characters,
// as a right-aligned assignment into a fixed field does.
std::string RightAligned(const std::string &text, std::size_t n) {
    if (text.size() >= n)
        return text.substr(0, n);
    return std::string(n - text.size(), ' ') + text;
}

// Range of slab depths (mm) over which the tables were prepared, both limits included.
struct DepthRange {
    const char *profile;
    int minutes;
    int normalMin, normalMax;
    int lightMin, lightMax;
};
constexpr DepthRange kDepthRanges[] = {
    {"VX50", 60, 100, 250, 100, 250},  {"VX50", 90, 110, 250, 105, 250},
    {"VX50", 120, 125, 250, 115, 250}, {"VX60", 60, 130, 250, 120, 250},
    {"VX60", 90, 140, 250, 130, 250},  {"VX60", 120, 150, 250, 140, 250},
    {"VX80", 60, 140, 250, 130, 250},  {"VX80", 90, 150, 250, 140, 250},
    {"VX80", 120, 165, 250, 150, 250}, {"VX14", 30, 215, 305, 215, 305},
    {"VX14", 60, 215, 305, 215, 305},  {"VX14", 90, 225, 305, 215, 305},
    {"VX14", 120, 235, 305, 225, 305},
};

int KeyMinutes(float sngFireRate) {
    return vx::CIntHalfEven(double(sngFireRate) * 60.0);
}

void Trace(const std::string &line) {
    TraceLine(line);
}

} // namespace

// ---- Loading -------------------------------------------------------------------------------

std::unique_ptr<clsFireTable> clsFireTable::Load(const std::filesystem::path &programFolder) {
    const std::filesystem::path path = programFolder / kFileName;
    std::string text;
    // A file that cannot be read (no permission, a folder in its place) is, to the user, a
    // file that cannot be accessed: the same warning as a missing one.
    if (vx::ReadWholeFile(path, text) == vx::WholeFileRead::Read) {
        std::string fault;
        // Whatever fails while the rows are read is a fault of the file too: the program goes on
        // as without the table, and the user is told which file to restore.
        try {
            Groups groups;
            auto table = Read(std::move(text), groups);
            if (table->fault_.empty())
                table->NoteFault(table->CoverageFault(groups));
            if (table->fault_.empty())
                return table;
            fault = table->fault_;
        } catch (const std::exception &e) {
            fault = e.what();
        }
        // A damaged table is refused whole: lookups in half a table would answer -1 for the rows
        // lost, or take their spans from a neighbour's.
        ShowCriticalMessage(refdata::DamagedFileMessage(kFileName, fault), "Warning");
        auto empty = std::make_unique<clsFireTable>();
        empty->fault_ = fault;
        return empty;
    }
    auto table = std::make_unique<clsFireTable>();
    table->missingWarning_ = "Unable to Access File: " + vx::Trim(path.string());
    ShowCriticalMessage(table->missingWarning_, "Warning");
    return table;
}

std::unique_ptr<clsFireTable> clsFireTable::Load() {
    return Load(ReferenceDataFolder());
}

void clsFireTable::NoteFault(std::string fault) {
    if (fault_.empty())
        fault_ = std::move(fault);
}

namespace {

bool OneOf(char c, std::string_view allowed) {
    return allowed.find(c) != std::string_view::npos;
}

// The block of each profile code in file order: VX50, VX60, VX80, VX146.
int BlockOrder(std::string_view code) {
    static constexpr std::string_view kOrder[] = {"50", "60", "80", "14"};
    for (int i = 0; i < 4; ++i)
        if (code == kOrder[i])
            return i;
    return -1;
}

} // namespace

// Where the records of a file's text begin and end. Editors and copies made under DOS leave a
// sound table with a UTF-8 byte-order mark before its first record, or with blank lines and the
// end-of-file mark (Ctrl+Z) after its last one; these are no records. Only there: a blank line
// between records, or an end-of-file mark followed by anything, is damage.
std::pair<std::size_t, std::size_t> clsFireTable::RecordsSpan(std::string_view text) {
    const std::size_t begin = text.size() - refdata::WithoutByteOrderMark(text).size();
    std::size_t end = text.size();
    while (end > begin && text[end - 1] == '\x1A')
        --end;
    // The last record keeps its own line end; each line end after it closes an empty line.
    while (end > begin && text[end - 1] == '\n') {
        std::size_t lineEnd = end - 1;
        if (lineEnd > begin && text[lineEnd - 1] == '\r')
            --lineEnd;
        if (lineEnd == begin || text[lineEnd - 1] != '\n')
            break;
        end = lineEnd;
    }
    return {begin, end};
}

std::unique_ptr<clsFireTable> clsFireTable::FromText(std::string text) {
    Groups groups;
    return Read(std::move(text), groups);
}

std::unique_ptr<clsFireTable> clsFireTable::Read(std::string text, Groups &groups) {
    auto table = std::make_unique<clsFireTable>();
    table->text_ = std::move(text);
    const std::string_view all = table->text_;
    table->rows_.reserve(all.size() / kRecordLength + 1);
    constexpr std::size_t kFields = kRecordLength - 2;
    int lastBlock = -1;
    const auto [begin, end] = RecordsSpan(all);
    const std::string_view records = all.substr(0, end);
    // One record per line. A file written with CR LF gives exactly the fixed-length records;
    // reading by line also copes with a file whose line ends were changed to LF.
    std::size_t pos = begin;
    while (pos < end) {
        const std::size_t lf = records.find('\n', pos);
        std::string_view line =
            records.substr(pos, lf == std::string_view::npos ? std::string_view::npos : lf - pos);
        Row row;
        row.offset = pos;
        pos = lf == std::string_view::npos ? end : lf + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::size_t number = table->rows_.size() + 1;
        auto fault = [&table, number](const char *what) {
            if (table->fault_.empty())
                table->fault_ = "row " + std::to_string(number) + " " + what;
        };
        if (line.size() < kFields)
            fault("is incomplete");
        else if (line.size() > kFields)
            fault("is longer than a record");
        line = line.substr(0, kFields);
        row.length = static_cast<uint16_t>(line.size());
        // Short rows read as if padded with blanks, as a fixed-length record would.
        auto at = [&line](std::size_t i) { return i < line.size() ? line[i] : ' '; };
        auto field = [&line](std::size_t from, std::size_t length) {
            return from < line.size() ? line.substr(from, length) : std::string_view();
        };
        row.code[0] = at(0);
        row.code[1] = at(1);
        row.concrete = at(2);
        row.propping = at(3);
        row.location = at(7);
        for (std::size_t i = 0; i < 3; ++i)
            row.mesh[i] = at(11 + i);
        bool plainMinutes = false, plainDepth = false, plainLoad = false, plainSpan = false;
        row.minutes = refdata::FieldNumber(field(4, 3), plainMinutes);
        row.depth = refdata::FieldNumber(field(8, 3), plainDepth);
        row.load = refdata::FieldSingle(field(14, 4), plainLoad);
        row.span = refdata::FieldSingle(field(18, 5), plainSpan);

        const int block = BlockOrder(std::string_view(row.code, 2));
        bool plainMesh = true;
        for (char c : row.mesh)
            plainMesh = plainMesh && (c == ' ' || (c >= '0' && c <= '9'));
        if (block < 0)
            fault("has no known profile code");
        else if (block < lastBlock)
            fault("stands outside its profile's block");
        else if (!OneOf(row.concrete, "NL") || !OneOf(row.propping, "UP") ||
                 !OneOf(row.location, "EI"))
            fault("has an unknown concrete, propping or span code");
        else if (!plainMesh || !plainMinutes || !plainDepth || !plainLoad || !plainSpan ||
                 row.minutes <= 0 || row.depth <= 0 || row.load <= 0)
            fault("has a field that is not a number");
        lastBlock = std::max(lastBlock, block);
        table->rows_.push_back(row);
    }
    table->recCount_ = static_cast<int32_t>(table->rows_.size());
    for (int32_t n = 1; n <= table->recCount_; ++n) {
        const Row &row = table->rows_[std::size_t(n - 1)];
        const std::string_view code(row.code, 2);
        if (code == "50" && table->first50_ == 0)
            table->first50_ = n;
        else if (code == "60" && table->first60_ == 0)
            table->first60_ = n;
        else if (code == "80" && table->first80_ == 0)
            table->first80_ = n;
        else if (code == "14" && table->first14_ == 0)
            table->first14_ = n;
    }
    if (table->recCount_ > 0 && (table->first50_ == 0 || table->first60_ == 0 ||
                                 table->first80_ == 0 || table->first14_ == 0))
        table->NoteFault("the rows of a profile are missing");
    table->BuildIndex();
    if (table->fault_.empty()) {
        groups = table->GroupRows();
        table->NoteFault(table->LayoutFault(groups));
    }
    return table;
}

namespace {

// The profile a code of the table stands for, as the profile data name it.
std::string CodeProfile(const std::array<char, 2> &code) {
    const std::string digits(code.data(), code.size());
    for (const std::string &profile : clsFireTable::TabulatedProfiles())
        if (ProfileCode(profile) == digits)
            return profile;
    return digits;
}

std::string ConcreteText(char concrete) {
    return concrete == 'N' ? "normal-weight concrete" : "lightweight concrete";
}

std::string MinutesText(double minutes) {
    return vx::CStr(minutes) + " minutes";
}

std::string MeshText(const std::array<char, 3> &mesh) {
    return "mesh A" + vx::Trim(std::string_view(mesh.data(), mesh.size()));
}

std::string RowSpan(const std::vector<int32_t> &rows) {
    return "rows " + std::to_string(rows.front() + 1) + " to " + std::to_string(rows.back() + 1);
}

// A printed table described for a message: profile, concrete, propping, rating and span location.
std::string DescribeTable(const std::array<char, 2> &code, char concrete, char propping,
                          double minutes, char location) {
    return CodeProfile(code) + " in " + ConcreteText(concrete) + ", " +
           (propping == 'U' ? "unpropped" : "propped") + ", at " + MinutesText(minutes) + ", " +
           (location == 'E' ? "end span" : "internal span");
}

bool DeepDeck(const std::array<char, 2> &code) {
    return code[0] == '1' && code[1] == '4';
}

// A key described for a message: its table, depth and mesh (the deep deck's rows are for any
// mesh).
template <typename Key> std::string DescribeGroup(const Key &k) {
    std::string text = DescribeTable(k.code, k.concrete, k.propping, k.minutes, k.location) + ", " +
                       vx::CStr(k.depth) + " mm";
    if (!DeepDeck(k.code))
        text += ", " + MeshText(k.mesh);
    return text;
}

} // namespace

clsFireTable::Groups clsFireTable::GroupRows() const {
    Groups groups;
    Groups::iterator last = groups.end();
    constexpr std::size_t kKeyLength = 14; // the characters before the load
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row &r = rows_[i];
        // A key's rows stand together in a sound file, written alike: one search per key, not
        // per row.
        const bool asBefore =
            i > 0 && r.length >= kKeyLength && rows_[i - 1].length >= kKeyLength &&
            text_.compare(r.offset, kKeyLength, text_, rows_[i - 1].offset, kKeyLength) == 0;
        if (!asBefore) {
            const GroupKey key{{r.code[0], r.code[1]},
                               r.concrete,
                               r.propping,
                               r.minutes,
                               r.location,
                               r.depth,
                               {r.mesh[0], r.mesh[1], r.mesh[2]}};
            last = groups.try_emplace(key).first;
        }
        last->second.push_back(static_cast<int32_t>(i));
    }
    return groups;
}

// A table loses rows to a file cut short, a bad copy or an edit; looked up, a lost row moves a
// design from the table to the calculation, or interpolates it between rows further apart than
// the table's. A sound table, whoever made it, is laid out as a grid: every key tabulates its
// loads in ascending order, every key of a printed table the same loads, and each profile has
// every depth of its concrete and rating at each of its proppings, span locations and meshes.
// Nothing here is a count or a value of the shipped table, so a table with more profiles'
// values, depths, meshes or loads passes as long as it is whole.
std::string clsFireTable::LayoutFault(const Groups &groups) const {
    for (const auto &[key, rows] : groups)
        for (std::size_t i = 1; i < rows.size(); ++i)
            if (!(rows_[std::size_t(rows[i])].load > rows_[std::size_t(rows[i - 1])].load))
                return "row " + std::to_string(rows[i] + 1) +
                       " breaks the ascending order of the loads for " + DescribeGroup(key);

    auto loadsOf = [this](const std::vector<int32_t> &rows) {
        std::vector<float> loads;
        loads.reserve(rows.size());
        for (const int32_t i : rows)
            loads.push_back(rows_[std::size_t(i)].load);
        return loads;
    };
    for (auto first = groups.begin(); first != groups.end();) {
        auto end = first;
        std::map<std::vector<float>, int> shared; // how many keys of the table hold each loads
        for (; end != groups.end() && end->first.SameTable(first->first); ++end)
            ++shared[loadsOf(end->second)];
        // The loads most keys of the table hold are the table's: a single key that lost rows,
        // or gained some, is the one to name.
        auto common = shared.begin();
        for (auto it = shared.begin(); it != shared.end(); ++it)
            if (it->second > common->second)
                common = it;
        for (auto g = first; g != end && shared.size() > 1; ++g) {
            const std::vector<float> loads = loadsOf(g->second);
            if (loads == common->first)
                continue;
            const std::string rowsFor =
                "its rows for " + DescribeGroup(g->first) + " (" + RowSpan(g->second) + ")";
            if (loads.size() < common->first.size())
                return rowsFor + " hold " + std::to_string(loads.size()) +
                       " loads where the rest of their table holds " +
                       std::to_string(common->first.size());
            return rowsFor + " hold other loads than the rest of their table";
        }
        first = end;
    }

    // The values each profile's rows take, and the depths of each of its concretes and ratings.
    struct Values {
        std::set<char> concretes, proppings, locations;
        std::set<double> minutes;
        std::set<std::array<char, 3>> meshes;
    };
    std::map<std::array<char, 2>, Values> profiles;
    std::map<std::tuple<std::array<char, 2>, char, double>, std::set<double>> depths;
    for (const auto &[k, rows] : groups) {
        Values &v = profiles[k.code];
        v.concretes.insert(k.concrete);
        v.proppings.insert(k.propping);
        v.locations.insert(k.location);
        v.minutes.insert(k.minutes);
        v.meshes.insert(k.mesh);
        depths[{k.code, k.concrete, k.minutes}].insert(k.depth);
    }
    for (const auto &[code, v] : profiles)
        for (const char concrete : v.concretes)
            for (const double minutes : v.minutes) {
                const auto found = depths.find({code, concrete, minutes});
                if (found == depths.end())
                    return "it has no rows for " + CodeProfile(code) + " in " +
                           ConcreteText(concrete) + " at " + MinutesText(minutes);
                for (const char propping : v.proppings)
                    for (const char location : v.locations)
                        for (const double depth : found->second)
                            for (const auto &mesh : v.meshes) {
                                const GroupKey k{code,     concrete, propping, minutes,
                                                 location, depth,    mesh};
                                if (!groups.contains(k))
                                    return "it has no rows for " + DescribeGroup(k);
                            }
            }
    return {};
}

// Every profile of the loaded profile data that the tables cover has rows for every key a
// lookup of its designs can ask for: both concretes at every rating the tables apply to, the
// proppings, span locations and meshes the design passes, and depths and loads over the whole
// range the tables apply to. A table without them looks up nothing for some designs, which then
// fall back on the calculation without a word.
std::string clsFireTable::CoverageFault(const Groups &groups) const {
    const auto &profiles = basVxDsn::profile_file;
    if (!profiles)
        return {};
    std::set<std::tuple<std::array<char, 2>, char, double>> families;
    for (const auto &[k, rows] : groups)
        families.emplace(k.code, k.concrete, k.minutes);

    // The rows of one printed table and mesh: every depth and load from the least to the most a
    // design can be looked up at.
    auto tableFault = [&](const GroupKey &table, const std::array<char, 3> &mesh, int lowest,
                          int highest, float topLoad) -> std::string {
        double shallowest = 0, deepest = 0;
        bool any = false;
        for (auto g = groups.lower_bound(table); g != groups.end() && g->first.SameTable(table);
             ++g) {
            if (g->first.mesh != mesh)
                continue;
            shallowest = any ? std::min(shallowest, g->first.depth) : g->first.depth;
            deepest = any ? std::max(deepest, g->first.depth) : g->first.depth;
            any = true;
            if (rows_[std::size_t(g->second.front())].load > 1.5f ||
                rows_[std::size_t(g->second.back())].load < topLoad)
                return "its rows for " + DescribeGroup(g->first) + " (" + RowSpan(g->second) +
                       ") do not reach from 1.5 to " + vx::CStr(topLoad) + " kN/m²";
        }
        const std::string rowsFor = DescribeTable(table.code, table.concrete, table.propping,
                                                  table.minutes, table.location) +
                                    (DeepDeck(table.code) ? "" : ", " + MeshText(mesh));
        if (!any)
            return "it has no rows for " + rowsFor;
        if (shallowest > lowest || deepest < highest)
            return "its rows for " + rowsFor + " do not reach from " + std::to_string(lowest) +
                   " to " + std::to_string(highest) + " mm";
        return {};
    };

    std::set<std::string> checked;
    for (int n = 1; n <= profiles->RecordCount(); ++n) {
        const std::string name = profiles->Record(n).ProfileName.str();
        const std::string code = ProfileCode(name);
        if (!checked.insert(name).second || code.size() != 2)
            continue;
        const bool vx146 = code == "14";
        // What a design of the profile passes the lookups (see MakeKey and Applicable).
        const std::string proppings = vx146 ? "P" : "UP";
        const std::vector<std::array<char, 3>> meshes =
            vx146 ? std::vector<std::array<char, 3>>{{'0', '0', '0'}}
                  : std::vector<std::array<char, 3>>{
                        {'1', '4', '2'}, {'1', '9', '3'}, {'2', '5', '2'}};
        const float topLoad = vx146 ? 14.0f : 12.0f;
        for (const DepthRange &range : kDepthRanges) {
            if (name.substr(0, 4) != range.profile)
                continue;
            for (const char concrete : {'N', 'L'}) {
                GroupKey table;
                table.code = {code[0], code[1]};
                table.concrete = concrete;
                table.minutes = range.minutes;
                table.depth = -std::numeric_limits<double>::infinity();
                if (!families.contains({table.code, concrete, table.minutes}))
                    return "it has no rows for " + vx::Trim(name) + " in " +
                           ConcreteText(concrete) + " at " + MinutesText(range.minutes);
                const int lowest = concrete == 'N' ? range.normalMin : range.lightMin;
                const int highest = concrete == 'N' ? range.normalMax : range.lightMax;
                for (const char propping : proppings)
                    for (const char location : {'E', 'I'})
                        for (const auto &mesh : meshes) {
                            table.propping = propping;
                            table.location = location;
                            if (std::string fault =
                                    tableFault(table, mesh, lowest, highest, topLoad);
                                !fault.empty())
                                return fault;
                        }
            }
        }
    }
    return {};
}

std::string clsFireTable::Record(int32_t n) const {
    if (n < 1 || n > static_cast<int32_t>(rows_.size()))
        throw std::out_of_range("clsFireTable::Record");
    const Row &row = rows_[std::size_t(n - 1)];
    std::string record(std::string_view(text_).substr(row.offset, row.length));
    record.resize(kRecordLength - 2, ' ');
    record += "\r\n";
    return record;
}

bool clsFireTable::PackKey(std::string_view code, char concrete, char propping, double minutes,
                           char location, std::string_view mesh, IndexKey &key) {
    if (!(minutes >= std::numeric_limits<int32_t>::min() &&
          minutes <= std::numeric_limits<int32_t>::max()) ||
        minutes != std::floor(minutes))
        return false;
    uint64_t packed = 0;
    auto add = [&packed](char c) { packed = packed << 8 | static_cast<unsigned char>(c); };
    for (char c : code)
        add(c);
    add(concrete);
    add(propping);
    add(location);
    for (char c : mesh)
        add(c);
    key.characters = packed;
    key.minutes = static_cast<int32_t>(minutes);
    return true;
}

void clsFireTable::BuildIndex() {
    index_.clear();
    IndexKey key;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row &r = rows_[i];
        if (PackKey(std::string_view(r.code, 2), r.concrete, r.propping, r.minutes, r.location,
                    std::string_view(r.mesh, 3), key))
            index_[key].push_back(static_cast<int32_t>(i));
    }
}

// A profile's block runs from its first record to the record before the next block's first
// record. The bounds are taken from whichever block follows in the file, so a missing block or
// blocks in another order never hand one profile's rows to another.
std::pair<int32_t, int32_t> clsFireTable::BlockOf(const std::string &code) const {
    int32_t first = 0;
    if (code == "50")
        first = first50_;
    else if (code == "60")
        first = first60_;
    else if (code == "80")
        first = first80_;
    else if (code == "14")
        first = first14_;
    if (first <= 0)
        return {1, 0};
    int32_t last = recCount_;
    for (int32_t other : {first50_, first60_, first80_, first14_})
        if (other > first && other - 1 < last)
            last = other - 1;
    return {first, std::min<int32_t>(last, static_cast<int32_t>(rows_.size()))};
}

// ---- Keys ----------------------------------------------------------------------------------

clsFireTable::Key clsFireTable::MakeKey(std::string_view strProfile, int intConcType, int intNProps,
                                        float sngFireRate, std::string_view strSpanLoc,
                                        std::string_view strMesh) {
    Key key;
    key.code = ProfileCode(strProfile);
    const bool vx146 = key.code == "14";
    key.concrete = intConcType != 0 ? 'L' : 'N';
    key.propping = (!vx146 && intNProps == 0) ? 'U' : 'P';
    key.minutes = KeyMinutes(sngFireRate);
    key.location = std::string(strSpanLoc);
    key.mesh = vx146 ? "000" : RightAligned(vx::Trim(Mid(strMesh, 2, std::string::npos)), 3);
    return key;
}

const std::vector<int32_t> &clsFireTable::Candidates(const Key &key) const {
    static const std::vector<int32_t> none;
    // The span location is compared exactly as given; only one-character locations can match
    // a record, and only codes and meshes of a record's width.
    IndexKey packed;
    if (key.location.size() != 1 || key.code.size() != 2 || key.mesh.size() != 3 ||
        !PackKey(key.code, key.concrete, key.propping, key.minutes, key.location[0], key.mesh,
                 packed))
        return none;
    auto it = index_.find(packed);
    return it == index_.end() ? none : it->second;
}

// ---- Lookups -------------------------------------------------------------------------------

float clsFireTable::CapacityAboveKey(const Key &key, int depth, float &load, bool &exact) const {
    exact = false;
    const auto [lo, hi] = BlockOf(key.code);
    for (int32_t i : Candidates(key)) {
        if (i + 1 < lo || i + 1 > hi)
            continue;
        const Row &r = rows_[std::size_t(i)];
        if (r.depth != depth || !(r.load >= load))
            continue;
        exact = std::fabs(double(r.load) - double(load)) < 0.0001;
        load = r.load;
        return r.span;
    }
    return -1.0f;
}

float clsFireTable::CapacityBelowKey(const Key &key, int depth, float &load) const {
    const auto [lo, hi] = BlockOf(key.code);
    const auto &rows = Candidates(key);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const int32_t i = *it;
        if (i + 1 < lo || i + 1 > hi)
            continue;
        const Row &r = rows_[std::size_t(i)];
        if (r.depth != depth || !(r.load <= load))
            continue;
        load = r.load;
        return r.span;
    }
    return -1.0f;
}

float clsFireTable::CapacityInterKey(const Key &key, int depth) const {
    float p = UltAppLoad();
    if (p < 1.5f)
        p = 1.5f;
    float pa = p;
    bool exact = false;
    const float above = CapacityAboveKey(key, depth, pa, exact);
    if (exact || above == -1.0f)
        return above;
    float pb = p;
    const float below = CapacityBelowKey(key, depth, pb);
    if (below == -1.0f)
        return -1.0f;
    // pa lies at least 0.0001 above p and pb at or below it, so the divisor is never zero.
    return static_cast<float>(double(below) + (double(above) - double(below)) *
                                                  (double(p) - double(pb)) /
                                                  (double(pa) - double(pb)));
}

void clsFireTable::FindTableDepths(const Key &key, int intInpDs, int &below, int &above) const {
    below = 0;
    above = 999;
    const auto [lo, hi] = BlockOf(key.code);
    for (int32_t i : Candidates(key)) {
        if (i + 1 < lo || i + 1 > hi)
            continue;
        const double d = rows_[std::size_t(i)].depth;
        if (d <= intInpDs && d > below)
            below = static_cast<int>(d);
        if (d >= intInpDs && d < above)
            above = static_cast<int>(d);
    }
}

float clsFireTable::CapacityForMesh(const Key &key, int intInpDs) const {
    int below = 0, above = 999;
    FindTableDepths(key, intInpDs, below, above);
    if (below == above)
        return CapacityInterKey(key, intInpDs);
    const float c1 = CapacityInterKey(key, below);
    const float c2 = CapacityInterKey(key, above);
    if (c1 == -1.0f || c2 == -1.0f)
        return -1.0f;
    return static_cast<float>(double(c1) + (double(c2) - double(c1)) * double(intInpDs - below) /
                                               double(above - below));
}

float clsFireTable::CapacityInter(std::string_view strProfile, int intConcType, int intNProps,
                                  float sngFireRate, std::string_view strSpanLoc, int intInpDs,
                                  std::string_view strMesh) const {
    return CapacityInterKey(
        MakeKey(strProfile, intConcType, intNProps, sngFireRate, strSpanLoc, strMesh), intInpDs);
}

float clsFireTable::CapacityAbove(std::string_view strProfile, int intConcType, int intNProps,
                                  float sngFireRate, std::string_view strSpanLoc, int intInpDs,
                                  std::string_view strMesh, float &sngUltAppLoad,
                                  bool &blnExactMatch) const {
    return CapacityAboveKey(
        MakeKey(strProfile, intConcType, intNProps, sngFireRate, strSpanLoc, strMesh), intInpDs,
        sngUltAppLoad, blnExactMatch);
}

float clsFireTable::CapacityBelow(std::string_view strProfile, int intConcType, int intNProps,
                                  float sngFireRate, std::string_view strSpanLoc, int intInpDs,
                                  std::string_view strMesh, float &sngUltAppLoad) const {
    return CapacityBelowKey(
        MakeKey(strProfile, intConcType, intNProps, sngFireRate, strSpanLoc, strMesh), intInpDs,
        sngUltAppLoad);
}

float clsFireTable::Capacity(std::string_view strCycle, std::string_view strProfile,
                             int intConcType, int intNProps, float sngFireRate,
                             std::string_view strSpanLoc, int intInpDs, std::string_view strMesh) {
    Key key = MakeKey(strProfile, intConcType, intNProps, sngFireRate, strSpanLoc, strMesh);

    if (key.code == "14") {
        const float result = CapacityForMesh(key, intInpDs);
        used_ = result != -1.0f;
        return result;
    }
    if (strCycle != "Y") {
        const float result = CapacityForMesh(key, intInpDs);
        if (result != -1.0f)
            used_ = true;
        return result;
    }

    // Step the mesh until the tabulated span reaches the design span. Only the mesh becomes the
    // design's: its slab depth stays the one its checks reached, never the input depth the
    // table was read at.
    std::string mesh(strMesh);
    for (;;) {
        key = MakeKey(strProfile, intConcType, intNProps, sngFireRate, strSpanLoc, mesh);
        const float result = CapacityForMesh(key, intInpDs);
        if (result != -1.0f && deck::qs_inp_span() <= result) {
            basVxDsn::deckout.mesh_curr = mesh;
            used_ = true;
            return result;
        }
        if (mesh == "A142")
            mesh = "A193";
        else if (mesh == "A193")
            mesh = "A252";
        else
            return result;
    }
}

const std::vector<std::string> &clsFireTable::TabulatedProfiles() {
    static const std::vector<std::string> profiles = {"VX50", "VX60", "VX80", "VX146"};
    return profiles;
}

bool clsFireTable::TabulatedDepthRange(std::string_view strProfile, int minutes, int intConcType,
                                       int &lowest, int &highest) {
    const std::string profile4(strProfile.substr(0, 4));
    for (const DepthRange &r : kDepthRanges) {
        if (profile4 != r.profile || minutes != r.minutes)
            continue;
        lowest = intConcType == 0 ? r.normalMin : r.lightMin;
        highest = intConcType == 0 ? r.normalMax : r.lightMax;
        return true;
    }
    return false;
}

// ---- Applicability and the applied load ----------------------------------------------------

float clsFireTable::UltAppLoad() const {
    const float factor = loads::FireLoadFactor();
    const float uniform = static_cast<float>(double(loads::DeadLoad()) + UDL::Partitions() +
                                             UDL::Permanent() + double(factor) * UDL::Temporary());
    double partial = 0.0;
    for (int16_t n = 1; n <= PaIn::NumLoads(); ++n)
        partial = partial + (PaIn::DeadLoad(n) + PaIn::SuperLoadPerm(n) +
                             double(factor) * PaIn::SuperLoadTemp(n));
    const float result = static_cast<float>(partial + double(uniform));
    if (Diagnostics()) {
        Trace("");
        Trace("QS: FIRE_UDL_APPLIED = " + vx::CStr(uniform) +
              " FIRE_PA_APPLIED = " + vx::CStr(partial) + " FIRE_APPLIED = " + vx::CStr(result));
    }
    return result;
}

bool clsFireTable::Applicable(int intSpanType, float sngFireRate, std::string_view strMesh,
                              std::string_view strNBars, std::string_view strProfile,
                              int intConcType, int intInpDs) const {
    const bool vx146 = deck::IsVX146(strProfile);
    auto passed = [](const char *what) {
        if (Diagnostics()) {
            Trace("");
            Trace(std::string("QS: Fire Table Lookup Applicable Check - Passed ") + what);
        }
    };

    if (!(vx146 || intSpanType == 2))
        return false;
    passed("Span Type");

    const int minutes = KeyMinutes(sngFireRate);
    if (!(minutes == 60 || minutes == 90 || minutes == 120 || (vx146 && minutes == 30)))
        return false;
    passed("Fire Rate");

    if (!(strMesh == "A142" || strMesh == "A193" || strMesh == "A252" ||
          (vx146 && strMesh == "A393")))
        return false;
    passed("Mesh");

    if (!(vx146 || strNBars == "M" || strNBars == "0"))
        return false;
    passed("No of Bars");

    const float tol = 0.0001f;
    const float span = deck::qs_inp_span();
    const float width = deck::SlabWidth();
    for (int16_t n = 1; n <= PaIn::NumLoads(); ++n) {
        const float dx = static_cast<float>(double(PaIn::DimAlongSpan(n)) - double(span));
        const float dy = static_cast<float>(double(PaIn::DimAcrossSpan(n)) - double(width));
        if (!(std::fabs(PaIn::XStart(n)) <= tol && std::fabs(PaIn::YStart(n)) <= tol &&
              std::fabs(dx) <= tol && std::fabs(dy) <= tol))
            return false;
    }
    passed("Partial Area Loads Check");

    const float applied = UltAppLoad();
    if (applied > (vx146 ? 14.0f : 12.0f)) {
        if (Diagnostics()) {
            Trace("");
            Trace("QS: Fire Table Lookup Applicable Check - Failed FIRE_APPLIED = " +
                  vx::CStr(applied));
        }
        return false;
    }

    int lo = 0, hi = 0;
    if (TabulatedDepthRange(strProfile, minutes, intConcType, lo, hi) && intInpDs >= lo &&
        intInpDs <= hi)
        return true;
    if (Diagnostics()) {
        Trace("");
        Trace("QS: Fire Table Lookup Applicable Check - Failed Slab Depth = " +
              std::to_string(intInpDs));
    }
    return false;
}
