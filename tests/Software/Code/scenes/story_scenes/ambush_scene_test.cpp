// The ambush scene through the real update phases: the cleared level and
// the doorway's strict bounds, the take-over, the held pose and the door,
// the walk up, the one shot at the character, the walk behind the body, the
// conversation and the six shots at the body; R acting in phase 9 only and
// carrying the scene, the player and the flung piece with the camera; room
// 79's decal tiles; and the aftermath from the track to the controller's
// change to room 67 with the camera scroll and the music following the
// countdown.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "Software/Code/kit/characters/PlayerObjectSupport.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/scenes/title_cards/AmbushScene.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "tests/support/worlds/SceneWorld.h"

namespace qwv2 {
// Drives the ambush scene's phase variable from the doorway at 0 through the shots to the wait for
// R at 9, and then the aftermath from 10 to the room change. One test plays phases 1 to 9 in a
// row, while the others place the scene directly in a phase and supply the variables that the
// earlier phases would have left. Step counts are asserted exactly where the scene's timing is
// fixed, so a change to a speed, a wait or the order of checks within a step shows up here. The
// character's death is staged by the tests, which swap it for a body by hand.
SubsystemTables story_scenes_registrations();
SubsystemTables static_props_registrations();
SubsystemTables scene_actors_figures_registrations();
SubsystemTables title_cards_registrations();
SubsystemTables static_props_shared_users_registrations();
}  // namespace qwv2

namespace ambush_scene_test {

using namespace sceneworld;

// The scene's door at (640, 320), three times as wide as the sprite so the
// character in the doorway meets it; the character stands below it.
constexpr double kDoorX = 640, kDoorY = 320;
// The middle of the open range from 655 to 659 that the doorway accepts, and 10 px below the
// door's own y.
constexpr double kDoorwayX = 657, kDoorwayY = 330;
constexpr double kSceneX = 600, kSceneY = 240;

constexpr qwv2::SubsystemTablesFunction kAmbushSceneSubsystems[] = {
    &qwv2::story_scenes_registrations, &qwv2::static_props_registrations, &qwv2::scene_actors_figures_registrations,
    &qwv2::title_cards_registrations, &qwv2::static_props_shared_users_registrations};

class AmbushScene : public SceneWorld {
protected:
    AmbushScene() : SceneWorld(kAmbushSceneSubsystems) {}
    // The tests enter room 79 and wait for the change to room 67, so those rooms have to be
    // available besides the starting one.
    gml::HeadlessOptions Options() override { return WithEveryRoom(SceneWorld::Options()); }

