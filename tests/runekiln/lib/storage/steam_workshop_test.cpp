/*
 * Runs the Workshop mirror against a local Steam store and checks the files it leaves under the
 * "config:" mount. A test writes the item list and the packages into the documents folder, calls
 * Start() to bring up Steam and the service, and Settle() to step both until nothing is pending.
 * Own items end up in My and subscribed items of others in Subscriptions, each as a .lvl package
 * with its unpacked entries beside it. Many tests stop the service, change the mirrored files and
 * start it again, because packages and entries are checked at a start. The messages on stderr are
 * compared word for word.
 */
#include "engine/files/FileTestSupport.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCStorageMount.h"
#include "engine/system/TxSteamworks.h"
#include "platform/KeptFile.h"
#include "platform/steam/SteamApi.h"
#include "platform/steam/WorkshopStore.h"
#include "runekiln/lib/app/LoaderStages.h"
#include "runekiln/lib/app/RunekilnLoader.h"
#include "runekiln/lib/storage/SteamWorkshop.h"
#include "runekiln/lib/storage/WorkshopPackage.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace workshop_mirror_test {

using gml::SteamWorkshop;
using gml::workshop::PackageEntry;
using workshoptest::Item;
using workshoptest::kOtherUser;

// Counted from one, so the stage is found at index 8 of the loader's list.
constexpr int kPlatformServicesStage = 9;

// Creates no mounts by itself; the fixture registers "config", and no other name leads anywhere.
class ConfigFileSystem : public TxFileSystem {
public:
    TxPointer<TxMount> CreateMount(int32_t) override { return TxPointer<TxMount>(); }
    TxPointer<TxMount> CreateUserMount(const TxPointer<TxUser>&) override { return TxPointer<TxMount>(); }
};

std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// A saved level's four files as a package: header and floor 0.
std::vector<PackageEntry> Level(const std::string& name)
{
    // The entries carry the level's name, but on the disk they take the item's id and keep only
    // their ending: "ALLEY_0.obj" of item 5 becomes "5.obj". The four endings therefore have to
    // differ.
    return {{name + ".qwv", Bytes(name + " header\n")},
            {name + "_0.obj", Bytes("1582\n100\n100\n0\n")},
            {name + "_0.tls", Bytes("7\n16\n32\n")},
            {name + "_0.wll", Bytes("9\n32\n64\n")}};
}

