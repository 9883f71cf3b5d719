// The records of the Steam stand-in that a player keeps (the achievements
// and the leaderboards' entries): each damage a file can take is named in
// one line, set aside with its bytes before anything is written in its
// place, and the next save leaves that copy alone. A sound file is never
// copied; a temporary left by a stopped save goes once it reads whole.
#include "engine/files/FileTestSupport.h"
#include "platform/steam/SteamLocalBoards.h"
#include "platform/steam/SteamLocalStats.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using platform::steam::BoardOrder;
using platform::steam::LocalBoards;
using platform::steam::LocalUserStats;

// One kind of record: a whole file of it, and its Load and Save with a
// changed record (what the next unlock or upload writes).
struct Record {
    // The name within the test's folder, and also the name that the messages quote after "Steam/".
    const char* file;
    std::function<std::string()> whole;
    // Loads into a fresh object and returns what Load said, so false means that the file was found
    // damaged.
    std::function<bool(const std::string& path)> load;
    // Loads, adds one change and saves, with the result of the load ignored. This is a separate
    // object from the one in load, as in a later session.
    std::function<bool(const std::string& path)> saveChanged;
    // The bytes expected when the change is the only content. It matches saveChanged only if the
    // load before it came up empty, so the values in both places must stay equal.
    std::function<std::string()> changed;
};

// Turns an encoded image into a string, the form in which the test files are written and compared.
std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Built anew on each call. The tests compare a file with a second encoding, so equal content must
// give equal bytes.
LocalUserStats SomeStats()
{
    LocalUserStats stats;
    stats.Unlock("ACH_ONE", 5);
    stats.Unlock("ACH_TWO", 6);
    return stats;
}
LocalUserStats ChangedStats()
{
    LocalUserStats stats;
    stats.Unlock("ACH_NEW", 7);
    return stats;
}
LocalBoards SomeBoards()
{
    LocalBoards boards;
    bool changed = false;
    boards.SetUser(2, "Pal", true);
    boards.Submit("B_TIME", BoardOrder::Ascending, 2, 500, {1, 2}, false, changed);
    return boards;
}
// User 3 gets no SetUser call, here or in saveChanged; adding one in only one place would make the
// encoded images differ.
LocalBoards ChangedBoards()
{
    LocalBoards boards;
    bool changed = false;
    boards.Submit("A_SCORE", BoardOrder::Descending, 3, 9, {}, false, changed);
    return boards;
}

const Record kRecords[] = {
    {"user_stats.bin", [] { return Text(SomeStats().Encode()); },
     [](const std::string& path) {
         LocalUserStats stats;
         return stats.Load(path);
     },
     [](const std::string& path) {
         // The load must come first: without it Save would not have met the file on disk, and a
         // damaged one would go unnoticed.
         LocalUserStats stats;
         stats.Load(path);
         stats.Unlock("ACH_NEW", 7);
         return stats.Save(path);
     },
     [] { return Text(ChangedStats().Encode()); }},
    {"leaderboards.bin", [] { return Text(SomeBoards().Encode()); },
     [](const std::string& path) {
         LocalBoards boards;
         return boards.Load(path);
     },
     [](const std::string& path) {
         LocalBoards boards;
         boards.Load(path);
         bool changed = false;
         boards.Submit("A_SCORE", BoardOrder::Descending, 3, 9, {}, false, changed);
         return boards.Save(path);
     },
     [] { return Text(ChangedBoards().Encode()); }},
};

// A damage: puts it at path from the whole file, and tells whether it is
// still the same at another path.
struct Damage {
    const char* name;
    // Returns false when a system call fails. The test asserts on it, so it does not go on with a
    // file that was not damaged.
    std::function<bool(const std::string& path, const std::string& whole)> make;
    // Works out the expected damage again from whole, so it can be asked about the copy's path
    // without the original being there.
    std::function<bool(const std::string& path, const std::string& whole)> unchanged;
};

// The seed is fixed and the state wraps at 32 bits, so the same size gives the same bytes each
// time, and make and unchanged agree without sharing data. The top byte of the state is used; the
// first one is 204.
std::string Random(size_t size)
{
    std::string out(size, '\0');
    uint32_t state = 7;
    for (char& c : out) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
    return out;
}
bool Put(const std::string& path, const std::string& bytes)
{
    filetest::WriteFile(path, bytes);
    return true;
}
// A file that cannot be read gives no value, which is unequal to any string, so a missing copy is
// not mistaken for an empty one.
bool Holds(const std::string& path, const std::string& bytes) { return filetest::ReadFile(path) == bytes; }
// 104857600 bytes. The file is stretched to this size by truncate and later checked by its size
// alone, so the test neither writes nor compares that much data.
constexpr off_t kHuge = off_t(100) << 20;