    void SetUp() override
    {
        SceneWorld::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the set-up would go on with a world that is half built.
        if (HasFatalFailure()) return;
        sounds_.Unload();
        ASSERT_NO_FATAL_FAILURE(sounds_.Load({ToIndex(SoundId::sound_7), ToIndex(SoundId::sndFinalCue), 18}));
        // A room wider than the view, so the door at x 640 lies inside it.
        gml::value_set_real(&gml::room_width_global(), 960);
        gml::value_set_real(&gml::room_height_global(), 640);
        // Called after both size globals are written, so the grid is built with the 960 by 640
        // room in place.
        path_grid_build();
    }
    static gml::GMLInstance* Door(double x = kDoorX, double solid = 1)
    {
        gml::GMLInstance* door = Put(ObjectId::objSwingDoorA, x, kDoorY);
        gml::script::set(door, Builtin::image_xscale, 3.0);
        // Solidity is an argument because the doorway depends on it, and phase 2 later clears it
        // when the door opens.
        gml::script::set(door, Builtin::solid, solid);
        return door;
    }
    static gml::GMLInstance* Character(double x = kDoorwayX, double y = kDoorwayY)
    {
        // The 12 comes back as the character's sprite: the tests expect SpriteOf to be 12 before
        // the take-over and again once the held pose is over.
        return PutPlayer(ObjectId::objPlayerWithUseKey, x, y, 12);
    }
    static gml::GMLInstance* Scene() { return Put(ObjectId::objAmbushScene, kSceneX, kSceneY); }
    static double Phase(gml::GMLInstance* scene) { return Var(scene, VariableId::phase); }
    static void PressR(gml::GMLInstance* scene) { Fire(scene, gml::kEventKeyPress, gml::script::kVkR); }
    int StepsToPhase(gml::GMLInstance* scene, double phase, int limit)
    {
        // The phase is compared after whole steps, so one that is entered and left within a single
        // step is never seen. Phase 14 is such a case, which is why the aftermath test waits for
        // 15.
        return StepsUntil([&] { return Phase(scene) == phase; }, limit);
    }
    // The character shot: its body in its place showing sprite 1598.
    static gml::GMLInstance* ShootDown(gml::GMLInstance* character)
    {
        // The body is put down before the character is destroyed, because its place is read from
        // the character.
        gml::GMLInstance* body = Put(ObjectId::objDeadBody, X(character), Y(character));
        gml::script::set(body, Builtin::sprite_index, ToIndex(SpriteId::sprite_1598));
        gml::script::set(body, Builtin::image_angle, 90.0);
        // The flipped scale gives phase 4 something to undo: the full run later expects 1 here,
        // which a body left untouched would not show.
        gml::script::set(body, Builtin::image_yscale, -1.0);
        DestroyAll(ObjectId::objPlayerWithUseKey);
        Flush();
        return body;
    }
    // A scene in phase `phase` beside a character and the flung piece.
    static gml::GMLInstance* SceneAt(double phase)
    {
        gml::GMLInstance* scene = Scene();
        // Only the phase is written. Whatever earlier phases would have set, such as shots_fired
        // or wait_timer, keeps its creation value unless the test sets it too.
        SetVar(scene, VariableId::phase, phase);
        return scene;
    }
    // The tiles of the decal layer (depth 1000) of the current room.
    static std::vector<gml::TileRecord*> DecalTiles()
    {
        gml::ResidentRoom* room = gml::RoomManager::Instance()->CurrentRoom();
        // With no current room or no layer at depth 1000 the result is an empty list, so "no tiles
        // laid" and "no layer yet" look the same to the tests. The records still belong to the
        // layer; only the list of pointers is copied.
        gml::TileLayer* layer = room != nullptr ? room->layers.FindLayer(1000) : nullptr;
        return layer != nullptr ? layer->tiles : std::vector<gml::TileRecord*>{};
    }
    static bool Persistent(gml::GMLInstance* i) { return qwv2::player::persistent_of(i) == 1.0; }
};

TEST_F(AmbushScene, TheDoorwayTakesTheCharacterOnlyInsideItsBoundsOnceTheLevelIsCleared)
{
    struct Case {
        const char* what;
        double x;
        double doorX;
        double doorSolid;
        ObjectId leftOver;
        bool taken;
    } cases[] = {
        {"inside the doorway", kDoorwayX, kDoorX, 1, ObjectId::objWall, true},
        {"just inside the left bound", 655.5, kDoorX, 1, ObjectId::objWall, true},
        {"on the left bound", 655, kDoorX, 1, ObjectId::objWall, false},
        {"just inside the right bound", 658.5, kDoorX, 1, ObjectId::objWall, true},
        {"on the right bound", 659, kDoorX, 1, ObjectId::objWall, false},
        {"a door that is not solid", kDoorwayX, kDoorX, 0, ObjectId::objWall, false},
        {"a door not at x 640", 658, 641, 1, ObjectId::objWall, false},
        {"an enemy left", kDoorwayX, kDoorX, 1, ObjectId::objEnemyParent, false},
        {"a downed enemy left", kDoorwayX, kDoorX, 1, ObjectId::objEnemyDowned, false},
        {"the keys left", kDoorwayX, kDoorX, 1, ObjectId::objKeysPickup, false},
    };
    // Each row puts down one extra object. The wall stands for something that does not count as
    // left over, so the rows with it depend on position and door alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(c.leftOver, 100, 100);
        Door(c.doorX, c.doorSolid);
        // In the row with the door at 641 the character is at 658, which is inside the bounds, so
        // the refusal there comes from the door's x.
        gml::GMLInstance* character = Character(c.x);
        gml::GMLInstance* scene = Scene();
        Step();
        EXPECT_EQ(Phase(scene), c.taken ? 1.0 : 0.0);
        EXPECT_EQ(SpriteOf(character), c.taken ? ToIndex(SpriteId::sprite_1642) : 12.0);
        if (c.taken) {
            // The character is snapped to a fixed place by the door, (656, 331) for the door at
            // (640, 320), wherever in the doorway it was caught. The walk up in phase 2 starts
            // from that 331.
            EXPECT_EQ(X(character), c.doorX + 16);
            EXPECT_EQ(Y(character), kDoorY + 11);
            EXPECT_EQ(Var(character, VariableId::control_enabled), 0.0);
            EXPECT_EQ(Var(character, VariableId::aim_enabled), 0.0);
            EXPECT_EQ(Var(character, VariableId::facing), 90.0);
            EXPECT_DOUBLE_EQ(Frame(character), 0.2) << "the held pose's block runs in the same step";
        }
        // All rows run in one world, so a left-over enemy or second door would decide the next row
        // as well.
        for (ObjectId kind :
             {c.leftOver, ObjectId::objSwingDoorA, ObjectId::objPlayerWithUseKey, ObjectId::objAmbushScene})
            DestroyAll(kind);
        Flush();
    }
}

