/*
 * Checks cls2000Registry over two stores. The MemoryRegistry fixture installs an in-memory store
 * for one test and reinstalls the previous store afterwards; the RegistryFile tests install
 * nothing, write registry.ini in the real per-user folder and remove it at the end. Members that
 * take hive, key and name by reference fill them from the object's RootKey, SubKey and ValueName
 * when the hive is 0, while the others read that location without touching the caller's variables.
 * Text values are read into a 255-byte buffer, so longer ones read as missing, and other types
 * come back as that buffer or as Empty.
 */
#include "common/ui/cls2000Registry.h"

#include <fstream>
#include <gtest/gtest.h>

#include "platform/Folders.h"
#include "platform/RegistryStore.h"

using namespace vx;

namespace {

// Installs an in-memory registry for one test.
class MemoryRegistry : public ::testing::Test {
protected:
    // InstallRegistryStore returns the store it replaces; TearDown hands it back so later tests
    // see the same store they would have seen without this fixture.
    void SetUp() override { previous_ = InstallRegistryStore(&store); }
    void TearDown() override { InstallRegistryStore(previous_); }

    // An ASSERT in a helper returns only from the helper, so the test is marked failed but keeps
    // running.
    void Text(const std::string &key, const std::string &name, const std::string &text) {
        ASSERT_TRUE(store.createKey(HKEY_LOCAL_MACHINE, key));
        ASSERT_TRUE(store.setValue(HKEY_LOCAL_MACHINE, key, {name, REG_SZ, RegistryText(text)}));
    }

    MemoryRegistryStore store;
    cls2000Registry reg;

private:
    RegistryStore *previous_ = nullptr;
};

const std::string kKey = "SOFTWARE\\Maker\\Product";

} // namespace

TEST_F(MemoryRegistry, TextValuesReadUpTo255Bytes) {
    Text(kKey, "ABC", "ABC");
    // 300 characters do not fit the buffer, so this value reads as empty and as not existing.
    Text(kKey, "Long", std::string(300, 'x'));
    // 254 characters and the terminating zero fill the 255-byte buffer exactly.
    Text(kKey, "Edge", std::string(254, 'y'));
    // 255 characters plus the terminating zero need 256 bytes, one more than the buffer holds.
    Text(kKey, "Over", std::string(255, 'z'));
    struct Case {
        std::string name;
        std::string value;
        bool exists;
    };
    const Case cases[] = {
        {"ABC", "ABC", true},   {"abc", "ABC", true}, // names compare without case
        {"Missing", "", false}, {"Long", "", false},  {"Edge", std::string(254, 'y'), true},
        {"Over", "", false}};
    for (const auto &c : cases) {
        // getValue takes its arguments by reference, so each case gets fresh copies.
        int32_t hive = HKEY_LOCAL_MACHINE;
        std::string key = kKey, name = c.name;
        EXPECT_EQ(reg.getValue(hive, key, name), Variant(c.value)) << c.name;
        EXPECT_EQ(reg.ValueNameExists(HKEY_LOCAL_MACHINE, kKey, c.name), c.exists) << c.name;
        // A value that cannot be read reports type 0.
        EXPECT_EQ(reg.getValueNameType(HKEY_LOCAL_MACHINE, kKey, c.name), c.exists ? REG_SZ : 0);
    }
    int32_t hive = HKEY_LOCAL_MACHINE;
    std::string missingKey = "SOFTWARE\\Nobody", name = "ABC";
    // A missing key gives empty text, not an Empty variant.
    EXPECT_EQ(reg.getValue(hive, missingKey, name), Variant(""));
}

TEST_F(MemoryRegistry, HandleZeroUsesTheObjectsLocation) {
    Text(kKey, "Path", "/opt/handbook/intro.pdf");
    reg.RootKey(HKEY_LOCAL_MACHINE);
    reg.SubKey(kKey);
    reg.ValueName("Path");

    // szSubKey members leave the caller's variables alone...
    int32_t hive = 0;
    std::string key, name;
    // Hive 0 makes the member use the object's own location.
    EXPECT_TRUE(reg.ValueNameExists(hive, key, name));
    EXPECT_EQ(hive, 0);
    EXPECT_EQ(key, "");
    EXPECT_TRUE(reg.SubKeyExists(0, ""));
    // ... lpSubKey members fill them with the object's location.
    EXPECT_EQ(reg.getValue(hive, key, name), Variant("/opt/handbook/intro.pdf"));
    EXPECT_EQ(hive, HKEY_LOCAL_MACHINE);
    EXPECT_EQ(key, kKey);
    EXPECT_EQ(name, "Path");
    // Value reads through the same location.
    EXPECT_EQ(reg.Value(), Variant("/opt/handbook/intro.pdf"));
}

