// The furnished levels' floors, in this process with the game's own
// handlers on the demo content and its placed instances' creation code: a
// level entered at its first floor is cleared floor by floor (its enemies
// destroyed through the runtime) and its stair taken, the same player is
// carried onto the next floor's way back (no second player made there), and
// the last floor's exit zone (OPENING ROUND's top edge) ends the level in
// the results. No way off a floor opens while anyone is left to fight on it.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Software/Code/DemoApp.h"
#include "Software/Code/menus/results/ResultsScreen.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/core/TxString.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace level_floors_road_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kResultsRoom = 67;
constexpr int32_t kUnlockRoom = 305;
constexpr int32_t kDocksideLot = 66;
constexpr int32_t kLeftButton = 0;

// How the last floor ends the level: its exit zone, or its top edge, which
// takes a player who walks out over it once the floor is clear.
enum class LastFloor { exit_zone, top_edge };

struct LevelCase {
    const char* what;
    std::vector<int32_t> floors;
    bool wayBack;        // each stair arrives on the next floor's way back
    double level;        // the level's number in the chapter tables
    const char* target;  // the results' line under LEVEL SCORE ends so
    LastFloor end = LastFloor::exit_zone;
};

class LevelFloorsRoad : public demoapp::DemoTest {
protected:
    // The last floor's enemies gone, so that none shoots the player on the
    // way; once the player has its control back, it stands on the level's
    // exit zone, which ends the level into the results.
    void WalkOntoTheExitZone()
    {
        ASSERT_NO_FATAL_FAILURE(StandOnTheExitZone());
        ASSERT_TRUE(TickUntil([] { return Current() == kResultsRoom; }, 300)) << "now in room " << Current();
    }
    void StandOnTheExitZone()
    {
        gml::GMLInstance* zone = script::first_instance(ObjectId::objExitZone);
        ASSERT_NE(zone, nullptr);
        DestroyTheEnemies();
        for (int i = 0; i < 30; ++i) Tick();
        Place(script::first_instance(ObjectId::objPlayerParent), X(zone), Y(zone));
    }
    // The floor cleared, the player walks out over the top edge where its
    // exit stands, into the results.
    void WalkOutOverTheTopEdge()
    {
        gml::GMLInstance* edge = script::first_instance(ObjectId::objTopEdgeExit);
        ASSERT_NE(edge, nullptr);
        DestroyTheEnemies();
        for (int i = 0; i < 30; ++i) Tick();
        Place(Player(), X(edge), -4);
        ASSERT_TRUE(TickUntil([] { return Current() == kResultsRoom; }, 300)) << "now in room " << Current();
    }
    void WalkOffTheLastFloor(LastFloor end)
    {
        if (end == LastFloor::top_edge) {
            ASSERT_NO_FATAL_FAILURE(WalkOutOverTheTopEdge());
        } else {
            ASSERT_NO_FATAL_FAILURE(WalkOntoTheExitZone());
        }
    }
    static void DestroyTheEnemies()
    {
        for (ObjectId kind : {ObjectId::objEnemyParent, ObjectId::objEnemyDowned, ObjectId::objExtraHostile})
            for (gml::GMLInstance* enemy : Instances(kind)) gml::instance_destroy(enemy);
    }
    // Every enemy of the floor but the one farthest from the player.
    static void LeaveOneEnemy()
    {
        std::vector<gml::GMLInstance*> enemies = Instances(ObjectId::objEnemyParent);
        ASSERT_FALSE(enemies.empty());
        const auto distance = [](gml::GMLInstance* e) { return std::hypot(X(e) - X(Player()), Y(e) - Y(Player())); };
        gml::GMLInstance* kept = *std::max_element(enemies.begin(), enemies.end(),
                                                   [&](auto* a, auto* b) { return distance(a) < distance(b); });
        for (gml::GMLInstance* enemy : enemies)
            if (enemy != kept) gml::instance_destroy(enemy);
    }
    // Where a player is taken off the floor by each of its ways out: the
    // middle of each stair's strip (a 16-pixel mask from its corner), an exit
    // zone's origin, just over the top edge above a top-edge exit.
    static std::vector<std::pair<double, double>> WaysOut()
    {
        std::vector<std::pair<double, double>> ways;
        for (gml::GMLInstance* exit : Instances(ObjectId::objLevelExitTrigger))
            ways.emplace_back(X(exit) + 8 * script::get(exit, script::Builtin::image_xscale),
                              Y(exit) + 8 * script::get(exit, script::Builtin::image_yscale));
        for (gml::GMLInstance* zone : Instances(ObjectId::objExitZone)) ways.emplace_back(X(zone), Y(zone));
        for (gml::GMLInstance* edge : Instances(ObjectId::objTopEdgeExit)) ways.emplace_back(X(edge), -4);
        return ways;
    }
    // With anyone left to fight, the player set down on each way out of the
    // floor in turn stays on the floor: no room change is asked for, and the
    // player goes back to where it stood.
    void EveryWayOutHoldsThePlayer()
    {
        gml::GMLInstance* player = Player();
        ASSERT_NE(player, nullptr);
        const double x = X(player), y = Y(player);
        const int32_t here = Current();
        const std::vector<std::pair<double, double>> ways = WaysOut();
        EXPECT_FALSE(ways.empty());
        for (const auto& [wx, wy] : ways) {
            SCOPED_TRACE(testing::Message() << "the way out at " << wx << ", " << wy);
            for (gml::GMLInstance* exit : Instances(ObjectId::objLevelExitTrigger))
                EXPECT_EQ(script::get(exit, VariableId::in_control), 0) << "a stair shut";
            Place(Player(), wx, wy);
            for (int i = 0; i < 60; ++i) Tick();
            ASSERT_EQ(Current(), here);
            gml::GMLInstance* controller = script::first_instance(ObjectId::objGameController);
            ASSERT_NE(controller, nullptr);
            EXPECT_EQ(script::get(controller, VariableId::transition), 0) << "no stair taken";
            EXPECT_EQ(script::get(controller, VariableId::fade_mode), 0) << "no end of the level asked for";
            EXPECT_EQ(script::get(Player(), VariableId::control_enabled), 1);
            Place(Player(), x, y);
            for (int i = 0; i < 5; ++i) Tick();
        }
    }