TEST_F(AmbushScene, TheMarkerBobsAtTheDoorOnlyWhileTheLevelIsCleared)
{
    gml::GMLInstance* door = Door();
    gml::GMLInstance* character = Character(300, 300);
    gml::GMLInstance* scene = Scene();
    Put(ObjectId::objEnemyParent, 100, 100);
    Draw(scene);
    EXPECT_EQ(Var(scene, VariableId::marker_bob_angle), 0.0) << "an enemy left: no marker";
    DestroyAll(ObjectId::objEnemyParent);
    Flush();
    Draw(scene);
    Draw(scene);
    // Two draws give 8, so the angle grows by 4 a draw, and the draw made with the enemy present
    // added nothing.
    EXPECT_EQ(Var(scene, VariableId::marker_bob_angle), 8.0);
    EXPECT_EQ(Var(door, VariableId::door_flag), 0.0);
    // Only the sprite is changed, with no step through the doorway, which shows that the draw
    // knows a taken-over character by its sprite.
    gml::script::set(character, Builtin::sprite_index, ToIndex(SpriteId::sprite_1642));
    Draw(scene);
    EXPECT_EQ(Var(door, VariableId::door_flag), 1.0) << "the taken-over character flags the door";
}

TEST_F(AmbushScene, EveryPhaseRunsInOrderWithItsWaitsFromTheDoorwayToTheWaitForR)
{
    gml::GMLInstance* door = Door();
    gml::GMLInstance* character = Character();
    gml::GMLInstance* figure = Put(ObjectId::objReactingFigure, 500, 200);
    gml::script::set(figure, Builtin::sprite_index, ToIndex(SpriteId::sprite_1638));
    gml::GMLInstance* figureB = Put(ObjectId::object_977, 520, 200);
    // With its own animation stopped, any frame above 0 that this figure shows later was given to
    // it by the scene.
    gml::script::set(figureB, Builtin::image_speed, 0.0);
    // The prop is only 4 px below the scene, close enough to be the one knocked away; its frame,
    // solidity and y are compared before and after.
    gml::GMLInstance* prop = Put(ObjectId::objKnockableProp, kSceneX, kSceneY + 4);
    gml::GMLInstance* scene = Scene();
    EXPECT_EQ(Frame(prop), 0.0);
    EXPECT_EQ(Angle(scene), 270.0);
    Heard();

    // Phase 1: the held pose from frame 0 to 10 by 0.2 (fifty additions of
    // 0.2 stay just below 10, so one more), then the door opens.
    Step();
    ASSERT_EQ(Phase(scene), 1.0);
    // The step that took the character over already added the first 0.2, and it is not part of
    // this count.
    EXPECT_EQ(StepsToPhase(scene, 2, 100), 51);
    EXPECT_EQ(Var(door, Builtin::solid), 0.0);
    EXPECT_EQ(SpriteOf(character), 12.0);

    // Phase 2 (its first step the one that opened the door): the character
    // walks up from 331 to 304, turning toward the scene; the scene's frames
    // bring the figure's switch, the other figure's frames and the knock.
    EXPECT_EQ(StepsToPhase(scene, 3, 100), 27);
    EXPECT_EQ(Y(character), 304.0);
    EXPECT_EQ(Var(character, VariableId::leg_direction), 90.0);
    EXPECT_EQ(SpriteOf(figure), ToIndex(SpriteId::sprite_1632));
    EXPECT_EQ(HeardCount(SoundId::sndFinalCue), 1);
    EXPECT_GT(Frame(figureB), 0.0);
    // Below 4 as well as above 0: the frames are advanced bit by bit and have not run to their end
    // when phase 3 begins.
    EXPECT_LT(Frame(figureB), 4.0);
    EXPECT_EQ(Var(prop, Builtin::solid), 0.0) << "the prop under the scene is knocked away";
    EXPECT_LT(Y(prop), kSceneY + 4);
    EXPECT_NE(Angle(scene), 270.0) << "the scene turned toward the character";
    EXPECT_NE(Var(character, VariableId::facing), 90.0) << "the character turned toward the scene";

    // Phase 3: one shot when the frame first reaches 9, then phase 4.
    int shotAt = StepsUntil([&] { return Var(scene, VariableId::shots_fired) == 1.0; }, 100);
    EXPECT_GT(shotAt, 0);
    // Health is already 0 in the step the shot is counted, so the scene takes it directly and does
    // not wait for the bullet to arrive.
    EXPECT_EQ(Var(character, VariableId::health), 0.0);
    EXPECT_EQ(HeardCount(SoundId::sound_18), 1);
    gml::GMLInstance* bullet = gml::script::instance_of(Var(scene, VariableId::bullet_id));
    // An ASSERT, because the lines below read through the pointer.
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(Var(bullet, Builtin::speed), 12.0);
    EXPECT_EQ(Var(bullet, Builtin::direction), Angle(scene));
    // The bullet is removed before the body is staged, so that ShootDown alone decides what
    // becomes of the character.
    DestroyAll(ObjectId::objEnemyBullet);
    gml::GMLInstance* body = ShootDown(character);
    EXPECT_GT(StepsToPhase(scene, 5, 100), 0);
    EXPECT_EQ(SpriteOf(body), ToIndex(SpriteId::sprite_1640)) << "the body falls back";
    EXPECT_EQ(Var(body, Builtin::image_yscale), 1.0);
    // The counter has not moved during all of phase 4, although the frame stays past the shot's
    // threshold for more than one step.
    EXPECT_EQ(Var(scene, VariableId::shots_fired), 1.0) << "the shot at the character fires once";
    EXPECT_EQ(SpriteOf(scene), ToIndex(SpriteId::sprite_1631));
    // With the slide stopped, the body keeps its place, and the distance checked after the walk is
    // measured to a fixed point.
    gml::script::set(body, Builtin::speed, 0.0);

    // Phase 5: the walk to a point behind the body, then the conversation.
    EXPECT_GT(StepsToPhase(scene, 7, 2000), 0);
    EXPECT_EQ(SpriteOf(scene), ToIndex(SpriteId::sprite_1630));
    // The bound comes to just under 30 px (12 + 16.97 + 1), so the scene ends close to the body
    // without having to hit an exact point.
    EXPECT_LT(std::hypot(X(scene) - X(body), Y(scene) - Y(body)), 12.0 + 12.0 * std::sqrt(2.0) + 1.0);
    EXPECT_TRUE(Talking());
    Steps(20);
    EXPECT_EQ(Phase(scene), 7.0) << "the conversation holds the scene";
    CloseDialogue();

    // Phase 8: the frame from 0 to 36 by 0.2 with six shots at the body.
    Heard();
    // Going from 0 to 36 by 0.2 takes 180 additions; the count is two steps longer than that.
    EXPECT_EQ(StepsToPhase(scene, 9, 400), 182);
    // The counter carries over from phase 3: one shot at the character and six at the body make 7.
    EXPECT_EQ(Var(scene, VariableId::shots_fired), 7.0);
    EXPECT_EQ(HeardCount(SoundId::sound_18), 1) << "the shots' sound (its plays overlap)";
    EXPECT_GT(Instances(ObjectId::objShotImpactEffect).size(), 5u) << "a burst per shot at the body";
    EXPECT_EQ(Var(scene, VariableId::wait_timer), 60.0);
    EXPECT_EQ(Frame(body), Frame(scene)) << "the body's frame follows the scene's";
    // 100 steps are more than the 60 in wait_timer, so the scene is held by the missing key press
    // and not by the timer.
    Steps(100);
    EXPECT_EQ(Phase(scene), 9.0) << "phase 9 waits for R";
}