// The names in a folder, sorted; empty for a missing folder.
std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* listing = opendir(folder.c_str())) {
        // Names that begin with a dot are skipped, which drops "." and ".." but also hides any dot
        // file from the comparisons.
        while (dirent* entry = readdir(listing))
            if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
        closedir(listing);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The Steam stand-in's store in one temporary Documents folder, the
// "config:" mount on another; the service made and run as the game does.
class SteamWorkshopTest : public ::testing::Test {
protected:
    // The environment overrides are members, so they are already in force when this body runs.
    SteamWorkshopTest()
    {
        TxFileSystem::Create<ConfigFileSystem>();
        TxFileSystem::Instance()->RegisterMount(TxPointer<TxMount>(
            new TxPCStorageMount(TxString("config"), TxString(config_.Path()), TxPointer<TxUser>())));
    }
    ~SteamWorkshopTest() override
    {
        // The service goes first, while Steam and the mount it works with are still up. A test
        // that ended the service and Steam itself passes through both calls a second time here.
        SteamWorkshop::DestroyInstance();
        SteamAPI_Shutdown();
        TxFileSystem::Destroy();
    }

    // Without a name this is the folder with its closing slash. ExpectUnpacked() relies on the
    // slash when it appends the id.
    std::string My(const std::string& name = "") const { return config_ / ("Levels/Workshop/1/My/" + name); }
    std::string Subscriptions(const std::string& name = "") const
    {
        return config_ / ("Levels/Workshop/1/Subscriptions/" + name);
    }
    // Content is stored under the item's file number, not its id: item 5 with file 50 is published
    // as 50 and mirrored as "5.lvl". The item must also be in the list given to WriteItems() to be
    // found.
    void Publish(const Item& item, const std::vector<PackageEntry>& entries)
    {
        workshoptest::WriteContent(documents_, item.file, Text(gml::workshop::PackLevelPackage(entries)));
    }
    static void Put(const std::string& path, const std::string& bytes)
    {
        std::string folder;
        // Makes each parent in turn, since the mirror's folders need not exist before the first
        // start. For "/tmp/a/5.lvl" that is "/tmp" and then "/tmp/a"; the search begins at 1 to
        // pass over the leading slash.
        for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
            filetest::MakeDirectory(path.substr(0, slash));
        filetest::WriteFile(path, bytes);
    }
    // Steam up and the service made, then the game's steps until nothing is
    // on its way.
    void Start()
    {
        // Steam has to be up before the service is made.
        ASSERT_TRUE(SteamAPI_Init());
        SteamWorkshop::CreateInstance();
        Settle();
    }
    void Settle()
    {
        // One step delivers Steam's waiting results and then lets the service act on them. The
        // fixed count keeps a stuck transfer from hanging the run, and the checks below report it;
        // a test whose transfers need more than 40 steps would fail there as well.
        for (int step = 0; step < 40; ++step) {
            SteamAPI_RunCallbacks();
            SteamWorkshop::Instance()->Poll();
        }
        EXPECT_EQ(SteamWorkshop::Instance()->PendingDetails(), 0u);
        EXPECT_EQ(SteamWorkshop::Instance()->PendingDownloads(), 0u);
    }
    void ExpectUnpacked(const std::string& folder, uint64_t id, const std::string& level)
    {
        // The stored package is compared with one packed anew, so this relies on packing the same
        // level giving the same bytes.
        const std::string base = folder + std::to_string(id);
        EXPECT_EQ(filetest::ReadFile(base + ".lvl"), Text(gml::workshop::PackLevelPackage(Level(level)))) << base;
        // ReadFile() gives an optional, so a missing entry fails the comparison even where an
        // empty one was expected.
        for (const PackageEntry& entry : Level(level))
            EXPECT_EQ(filetest::ReadFile(gml::workshop::UnpackedEntryPath(base + ".lvl", entry.name)), Text(entry.data))
                << base << " " << entry.name;
    }

    // The folders must be declared before the overrides, because documentsVariable_ asks
    // documents_ for its path while it is being built.
    filetest::TempFolder documents_;
    filetest::TempFolder config_;
    filetest::EnvOverride documentsVariable_{"XDG_DOCUMENTS_DIR", documents_.Path()};
    // nullopt clears the variable, so a setting in the shell that runs the tests cannot change how
    // Steam behaves here.
    filetest::EnvOverride steamVariable_{"QWV2_STEAM", std::nullopt};
    filetest::EnvOverride callsVariable_{"QWV2_STEAM_CALLS", std::nullopt};
};

TEST_F(SteamWorkshopTest, AnOwnItemIsStoredOnceInMyAndOthersInSubscriptions)
{
    // The values are id, owner, whether it is subscribed, and file number. The own item is
    // subscribed as well, so it qualifies for both folders.
    const Item own{5, kLocalSteamUser, true, 50}, other{6, kOtherUser, true, 60};
    workshoptest::WriteItems(documents_, {own, other});
    Publish(own, Level("ALLEY"));
    Publish(other, Level("DOCKS"));
    Start();

    EXPECT_EQ(Names(My()), (std::vector<std::string>{"5.lvl", "5.obj", "5.qwv", "5.tls", "5.wll"}))
        << "the folders were made";
    ExpectUnpacked(My(), 5, "ALLEY");
    EXPECT_EQ(Names(Subscriptions()), (std::vector<std::string>{"6.lvl", "6.obj", "6.qwv", "6.tls", "6.wll"}))
        << "the own item, subscribed too, is not stored again";
    ExpectUnpacked(Subscriptions(), 6, "DOCKS");
    // The answer is a path on the mount, not on the disk, and an id that is not mirrored gives an
    // empty string.
    EXPECT_EQ(SteamWorkshop::Instance()->LocalItemPath(5), "config:Levels/Workshop/1/My/5.lvl");
    EXPECT_EQ(SteamWorkshop::Instance()->LocalItemPath(7), "");
}

TEST_F(SteamWorkshopTest, APackageAlreadyThereIsNotFetchedAgainAndAnEmptyOneIsOnlyItself)
{
    const Item kept{5, kLocalSteamUser, false, 50}, empty{8, kOtherUser, true, 80};
    workshoptest::WriteItems(documents_, {kept, empty});
    Publish(kept, Level("NEWER"));
    Publish(empty, {});
    // The mirrored copy and the published one hold different levels, so unchanged bytes prove that
    // nothing was fetched.
    const std::string before = Text(gml::workshop::PackLevelPackage(Level("OLDER")));
    Put(My("5.lvl"), before);
    // What a write stopped inside the package or an entry left beside it.
    Put(My("5.lvl.tmp"), "stale");
    Put(My("5.wll.tmp"), "stale");
    Start();

    EXPECT_EQ(filetest::ReadFile(My("5.lvl")), before) << "the copy fetched before";
    // The package was there without its entries, and they stay missing: a package that is not
    // fetched is not unpacked again either.
    EXPECT_EQ(Names(My()), (std::vector<std::string>{"5.lvl"})) << "the stale temporaries are gone";
    EXPECT_EQ(Names(Subscriptions()), (std::vector<std::string>{"8.lvl"}));
    // A package begins with its number of entries, so an empty one is a single zero byte and
    // unpacks to nothing.
    EXPECT_EQ(filetest::ReadFile(Subscriptions("8.lvl")), std::string(1, '\0'));
}

TEST_F(SteamWorkshopTest, SixtyItemsComeOverTwoPagesAndOnlyUnlistedPackagesGo)
{
    std::vector<Item> items;
    // Ids 101 to 160 make sixty items, each with its id as file number.
    for (uint64_t id = 101; id <= 160; ++id) items.push_back({id, kLocalSteamUser, false, id});
    workshoptest::WriteItems(documents_, items);
    for (const Item& item : items) Publish(item, Level("L" + std::to_string(item.id)));
    // One of the second page already there; one no longer listed, whose id
    // begins another's.
    const std::string kept = Text(gml::workshop::PackLevelPackage(Level("KEPT")));
    // Item 155 is the 55th of the list. A service that took the first page for the whole list
    // would delete this package as unlisted.
    Put(My("155.lvl"), kept);
    // Id 15 begins 150 to 159, so removing its files by a bare prefix would take theirs along.
    Put(My("15.lvl"), "stale");
    Put(My("15.obj"), "stale entry");
    Start();

    for (const Item& item : items)
        if (item.id != 155) ExpectUnpacked(My(), item.id, "L" + std::to_string(item.id));
    EXPECT_EQ(filetest::ReadFile(My("155.lvl")), kept) << "an item beyond the first page is listed too";
    EXPECT_FALSE(filetest::Exists(My("15.lvl")));
    EXPECT_FALSE(filetest::Exists(My("15.obj")));
    // 59 fetched items with five files each, and the lone package of 155, make 296.
    EXPECT_EQ(Names(My()).size(), 59u * 5 + 1);
}

TEST_F(SteamWorkshopTest, UnsubscribingRemovesOnlyThatItemsFiles)
{
    // 123 begins 1234, so removing the one must not touch the other. Item 77 is the user's own and
    // subscribed too.
    const Item first{123, kOtherUser, true, 1}, longer{1234, kOtherUser, true, 2}, own{77, kLocalSteamUser, true, 3};
    workshoptest::WriteItems(documents_, {first, longer, own});
    for (const Item& item : {first, longer, own}) Publish(item, Level("L" + std::to_string(item.id)));
    Start();
    // Two items of another user with five files each; 77 is kept in My and does not count here.
    ASSERT_EQ(Names(Subscriptions()).size(), 10u);

    // The bytes of a damaged package once kept beside the item stay.
    Put(Subscriptions("123.lvl.damaged"), "kept bytes");
    // Both 123 and 77 lose their subscription. Only 123 disappears, since owning 77 is reason
    // enough to keep it.
    workshoptest::WriteItems(documents_, {{123, kOtherUser, false, 1}, longer, {77, kLocalSteamUser, false, 3}});
    // No restart is needed: the running service notices the changed list while it is stepped.
    Settle();
    EXPECT_EQ(Names(Subscriptions()), (std::vector<std::string>{"123.lvl.damaged", "1234.lvl", "1234.obj", "1234.qwv",
                                                                "1234.tls", "1234.wll"}));
    ExpectUnpacked(My(), 77, "L77");

    // A subscription while running is fetched at once.
    workshoptest::WriteItems(documents_, {first, longer, {77, kLocalSteamUser, false, 3}});
    Settle();
    ExpectUnpacked(Subscriptions(), 123, "L123");
}

TEST_F(SteamWorkshopTest, AListThatFailsDeletesNothing)
{
    // Each row sets one of the two: calls is the value for QWV2_STEAM_CALLS, which makes the calls
    // themselves fail, and list is raw text put in place of the item list.
    struct Failure {
        std::string why;
        const char* calls;
        std::optional<std::string> list;
    };
    std::vector<Failure> failures = {
        {"every call failed", "fail", std::nullopt},
        {"every call refused", "refuse", std::nullopt},
        {"a damaged item list", nullptr,
         "# id owner subscribed file\n5 76561197960265729 0 50\nbroken line\n# items: 2\n"},
        {"an emptied item list", nullptr, ""},
        {"an item list without its heading", nullptr, "5 76561197960265729 0 50\n# items: 1\n"},
        {"an item list cut in its last line", nullptr, "# id owner subscribed file\n5 76561197960265729 0 50\n# ite"},
        {"an item list without its closing line", nullptr, "# id owner subscribed file\n5 76561197960265729 0 50\n"},
    };
    // The list of both items cut right after each of its line ends: the
    // cut that drops the last item's line would delete its files.
    const std::string whole = workshoptest::ListText({{5, kLocalSteamUser, false, 50}, {9, kOtherUser, true, 90}});
    // A line end that is the very last byte is passed over, because a cut there would leave the
    // whole, valid list. Each cut keeps its line end, so no line looks broken and only the missing
    // closing line gives the damage away.
    for (size_t end = whole.find('\n'); end + 1 < whole.size(); end = whole.find('\n', end + 1))
        failures.push_back({"the list cut after byte " + std::to_string(end), nullptr, whole.substr(0, end + 1)});
    const std::string mine = Text(gml::workshop::PackLevelPackage(Level("MINE")));
    const std::string theirs = Text(gml::workshop::PackLevelPackage(Level("THEIRS")));
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.why);
        // The files are put back in every round, so a round that lost them cannot spoil the next
        // one.
        Put(My("5.lvl"), mine);
        Put(My("5.obj"), "mine too");
        Put(Subscriptions("9.lvl"), theirs);
        // Where the calls fail, the stored list is a valid empty one. If it were believed, both
        // packages would be unlisted and deleted, so their survival shows that the failure was
        // noticed.
        if (failure.list) workshoptest::WriteListText(documents_, *failure.list);
        else workshoptest::WriteItems(documents_, {});
        // Lives to the end of the round and so covers the whole start.
        filetest::EnvOverride calls("QWV2_STEAM_CALLS",
                                    failure.calls ? std::optional<std::string>(failure.calls) : std::nullopt);
        testing::internal::CaptureStderr();
        Start();
        const std::string err = testing::internal::GetCapturedStderr();
        if (failure.list) {
            // One line for the whole start, however often the list is read.
            EXPECT_EQ(err,
                      "qwv2: the Steam list \"Steam/workshop.txt\" is damaged: the Workshop calls fail and no "
                      "mirrored level is deleted\n");
        }
        EXPECT_EQ(Names(My()), (std::vector<std::string>{"5.lvl", "5.obj"}));
        EXPECT_EQ(Names(Subscriptions()), (std::vector<std::string>{"9.lvl"}));
        SteamWorkshop::DestroyInstance();
        SteamAPI_Shutdown();
    }
    // A list that reads, empty: both folders' packages are stale.
    workshoptest::WriteItems(documents_, {});
    Start();
    EXPECT_TRUE(Names(My()).empty());
    EXPECT_TRUE(Names(Subscriptions()).empty());
}

