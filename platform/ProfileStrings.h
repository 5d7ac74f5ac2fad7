#pragma once
// Settings files in the classic INI form, read and written by the rules other programs of this
// kind rely on (deliberately not QSettings, which quotes and escapes):
// - "[section]" lines and "key=value" lines; section and key names compared without regard to
//   case and to surrounding blanks; the first matching key wins, a section named twice reading
//   as one (the first one's keys first);
// - a value is read with its surrounding blanks removed and one pair of matching surrounding
//   quotes (" or ') stripped; reads are cut to the caller's buffer size less one;
// - an absent file, section or key gives the default (trailing blanks removed); a key with an
//   empty value gives "";
// - writes create the file, the section and the key as needed, replace a value in place, add a
//   new key after the last entry of its section, keep every other line as it was, and write
//   "key=value" with no blanks; a file keeps its own form (encoding, byte-order mark, each line's
//   own end, the bytes of a line that is not text of its encoding: see IniFileLines.h), a new one
//   is UTF-8 with CR LF lines; a write to a section named twice makes it one section, the later
//   one's lines after the first one's entries, less the keys the first one has (reading never
//   reached them); deleting a section deletes every one of the name;
// - a value's line breaks (and NULs) are written as blanks; a key that starts with "[" or holds
//   "=", a line break or a NUL, or a section name holding "]", a line break or a NUL, is refused
//   (the write answers false), as it would read back as other sections or keys;
// - a byte-order mark at the start of the file is not part of its first line (and is kept when
//   the file is rewritten);
// - each write is one locked read-modify-write (an advisory lock on the file), replacing the
//   file through a uniquely named temporary file beside it; the new file keeps the old one's
//   permissions, and a symbolic link is written through to its target, not replaced (a link
//   that leads to no file is refused at once, as design files refuse one);
// - each read reads the file as it stands, so it sees every completed change, by this program or
//   another, on any file system (see ProfileReadScope for the one exception);
// - a file that cannot be read behaves as absent; a FIFO, a device or a folder in the file's
//   place is never opened; a file whose text is in no form the program can tell is never
//   written; a write that cannot be made (those, a read-only file or folder, a dangling link, a
//   full disk) leaves the file as it was, answers false and has the failure log (FailureLog.h)
//   say why; nothing throws.
// Text is UTF-8; sizes count characters.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

// A command that asks for the same settings many times within a few milliseconds holds one of
// these: while it lives, the first read of a file on this thread reads it and later reads on
// this thread use those lines, until a write through these functions on this thread, which
// drops them. Reads inside it see every change made before the command began, and their own; a
// change another program makes while the command runs is seen by the next command. Scopes may
// nest.
class ProfileReadScope {
public:
    ProfileReadScope();
    ~ProfileReadScope();
    ProfileReadScope(const ProfileReadScope &) = delete;
    ProfileReadScope &operator=(const ProfileReadScope &) = delete;
};

// The value, cut to bufferSize - 1 characters (bufferSize 0 gives "").
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::size_t bufferSize,
                                    const std::filesystem::path &file);

// With a section and a key: a value writes or replaces the key, std::nullopt deletes the key.
// With no key: deletes the whole section. With no section: flushes (every write goes straight
// to the file, so this only answers true). Returns whether the file now holds what was asked.
bool WritePrivateProfileString(std::optional<std::string_view> section,
                               std::optional<std::string_view> key,
                               std::optional<std::string_view> value,
                               const std::filesystem::path &file);

// Several keys of one section written as one read-modify-write of the file (one replacement,
// one flush to the disk): the file ends as the single writes in this order would leave it. A
// key or section name a single write refuses makes the whole write refused, the file untouched.
struct ProfileEntry {
    std::string key;
    std::string value;
};
bool WritePrivateProfileStrings(std::string_view section, const std::vector<ProfileEntry> &entries,
                                const std::filesystem::path &file);

// The keys of one section as an update read them, by the rules of the reads above except that a
// value comes back whole (no buffer cuts it).
class ProfileSection {
public:
    ProfileSection(const std::vector<std::string> &lines, std::string_view section);
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;

private:
    const std::vector<std::string> &lines_;
    std::string section_;
};

// One locked read-modify-write of a section, for a change that depends on what the file holds
// (a list shifted down): `edit` is given the section as the file holds it while no other writer
// can change it, and answers the keys to write, which are written as WritePrivateProfileStrings
// writes them. Keys that already read as their new value are left alone, and the file is not
// replaced when none is left. `edit` must not write the file itself (it is locked). False when
// the file could not be read or written or a key or the section name is refused (the file then
// untouched).
bool UpdatePrivateProfileSection(
    std::string_view section,
    const std::function<std::vector<ProfileEntry>(const ProfileSection &)> &edit,
    const std::filesystem::path &file);

// A leading signed decimal number of the value (blanks before it allowed); an absent key gives
// the default, a value that does not begin with a number gives 0.
std::int32_t GetPrivateProfileInt(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue, const std::filesystem::path &file);

} // namespace vx
