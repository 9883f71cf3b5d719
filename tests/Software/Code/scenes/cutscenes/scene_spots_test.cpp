// The scene spots through the update phases: the use spot's use in room
// 246 (dialogue 1, the animation played back, control returned) and in
// room 247 (dialogues 0 to 9, then the closing toward room 250), the
// hand-over of room 248, the press that finds no player beside it; the
// exit spot guiding the player onto its place and closing toward the title
// card; the talk spot twin holding the player for dialogue 4 and arming
// both ways out; and the writes to a missing object 1048, place, exit or
// use spot, which do nothing.
#include "tests/support/worlds/DialogueWorld.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace scene_spots_test {

using namespace dialogueworld;
namespace script = gml::script;

// Shared helpers for the spot tests. A press changes state at once, while the rest of a use needs
// ticks, so the tests alternate between Press and Tick or PlayUntil and read the spot's progress
// through State.
class SceneSpots : public DialogueWorld {
protected:
    // Sends the press event straight to this one spot and runs no tick, so a check right after it
    // sees what the handler itself did. Reach is decided by where the player stands, not by a
    // mouse position.
    static void Press(gml::GMLInstance* spot) { Fire(spot, gml::kEventMouse, gml::kMousePressedAnywhere); }
    // Progress of a use, kept apart from talk_state, which arms a spot. 0 is unused and 1 is an
    // accepted press. The end value differs by spot: 10 after room 246's use, 2 after the talk
    // spot twin's.
    static double State(gml::GMLInstance* spot) { return Var(spot, VariableId::use_state); }
    static double SpriteOf(gml::GMLInstance* i) { return script::get(i, Builtin::sprite_index); }
    static double Frame(gml::GMLInstance* i) { return script::get(i, Builtin::image_index); }
    // Ticks until the test holds, each dialogue ended as soon as it shows
    // (its number, from the counter, kept); false when `limit` ran out.
    template <class Done>
    static bool PlayUntil(Done done, int limit, std::vector<double>* started = nullptr,
                          gml::GMLInstance* counterOwner = nullptr)
    {
        // The condition is tested after the tick but before an open dialogue is closed. A dialogue
        // that starts in the same tick as the awaited change is therefore still open when the
        // caller looks, which the room 246 test relies on.
        for (int tick = 0; tick < limit; ++tick) {
            Tick(false);
            if (done()) return true;
            if (Talking()) {
                // The counter has already moved on when the dialogue shows, so a reading of 1
                // means dialogue 0 has started. The counter is read from counterOwner, so a caller
                // that passes `started` has to pass its owner too.
                if (started != nullptr) started->push_back(Var(counterOwner, VariableId::cutscene_talk_next) - 1);
                DestroyAll(ObjectId::objDialogueController);
            }
        }
        // Callers wrap this in ASSERT_TRUE, so a scene that gets stuck ends the test after `limit`
        // ticks and doesn't hang it.
        return false;
    }
    static std::string Global(GlobalSlot slot) { return Text(script::global(slot)); }
};

// Follows use_state from 0 through 1 and 2 to 10. The press takes control and places the player,
// state 2 brings the dialogue, and state 10 gives control back.
TEST_F(SceneSpots, Room246sUseLiftsTheSpotRunsDialogue1AndGivesControlBack)
{
    Enter(ToIndex(RoomId::room_246));
    gml::GMLInstance* spot = Put(ObjectId::objSceneUseSpot, 300, 200);
    EXPECT_EQ(SpriteOf(spot), ToIndex(SpriteId::sprite_3434));
    EXPECT_EQ(Var(spot, VariableId::talk_state), 0) << "no marker in room 246";
    // The kind of player matters: the use waits on this object's own animation frame, and with
    // objPlayerWithUseKey it would stay in state 1.
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerGunDiscarder, 302, 212, 1);
    Press(spot);
    EXPECT_EQ(State(spot), 1);
    // The handler moves the player from x 302 to 304 during the press, before any tick has run.
    EXPECT_EQ(X(player), 304);
    EXPECT_EQ(SpriteOf(player), ToIndex(SpriteId::sprite_3440));
    EXPECT_EQ(Var(player, VariableId::control_enabled), 0);
    ASSERT_TRUE(PlayUntil([&] { return State(spot) == 2; }, 100));
    EXPECT_TRUE(Talking()) << "dialogue 1 started with the change";
    EXPECT_EQ(Get(GlobalSlot::spot246_used), 1);
    EXPECT_EQ(SpriteOf(spot), ToIndex(SpriteId::sprite_3430)) << "lifted once the player's frame passed 3";
    EXPECT_EQ(Var(spot, VariableId::sound_repeat), 0);
    // The second wait begins with the dialogue still open. Its first tick runs with it, then
    // PlayUntil closes it, and the use can go on to its end.
    ASSERT_TRUE(PlayUntil([&] { return State(spot) == 10; }, 100));
    // A frame below 0 is accepted as well as exactly 0, so the check does not depend on the
    // backward steps landing on 0.
    EXPECT_LE(Frame(player), 0);
    EXPECT_EQ(Var(player, VariableId::control_enabled), 1);
    EXPECT_EQ(SpriteOf(player), ToIndex(SpriteId::sprFinalAfterUse));
    Press(spot);
    EXPECT_EQ(State(spot), 10) << "used once";
}