TEST_F(MemoryRegistry, WritingNeedsAnExistingKeyAndReadsBackWhole) {
    const std::string key = "SOFTWARE\\New\\Key";
    // The key does not exist yet, and setValue does not create it.
    EXPECT_FALSE(reg.setValue(HKEY_CURRENT_USER, key, "Name", Variant("ABC"), REG_SZ));
    int32_t hive = HKEY_CURRENT_USER;
    std::string path = key;
    EXPECT_TRUE(reg.createKey(hive, path));
    EXPECT_TRUE(reg.setValue(HKEY_CURRENT_USER, key, "Name", Variant("ABC"), REG_SZ));
    std::string name = "Name";
    EXPECT_EQ(reg.getValue(hive, path, name), Variant("ABC"));
    // A setValue with handle 0 does not fall back to the object's location.
    reg.RootKey(HKEY_CURRENT_USER);
    reg.SubKey(key);
    EXPECT_FALSE(reg.setValue(0, key, "Other", Variant("x"), REG_SZ));
    // Value let writes through the object's location and type.
    reg.ValueName("Number");
    reg.ValueType(REG_SZ);
    reg.Value(Variant(int32_t{42}));
    // The number is stored as REG_SZ text, so it reads back as "42".
    EXPECT_EQ(reg.Value(), Variant("42"));
}

TEST_F(MemoryRegistry, ListingValuesAndSubKeys) {
    ASSERT_TRUE(store.createKey(HKEY_LOCAL_MACHINE, kKey + "\\Zeta"));
    ASSERT_TRUE(store.createKey(HKEY_LOCAL_MACHINE, kKey + "\\alpha"));
    ASSERT_TRUE(store.setValue(HKEY_LOCAL_MACHINE, kKey, {"A", REG_SZ, RegistryText("x")}));
    ASSERT_TRUE(
        store.setValue(HKEY_LOCAL_MACHINE, kKey, {"B", REG_BINARY, std::string("\x01\xab")}));
    ASSERT_TRUE(
        store.setValue(HKEY_LOCAL_MACHINE, kKey, {"C", REG_DWORD, std::string("\x2a\0\0\0", 4)}));

    // The stale entry must be replaced, not added to.
    std::vector<cls2000Registry::ValueEntry> values{{"stale", Variant("old")}};
    int32_t size = 0, hive = HKEY_LOCAL_MACHINE;
    std::string key = kKey;
    ASSERT_TRUE(reg.enumValues(values, size, hive, key));
    ASSERT_EQ(size, 3);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].name, "A");
    EXPECT_EQ(values[0].data, Variant("x"));
    EXPECT_EQ(values[1].name, "B");
    EXPECT_EQ(values[1].data, Variant("01AB")); // 1 and 171 as two hex digits each
    EXPECT_EQ(values[2].data, Variant("42"));

    // Sub keys are sorted without regard to case: "alpha" comes before "Zeta", although capitals
    // sort first by byte.
    EXPECT_EQ(reg.enumSubKeys(hive, key), (std::vector<std::string>{"alpha", "Zeta"}));
    std::string missing = "SOFTWARE\\Missing";
    // A missing key fails and also empties the list.
    EXPECT_FALSE(reg.enumValues(values, size, hive, missing));
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(reg.enumSubKeys(hive, missing).empty());
}