TEST_F(AmbushScene, WithoutABodyTheShotsStillSoundAndCountAndTwoMayFireInOneStep)
{
    gml::GMLInstance* scene = SceneAt(8);
    // Phase 3 would have left a 1 here, and the thresholds of phase 8 count on from that.
    SetVar(scene, VariableId::shots_fired, 1.0);
    // Past the thresholds of the first two shots: both fire in this step.
    gml::script::set(scene, Builtin::image_index, 8.5);
    Heard();
    Step();
    // From 1 to 3 in a single step: a shot is due whenever its threshold has been passed, so a
    // frame that jumps ahead does not lose one.
    EXPECT_EQ(Var(scene, VariableId::shots_fired), 3.0);
    EXPECT_EQ(HeardCount(SoundId::sound_18), 1);
    // From 8.5 to 36 by 0.2 is about 138 steps, well within the limit of 200.
    EXPECT_GT(StepsToPhase(scene, 9, 200), 0);
    EXPECT_EQ(Var(scene, VariableId::shots_fired), 7.0);
    EXPECT_TRUE(Instances(ObjectId::objShotImpactEffect).empty()) << "no body, no bursts";
}

TEST_F(AmbushScene, RActsInPhase9Only)
{
    gml::GMLInstance* player = Character(400, 300);
    gml::GMLInstance* piece = Put(ObjectId::objFlungPiece, 420, 310);
    Set(GlobalSlot::current_level_room, 75.0);
    Set(GlobalSlot::camera_left, 200.0);
    Set(GlobalSlot::camera_top, 100.0);
    // The phases on both sides of 9 are in the list, so a check such as "9 or later" would fail at
    // 10 or 15.
    for (double phase : {0.0, 1.0, 3.0, 7.0, 8.0, 10.0, 15.0}) {
        SCOPED_TRACE(phase);
        gml::GMLInstance* scene = SceneAt(phase);
        PressR(scene);
        EXPECT_EQ(Phase(scene), phase);
        EXPECT_EQ(X(scene), kSceneX);
        EXPECT_EQ(X(player), 400.0);
        EXPECT_FALSE(Persistent(player));
        DestroyAll(ObjectId::objAmbushScene);
        Flush();
    }
    gml::GMLInstance* scene = SceneAt(9);
    // Given a value other than 0, so that the reset by R can be seen.
    SetVar(player, VariableId::room_end_shift_x, 5.0);
    PressR(scene);
    EXPECT_EQ(Phase(scene), 10.0);
    EXPECT_EQ(Var(scene, VariableId::wait_timer), 30.0);
    for (auto [carried, x, y] :
         {std::tuple{scene, kSceneX, kSceneY}, std::tuple{player, 400.0, 300.0}, std::tuple{piece, 420.0, 310.0}}) {
        // Scene, player and piece move by the same (-480, +48), so their places relative to one
        // another are kept: the scene goes from (600, 240) to (120, 288) and the player from x 400
        // to -80. Being persistent lets them outlive the room change.
        EXPECT_EQ(X(carried), x - 480);
        EXPECT_EQ(Y(carried), y + 48);
        EXPECT_TRUE(Persistent(carried));
    }
    EXPECT_EQ(Var(player, VariableId::room_end_shift_x), 0.0);
    // The camera is shifted by the same offset, to (-280, 148), so the picture does not jump
    // against the carried instances once it is restored.
    EXPECT_EQ(Var(scene, VariableId::saved_camera_left), 200.0 - 480);
    EXPECT_EQ(Var(scene, VariableId::saved_camera_top), 100.0 + 48);
    EXPECT_EQ(Number(GlobalSlot::results_level_room), 75.0);
    PressR(scene);
    // A second shift would have put the scene at -360 and the player further off with it.
    EXPECT_EQ(X(scene), kSceneX - 480) << "a second R finds phase 10";
}