    // The arrows drawn in the next frame: the strips' and the top edges'
    // (each bobs by a phase that moves on in every frame it is drawn).
    int ArrowsDrawnInAFrame()
    {
        std::vector<std::pair<gml::GMLInstance*, double>> phases;
        for (ObjectId kind :
             {ObjectId::objLevelExitTrigger, ObjectId::objLevelExitTriggerTwin, ObjectId::objTopEdgeExit})
            for (gml::GMLInstance* way : Instances(kind)) phases.emplace_back(way, script::get(way, VariableId::dir));
        Tick();
        int drawn = 0;
        for (const auto& [way, phase] : phases) drawn += script::get(way, VariableId::dir) != phase;
        return drawn;
    }
    // A key held for that many ticks, then let go.
    void Hold(SDL_Scancode key, int ticks)
    {
        Input()->OnSdlKeyDown(key, 0);
        for (int i = 0; i < ticks; ++i) Tick();
        Input()->OnSdlKeyUp(key, 0);
        Tick();
    }

    // The results' line under LEVEL SCORE once every row has counted.
    std::string ResultsScoreLine()
    {
        gml::GMLInstance* screen = script::first_instance(ObjectId::objResultsScreen);
        if (screen == nullptr) return "no results";
        TickUntil([screen] { return script::get(screen, VariableId::tally_stage) >= qwv2::results::kAllCounted; }, 900);
        return qwv2::results::results_score_line(screen);
    }

    // The results counted, the grade shown and the screen left with
    // presses; the room entered after them (past the unlock screen).
    int32_t LeaveTheResults()
    {
        for (int i = 0; i < 60 && Current() == kResultsRoom; ++i) {
            for (int t = 0; t < 30; ++t) Tick();
            Press(kLeftButton);
        }
        TickUntil([] { return Current() != kResultsRoom && Current() != kUnlockRoom; }, 900);
        return Current();
    }
    // A press every tick (each page of a dialogue moved on) until the room
    // is entered, at most the limit of ticks; whether it was.
    bool PressUntilIn(int32_t room, int limit)
    {
        return TickUntil(
            [this, room] {
                Press(kLeftButton);
                return Current() == room;
            },
            limit);
    }

    // Presses move a scene's talk on, page by page, until the player has
    // its controls back and no dialogue shows; whether it had them within
    // the limit of ticks.
    bool TalkUntilThePlayerMayMove(int limit)
    {
        return TickUntil(
            [this] {
                Press(kLeftButton);
                gml::GMLInstance* player = Player();
                return player != nullptr && script::get(player, VariableId::control_enabled) == 1.0 &&
                       !script::exists(ObjectId::objDialogueController);
            },
            limit);
    }