// Each entry pairs the damage with its check. The folder has another folder inside, which shows
// that it was moved with its contents; for the symbolic link the check looks at the link and does
// not follow it.
const Damage kDamages[] = {
    {"zeroed", [](auto& p, auto& w) { return Put(p, std::string(w.size(), '\0')); },
     [](auto& p, auto& w) { return Holds(p, std::string(w.size(), '\0')); }},
    {"random", [](auto& p, auto& w) { return Put(p, Random(w.size())); },
     [](auto& p, auto& w) { return Holds(p, Random(w.size())); }},
    {"cut in half", [](auto& p, auto& w) { return Put(p, w.substr(0, w.size() / 2)); },
     [](auto& p, auto& w) { return Holds(p, w.substr(0, w.size() / 2)); }},
    {"empty", [](auto& p, auto&) { return Put(p, ""); }, [](auto& p, auto&) { return Holds(p, ""); }},
    {"huge", [](auto& p, auto& w) { return Put(p, w) && truncate(p.c_str(), kHuge) == 0; },
     [](auto& p, auto&) {
         struct stat info;
         return stat(p.c_str(), &info) == 0 && info.st_size == kHuge;
     }},
    {"a folder", [](auto& p, auto&) { return mkdir(p.c_str(), 0777) == 0 && mkdir((p + "/in").c_str(), 0777) == 0; },
     [](auto& p, auto&) { return filetest::IsDirectory(p + "/in"); }},
    // Reads of this process's memory at its first page fail, even for root.
    {"unreadable", [](auto& p, auto&) { return symlink("/proc/self/mem", p.c_str()) == 0; },
     [](auto& p, auto&) {
         // readlink adds no terminator. The zeroed array and the limit of one less than its size
         // supply it.
         char target[64] = {};
         return readlink(p.c_str(), target, sizeof target - 1) > 0 && std::string(target) == "/proc/self/mem";
     }},
};

TEST(SteamKeptRecords, EveryDamageIsNamedAndSetAsideAndTheNextSaveLeavesTheCopy)
{
    for (const Record& record : kRecords) {
        for (const Damage& damage : kDamages) {
            SCOPED_TRACE(std::string(record.file) + ", " + damage.name);
            // A new folder for each pair of record and damage, so the copy gets the first name,
            // ".damaged", each time.
            filetest::TempFolder folder;
            const std::string path = folder / record.file;
            const std::string whole = record.whole();
            // An unrelated neighbour, checked at the end to show that setting a file aside touches
            // nothing else in the folder.
            filetest::WriteFile(folder / "other.bin", "beside");
            ASSERT_TRUE(damage.make(path, whole));

            testing::internal::CaptureStderr();
            EXPECT_FALSE(record.load(path));
            EXPECT_EQ(testing::internal::GetCapturedStderr(),
                      std::string("qwv2: the Steam file \"Steam/") + record.file +
                          "\" is damaged: it counts as empty and is written again at the next change; its bytes are "
                          "kept in \"" +
                          record.file + ".damaged\"\n");
            // The copy must exist right after the load, before any save has a chance to replace
            // the damaged file.
            EXPECT_TRUE(damage.unchanged(path + ".damaged", whole));

            testing::internal::CaptureStderr();
            // This loads the same path again. The empty error output shows that the damage is
            // reported once and that the second load no longer meets it.
            EXPECT_TRUE(record.saveChanged(path));
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
            EXPECT_EQ(filetest::ReadFile(path), record.changed());
            EXPECT_TRUE(damage.unchanged(path + ".damaged", whole));
            EXPECT_EQ(filetest::ReadFile(folder / "other.bin"), std::optional<std::string>("beside"));
        }
    }
}

TEST(SteamKeptRecords, ASoundFileIsNeverCopiedAndAStaleTemporaryGoes)
{
    for (const Record& record : kRecords) {
        SCOPED_TRACE(record.file);
        filetest::TempFolder folder;
        const std::string path = folder / record.file;
        filetest::WriteFile(path, record.whole());
        // Four bytes that are no whole record, as an interrupted save could leave. They must be
        // removed without a message and without affecting the sound file beside them.
        filetest::WriteFile(path + ".tmp", "half");
        testing::internal::CaptureStderr();
        EXPECT_TRUE(record.load(path));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(filetest::ReadFile(path), record.whole());
        EXPECT_FALSE(filetest::Exists(path + ".damaged"));
        EXPECT_FALSE(filetest::Exists(path + ".tmp"));
    }
}

// A second damage takes the next name; with every name taken the damaged
// file stays, and nothing is written over it.
TEST(SteamKeptRecords, ADamagedFileThatCannotBeSetAsideIsNeverWrittenOver)
{
    for (const Record& record : kRecords) {
        SCOPED_TRACE(record.file);
        filetest::TempFolder folder;
        const std::string path = folder / record.file;
        // The first name is taken beforehand, so the new damage must go to ".damaged.2" and leave
        // the older copy's bytes alone.
        filetest::WriteFile(path + ".damaged", "first");
        filetest::WriteFile(path, "second");
        testing::internal::CaptureStderr();
        EXPECT_FALSE(record.load(path));
        // Ends the capture and drops the text; the wording for a file that was set aside is
        // checked in the first test.
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(filetest::ReadFile(path + ".damaged"), std::optional<std::string>("first"));
        EXPECT_EQ(filetest::ReadFile(path + ".damaged.2"), std::optional<std::string>("second"));

        // With ".damaged" and ".damaged.2" already there, copies 3 to 9 use up the last of the
        // nine names.
        for (int copy = 3; copy <= 9; ++copy) filetest::WriteFile(path + ".damaged." + std::to_string(copy), "x");
        filetest::WriteFile(path, "tenth");
        testing::internal::CaptureStderr();
        // The save must fail and not replace the file, since its bytes exist nowhere else. The
        // message is expected exactly once, though both a load and a save take place.
        EXPECT_FALSE(record.saveChanged(path));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("qwv2: the Steam file \"Steam/") + record.file +
                      "\" is damaged: it cannot be set aside, so it is left as it is and nothing is written over it\n");
        EXPECT_EQ(filetest::ReadFile(path), std::optional<std::string>("tenth"));
    }
}

}  // namespace
