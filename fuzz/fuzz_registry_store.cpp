// The registry stand-in with any content of registry.ini, which an installer or a user edits by
// hand. Reading raises nothing and refuses every write. Walked from each hive's root, the keys
// it lists exist, are listed once each (names without regard to case) in order without regard
// to case, and give the same answers when the file is read again; a key's values carry each name
// once, the one a lookup by that name answers. (A value's bytes are whatever the file gives:
// "hex(N):" writes raw bytes of any type, so no type fixes their length.)
// Input: the file's bytes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "platform/RegistryStore.h"

namespace fs = std::filesystem;

namespace {

// Enough keys to reach every section of a small file; the reader reads the file afresh at
// every call, so an unbounded walk of a file of thousands of sections would only be slow.
constexpr int kMostKeysWalked = 64;

const fs::path &File() {
    static const fs::path file = [] {
        std::string name = (fs::temp_directory_path() / "vx_fuzz_registry.XXXXXX").string();
        if (!::mkdtemp(name.data()))
            std::abort();
        return fs::path(name) / "registry.ini";
    }();
    return file;
}

[[noreturn]] void Fail(const char *what, const std::string &key) {
    std::fprintf(stderr, "fuzz_registry_store: %s [%s]\n", what, key.c_str());
    std::abort();
}

std::string Upper(std::string s) {
    for (char &c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool SameRegistryValue(const vx::RegistryValue &a, const vx::RegistryValue &b) {
    return a.name == b.name && a.type == b.type && a.data == b.data;
}

void CheckValues(const vx::IniRegistryStore &store, int32_t hive, const std::string &key) {
    const std::vector<vx::RegistryValue> values = store.values(hive, key);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const vx::RegistryValue &v = values[i];
        for (std::size_t j = 0; j < i; ++j)
            if (Upper(values[j].name) == Upper(v.name))
                Fail("a value name listed twice", key);
        const auto found = store.value(hive, key, v.name);
        if (!found || !SameRegistryValue(*found, v))
            Fail("a listed value is not the one its name finds", key);
    }
    const std::vector<vx::RegistryValue> again = store.values(hive, key);
    if (again.size() != values.size())
        Fail("a second reading answers other values", key);
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!SameRegistryValue(again[i], values[i]))
            Fail("a second reading answers other values", key);
}

void Walk(vx::IniRegistryStore &store, int32_t hive, const std::string &key, int &walked) {
    if (++walked > kMostKeysWalked)
        return;
    if (!store.keyExists(hive, key))
        Fail("a listed key does not exist", key);
    CheckValues(store, hive, key);
    if (store.createKey(hive, key + "\\new") ||
        store.setValue(hive, key, {"new", vx::REG_SZ, vx::RegistryText("x")}) ||
        store.deleteValue(hive, key, "new") || store.deleteKey(hive, key))
        Fail("a write was not refused", key);

    const std::vector<std::string> below = store.subKeys(hive, key);
    if (store.subKeys(hive, key) != below)
        Fail("a second reading lists other keys", key);
    for (std::size_t i = 0; i < below.size(); ++i) {
        if (below[i].empty())
            Fail("a key without a name", key);
        if (i > 0 && !(Upper(below[i - 1]) < Upper(below[i])))
            Fail("sub keys out of order or listed twice", key);
    }
    for (const std::string &name : below)
        Walk(store, hive, key.empty() ? name : key + "\\" + name, walked);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    {
        std::ofstream out(File(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
        if (!out.flush())
            std::abort();
    }
    vx::IniRegistryStore store(File());
    try {
        for (const int32_t hive :
             {vx::HKEY_CLASSES_ROOT, vx::HKEY_CURRENT_USER, vx::HKEY_LOCAL_MACHINE, vx::HKEY_USERS,
              vx::HKEY_CURRENT_CONFIG}) {
            int walked = 0;
            Walk(store, hive, "", walked);
        }
        // The program's own question: the technical handbook's path.
        (void)store.value(vx::HKEY_LOCAL_MACHINE, "SOFTWARE\\Tovrin Building Components\\K733",
                          "Path");
        // A handle that names no hive has no keys.
        if (store.keyExists(0, "") || !store.subKeys(0, "").empty() || !store.values(0, "").empty())
            Fail("a key under no hive", "");
    } catch (const std::exception &e) {
        Fail("an exception", e.what());
    } catch (...) {
        Fail("an exception of no known type", "");
    }
    return 0;
}