    static gml::GMLInstance* Player() { return script::first_instance(ObjectId::objPlayerParent); }
    // The character made anew where it stands, as a finisher leaves it:
    // the same character, another instance with another id.
    static void MakeThePlayerAnew()
    {
        gml::GMLInstance* old = Player();
        ASSERT_NE(old, nullptr);
        script::create(X(old), Y(old), ObjectId::objPlayerWithUseKey);
        gml::instance_destroy(old);
    }
    // Once the floor's checkpoint is written (a second after the floor
    // began), a melee kind brought in beside the player kills it, and R on
    // the restart prompt brings the checkpoint's floor back.
    void DieAndPressR()
    {
        const int32_t here = Current();
        for (int i = 0; i < 70; ++i) Tick();
        ASSERT_GE(script::create(X(Player()) + 24, Y(Player()), ObjectId::objBulletproofMelee), 0);
        ASSERT_TRUE(TickUntil([] { return script::exists(ObjectId::objDeadBody); }, 600)) << "the melee kind kills";
        gml::GMLInstance* controller = script::first_instance(ObjectId::objGameController);
        ASSERT_TRUE(TickUntil([controller] { return script::get(controller, VariableId::restart_ready) == 1; }, 300));
        Input()->OnSdlKeyDown(SDL_SCANCODE_R, 0);
        Tick();
        Input()->OnSdlKeyUp(SDL_SCANCODE_R, 0);
        ASSERT_TRUE(TickUntil([] { return Player() != nullptr && !script::exists(ObjectId::objDeadBody); }, 120));
        ASSERT_EQ(Current(), here);
    }
};

// Each furnished level entered straight at its first floor, as the demo
// switch enters it, is played as its level: each floor's stair, shut while
// its enemies stand, carries the same player on, and the last floor's way
// out ends the level in results that grade it against its own target.
TEST_F(LevelFloorsRoad, EachFloorsStairCarriesThePlayerOnAndTheLastFloorEndsInTheResults)
{
    // The targets: 35 percent of each level's in whole thousands.
    const LevelCase cases[] = {
        {"BELOW DECK", {11, 12}, true, 1, "/35000"},
        {"BELOW DECK, hard", {311, 312}, true, 1, "/35000"},
        {"CASEFILE", {58, 62}, true, 2, "/42000"},
        {"CASEFILE, hard", {313, 314}, true, 2, "/42000"},
        {"COLD PRESS", {69, 70, 71}, false, 3, "/53000"},
        {"COLD PRESS, hard", {315, 316}, false, 3, "/53000"},
        {"LAST TAKE, hard", {318, 319}, true, 4, "/71000"},
        {"OPENING ROUND", {110, 111}, true, 5, "/98000", LastFloor::top_edge},
        {"OPENING ROUND, hard", {321, 322}, true, 5, "/98000", LastFloor::top_edge},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StartInRoom(c.floors.front()));
        Tick();
        ASSERT_NE(Player(), nullptr) << "the floor's start";
        // Entered straight, as the demo switch enters it: played as its level.
        EXPECT_EQ(script::global_number(GlobalSlot::current_level), c.level);
        const int32_t player = Player()->id;
        std::vector<int32_t> visited{Current()};
        for (size_t floor = 1; floor < c.floors.size(); ++floor) {
            // Closed while its enemies stand.
            for (gml::GMLInstance* exit : Instances(ObjectId::objLevelExitTrigger))
                EXPECT_EQ(script::get(exit, VariableId::in_control), 0);
            ASSERT_TRUE(TakeTheStairsDown(1)) << "now in room " << Current();
            visited.push_back(Current());
            // The carried player, alone, standing on the way back where the
            // floor has one.
            ASSERT_EQ(Instances(ObjectId::objPlayerParent).size(), 1u);
            EXPECT_EQ(script::first_instance(ObjectId::objPlayerParent)->id, player);
            bool onTheWayBack = false;
            for (gml::GMLInstance* exit : Instances(ObjectId::objLevelExitTrigger))
                if (script::get(exit, VariableId::shown_sprite) == 1342) onTheWayBack = true;
            EXPECT_EQ(onTheWayBack, c.wayBack) << "the way back shows the spent arrow";
        }
        EXPECT_EQ(visited, c.floors);
        ASSERT_NO_FATAL_FAILURE(WalkOffTheLastFloor(c.end));
        EXPECT_TRUE(ResultsScoreLine().ends_with(c.target)) << ResultsScoreLine();
    }
}