TEST_F(AmbushScene, Room79StartRestoresTheCameraAndLaysFortyTilesRoundEachBody)
{
    gml::GMLInstance* scene = SceneAt(10);
    SetVar(scene, VariableId::saved_camera_left, 160.0);
    SetVar(scene, VariableId::saved_camera_top, 148.0);
    gml::GMLInstance* bodies[] = {Put(ObjectId::objDeadBody, 300, 200), Put(ObjectId::objDeadBody, 100, 80)};
    // The event is first fired in another room, with bodies and saved camera already in place, so
    // only the room can be what stops it.
    Fire(scene, gml::kEventOther, gml::kOtherRoomStart);
    EXPECT_TRUE(DecalTiles().empty()) << "not room 79: nothing";
    EXPECT_NE(Number(GlobalSlot::camera_left), 160.0);

    Enter(ToIndex(RoomId::room_79));
    Fire(scene, gml::kEventOther, gml::kOtherRoomStart);
    EXPECT_EQ(Number(GlobalSlot::camera_left), 160.0);
    EXPECT_EQ(Number(GlobalSlot::camera_top), 148.0);
    const std::vector<gml::TileRecord*> tiles = DecalTiles();
    // Two bodies with forty tiles each.
    EXPECT_EQ(tiles.size(), 80u);
    constexpr double kLefts[] = {64, 32, 48, 64, 32, 48, 64, 64};
    constexpr double kTops[] = {0, 16, 16, 16, 32, 32, 32, 48};
    for (gml::GMLInstance* body : bodies) {
        const double kind = Var(body, VariableId::tile_kind);
        // The kind indexes the two arrays below, so it is checked with ASSERT before it is used.
        ASSERT_GE(kind, 0.0);
        ASSERT_LE(kind, 7.0);
        // The kind itself is not fixed by the test; what must hold is that left and top belong to
        // it. Kind 3, for example, takes the tile at (64, 16).
        EXPECT_EQ(Var(body, VariableId::tile_left), kLefts[static_cast<int>(kind)]);
        EXPECT_EQ(Var(body, VariableId::tile_top), kTops[static_cast<int>(kind)]);
    }
    for (const gml::TileRecord* tile : tiles) {
        EXPECT_EQ(tile->background, 4);
        EXPECT_EQ(tile->width, 16);
        // The window runs from 32 px before the body to 16 px past it on both axes: 268 to 316 and
        // 168 to 216 for the body at (300, 200). The two windows do not overlap, so a tile belongs
        // to one body only.
        const bool nearFirst = tile->x >= 268 && tile->x < 316 && tile->y >= 168 && tile->y < 216;
        const bool nearSecond = tile->x >= 68 && tile->x < 116 && tile->y >= 48 && tile->y < 96;
        EXPECT_TRUE(nearFirst || nearSecond) << tile->x << ", " << tile->y;
    }
}

