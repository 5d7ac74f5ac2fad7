#pragma once
// The mesh fire table: tabulated fire span capacities of mesh-reinforced slabs by profile,
// concrete, propping, rating, span location, slab depth, mesh and applied fire load, read once
// from FIRE-TAB.DAT in the program folder.
//
// Records are 23 characters and a line end:
//   0-1 profile code ("50", "60", "80", "14")   2 concrete "N"/"L"   3 propping "U"/"P"
//   4-6 rating, minutes   7 span location "E"/"I"   8-10 slab depth, mm
//   11-13 mesh number, right-aligned ("000" for VX146)   14-17 load, kN/m2   18-22 span, m

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

class clsFireTable {
public:
    static constexpr const char *kFileName = "FIRE-TAB.DAT";
    static constexpr std::size_t kRecordLength = 25;

    // An empty table (every lookup gives -1).
    clsFireTable() = default;

    // Reads FIRE-TAB.DAT from the given folder (the program folder). A missing file is not an
    // error of the creation: the table stays empty and the warning "Unable to Access File:
    // <path>" titled "Warning" is shown with the critical icon; the text is also kept in
    // MissingFileWarning(). A damaged file (an incomplete row, a field that is not a number or
    // not a known code, a number too large for its field, the profiles' blocks out of order or
    // missing, rows that are not a whole grid (see Fault), a profile of the loaded profile data
    // without rows for a concrete, rating, propping, span location, mesh, depth or load its
    // designs can be looked up at, or any other error met while reading the rows) is treated
    // the same way, with the message for a damaged file. A file that exists but cannot be read
    // gives the warning of a missing one. Nothing is raised.
    static std::unique_ptr<clsFireTable> Load(const std::filesystem::path &programFolder);
    // The same from the folder of the other reference files (the program folder).
    static std::unique_ptr<clsFireTable> Load();

    // The table from the bytes of a file. Lines end in CR LF; a bare LF is accepted too. A UTF-8
    // byte-order mark before the first record, and blank lines and end-of-file marks (0x1A)
    // after the last, are no records. Rows are read whatever their state; the first fault found
    // is kept in Fault(). Raises nothing.
    // The table keeps the text it is given (moved in, not copied, by Load).
    static std::unique_ptr<clsFireTable> FromText(std::string text);

    // The first thing wrong with the rows read, or empty when they are sound. Sound rows form a
    // grid: the rows of one key but the load tabulate ascending loads, the same loads as the
    // other keys of their profile, concrete, propping, rating and span location, and each
    // profile has rows for every depth of each of its concretes and ratings at each of its
    // proppings, span locations and meshes.
    const std::string &Fault() const { return fault_; }

    int32_t RecCount() const { return recCount_; }
    void RecCount(int32_t n) { recCount_ = n; }
    int32_t FirstVX50() const { return first50_; }
    void FirstVX50(int32_t n) { first50_ = n; }
    int32_t FirstVX60() const { return first60_; }
    void FirstVX60(int32_t n) { first60_ = n; }
    int32_t FirstVX80() const { return first80_; }
    void FirstVX80(int32_t n) { first80_ = n; }
    int32_t FirstVX14() const { return first14_; }
    void FirstVX14(int32_t n) { first14_ = n; }

    // Whether the tables apply to the design (span type, rating, mesh, bars, partial loads,
    // applied load and depth range, checked in that order).
    bool Applicable(int intSpanType, float sngFireRate, std::string_view strMesh,
                    std::string_view strNBars, std::string_view strProfile, int intConcType,
                    int intInpDs) const;

    // The slab depths (mm, both limits included) over which the tables apply for a profile
    // (first four characters), a rating in minutes and a concrete type (0 normal weight);
    // false for a profile or rating the tables do not cover.
    static bool TabulatedDepthRange(std::string_view strProfile, int minutes, int intConcType,
                                    int &lowest, int &highest);

    // The profiles whose blocks the table is laid out in, in file order: VX50, VX60, VX80,
    // VX146.
    static const std::vector<std::string> &TabulatedProfiles();

    bool Used() const { return used_; }
    void Used(bool blnUsed) { used_ = blnUsed; }

    // The applied fire load of the design, kN/m2 (uniform and partial loads).
    float UltAppLoad() const;

    // The span capacity in m, or -1 when the table gives none. With strCycle "Y" (other
    // profiles than VX146) the mesh is stepped A142 -> A193 -> A252 until the capacity reaches
    // deck.qs_inp_span; the mesh so accepted becomes the design's (deckout.mesh_curr). The
    // design's slab depth is never touched.
    float Capacity(std::string_view strCycle, std::string_view strProfile, int intConcType,
                   int intNProps, float sngFireRate, std::string_view strSpanLoc, int intInpDs,
                   std::string_view strMesh);