// A mirrored package that does not read whole as a package (a folder, a
// file whose reads fail even for root, or bytes zeroed, cut in half or
// random) is named, set aside with its bytes and fetched again; its
// unpacked entries, one of them edited meanwhile, are written again whole.
bool PutBytes(const std::string& path, const std::string& bytes)
{
    filetest::WriteFile(path, bytes);
    // Always true, so that a damage function can return this call directly.
    return true;
}

// A function rather than a local of the test, because the damage functions are plain function
// pointers and cannot capture anything. The package is packed once and then shared.
const std::string& LevelPackage()
{
    static const std::string package = Text(gml::workshop::PackLevelPackage(Level("L123")));
    return package;
}

TEST_F(SteamWorkshopTest, AMirroredPackageThatDoesNotReadIsSetAsideAndFetchedAgain)
{
    const Item item{123, kOtherUser, true, 1};
    // Each make() puts something damaged at the package's path and returns whether that worked. It
    // expects the path to be free, as mkdir() and symlink() fail on an existing name.
    const struct {
        const char* why;
        bool (*make)(const std::string& path);
    } kDamages[] = {
        {"a folder", [](const std::string& path) { return ::mkdir(path.c_str(), 0777) == 0; }},
        {"unreadable", [](const std::string& path) { return ::symlink("/proc/self/mem", path.c_str()) == 0; }},
        {"zeroed", [](const std::string& path) { return PutBytes(path, std::string(LevelPackage().size(), '\0')); }},
        {"cut in half",
         [](const std::string& path) { return PutBytes(path, LevelPackage().substr(0, LevelPackage().size() / 2)); }},
        {"random bytes",
         [](const std::string& path) {
             // As long as the true package, so the size alone does not betray it. The fixed
             // starting value gives the same bytes in every run, and the shift takes the top eight
             // bits of each state.
             std::string bytes(LevelPackage().size(), '\0');
             uint32_t state = 12345;
             for (char& byte : bytes) byte = static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
             return PutBytes(path, bytes);
         }},
        {"an entry over the package itself",
         [](const std::string& path) {
             // Entries are named after the package with their own ending, so "x.lvl" would be
             // unpacked over "123.lvl" itself.
             const std::vector<PackageEntry> entries = {{"x.qwv", Bytes("1")}, {"x.lvl", {}}};
             return PutBytes(path, Text(gml::workshop::PackLevelPackage(entries)));
         }},
    };
    for (const auto& damage : kDamages) {
        SCOPED_TRACE(damage.why);
        // A whole mirror is made first and the service stopped, so the second start meets the
        // damage on the disk as it would after a crash between two runs.
        workshoptest::WriteItems(documents_, {item});
        Publish(item, Level("L123"));
        Start();
        ExpectUnpacked(Subscriptions(), 123, "L123");
        SteamWorkshop::DestroyInstance();
        SteamAPI_Shutdown();

        const std::string package = Subscriptions("123.lvl");
        ASSERT_EQ(::unlink(package.c_str()), 0);
        ASSERT_TRUE(damage.make(package));
        // The edited entry gets no message of its own: its package is fetched again, and unpacking
        // that replaces the entry.
        filetest::WriteFile(Subscriptions("123.wll"), "edited");
        testing::internal::CaptureStderr();
        Start();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "qwv2: the mirrored Workshop level \"config:Levels/Workshop/1/Subscriptions/123.lvl\" is damaged: it "
                  "is fetched again; its bytes are kept in \"123.lvl.damaged\"\n");
        ExpectUnpacked(Subscriptions(), 123, "L123");
        struct stat info;
        // lstat() looks at the name itself, so the symlink that was set aside counts without being
        // followed.
        EXPECT_EQ(::lstat((package + ".damaged").c_str(), &info), 0);
        // After the shutdown the copy is removed, by unlink() for a file or link and by rmdir()
        // for the folder; the call that does not fit simply fails. The next round needs the name
        // free again, since the expected message names "123.lvl.damaged".
        SteamWorkshop::DestroyInstance();
        SteamAPI_Shutdown();
        ::unlink((package + ".damaged").c_str());
        ::rmdir((package + ".damaged").c_str());
    }
}

