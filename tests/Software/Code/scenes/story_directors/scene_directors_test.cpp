// The scene directors' edges with the real dialogue controller: the
// red-pulse scene starts below 64 px and not at 64, a victim at 89.9
// degrees does not satisfy the strike, and the shooter fires once, in the
// eleventh step of its animation; the handover talker starts only for its
// own character; and, one row each, a director whose partner is missing
// waits without reading it (the wake-up talkers and sleeper, the red-pulse
// actors, the swap scene's figure, the walk-up props, the player).
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/worlds/TalkWorld.h"

namespace qwv2 {
// Puts the directors and their partners into a headless room, advances it with Tick or UpdateStep
// and reads the directors' state variables back. The single tests share one fixture that places
// the red-pulse actors, and the table at the end drives a parameterised fixture whose rows each
// build a scene with one partner left out. Tests enter a room first, then put down instances, then
// may force scene_state to jump to the stage they are about. Between passes or replacements,
// destroys are followed by a Flush before the next step.
SubsystemTables static_props_registrations();
SubsystemTables static_props_shared_users_registrations();
SubsystemTables story_actors_registrations();
SubsystemTables story_cars_registrations();
SubsystemTables story_directors_registrations();
SubsystemTables story_talkers_registrations();
}  // namespace qwv2

