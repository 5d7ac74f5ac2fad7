/*
 * Holds the conversion and file-search rules that clsCommon and the controls' copies share. It
 * strips non-numeric characters from a value's ends, tests a value for equality with Empty, and
 * recognises Boolean values. It also finds the first matching file in a folder. FindFirstFile
 * turns the spec into a forward-slash path and splits it into folder and pattern. It then lists
 * plain files whose names do not start with a dot, filters them with FileNameMatches and returns
 * the smallest name.
 */
#include "common/ConversionRules.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/VbText.h"

namespace fs = std::filesystem;

namespace common_rules {

using vx::Variant;
using K = vx::Variant::Kind;

vx::Variant StripNonNumericEnds(const vx::Variant &value) {
    if (value.isNull())
        throw vx::VbError(vx::VbErrorCode::InvalidUseOfNull);
    std::string s = vx::ToString(value);
    bool dropped = false;
    static const std::string digits = "0123456789";
    // An empty text stops both loops: searching for "" counts as found.
    while (!s.empty()) {
        const std::string first = vx::Utf8Left(s, 1);
        // Checking the first two characters keeps a sign or point that leads into a number, such
        // as "-5", whenever IsNumeric accepts that pair; example: "x-5" loses only the "x".
        if (digits.find(first) != std::string::npos || vx::IsNumeric(vx::Utf8Left(s, 2)))
            break;
        // The whole first code point is erased, since Utf8Left may return several bytes.
        s.erase(0, first.size());
        dropped = true;
    }
    while (!s.empty()) {
        const std::string last = vx::Utf8Right(s, 1);
        // The back is trimmed by the same test mirrored; example: "abc12xyz" ends up as "12".
        if (digits.find(last) != std::string::npos || vx::IsNumeric(vx::Utf8Right(s, 2)))
            break;
        s.erase(s.size() - last.size());
        dropped = true;
    }
    // When nothing was dropped, the original variant is returned, so the number 5 stays a number
    // rather than becoming "5".
    return dropped ? Variant(s) : value;
}

bool EqualsEmpty(const vx::Variant &value) {
    switch (value.kind()) {
    case K::Empty:
        return true;
    case K::String:
        return value.asString().empty();
    case K::Boolean:
        return !value.asBool();
    case K::Integer:
    case K::Long:
    case K::Single:
    case K::Double:
    case K::Currency:
    case K::Date:
        // A zero Date also counts as equal to Empty.
        return vx::ToDouble(value) == 0.0;
    // Null, arrays and every other kind never equal Empty.
    default:
        return false;
    }
}

std::optional<bool> RecognisedBoolean(const vx::Variant &value, bool yesNo) {
    switch (value.kind()) {
    case K::Boolean:
        return value.asBool();
    case K::Integer:
    case K::Long:
    case K::Single:
    case K::Double:
    case K::Currency: {
        // Rounding is half to even: 0.5 rounds to 0 and gives false, -0.6 rounds to -1 and gives
        // true, and 1.5 rounds to 2 and gives nothing.
        const int16_t i = vx::CIntHalfEven(vx::ToDouble(value));
        if (i == 0)
            return false;
        if (i == 1 || i == -1)
            return true;
        return std::nullopt;
    }
    case K::String: {
        // The text is trimmed and upper-cased first, so " true " is recognised.
        const std::string u = vx::UCase(vx::Trim(value.asString()));
        if (u == "TRUE" || u == "1" || u == "-1" || (yesNo && (u == "YES" || u == "Y")))
            return true;
        if (u == "FALSE" || u == "0" || (yesNo && (u == "NO" || u == "N")))
            return false;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::string ToFileSystemPath(const std::string &path) {
    std::string p = path;
    // Only the separators change; a drive prefix such as "C:" is left as it is.
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

bool FileNameMatches(std::string_view name, std::string_view pattern) {
    // These two patterns accept every name outright, including names without a dot, which the
    // general loop would reject for "*.*".
    if (pattern == "*.*" || pattern == "*")
        return true;
    const std::string n = vx::UCase(name), p = vx::UCase(pattern);
    // star holds the pattern position of the last '*' seen, and mark holds the name position where
    // that star's match currently ends.
    std::size_t ni = 0, pi = 0, star = std::string::npos, mark = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
            ++ni;
            ++pi;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = ni;
        } else if (star != std::string::npos) {
            pi = star + 1;
            // On a mismatch after a star, the star absorbs one more name character and matching
            // resumes just after the star.
            ni = ++mark;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest of the name.
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

std::string FindFirstFile(const std::string &fileSpec, bool raiseErrors) {
    const std::string spec = ToFileSystemPath(fileSpec);
    const auto slash = spec.find_last_of('/');
    // A spec with no slash searches the current folder; otherwise the folder keeps its trailing
    // slash.
    const std::string folder = slash == std::string::npos ? "." : spec.substr(0, slash + 1);
    const std::string pattern = slash == std::string::npos ? spec : spec.substr(slash + 1);
    // A spec that ends in a separator has no pattern and finds nothing.
    if (pattern.empty())
        return "";
    std::error_code ec;
    // A missing folder answers "" even when raiseErrors is set; only a folder that cannot be
    // listed raises.
    if (!fs::is_directory(folder, ec))
        return "";
    std::vector<std::string> names;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        if (raiseErrors)
            throw vx::VbError(vx::VbErrorCode::PathFileAccess);
        return "";
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        // A failed step ends the listing; when errors are not raised, the names gathered before
        // the failure still count.
        if (ec)
            break;
        const std::string name = it->path().filename().string();
        // Names starting with a dot are treated as hidden and skipped.
        if (name.empty() || name[0] == '.')
            continue;
        std::error_code sec;
        // Only regular files count; an entry whose status cannot be read is skipped.
        if (!fs::is_regular_file(it->status(sec)) || sec)
            continue;
        if (FileNameMatches(name, pattern))
            names.push_back(name);
    }
    if (ec && raiseErrors)
        throw vx::VbError(vx::VbErrorCode::PathFileAccess);
    if (names.empty())
        return "";
    // The result is the smallest name by byte order, so it does not depend on directory order;
    // upper-case letters sort before lower-case ones.
    return *std::min_element(names.begin(), names.end());
}

} // namespace common_rules