TEST_F(MemoryRegistry, OtherTypesReadAsTheFilledBuffer) {
    ASSERT_TRUE(store.createKey(HKEY_LOCAL_MACHINE, kKey));
    ASSERT_TRUE(store.setValue(HKEY_LOCAL_MACHINE, kKey, {"Bin", REG_BINARY, "AB"}));
    // A type number the reader does not handle comes back Empty and reports type 0.
    ASSERT_TRUE(store.setValue(HKEY_LOCAL_MACHINE, kKey, {"Odd", 11, "AB"}));
    int32_t hive = HKEY_LOCAL_MACHINE;
    std::string key = kKey, name = "Bin";
    // The two data bytes, then the blanks the 255-character buffer was filled with.
    EXPECT_EQ(reg.getValue(hive, key, name), Variant("AB" + std::string(253, ' ')));
    name = "Odd";
    EXPECT_TRUE(reg.getValue(hive, key, name).isEmpty());
    EXPECT_EQ(reg.getValueNameType(HKEY_LOCAL_MACHINE, kKey, "Odd"), 0);
    EXPECT_EQ(reg.getValueNameType(HKEY_LOCAL_MACHINE, kKey, "Bin"), REG_BINARY);
}

TEST_F(MemoryRegistry, DeletingKeysAndValues) {
    ASSERT_TRUE(store.createKey(HKEY_LOCAL_MACHINE, kKey + "\\Child"));
    Text(kKey, "V", "1");
    int32_t hive = HKEY_LOCAL_MACHINE;
    std::string key = kKey, child = kKey + "\\Child", name = "V";
    // A key that still has a sub key cannot be deleted.
    EXPECT_FALSE(reg.deleteKey(hive, key)); // it still has a sub key
    EXPECT_TRUE(reg.deleteKey(hive, child));
    EXPECT_TRUE(reg.deleteValueName(hive, key, name));
    // Deleting the same value twice fails the second time.
    EXPECT_FALSE(reg.deleteValueName(hive, key, name));
    EXPECT_FALSE(reg.ValueNameExists(HKEY_LOCAL_MACHINE, kKey, "V"));
    EXPECT_TRUE(reg.deleteKey(hive, key));
    EXPECT_FALSE(reg.SubKeyExists(HKEY_LOCAL_MACHINE, kKey));
    // Deleting a key leaves its parent in place.
    EXPECT_TRUE(reg.SubKeyExists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Maker"));
}

TEST(RegistryFile, ValuesComeFromRegistryIniInThePerUserFolder) {
    // No store is installed here, so the real per-user folder is used, and the file is removed at
    // the end.
    const auto file = PerUserFolder() / "registry.ini";
    {
        std::ofstream out(file, std::ios::binary);
        // Hive and key names match without regard to case. Blanks around names and values are
        // trimmed, a quoted value keeps its blanks, and of two names that differ only in case the
        // first wins. The dword: and hex: prefixes give the value's type, HKCR names the classes
        // root, and @ is the unnamed value.
        out << "; the handbook\r\n"
               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tovrin Building Components\\K733]\r\n"
               "Path = /opt/handbook/Intro.pdf \r\n"
               "path=second wins nothing\r\n"
               "Quoted=\"  spaced  \"\r\n"
               "Count=dword:0000001f\r\n"
               "Raw=hex:01,ab\r\n"
               "Caf=Caf\xc3\xa9\r\n"
               "[HKCR\\Word.Application\\CurVer]\r\n"
               "@=Word.Application.8\r\n"
               "[NOT_A_HIVE\\Ignored]\r\n"
               "X=1\r\n";
    }
    cls2000Registry reg;
    reg.RootKey(HKEY_LOCAL_MACHINE);
    reg.SubKey("software\\tovrin building components\\k733");
    reg.ValueName("PATH");
    // Hive 0 uses the location set just above.
    EXPECT_TRUE(reg.ValueNameExists(0, "", ""));
    EXPECT_EQ(reg.Value(), Variant("/opt/handbook/Intro.pdf"));
    reg.ValueName("Quoted");
    EXPECT_EQ(reg.Value(), Variant("  spaced  "));
    reg.ValueName("Caf");
    EXPECT_EQ(reg.Value(), Variant("Caf\xc3\xa9")); // stored in one byte, read back as UTF-8
    EXPECT_EQ(reg.getValueNameType(0, "", ""), REG_SZ);
    // Passing the object's SubKey with an explicit hive reads other names under the same key.
    EXPECT_EQ(reg.getValueNameType(HKEY_LOCAL_MACHINE, reg.SubKey(), "Count"), REG_DWORD);
    EXPECT_EQ(reg.getValueNameType(HKEY_LOCAL_MACHINE, reg.SubKey(), "Raw"), REG_BINARY);

    cls2000Registry word;
    word.RootKey(HKEY_CLASSES_ROOT);
    word.SubKey("Word.Application\\CurVer");
    word.ValueName("");
    // The empty value name reaches the @ entry.
    EXPECT_TRUE(word.ValueNameExists(0, "", ""));
    EXPECT_EQ(word.Value(), Variant("Word.Application.8"));

    // Intermediate keys exist; the file is never written.
    EXPECT_TRUE(reg.SubKeyExists(HKEY_LOCAL_MACHINE, "SOFTWARE"));
    int32_t hive = HKEY_LOCAL_MACHINE;
    std::string key = "SOFTWARE\\New";
    // The file store is read-only, so creating keys and setting values both fail.
    EXPECT_FALSE(reg.createKey(hive, key));
    EXPECT_FALSE(reg.setValue(HKEY_LOCAL_MACHINE, reg.SubKey(), "Path", Variant("x"), REG_SZ));
    std::filesystem::remove(file);
    // With the file gone the value is gone too, so the file is read on each call rather than kept.
    EXPECT_FALSE(reg.ValueNameExists(0, "", ""));
}

