// Reading a kept file whole, and setting a damaged one aside.
#include "engine/files/FileTestSupport.h"
#include "platform/KeptFile.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using platform::KeptRead;

TEST(KeptFile, ReadsAWholeFileAndTellsMissingFromUnreadable)
{
    filetest::TempFolder folder;
    filetest::WriteFile(folder / "whole", "bytes");
    filetest::WriteFile(folder / "large", std::string(65, 'x'));
    filetest::WriteFile(folder / "plain", "x");
    filetest::MakeDirectory(folder / "folder");
    ASSERT_EQ(symlink((folder / "nowhere").c_str(), (folder / "dangling").c_str()), 0);
    // Reads of this process's memory at its first page fail, even for root.
    ASSERT_EQ(symlink("/proc/self/mem", (folder / "unreadable").c_str()), 0);
    const struct {
        const char* name;
        KeptRead read;
        std::string bytes;
    } kCases[] = {
        {"whole", KeptRead::kRead, "bytes"},      // read to its end
        {"absent", KeptRead::kMissing, ""},       // nothing there
        {"plain/below", KeptRead::kMissing, ""},  // a path through a file
        {"large", KeptRead::kFailed, ""},         // over the limit of 64 bytes
        {"folder", KeptRead::kFailed, ""},        // not a file
        {"dangling", KeptRead::kFailed, ""},      // a link to nothing is not nothing
        {"unreadable", KeptRead::kFailed, ""},    // the read fails
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = {1, 2, 3};
        EXPECT_EQ(platform::ReadKeptFile(folder / c.name, 64, bytes), c.read);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes);
    }
}

TEST(KeptFile, ADamagedFileIsSetAsideUnderTheFirstFreeNameAndNeverOverAnEarlierCopy)
{
    filetest::TempFolder folder;
    const std::string path = folder / "f";
    for (int damage = 1; damage <= 9; ++damage) {
        filetest::WriteFile(path, "damage " + std::to_string(damage));
        const std::string expected = path + ".damaged" + (damage == 1 ? "" : "." + std::to_string(damage));
        EXPECT_EQ(platform::SetDamagedFileAside(path), expected);
        EXPECT_FALSE(filetest::Exists(path));
    }
    for (int damage = 1; damage <= 9; ++damage)
        EXPECT_EQ(filetest::ReadFile(path + ".damaged" + (damage == 1 ? "" : "." + std::to_string(damage))),
                  "damage " + std::to_string(damage));
    // Every name taken: the file stays where it is.
    filetest::WriteFile(path, "tenth");
    EXPECT_EQ(platform::SetDamagedFileAside(path), "");
    EXPECT_EQ(filetest::ReadFile(path), std::optional<std::string>("tenth"));
}

// The line names the copy in one form whatever path it was made under: the
// file's own name with the copy's ending, as the copy sits beside the file.
TEST(KeptFile, TheLineNamesTheCopyByItsFileNameAlone)
{
    struct Case {
        const char* keptAs;
        const char* named;
    } cases[] = {
        {"/home/x/Documents/My Games/Quillwave2/savedata.vfs.damaged", "savedata.vfs.damaged"},
        {"savedata:language.dat.damaged", "language.dat.damaged"},
        {"savedata:gamepad.damaged.2", "gamepad.damaged.2"},
        {"savedata:/volume.dat.damaged", "volume.dat.damaged"},
        {"config:Levels/Workshop/1/My/7.lvl.damaged", "7.lvl.damaged"},
        {"controls.dat.damaged", "controls.dat.damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keptAs);
        EXPECT_EQ(platform::FileNameOf(c.keptAs), c.named);
        testing::internal::CaptureStderr();
        platform::ReportDamagedFile("settings file", "savedata:x", "its defaults are used", c.keptAs);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("qwv2: the settings file \"savedata:x\" is damaged: its defaults are used; its bytes are "
                              "kept in \"") +
                      c.named + "\"\n");
    }
}

}  // namespace
