#pragma once
// Dates and times as the program shows and logs them. Every named format is fixed here rather
// than taken from the user's locale, so logs and reports read the same on every machine:
//   "Short Date"  dd/mm/yyyy
//   "Long Date"   d mmmm yyyy   (5 March 2024)
//   "Long Time"   hh:mm:ss      (24 hour)
// The clock is injectable so that tests can fix "now" and step the seconds-since-midnight
// timer that the log measures elapsed time with.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

// A civil local date and time.
struct LocalDateTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    bool operator==(const LocalDateTime &) const = default;
};

// A date value as the automation date type holds it: days since 30 December 1899, the
// fraction being the time of day.
struct Date {
    double serial = 0.0;
    bool operator==(const Date &) const = default;

    static Date FromLocal(const LocalDateTime &t); // milliseconds are dropped
    // To the nearest second. A serial that is not a number, or that lies outside 1 January 100
    // to 31 December 9999, raises VbError Overflow: it names no date.
    LocalDateTime ToLocal() const;
};

// Whether a serial names a date from 1 January 100 to 31 December 9999 (NaN and the
// infinities do not).
bool IsDateSerialInRange(double serial);

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime Now() const = 0;
};

// The local system clock.
class SystemClock : public Clock {
public:
    LocalDateTime Now() const override;
};

// A clock that stands still until told to move; for tests.
class FixedClock : public Clock {
public:
    explicit FixedClock(LocalDateTime t) : t_(t) {}
    LocalDateTime Now() const override { return t_; }
    void Set(const LocalDateTime &t) { t_ = t; }
    void AdvanceMilliseconds(long long ms);

private:
    LocalDateTime t_;
};

// Replaces the process clock; nullptr restores the system clock.
void SetClock(std::shared_ptr<const Clock> clock);
const Clock &CurrentClock();

// Installs a clock for the lifetime of the object, then restores the system clock.
class ScopedClock {
public:
    explicit ScopedClock(std::shared_ptr<const Clock> clock) { SetClock(std::move(clock)); }
    ~ScopedClock() { SetClock(nullptr); }
    ScopedClock(const ScopedClock &) = delete;
    ScopedClock &operator=(const ScopedClock &) = delete;
};

LocalDateTime Now();
// Seconds since midnight with fractions, in single precision like the classic timer.
float Timer();

std::string ShortDate(const LocalDateTime &t); // dd/mm/yyyy
std::string LongDate(const LocalDateTime &t);  // d mmmm yyyy
std::string LongTime(const LocalDateTime &t);  // hh:mm:ss
// "Short Date", "Long Date", "Long Time" (case-insensitive); other names give "".
std::string FormatNamedDate(const LocalDateTime &t, std::string_view namedFormat);

// The general text of a date value: date, time, or both (date part 0 shows only the time,
// a whole day only the date), as dd/mm/yyyy hh:mm:ss.
std::string GeneralDate(Date d);

// Reads a text in one of the accepted forms: d/m/y or d-m-y (two-digit years 00-29 are
// 20xx, 30-99 19xx), yyyy-mm-dd, d mmmm yyyy / d mmm yyyy, each optionally followed by a
// time h:mm or h:mm:ss with optional AM/PM; or a time alone. Blanks around are ignored.
std::optional<Date> ParseDate(std::string_view text);

} // namespace vx
