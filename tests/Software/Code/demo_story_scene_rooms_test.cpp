// The story scenes' rooms of the demo content, entered from the game's first
// rooms and run in this process with the game's own handlers and input path:
// the mouse buttons go through the desktop input, the action map and the
// objects' input filters as in the program. Dialogues are closed as soon as
// they are up (their controller ended), the way a user clicks them away.
// The prop use of room 201 answers either held button at the prop's side
// and runs on to room 67; a table of scene rooms plays each scene from its
// start to its room change (or, for the scenes that end idle, its last
// state): the walk-in dialogue (26), the character swap with its trigger
// (27), the seated talker with the throw and the shatter (228), the host
// conversation with the finish on the host (76), the talk-sequence NPC (28)
// the conversation with the static-noise opening (29), the light wall exit
// with its doors (3), the walk-out handed on by its scene character (30) and
// the carry-over intro, begun with Space at the flung body in room 31 and
// carried on into room 32; the ambush scene, from room 75's doorway once
// the level is cleared, carried by R into room 79 and on to room 67; and the
// weapon fetch (45), addressed from below once its actor waits, which ends
// with the actor walking out and control back with the player.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <ostream>
#include <vector>

#include "Software/Code/DemoApp.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using script::Builtin;

constexpr int32_t kMouseLeft = 0;
constexpr int32_t kMouseRight = 2;

class DemoStorySceneRooms : public demoapp::DemoTest {
protected:
    static gml::GMLInstance* First(ObjectId object)
    {
        const std::vector<gml::GMLInstance*> found = Instances(object);
        return found.empty() ? nullptr : found[0];
    }
    static bool Talking() { return !Instances(ObjectId::objDialogueController).empty(); }
    static void CloseDialogues()
    {
        for (gml::GMLInstance* dialogue : Instances(ObjectId::objDialogueController)) gml::instance_destroy(dialogue);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    // Ticks, closing each dialogue once it is up, until the test holds (at
    // most the limit); whether it held.
    template <class Done>
    bool PlayUntil(Done done, int limit)
    {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Tick();
            if (Talking()) CloseDialogues();
        }
        return done();
    }
    // The button held down over a few ticks, as a user holds a click.
    void Hold(int32_t button, int ticks)
    {
        Input()->SetMouseButton(button);
        for (int i = 0; i < ticks; ++i) Tick();
        Input()->ClearMouseButton(button);
        Tick();
    }
    static double State(gml::GMLInstance* scene) { return script::get(scene, VariableId::state); }
    // Space pressed for one tick.
    void TapSpace()
    {
        Input()->OnSdlKeyDown(SDL_SCANCODE_SPACE, 0);
        Tick();
        Input()->OnSdlKeyUp(SDL_SCANCODE_SPACE, 0);
    }
};

// --- the prop use scene (room 201) -------------------------------------------

class PropUseRoom : public DemoStorySceneRooms {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DemoStorySceneRooms::SetUp());
        ASSERT_TRUE(StartInRoom(ToIndex(RoomId::room_201)));
        scene_ = First(ObjectId::objPropUseScene);
        player_ = First(ObjectId::objPlayerParent);
        ASSERT_NE(scene_, nullptr);
        ASSERT_NE(player_, nullptr);
    }
    // The player's intro played (its dialogues closed) up to the first use.
    void PlayIntro()
    {
        ASSERT_TRUE(PlayUntil([this] { return State(scene_) == 1.0; }, 2000)) << "the intro ends on sprite 533";
        EXPECT_EQ(script::get(player_, Builtin::sprite_index), ToIndex(SpriteId::sprWeaponChooser));
    }
    // The player stands at the prop's left side, in the strip the use takes.
    void StandAtTheProp()
    {
        Place(player_, X(scene_) - 18, Y(scene_) - 10);
        Tick();
    }
    gml::GMLInstance* scene_ = nullptr;
    gml::GMLInstance* player_ = nullptr;
};

class PropUseRoomButtons : public PropUseRoom, public ::testing::WithParamInterface<int32_t> {};

