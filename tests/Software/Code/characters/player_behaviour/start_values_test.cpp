// The start values of the playable characters: the movement keys and the
// look-ahead defaults, the scene-room pose, the room start sprite and the
// turn tracking.
#include <gtest/gtest.h>

#include "Software/Code/characters/player_behaviour/PlayerWorld.h"
#include "Software/Code/characters/player_behaviour/StartValues.h"

namespace playertest {
namespace {

// Each test runs one start-value script directly on a single character and then reads back the
// variables, globals or view it should have written. SetUp places that character with a known
// sprite, face direction and attack flag, and Run passes it to the script as both instance
// arguments. Before a run, the tests write values that differ from the expected start values, so a
// script that does nothing fails. The table-driven tests restore this state for every row, because
// the same character carries over from one row to the next.
class StartValues : public PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        player_ = Put(ObjectId::objPlayerTurner, 300, 200);
        script::set(player_, Builtin::sprite_index, kActorSprite);
        SetVar(player_, VariableId::face_direction, 10);
        SetVar(player_, VariableId::attack_enabled, 1);
    }
    template <class Script>
    void Run(Script script)
    {
        Value result;
        script(result.out(), player_, player_);
    }
    static std::string Key(GlobalSlot key)
    {
        // The global is copied into a local Value first, since Text() is called on a Value, and
        // the text is returned by value so that nothing refers to the local afterwards.
        Value copy;
        gml::value_copy(copy.out(), script::global(key));
        return copy.Text();
    }

    GMLInstance* player_ = nullptr;
};

TEST_F(StartValues, EveryCharacterPutsTheMovementKeysAndLookDefaultsBack)
{
    // "Q" is none of the four defaults, so a key the script skips shows up as a mismatch.
    for (GlobalSlot key : {GlobalSlot::key_left, GlobalSlot::key_right, GlobalSlot::key_up, GlobalSlot::key_down})
        gml::value_set_string(script::global(key), TxString("Q"));
    SetVar(player_, VariableId::look_reach_x, 15);
    SetVar(player_, VariableId::look_reach_y, 9);
    SetVar(player_, VariableId::leg_cycle_rate, 1);
    Run(player_create_defaults);
    EXPECT_EQ(Key(GlobalSlot::key_left), "A");
    EXPECT_EQ(Key(GlobalSlot::key_right), "D");
    EXPECT_EQ(Key(GlobalSlot::key_up), "W");
    EXPECT_EQ(Key(GlobalSlot::key_down), "S");
    EXPECT_EQ(Var(player_, VariableId::look_reach_x), 1.0);
    EXPECT_EQ(Var(player_, VariableId::look_reach_y), 1.0);
    EXPECT_EQ(Var(player_, VariableId::leg_cycle_rate), 0.0);
}

struct PoseCase {
    const char* name;
    RoomId room;
    double facing;
    double control;
    int32_t sprite;
    bool centred;
};

// The last row expects exactly what the loop writes before the run (10, 1, kActorSprite), so it
// proves that the script leaves other rooms alone.
const PoseCase kPoseCases[] = {
    {"room 63: facing up, no attack, sprite 1383", RoomId::room_63, 90, 0, sprite_index(SpriteId::sprite_1383), false},
    {"room 65: the same with sprite 1424, centred", RoomId::room_65, 90, 0, sprite_index(SpriteId::sprite_1424), true},
    {"another room: nothing", RoomId::room_56, 10, 1, kActorSprite, false},
};

TEST_F(StartValues, TheSceneRoomPoseHoldsOnlyInRooms63And65)
{
    for (const PoseCase& c : kPoseCases) {
        SCOPED_TRACE(c.name);
        EnterRoom(c.room);
        SetView(5, 7, 640, 480);
        // Without this reset, the 90 and 0 left by the room 65 row would fail the row after it.
        SetVar(player_, VariableId::face_direction, 10);
        SetVar(player_, VariableId::attack_enabled, 1);
        script::set(player_, Builtin::sprite_index, kActorSprite);
        Run(scene_room_start_pose);
        EXPECT_EQ(Var(player_, VariableId::face_direction), c.facing);
        EXPECT_EQ(Var(player_, VariableId::attack_enabled), c.control);
        EXPECT_EQ(script::get(player_, Builtin::sprite_index), c.sprite);
        // Centring puts the view's corner half a view from the character: 300 - 640 / 2 = -20 and
        // 200 - 480 / 2 = -40. The negative results are expected as they are, with no clamping to
        // the room's edge.
        EXPECT_EQ(View(gml::kViewXView), c.centred ? 300.0 - 320.0 : 5.0);
        EXPECT_EQ(View(gml::kViewYView), c.centred ? 200.0 - 240.0 : 7.0);
    }
}

TEST_F(StartValues, TheRoomStartSpriteHoldsInTheTenRoomsOnly)
{
    // Rooms 256 and 258 lie between changed rooms 255 and 259, and 263 lies just below 264, so a
    // script testing one continuous range of rooms would fail here.
    struct Case {
        RoomId room;
        bool changed;
    } cases[] = {{RoomId::room_250, true}, {RoomId::room_255, true},  {RoomId::room_259, true},
                 {RoomId::room_264, true}, {RoomId::room_258, false}, {RoomId::room_256, false},
                 {RoomId(263), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(qwv2::catalogue::ToIndex(c.room));
        EnterRoom(c.room);
        // A changed row leaves sprite 2393 behind, which would fail the unchanged rows if it were
        // not put back.
        script::set(player_, Builtin::sprite_index, kActorSprite);
        Run(room_start_sprite);
        EXPECT_EQ(script::get(player_, Builtin::sprite_index),
                  c.changed ? sprite_index(SpriteId::sprite_2393) : kActorSprite);
    }
}

TEST_F(StartValues, TheTurnTrackingStartsAtZero)
{
    SetVar(player_, VariableId::last_face_direction, 270);
    SetVar(player_, VariableId::turn_timer, 30);
    Run(turn_tracking_reset);
    EXPECT_EQ(Var(player_, VariableId::last_face_direction), 0.0);
    EXPECT_EQ(Var(player_, VariableId::turn_timer), 0.0);
}

}  // namespace
}  // namespace playertest
