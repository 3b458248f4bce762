/*
 * Writes encrypted save files into temporary folders, reopens them with a new SavePackage and
 * checks what survives. The helpers read, write and list raw files, so tests can damage the bytes
 * behind the package's back. Together the tests pin down the recovery rules: a damaged main file
 * is renamed with ".bad-" in its name, the ".bak" copy from the previous save is tried next, and
 * if that fails too the values read as absent. A missing main file counts as a new start and does
 * not bring the backup into play.
 */
#include "engine/save/SavePackage.h"

#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/platform/XdgPaths.h"
#include "tests/platform/TempFolder.h"

namespace engine {
namespace {

using nlohmann::json;
constexpr const char* kPassword = "Zq7pLm2xK9";

// Binary mode keeps the bytes exact for the comparisons. A file that cannot be opened reads as an
// empty string.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the new content is on file
    // before the next read. Earlier content is replaced, and the parent folder must exist.
    std::ofstream(file, std::ios::binary) << text;
}

// Files in `folder` whose names contain `fragment`.
std::vector<std::filesystem::path> FilesNamed(const std::filesystem::path& folder,
                                              const std::string& fragment) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(fragment) != std::string::npos)
            found.push_back(entry.path());
    return found;
}

// Makes twelve records, the first `completed` of which are marked done: Records(3) sets ids 0 to 2
// to true and 3 to 11 to false.
json Records(int completed) {
    json list = json::array();
    for (int id = 0; id < 12; ++id)
        list.push_back({{"_ID", id}, {"_ID_translate", id + 1}, {"_Completed", id < completed}});
    return list;
}

// Each call builds a separate package, so what it returns can only have come from the file and not
// from another package's memory.
SavePackage Open(const std::filesystem::path& file, const std::string& password = kPassword) {
    return SavePackage({file, password});
}

TEST(SavePackage, EveryTypeRoundTripsEncrypted) {
    testing::TempFolder folder;
    // Nothing here creates the "nested" folder, so Save has to.
    std::filesystem::path file = folder / "nested/save.dat";
    {
        SavePackage save = Open(file);
        save.SetInt("low", INT32_MIN);
        // A detour through float would show up here, because INT32_MAX would round to 2147483648.
        save.SetInt("high", INT32_MAX);
        save.SetFloat("sensitivity", 1.1f);
        // Text with a fixed number of decimals would turn this into 0, and the check below
        // compares for exact equality.
        save.SetFloat("tiny", 1e-30f);
        save.SetBool("flag", true);
        save.SetString("name", "Ёлка 森 \"quoted\"\n");
        save.SetString("empty", "");
        save.SetRecords("list", Records(3));
        save.SetInt("replaced", 1);
        // Setting a key again under another type must replace the old value, not keep one of each
        // type.
        save.SetString("replaced", "now a string");
        save.SetBool("dropped", true);
        save.DeleteKey("dropped");
        ASSERT_TRUE(save.Save());
    }
    SavePackage loaded = Open(file);
    EXPECT_EQ(loaded.GetInt("low", 0), INT32_MIN);
    EXPECT_EQ(loaded.GetInt("high", 0), INT32_MAX);
    EXPECT_EQ(loaded.GetFloat("sensitivity", 0), 1.1f);
    EXPECT_EQ(loaded.GetFloat("tiny", 0), 1e-30f);
    EXPECT_TRUE(loaded.GetBool("flag", false));
    EXPECT_EQ(loaded.GetString("name", ""), "Ёлка 森 \"quoted\"\n");
    // An empty string is a stored value, so the key exists and the default must not take its
    // place.
    EXPECT_TRUE(loaded.HasKey("empty"));
    EXPECT_EQ(loaded.GetString("empty", "default"), "");
    EXPECT_EQ(loaded.GetRecords("list"), Records(3));
    EXPECT_EQ(loaded.GetString("replaced", ""), "now a string");
    EXPECT_FALSE(loaded.HasKey("dropped"));

    std::string bytes = ReadText(file);
    EXPECT_EQ(bytes.find("sensitivity"), std::string::npos) << "the file must not hold plain text";
    // No value has changed since the load, so any difference in the bytes comes from the
    // encryption and not from the content.
    ASSERT_TRUE(loaded.Save());
    EXPECT_NE(ReadText(file), bytes) << "each write must use a new IV";
}

