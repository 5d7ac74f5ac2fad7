/*
 * Implements the registry members on top of the registry store that is current when each call
 * runs. A key handle of 0 is replaced by the object's own location before the work starts. Every
 * member except createKey and deleteKey first checks that the key opens. Each member wraps its
 * work in a catch-all that turns any exception into false, "", 0 or an empty list. Names and data
 * are read with a 255-byte limit: a listing stops at the first oversized entry, and a single read
 * treats an oversized value as missing.
 */
#include "common/ui/cls2000Registry.h"

#include "platform/BinaryRecord.h"

namespace {

// The limit for every name and data read. A value or key name of 256 bytes or more ends a listing,
// and a longer value reads as missing.
constexpr size_t kBufferBytes = 255;

// The store is looked up on every call rather than kept, so each member uses whichever store is
// current when it runs.
vx::RegistryStore &Store() {
    return vx::CurrentRegistryStore();
}

// A key "opens" when its hive is known and the key exists.
bool Opens(int32_t hive, const std::string &path) {
    // The hive test comes first and short-circuits, so keyExists is only asked about hives that
    // have a name.
    return !vx::HiveName(hive).empty() && Store().keyExists(hive, path);
}

// The text of stored text bytes: up to the terminating zero (all of it when there is none).
std::string TextOf(const std::string &data) {
    // Bytes "abc\0\0" give "abc", and bytes "abc" with no zero also give "abc"; only then is the
    // CP1252 text converted to UTF-8.
    const auto zero = data.find('\0');
    return vx::Cp1252ToUtf8(zero == std::string::npos ? data : data.substr(0, zero));
}

// Two upper-case digits per byte, high nibble first, with no separators. For example, bytes 0x0A
// 0xFF give "0AFF", and empty data gives "".
std::string Hex(const std::string &bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 0xF];
    }
    return text;
}

} // namespace

bool cls2000Registry::enumValues(std::vector<ValueEntry> &lpValues, int32_t &lpSize, int32_t &hKEY,
                                 std::string &lpSubKey) const {
    try {
        // Cleared first so that a failed call never leaves the caller's earlier entries in place.
        lpValues.clear();
        if (hKEY == 0) {
            hKEY = rootKey_;
            lpSubKey = subKey_;
        }
        // Returns false before lpSize is touched, so the caller's old count stays as it was.
        if (!Opens(hKEY, lpSubKey))
            return false;
        int32_t n = 0;
        for (const auto &v : Store().values(hKEY, lpSubKey)) {
            // This is break, not continue: values after an oversized one are dropped even when
            // they are small, and the call still returns true with the entries gathered so far.
            if (v.name.size() > kBufferBytes || v.data.size() > kBufferBytes)
                break;
            ValueEntry entry;
            entry.name = v.name;
            switch (v.type) {
            case vx::REG_SZ:
                entry.data = TextOf(v.data);
                break;
            case vx::REG_BINARY:
                entry.data = Hex(v.data);
                break;
            // The bytes are assembled little-endian. Bytes 01 02 00 00 give 0x0201, shown as
            // "513". Shorter data uses only the bytes present, and bytes past the fourth are
            // ignored.
            case vx::REG_DWORD: {
                // The number itself, in decimal.
                uint32_t number = 0;
                for (size_t i = 0; i < v.data.size() && i < 4; ++i)
                    number |= static_cast<uint32_t>(static_cast<unsigned char>(v.data[i]))
                              << (8 * i);
                entry.data = std::to_string(number);
                break;
            }
            // Any other type, such as REG_EXPAND_SZ, is still listed by name but keeps the entry's
            // default data.
            default:
                break;
            }
            lpValues.push_back(std::move(entry));
            ++n;
        }
        lpSize = n;
        return true;
    } catch (...) {
        lpValues.clear();
        return false;
    }
}

// Follows the same substitution and open check as enumValues. Listing stops at the first name
// longer than 255 bytes and keeps the names before it.
std::vector<std::string> cls2000Registry::enumSubKeys(int32_t &hKEY, std::string &lpSubKey) const {
    try {
        if (hKEY == 0) {
            hKEY = rootKey_;
            lpSubKey = subKey_;
        }
        if (!Opens(hKEY, lpSubKey))
            return {};
        std::vector<std::string> names;
        for (const auto &name : Store().subKeys(hKEY, lpSubKey)) {
            if (name.size() > kBufferBytes)
                break;
            names.push_back(name);
        }
        return names;
    } catch (...) {
        return {};
    }
}

bool cls2000Registry::deleteValueName(int32_t &hKEY, std::string &lpSubKey,
                                      std::string &lpValueName) const {
    try {
        // With hKEY 0, the value name is also replaced by the object's own, and all three are
        // written back to the caller.
        if (hKEY == 0) {
            hKEY = rootKey_;
            lpSubKey = subKey_;
            lpValueName = valueName_;
        }
        return Opens(hKEY, lpSubKey) && Store().deleteValue(hKEY, lpSubKey, lpValueName);
    } catch (...) {
        return false;
    }
}

