// The scene-room player characters: children of the player parent with the
// player's input filter that are not playable characters, and the camera
// pan their scenes share.
#include <gtest/gtest.h>

#include "Software/Code/kit/characters/PlayerExists.h"
#include "tests/support/SceneRoom.h"
#include "Software/Code/scenes/story_scenes/SceneRoomPlayer.h"
#include "runekiln/lib/events/EventTables.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace scene_room_player_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kSceneRoomPlayerSubsystems[] = {&qwv2::story_scenes_registrations};

class SceneRoomPlayer : public SceneRoom {
protected:
    SceneRoomPlayer() : SceneRoom(kSceneRoomPlayerSubsystems) {}
};

TEST_F(SceneRoomPlayer, EachIsAPlayerParentChildThatIsNoPlayableCharacter)
{
    for (ObjectId object : qwv2::story::kSceneRoomPlayers) {
        SCOPED_TRACE(ToIndex(object));
        EXPECT_EQ(gml::script::object_parent(ToIndex(object)), ToIndex(ObjectId::objPlayerParent));
        // Checked before the comparison below, which would also hold if neither object had a table
        // and both lookups gave null.
        EXPECT_NE(gml::input_event_table_get(ToIndex(object)), nullptr);
        EXPECT_EQ(gml::input_event_table_get(ToIndex(object)),
                  gml::input_event_table_get(ToIndex(ObjectId::objPlayerParent)));
        EXPECT_TRUE(qwv2::story::is_scene_room_player(ToIndex(object)));
        gml::GMLInstance* player = Create(object, 100, 100);
        // An instance of a child object counts as one of its parent, so this holds while the
        // playable-character check on the next line must still fail.
        EXPECT_TRUE(gml::script::exists(ObjectId::objPlayerParent));
        EXPECT_FALSE(player_exists());
        gml::instance_destroy(player);
    }
    // Sharing the parent is what the listed objects have in common, yet the parent itself must not
    // count as one of them.
    EXPECT_FALSE(qwv2::story::is_scene_room_player(ToIndex(ObjectId::objPlayerParent)));
    EXPECT_FALSE(qwv2::story::is_scene_room_player(ToIndex(ObjectId::objPlayerWithUseKey)));
}

// The pan covers 5 percent of the way from the camera's corner, keeps the
// distance and direction on the panner, and never overshoots.
TEST_F(SceneRoomPlayer, APanCoversAShareOfTheRemainingWay)
{
    struct Case {
        const char* what;
        double left, top, tx, ty;
        // The distance is the one before the move, and y grows downward, so straight down is 270.
        // Up and left: the way is (-30, -40), 50 long; 5 percent is 2.5, split into 1.5 and 2,
        // which gives (98.5, 98).
        double distance, direction, newLeft, newTop;
    } cases[] = {
        {"right", 0, 0, 100, 0, 100, 0, 5, 0},
        {"down", 40, 20, 40, 220, 200, 270, 40, 30},
        {"up and left", 100, 100, 70, 60, 50, 180 - 53.130102354, 98.5, 98},
        {"already there", 12, 34, 12, 34, 0, 0, 12, 34},
    };
    // One panner serves all the cases, so each pan must overwrite the last result: the final case
    // expects 0 and 0 where the one before left 50 and about 126.87.
    gml::GMLInstance* panner = Create(ObjectId::objDriveScenePlayer, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set(GlobalSlot::camera_left, c.left);
        Set(GlobalSlot::camera_top, c.top);
        qwv2::story::scene_camera_pan(panner, c.tx, c.ty);
        EXPECT_NEAR(Var(panner, VariableId::pan_distance), c.distance, 1e-4);
        EXPECT_NEAR(Var(panner, VariableId::aim_direction), c.direction, 1e-3);
        EXPECT_NEAR(Get(GlobalSlot::camera_left), c.newLeft, 1e-2);
        EXPECT_NEAR(Get(GlobalSlot::camera_top), c.newTop, 1e-2);
    }
}

}  // namespace scene_room_player_test
