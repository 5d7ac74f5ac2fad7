#pragma once
// The design checks by number: the verdict names the governing one by it (deckout.crit_check),
// and the check table lists the checks in this order, top to bottom. Every switch over
// DesignCheck names each value and the build refuses one that leaves a value out, so a check
// added here fails to build until each of them says what the check is; arrays indexed by check
// are sized by kCheckCount and grow with it.

namespace results {

enum DesignCheck : int {
    kNoCheck = 0,
    kConstructionCheck = 1,
    kMomentCheck = 2,
    kShearBondCheck = 3,
    kVerticalShearCheck = 4,
    kPunchingCheck = 5,
    kSuperLoadDeflectionCheck = 6,
    kTotalLoadDeflectionCheck = 7,
    kFireCheck = 8,
};

// The check numbered last: a new check takes the next number and moves this to itself.
inline constexpr DesignCheck kLastCheck = kFireCheck;
// The entries of an array indexed by check, kNoCheck's included.
inline constexpr int kCheckCount = kLastCheck + 1;

namespace detail {
// Whether a number names a check. Every value is listed, so a check added above does not build
// until it is listed here too, and the assertion below then holds only once kLastCheck has moved.
constexpr bool NamesACheck(DesignCheck check) {
    switch (check) {
    case kConstructionCheck:
    case kMomentCheck:
    case kShearBondCheck:
    case kVerticalShearCheck:
    case kPunchingCheck:
    case kSuperLoadDeflectionCheck:
    case kTotalLoadDeflectionCheck:
    case kFireCheck:
        return true;
    case kNoCheck:
        return false;
    }
    return false;
}
} // namespace detail
static_assert(!detail::NamesACheck(static_cast<DesignCheck>(kLastCheck + 1)),
              "kLastCheck must be the check numbered last");

} // namespace results