TEST_P(PropUseRoomButtons, AHeldButtonUsesThePropAtItsSide)
{
    ASSERT_NO_FATAL_FAILURE(PlayIntro());
    Place(player_, X(scene_) - 40, Y(scene_) - 10);
    Hold(GetParam(), 10);
    EXPECT_EQ(State(scene_), 1.0) << "away from the prop nothing happens";
    StandAtTheProp();
    Hold(GetParam(), 10);
    EXPECT_EQ(State(scene_), 2.0) << "the first use";
    EXPECT_TRUE(Talking()) << "dialogue 3";
}

INSTANTIATE_TEST_SUITE_P(EitherButton, PropUseRoomButtons, ::testing::Values(kMouseLeft, kMouseRight),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             return info.param == kMouseLeft ? "Left" : "Right";
                         });

TEST_F(PropUseRoom, TheSceneRunsFromItsIntroToRoom67)
{
    ASSERT_NO_FATAL_FAILURE(PlayIntro());
    StandAtTheProp();
    Hold(kMouseLeft, 10);
    ASSERT_EQ(State(scene_), 2.0);
    ASSERT_TRUE(PlayUntil([this] { return script::get(scene_, Builtin::image_index) >= 7.0; }, 400));
    StandAtTheProp();
    Hold(kMouseLeft, 10);
    ASSERT_EQ(State(scene_), 3.0) << "the second use";
    ASSERT_TRUE(PlayUntil([] { return Current() == ToIndex(RoomId::room_67); }, 3000));
}

// --- the ambush scene (rooms 75 and 79) --------------------------------------

class AmbushRooms : public DemoStorySceneRooms {
protected:
    static double Phase()
    {
        gml::GMLInstance* scene = script::first_instance(ObjectId::objAmbushScene);
        return scene != nullptr ? script::get(scene, VariableId::phase) : -1.0;
    }
    // A key held down for the ticks, then let go.
    void HoldKey(SDL_Scancode key, int ticks)
    {
        Input()->OnSdlKeyDown(key, 0);
        for (int i = 0; i < ticks; ++i) Tick();
        Input()->OnSdlKeyUp(key, 0);
        Tick();
    }
};

// The level is cleared, the player walks up the corridor into the doorway
// and the scene takes over; R does nothing before the last phase of the
// first room and carries the scene into room 79 in it; there the
// conversations run and the level ends toward room 67.
TEST_F(AmbushRooms, TheSceneTakesThePlayerOverAndRCarriesItIntoRoom79AndOnToRoom67)
{
    ASSERT_TRUE(StartInRoom(ToIndex(RoomId::room_75)));
    ASSERT_NE(First(ObjectId::objAmbushScene), nullptr);
    gml::GMLInstance* player = First(ObjectId::objPlayerWithUseKey);
    ASSERT_NE(player, nullptr);
    // The player stands in the doorway under the door, as a user walks it up
    // the corridor facing the door.
    Place(player, 657, 370);
    HoldKey(SDL_SCANCODE_W, 20);
    EXPECT_EQ(Phase(), 0.0) << "the enemy is still standing";
    for (gml::GMLInstance* enemy : Instances(ObjectId::objEnemyParent)) gml::instance_destroy(enemy);
    HoldKey(SDL_SCANCODE_W, 5);
    ASSERT_GE(Phase(), 1.0) << "the cleared level's doorway takes the player over";
    HoldKey(SDL_SCANCODE_R, 2);
    EXPECT_EQ(Current(), ToIndex(RoomId::room_75)) << "R before the last phase does nothing";
    ASSERT_TRUE(PlayUntil([] { return Phase() == 9.0; }, 3000)) << "the scene reaches its last phase";
    EXPECT_NE(First(ObjectId::objDeadBody), nullptr);
    HoldKey(SDL_SCANCODE_R, 2);
    ASSERT_EQ(Current(), ToIndex(RoomId::room_79));
    EXPECT_NE(First(ObjectId::objAmbushScene), nullptr) << "the scene is carried";
    EXPECT_NE(First(ObjectId::objDeadBody), nullptr) << "the body is carried";
    // Each conversation is clicked away once it is up, as a user does.
    int conversations = 0;
    for (int tick = 0; tick < 3000 && Current() != ToIndex(RoomId::room_67); ++tick) {
        Tick();
        if (!Talking()) continue;
        ++conversations;
        CloseDialogues();
    }
    EXPECT_EQ(Current(), ToIndex(RoomId::room_67));
    EXPECT_EQ(conversations, 3);
}

