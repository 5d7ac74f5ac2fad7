#pragma once
// The steel-fibre fire table: span capacities of slabs reinforced with steel fibres alone, by
// profile, rating, deck gauge, concrete, slab depth and applied fire load, read once from
// StrovaneFireTable.xml in the program folder.
//
// The file is read by a tag scanner, not a general XML reader: each data element on one line
// (<Depth>130</Depth>), data tags without attributes, and a <Value> element closing each row
// with the values most recently given for the eight other fields. Data elements may share a
// line, and the last line needs no line end, but the scanner passes over a data element that
// follows another tag on its line (the root's or a grouping tag), which is therefore damage.
// Comments and processing instructions (the declaration) are taken out before the scan, their
// line ends kept, whatever they hold and wherever they stand. A UTF-8 byte-order mark before the
// text and attributes on the root element, which editors and XML writers leave, are passed over.
// Reading takes time in proportion to the file's size.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/ReferenceFiles.h"

// The texts of a row, as views into the text the table keeps (the rating into the table's own
// formatted ratings): reading a file allocates nothing per field.
struct StrovaneFireTableRow {
    std::string_view Profile;
    std::string_view FireRating; // one decimal, "1.0", "1.5"
    std::string_view DeckGauge;
    std::string_view FibreReference;
    std::string_view FibreDosage;
    std::string_view ConcreteType; // "N" / "L"
    std::string_view Depth;
    std::string_view Load;
    std::string_view Value;
};

class StrovaneFireTable {
public:
    static constexpr const char *kFileName = "StrovaneFireTable.xml";
    // The text that matches any row value where a lookup allows it.
    static constexpr const char *kWildcard = "[IS MISSING]";

    // An empty table.
    StrovaneFireTable() = default;
    // The rows point into the table's own text.
    StrovaneFireTable(const StrovaneFireTable &) = delete;
    StrovaneFireTable &operator=(const StrovaneFireTable &) = delete;

    // Reads StrovaneFireTable.xml from the program folder. A missing file gives an empty table
    // and is not created: the program folder is never written. A damaged file (one that breaks
    // the scanner's rules, has a comment or instruction not closed, lacks its root element's
    // end, has a data tag with attributes or blanks or one the scanner passes over, gives no row
    // at all, or has a row with an empty text, a number that does not read, is not above zero or
    // is too large for its field, a span longer than 50 m (no slab on profiled decking spans so
    // far in fire), or an unknown concrete code, or a group whose rows the lookup would bridge
    // or misread, or from whose row far past every design's reach it would read designs, or
    // whose span rises with the load, see GridFault), a file that cannot be read, and any other
    // error met while reading the rows show the message for a damaged file and give an empty
    // table, as a missing one. Nothing is raised. The table is judged by its own rows alone, but
    // for its depths, which are never below the nominal depth of their deck where the profile
    // data given hold its profile and gauge; a depth below it is refused the same way, with a
    // message that names both files and what each gives, as either may hold the slip. Which
    // profiles, gauges, concretes and ratings it gives is the fibre maker's choice.
    static std::unique_ptr<StrovaneFireTable> Load(const std::filesystem::path &programFolder,
                                                   const ProfileDataFile *decks = nullptr);
    // The same from the folder of the other reference files (the program folder), over the
    // profile data loaded (start-up reads them first), if any.
    static std::unique_ptr<StrovaneFireTable> Load();

    // The refusal of a text that breaks the scanner's rules (what is broken).
    class ScanError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The table from the text of a file, its depths judged against the decks as Load judges
    // them; ScanError when the scanner's rules are broken, and no other error. Rows are read
    // whatever their content; the first fault found is kept in Fault().
    static std::unique_ptr<StrovaneFireTable> FromText(std::string_view text,
                                                       const ProfileDataFile *decks = nullptr);

    // The first thing wrong with the table read, or empty when it is sound.
    const std::string &Fault() const { return fault_; }

    bool Used() const { return used_; }
    void Used(bool used) { used_ = used; }

