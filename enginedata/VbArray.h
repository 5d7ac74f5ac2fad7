#pragma once
// Arrays indexed the way the design numbers them (partial loads 1 to 5, gauges 1 to 8, ...).
// Every access is checked: an index outside the declared bounds raises the subscript error
// instead of touching memory that belongs to something else.

#include <array>
#include <cstddef>

#include "enginedata/VbErrors.h"

template <typename T, int Lo, int Hi> class VbArray {
    static_assert(Hi >= Lo);

public:
    static constexpr int Lower = Lo;
    static constexpr int Upper = Hi;

    T &operator()(int i) { return data_[Slot(i)]; }
    const T &operator()(int i) const { return data_[Slot(i)]; }

    void Fill(const T &value) { data_.fill(value); }
    static constexpr bool InRange(int i) { return i >= Lo && i <= Hi; }

    friend bool operator==(const VbArray &, const VbArray &) = default;

private:
    static std::size_t Slot(int i) {
        if (!InRange(i))
            throw vxerr::SubscriptOutOfRange();
        return static_cast<std::size_t>(i - Lo);
    }
    std::array<T, Hi - Lo + 1> data_{};
};