TEST_F(SteamWorkshopTest, AnEntryThatDoesNotMatchItsWholePackageIsNamedAndWrittenAgain)
{
    const Item item{1002, kOtherUser, true, 1};
    workshoptest::WriteItems(documents_, {item});
    Publish(item, Level("L1002"));
    Start();
    ExpectUnpacked(Subscriptions(), 1002, "L1002");
    SteamWorkshop::DestroyInstance();
    SteamAPI_Shutdown();

    // The package stays whole; its entries are cut, edited, emptied or
    // replaced by a folder, one by one.
    const std::string header = Text(Level("L1002")[0].data);
    // Here make() changes an entry that is already there, so the folder case has to unlink the
    // file before it can make a folder of that name.
    const struct {
        const char* why;
        const char* entry;
        bool (*make)(const std::string& path);
    } kDamages[] = {
        {"the header cut to half", "1002.qwv",
         [](const std::string& path) {
             const std::string whole = filetest::ReadFile(path).value_or("");
             return PutBytes(path, whole.substr(0, whole.size() / 2));
         }},
        {"the walls edited", "1002.wll", [](const std::string& path) { return PutBytes(path, "7\n0\n0\n0\n0\n"); }},
        {"the tiles emptied", "1002.tls", [](const std::string& path) { return PutBytes(path, ""); }},
        {"a folder for the markers", "1002.obj",
         [](const std::string& path) { return ::unlink(path.c_str()) == 0 && ::mkdir(path.c_str(), 0777) == 0; }},
    };
    for (const auto& damage : kDamages) {
        SCOPED_TRACE(damage.why);
        const std::string entry = Subscriptions(damage.entry);
        ASSERT_TRUE(damage.make(entry));
        struct stat info;
        ASSERT_EQ(::lstat(entry.c_str(), &info), 0);
        // Read before the start, which moves these bytes aside. A folder has none to compare, so
        // for it only the existence of the copy is checked.
        const std::string damaged = S_ISDIR(info.st_mode) ? std::string() : filetest::ReadFile(entry).value_or("");
        testing::internal::CaptureStderr();
        Start();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("qwv2: the mirrored Workshop entry \"config:Levels/Workshop/1/Subscriptions/") +
                      damage.entry + "\" is damaged: it is written again from its package; its bytes are kept in \"" +
                      damage.entry + ".damaged\"\n");
        // The package itself is whole, so the entry is restored from it and the other entries
        // still match.
        ExpectUnpacked(Subscriptions(), 1002, "L1002");
        ASSERT_EQ(::lstat((entry + ".damaged").c_str(), &info), 0);
        if (!S_ISDIR(info.st_mode)) {
            EXPECT_EQ(filetest::ReadFile(entry + ".damaged"), damaged);
        }
        // The service is stopped and the copy removed, which leaves a whole mirror and a free
        // ".damaged" name for the next round.
        SteamWorkshop::DestroyInstance();
        SteamAPI_Shutdown();
        ::unlink((entry + ".damaged").c_str());
        ::rmdir((entry + ".damaged").c_str());
    }

    // Entries that match say nothing; a missing one stays missing.
    ASSERT_EQ(::unlink(Subscriptions("1002.tls").c_str()), 0);
    testing::internal::CaptureStderr();
    Start();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Names(Subscriptions()), (std::vector<std::string>{"1002.lvl", "1002.obj", "1002.qwv", "1002.wll"}));
    SteamWorkshop::DestroyInstance();
    SteamAPI_Shutdown();

    // One that cannot be set aside (every copy's name taken) is left as it
    // is, and nothing is written over it.
    PutBytes(Subscriptions("1002.qwv"), header.substr(0, 3));
    // Copies are numbered from 1 up to and including the limit. One name left free would be enough
    // for the entry to be set aside and written again.
    for (int copy = 1; copy <= platform::kMostDamagedCopies; ++copy)
        PutBytes(platform::DamagedCopyPath(Subscriptions("1002.qwv"), copy), "an earlier damage");
    testing::internal::CaptureStderr();
    Start();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "qwv2: the mirrored Workshop entry \"config:Levels/Workshop/1/Subscriptions/1002.qwv\" is damaged: it "
              "cannot be set aside, so it is left as it is and nothing is written over it\n");
    // The three bytes are still there, so the service preferred a damaged entry to losing its
    // content.
    EXPECT_EQ(filetest::ReadFile(Subscriptions("1002.qwv")), header.substr(0, 3));
}

