// The achievement checks the cars run as they take the player away:
// achievement 11's marks by room (normal and hard twins), its award once
// all three are held and its file; achievement 22 in its two rooms only
// while no shot was fired.
#include <gtest/gtest.h>

#include <string>

#include "ResultsWorld.h"
#include "Software/Code/results/Achievement11Check.h"
#include "Software/Code/results/NoShotAchievementCheck.h"

namespace resultstest {

namespace {

// Both checks act on globals that live in the shared world, so each case below has to set every
// slot its check reads or writes before running it.
class AchievementChecks : public ResultsWorld {
protected:
    // Index 0 belongs to rooms 69 and 315, 1 to rooms 131 and 358, 2 to rooms 133 and 360; the
    // file lists the marks in the same order, one per line.
    void Marks(double a, double b, double c)
    {
        SetAt(GlobalSlot::achievement11_marks, 0, a);
        SetAt(GlobalSlot::achievement11_marks, 1, b);
        SetAt(GlobalSlot::achievement11_marks, 2, c);
    }
    void Check11()
    {
        Value result;
        // The result is dropped, since the tests judge the check by the globals and the file it
        // leaves.
        achievement11_check(result.out(), self_.get(), self_.get());
    }
    void CheckNoShot()
    {
        Value result;
        no_shot_achievement_check(result.out(), self_.get(), self_.get());
    }
};

TEST_F(AchievementChecks, Achievement11MarksItsRoomAndAwardsWithAllThree)
{
    struct Case {
        const char* what;
        RoomId room;
        // With {1, 1, 0}, room 133 fills the last mark and earns the award, while room 58 adds
        // none and leaves the award at 0.
        double before[3];
        std::string file;  // "" : not written
        double awarded;
    } cases[] = {
        {"room 69", RoomId::room_69, {0, 0, 0}, "1\n0\n0\n", 0},
        {"room 315, the hard twin", RoomId::room_315, {0, 0, 0}, "1\n0\n0\n", 0},
        {"room 131", RoomId::room_131, {0, 0, 0}, "0\n1\n0\n", 0},
        {"room 358", RoomId::room_358, {0, 0, 0}, "0\n1\n0\n", 0},
        {"room 133 with the other two held", RoomId::room_133, {1, 1, 0}, "1\n1\n1\n", 1},
        {"room 360 with the other two held", RoomId::room_360, {1, 1, 0}, "1\n1\n1\n", 1},
        {"a room outside the set", RoomId::room_58, {1, 1, 0}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterRoom(c.room);
        Marks(c.before[0], c.before[1], c.before[2]);
        // An award from the case before would otherwise still read 1 here.
        SetAt(GlobalSlot::achievements, 11, 0);
        Write("achievements\\achievement11", "untouched");
        Check11();
        EXPECT_EQ(Read("achievements\\achievement11"),
                  std::optional<std::string>(c.file.empty() ? "untouched" : c.file));
        EXPECT_EQ(At(GlobalSlot::achievements, 11), c.awarded);
        Clear(ObjectId::objAchievementNamesDisplay);
    }
}

TEST_F(AchievementChecks, Achievement22InItsTwoRoomsWhileNoShotWasFired)
{
    struct Case {
        const char* what;
        RoomId room;
        // The value 2 shows that the flag must equal 1, not merely be nonzero.
        double noShot;
        double awarded;
    } cases[] = {
        {"room 58, no shot", RoomId::room_58, 1, 1}, {"room 313, no shot", RoomId::room_313, 1, 1},
        {"room 58, a shot", RoomId::room_58, 0, 0},  {"room 58, the flag 2", RoomId::room_58, 2, 0},
        {"room 62, no shot", RoomId::room_62, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterRoom(c.room);
        SetGlobal(GlobalSlot::no_shot_fired, c.noShot);
        // Reset for each case, because the first two cases leave the award at 1 and the rest
        // expect 0.
        SetAt(GlobalSlot::achievements, 22, 0);
        CheckNoShot();
        EXPECT_EQ(At(GlobalSlot::achievements, 22), c.awarded);
        Clear(ObjectId::objAchievementNamesDisplay);
    }
}

}  // namespace

}  // namespace resultstest