// OPENING ROUND as the demo switch enters it, straight into its first
// floor, normal and hard: while one enemy is left on a floor, neither its
// stair (nor its way back) nor its top edge takes the player off it; once
// the first floor is clear its stair carries the player up to the second,
// and once that one is clear too the top edge ends the level. The results
// grade the score against the level's own target: the line under LEVEL
// SCORE shows 98000, 35 percent of OPENING ROUND's 281000 in whole
// thousands, and the floors' score is no S.
TEST_F(LevelFloorsRoad, OpeningRoundsFloorsHoldThePlayerTillTheyAreClearAndItsResultsShowItsTarget)
{
    constexpr int32_t kOpeningRound = 5;
    const struct {
        const char* what;
        int32_t first, second;
        double mode;
    } cases[] = {{"normal", 110, 111, 0}, {"hard", 321, 322, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StartInRoom(c.first));
        gml::value_set_real(script::global(GlobalSlot::hard_mode), c.mode);
        Tick();
        ASSERT_NE(Player(), nullptr);
        EXPECT_EQ(script::global_number(GlobalSlot::current_level), kOpeningRound) << "played as its level";
        ASSERT_NO_FATAL_FAILURE(LeaveOneEnemy());
        for (int i = 0; i < 10; ++i) Tick();
        ASSERT_NO_FATAL_FAILURE(EveryWayOutHoldsThePlayer());
        ASSERT_TRUE(TakeTheStairsDown(1)) << "now in room " << Current();
        ASSERT_EQ(Current(), c.second);
        ASSERT_EQ(Instances(ObjectId::objPlayerParent).size(), 1u);
        ASSERT_TRUE(TickUntil([] { return script::get(Player(), VariableId::control_enabled) == 1; }, 120))
            << "the walk in from the stair ends";
        ASSERT_NO_FATAL_FAILURE(LeaveOneEnemy());
        for (int i = 0; i < 10; ++i) Tick();
        ASSERT_NO_FATAL_FAILURE(EveryWayOutHoldsThePlayer());
        ASSERT_NO_FATAL_FAILURE(WalkOutOverTheTopEdge());
        gml::GMLInstance* screen = script::first_instance(ObjectId::objResultsScreen);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(TickUntil(
            [screen] { return script::get(screen, VariableId::tally_stage) >= qwv2::results::kAllCounted; }, 900));
        const std::string line = qwv2::results::results_score_line(screen);
        EXPECT_TRUE(line.ends_with("/98000")) << line;
        const TxString* grade = gml::value_text(script::slot(screen, VariableId::grade));
        ASSERT_NE(grade, nullptr);
        EXPECT_STRNE(grade->CStr(), "S");
    }
}

