#pragma once
// Optical discs on Linux have no drive letters; a "CD drive" here is the mount point of a
// mounted iso9660 or udf file system, as /proc/mounts lists it.

#include <istream>
#include <string>
#include <vector>

namespace vx {

// Mount points of iso9660/udf entries of a mounts table (the /proc/mounts format, with its
// octal escapes such as \040 decoded), in table order, each ending with "/".
std::vector<std::string> CdRomMountPoints(std::istream &mounts);
// The same for /proc/mounts; empty when it cannot be read.
std::vector<std::string> CdRomMountPoints();

} // namespace vx
