// Several files replaced as one: the record of the renames still to do reads
// only whole, a replacement leaves every file new with nothing beside them,
// one that fails before its record leaves every file old, and what a stop
// leaves is finished (a record's renames done, stale temporaries removed, a
// damaged record set aside) or, when it cannot be, left alone.
#include "engine/files/FileTestSupport.h"
#include "platform/DurableFileSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <string>
#include <vector>

namespace {

using platform::FinishedReplacement;

std::vector<std::string> Names(const filetest::TempFolder& folder)
{
    std::vector<std::string> names;
    if (DIR* listing = opendir(folder.Path().c_str())) {
        while (dirent* entry = readdir(listing))
            if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
        closedir(listing);
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(RenameRecord, ReadsOnlyAWholeRecordOfSoundNames)
{
    const std::vector<std::string> names = {"L.qwv", "L_0.tls", "a name with spaces", std::string(255, 'n')};
    const std::string text = platform::RenameRecordText(names);
    EXPECT_EQ(text.substr(0, 31), "qwv2 renames 4\nL.qwv\nL_0.tls\na ");
    std::vector<std::string> read = {"left over"};
    ASSERT_TRUE(platform::ParseRenameRecord(text, read));
    EXPECT_EQ(read, names);

    // Every cut of a record is refused.
    for (size_t cut = 0; cut < text.size(); ++cut) {
        read = {"left over"};
        EXPECT_FALSE(platform::ParseRenameRecord(text.substr(0, cut), read)) << "cut at " << cut;
        EXPECT_TRUE(read.empty());
    }
    std::vector<std::string> many;
    for (size_t i = 0; i <= platform::kRenameRecordMostNames; ++i) many.push_back("f" + std::to_string(i));
    std::vector<std::string> most(many.begin(), many.end() - 1);
    ASSERT_TRUE(platform::ParseRenameRecord(platform::RenameRecordText(most), read));
    EXPECT_EQ(read, most);
    const struct {
        const char* why;
        std::string text;
    } kRefused[] = {
        {"another heading", "qwv2 rename 1\nA\n"},
        {"no count", "qwv2 renames \nA\n"},
        {"a count of none", "qwv2 renames 0\n"},
        {"a count with a leading zero", "qwv2 renames 01\nA\n"},
        {"a count with a sign", "qwv2 renames +1\nA\n"},
        {"a count past the most", platform::RenameRecordText(many)},
        {"fewer names than counted", "qwv2 renames 2\nA\n"},
        {"more names than counted", "qwv2 renames 1\nA\nB\n"},
        {"an empty name", "qwv2 renames 2\nA\n\n"},
        {"a name with a slash", "qwv2 renames 1\nsub/A\n"},
        {"a name of the folder above", "qwv2 renames 1\n..\n"},
        {"a name of the folder itself", "qwv2 renames 1\n.\n"},
        {"a name with a carriage return", "qwv2 renames 1\nA\r\n"},
        {"a name with a NUL", std::string("qwv2 renames 1\nA\0B\n", 19)},
        {"a name of 256 bytes", "qwv2 renames 1\n" + std::string(256, 'n') + "\n"},
        {"a name twice", "qwv2 renames 2\nA\nA\n"},
        {"over 64 KiB", "qwv2 renames 1\n" + std::string(64 * 1024, 'n') + "\n"},
        {"zeroed", std::string(40, '\0')},
        {"random bytes", std::string("\x9c\x3e\x71\n\xd2\x05\n", 7)},
    };
    for (const auto& refused : kRefused) {
        read = {"left over"};
        EXPECT_FALSE(platform::ParseRenameRecord(refused.text, read)) << refused.why;
        EXPECT_TRUE(read.empty()) << refused.why;
    }
}

class DurableFileSet : public ::testing::Test {
protected:
    void PutOld()
    {
        filetest::WriteFile(a_, "old a");
        filetest::WriteFile(b_, "old b");
    }
    std::vector<platform::FileReplacement> New() const { return {{a_, "new a"}, {b_, "new b, longer"}}; }

    filetest::TempFolder folder_;
    const std::string a_ = folder_ / "a.txt", b_ = folder_ / "b.txt", record_ = folder_ / "a.renames";
    const std::vector<std::string> files_ = {a_, b_};
};

TEST_F(DurableFileSet, ReplacesEveryFileAndLeavesNothingBeside)
{
    PutOld();
    ASSERT_TRUE(platform::ReplaceFilesTogether(record_, New()));
    EXPECT_EQ(filetest::ReadFile(a_), "new a");
    EXPECT_EQ(filetest::ReadFile(b_), "new b, longer");
    EXPECT_EQ(Names(folder_), (std::vector<std::string>{"a.txt", "b.txt"}));

    // Files that are not there yet are made; an empty one is written empty.
    const std::vector<platform::FileReplacement> fresh = {{folder_ / "c.txt", ""}, {folder_ / "d.txt", "d"}};
    ASSERT_TRUE(platform::ReplaceFilesTogether(record_, fresh));
    EXPECT_EQ(filetest::ReadFile(folder_ / "c.txt"), "");
    EXPECT_EQ(filetest::ReadFile(folder_ / "d.txt"), "d");
}

TEST_F(DurableFileSet, ARefusedOrFailedReplacementLeavesEveryFileAsItWas)
{
    filetest::TempFolder other;
    const struct {
        const char* why;
        std::vector<platform::FileReplacement> files;
        const char* in_the_way;  // made a folder, so that its temporary cannot be written
    } kCases[] = {
        {"a file outside the record's folder", {{a_, "new a"}, {other / "b.txt", "new b"}}, nullptr},
        {"a file named twice", {{a_, "new a"}, {a_, "new a again"}}, nullptr},
        {"the record among the files", {{a_, "new a"}, {record_, "x"}}, nullptr},
        {"no file", {}, nullptr},
        {"the second temporary cannot be written", New(), "b.txt.tmp"},
        {"the record's temporary cannot be written", New(), "a.renames.tmp"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        PutOld();
        if (c.in_the_way) filetest::MakeDirectory(folder_ / c.in_the_way);
        EXPECT_FALSE(platform::ReplaceFilesTogether(record_, c.files));
        EXPECT_EQ(filetest::ReadFile(a_), "old a");
        EXPECT_EQ(filetest::ReadFile(b_), "old b");
        std::vector<std::string> expected = {"a.txt", "b.txt"};
        if (c.in_the_way) {
            expected.push_back(c.in_the_way);
            std::sort(expected.begin(), expected.end());
        }
        EXPECT_EQ(Names(folder_), expected) << "no temporary and no record left";
        if (c.in_the_way) ::rmdir((folder_ / c.in_the_way).c_str());
    }

    // A record there is never written over: it is finished first.
    PutOld();
    filetest::WriteFile(record_, "qwv2 renames 1\na.txt\n");
    EXPECT_FALSE(platform::ReplaceFilesTogether(record_, New()));
    EXPECT_EQ(filetest::ReadFile(a_), "old a");
    EXPECT_EQ(filetest::ReadFile(record_), "qwv2 renames 1\na.txt\n");
}

TEST_F(DurableFileSet, FinishingDoesARecordsRenamesOrRemovesStaleTemporaries)
{
    // A record with one rename done and one to do.
    filetest::WriteFile(a_, "new a");
    filetest::WriteFile(b_, "old b");
    filetest::WriteFile(b_ + ".tmp", "new b");
    filetest::WriteFile(record_, "qwv2 renames 2\na.txt\nb.txt\n");
    filetest::WriteFile(folder_ / "c.txt.tmp", "a stale temporary of a file given");
    filetest::WriteFile(folder_ / "other.tmp", "not one of the files");
    const std::vector<std::string> given = {a_, b_, folder_ / "c.txt"};
    platform::FinishResult finished = platform::FinishReplacingFiles(record_, given);
    EXPECT_EQ(finished.state, FinishedReplacement::kCompleted);
    EXPECT_EQ(filetest::ReadFile(a_), "new a");
    EXPECT_EQ(filetest::ReadFile(b_), "new b");
    EXPECT_EQ(Names(folder_), (std::vector<std::string>{"a.txt", "b.txt", "other.tmp"}));

    // No record: the temporaries are stale (the record's own too).
    filetest::WriteFile(a_ + ".tmp", "half of a new a");
    filetest::WriteFile(record_ + ".tmp", "qwv2 ren");
    finished = platform::FinishReplacingFiles(record_, files_);
    EXPECT_EQ(finished.state, FinishedReplacement::kNone);
    EXPECT_EQ(filetest::ReadFile(a_), "new a");
    EXPECT_EQ(Names(folder_), (std::vector<std::string>{"a.txt", "b.txt", "other.tmp"}));
}

TEST_F(DurableFileSet, ADamagedRecordIsSetAsideAndOneThatCannotBeFinishedIsLeftAlone)
{
    // Damaged: set aside with its bytes; the files stay as they are.
    PutOld();
    filetest::WriteFile(a_ + ".tmp", "new a");
    filetest::WriteFile(record_, "qwv2 renames 2\na.t");
    platform::FinishResult finished = platform::FinishReplacingFiles(record_, files_);
    EXPECT_EQ(finished.state, FinishedReplacement::kSetAside);
    EXPECT_EQ(finished.keptAs, record_ + ".damaged");
    EXPECT_EQ(filetest::ReadFile(record_ + ".damaged"), "qwv2 renames 2\na.t");
    EXPECT_EQ(filetest::ReadFile(a_), "old a");
    EXPECT_EQ(Names(folder_), (std::vector<std::string>{"a.renames.damaged", "a.txt", "b.txt"}));

    // Damaged, with every name to keep it under taken: left as it is.
    filetest::WriteFile(a_ + ".tmp", "new a");
    filetest::WriteFile(record_, "damaged");
    for (int copy = 2; copy <= 9; ++copy) filetest::WriteFile(record_ + ".damaged." + std::to_string(copy), "");
    finished = platform::FinishReplacingFiles(record_, files_);
    EXPECT_EQ(finished.state, FinishedReplacement::kLeftAlone);
    EXPECT_EQ(filetest::ReadFile(record_), "damaged");
    EXPECT_EQ(filetest::ReadFile(a_ + ".tmp"), "new a");

    // Sound, but a rename fails (a folder stands where the file goes): the
    // record stays for the next finish, and the files are not touched more.
    filetest::TempFolder stuck;
    const std::string record = stuck / "r.renames";
    filetest::MakeDirectory(stuck / "a.txt");
    filetest::WriteFile(stuck / "a.txt/inside", "");
    filetest::WriteFile(stuck / "a.txt.tmp", "new a");
    filetest::WriteFile(record, "qwv2 renames 1\na.txt\n");
    const std::vector<std::string> file = {stuck / "a.txt"};
    finished = platform::FinishReplacingFiles(record, file);
    EXPECT_EQ(finished.state, FinishedReplacement::kUnfinished);
    EXPECT_EQ(filetest::ReadFile(record), "qwv2 renames 1\na.txt\n");
    EXPECT_EQ(filetest::ReadFile(stuck / "a.txt.tmp"), "new a");
}

}  // namespace