TEST(SavePackage, AbsentKeysAndOtherTypesGiveDefaults) {
    testing::TempFolder folder;
    SavePackage save = Open(folder / "save.dat");
    EXPECT_FALSE(save.HasKey("QualitySettings"));
    EXPECT_EQ(save.GetInt("QualitySettings", 2), 2);
    EXPECT_EQ(save.GetFloat("sens", 1.0f), 1.0f);
    EXPECT_EQ(save.GetRecords("list"), json::array());

    save.SetString("QualitySettings", "high");
    LogCapture log;
    // A value of another type gives the caller's default and a message naming the key, rather than
    // a conversion.
    EXPECT_EQ(save.GetInt("QualitySettings", 2), 2);
    EXPECT_TRUE(log.contains("QualitySettings"));
    save.SetInt("count", 3);
    // Integers are not widened either: 3 is stored under the key, yet GetFloat returns 0.5.
    EXPECT_EQ(save.GetFloat("count", 0.5f), 0.5f);
}

TEST(SavePackage, DefaultFileIsInTheDataFolder) {
    testing::TempFolder folder;
    SetXdgRootForTests(folder.path());
    // An empty path makes the package choose its own file below the XDG root, which the line above
    // points at the temporary folder.
    SavePackage save({{}, kPassword});
    EXPECT_EQ(save.file(), folder / "data/save.dat");
    save.SetInt("a", 1);
    EXPECT_TRUE(save.Save());
    EXPECT_TRUE(std::filesystem::exists(folder / "data/save.dat"));
    // The root is shared by the whole process, so it is cleared before the folder goes away and
    // later tests could inherit it.
    SetXdgRootForTests({});
}

// One way to harm a save and what must follow. The function gets the path of the main file but may
// also touch the files beside it.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path& file)> apply;
    bool keepsValues;  // the good file must still load
    bool keptAside;    // the damaged file must be renamed, not deleted or overwritten
};

void FlipByte(const std::filesystem::path& file, size_t offsetFromStart) {
    std::string bytes = ReadText(file);
    // Flips one bit and keeps the length, so size checks alone cannot notice it. The offset must
    // lie inside the file, as nothing checks it here.
    bytes[offsetFromStart] ^= 0x01;
    WriteText(file, bytes);
}

// Magic, version, salt and IV: everything before the ciphertext.
constexpr size_t kHeaderBytes = 4 + 1 + 16 + 12;

// Offsets follow the header layout: magic in bytes 0 to 3, version in 4, salt in 5 to 20 and IV in
// 21 to 32. Byte 6 is therefore salt, and the last byte of the file belongs to the tag.
const Damage kDamages[] = {
    {"flipped byte in the data", [](auto& f) { FlipByte(f, std::filesystem::file_size(f) / 2); }, false,
     true},
    {"flipped byte in the salt", [](auto& f) { FlipByte(f, 6); }, false, true},
    {"flipped byte in the tag", [](auto& f) { FlipByte(f, std::filesystem::file_size(f) - 1); }, false, true},
    {"truncated to half", [](auto& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2); },
     false, true},
    {"last byte cut", [](auto& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) - 1); },
     false, true},
    {"header only", [](auto& f) { std::filesystem::resize_file(f, kHeaderBytes); }, false, true},
    {"empty file", [](auto& f) { std::filesystem::resize_file(f, 0); }, false, true},
    {"not a save file", [](auto& f) { WriteText(f, "{\"QualitySettings\": 4}"); }, false, true},
    {"other password",
     [](auto& f) {
         // The old file goes first, so the second package starts empty instead of finding a file
         // it cannot decrypt and moving it aside.
         std::filesystem::remove(f);
         SavePackage other({f, "another-password"});
         other.SetInt("QualitySettings", 4);
         other.Save();
         std::filesystem::remove(f.string() + ".bak");
     },
     false, true},
    {"stale temp file", [](auto& f) { WriteText(f.string() + ".tmp", "half a wri"); }, true, false},
    {"stale backup temp", [](auto& f) { WriteText(f.string() + ".bak.tmp", "half"); }, true, false},
};