    bool Applicable(const std::string &Profile, const std::string &FireRating,
                    const std::string &DeckGauge, const std::string &FibreReference,
                    const std::string &FibreDosage, const std::string &concreteType,
                    const std::string &Depth, const std::string &Load,
                    const std::string &Value = kWildcard) const;
    std::string FibreReference(const std::string &Profile, const std::string &FireRating) const;
    // Distinct dosages of the matching rows in order of first occurrence (item 0 is the
    // first); empty when none.
    std::vector<std::string> FibreDosages(const std::string &Profile,
                                          const std::string &FireRating) const;
    std::string FibreDosage(const std::string &Profile, const std::string &FireRating) const;
    int32_t minimumSlabDepth(const std::string &Profile, const std::string &FireRating) const;
    int32_t MaximumSlabDepth(const std::string &Profile, const std::string &FireRating) const;
    int32_t MaximumFireRating(const std::string &Profile) const;
    float EffectiveSpan(float Span, float SupportWidth) const;
    // The span capacity, interpolated on load and depth within the rows of the design's own
    // profile, rating, gauge and concrete, less 0.1 m; 0.0001 when those rows do not bracket it
    // (the design's depth outside their depths, its load above their loads in the thousandths a
    // load is shown in, or a bracketing depth without a row at a bracketing load). A load above
    // their highest by less than half a thousandth is read at the highest. Sets Used accordingly.
    float SpanCapacity(const std::string &Profile, float FireRating,
                       const std::string &concreteType, float DeckGauge, int Depth, float Load);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    // Row n, counting from 1.
    const StrovaneFireTableRow &Row(int n) const;

private:
    struct Numbers {
        double rating = 0;
        double gauge = 0;
        float load = 0;
        float value = 0;
        int32_t depth = 0;
    };
    // The profile and rating a lookup asks for, the rating formatted once for all rows.
    struct RowFilter {
        RowFilter(const std::string &Profile, const std::string &FireRating);
        bool anyProfile;
        bool anyRating;
        std::string profile; // its first four characters
        std::string rating;  // one decimal, as the rows hold it
    };
    bool Matches(const StrovaneFireTableRow &row, const RowFilter &filter) const;
    void Scan(const ProfileDataFile *decks);
    void AddRow(const StrovaneFireTableRow &current, std::string_view value,
                std::string_view &lastRatingText, bool &ratingKnown, std::string &groupKey);
    void NoteFault(const std::string &fault);
    // The first group of one profile, rating, gauge and concrete (in file order) whose rows the
    // lookup would bridge or misread: a depth and load given twice; a lone gap among its depths
    // or among its loads, wider than the gaps on both sides of it (a group's first and last gap
    // are the maker's, however wide); or a depth whose loads are not the group's loads from the
    // lowest up to a top of its own; or a row no design reaches that the lookup would read
    // designs from: a depth below the nominal depth of the group's deck (when the profile data
    // are given and hold the group's profile and gauge), or a depth above the deepest slab
    // designed or a load above the heaviest fibres alone are designed for, in a group without a
    // row at that bound, further past it than the widest gap among the group's depths or loads
    // up to it (a maker's series that steps past the bound ends within one of its steps); or a
    // span that rises with the load at one depth (no fire span does). `againstProfileData` tells
    // whether the fault was found against the profile data.
    std::string GridFault(const ProfileDataFile *decks, bool &againstProfileData) const;

    std::string text_;
    // The ratings formatted with one decimal; a deque keeps the rows' views valid as it grows.
    std::deque<std::string> ratings_;
    std::string fault_;
    // The fault is one between the table and the profile data, which its message names too.
    bool faultAgainstProfileData_ = false;
    std::vector<StrovaneFireTableRow> rows_;
    std::vector<Numbers> numbers_;
    // Row indices in row order by the first four characters of the profile and the concrete
    // type, so that the span lookup reads only its own profile's rows.
    std::unordered_map<std::string, std::vector<std::size_t>> byProfileConcrete_;
    bool used_ = false;
};

// The application's one steel-fibre fire table, created at start-up; null when its creation
// failed.
extern std::unique_ptr<StrovaneFireTable> g_objStrovaneFireTable;