bool cls2000Registry::deleteKey(int32_t &hKEY, std::string &lpSubKey) const {
    try {
        if (hKEY == 0) {
            hKEY = rootKey_;
            lpSubKey = subKey_;
        }
        // There is no open check here, so an unknown hive or a missing key is left for the store
        // to refuse.
        return Store().deleteKey(hKEY, lpSubKey);
    } catch (...) {
        return false;
    }
}

bool cls2000Registry::createKey(int32_t &hKEY, std::string &lpSubKey) const {
    try {
        if (hKEY == 0) {
            hKEY = rootKey_;
            lpSubKey = subKey_;
        }
        return Store().createKey(hKEY, lpSubKey);
    } catch (...) {
        return false;
    }
}

// hKEY 0 is not substituted. The value is turned into text first, so a non-text type such as
// REG_DWORD stores the CP1252 bytes of that text rather than a binary number.
bool cls2000Registry::setValue(int32_t hKEY, const std::string &lpSubKey,
                               const std::string &lpValueName, const vx::Variant &vValue,
                               int32_t eType) const {
    try {
        if (!Opens(hKEY, lpSubKey))
            return false;
        vx::RegistryValue value;
        value.name = lpValueName;
        value.type = eType;
        const std::string text = vx::ToString(vValue);
        // Texts keep their terminating zero so that they read back whole.
        value.data = eType == vx::REG_SZ || eType == vx::REG_EXPAND_SZ ? vx::RegistryText(text)
                                                                       : vx::Utf8ToCp1252(text);
        return Store().setValue(hKEY, lpSubKey, value);
    } catch (...) {
        return false;
    }
}

vx::Variant cls2000Registry::getValue(int32_t &hKEY, std::string &lpSubKey,
                                      std::string &lpValueName) const {
    try {
        if (hKEY == 0) {
            hKEY = rootKey_;
            lpSubKey = subKey_;
            lpValueName = valueName_;
        }
        if (!Opens(hKEY, lpSubKey))
            return std::string();
        const auto value = Store().value(hKEY, lpSubKey, lpValueName);
        if (!value || value->data.size() > kBufferBytes)
            return std::string();
        if (value->type == vx::REG_SZ)
            return TextOf(value->data);
        // Data over 255 bytes was already rejected, so resize only pads and never cuts. For
        // example, a 4-byte value becomes its 4 bytes followed by 251 blanks.
        if (value->type >= 0 && value->type <= 8) {
            std::string buffer = value->data;
            buffer.resize(kBufferBytes, ' ');
            return vx::Cp1252ToUtf8(buffer);
        }
        // A negative type or one above 8 gives Empty, which a caller can tell apart from the "" of
        // a missing value.
        return vx::Variant::Empty();
    } catch (...) {
        return std::string();
    }
}

int32_t cls2000Registry::getValueNameType(int32_t hKEY, const std::string &szSubKey,
                                          const std::string &szValueName) const {
    try {
        // All three parts are swapped together when hKEY is 0. They are bound as references to the
        // members and never written back.
        const int32_t hive = hKEY == 0 ? rootKey_ : hKEY;
        const std::string &path = hKEY == 0 ? subKey_ : szSubKey;
        const std::string &name = hKEY == 0 ? valueName_ : szValueName;
        if (!Opens(hive, path))
            return 0;
        const auto value = Store().value(hive, path, name);
        if (!value || value->data.size() > kBufferBytes)
            return 0;
        // 0 stands for a missing key, a missing or oversized value, and types 0 or above 8 alike.
        return value->type >= 1 && value->type <= 8 ? value->type : 0;
    } catch (...) {
        return 0;
    }
}

bool cls2000Registry::SubKeyExists(int32_t hKEY, const std::string &szSubKey) const {
    try {
        return hKEY == 0 ? Opens(rootKey_, subKey_) : Opens(hKEY, szSubKey);
    } catch (...) {
        return false;
    }
}

bool cls2000Registry::ValueNameExists(int32_t hKEY, const std::string &szSubKey,
                                      const std::string &szValueName) const {
    try {
        const int32_t hive = hKEY == 0 ? rootKey_ : hKEY;
        const std::string &path = hKEY == 0 ? subKey_ : szSubKey;
        const std::string &name = hKEY == 0 ? valueName_ : szValueName;
        if (!Opens(hive, path))
            return false;
        const auto value = Store().value(hive, path, name);
        return value && value->data.size() <= kBufferBytes;
    } catch (...) {
        return false;
    }
}

vx::Variant cls2000Registry::Value() const {
    int32_t hive = rootKey_;
    // The values are copied because getValue takes non-const references and this member is const;
    // its write-back only touches these copies.
    std::string path = subKey_, name = valueName_;
    return getValue(hive, path, name);
}

void cls2000Registry::Value(const vx::Variant &vData) const {
    // valueType_ becomes eType, and rootKey_ is passed as given, so a root key of 0 is not
    // replaced here.
    setValue(rootKey_, subKey_, valueName_, vData, valueType_);
}