    // Capacity at one tabulated depth, interpolated on the load; -1 when none.
    float CapacityInter(std::string_view strProfile, int intConcType, int intNProps,
                        float sngFireRate, std::string_view strSpanLoc, int intInpDs,
                        std::string_view strMesh) const;
    // Span of the first row (in file order) whose load is at or above sngUltAppLoad; the row's
    // load is returned through sngUltAppLoad. -1 when none.
    float CapacityAbove(std::string_view strProfile, int intConcType, int intNProps,
                        float sngFireRate, std::string_view strSpanLoc, int intInpDs,
                        std::string_view strMesh, float &sngUltAppLoad, bool &blnExactMatch) const;
    // Span of the last row whose load is at or below sngUltAppLoad; -1 when none.
    float CapacityBelow(std::string_view strProfile, int intConcType, int intNProps,
                        float sngFireRate, std::string_view strSpanLoc, int intInpDs,
                        std::string_view strMesh, float &sngUltAppLoad) const;

    // The record n (from 1) as read, 25 characters; for tests and the data checks.
    std::string Record(int32_t n) const;

    // The warning text when the file was missing, else empty.
    const std::string &MissingFileWarning() const { return missingWarning_; }

private:
    // A record as read: its 23 characters stay in the text, the fields the lookups compare are
    // held decoded.
    struct Row {
        std::size_t offset = 0; // of the record in text_
        uint16_t length = 0;    // characters before the line end (23 in a sound file)
        char code[2] = {' ', ' '};
        char concrete = ' '; // N / L
        char propping = ' '; // U / P
        char location = ' '; // E / I
        char mesh[3] = {' ', ' ', ' '};
        double minutes = 0;
        double depth = 0;
        float load = 0;
        float span = 0;
    };
    struct Key {
        std::string code;
        char concrete;
        char propping;
        int minutes;
        std::string location;
        std::string mesh;
    };
    // Candidate rows are found by these fields: the characters packed into one number, and the
    // rating in whole minutes.
    struct IndexKey {
        uint64_t characters = 0;
        int32_t minutes = 0;
        bool operator==(const IndexKey &) const = default;
    };
    struct IndexKeyHash {
        std::size_t operator()(const IndexKey &k) const {
            return std::hash<uint64_t>()(k.characters ^
                                         (uint64_t(uint32_t(k.minutes)) * 0x9E3779B97F4A7C15ull));
        }
    };
    // False for a rating that is not a whole number of minutes: no lookup can ask for it.
    static bool PackKey(std::string_view code, char concrete, char propping, double minutes,
                        char location, std::string_view mesh, IndexKey &key);

    // The rows of one key but the load: profile code, concrete, propping, rating, span
    // location, slab depth and mesh. Their loads are the columns of a printed table, whose rows
    // are the depths and meshes of one profile, concrete, propping, rating and span location.
    struct GroupKey {
        std::array<char, 2> code{};
        char concrete = ' ';
        char propping = ' ';
        double minutes = 0;
        char location = ' ';
        double depth = 0;
        std::array<char, 3> mesh{};
        auto Tie() const {
            return std::tie(code, concrete, propping, minutes, location, depth, mesh);
        }
        bool operator<(const GroupKey &o) const { return Tie() < o.Tie(); }
        bool SameTable(const GroupKey &o) const {
            return code == o.code && concrete == o.concrete && propping == o.propping &&
                   minutes == o.minutes && location == o.location;
        }
    };
    // Each key's row indices, in file order.
    using Groups = std::map<GroupKey, std::vector<int32_t>>;
    Groups GroupRows() const;
    std::string LayoutFault(const Groups &groups) const;
    // The table from the text, its rows grouped by key when they are sound.
    static std::unique_ptr<clsFireTable> Read(std::string text, Groups &groups);
    static std::pair<std::size_t, std::size_t> RecordsSpan(std::string_view text);

    static Key MakeKey(std::string_view strProfile, int intConcType, int intNProps,
                       float sngFireRate, std::string_view strSpanLoc, std::string_view strMesh);
    // Row indices (0-based, file order) of the profile's block whose fields other than depth
    // and load match the key.
    const std::vector<int32_t> &Candidates(const Key &key) const;
    void FindTableDepths(const Key &key, int intInpDs, int &below, int &above) const;
    float CapacityInterKey(const Key &key, int depth) const;
    float CapacityAboveKey(const Key &key, int depth, float &load, bool &exact) const;
    float CapacityBelowKey(const Key &key, int depth, float &load) const;
    float CapacityForMesh(const Key &key, int intInpDs) const;
    void BuildIndex();
    void NoteFault(std::string fault);
    std::string CoverageFault(const Groups &groups) const;
    std::pair<int32_t, int32_t> BlockOf(const std::string &code) const;

    std::string text_;
    std::vector<Row> rows_;
    int32_t recCount_ = 0;
    int32_t first50_ = 0, first60_ = 0, first80_ = 0, first14_ = 0;
    bool used_ = false;
    std::string missingWarning_;
    std::string fault_;
    // Candidate rows by (code, concrete, propping, minutes, location, mesh).
    std::unordered_map<IndexKey, std::vector<int32_t>, IndexKeyHash> index_;
};

// The application's one mesh fire table, created at start-up; null when its creation failed.
extern std::unique_ptr<clsFireTable> g_objFireTable;
