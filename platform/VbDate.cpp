/*
 * Converts between civil local date-times and day serials counted from 30 December 1899, writes
 * them in the fixed named forms, reads date texts, and serves "now" from a replaceable process
 * clock. DaysFromCivil and CivilFromDays map dates to day counts from 1 January 1970, and
 * kEpochOffset moves those counts to the serial's origin; FromLocal and ToLocal are built on that
 * pair. ParseDate tokenises a text, removes a trailing AM/PM and the ":"-joined time, then reads
 * the three remaining items as a date. Now and Timer go through CurrentClock, which uses the
 * installed clock when one is set and a static SystemClock otherwise.
 */
#include "platform/VbDate.h"

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

#include "platform/Variant.h"
#include "platform/VbText.h"

namespace vx {

namespace {

const std::array<const char *, 12> kMonths = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};

// Days from 1 January 1970 of a civil date (proleptic Gregorian).
long long DaysFromCivil(long long y, int m, int d) {
    // January and February count as the last months of the previous year, so a leap day falls at
    // the end of the shifted year.
    y -= m <= 2;
    // Floors the division for negative years; an era is 400 years of 146097 days.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Worked check for 1970-01-01: y=1969, era=4, yoe=369, doy=306, doe=135080, and
    // 4*146097+135080-719468 = 0.
    return era * 146097 + doe - 719468;
}

// Inverse of DaysFromCivil; z is a day count from 1970-01-01, and y, m, d are written through the
// references.
void CivilFromDays(long long z, int &y, int &m, int &d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Negative, since 1899-12-30 comes before 1970. A serial is DaysFromCivil(...) minus this offset.
const long long kEpochOffset = DaysFromCivil(1899, 12, 30);

std::string Two(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

// The function-local static is built on first use, whatever the order of static initialisation. An
// empty pointer means the system clock.
std::shared_ptr<const Clock> &ClockSlot() {
    static std::shared_ptr<const Clock> slot;
    return slot;
}

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0))
        return 29;
    return days[m - 1];
}

bool ValidDate(int y, int m, int d) {
    // The && short-circuit keeps DaysInMonth from indexing its table with a month outside 1..12.
    return y >= 100 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
}

// Splits on blanks, "/", "-", ":" and ","; keeps the separators that matter.
struct Parts {
    std::vector<std::string> items;
    std::vector<char> seps; // separator before each item (' ' for the first)
};

// Example: "12:30" gives items {"12","30"} with separators {' ',':'}. Blanks and commas split
// items but are never recorded, and '.' splits items too.
Parts Tokenise(std::string_view s) {
    Parts p;
    std::string cur;
    char curSep = ' ';
    char sep = ' ';
    auto flush = [&]() {
        if (!cur.empty()) {
            p.items.push_back(cur);
            p.seps.push_back(curSep);
            cur.clear();
        }
    };
    for (char c : s) {
        if (c == ' ' || c == '/' || c == '-' || c == ':' || c == ',' || c == '.') {
            flush();
            if (c != ' ' && c != ',')
                sep = c;
        } else {
            if (cur.empty()) {
                // The recorded separator is the last non-blank one that stands directly before the
                // item; resetting it keeps it from carrying over to later items.
                curSep = sep;
                sep = ' ';
            }
            cur += c;
        }
    }
    flush();
    return p;
}

bool AllDigits(const std::string &s) {
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Prefix match of at least three letters, case-insensitive: "mar" gives 3. "Jun" gives 6 because
// June is tested before July. Returns 0 for no match, which ValidDate then refuses.
int MonthFromName(const std::string &s) {
    const std::string u = UCase(s);
    if (u.size() < 3)
        return 0;
    for (int i = 0; i < 12; ++i) {
        const std::string name = UCase(kMonths[static_cast<std::size_t>(i)]);
        if (name.compare(0, u.size(), u) == 0)
            return i + 1;
    }
    return 0;
}

// The value of a run of digits. A run too long for any date or time field reads as a number
// no field accepts, so the text is refused instead of overflowing the conversion.
int DigitsValue(const std::string &s) {
    // Seven or more digits could overflow stoi; 1000000 fails every field check that follows.
    if (s.size() > 6)
        return 1000000;
    return std::stoi(s);
}

int FullYear(const std::string &s) {
    int y = DigitsValue(s);
    // Two-digit pivot: "29" gives 2029, "30" gives 1930, "7" gives 2007. Three- and four-digit
    // years are kept as written.
    if (s.size() <= 2)
        y += y < 30 ? 2000 : 1900;
    return y;
}

} // namespace

