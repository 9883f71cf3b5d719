// Every talker's and director's scene from its room's start to its end with
// the real dialogue controller, each page answered with a press: the
// dialogues each one runs, and how its scene ends (the controls back, the
// exit open, the characters handed over). One row a scene.
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/worlds/TalkWorld.h"

namespace qwv2 {
// These are defined elsewhere; the declarations have to repeat their namespace and signature
// exactly, or the table of homes below fails to link.
SubsystemTables level_props_pieces_registrations();
SubsystemTables static_props_registrations();
SubsystemTables static_props_shared_users_registrations();
SubsystemTables story_actors_registrations();
SubsystemTables story_cars_registrations();
SubsystemTables story_directors_registrations();
SubsystemTables story_talkers_registrations();
}  // namespace qwv2

namespace scenes_played_test {

using namespace talkworld;

// Declared ahead because the two types refer to each other: the fixture's parameter is a pointer
// to a scene, and a scene's setup takes the fixture. A pointer is enough while the type is still
// incomplete.
struct PlayedScene;

// The registrations handed to the world for these scenes. An object whose own subsystem is not
// among them can stay inert, and a row that needs such an object to act does its work in its
// `each`.
constexpr qwv2::SubsystemTablesFunction kScenesPlayedHomes[] = {&qwv2::level_props_pieces_registrations,
                                                                &qwv2::static_props_registrations,
                                                                &qwv2::static_props_shared_users_registrations,
                                                                &qwv2::story_actors_registrations,
                                                                &qwv2::story_cars_registrations,
                                                                &qwv2::story_directors_registrations,
                                                                &qwv2::story_talkers_registrations};

// GoogleTest builds a new fixture for each row, and the parameter is a pointer into kScenes, so no
// scene is copied. The rows' lambdas are not members, so the helpers they call must be made public
// here; they call them as ScenesPlayed::Put and the like without an object, so these must also be
// static.
class ScenesPlayed : public TalkWorld, public testing::WithParamInterface<const PlayedScene*> {
public:
    ScenesPlayed() : TalkWorld(kScenesPlayedHomes) {}
    // The scenes' rows place their instances through these.
    using controllertest::ControllerRoom::DestroyAll;
    using controllertest::ControllerRoom::Instances;
    using DialogueWorld::Tick;
    using exitworld::SceneLevelRoom::Put;
    using exitworld::SceneLevelRoom::PutPlayer;
    using TalkWorld::Player;
    using TalkWorld::PutView;
};

// One row of the table. The test calls setup once, then `each` and done in turn until done holds,
// then check. The pointer setup returns goes unchanged to all three, so that instance must stay
// usable until check has run, even where a row ignores it.
struct PlayedScene {
    const char* name;
    // Zero enters the plain room instead of one made with dialogues. It can be larger than the
    // number shown: the zone talker has 17 in the content and shows 7.
    int contentNeeded;  // the room's content holds dialogues 0 to this - 1
    // Places the scene; the instance whose state ends it.
    std::function<gml::GMLInstance*(ScenesPlayed&)> setup;
    // Asked again and again, so it should only read. It may look at the world instead of the
    // instance, as the rows do that end on the exit opening or on a new character.
    std::function<bool(gml::GMLInstance*)> done;
    // Compared for equality, so a dialogue skipped and a dialogue shown twice both fail the row.
    int dialogues;  // the dialogues shown on the way
    // What holds at the end.
    std::function<void(gml::GMLInstance*)> check;
    // Work a test does for the objects this world leaves inert (their own
    // subsystems), once a tick.
    std::function<void(gml::GMLInstance*)> each = nullptr;
};

// States are small whole numbers, which a double holds exactly, so the rows can compare them with
// == and no tolerance.
double StateOf(gml::GMLInstance* i) { return gml::script::get(i, VariableId::scene_state); }
// Looked up afresh on each call and not kept, because some scenes replace the player's object
// midway. The result can be null while there is no player.
gml::GMLInstance* FirstPlayer() { return gml::script::first_instance(ObjectId::objPlayerParent); }
// Passes the lookup on without a null check, so it belongs only in rows that still have a player
// at their end.
double PlayerControl() { return gml::script::get(FirstPlayer(), VariableId::control_enabled); }
// The test sets this global to 0 before setup, so a 1 read later was set during the row.
double ExitOpen() { return gml::script::global_number(GlobalSlot::level_exit_open); }
bool Has(ObjectId object) { return gml::script::exists(object); }

// Of a row's two bare numbers, the one after the name is contentNeeded and the one after done is
// dialogues. The tests hold pointers to these rows, so the array has to keep static storage.
const PlayedScene kScenes[] = {
    {"speaker camera host", 10,
     [](ScenesPlayed&) {
         ScenesPlayed::Player(300, 200);
         return ScenesPlayed::Put(ObjectId::objSceneSpeakerCameraHost, 200, 200);
     },
     [](gml::GMLInstance* s) { return StateOf(s) == 11; }, 10,
     [](gml::GMLInstance*) { EXPECT_EQ(PlayerControl(), 1); }},
    {"conversation director", 10,
     [](ScenesPlayed&) {
         ScenesPlayed::Player(300, 200);
         return ScenesPlayed::Put(ObjectId::objSceneConversationDirector, 200, 200);
     },
     [](gml::GMLInstance* s) { return StateOf(s) == 11; }, 10,
     [](gml::GMLInstance*) { EXPECT_EQ(PlayerControl(), 1); }},
    {"spot character", 9,
     [](ScenesPlayed&) {
         ScenesPlayed::Player(208, 305);
         return ScenesPlayed::Put(ObjectId::objSpotDialogueCharacter, 208, 260);
     },
     [](gml::GMLInstance* s) { return StateOf(s) == 10; }, 9,
     [](gml::GMLInstance* s) {
         EXPECT_EQ(PlayerControl(), 1);
         EXPECT_EQ(gml::script::get(s, Builtin::image_index), 0);
     }},
    {"marked talker", 6,
     [](ScenesPlayed&) {
         ScenesPlayed::Player(318, 160);
         return ScenesPlayed::Put(ObjectId::objMarkedSceneTalker, 318, 120);
     },
     [](gml::GMLInstance* s) { return StateOf(s) == 6 && !gml::script::exists(ObjectId::objDialogueController); }, 6,
     [](gml::GMLInstance*) {
         // Done holds as soon as the state is 6 and the dialogue controller is gone; one more tick
         // runs before the control is read.
         ScenesPlayed::Tick(false);
         EXPECT_EQ(PlayerControl(), 1);
     }},
    {"conversation trigger", 12,
     [](ScenesPlayed&) {
         ScenesPlayed::Player(430, 80);
         ScenesPlayed::Put(ObjectId::objConversationMarkerProp, 430, 40);
         ScenesPlayed::Put(ObjectId::objArrivalCar, 200, 200);
         return ScenesPlayed::Put(ObjectId::objSceneConversationTrigger, 0, 0);
     },
     [](gml::GMLInstance*) { return ExitOpen() == 1; }, 12,
     [](gml::GMLInstance* s) {
         // Done watched only the exit flag, so the state is pinned here: the exit must open with
         // the trigger in state 12, not earlier in the scene.
         EXPECT_EQ(StateOf(s), 12);
         EXPECT_EQ(PlayerControl(), 1);
         gml::GMLInstance* car = gml::script::first_instance(ObjectId::objArrivalCar);
         EXPECT_EQ(gml::script::get(car, Builtin::sprite_index), ToIndex(SpriteId::sprite_392));
         EXPECT_EQ(gml::script::get(car, Builtin::image_index), 0) << "the door shut";
     }},
    {"gate keeper", 13,
     [](ScenesPlayed&) {
         ScenesPlayed::Player(500, 200);
         ScenesPlayed::Put(ObjectId::objSceneUnlockedPickup, 100, 100);
         gml::GMLInstance* door = ScenesPlayed::Put(ObjectId::objSceneGateDoorA, 700, 100);
         // Made solid by hand, so that the 0 at the end can only come from a change during the
         // scene.
         gml::script::set(door, Builtin::solid, 1);
         gml::GMLInstance* keeper = ScenesPlayed::Put(ObjectId::objGateKeeperTalker, 600, 200);
         gml::script::set(keeper, Builtin::sprite_index, ToIndex(SpriteId::sprite_2079));
         return keeper;
     },
     [](gml::GMLInstance* s) { return StateOf(s) == 14; }, 13,
     [](gml::GMLInstance* s) {
         EXPECT_EQ(PlayerControl(), 1);
         // The same variable is checked on two objects with opposite results: 1 on the pickup, 0
         // on the keeper.
         EXPECT_EQ(
             gml::script::get(gml::script::first_instance(ObjectId::objSceneUnlockedPickup), VariableId::trigger_mode),
             1);
         EXPECT_EQ(gml::script::get(gml::script::first_instance(ObjectId::objSceneGateDoorA), Builtin::solid), 0);
         EXPECT_EQ(gml::script::get(s, VariableId::trigger_mode), 0) << "the marker out";
     }},
    {"crowd dispersal talker", 11,
     [](ScenesPlayed&) {
         ScenesPlayed::Player(400, 500);
         return ScenesPlayed::Put(ObjectId::objCrowdDispersalTalker, 400, 440);
     },
     [](gml::GMLInstance* s) { return StateOf(s) == 12; }, 11,
     [](gml::GMLInstance*) {
         EXPECT_EQ(PlayerControl(), 1);
         EXPECT_EQ(ExitOpen(), 1);
         EXPECT_TRUE(Has(ObjectId::objLevelClearBanner));
     }},
    {"rise director", 1,
     [](ScenesPlayed&) {
         ScenesPlayed::Player(300, 200);
         ScenesPlayed::Put(ObjectId::objTwinColliderA, 100, 100);
         return ScenesPlayed::Put(ObjectId::objRiseSceneDirector, 200, 200);
     },
     [](gml::GMLInstance* s) { return StateOf(s) == 2; }, 1,
     [](gml::GMLInstance*) {
         EXPECT_EQ(PlayerControl(), 1);
         EXPECT_EQ(gml::script::get(FirstPlayer(), Builtin::sprite_index), ToIndex(SpriteId::sprPreviewHeir));
         // A lower bound, so the collider's animation may already be past frame 19 when the scene
         // ends; 18.9 would still fail.
         EXPECT_GE(gml::script::get(gml::script::first_instance(ObjectId::objTwinColliderA), Builtin::image_index), 19);
     }},
    {"approaching talker", 14,
     [](ScenesPlayed&) {
         gml::GMLInstance* figure = ScenesPlayed::Put(ObjectId::objSceneStandingFigure, 300, 100);
         // Holds the figure on one frame while it waits to be replaced.
         gml::script::set(figure, Builtin::image_speed, 0);
         return ScenesPlayed::Put(ObjectId::objApproachingTalker, 300, 200);
     },
     [](gml::GMLInstance*) { return Has(ObjectId::objPlayableHeir); }, 14,
     [](gml::GMLInstance* s) {
         EXPECT_FALSE(Has(ObjectId::objSceneStandingFigure));
         EXPECT_EQ(ExitOpen(), 1);
         // The talker starts at y 200 and the figure stands at y 100, so the stop is at 100 + 32 =
         // 132, after 68 pixels of climbing.
         EXPECT_EQ(gml::script::get(s, Builtin::y), 132) << "stopped 32 px below the figure";
     }},
    {"zone talker", 17,
     [](ScenesPlayed&) {
         // The two counts differ in this row: the content holds dialogues 0 to 16, and 7 of them
         // are expected on the way.
         ScenesPlayed::Put(ObjectId::objSceneWeaponRack, 100, 100);
         ScenesPlayed::Player(360, 135);
         return ScenesPlayed::Put(ObjectId::objSceneZoneTalker, 360, 100);
     },
     [](gml::GMLInstance* s) { return StateOf(s) == 8; }, 7,
     [](gml::GMLInstance*) {
         EXPECT_EQ(PlayerControl(), 1);
         EXPECT_EQ(
             gml::script::get(gml::script::first_instance(ObjectId::objSceneWeaponRack), VariableId::trigger_mode), 1);
     }},
    {"facing talker", 7,
     [](ScenesPlayed&) {
         ScenesPlayed::Put(ObjectId::objSceneWeaponRack, 100, 100);
         // Level with the talker and 40 pixels to its right, so the direction from talker to
         // player is exactly 0 degrees, the angle checked at the end. Moving either one off y 200
         // changes that angle.
         ScenesPlayed::Player(340, 200);
         return ScenesPlayed::Put(ObjectId::objSceneFacingTalker, 300, 200);
     },
     [](gml::GMLInstance* s) { return gml::script::get(s, VariableId::talk_index) == 10; }, 7,
     [](gml::GMLInstance* s) {
         // Done waited for talk_index 10 although 7 dialogues are shown, so in this scene the
         // index is not a count of dialogues.
         EXPECT_EQ(PlayerControl(), 1);
         EXPECT_EQ(gml::script::get(s, Builtin::image_angle), 0) << "turned to face the player exactly";
     }},
    {"cleared-room talker", 5,
     [](ScenesPlayed&) {
         ScenesPlayed::Player(300, 240);
         return ScenesPlayed::Put(ObjectId::objClearedRoomTalker, 300, 200);
     },
     [](gml::GMLInstance* s) { return StateOf(s) == 8 && !gml::script::exists(ObjectId::objDialogueController); }, 5,
     [](gml::GMLInstance* s) {
         // Done already required the dialogue controller to be gone as well as state 8, and the
         // control must be back by then without a further tick.
         EXPECT_EQ(PlayerControl(), 1);
         EXPECT_EQ(gml::script::get(s, Builtin::visible), 1);
     }},
    {"character handover talker", 6,
     [](ScenesPlayed&) {
         // Placed by its object, not through Player, because the check asks whether this very
         // object has gone.
         ScenesPlayed::PutPlayer(ObjectId::objPlayerTurner, 320, 400, 1);
         ScenesPlayed::Put(ObjectId::objWaitingCharacterFigure, 200, 300);
         ScenesPlayed::Put(ObjectId::objRoomStartController, 0, 0);
         return ScenesPlayed::Put(ObjectId::objCharacterHandoverTalker, 320, 300);
     },
     [](gml::GMLInstance* s) { return StateOf(s) == 5; }, 6,
     [](gml::GMLInstance*) {
         // The handover is read from which objects exist: the old player and the waiting figure
         // are gone and the new character is there. The variant global must agree with it.
         EXPECT_FALSE(Has(ObjectId::objPlayerTurner));
         EXPECT_FALSE(Has(ObjectId::objWaitingCharacterFigure));
         EXPECT_TRUE(Has(ObjectId::objPlayableHeir));
         EXPECT_EQ(gml::script::global_number(GlobalSlot::character_variant), 15);
     }},
    {"armed guard talker", 6,
     [](ScenesPlayed&) {
         ScenesPlayed::Player(300, 230);
         gml::GMLInstance* guard = ScenesPlayed::Put(ObjectId::objArmedGuardTalker, 300, 200);
         // Starts on a different sprite from the one checked at the end, so the final 1889 shows
         // that the guard changed.
         gml::script::set(guard, Builtin::sprite_index, ToIndex(SpriteId::sprite_1890));
         return guard;
     },
     [](gml::GMLInstance* s) { return StateOf(s) == 7; }, 6,
     [](gml::GMLInstance* s) {
         EXPECT_EQ(PlayerControl(), 1);
         EXPECT_EQ(ExitOpen(), 1);
         // The 76 counts from the guard's y: 200 + 76 = 276. The player starts at 230, so it has
         // to walk at least 46 pixels down; a step past the line still passes.
         EXPECT_GE(gml::script::get(FirstPlayer(), Builtin::y), 276) << "walked down to y + 76";
         EXPECT_EQ(gml::script::get(s, Builtin::sprite_index), ToIndex(SpriteId::sprite_1889)) << "risen";
     }},
    {"wake-up director", 17,
     [](ScenesPlayed&) {
         ScenesPlayed::Put(ObjectId::objWakeUpTalkerA, 200, 100);
         ScenesPlayed::Put(ObjectId::objWakeUpTalkerB, 260, 100);
         ScenesPlayed::Put(ObjectId::objWakeUpTalkerC, 320, 100);
         gml::GMLInstance* sleeper = ScenesPlayed::Put(ObjectId::objWakeUpSleeper, 400, 200);
         // This sprite is also what `each` tests for, so the two must stay the same or the sleeper
         // is no longer held still.
         gml::script::set(sleeper, Builtin::sprite_index, ToIndex(SpriteId::sprite_1719));
         gml::script::set(sleeper, Builtin::image_speed, 0);
         ScenesPlayed::PutView(0, 30);
         return ScenesPlayed::Put(ObjectId::objWakeUpSceneDirector, 100, 100);
     },
     [](gml::GMLInstance* s) { return StateOf(s) == 24; }, 17,
     [](gml::GMLInstance*) {
         EXPECT_FALSE(Has(ObjectId::objWakeUpSleeper));
         gml::GMLInstance* character = gml::script::first_instance(ObjectId::objPlayableG);
         // Stops before a null is read below. An ASSERT returns only from this lambda, which is
         // why check has to return void.
         ASSERT_NE(character, nullptr);
         // The sleeper was placed at (400, 200), so the character appears 62 pixels to the right
         // of it and 36 below.
         EXPECT_EQ(gml::script::get(character, Builtin::x), 462);
         EXPECT_EQ(gml::script::get(character, Builtin::y), 236);
     },
     // The sleeper's own animation end stops it while it lies.
     [](gml::GMLInstance*) {
         // The sleeper is gone by the end of the scene, so the lookup can be null. The sprite test
         // limits the hold to the lying pose; once the sprite changes, its animation runs freely.
         if (gml::GMLInstance* s = gml::script::first_instance(ObjectId::objWakeUpSleeper))
             if (gml::script::get(s, Builtin::sprite_index) == ToIndex(SpriteId::sprite_1719))
                 gml::script::set(s, Builtin::image_speed, 0);
     }},
    {"red-pulse director", 3,
     [](ScenesPlayed&) {
         ScenesPlayed::Put(ObjectId::objSceneWalkerVictim, 300, 200);
         ScenesPlayed::Put(ObjectId::objSceneShooter, 100, 300);
         gml::GMLInstance* armed = ScenesPlayed::Put(ObjectId::objRedPulseWalkerFigure, 200, 200);
         gml::script::set(armed, Builtin::sprite_index, ToIndex(SpriteId::sprite_3051));
         ScenesPlayed::Put(ObjectId::objRedPulseStruckFigure, 360, 300);
         ScenesPlayed::Put(ObjectId::objRedPulseDevice, 330, 300);
         // Placed only to be removed: without an enemy in the room at the start, the check that
         // none is left would prove nothing.
         ScenesPlayed::Put(ObjectId::objEnemyParent, 500, 500);
         ScenesPlayed::Player(300, 250);
         return ScenesPlayed::Put(ObjectId::objRedPulseSceneDirector, 0, 0);
     },
     [](gml::GMLInstance* s) { return StateOf(s) == 10; }, 3,
     [](gml::GMLInstance* s) {
         EXPECT_EQ(PlayerControl(), 1);
         EXPECT_FALSE(Has(ObjectId::objEnemyParent)) << "every enemy removed";
         EXPECT_EQ(gml::script::get(s, VariableId::red_pulse_on), 1);
         EXPECT_EQ(gml::script::get(gml::script::first_instance(ObjectId::objRedPulseDevice), VariableId::trigger_mode),
                   1);
         EXPECT_TRUE(Has(ObjectId::objDroppedWeapon)) << "the armed figure dropped its weapon";
         // A minimum, not an exact count, so more pieces still pass. The cast keeps the comparison
         // between signed numbers.
         EXPECT_GE(static_cast<int>(ScenesPlayed::Instances(ObjectId::objGorePiece).size()), 10) << "the victim burst";
     }},
    {"walk-up director", 1,
     [](ScenesPlayed&) {
         ScenesPlayed::Player(300, 340);
         ScenesPlayed::Put(ObjectId::object_1838, 300, 200);
         ScenesPlayed::Put(ObjectId::object_1840, 250, 250);
         ScenesPlayed::Put(ObjectId::object_1841, 350, 250);
         return ScenesPlayed::Put(ObjectId::objWalkUpSceneDirector, 0, 0);
     },
     [](gml::GMLInstance*) {
         // The setup does not place the game controller; the row relies on the world having one.
         // The scene ends when the controller's target becomes room 207.
         gml::GMLInstance* game = gml::script::first_instance(ObjectId::objGameController);
         return gml::script::get(game, VariableId::transition_room) == ToIndex(RoomId::room_207);
     },
     1,
     [](gml::GMLInstance* s) {
         // Done looked only at the target room, so the director's own state is pinned here.
         EXPECT_EQ(StateOf(s), 4);
         // From y 340 to 304, a walk of 36 pixels.
         EXPECT_EQ(gml::script::get(FirstPlayer(), Builtin::y), 304) << "walked up to y 304";
         EXPECT_FALSE(Has(ObjectId::object_1840));
         EXPECT_FALSE(Has(ObjectId::object_1841));
         // Two corpses, the same number as the two objects that must be gone.
         EXPECT_EQ(static_cast<int>(ScenesPlayed::Instances(ObjectId::objEnemyCorpse).size()), 2);
         gml::GMLInstance* game = gml::script::first_instance(ObjectId::objGameController);
         EXPECT_EQ(gml::script::get(game, VariableId::transition_state), 1);
         EXPECT_EQ(gml::script::get(game, VariableId::keep_temp_save), 1);
     },
     // The dialogue's cue as its line sets it on the game controller.
     [](gml::GMLInstance*) {
         // Set again on each poll while the dialogue controller exists, and before done is asked;
         // once the controller is gone the row leaves the variable alone.
         if (gml::script::exists(ObjectId::objDialogueController))
             gml::script::set(gml::script::first_instance(ObjectId::objGameController), VariableId::scene_cue_sprite,
                              ToIndex(SpriteId::sprite_3196));
     }},
    {"character swap director", 10,
     [](ScenesPlayed&) {
         ScenesPlayed::Player(400, 112);
         // Two pixels left of the player's start and at the same height.
         ScenesPlayed::Put(ObjectId::objSwapMarker, 398, 112);
         ScenesPlayed::Put(ObjectId::objSceneInteractPointA, 200, 300);
         ScenesPlayed::Put(ObjectId::object_2198, 520, 150);
         return ScenesPlayed::Put(ObjectId::objCharacterSwapDirector, 0, 0);
     },
     [](gml::GMLInstance* s) { return StateOf(s) == 15; }, 10,
     [](gml::GMLInstance*) {
         EXPECT_EQ(ExitOpen(), 1);
         // The scene swaps the character twice, so both sides are checked: the first is the player
         // again, and the second is no longer a player but a figure with its own object and
         // sprite.
         EXPECT_TRUE(Has(ObjectId::objPlayerTurner)) << "the first character back in the figure's place";
         EXPECT_FALSE(Has(ObjectId::objPlayerWalker));
         gml::GMLInstance* left = gml::script::first_instance(ObjectId::objDoorPusher);
         ASSERT_NE(left, nullptr) << "the second character left behind as a figure";
         EXPECT_EQ(gml::script::get(left, Builtin::sprite_index), ToIndex(SpriteId::sprite_2790));
     },
     // The player uses the interaction point, then walks into the zone.
     [](gml::GMLInstance* s) {
         // Removing the point stands in for its use. It waits for state 6, so the scene has to get
         // that far by itself.
         if (StateOf(s) == 6) ScenesPlayed::DestroyAll(ObjectId::objSceneInteractPointA);
         // Puts the player straight at (450, 220) on each poll from state 7 on, without a walk.
         // The player is looked up anew because the swap changes its object, and tested for null
         // because there may be none at that moment.
         if (StateOf(s) >= 7 && FirstPlayer() != nullptr) {
             gml::script::set(FirstPlayer(), Builtin::x, 450);
             gml::script::set(FirstPlayer(), Builtin::y, 220);
         }
     }},
    {"cue director", 0,
     [](ScenesPlayed&) {
         ScenesPlayed::Put(ObjectId::objSceneWalkingPlayer, 300, 200);
         gml::GMLInstance* usable = ScenesPlayed::Put(ObjectId::objSceneUsableObject, 100, 100);
         gml::script::set(usable, Builtin::sprite_index, ToIndex(SpriteId::sprite_3214));
         return ScenesPlayed::Put(ObjectId::objSceneCueDirector, 0, 0);
     },
     [](gml::GMLInstance* s) { return StateOf(s) == 1; }, 0,
     [](gml::GMLInstance*) {
         gml::GMLInstance* next = gml::script::first_instance(ObjectId::objSceneFollowUpController);
         // The follow-up controller is not part of the setup, so finding one shows that the scene
         // made it; its place is read only once it is known to exist.
         ASSERT_NE(next, nullptr);
         EXPECT_EQ(gml::script::get(next, Builtin::x), 208);
         EXPECT_EQ(gml::script::get(next, Builtin::y), 272);
     }},
    {"departing figure", 0,
     [](ScenesPlayed&) {
         ScenesPlayed::Player(300, 200);
         return ScenesPlayed::Put(ObjectId::objSceneDepartingFigure, 300, 700);
     },
     [](gml::GMLInstance* s) { return gml::script::get(s, VariableId::arrival_state) == 1; }, 0,
     [](gml::GMLInstance* s) {
         EXPECT_EQ(PlayerControl(), 1);
         // From (300, 700) to (360, 760): 60 pixels down and 60 to the right.
         EXPECT_EQ(gml::script::get(s, Builtin::y), 760);
         EXPECT_EQ(gml::script::get(s, Builtin::x), 360);
         EXPECT_EQ(gml::script::get(s, Builtin::image_angle), 90);
     }},
};

// The order matters: the room is entered first, then the exit flag is cleared, then the scene is
// placed, so that neither the room change nor an old flag disturbs what setup has put there.
TEST_P(ScenesPlayed, FromItsStartToItsEnd)
{
    const PlayedScene& scene = *GetParam();
    if (scene.contentNeeded > 0) EnterWithDialogues(scene.contentNeeded);
    else Enter(kPlainRoom);
    // A 1 left in the global would end the conversation trigger's row at its first poll and let
    // the other rows' exit checks pass without the scene opening anything.
    Set(GlobalSlot::level_exit_open, 0);
    gml::GMLInstance* self = scene.setup(*this);
    // The limit is generous, as it covers whole scenes with their walks and waits; it only keeps a
    // stuck scene from running forever.
    const int ticks = AnswerUntil(
        [&] {
            // Most rows have no `each`, and an empty std::function tests false. It runs before
            // done, so its work is in place when the end is judged.
            if (scene.each) scene.each(self);
            return scene.done(self);
        },
        20000);
    // Fatal, so that check does not run on a scene that stopped halfway and report failures that
    // only follow from that.
    ASSERT_GT(ticks, 0) << "the scene did not end";
    // Not fatal: check still runs after a wrong count, and one run shows both results.
    EXPECT_EQ(dialogues_, scene.dialogues);
    scene.check(self);
}

// kScenes stands earlier in this file, so it is initialised before any static initialiser further
// down can call this.
std::vector<const PlayedScene*> AllScenes()
{
    std::vector<const PlayedScene*> all;
    // The loop variable must be a reference. With a copy, all the pointers would point at a local
    // that is gone after the loop.
    for (const PlayedScene& scene : kScenes) all.push_back(&scene);
    return all;
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScenesPlayed, testing::ValuesIn(AllScenes()),
                         [](const testing::TestParamInfo<const PlayedScene*>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and needs each to be different. "cleared-room talker" becomes
                             // "clearedroomtalker", so two rows must not differ only in spaces or
                             // hyphens.
                             std::string name;
                             // The cast is needed because isalnum is undefined for negative
                             // values, which a plain char can hold.
                             for (const char* c = info.param->name; *c != 0; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace scenes_played_test