// --- the scene rooms, each played from its entry to its end ------------------

// A scene room: what the user does once it is entered, and how its scene
// ends (its room change, or its last state for a scene that ends idle).
struct SceneRoomCase {
    const char* name;
    int32_t room;
    // Where the player is put once the room is entered (x < 0: left where
    // the room places it), as the user would walk it there.
    double playerX, playerY;
    // Once the test first holds, the player is walked to a second place
    // (none without a test).
    bool (*moveWhen)();
    double moveX, moveY;
    // Whether the user clicks (a left press every few ticks) while an
    // instance of the object exists.
    bool clicks;
    ObjectId clickWhile;
    bool (*ended)();
    int limit;
    // Whether the user presses Space once the room is entered.
    bool space = false;
};

int32_t room_now()
{
    gml::ResidentRoom* room = gml::RoomManager::Instance()->CurrentRoom();
    return room ? room->roomIndex : -1;
}
// The walk-in scene has walked the player up, played its dialogues and
// handed control back.
bool walk_in_scene_idle()
{
    gml::GMLInstance* scene = script::first_instance(ObjectId::objWalkInDialogueScene);
    return scene != nullptr && script::get(scene, VariableId::state) == 6.0;
}
// The shatter prop has moved the game on to the next room.
bool left_room_228() { return room_now() != ToIndex(RoomId::room_228); }
double swap_scene_state()
{
    gml::GMLInstance* scene = script::first_instance(ObjectId::objCharacterSwapScene);
    return scene != nullptr ? script::get(scene, VariableId::state) : -1.0;
}
// The swap scene waits for the player to walk up to its trigger.
bool swap_scene_free() { return swap_scene_state() == 9.0; }
// Both swaps made, the level is cleared and the scene idles.
bool swap_scene_idle()
{
    return swap_scene_state() == 18.0 && script::global_number(GlobalSlot::level_cleared) == 1.0 &&
           script::first_instance(ObjectId::objPlayerWalker) != nullptr;
}

// The host has handed the player actor's place to the playable character.
bool host_handed_over()
{
    return script::first_instance(ObjectId::objHostConversationScene) != nullptr &&
           script::first_instance(ObjectId::objPlayerWithUseKey) != nullptr;
}
// The finish on the host has played: the host's corpse lies there and the
// playable character stands again.
bool host_finished()
{
    return script::first_instance(ObjectId::objHostConversationScene) == nullptr &&
           script::first_instance(ObjectId::objScriptedKillIntro) == nullptr &&
           script::first_instance(ObjectId::objEnemyCorpse) != nullptr &&
           script::first_instance(ObjectId::objPlayerWithUseKey) != nullptr;
}

// The talk-sequence NPC's chain (its count left unset: none) has ended in
// the faded change to room 252.
bool in_room_252() { return room_now() == ToIndex(RoomId::room_252); }

// The static-noise conversation has played its two runs of dialogues around
// the scene's turn and left for room 80.
bool in_room_80() { return room_now() == ToIndex(RoomId::room_80); }

// The light wall's doors have opened and the player has been walked up out
// of the top of the room.
bool light_wall_walked_out()
{
    gml::GMLInstance* wall = script::first_instance(ObjectId::objLightWallExitScene);
    gml::GMLInstance* player = script::first_instance(ObjectId::objPlayerParent);
    return wall != nullptr && player != nullptr && script::get(wall, VariableId::ready) == 1.0 &&
           script::get(player, Builtin::y) < -32.0;
}

// The walk-out player, handed the scene by its character, has walked out
// of the bottom of the room and the level controller has changed to room 5.
bool in_room_5() { return room_now() == ToIndex(RoomId::room_5); }

// The carry-over intro character has been carried into room 32, played
// dialogue 0 between its pans and created the scene's visitor.
bool carry_over_handed_on()
{
    return room_now() == 32 && script::first_instance(ObjectId::objCarryOverIntroPlayer) != nullptr &&
           script::first_instance(ObjectId::objSceneVisitor) != nullptr;
}