Date Date::FromLocal(const LocalDateTime &t) {
    const long long days = DaysFromCivil(t.year, t.month, t.day) - kEpochOffset;
    const double frac = (t.hour * 3600.0 + t.minute * 60.0 + t.second) / 86400.0;
    // For days before the origin the time is subtracted, so the fraction's size is still the time
    // of day: 06:00 on serial day -1 gives -1.25.
    return Date{days >= 0 ? static_cast<double>(days) + frac : static_cast<double>(days) - frac};
}

// Serials of 1 January 100 and 31 December 9999.
constexpr double kFirstDaySerial = -657434.0;
constexpr double kLastDaySerial = 2958465.0;

bool IsDateSerialInRange(double serial) {
    return std::isfinite(serial) && std::trunc(serial) >= kFirstDaySerial &&
           std::trunc(serial) <= kLastDaySerial;
}

LocalDateTime Date::ToLocal() const {
    if (!IsDateSerialInRange(serial))
        throw VbError(VbErrorCode::Overflow);
    double whole = std::trunc(serial);
    double frac = std::fabs(serial - whole);
    // Time is rounded to whole seconds; 23:59:59.6 gives 86400, and the day moves one step away
    // from zero.
    long long secs = std::llround(frac * 86400.0);
    if (secs >= 86400) {
        secs -= 86400;
        whole += serial >= 0 ? 1 : -1;
        // The last instant of the last (or first) day would round into a day that does not
        // exist: it stays the last second of its own day.
        if (whole > kLastDaySerial || whole < kFirstDaySerial) {
            whole = whole > kLastDaySerial ? kLastDaySerial : kFirstDaySerial;
            secs = 86399;
        }
    }
    LocalDateTime t;
    // Adds the offset back to get a day count from 1970.
    CivilFromDays(static_cast<long long>(whole) + kEpochOffset, t.year, t.month, t.day);
    t.hour = static_cast<int>(secs / 3600);
    t.minute = static_cast<int>(secs / 60 % 60);
    t.second = static_cast<int>(secs % 60);
    t.millisecond = 0;
    return t;
}

LocalDateTime SystemClock::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t tt = system_clock::to_time_t(now);
    std::tm tm{};
    // localtime_r is the POSIX reentrant form and fills the caller's tm.
    localtime_r(&tt, &tm);
    // Takes the milliseconds from the epoch count, which holds as long as the local offset is in
    // whole seconds.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return LocalDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,          tm.tm_hour,
                         tm.tm_min,         tm.tm_sec,     static_cast<int>(ms)};
}

void FixedClock::AdvanceMilliseconds(long long ms) {
    long long day = DaysFromCivil(t_.year, t_.month, t_.day);
    long long total = ((t_.hour * 60LL + t_.minute) * 60 + t_.second) * 1000 + t_.millisecond + ms;
    const long long perDay = 86400000LL;
    // Floor division, so a negative total borrows from the previous day. With total = -1, shift is
    // -1 and total becomes 86399999, which is 23:59:59.999 of the day before.
    long long shift = total >= 0 ? total / perDay : -((-total + perDay - 1) / perDay);
    total -= shift * perDay;
    day += shift;
    CivilFromDays(day, t_.year, t_.month, t_.day);
    t_.hour = static_cast<int>(total / 3600000);
    t_.minute = static_cast<int>(total / 60000 % 60);
    t_.second = static_cast<int>(total / 1000 % 60);
    t_.millisecond = static_cast<int>(total % 1000);
}

void SetClock(std::shared_ptr<const Clock> clock) {
    ClockSlot() = std::move(clock);
}

const Clock &CurrentClock() {
    static const SystemClock system;
    const auto &slot = ClockSlot();
    // If no clock has been installed, the function-local SystemClock is returned.
    return slot ? *slot : static_cast<const Clock &>(system);
}

LocalDateTime Now() {
    return CurrentClock().Now();
}

float Timer() {
    const LocalDateTime t = Now();
    // In single precision, values near 86400 step by 1/128 second.
    const double s = t.hour * 3600.0 + t.minute * 60.0 + t.second + t.millisecond / 1000.0;
    return static_cast<float>(s);
}

std::string ShortDate(const LocalDateTime &t) {
    return Two(t.day) + "/" + Two(t.month) + "/" + std::to_string(t.year);
}

std::string LongDate(const LocalDateTime &t) {
    // Expects a month from 1 to 12; it indexes kMonths directly.
    return std::to_string(t.day) + " " + kMonths[static_cast<std::size_t>(t.month - 1)] + " " +
           std::to_string(t.year);
}

std::string LongTime(const LocalDateTime &t) {
    return Two(t.hour) + ":" + Two(t.minute) + ":" + Two(t.second);
}