TEST_F(AmbushScene, TheAftermathRunsItsConversationsAndEndsTheLevelTowardRoom67)
{
    Enter(ToIndex(RoomId::room_79));
    gml::GMLInstance* player = Character(300, 300);
    gml::GMLInstance* focus = Put(ObjectId::objSceneFigure, 200, 150);
    gml::GMLInstance* scene = SceneAt(10);
    // SceneAt skips the key press that normally leaves 30 here.
    SetVar(scene, VariableId::wait_timer, 30.0);
    Heard();

    // Phase 10: 30 steps of wait, then the track and conversation 0.
    EXPECT_EQ(StepsToPhase(scene, 11, 100), 31);
    EXPECT_EQ(HeardCount(SoundId::sound_7), 1);
    EXPECT_NE(MusicTrack().find("Screenglow.mp3"), std::string::npos) << MusicTrack();
    EXPECT_TRUE(Talking());
    // Remembered before the ten steps, because the drift is judged by comparison and not by an
    // exact amount.
    const double viewX = ViewX();
    Steps(10);
    EXPECT_LT(ViewX(), viewX) << "the camera drifts toward the marker";
    CloseDialogue();

    // Phase 11: 30 more steps, then the walker at (264, 200).
    EXPECT_EQ(StepsToPhase(scene, 12, 100), 31);
    gml::GMLInstance* walker = gml::script::first_instance(ObjectId::objSceneVisitor);
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(X(walker), 264.0);
    // Phase 12 (its first step the one that made the walker): down one
    // pixel a step to 330, then conversation 1.
    EXPECT_EQ(StepsToPhase(scene, 13, 300), 130);
    EXPECT_EQ(Y(walker), 330.0);
    EXPECT_TRUE(Talking());
    Step();
    EXPECT_NE(Angle(walker), 0.0) << "the walker turns toward the player";
    CloseDialogue();
    // Phases 13 and 14 in one step: conversation 2 at once.
    EXPECT_EQ(StepsToPhase(scene, 15, 10), 1);
    EXPECT_TRUE(Talking());
    Steps(120);
    // Repeated subtraction need not end on an exact 0, hence the tiny bound; the exit below sets
    // the volume to exactly 0.
    EXPECT_LT(Var(scene, VariableId::music_volume), 1e-9) << "faded out over 100 steps";
    EXPECT_EQ(Var(scene, VariableId::scene_done), 0.0);

    // The exit: the controller's countdown from 180 falls by 0.5 a step.
    qwv2::player::set_persistent(player, 1.0);
    // Set before the conversation is closed, because the exit begins in the very next step.
    SetVar(controller_, VariableId::leave_countdown, 180.0);
    const double top = Number(GlobalSlot::camera_top);
    CloseDialogue();
    Step();
    EXPECT_EQ(Var(scene, VariableId::scene_done), 1.0);
    EXPECT_EQ(Var(controller_, VariableId::leave_pending), 1.0);
    EXPECT_EQ(Var(controller_, VariableId::skip_temp_save), 1.0);
    EXPECT_EQ(Var(controller_, VariableId::leave_target_room), ToIndex(RoomId::room_67));
    // Two rooms are involved: the controller leaves for room 67, while the level that is recorded
    // as current is already the act title.
    EXPECT_EQ(Number(GlobalSlot::current_level_room), ToIndex(RoomId::rmActTitle));
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::act_subtitle_text)), "ASCENT");
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::act_label)), "Second Act");
    EXPECT_FALSE(Persistent(player));
    EXPECT_FALSE(Alive(focus, ObjectId::objSceneFigure));
    EXPECT_EQ(Var(scene, VariableId::music_volume), 0.0);
    // Taking 180 down by 0.5 a step needs 360 steps, so the room changes some 30 steps after that
    // point and not at once. The Step above was the first of the 390.
    EXPECT_EQ(StepsUntilRoom(ToIndex(RoomId::room_67), 1000), 389) << "room 67 on the 390th step of the exit";
    EXPECT_LT(Number(GlobalSlot::camera_top), top - 300) << "the camera scrolled up";
    // The tolerance absorbs the rounding of many additions of 0.01.
    EXPECT_NEAR(Var(scene, VariableId::scroll_speed), 2.0, 0.01) << "sped up by 0.01 a step to 2";
}

}  // namespace ambush_scene_test