// The weapon-fetch actor waits for the player's address.
bool weapon_fetch_waiting()
{
    gml::GMLInstance* actor = script::first_instance(ObjectId::objWeaponFetchActor);
    return actor != nullptr && script::get(actor, VariableId::scene_state) == 3.0;
}
// The actor has taken its shotgun and walks out, its companion is armed and
// the player has control again.
bool weapon_fetch_handed_back()
{
    gml::GMLInstance* actor = script::first_instance(ObjectId::objWeaponFetchActor);
    gml::GMLInstance* player = script::first_instance(ObjectId::objPlayerParent);
    return actor != nullptr && player != nullptr && script::get(actor, VariableId::scene_state) == 7.0 &&
           script::get(actor, VariableId::control_returned) == 1.0 &&
           script::get(player, VariableId::control_enabled) == 1.0;
}

const SceneRoomCase kSceneRooms[] = {
    // The player walks in past x 32; once the actor waits at x 768, the
    // player stands just below it and clicks.
    {"WeaponFetch", 45, 100, 200, &weapon_fetch_waiting, 768, 318, true, ObjectId::objWeaponFetchActor,
     &weapon_fetch_handed_back, 2000},
    // The player stands on the flung body and presses Space.
    {"CarryOverIntro", 31, -1, -1, nullptr, 0, 0, false, ObjectId::objPlayerParent, &carry_over_handed_on, 2000, true},
    {"WalkOut", 30, -1, -1, nullptr, 0, 0, false, ObjectId::objPlayerParent, &in_room_5, 2000},
    // The player walks up into the zone below the door gap.
    {"LightWallExit", ToIndex(RoomId::room_3), 320, 128, nullptr, 0, 0, false, ObjectId::objPlayerParent,
     &light_wall_walked_out, 1000},
    {"StaticNoiseConversation", 29, -1, -1, nullptr, 0, 0, false, ObjectId::objPlayerParent, &in_room_80, 3000},
    // The player stands next to the NPC and clicks.
    {"TalkSequenceNpc", 28, 330, 180, nullptr, 0, 0, true, ObjectId::objTalkSequenceNpc, &in_room_252, 1000},
    // The playable character is walked into the host where it stood.
    {"HostConversation", ToIndex(RoomId::room_76), -1, -1, &host_handed_over, 140, 211, false,
     ObjectId::objPlayerParent, &host_finished, 4000},
    {"CharacterSwap", 27, 376, 152, &swap_scene_free, 260, 282, false, ObjectId::objPlayerParent, &swap_scene_idle,
     4000},
    {"WalkInDialogue", 26, -1, -1, nullptr, 0, 0, false, ObjectId::objPlayerParent, &walk_in_scene_idle, 2000},
    {"SeatedTalker", ToIndex(RoomId::room_228), 318, 360, nullptr, 0, 0, true, ObjectId::objClickToRiseSceneDouble,
     &left_room_228, 3000},
};

void PrintTo(const SceneRoomCase& scene, std::ostream* out) { *out << scene.name; }

class SceneRooms : public DemoStorySceneRooms, public ::testing::WithParamInterface<SceneRoomCase> {};

TEST_P(SceneRooms, TheScenePlaysFromItsStartToItsEnd)
{
    const SceneRoomCase& scene = GetParam();
    ASSERT_TRUE(StartInRoom(scene.room));
    gml::GMLInstance* player = First(ObjectId::objPlayerParent);
    ASSERT_NE(player, nullptr);
    if (scene.playerX >= 0) Place(player, scene.playerX, scene.playerY);
    bool moved = scene.moveWhen == nullptr;
    int ticks = 0;
    for (; ticks < scene.limit && !scene.ended(); ++ticks) {
        if (!moved && scene.moveWhen()) {
            moved = true;
            if (gml::GMLInstance* now = First(ObjectId::objPlayerParent)) Place(now, scene.moveX, scene.moveY);
        }
        if (scene.space && ticks == 0) TapSpace();
        else if (scene.clicks && ticks % 20 == 0 && !Instances(scene.clickWhile).empty()) Press(kMouseLeft);
        else Tick();
        if (Talking()) CloseDialogues();
    }
    EXPECT_TRUE(scene.ended()) << "after " << ticks << " ticks";
}

INSTANTIATE_TEST_SUITE_P(DemoRooms, SceneRooms, ::testing::ValuesIn(kSceneRooms),
                         [](const ::testing::TestParamInfo<SceneRoomCase>& info) { return info.param.name; });

}  // namespace