// A cleared floor shows one arrow for each way on: a stair's, its way
// back's, the top edge's; a strip that leads nowhere shows none. Counted
// over one drawn frame, as the phases the arrows bob by move on. (COLD
// PRESS's stairs are two strips of the level data's own, each with its
// arrow.)
TEST_F(LevelFloorsRoad, EachWayOnOfAClearedFloorShowsOneArrow)
{
    const struct {
        int32_t floor;
        int arrows;
    } cases[] = {
        {11, 1},  {12, 1},  {311, 1}, {312, 1}, {58, 1},  {62, 1},  {313, 1},
        {314, 1}, {318, 1}, {319, 1}, {110, 1}, {111, 2}, {321, 1}, {322, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        ASSERT_TRUE(StartInRoom(c.floor));
        Tick();
        DestroyTheEnemies();
        for (int i = 0; i < 10; ++i) Tick();
        EXPECT_EQ(ArrowsDrawnInAFrame(), c.arrows);
    }
}

// While anyone is left on OPENING ROUND's floors, a player who walks into
// a way off the floor anywhere across its opening is held on the floor's
// side of it and walks back: the stair's one strip leaves no room beside
// it, and the top edge's opening holds him in the room, out of the nothing
// beyond its edge. Once the floor is clear, walking in takes him on.
TEST_F(LevelFloorsRoad, OpeningRoundsWaysOffAFloorHoldThePlayerAcrossTheirOpeningTillItIsClear)
{
    enum class Way { up, down };
    const struct {
        const char* what;
        int32_t floor;
        double left, row;  // the opening's left edge and its wall row's top
        Way way;
        int32_t leadsTo;
    } cases[] = {
        {"the stair up", 110, 448, 0, Way::up, 111},
        {"the way back down", 111, 448, 144, Way::down, 110},
        {"the top edge", 111, 864, 0, Way::up, kResultsRoom},
        {"the stair up, hard", 321, 480, 0, Way::up, 322},
        {"the way back down, hard", 322, 480, 144, Way::down, 321},
        {"the top edge, hard", 322, 64, 0, Way::up, kResultsRoom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StartInRoom(c.floor));
        Tick();
        DestroyTheEnemies();
        // One left to fight, who fights no one.
        gml::GMLInstance* left = script::instance_of(script::create(480, 600, ObjectId::objHostileParent));
        ASSERT_NE(left, nullptr);
        const SDL_Scancode in = c.way == Way::up ? SDL_SCANCODE_W : SDL_SCANCODE_S;
        const SDL_Scancode back = c.way == Way::up ? SDL_SCANCODE_S : SDL_SCANCODE_W;
        // Below the wall row going up, above it going down, 24 pixels off.
        const double before = c.way == Way::up ? c.row + 16 + 24 : c.row - 24;
        for (double x = c.left + 8; x <= c.left + 24; x += 2) {
            SCOPED_TRACE(testing::Message() << "at x " << x);
            Place(Player(), x, before);
            Hold(in, 45);
            ASSERT_EQ(Current(), c.floor);
            // Held with its mask at most a pixel into the wall row.
            if (c.way == Way::up) {
                EXPECT_GE(Y(Player()), c.row + 16 + 7) << "held below the wall row";
            } else {
                EXPECT_LE(Y(Player()), c.row - 7) << "held above the wall row";
            }
            const double held = Y(Player());
            Hold(back, 20);
            EXPECT_GT(std::abs(Y(Player()) - held), 16) << "walks back";
            EXPECT_EQ(script::get(Player(), VariableId::control_enabled), 1);
        }
        gml::instance_destroy(left);
        for (int i = 0; i < 30; ++i) Tick();
        Place(Player(), c.left + 16, before);
        Input()->OnSdlKeyDown(in, 0);
        const bool taken = TickUntil([c] { return Current() == c.leadsTo; }, 300);
        Input()->OnSdlKeyUp(in, 0);
        ASSERT_TRUE(taken) << "now in room " << Current();
    }
}

// However the player comes down BELOW DECK's stair, one character answers
// the keyboard on the second floor: the floor's own start gives way to the
// carried one, also when the carried one is another instance than the one
// the level began with (a finisher makes the character anew) and when a
// checkpoint brought a floor back.
TEST_F(LevelFloorsRoad, OnlyTheCarriedPlayerStandsOnTheNextFloor)
{
    enum class Before { nothing, made_anew, first_floor_checkpoint };
    const struct {
        const char* what;
        int32_t floor;
        Before before;
        bool checkpointThere;  // R after a death on the second floor
    } cases[] = {
        {"down the stair", 11, Before::nothing, false},
        {"down the stair after a finisher", 11, Before::made_anew, false},
        {"down the stair after R on the first floor", 11, Before::first_floor_checkpoint, false},
        {"R on the second floor after a finisher", 11, Before::made_anew, true},
        {"down the hard stair after a finisher", 311, Before::made_anew, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StartInRoom(c.floor));
        Tick();
        if (c.before == Before::made_anew) {
            ASSERT_NO_FATAL_FAILURE(MakeThePlayerAnew());
        }
        if (c.before == Before::first_floor_checkpoint) {
            ASSERT_NO_FATAL_FAILURE(DieAndPressR());
        }
        const int32_t player = Player()->id;
        ASSERT_TRUE(TakeTheStairsDown(1)) << "now in room " << Current();
        EXPECT_EQ(Current(), c.floor + 1);
        for (int i = 0; i < 70; ++i) Tick();
        if (c.checkpointThere) {
            ASSERT_NO_FATAL_FAILURE(DieAndPressR());
        }
        const std::vector<gml::GMLInstance*> players = Instances(ObjectId::objPlayerParent);
        ASSERT_EQ(players.size(), 1u);
        EXPECT_EQ(players[0]->id, player) << "the carried character";
        EXPECT_EQ(script::get(players[0], VariableId::has_control), 1);
    }
}

// The story road's rooms: the alley after CASEFILE leads through its gate
// and the tape transition (its progression row taken as the player
// leaves) into the yard before the press, the press's loading yard through
// the "COLD PRESS" scene card into COLD PRESS's first floor, and the yard's
// way back into the loading yard; the player arrives alone, the one carried in (past the scene card the level begins with its
// own). After BELOW DECK the car brings the second character into the
// dockside lot and hands it the controls.
TEST_F(LevelFloorsRoad, TheStoryRoadsRoomsLeadOnWithTheCarriedPlayerAlone)
{
    constexpr int32_t kSceneCard = 5, kTape = 73;
    const struct {
        int32_t room;
        int32_t through;  // the gate's room, on the way to next
        int32_t next;
        bool carried;
    } cases[] = {{243, kTape, 65, true}, {68, kSceneCard, 69, false}, {65, 68, 68, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        ASSERT_TRUE(StartInRoom(c.room));
        Tick();
        const int32_t player = Player()->id;
        gml::GMLInstance* gate = nullptr;
        ASSERT_TRUE(TickUntil(
            [&gate, c] {
                for (gml::GMLInstance* exit : Instances(ObjectId::objLevelExitTrigger))
                    if (script::get(exit, VariableId::in_control) == 1.0 &&
                        script::get(exit, VariableId::next_room) == c.through)
                        gate = exit;
                return gate != nullptr;
            },
            90))
            << "the gate opens in a room without enemies";
        for (int i = 0; i < 70; ++i) Tick();
        Place(Player(), X(gate) + 8 * script::get(gate, script::Builtin::image_xscale),
              Y(gate) + 8 * script::get(gate, script::Builtin::image_yscale));
        ASSERT_TRUE(TickUntil([c] { return Current() == c.through; }, 300)) << "now in room " << Current();
        ASSERT_TRUE(TickUntil([c] { return Current() == c.next; }, 1200)) << "now in room " << Current();
        for (int i = 0; i < 5; ++i) Tick();
        ASSERT_EQ(Instances(ObjectId::objPlayerParent).size(), 1u);
        EXPECT_EQ(Player()->id == player, c.carried) << "the carried character";
    }
    ASSERT_TRUE(StartInRoom(66));
    const bool handedOver = TickUntil(
        [] {
            gml::GMLInstance* character = script::first_instance(ObjectId::objAkimboPlayer);
            return character != nullptr && script::get(character, VariableId::control_enabled) == 1.0;
        },
        300);
    ASSERT_TRUE(handedOver) << "the car's character walks out and takes the controls";
    EXPECT_EQ(Instances(ObjectId::objPlayerParent).size(), 1u);
}

// BELOW DECK's own end: once the level may be left, the parked car of its
// first floor pulls the player in and drives off into the results, and the
// results go on into the dockside lot that follows the level, where the
// car brings the second character in, not back to the level select.
TEST_F(LevelFloorsRoad, BelowDecksCarEndsTheLevelAndTheResultsLeadIntoTheDocksideLot)
{
    ASSERT_TRUE(StartInRoom(11));
    Tick();
    for (ObjectId kind : {ObjectId::objEnemyParent, ObjectId::objEnemyDowned, ObjectId::objExtraHostile})
        for (gml::GMLInstance* enemy : Instances(kind)) gml::instance_destroy(enemy);
    for (int i = 0; i < 70; ++i) Tick();
    gml::GMLInstance* car = script::first_instance(ObjectId::objArrivalCar);
    ASSERT_NE(car, nullptr);
    gml::value_set_real(script::global(GlobalSlot::level_exit_open), 1);
    Place(Player(), X(car), Y(car));
    ASSERT_TRUE(TickUntil([] { return Current() == kResultsRoom; }, 600)) << "now in room " << Current();
    for (int i = 0; i < 60 && Current() == kResultsRoom; ++i) {
        for (int t = 0; t < 30; ++t) Tick();
        Press(kLeftButton);
    }
    ASSERT_TRUE(TickUntil([] { return Current() != kResultsRoom && Current() != kUnlockRoom; }, 900));
    ASSERT_EQ(Current(), kDocksideLot);
    const bool handedOver = TickUntil(
        [] {
            gml::GMLInstance* character = script::first_instance(ObjectId::objAkimboPlayer);
            return character != nullptr && script::get(character, VariableId::control_enabled) == 1.0;
        },
        300);
    EXPECT_TRUE(handedOver) << "the lot's car brings the second character in";
}

// The exits' demo room: its two enemies keep the stair shut until the last
// of them is gone; then the stair takes the player on into room 64, where it
// comes in shifted across the edge onto the stair back.
TEST_F(LevelFloorsRoad, TheDemoRoomsStairOpensOnlyOnceBothEnemiesAreGoneAndLeadsToRoom64)
{
    ASSERT_TRUE(StartInRoom(61));
    Tick();
    std::vector<gml::GMLInstance*> enemies = Instances(ObjectId::objEnemyParent);
    ASSERT_EQ(enemies.size(), 2u);
    gml::GMLInstance* stair = script::first_instance(ObjectId::objLevelExitTrigger);
    ASSERT_NE(stair, nullptr);
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_EQ(script::get(stair, VariableId::in_control), 0) << "shut while both stand";
    gml::instance_destroy(enemies[0]);
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_EQ(script::get(stair, VariableId::in_control), 0) << "shut while one stands";
    const double x = X(script::first_instance(ObjectId::objPlayerParent));
    ASSERT_TRUE(TakeTheStairsDown(1));
    EXPECT_EQ(Current(), 64);
    gml::GMLInstance* player = script::first_instance(ObjectId::objPlayerParent);
    ASSERT_NE(player, nullptr);
    EXPECT_NE(X(player), x);
    EXPECT_LT(X(player), 64) << "in at the left edge";
    EXPECT_EQ(script::get(script::first_instance(ObjectId::objLevelExitTrigger), VariableId::shown_sprite), 1342);
}

// The fourth level opens on the host's talk: the player is the scene's actor
// until the last dialogue ends (a press moves each page on), then the
// playable character stands where it sat; played hard, the level starts with
// the character. Either way, once the floor is clear, its stair takes the
// character down to the second floor, alone there, whose exit zone ends the
// level into the results.
TEST_F(LevelFloorsRoad, TheFourthLevelsTalkHandsItToThePlayerAndItsExitZoneEndsIt)
{
    const struct {
        int32_t room;
        bool talkFirst;
        int32_t second;
    } cases[] = {{76, true, 74}, {318, false, 319}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        ASSERT_TRUE(StartInRoom(c.room));
        Tick();
        EXPECT_EQ(script::first_instance(ObjectId::objPlayerWithUseKey) == nullptr, c.talkFirst);
        const bool handedOver = TickUntil(
            [this] {
                Press(kLeftButton);
                return script::first_instance(ObjectId::objPlayerWithUseKey) != nullptr;
            },
            3000);
        ASSERT_TRUE(handedOver) << "now in room " << Current();
        ASSERT_EQ(Instances(ObjectId::objPlayerParent).size(), 1u) << "the actor gave way to the character";
        EXPECT_FALSE(script::exists(ObjectId::objExitZone)) << "the level goes on below";
        const int32_t player = Player()->id;
        ASSERT_TRUE(TakeTheStairsDown(1)) << "now in room " << Current();
        EXPECT_EQ(Current(), c.second);
        ASSERT_EQ(Instances(ObjectId::objPlayerParent).size(), 1u);
        EXPECT_EQ(Player()->id, player) << "the carried character";
        ASSERT_NO_FATAL_FAILURE(WalkOntoTheExitZone());
    }
}

// The first act from its prologue, as a new game plays it: the man beside
// the player talks the job over, holding the player until the talk is
// over; then the car the player came in takes it through the scene card
// into BELOW DECK; the level's floors are
// cleared and its exit zone ends it into the results, which go on into the
// dockside lot, not the level select. There the car brings the second
// character in, the figure beside it talks with the character, and then the
// car takes the character on through the interlude (room 182) into the
// CASEFILE scene, whose talk leads through the scene card into CASEFILE.
// Every dialogue a scene on the road asks for is in the content: nothing
// is written on standard error.
TEST_F(LevelFloorsRoad, FromThePrologueBelowDecksResultsLeadThroughTheDocksideLotIntoCasefile)
{
    testing::internal::CaptureStderr();
    constexpr int32_t kPrologue = 15, kSceneCard = 5, kFirstFloor = 11, kInterlude = 182, kCasefileScene = 63,
                      kCasefile = 58;
    ASSERT_TRUE(StartInRoom(kPrologue));
    gml::value_set_real(script::global(GlobalSlot::hard_mode), 0);
    std::vector<int32_t> road{Current()};
    const auto noteUntilIn = [&road](int32_t room) {
        return [&road, room] {
            if (road.back() != Current()) road.push_back(Current());
            return Current() == room;
        };
    };
    // Held from the first step, until the talk's last page.
    Tick();
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(script::get(Player(), VariableId::control_enabled), 0) << "held by the talk";
    ASSERT_TRUE(TalkUntilThePlayerMayMove(3000)) << "the prologue's talk hands the controls back";
    gml::GMLInstance* prologueCar = script::first_instance(ObjectId::objArrivalCar);
    ASSERT_NE(prologueCar, nullptr) << "the car the player came in";
    Place(Player(), X(prologueCar), Y(prologueCar));
    ASSERT_TRUE(TickUntil(noteUntilIn(kFirstFloor), 1200)) << "now in room " << Current();
    ASSERT_TRUE(TakeTheStairsDown(1)) << "now in room " << Current();
    ASSERT_NO_FATAL_FAILURE(WalkOntoTheExitZone());
    ASSERT_EQ(LeaveTheResults(), kDocksideLot);
    road.push_back(kDocksideLot);
    // The car's character takes the controls; the talk with the figure
    // opens the way out, which stays shut until then.
    ASSERT_TRUE(TickUntil(
        [] {
            gml::GMLInstance* c = script::first_instance(ObjectId::objAkimboPlayer);
            return c != nullptr && script::get(c, VariableId::control_enabled) == 1.0;
        },
        300));
    EXPECT_EQ(script::global_number(GlobalSlot::level_exit_open), 0) << "shut before the talk";
    ASSERT_TRUE(TickUntil(
        [this] {
            Press(kLeftButton);
            return script::global_number(GlobalSlot::level_exit_open) == 1.0;
        },
        3000))
        << "the talk opens the way out";
    gml::GMLInstance* car = script::first_instance(ObjectId::objArrivalCar);
    ASSERT_NE(car, nullptr);
    Place(Player(), X(car), Y(car));
    ASSERT_TRUE(TickUntil(noteUntilIn(kInterlude), 600)) << "now in room " << Current();
    ASSERT_TRUE(TickUntil([] { return Current() != kInterlude; }, 1200));
    ASSERT_EQ(Current(), kCasefileScene);
    road.push_back(Current());
    ASSERT_NO_FATAL_FAILURE(StandOnTheExitZone());
    ASSERT_TRUE(TickUntil(noteUntilIn(kCasefile), 1200)) << "now in room " << Current();
    const std::vector<int32_t> expected{kPrologue,  kSceneCard,     kFirstFloor, kDocksideLot,
                                        kInterlude, kCasefileScene, kSceneCard,  kCasefile};
    EXPECT_EQ(road, expected);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The later levels of the first act, played in order in either mode: once
// the last floor's exit zone has ended the level, its results go on into
// the story scene its progression row names (CASEFILE into the back alley,
// COLD PRESS into the talk before the last level); without a row (LAST
// TAKE) they go back to the level select.
TEST_F(LevelFloorsRoad, EachLevelsResultsGoOnIntoTheSceneThatFollowsIt)
{
    constexpr int32_t kLevelSelect = 118;
    const struct {
        const char* what;
        int32_t firstFloor;
        double mode;
        int32_t after;
    } cases[] = {
        {"CASEFILE", 58, 0, 243},         {"CASEFILE, hard", 313, 1, 243},           {"COLD PRESS", 69, 0, 72},
        {"COLD PRESS, hard", 315, 1, 72}, {"LAST TAKE, hard", 318, 1, kLevelSelect},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StartInRoom(c.firstFloor));
        gml::value_set_real(script::global(GlobalSlot::hard_mode), c.mode);
        // Entered as its scene card leaves it: the card goes to target_room.
        gml::value_set_real(script::global(GlobalSlot::target_room), c.firstFloor);
        Tick();
        ASSERT_TRUE(TakeTheStairsDown()) << "now in room " << Current();
        ASSERT_NO_FATAL_FAILURE(WalkOntoTheExitZone());
        EXPECT_EQ(LeaveTheResults(), c.after);
    }
}

}  // namespace level_floors_road_test