TEST_F(SceneSpots, Room247sUseRunsTenDialoguesThenClosesTowardRoom250)
{
    Enter(ToIndex(RoomId::room_247));
    gml::GMLInstance* spot = Put(ObjectId::objSceneUseSpot, 300, 200);
    EXPECT_EQ(Var(spot, VariableId::talk_state), 1);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerGunDiscarder, 302, 212, 1);
    Press(spot);
    EXPECT_EQ(Var(spot, VariableId::talk_state), 0);
    std::vector<double> started;
    // The tick that sets transition_closing returns before anything is recorded, so dialogue 9
    // must have been seen on an earlier tick. Comparing the whole list catches a skipped, repeated
    // or reordered dialogue.
    ASSERT_TRUE(PlayUntil([&] { return Get(VariableId::transition_closing) == 1; }, 400, &started, spot));
    EXPECT_EQ(started, (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Get(VariableId::transition_room), ToIndex(RoomId::room_250));
    EXPECT_EQ(Track(), "\\Intermezzo.mp3");
    // Unlike in room 246, control is not handed back, since the scene is already closing toward
    // the next room.
    EXPECT_EQ(Var(player, VariableId::control_enabled), 0);
}

// The spot stands at 300, 200. Room 246 accepts a press with talk_state 0, room 249 needs it
// armed, and a room without a use refuses it even when armed.
TEST_F(SceneSpots, APressUsesTheSpotOnlyWithThePlayerBesideIt)
{
    struct Case {
        const char* what;
        int32_t room;
        double talkState;
        double x, y;
        bool used;
    } cases[] = {
        {"room 246 beside it", ToIndex(RoomId::room_246), 0, 302, 212, true},
        {"room 246 too far left", ToIndex(RoomId::room_246), 0, 290, 212, false},
        {"room 246 too far below", ToIndex(RoomId::room_246), 0, 302, 240, false},
        {"room 249 not armed", ToIndex(RoomId::room_249), 0, 302, 212, false},
        {"room 249 armed", ToIndex(RoomId::room_249), 3, 302, 212, true},
        {"another room", kPlainRoom, 3, 302, 212, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(c.room);
        gml::GMLInstance* spot = Put(ObjectId::objSceneUseSpot, 300, 200);
        // Set after the spot is made, because creation gives talk_state a value of its own, such
        // as 1 in room 247.
        SetVar(spot, VariableId::talk_state, c.talkState);
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerGunDiscarder, c.x, c.y, 1);
        Press(spot);
        EXPECT_EQ(State(spot), c.used ? 1 : 0);
        // A refused press must also leave control alone, otherwise the player would be frozen with
        // no use running to release them.
        EXPECT_EQ(Var(player, VariableId::control_enabled), c.used ? 0 : 1);
        gml::instance_destroy(spot);
        gml::instance_destroy(player);
        Flush();
    }
}