TEST_F(SteamWorkshopTest, PackagesOffTheFormatAreRefusedWholeWithNothingWritten)
{
    // The first byte is the number of entries, four for a level, so setting it to 5 promises one
    // more than the package holds.
    std::vector<uint8_t> five = gml::workshop::PackLevelPackage(Level("FOUR"));
    five[0] = 5;
    std::vector<uint8_t> cut = gml::workshop::PackLevelPackage(Level("CUT"));
    // Takes the last two bytes of the last entry, whose stated size then runs past the end.
    cut.resize(cut.size() - 2);
    // A package with an entry the packer would refuse, written by hand.
    auto handMade = [](const std::vector<std::string>& names) {
        std::vector<uint8_t> bytes{static_cast<uint8_t>(names.size())};
        for (const std::string& name : names) {
            bytes.insert(bytes.end(), name.begin(), name.end());
            bytes.insert(bytes.end(), {0, 1, 0, 0, 0});
        }
        for (size_t i = 0; i < names.size(); ++i) bytes.push_back('x');
        return bytes;
    };
    // The long name has 252 + 4 = 256 characters, one above the limit. Two entries with the same
    // ending would be unpacked to the same path. The zeroed package begins like an empty one,
    // which is valid as a single zero byte, so it is the bytes after the zero that make it wrong.
    const struct {
        const char* why;
        std::vector<uint8_t> bytes;
    } kRefused[] = {
        {"more than four entries", five},
        {"a cut file", cut},
        {"a name of two characters", handMade({"ab"})},
        {"a name of 256 characters", handMade({std::string(252, 'n') + ".obj"})},
        {"two entries ending alike", handMade({"a.obj", "b.obj"})},
        {"an ending not letters or digits", handMade({"a.ob-"})},
        {"an entry over the package itself", handMade({"a.qwv", "b.lvl"})},
        {"zeroed", std::vector<uint8_t>(five.size(), 0)},
        {"cut in half", std::vector<uint8_t>(cut.begin(), cut.begin() + static_cast<std::ptrdiff_t>(cut.size() / 2))},
        {"random bytes", Bytes("\x9c\x3e\x71\n\xd2\x05 random")},
    };
    std::vector<Item> items;
    uint64_t id = 200;
    for (const auto& refused : kRefused) {
        // A braced list is evaluated from left to right, so the id is raised first and the file
        // number gets the raised value too. The first refused item is 201 with file 201.
        items.push_back({++id, kOtherUser, true, id});
        workshoptest::WriteContent(documents_, id, Text(refused.bytes));
    }
    // A sound item among the refused ones shows that a refusal does not stop the rest of the list.
    const Item sound{300, kOtherUser, true, 300};
    items.push_back(sound);
    Publish(sound, Level("SOUND"));
    workshoptest::WriteItems(documents_, items);
    testing::internal::CaptureStderr();
    Start();
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(Names(Subscriptions()), (std::vector<std::string>{"300.lvl", "300.obj", "300.qwv", "300.tls", "300.wll"}))
        << "no file of a refused package";
    // Each refused download is named in one line.
    for (const Item& item : items) {
        if (item.id == sound.id) continue;
        const std::string line = "qwv2: the Workshop content \"" + std::to_string(item.file) +
                                 "\" is damaged: it is no whole level package of item " + std::to_string(item.id) +
                                 ", so nothing of it is written\n";
        EXPECT_NE(err.find(line), std::string::npos) << line << err;
    }
    // Exactly one line for each item but the sound one, so no refusal is reported twice and
    // nothing else is said.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), static_cast<std::ptrdiff_t>(items.size() - 1)) << err;
    // The longest name the format allows still unpacks.
    workshoptest::WriteContent(documents_, 400, Text(handMade({std::string(251, 'n') + ".obj"})));
    items.push_back({400, kOtherUser, true, 400});
    workshoptest::WriteItems(documents_, items);
    Settle();
    EXPECT_EQ(filetest::ReadFile(Subscriptions("400.obj")), "x");
}