namespace scene_directors_test {

using namespace talkworld;

// These are pointers to functions, so the array itself registers nothing; it takes effect when the
// fixture's constructor hands it to TalkWorld.
constexpr qwv2::SubsystemTablesFunction kDirectorsHomes[] = {
    &qwv2::static_props_registrations,    &qwv2::static_props_shared_users_registrations,
    &qwv2::story_actors_registrations,    &qwv2::story_cars_registrations,
    &qwv2::story_directors_registrations, &qwv2::story_talkers_registrations};

class Directors : public TalkWorld {
protected:
    Directors() : TalkWorld(kDirectorsHomes) {}
    // The red-pulse room's actors: the victim at (300, 200), the shooter,
    // the armed figure, the struck figure and the device.
    gml::GMLInstance* PutRedPulseScene()
    {
        victim_ = Put(ObjectId::objSceneWalkerVictim, 300, 200);
        shooter_ = Put(ObjectId::objSceneShooter, 100, 300);
        Put(ObjectId::objRedPulseWalkerFigure, 200, 200);
        struck_ = Put(ObjectId::objRedPulseStruckFigure, 360, 300);
        device_ = Put(ObjectId::objRedPulseDevice, 330, 300);
        // The director goes down last, after the actors it works with, and is the one returned.
        // The armed figure has no field, because no test here reads it back.
        return Put(ObjectId::objRedPulseSceneDirector, 0, 0);
    }
    // These are plain pointers without ownership, null until PutRedPulseScene runs and overwritten
    // by each later call. After a DestroyAll of the actors they must not be read until the scene
    // is put down again.
    gml::GMLInstance* victim_ = nullptr;
    gml::GMLInstance* shooter_ = nullptr;
    gml::GMLInstance* struck_ = nullptr;
    gml::GMLInstance* device_ = nullptr;
};

TEST_F(Directors, TheRedPulseSceneStartsBelow64PxAndNotAt64)
{
    struct Case {
        double distance;
        bool starts;
    };
    constexpr Case kCases[] = {{64, false}, {63.9, true}, {80, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.distance);
        EnterWithDialogues(3);
        gml::GMLInstance* director = PutRedPulseScene();
        // The player stands on the victim's own row, so the distance is purely horizontal: 63.9
        // puts it at x 363.9 against the victim's 300, with no rounding from a diagonal.
        gml::GMLInstance* player = Player(300 + c.distance, 200);
        // The view starts at x 0, so a ViewX other than 0 after the tick can only come from the
        // scene pulling the camera.
        PutView(0, 0);
        Tick(false);
        EXPECT_EQ(State(director), c.starts ? 1.0 : 0.0);
        EXPECT_EQ(Talking(), c.starts);
        EXPECT_EQ(Control(player), c.starts ? 0.0 : 1.0);
        if (c.starts) {
            EXPECT_NE(ViewX(), 0.0) << "stage 1 pulls the camera in the step stage 0 started the talk";
            // The armed figure is at (200, 200) and the player at (363.9, 200), so the direction
            // is due left and comes out as exactly 180.
            EXPECT_EQ(Var(player, VariableId::aim_direction), 180.0) << "turned toward the armed figure";
        }
        // The cases share one world. Without this clearing, the next case would have the earlier
        // director and actors beside its own, and a dialogue still open.
        CloseDialogue();
        DestroyAll(ObjectId::objPlayerParent);
        for (ObjectId o :
             {ObjectId::objSceneWalkerVictim, ObjectId::objSceneShooter, ObjectId::objRedPulseWalkerFigure,
              ObjectId::objRedPulseStruckFigure, ObjectId::objRedPulseDevice, ObjectId::objRedPulseSceneDirector})
            DestroyAll(o);
        Flush();
    }
}

TEST_F(Directors, AVictimAt89Point9DegreesDoesNotSatisfyTheStrike)
{
    EnterWithDialogues(3);
    gml::GMLInstance* director = PutRedPulseScene();
    // The player is about 360 px from the victim's first place, well outside the 64 px that start
    // the scene.
    Player(500, 500);
    // In place at the device, the struck figure near: only the angle decides.
    SetVar(director, VariableId::scene_state, 7);
    // With no steps left to wait, a delay cannot be what holds state 7 in the first step.
    SetVar(director, VariableId::wait_steps, 0);
    MoveTo(victim_, 360, 256);
    MoveTo(struck_, 346, 290);
    // The angle is only 0.1 degrees short, so a comparison with even a small tolerance would let
    // the strike through in the first step and fail the test.
    gml::script::set(victim_, Builtin::image_angle, 89.9);
    // The director turns the victim to 90 exactly in that step, and strikes
    // only in a later one.
    UpdateStep();
    // The angle is judged as it was before this step's turn: the step ends at 90 with the state
    // still 7, and the next step finds 90 and moves on to 8.
    EXPECT_EQ(State(director), 7.0);
    EXPECT_EQ(gml::script::get(victim_, Builtin::image_angle), 90.0);
    UpdateStep();
    EXPECT_EQ(State(director), 8.0) << "at 90 exactly the strike comes";
    EXPECT_EQ(Var(device_, VariableId::trigger_mode), 1.0);
    EXPECT_EQ(gml::script::get(victim_, Builtin::sprite_index), ToIndex(SpriteId::sprite_3081));
}

TEST_F(Directors, TheShooterFiresOnceInTheEleventhStepOfItsAnimation)
{
    Enter(kPlainRoom);
    // Both shooters are the same object and differ only in trigger_mode, so the idle one shows
    // that the animation waits for the trigger.
    gml::GMLInstance* idle = Put(ObjectId::objSceneShooter, 300, 200);
    gml::GMLInstance* shooter = Put(ObjectId::objSceneShooter, 100, 200);
    SetVar(shooter, VariableId::trigger_mode, 1);
    std::vector<int> shots;
    for (int step = 1; step <= 60; ++step) {
        const size_t before = Instances(ObjectId::objEnemyBullet).size();
        UpdateStep();
        // Steps are counted from 1 and recorded when the number of bullets has grown across the
        // step, so the list holds the steps of firing and not the number of bullets.
        if (Instances(ObjectId::objEnemyBullet).size() > before) shots.push_back(step);
    }
    // The braces make a list with the single element 11; a second shot within the 60 steps would
    // add an element and break the equality.
    EXPECT_EQ(shots, std::vector<int>{11});
    EXPECT_GE(gml::script::get(shooter, Builtin::image_index), 8.0);
    EXPECT_EQ(gml::script::get(idle, Builtin::image_index), 0.0) << "never triggered: still on its first frame";
}

TEST_F(Directors, TheHandoverStartsOnlyForItsOwnCharacter)
{
    EnterWithDialogues(6);
    gml::GMLInstance* talker = Put(ObjectId::objCharacterHandoverTalker, 320, 300);
    // The wrong character stands at the very spot the right one takes later, so the kind of
    // character is the only thing that differs between the two halves.
    gml::GMLInstance* other = PutPlayer(ObjectId::objPlayableHeir, 320, 400, 1);
    Ticks(5);
    EXPECT_EQ(State(talker), 0.0) << "another playable character in the zone";
    EXPECT_EQ(Control(other), 1.0);
    gml::instance_destroy(other);
    Flush();
    PutPlayer(ObjectId::objPlayerTurner, 320, 400, 1);
    Tick(false);
    EXPECT_EQ(State(talker), 1.0);
}

TEST_F(Directors, TheWakeUpSceneGoesOnOnceItsMissingTalkerComes)
{
    EnterWithDialogues(17);
    for (ObjectId o : {ObjectId::objWakeUpTalkerB, ObjectId::objWakeUpTalkerC, ObjectId::objWakeUpSleeper})
        Put(o, 300, 200);
    gml::GMLInstance* director = Put(ObjectId::objWakeUpSceneDirector, 100, 100);
    Flush();
    // Talker A's first line (state 3) is read through, and the scene holds.
    EXPECT_EQ(AnswerUntil([&] { return State(director) > 3; }, 600), -1);
    EXPECT_EQ(State(director), 3.0);
    EXPECT_FALSE(Talking()) << "no later dialogue is started without the talker";
    Put(ObjectId::objWakeUpTalkerA, 200, 200);
    // One tick is enough, which shows that the director looks for the talker again while it waits
    // and does not settle on its first failed search.
    Tick(false);
    EXPECT_EQ(State(director), 4.0);
    EXPECT_TRUE(Talking()) << "dialogue 3 starts once the talker is there";
}

// ---- Partners missing: the scene waits ---------------------------------------

struct MissingPartner {
    // The test's name is made from the letters and digits of this text, so two rows must not
    // differ in spaces or punctuation alone.
    const char* name;
    int content;
    // The fixture comes in as an argument because the table exists before a test object does.
    std::function<gml::GMLInstance*(Directors&)> setup;  // the director, its partner left out
    double waitState;                                    // where it waits
    // Rows watch scene_state unless they name another variable, as the conversation host does with
    // dialogue_counter.
    VariableId watched = VariableId::scene_state;
};

// The using-declarations make inherited helpers public, since the table's lambdas and WakeUp are
// not members and could not call them otherwise.
class MissingPartners : public Directors, public testing::WithParamInterface<const MissingPartner*> {
public:
    using controllertest::ControllerRoom::DestroyAll;
    using Directors::PutRedPulseScene;
    using exitworld::SceneLevelRoom::Enter;
    using exitworld::SceneLevelRoom::Put;
    using TalkWorld::Player;
    using TalkWorld::SetVar;
};

gml::GMLInstance* WakeUp(Directors& w, ObjectId left_out, double state)
{
    for (ObjectId o : {ObjectId::objWakeUpTalkerA, ObjectId::objWakeUpTalkerB, ObjectId::objWakeUpTalkerC,
                       ObjectId::objWakeUpSleeper})
        if (o != left_out) static_cast<MissingPartners&>(w).Put(o, 300, 200);
    gml::GMLInstance* d = static_cast<MissingPartners&>(w).Put(ObjectId::objWakeUpSceneDirector, 100, 100);
    // Set after the director has been put down, so that its creation cannot overwrite the forced
    // state.
    gml::script::set(d, VariableId::scene_state, state);
    return d;
}

// In most rows the wait state is the state that was forced. The row without talker A starts at 0
// instead and must come to rest at 3, so it also proves that the earlier states run without that
// talker.
const MissingPartner kMissing[] = {
    {"wake-up talker C at the props' change", 17, [](Directors& w) { return WakeUp(w, ObjectId::objWakeUpTalkerC, 8); },
     8},
    {"wake-up talker B at the props' change", 17, [](Directors& w) { return WakeUp(w, ObjectId::objWakeUpTalkerB, 8); },
     8},
    {"wake-up talker A from the start", 17, [](Directors& w) { return WakeUp(w, ObjectId::objWakeUpTalkerA, 0); }, 3},
    {"wake-up talker C at its first line", 17, [](Directors& w) { return WakeUp(w, ObjectId::objWakeUpTalkerC, 9); },
     9},
    {"wake-up sleeper", 17, [](Directors& w) { return WakeUp(w, ObjectId::objWakeUpSleeper, 19); }, 19},
    {"red-pulse victim", 3,
     [](Directors& w) {
         auto& m = static_cast<MissingPartners&>(w);
         gml::GMLInstance* d = m.PutRedPulseScene();
         // The player is 10 px from the victim's place, near enough to start the scene, so only
         // the missing victim keeps the state at 0.
         m.Player(310, 200);
         MissingPartners::DestroyAll(ObjectId::objSceneWalkerVictim);
         return d;
     },
     0},
    {"red-pulse shooter", 3,
     [](Directors& w) {
         auto& m = static_cast<MissingPartners&>(w);
         gml::GMLInstance* d = m.PutRedPulseScene();
         m.Player(500, 500);
         MissingPartners::DestroyAll(ObjectId::objSceneShooter);
         gml::script::set(d, VariableId::scene_state, 1);
         // The wait is used up beforehand, so state 1 is held by the missing shooter and not by
         // the timer.
         gml::script::set(d, VariableId::wait_steps, 0);
         return d;
     },
     1},
    {"red-pulse device at the walk", 3,
     [](Directors& w) {
         auto& m = static_cast<MissingPartners&>(w);
         gml::GMLInstance* d = m.PutRedPulseScene();
         m.Player(500, 500);
         MissingPartners::DestroyAll(ObjectId::objRedPulseDevice);
         gml::script::set(d, VariableId::scene_state, 7);
         return d;
     },
     7},
    {"swap scene's figure", 10,
     [](Directors& w) {
         auto& m = static_cast<MissingPartners&>(w);
         m.Player(300, 300);
         gml::GMLInstance* d = m.Put(ObjectId::objCharacterSwapDirector, 0, 0);
         gml::script::set(d, VariableId::scene_state, 2);
         return d;
     },
     2},
    {"walk-up scene's second prop group", 1,
     [](Directors& w) {
         auto& m = static_cast<MissingPartners&>(w);
         m.Player(300, 300);
         // The first prop group is present, which leaves the second as the only reason to wait.
         m.Put(ObjectId::object_1840, 200, 200);
         gml::GMLInstance* d = m.Put(ObjectId::objWalkUpSceneDirector, 0, 0);
         gml::script::set(d, VariableId::scene_state, 1);
         return d;
     },
     1},
    {"conversation host's player", 10,
     [](Directors& w) { return static_cast<MissingPartners&>(w).Put(ObjectId::objSceneConversationHost, 200, 200); },
     10, VariableId::dialogue_counter},
    {"approaching talker's figure", 14,
     [](Directors& w) { return static_cast<MissingPartners&>(w).Put(ObjectId::objApproachingTalker, 300, 300); }, 0},
    {"opening director's player", 1,
     [](Directors& w) {
         // This enters a room a second time, after the test body's EnterWithDialogues, because the
         // director is tried in room 203.
         static_cast<MissingPartners&>(w).Enter(ToIndex(RoomId::room_203));
         return static_cast<MissingPartners&>(w).Put(ObjectId::objSceneOpeningDirector, 100, 100);
     },
     0},
    {"walk-up scene's player", 1,
     [](Directors& w) { return static_cast<MissingPartners&>(w).Put(ObjectId::objWalkUpSceneDirector, 0, 0); }, 0},
};

TEST_P(MissingPartners, TheSceneWaits)
{
    const MissingPartner& row = *GetParam();
    EnterWithDialogues(row.content);
    gml::GMLInstance* director = row.setup(*this);
    Flush();
    // 300 ticks give a scene that would go on without its partner ample time to leave the wait
    // state.
    for (int tick = 0; tick < 300; ++tick) {
        Tick(Talking());
        // A dialogue that shows is read through: the wait is the scene's.
    }
    EXPECT_EQ(Var(director, row.watched), row.waitState);
}

std::vector<const MissingPartner*> AllMissing()
{
    std::vector<const MissingPartner*> all;
    // The pointers stay valid because kMissing has static storage; a local copy of the rows would
    // leave them dangling.
    for (const MissingPartner& row : kMissing) all.push_back(&row);
    return all;
}

INSTANTIATE_TEST_SUITE_P(Partners, MissingPartners, testing::ValuesIn(AllMissing()),
                         [](const testing::TestParamInfo<const MissingPartner*>& info) {
                             std::string name;
                             // Test names may not hold spaces or punctuation, so "swap scene's
                             // figure" becomes "swapscenesfigure". The cast to unsigned char is
                             // needed because isalnum is undefined for negative values.
                             for (const char* c = info.param->name; *c != 0; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace scene_directors_test
