// The cleared-level exits of their eight rooms, run through the real update
// phases with the level controller's end step: strict lines, nothing before
// the level is cleared, the walk-out of 2 pixels a step with the request
// repeated (its fade hold included) until the controller enters the results
// room with the new track, and room 172's 81 moves before its own change to
// the title room.
#include <gtest/gtest.h>

#include "tests/support/SceneRoom.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace cleared_level_exit_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kClearedExitSubsystems[] = {&qwv2::story_scenes_registrations};

class ClearedLevelExit : public SceneRoom {
protected:
    ClearedLevelExit() : SceneRoom(kClearedExitSubsystems) {}

    void Place(int32_t room, double x, double y)
    {
        Enter(room);
        exit_ = Put(ObjectId::objClearedLevelExit, 0, 0);
        player_ = PutPlayer(ObjectId::objPlayerWithUseKey, x, y, 12);
        Set(GlobalSlot::level_cleared, 1.0);
    }

    gml::GMLInstance* exit_ = nullptr;
    gml::GMLInstance* player_ = nullptr;
};

struct ClearedExitCase {
    const char* what;
    int32_t room;
    double onX, onY;  // exactly on the line
    double dx, dy;    // the walk of one step
    double direction;
    int32_t nextScene;
};

constexpr ClearedExitCase kClearedExitCases[] = {
    {"room 127 down", 127, 300, 480, 0, 2, 270, 259}, {"room 365 down", 365, 300, 480, 0, 2, 270, 259},
    {"room 134 left", 134, 32, 200, -2, 0, 180, 261}, {"room 366 left", 366, 32, 200, -2, 0, 180, 261},
    {"room 88 up", 88, 300, 32, 0, -2, 90, 248},      {"room 258 up", 258, 300, 32, 0, -2, 90, 248},
    {"room 139 left", 139, 32, 200, -2, 0, 180, 118},
};

TEST_F(ClearedLevelExit, APlayerBeyondTheLineWalksOutAndTheControllerEntersTheResultsRoom)
{
    for (const ClearedExitCase& c : kClearedExitCases) {
        SCOPED_TRACE(c.what);
        Place(c.room, c.onX, c.onY);
        Set(VariableId::fade_level, 180.0);
        Set(VariableId::fading_out, 0.0);
        Set(VariableId::change_track, 0.0);
        UpdateStep();
        EXPECT_EQ(X(player_), c.onX) << "on the line: not taken";
        EXPECT_EQ(Y(player_), c.onY);
        EXPECT_EQ(Get(VariableId::fading_out), 0.0);

        // Half a pixel beyond the line.
        const double x = c.onX + c.dx / 4, y = c.onY + c.dy / 4;
        MoveTo(player_, x, y);
        UpdateStep();
        EXPECT_EQ(X(player_), x + c.dx);
        EXPECT_EQ(Y(player_), y + c.dy);
        EXPECT_EQ(Var(player_, VariableId::can_move), 0.0);
        EXPECT_EQ(Var(player_, VariableId::can_aim), 0.0);
        EXPECT_EQ(Var(player_, VariableId::dir), c.direction);
        EXPECT_EQ(Var(player_, VariableId::legs_dir), c.direction);
        EXPECT_DOUBLE_EQ(Var(player_, VariableId::legs_index), 0.25);
        EXPECT_EQ(Get(VariableId::fading_out), 1.0);
        EXPECT_EQ(Get(VariableId::leave_room), 1.0);
        EXPECT_EQ(Get(VariableId::target_room), 67);
        EXPECT_EQ(Get(VariableId::change_track), 1.0);
        EXPECT_EQ(Track(), "\\Ashfall.mp3");
        EXPECT_EQ(Get(GlobalSlot::scene_room), c.nextScene);
        // The controller's 15 less the exit's 10, every step.
        EXPECT_EQ(Get(VariableId::fade_level), 175.0);

        const int steps = StepsUntilRoom(67, 60);
        // Each step the exit adds its 10 before the controller takes 15 off
        // what is above 0: 175 runs down to -5, then two steps of +10 and
        // -15, and the 38th step finds 0.
        EXPECT_EQ(steps, 38);
        EXPECT_EQ(Text(gml::script::global(GlobalSlot::music_track)), "\\Ashfall.mp3");
        EXPECT_EQ(Y(player_), y + 39 * c.dy) << "walked on every step";
        EXPECT_EQ(X(player_), x + 39 * c.dx);
        DestroyAll(ObjectId::objClearedLevelExit);
        DestroyAll(ObjectId::objPlayerWithUseKey);
    }
}

TEST_F(ClearedLevelExit, NothingHappensBeforeTheLevelIsClearedOrInAnotherRoom)
{
    struct Case {
        const char* what;
        int32_t room;
        double cleared;
    } cases[] = {{"not cleared", 127, 0}, {"cleared twice over", 127, 2}, {"a room without a row", 128, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(c.room, 300, 600);
        Set(GlobalSlot::level_cleared, c.cleared);
        for (int i = 0; i < 5; ++i) UpdateStep();
        EXPECT_EQ(Y(player_), 600);
        EXPECT_EQ(Var(player_, VariableId::can_move), 1.0);
        EXPECT_EQ(Get(VariableId::fading_out), 0.0);
        DestroyAll(ObjectId::objClearedLevelExit);
        DestroyAll(ObjectId::objPlayerWithUseKey);
    }
}

// Room 172 walks the player 81 times (80 counted steps and the step of the
// change) and sets the coming scene only in the last of them; the level
// controller is not asked.
TEST_F(ClearedLevelExit, RoomOneSeventyTwoChangesToTheTitleRoomAfterEightyOneMoves)
{
    Place(172, 300, 481);
    Set(GlobalSlot::scene_room, -1.0);
    gml::value_set_string(gml::script::global(GlobalSlot::scene_title_text), TxString(""));
    int moves = 0;
    for (int step = 1; step <= 100 && Room() == 172; ++step) {
        const double before = Y(player_);
        UpdateStep();
        if (Y(player_) == before + 2) ++moves;
        if (Room() == 172) {
            EXPECT_EQ(Get(GlobalSlot::scene_room), -1.0) << "step " << step;
        }
    }
    EXPECT_EQ(moves, 81);
    EXPECT_EQ(Room(), 73);
    EXPECT_EQ(Get(GlobalSlot::scene_room), 157);
    EXPECT_EQ(Get(GlobalSlot::transition_flag), 1.0);
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::scene_title_text)), "CITADEL");
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::scene_number_text)), "14TH SCENE");
    EXPECT_EQ(Get(VariableId::fading_out), 0.0);
}

// Without a player the exit has nothing to test; with two it walks out the
// first only.
TEST_F(ClearedLevelExit, OnlyTheFirstPlayerIsWalkedOutAndNoPlayerIsNoFault)
{
    Enter(127);
    Put(ObjectId::objClearedLevelExit, 0, 0);
    Set(GlobalSlot::level_cleared, 1.0);
    UpdateStep();
    EXPECT_EQ(Get(VariableId::fading_out), 0.0);
    gml::GMLInstance* first = PutPlayer(ObjectId::objPlayerWithUseKey, 300, 490, 12);
    gml::GMLInstance* second = PutPlayer(ObjectId::objPlayerWithUseKey, 320, 490, 12);
    UpdateStep();
    EXPECT_EQ(Y(first), 492);
    EXPECT_EQ(Y(second), 490);
}

}  // namespace cleared_level_exit_test
