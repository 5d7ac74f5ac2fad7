#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Stand-in for the system registry, which Linux does not have. The program only reads it (the
// technical handbook's path, whether a word processor is registered); the values come from
// `registry.ini` in the per-user folder:
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Some Company\Some Product]
//   Path=/opt/handbook/handbook.pdf         ; a text value
//   @=default value                         ; the key's unnamed value
//   Quoted="  kept as written  "
//   Flags=dword:0000001f                    ; a 32-bit number
//   Blob=hex:01,ab                          ; raw bytes
//
// Names of keys and values are compared without regard to case, and blanks around a key's name
// are not part of it; the first of two equal names wins. A key exists when a section names it or a
// key below it. A missing value is simply "not registered". Tests install an in-memory registry
// instead, which can also be written.
namespace vx {

// Hive handles, as the callers pass them.
inline constexpr int32_t HKEY_CLASSES_ROOT = static_cast<int32_t>(0x80000000u);
inline constexpr int32_t HKEY_CURRENT_USER = static_cast<int32_t>(0x80000001u);
inline constexpr int32_t HKEY_LOCAL_MACHINE = static_cast<int32_t>(0x80000002u);
inline constexpr int32_t HKEY_USERS = static_cast<int32_t>(0x80000003u);
inline constexpr int32_t HKEY_CURRENT_CONFIG = static_cast<int32_t>(0x80000005u);

enum RegistryType : int32_t {
    REG_NONE = 0,
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_BINARY = 3,
    REG_DWORD = 4,
    REG_DWORD_BIG_ENDIAN = 5,
    REG_LINK = 6,
    REG_MULTI_SZ = 7,
    REG_RESOURCE_LIST = 8,
};

struct RegistryValue {
    std::string name;
    int32_t type = REG_SZ;
    // The stored bytes; text is single-byte Windows-1252 and ends with its terminating zero, as
    // the registry keeps it.
    std::string data;
};

// The hive of a handle by name ("HKEY_LOCAL_MACHINE"), and back; 0 / "" when unknown.
int32_t HiveFromName(const std::string &name);
std::string HiveName(int32_t hive);

// A key path without leading, trailing and doubled backslashes, and without blanks around the
// name of any of its keys.
std::string NormaliseKeyPath(const std::string &path);

class RegistryStore {
public:
    virtual ~RegistryStore() = default;
    virtual bool keyExists(int32_t hive, const std::string &path) const = 0;
    // Names of the keys directly below, sorted without regard to case.
    virtual std::vector<std::string> subKeys(int32_t hive, const std::string &path) const = 0;
    // Values of a key in the store's order.
    virtual std::vector<RegistryValue> values(int32_t hive, const std::string &path) const = 0;
    std::optional<RegistryValue> value(int32_t hive, const std::string &path,
                                       const std::string &name) const;
    // Creates the key and any missing keys above it.
    virtual bool createKey(int32_t hive, const std::string &path) = 0;
    // Deletes a key without sub keys.
    virtual bool deleteKey(int32_t hive, const std::string &path) = 0;
    // Writes a value into an existing key.
    virtual bool setValue(int32_t hive, const std::string &path, const RegistryValue &value) = 0;
    virtual bool deleteValue(int32_t hive, const std::string &path, const std::string &name) = 0;
};

// The read-only store over a registry.ini file, read afresh at every call.
class IniRegistryStore : public RegistryStore {
public:
    explicit IniRegistryStore(std::filesystem::path file);
    const std::filesystem::path &file() const { return file_; }
    bool keyExists(int32_t hive, const std::string &path) const override;
    std::vector<std::string> subKeys(int32_t hive, const std::string &path) const override;
    std::vector<RegistryValue> values(int32_t hive, const std::string &path) const override;
    // Writing is refused: the program never changes the registry.
    bool createKey(int32_t, const std::string &) override { return false; }
    bool deleteKey(int32_t, const std::string &) override { return false; }
    bool setValue(int32_t, const std::string &, const RegistryValue &) override { return false; }
    bool deleteValue(int32_t, const std::string &, const std::string &) override { return false; }

    // Parses one value line's right-hand side ("dword:...", "hex:...", quoted or plain text).
    static RegistryValue ParseValue(const std::string &name, const std::string &text);

private:
    std::filesystem::path file_;
};

// A writable store in memory, for tests.
class MemoryRegistryStore : public RegistryStore {
public:
    bool keyExists(int32_t hive, const std::string &path) const override;
    std::vector<std::string> subKeys(int32_t hive, const std::string &path) const override;
    std::vector<RegistryValue> values(int32_t hive, const std::string &path) const override;
    bool createKey(int32_t hive, const std::string &path) override;
    bool deleteKey(int32_t hive, const std::string &path) override;
    bool setValue(int32_t hive, const std::string &path, const RegistryValue &value) override;
    bool deleteValue(int32_t hive, const std::string &path, const std::string &name) override;

private:
    struct Key {
        std::string path; // as first written
        std::vector<RegistryValue> values;
    };
    // By hive and upper-case path.
    std::map<std::pair<int32_t, std::string>, Key> keys_;
};

// The store in use: a test's store when one is installed, else registry.ini in the per-user
// folder.
RegistryStore &CurrentRegistryStore();
RegistryStore *InstallRegistryStore(RegistryStore *store);

// A text value's stored bytes: the UTF-8 text in Windows-1252, with the terminating zero.
std::string RegistryText(const std::string &text);

} // namespace vx
