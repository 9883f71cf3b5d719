// What a level's save leaves when it cannot go as planned: a damaged record
// of a stopped save is named, set aside and the level read as its files are;
// a record whose renames fail keeps the level from being loaded or saved; a
// save whose files cannot be written leaves the level as it was; and the
// editor's start finishes every level's stopped save, removing only the
// temporaries of level files.
#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "Software/Code/editor/tools/LevelFileStore.h"
#include "Software/Code/editor/tools/LevelSaveUnit.h"
#include "catalogue/Globals.h"
#include "tests/support/EditorRoom.h"

namespace {

using namespace leveltest;
using qwv2::catalogue::GlobalSlot;

const std::string kOldWalls = "7\n64\n32\n5\n0\n";
const std::string kNewWalls = "7\n96\n32\n5\n0\n";

class LevelSaveUnit : public EditorRoom {
protected:
    // Level N saved on floor 0 with its walls file holding the text.
    void PutLevel(const std::string& name, const std::string& walls)
    {
        Write(System(name + ".qwv"), name + "\n1\n0\n0\n0");
        Write(System(name + "_0.obj"), "");
        Write(System(name + "_0.tls"), "");
        Write(System(name + "_0.wll"), walls);
    }
    std::string LevelName()
    {
        const TxString* text = gml::value_text(global(GlobalSlot::level_name));
        return text ? std::string(text->Data(), static_cast<size_t>(text->Length())) : "";
    }
    size_t Walls()
    {
        size_t count = 0;
        with_object(ObjectId::objWall, [&](gml::GMLInstance*) { ++count; });
        return count;
    }
};

TEST_F(LevelSaveUnit, ADamagedRecordIsNamedSetAsideAndTheLevelReadAsItsFilesAre)
{
    PutLevel("S", kOldWalls);
    Write(System("S_0.wll.tmp"), kNewWalls);
    Write(System("S.qwv.renames"), "qwv2 renames 4\nS.qwv\nS_0.t");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(level_load(editor_, "S"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "qwv2: the level save record \"system:S.qwv.renames\" is damaged: the level's files are read as they "
              "are; its bytes are kept in \"S.qwv.renames.damaged\"\n");
    EXPECT_EQ(Read(System("S.qwv.renames.damaged")), "qwv2 renames 4\nS.qwv\nS_0.t");
    EXPECT_EQ(Read(System("S_0.wll")), kOldWalls);
    EXPECT_EQ(SystemNames(),
              (std::vector<std::string>{"S.qwv", "S.qwv.renames.damaged", "S_0.obj", "S_0.tls", "S_0.wll"}))
        << "the temporary without a record that reads is stale";
    EXPECT_EQ(LevelName(), "S");
}

TEST_F(LevelSaveUnit, ARecordWhoseRenamesFailKeepsTheLevelFromBeingLoadedOrSaved)
{
    PutLevel("S", kOldWalls);
    // A folder stands where the header goes, so its rename fails.
    Write(System("S.qwv.tmp"), "S\n2\n0\n0\n0");
    Write(System("S_0.wll.tmp"), kNewWalls);
    ASSERT_EQ(std::remove(System("S.qwv").c_str()), 0);
    ASSERT_EQ(mkdir(System("S.qwv").c_str(), 0777), 0);
    Write(System("S.qwv/inside"), "");
    Write(System("S.qwv.renames"), "qwv2 renames 2\nS_0.wll\nS.qwv\n");
    const std::string line =
        "qwv2: the level save record \"system:S.qwv.renames\" cannot be finished: its files cannot be renamed, so the "
        "level is neither loaded nor saved\n";

    Write(System("OTHER_0.wll"), kOldWalls);
    ASSERT_TRUE(level_load(editor_, "OTHER"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(qwv2::editor::level_load_checked(editor_, "S"),
              "CAN'T LOAD LEVEL!#system:S.qwv:#its last save cannot be finished.");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line);
    EXPECT_EQ(Walls(), 1u) << "the level shown stays";

    testing::internal::CaptureStderr();
    level_save(editor_, "S");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              line + "qwv2: the level \"system:S.qwv\" is not saved: its files could not be written whole\n");
    EXPECT_EQ(Read(System("S.qwv.renames")), "qwv2 renames 2\nS_0.wll\nS.qwv\n");
    EXPECT_EQ(Read(System("S.qwv.tmp")), "S\n2\n0\n0\n0");
    EXPECT_EQ(Read(System("S_0.wll")), kNewWalls) << "the rename done before the one that failed";
}

TEST_F(LevelSaveUnit, ASaveWhoseFilesCannotBeWrittenLeavesTheLevelAsItWas)
{
    PutLevel("S", kOldWalls);
    ASSERT_EQ(mkdir(System("S_0.obj.tmp").c_str(), 0777), 0);
    gml::value_set_string(global(GlobalSlot::level_name), TxString("NEW NAME"));
    testing::internal::CaptureStderr();
    level_save(editor_, "S");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "qwv2: the level \"system:S.qwv\" is not saved: its files could not be written whole\n");
    EXPECT_EQ(Read(System("S.qwv")), "S\n1\n0\n0\n0");
    EXPECT_EQ(Read(System("S_0.wll")), kOldWalls);
    EXPECT_EQ(SystemNames(), (std::vector<std::string>{"S.qwv", "S_0.obj", "S_0.obj.tmp", "S_0.tls", "S_0.wll"}))
        << "no temporary of ours and no record left";
}

TEST_F(LevelSaveUnit, TheEditorsStartFinishesEveryStoppedSaveAndRemovesOnlyLevelTemporaries)
{
    // A: a record with its renames to do.
    PutLevel("A", kOldWalls);
    Write(System("A_0.wll.tmp"), kNewWalls);
    Write(System("A.qwv.renames"), "qwv2 renames 1\nA_0.wll\n");
    // B: a save stopped before its record, on floor 2 and a level whose
    // name ends in a floor's form.
    PutLevel("B_1", kOldWalls);
    for (const char* stale : {"B_1.qwv.tmp", "B_1_2.obj.tmp", "B_1_2.tls.tmp", "B_1.qwv.renames.tmp"})
        Write(System(stale), "stale");
    // C: a record that cannot be finished keeps its temporaries.
    PutLevel("C", kOldWalls);
    ASSERT_EQ(std::remove(System("C_0.tls").c_str()), 0);
    ASSERT_EQ(mkdir(System("C_0.tls").c_str(), 0777), 0);
    Write(System("C_0.tls/inside"), "");
    Write(System("C_0.tls.tmp"), "");
    Write(System("C_0.obj.tmp"), "");
    Write(System("C.qwv.renames"), "qwv2 renames 1\nC_0.tls\n");
    // Temporaries of files no level has.
    for (const char* other : {"notes.txt.tmp", "qwv2_data_desktop.wad.tmp", "_0.obj.tmp"}) Write(System(other), "x");

    testing::internal::CaptureStderr();
    qwv2::editor::level_finish_stopped_saves();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "qwv2: the level save record \"system:C.qwv.renames\" cannot be finished: its files cannot be renamed, "
              "so the level is neither loaded nor saved\n");
    EXPECT_EQ(Read(System("A_0.wll")), kNewWalls);
    EXPECT_EQ(SystemNames(), (std::vector<std::string>{"A.qwv", "A_0.obj", "A_0.tls", "A_0.wll", "B_1.qwv", "B_1_0.obj",
                                                       "B_1_0.tls", "B_1_0.wll", "C.qwv", "C.qwv.renames", "C_0.obj",
                                                       "C_0.obj.tmp", "C_0.tls", "C_0.tls.tmp", "C_0.wll", "_0.obj.tmp",
                                                       "notes.txt.tmp", "qwv2_data_desktop.wad.tmp"}));
}

}  // namespace