TEST(SavePackage, DamagedFilesReadAsAbsentAndAreKeptAside) {
    // One good file copied into each case, so the key is derived once rather than once per case.
    testing::TempFolder source;
    {
        SavePackage save = Open(source / "save.dat");
        save.SetInt("QualitySettings", 0);
        save.SetRecords("achievementsList", Records(5));
        ASSERT_TRUE(save.Save());
    }
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        testing::TempFolder folder;
        std::filesystem::path file = folder / "save.dat";
        // Only the main file is copied, so there is no backup to fall back on and a damaged file
        // must lead to the defaults.
        std::filesystem::copy_file(source / "save.dat", file);
        damage.apply(file);
        // Read before the package opens, since opening renames a damaged file.
        std::string damagedBytes = ReadText(file);

        LogCapture log;
        SavePackage loaded = Open(file);
        // The stored value is 0 and the default is 2, so a value that was loaded cannot be
        // confused with one that was not.
        EXPECT_EQ(loaded.GetInt("QualitySettings", 2), damage.keepsValues ? 0 : 2);
        EXPECT_EQ(loaded.GetRecords("achievementsList").size(), damage.keepsValues ? 12u : 0u);
        // Opening must also clear away temporary files left by an interrupted save.
        EXPECT_TRUE(FilesNamed(folder.path(), ".tmp").empty());

        auto aside = FilesNamed(folder.path(), ".bad-");
        ASSERT_EQ(aside.size(), damage.keptAside ? 1u : 0u);
        if (!damage.keptAside) continue;
        EXPECT_EQ(log.messages().size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(file));
        loaded.SetInt("QualitySettings", 1);
        ASSERT_TRUE(loaded.Save());
        EXPECT_EQ(ReadText(aside[0]), damagedBytes) << "a later save must not touch the damaged file";
    }
}

TEST(SavePackage, BadMainFileFallsBackToTheBackup) {
    testing::TempFolder folder;
    std::filesystem::path file = folder / "save.dat";
    SavePackage save = Open(file);
    save.SetInt("generation", 1);
    ASSERT_TRUE(save.Save());
    save.SetInt("generation", 2);
    // The second save turns the first file into the backup, so the backup holds generation 1 and
    // the main file generation 2.
    ASSERT_TRUE(save.Save());
    // The header takes 33 bytes, so byte 40 is the eighth byte of the ciphertext.
    FlipByte(file, 40);

    LogCapture log;
    EXPECT_EQ(Open(file).GetInt("generation", 0), 1);
    EXPECT_TRUE(log.contains("backup"));
    EXPECT_EQ(FilesNamed(folder.path(), ".bad-").size(), 1u);

    // With both files bad nothing is trusted and both are kept for inspection.
    std::filesystem::copy_file(file.string() + ".bak", file);
    FlipByte(file, 40);
    FlipByte(file.string() + ".bak", 40);
    EXPECT_EQ(Open(file).GetInt("generation", 0), 0);
    // One file was set aside by the first open, and this open adds the main file and the backup.
    EXPECT_EQ(FilesNamed(folder.path(), ".bad-").size(), 3u);
}

TEST(SavePackage, MissingMainFileIsAFreshStartEvenWithABackup) {
    testing::TempFolder folder;
    std::filesystem::path file = folder / "save.dat";
    SavePackage save = Open(file);
    save.SetInt("generation", 1);
    save.Save();
    // The second save is what creates the backup. Without it the test would pass for lack of
    // anything to restore.
    save.Save();
    std::filesystem::remove(file);
    EXPECT_FALSE(Open(file).HasKey("generation"));
}

}  // namespace
}  // namespace engine