// The player stands at x 290, which room 246 refuses as too far left, yet the press works here.
// The hand-over clears talk_state and leaves use_state at 0, so it does not pass through the
// states of an ordinary use.
TEST_F(SceneSpots, Room248HandsThePlayerOverToObject2008)
{
    Enter(ToIndex(RoomId::room_248));
    gml::GMLInstance* spot = Put(ObjectId::objSceneUseSpot, 300, 200);
    SetVar(spot, VariableId::talk_state, 2);
    PutPlayer(ObjectId::objPlayerGunDiscarder, 290, 212, 1);
    Press(spot);
    Flush();
    // Looked up again through the parent object because the press replaces the player instance. A
    // count of exactly one shows that the old player is gone as well as that the new one exists.
    const std::vector<gml::GMLInstance*> players = Instances(ObjectId::objPlayerParent);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(script::get(players[0], Builtin::object_index), ToIndex(ObjectId::objSceneEndingDouble));
    EXPECT_EQ(X(players[0]), 456);
    EXPECT_EQ(Y(players[0]), 180);
    EXPECT_EQ(Var(spot, VariableId::talk_state), 0);
    EXPECT_EQ(State(spot), 0);
}

// The use writes object 1048's frame; with another player character it
// waits without a fault, and nothing else moves.
TEST_F(SceneSpots, AUseWithoutObject1048WaitsWithoutAFault)
{
    Enter(ToIndex(RoomId::room_246));
    gml::GMLInstance* spot = Put(ObjectId::objSceneUseSpot, 300, 200);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 302, 212, 1);
    Press(spot);
    // Plain ticks are used because PlayUntil would close a dialogue that started by mistake and so
    // hide it from the Talking check below.
    for (int tick = 0; tick < 60; ++tick) Tick(false);
    EXPECT_EQ(State(spot), 1);
    EXPECT_FALSE(Talking());
    // The player's frame never leaves 0, so the step past frame 3 that lifts the spot is not
    // reached and the use stays in state 1.
    EXPECT_EQ(Frame(player), 0);
}

TEST_F(SceneSpots, TheExitSpotGuidesThePlayerOntoItsPlaceAndClosesTowardTheTitleCard)
{
    Enter(ToIndex(RoomId::room_249));
    gml::GMLInstance* exit = Put(ObjectId::objSceneExitSpot, 200, 200);
    // This prop marks the place the player is guided to. The expected x of 246 lies 9 pixels left
    // of its 255.
    Put(ObjectId::objShovedProp, 255, 201);
    gml::GMLInstance* player =
        PutPlayer(ObjectId::objPlayerGunDiscarder, 236, 200, ToIndex(SpriteId::sprFinalAfterUse));
    Tick(false);
    EXPECT_EQ(X(player), 236) << "not armed";
    EXPECT_EQ(Var(player, VariableId::control_enabled), 1);
    SetVar(exit, VariableId::talk_state, 1);
    Set(VariableId::transition_angle, 180);
    int steps = 0;
    // The cap of 40 turns a walk that never arrives into a failed step count. The tick that starts
    // the closing is counted too: 236 to 246 takes ten ticks at one pixel each, and the eleventh
    // closes.
    while (Get(VariableId::transition_closing) == 0 && steps < 40) {
        Tick(false);
        ++steps;
    }
    EXPECT_EQ(steps, 11) << "ten steps to x 246, then the one in place";
    EXPECT_EQ(X(player), 246);
    EXPECT_EQ(Y(player), 200);
    EXPECT_EQ(Var(player, VariableId::control_enabled), 0);
    EXPECT_EQ(Var(player, VariableId::body_angle), 180);
    EXPECT_EQ(SpriteOf(player), ToIndex(SpriteId::sprite_3442));
    EXPECT_EQ(Get(VariableId::transition_room), ToIndex(RoomId::rmActTitle));
    EXPECT_EQ(Track(), "\\DoRodizo.mp3");
    EXPECT_EQ(Global(GlobalSlot::chapter_name), "DOWNFALL");
    EXPECT_EQ(Global(GlobalSlot::scene_number), "21ST SCENE");
    EXPECT_EQ(Get(GlobalSlot::title_room), ToIndex(RoomId::room_164));
}

// Same positions and arming as the test above with the prop left out. Control is still taken, but
// the player does not move and the room does not close. The 20 ticks are well past the 11 that
// suffice with the prop.
TEST_F(SceneSpots, WithoutItsPlaceTheExitSpotHoldsThePlayerAndWaits)
{
    Enter(ToIndex(RoomId::room_249));
    gml::GMLInstance* exit = Put(ObjectId::objSceneExitSpot, 200, 200);
    SetVar(exit, VariableId::talk_state, 1);
    gml::GMLInstance* player =
        PutPlayer(ObjectId::objPlayerGunDiscarder, 236, 200, ToIndex(SpriteId::sprFinalAfterUse));
    for (int tick = 0; tick < 20; ++tick) Tick(false);
    EXPECT_EQ(X(player), 236);
    EXPECT_EQ(Var(player, VariableId::control_enabled), 0);
    EXPECT_EQ(Get(VariableId::transition_closing), 0);
}

