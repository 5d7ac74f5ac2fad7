#pragma once
// The profile and gauge of one record of the profile data file, and the design document's
// collection of them in file order.

#include <string>
#include <vector>

#include "enginedata/VbErrors.h"

struct Profile {
    std::string Profile; // the record's ProfileName, all nine characters
    float Gauge = 0;     // mm
};

class ProfileCollection {
public:
    void Add(Profile item) { items_.push_back(std::move(item)); }
    int Count() const { return static_cast<int>(items_.size()); }
    // Item n, counting from 1; outside 1 to Count the invalid-argument error.
    const Profile &Item(int n) const {
        if (n < 1 || n > Count())
            throw vxerr::InvalidProcedureCall("Collection");
        return items_[static_cast<std::size_t>(n - 1)];
    }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Profile> items_;
};
