#pragma once
// Registry access through the registry stand-in (platform/RegistryStore.h). An object holds a
// default location - hive, key path, value name and value type; every member that takes a key
// may be given its own location, or a key handle of 0 to use the object's. The program only
// reads: the technical handbook's path and whether a word processor is registered.
//
// Members whose key path argument is called lpSubKey write the object's location back into the
// caller's variables when they substitute it; those with szSubKey leave them alone. Every
// member catches its errors and answers False, "", type 0 or an empty list.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/RegistryStore.h"
#include "platform/Variant.h"

class cls2000Registry {
public:
    // One listed value: its name and its data as text (raw bytes as hexadecimal digits).
    struct ValueEntry {
        std::string name;
        vx::Variant data;
    };

    // Replaces lpValues with the key's values in the store's order and sets lpSize to their
    // number; listing stops at the first value whose data does not fit 255 bytes.
    bool enumValues(std::vector<ValueEntry> &lpValues, int32_t &lpSize, int32_t &hKEY,
                    std::string &lpSubKey) const;
    // Names of the keys directly below, in the store's order.
    std::vector<std::string> enumSubKeys(int32_t &hKEY, std::string &lpSubKey) const;
    bool deleteValueName(int32_t &hKEY, std::string &lpSubKey, std::string &lpValueName) const;
    // Fails for a key that still has sub keys.
    bool deleteKey(int32_t &hKEY, std::string &lpSubKey) const;
    bool createKey(int32_t &hKEY, std::string &lpSubKey) const;
    // Writes vValue as text into an existing key with the type eType; hKEY is used as given.
    bool setValue(int32_t hKEY, const std::string &lpSubKey, const std::string &lpValueName,
                  const vx::Variant &vValue, int32_t eType) const;
    // A text value without its terminating zero; other types (up to 8) as the 255-character
    // buffer the data was read into (bytes as characters, then blanks); higher types Empty;
    // "" when the key or value is missing or the data is longer than 255 bytes.
    vx::Variant getValue(int32_t &hKEY, std::string &lpSubKey, std::string &lpValueName) const;
    // The value's type 1 to 8, else 0.
    int32_t getValueNameType(int32_t hKEY, const std::string &szSubKey,
                             const std::string &szValueName) const;
    bool SubKeyExists(int32_t hKEY, const std::string &szSubKey) const;
    // True when the value reads into 255 bytes: a longer value counts as absent.
    bool ValueNameExists(int32_t hKEY, const std::string &szSubKey,
                         const std::string &szValueName) const;

    int32_t RootKey() const { return rootKey_; }
    void RootKey(int32_t eData) { rootKey_ = eData; }
    std::string SubKey() const { return subKey_; }
    void SubKey(const std::string &szData) { subKey_ = szData; }
    std::string ValueName() const { return valueName_; }
    void ValueName(const std::string &szData) { valueName_ = szData; }
    int32_t ValueType() const { return valueType_; }
    void ValueType(int32_t eData) { valueType_ = eData; }
    // getValue / setValue of the object's own location (and ValueType).
    vx::Variant Value() const;
    void Value(const vx::Variant &vData) const;

private:
    int32_t rootKey_ = 0;
    std::string subKey_;
    std::string valueName_;
    int32_t valueType_ = 0;
};