// Runs the twin with and without the two spots it arms. The hold and the release must come out the
// same when there is nothing to write to.
TEST_F(SceneSpots, TheTalkSpotTwinHoldsThePlayerForDialogue4AndArmsBothWaysOut)
{
    for (const bool waysOut : {true, false}) {
        SCOPED_TRACE(waysOut ? "with both ways out" : "without them");
        Enter(ToIndex(RoomId::room_249));
        gml::GMLInstance* twin = Put(ObjectId::objSceneTalkSpotTwin, 200, 200);
        gml::GMLInstance* exit = waysOut ? Put(ObjectId::objSceneExitSpot, 100, 300) : nullptr;
        gml::GMLInstance* use = waysOut ? Put(ObjectId::objSceneUseSpot, 100, 100) : nullptr;
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerGunDiscarder, 250, 200, 1);
        Press(twin);
        EXPECT_EQ(State(twin), 1);
        EXPECT_TRUE(Talking());
        EXPECT_EQ(Var(player, VariableId::control_enabled), 0);
        // The player at x 250 is to the right of the spot at 200, so facing it means looking left,
        // which is 180 degrees.
        EXPECT_EQ(Var(player, VariableId::body_angle), 180) << "facing the spot";
        EXPECT_EQ(script::get(twin, Builtin::image_xscale), 1);
        Tick(false);
        EXPECT_EQ(State(twin), 1) << "held while the dialogue runs";
        DestroyAll(ObjectId::objDialogueController);
        Tick(false);
        EXPECT_EQ(State(twin), 2);
        EXPECT_EQ(Var(player, VariableId::control_enabled), 1);
        EXPECT_EQ(Var(player, VariableId::aim_enabled), 1);
        if (waysOut) {
            // These are the values the other tests set by hand: 1 arms the exit spot, and 3 lets
            // the use spot of room 249 accept a press.
            EXPECT_EQ(Var(exit, VariableId::talk_state), 1);
            EXPECT_EQ(Var(use, VariableId::talk_state), 3);
        }
        // The player is still in reach and has control again, so it is the finished state 2 that
        // refuses this press.
        Press(twin);
        EXPECT_FALSE(Talking()) << "used once";
        for (gml::GMLInstance* i : {twin, exit, use, player})
            if (i != nullptr) gml::instance_destroy(i);
        Flush();
    }
}

// The two kinds of talk spot work in opposite rooms, so each is also tried in the other's. With
// the spot at x 200, a player 50 pixels away is held and one 70 away is not.
TEST_F(SceneSpots, ATalkSpotActsOnlyInItsRoomAndWithThePlayerInReach)
{
    struct Case {
        const char* what;
        ObjectId spot;
        int32_t room;
        double playerX;
        bool holds;
    } cases[] = {
        {"the talk spot in room 246", ObjectId::objSceneTalkSpot, ToIndex(RoomId::room_246), 250, true},
        {"the talk spot in room 249", ObjectId::objSceneTalkSpot, ToIndex(RoomId::room_249), 250, false},
        {"the twin in room 246", ObjectId::objSceneTalkSpotTwin, ToIndex(RoomId::room_246), 250, false},
        {"out of reach", ObjectId::objSceneTalkSpot, ToIndex(RoomId::room_246), 270, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(c.room);
        gml::GMLInstance* spot = Put(c.spot, 200, 200);
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerGunDiscarder, c.playerX, 200, 1);
        Press(spot);
        EXPECT_EQ(State(spot), c.holds ? 1 : 0);
        EXPECT_EQ(Talking(), c.holds);
        // Closed by hand even after a refused press, so that no dialogue carries over into the
        // next case and upsets its Talking check.
        DestroyAll(ObjectId::objDialogueController);
        gml::instance_destroy(spot);
        gml::instance_destroy(player);
        Flush();
    }
}

}  // namespace scene_spots_test