TEST_F(SteamWorkshopTest, WithoutSteamTheLoaderMakesNoServiceAndNoFolder)
{
    // An own item is ready to be fetched, so the empty folder later on is due to Steam being off
    // and not to a lack of items.
    workshoptest::WriteItems(documents_, {{5, kLocalSteamUser, true, 50}});
    Publish({5, kLocalSteamUser, true, 50}, Level("ALLEY"));
    gml::RunekilnLoader loader(TxString("qwv2"));
    const gml::LoaderStage& stage = gml::standard_loader_stages()[kPlatformServicesStage - 1];
    {
        // Confined to this block: Steam comes up switched off here, while the second
        // TxCreateSteamworks() finds the variable cleared again by the fixture.
        filetest::EnvOverride off("QWV2_STEAM", std::string("off"));
        TxCreateSteamworks();
    }
    ASSERT_FALSE(TxSteamworks::IsInitialized());
    // Missing Steam is no failure for the stage: it reports success and just makes no service.
    ASSERT_TRUE(stage.load(loader));
    EXPECT_EQ(SteamWorkshop::Instance(), nullptr);
    ASSERT_TRUE(stage.unload(loader));
    // The first instance has to go before TxCreateSteamworks() can bring up Steam afresh below.
    TxSingleton<TxSteamworks>::Destroy();
    EXPECT_TRUE(Names(config_.Path()).empty());

    // With Steam up the stage makes it, and the managers' teardown ends it.
    TxCreateSteamworks();
    ASSERT_TRUE(TxSteamworks::IsInitialized());
    ASSERT_TRUE(stage.load(loader));
    ASSERT_NE(SteamWorkshop::Instance(), nullptr);
    // Settle() and not Start(), because Steam and the service have already been made, the latter
    // by the stage.
    Settle();
    ExpectUnpacked(My(), 5, "ALLEY");
    ASSERT_TRUE(gml::destroy_managers());
    EXPECT_EQ(SteamWorkshop::Instance(), nullptr);
    // The service is already gone when the stage is unloaded, and unloading has to succeed all the
    // same.
    ASSERT_TRUE(stage.unload(loader));
    TxSingleton<TxSteamworks>::Destroy();
}

}  // namespace workshop_mirror_test