// registry.ini is read by the same rule as every settings file: a byte-order mark before the
// first section (as editors on other systems write it) does not hide that section.
TEST(RegistryFile, AByteOrderMarkBeforeTheFirstSectionIsNotPartOfIt) {
    const auto file = PerUserFolder() / "registry.ini";
    {
        std::ofstream out(file, std::ios::binary);
        out << "\xEF\xBB\xBF[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tovrin Building Components\\K733]\r\n"
               "Path=/opt/handbook/Intro.pdf\r\n";
    }
    cls2000Registry reg;
    reg.RootKey(HKEY_LOCAL_MACHINE);
    reg.SubKey("SOFTWARE\\Tovrin Building Components\\K733");
    reg.ValueName("Path");
    EXPECT_TRUE(reg.ValueNameExists(0, "", ""));
    EXPECT_EQ(reg.Value(), Variant("/opt/handbook/Intro.pdf"));
    std::filesystem::remove(file);
}

// A key typed with blanks beside its backslashes (as a hand edit leaves it) is the key without
// them: every key the file lists exists under the name it is listed by, and holds its values.
TEST(RegistryFile, BlanksAroundAKeysNameAreNotPartOfIt) {
    const auto file = PerUserFolder() / "registry.ini";
    {
        std::ofstream out(file, std::ios::binary);
        out << "[HKEY_LOCAL_MACHINE\\ SOFTWARE \\Tovrin Building Components\\K733 ]\r\n"
               "Path=/opt/handbook/Intro.pdf\r\n"
               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\ \\Other]\r\n";
    }
    IniRegistryStore store(file);
    // Both sections name SOFTWARE, yet it is listed once and without its blanks.
    EXPECT_EQ(store.subKeys(HKEY_LOCAL_MACHINE, ""), std::vector<std::string>{"SOFTWARE"});
    EXPECT_EQ(store.subKeys(HKEY_LOCAL_MACHINE, "SOFTWARE"),
              (std::vector<std::string>{"Other", "Tovrin Building Components"}));
    // Intermediate keys exist even though no section names them on their own.
    for (const std::string key :
         {"SOFTWARE", "SOFTWARE\\Other", "SOFTWARE\\Tovrin Building Components\\K733"})
        EXPECT_TRUE(store.keyExists(HKEY_LOCAL_MACHINE, key)) << key;

    cls2000Registry reg;
    reg.RootKey(HKEY_LOCAL_MACHINE);
    reg.SubKey("SOFTWARE\\Tovrin Building Components\\K733");
    reg.ValueName("Path");
    // The trimmed key still holds the value from its section.
    EXPECT_EQ(reg.Value(), Variant("/opt/handbook/Intro.pdf"));
    std::filesystem::remove(file);
}