std::string FormatNamedDate(const LocalDateTime &t, std::string_view namedFormat) {
    const std::string f = UCase(namedFormat);
    if (f == "SHORT DATE")
        return ShortDate(t);
    if (f == "LONG DATE")
        return LongDate(t);
    if (f == "LONG TIME")
        return LongTime(t);
    return "";
}

std::string GeneralDate(Date d) {
    const LocalDateTime t = d.ToLocal();
    const bool hasTime = t.hour != 0 || t.minute != 0 || t.second != 0;
    // Goes by the serial, not the calendar. Serial 0.5 shows only "12:00:00", while serial 0 shows
    // "30/12/1899".
    const bool hasDate = std::trunc(d.serial) != 0.0;
    if (!hasDate && hasTime)
        return LongTime(t);
    if (!hasTime)
        return ShortDate(t);
    return ShortDate(t) + " " + LongTime(t);
}

std::optional<Date> ParseDate(std::string_view text) {
    const std::string s = Trim(text);
    if (s.empty())
        return std::nullopt;
    Parts p = Tokenise(s);
    auto &items = p.items;
    // A trailing AM/PM.
    int ampm = 0;
    if (!items.empty()) {
        const std::string u = UCase(items.back());
        // AM/PM must stand as its own item; "3PM" stays one item and later fails the digit checks.
        if (u == "AM" || u == "PM") {
            ampm = u == "AM" ? 1 : 2;
            items.pop_back();
            p.seps.pop_back();
        }
    }
    // The time is the run of ":"-joined numbers at the end.
    std::size_t timeStart = items.size();
    // Items whose separator is ':' form the time tail. The item just before them is the hour,
    // which is why timeStart steps back once more below.
    while (timeStart > 0 && p.seps[timeStart - 1] == ':')
        --timeStart;
    bool hasTime = false;
    int hh = 0, mi = 0, ss = 0;
    if (timeStart < items.size()) {
        // The hour comes before the first ":"; a text that starts with ":" has none.
        if (timeStart == 0)
            return std::nullopt;
        --timeStart;
        const std::size_t n = items.size() - timeStart;
        // Only h:mm or h:mm:ss; "1:2:3:4" is refused.
        if (n < 2 || n > 3)
            return std::nullopt;
        for (std::size_t i = timeStart; i < items.size(); ++i)
            if (!AllDigits(items[i]) || items[i].size() > 2)
                return std::nullopt;
        hh = DigitsValue(items[timeStart]);
        mi = DigitsValue(items[timeStart + 1]);
        ss = n == 3 ? DigitsValue(items[timeStart + 2]) : 0;
        hasTime = true;
    } else if (ampm != 0 && !items.empty() && AllDigits(items.back()) && items.back().size() <= 2) {
        timeStart = items.size() - 1;
        hh = DigitsValue(items.back());
        hasTime = true;
    }
    if (ampm != 0) {
        if (!hasTime || hh < 1 || hh > 12)
            return std::nullopt;
        // 12 AM gives 0, 12 PM gives 12, 3 PM gives 15.
        hh = (hh % 12) + (ampm == 2 ? 12 : 0);
    }
    if (hasTime && (hh > 23 || mi > 59 || ss > 59))
        return std::nullopt;
    // Drops the time items so that only date items remain.
    items.resize(timeStart);

    double serial = 0.0;
    if (!items.empty()) {
        if (items.size() != 3)
            return std::nullopt;
        int y = 0, m = 0, d = 0;
        if (AllDigits(items[0]) && AllDigits(items[1]) && AllDigits(items[2])) {
            // The separators between date items are not checked, so "5/3/2024", "5-3-2024" and "5
            // 3 2024" read alike.
            if (items[0].size() == 4) { // yyyy-mm-dd
                y = DigitsValue(items[0]);
                m = DigitsValue(items[1]);
                d = DigitsValue(items[2]);
            } else if (items[2].size() <= 4) { // d/m/y; a year of three digits is taken as written
                d = DigitsValue(items[0]);
                m = DigitsValue(items[1]);
                y = FullYear(items[2]);
            } else {
                return std::nullopt;
            }
        } else if (AllDigits(items[0]) && AllDigits(items[2])) { // 5 March 2024
            d = DigitsValue(items[0]);
            m = MonthFromName(items[1]);
            y = FullYear(items[2]);
        } else {
            return std::nullopt;
        }
        if (!ValidDate(y, m, d))
            return std::nullopt;
        serial = Date::FromLocal(LocalDateTime{y, m, d, 0, 0, 0, 0}).serial;
    } else if (!hasTime) {
        return std::nullopt;
    }
    const double frac = (hh * 3600.0 + mi * 60.0 + ss) / 86400.0;
    // Applies the same sign rule as FromLocal, so a time on a negative day makes the serial more
    // negative.
    return Date{serial >= 0 ? serial + frac : serial - frac};
}

} // namespace vx
