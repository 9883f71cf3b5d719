// The main menu: its rows and their wrap, the difficulty rows, Esc, the
// flash and fade before a row's action, every row's action, the step's
// surfaces, spawns and row depths, and the two drifting figures.
#include "MainMenuWorld.h"

#include <string>
#include <vector>

#include "Software/Code/menus/main_menu/MainMenu.h"
#include "Software/Code/kit/handlers/MenuEventForwarding.h"
#include "Software/Code/world/backdrops/MenuDriftPieces.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"

namespace qwv2 {
SubsystemTables emitters_registrations();
SubsystemTables backdrops_registrations();
SubsystemTables scene_effects_registrations();
}  // namespace qwv2

namespace mainmenutest {
namespace {

using gml::script::kVkDown;
using gml::script::kVkEnter;
using gml::script::kVkEscape;
using gml::script::kVkS;
using gml::script::kVkUp;
using gml::script::kVkW;

// The menu with the homes of the figures it spawns: the sky figures are the
// scene effects' title drift pieces, the horizon figures the backdrops'.
class MainMenu : public MainMenuWorld {
protected:
    std::vector<qwv2::SubsystemTables> MoreTables() override
    {
        return {qwv2::emitters_registrations(), qwv2::backdrops_registrations(), qwv2::scene_effects_registrations()};
    }
};

const std::vector<std::string> kMainRows = {"NEW GAME", "CONTINUE", "OPTIONS", "QUIT GAME"};
const std::vector<std::string> kDifficultyRows = {"NORMAL", "HARD"};

void HoldTheFinishAchievement()
{
    gml::value_set_real(gml::value_element(gml::script::global(GlobalSlot::achievements), 1), 1);
}

// A new menu: the player file gone, four rows with CONTINUE lit, both
// surfaces at the room's size, seven horizon and five sky figures, the
// screen black and the glow full, the menu track playing.
TEST_F(MainMenu, OpensOnContinueWithEverythingInPlace)
{
    Write("player", "2\n");
    gml::GMLInstance* menu = Open();
    EXPECT_FALSE(StoreHas("player"));
    EXPECT_EQ(Rows(menu), kMainRows);
    EXPECT_EQ(Own(menu, VariableId::selected), 1);
    EXPECT_EQ(Own(menu, VariableId::menu_level), 0);
    EXPECT_EQ(Own(menu, VariableId::chosen), 0);
    EXPECT_EQ(Own(menu, VariableId::fade), 1);
    EXPECT_EQ(Own(menu, VariableId::flash), 1);
    EXPECT_EQ(Label(menu, 2), "EDITOR") << "kept, never shown";
    for (uint32_t entry = 0; entry < 5; ++entry) EXPECT_EQ(Element(menu, VariableId::entry_size, entry), 3);
    for (VariableId surface : {VariableId::backdrop_surface, VariableId::title_surface}) {
        const double id = Own(menu, surface);
        ASSERT_TRUE(Live(id));
        Value width, height;
        gml::surface_get_width(width.out(), Value(id));
        gml::surface_get_height(height.out(), Value(id));
        EXPECT_EQ(width.Number(), kMenuWidth);
        EXPECT_EQ(height.Number(), kMenuHeight);
    }
    EXPECT_NE(Own(menu, VariableId::backdrop_surface), Own(menu, VariableId::title_surface));
    const std::vector<gml::GMLInstance*> horizon = Instances(ObjectId::objMenuBackdropDrifter);
    ASSERT_EQ(horizon.size(), 7u);
    for (gml::GMLInstance* figure : horizon) {
        EXPECT_GT(Builtin(figure, gml::kVarY), 256);
        EXPECT_LE(Builtin(figure, gml::kVarY), 276);
        EXPECT_GE(Builtin(figure, gml::kVarX), 32);
    }
    ASSERT_EQ(Instances(ObjectId::objMenuSkyDrifter).size(), 5u);
    EXPECT_EQ(GlobalText(GlobalSlot::music_track), "\\rays.mp3");
    EXPECT_EQ(GlobalNumber(GlobalSlot::lock_on_state), 0);
}

// Keys from the opened menu (CONTINUE lit): S and Down move down, W and Up
// move up, with wrap at both ends.
TEST_F(MainMenu, RowsWrapBothWays)
{
    struct Case {
        const char* name;
        std::vector<double> keys;
        double selected;
    } const cases[] = {
        {"S", {kVkS}, 2},
        {"Down", {kVkDown}, 2},
        {"W", {kVkW}, 0},
        {"Up", {kVkUp}, 0},
        {"S S wraps from the bottom row to the top", {kVkS, kVkS, kVkS}, 0},
        {"W W wraps from the top row to the bottom", {kVkW, kVkW}, 3},
        {"Down S W Up", {kVkDown, kVkS, kVkW, kVkUp}, 1},
        {"four Downs come round", {kVkDown, kVkDown, kVkDown, kVkDown}, 1},
    };
    for (const Case& c : cases) {
        gml::GMLInstance* menu = Open();
        for (double key : c.keys) Press(menu, key);
        EXPECT_EQ(Own(menu, VariableId::selected), c.selected) << c.name;
        Clear(ObjectId::objMainMenu);
    }
}

// Confirm on NEW GAME: chosen at once before the game has been finished;
// afterwards NORMAL and HARD open first, and S on HARD wraps to NORMAL.
TEST_F(MainMenu, NewGameOpensTheDifficultyRowsOnceTheGameIsFinished)
{
    gml::GMLInstance* menu = Open();
    Press(menu, kVkW);
    Click(menu);
    EXPECT_EQ(Own(menu, VariableId::chosen), 1);
    EXPECT_EQ(Rows(menu), kMainRows);
    Clear(ObjectId::objMainMenu);

    HoldTheFinishAchievement();
    menu = Open();
    Press(menu, kVkW);
    Click(menu);
    EXPECT_EQ(Own(menu, VariableId::chosen), 0);
    EXPECT_EQ(Own(menu, VariableId::menu_level), 1);
    EXPECT_EQ(Rows(menu), kDifficultyRows);
    EXPECT_EQ(Own(menu, VariableId::selected), 0);
    EXPECT_EQ(Element(menu, VariableId::row_entries, 2), 3) << "beyond row_count, kept";
    Press(menu, kVkS);
    EXPECT_EQ(Own(menu, VariableId::selected), 1);
    Press(menu, kVkS);
    EXPECT_EQ(Own(menu, VariableId::selected), 0);
    Press(menu, kVkW);
    EXPECT_EQ(Own(menu, VariableId::selected), 1);
    Click(menu);
    EXPECT_EQ(Own(menu, VariableId::chosen), 1) << "the second confirm chooses";
}

// Esc: nothing in the main rows; from the difficulty rows the main rows
// with NEW GAME lit, even after a difficulty was chosen (whose fade then
// ends in NEW GAME's action). W and S do nothing once a row is chosen,
// Esc and the confirm still act.
TEST_F(MainMenu, EscapeAndTheLocksOfAChoice)
{
    gml::GMLInstance* menu = Open();
    Press(menu, kVkEscape);
    EXPECT_EQ(Rows(menu), kMainRows);
    EXPECT_EQ(Own(menu, VariableId::selected), 1);
    Clear(ObjectId::objMainMenu);

    HoldTheFinishAchievement();
    menu = Open();
    Press(menu, kVkW);
    Click(menu);
    Press(menu, kVkEscape);
    EXPECT_EQ(Rows(menu), kMainRows);
    EXPECT_EQ(Own(menu, VariableId::selected), 0);
    EXPECT_EQ(Own(menu, VariableId::menu_level), 0);

    Click(menu);  // NEW GAME again opens the difficulty rows
    Press(menu, kVkS);
    Click(menu);  // HARD chosen
    ASSERT_EQ(Own(menu, VariableId::chosen), 1);
    for (double key : {kVkS, kVkW, kVkDown, kVkUp}) Press(menu, key);
    EXPECT_EQ(Own(menu, VariableId::selected), 1) << "no move after a choice";
    Press(menu, kVkEscape);
    EXPECT_EQ(Own(menu, VariableId::chosen), 1);
    EXPECT_EQ(Own(menu, VariableId::selected), 0);
    ASSERT_GT(TicksUntilAction(menu, 400), 0);
    EXPECT_EQ(RoomRequest(), ToIndex(RoomId::rmNewGameFirstRoom)) << "NEW GAME's action of the main rows";
    EXPECT_EQ(GlobalNumber(GlobalSlot::hard_mode), 0);
}

// Enter performs the confirm; every chosen row sets the location card
// descriptor.
TEST_F(MainMenu, EnterConfirmsAndEveryChoiceSetsTheLocationCard)
{
    gml::GMLInstance* menu = Open();
    Press(menu, kVkS);
    Press(menu, kVkEnter);  // OPTIONS
    EXPECT_EQ(Own(menu, VariableId::chosen), 1);
    EXPECT_EQ(GlobalNumber(GlobalSlot::location_hour), 23);
    EXPECT_EQ(GlobalNumber(GlobalSlot::location_minute), 47);
    EXPECT_EQ(GlobalNumber(GlobalSlot::location_day), 31);
    EXPECT_EQ(GlobalNumber(GlobalSlot::location_month), 9);
    EXPECT_EQ(GlobalNumber(GlobalSlot::location_year), 1991);
    EXPECT_EQ(GlobalNumber(GlobalSlot::location_final_year), 1991);
    EXPECT_EQ(GlobalText(GlobalSlot::location_place), "BAYPORT, SUNCOAST");
}

// The screen opens from black in 40 frames, the glow decays in 100 more;
// a choice then takes 100 frames of flash and 50 of fade, and the action
// runs in the frame after: the fade's first step comes in the frame in
// which the flash reaches full, so that is the 150th frame.
TEST_F(MainMenu, AChoiceActsAfterAHundredAndFiftyFrames)
{
    gml::GMLInstance* menu = Open();
    int opening = 0;
    while (Own(menu, VariableId::fade) > 0 && opening < 100) {
        Tick(menu);
        ++opening;
    }
    EXPECT_EQ(opening, 40);
    EXPECT_EQ(Own(menu, VariableId::flash), 1);
    int decay = 0;
    while (Own(menu, VariableId::flash) > 0 && decay < 200) {
        Tick(menu);
        ++decay;
    }
    EXPECT_EQ(decay, 100);
    Click(menu);  // CONTINUE
    EXPECT_EQ(TicksUntilAction(menu, 400), 150);
    EXPECT_EQ(RoomRequest(), ToIndex(RoomId::rmContinueRoom));
}

// The row actions, each reached from a settled menu by its keys.
TEST_F(MainMenu, EveryRowCarriesOutItsAction)
{
    struct Case {
        const char* name;
        bool finished;             // the finish-the-game achievement held
        std::vector<double> keys;  // from CONTINUE lit; the last confirm included
        int32_t room;              // -1: none
        bool newGame;
        double hard;
        const char* track;
        bool ends;
    } const cases[] = {
        {"NEW GAME", false, {kVkW, kVkEnter}, ToIndex(RoomId::rmNewGameFirstRoom), true, 0, "\\Whiteout.mp3", false},
        {"CONTINUE", false, {kVkEnter}, ToIndex(RoomId::rmContinueRoom), false, 0, "", false},
        {"OPTIONS", false, {kVkS, kVkEnter}, ToIndex(RoomId::rmOptionsRoom), false, 0, "", false},
        {"NORMAL",
         true,
         {kVkW, kVkEnter, kVkEnter},
         ToIndex(RoomId::rmNewGameChosenRoom),
         true,
         0,
         "\\DarkPitch.mp3",
         false},
        {"HARD",
         true,
         {kVkW, kVkEnter, kVkS, kVkEnter},
         ToIndex(RoomId::rmNewGameChosenRoom),
         true,
         1,
         "\\DarkPitch.mp3",
         false},
        {"CONTINUE after the game is finished", true, {kVkEnter}, ToIndex(RoomId::rmContinueRoom), false, 0, "", false},
        {"QUIT GAME", false, {kVkS, kVkS, kVkEnter}, -1, false, 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::value_set_real(gml::value_element(gml::script::global(GlobalSlot::achievements), 1), c.finished ? 1 : 0);
        gml::value_set_real(&gml::end_request_global(), 0);
        SetGlobal(GlobalSlot::target_level, 0);
        SetGlobal(GlobalSlot::hard_mode, 0);
        SetGlobal(GlobalSlot::level_room, -1);
        gml::value_set_real(Global(GlobalSlot::score_kills), 500);
        Write("start", "1");
        gml::GMLInstance* menu = Open();
        Settle(menu);
        for (double key : c.keys) Press(menu, key);
        ASSERT_EQ(Own(menu, VariableId::chosen), 1);
        ASSERT_EQ(TicksUntilAction(menu, 400), 150);
        EXPECT_EQ(RoomRequest(), c.room);
        EXPECT_EQ(EndRequested(), c.ends);
        EXPECT_EQ(StoreHas("start"), !c.ends);
        if (c.newGame) {
            EXPECT_EQ(GlobalNumber(GlobalSlot::hard_mode), c.hard);
            EXPECT_EQ(GlobalNumber(GlobalSlot::level_room), ToIndex(RoomId::rmFirstLevelRoom));
            EXPECT_EQ(GlobalNumber(GlobalSlot::level_entry_room), ToIndex(RoomId::rmFirstLevelEntryRoom));
            EXPECT_EQ(GlobalNumber(GlobalSlot::target_level), 1);
            EXPECT_EQ(GlobalText(GlobalSlot::scene_title), "BELOW DECK");
            EXPECT_EQ(GlobalText(GlobalSlot::scene_number_label), "1ST SCENE");
            EXPECT_EQ(GlobalText(GlobalSlot::act_title), "PROLOGUE") << "the act card's title";
            EXPECT_EQ(GlobalText(GlobalSlot::act_label), "First Act");
            EXPECT_EQ(GlobalText(GlobalSlot::level_track), c.track);
            EXPECT_EQ(GlobalText(GlobalSlot::music_track), c.track);
            EXPECT_EQ(GlobalNumber(GlobalSlot::score_kills), 0) << "the level state is reset";
            EXPECT_EQ(GlobalNumber(GlobalSlot::combo_timer), -100);
        } else {
            EXPECT_EQ(GlobalNumber(GlobalSlot::target_level), 0);
            EXPECT_EQ(GlobalNumber(GlobalSlot::level_room), -1);
            EXPECT_EQ(GlobalNumber(GlobalSlot::score_kills), 500);
        }
        gml::RoomManager::Instance()->SetRoomRequest(-1);
        Clear(ObjectId::objMainMenu);
    }
}

// The room events: room start clears a choice and the level index; room
// end lights row 0 and frees both surfaces.
TEST_F(MainMenu, RoomStartAndRoomEnd)
{
    gml::GMLInstance* menu = Open();
    SetGlobal(GlobalSlot::target_level, 4);
    Click(menu);
    Perform(menu, gml::kEventOther, gml::kOtherRoomStart);
    EXPECT_EQ(Own(menu, VariableId::chosen), 0);
    EXPECT_EQ(GlobalNumber(GlobalSlot::target_level), 0);
    const double backdrop = Own(menu, VariableId::backdrop_surface);
    const double title = Own(menu, VariableId::title_surface);
    Perform(menu, gml::kEventOther, gml::kOtherRoomEnd);
    EXPECT_EQ(Own(menu, VariableId::selected), 0);
    EXPECT_FALSE(Live(backdrop));
    EXPECT_FALSE(Live(title));
    EXPECT_EQ(Own(menu, VariableId::backdrop_surface), -1);
    EXPECT_EQ(Own(menu, VariableId::title_surface), -1);
}

// The step's surface upkeep: a lost title surface is made again without
// painting (angle and scrolls still move); a lost backdrop surface is made
// again and holds angle and scrolls; two variables on one surface give the
// title a new one.
TEST_F(MainMenu, TheStepMakesLostSurfacesAgain)
{
    gml::GMLInstance* menu = Open();
    gml::surface_free(Variable(menu, VariableId::title_surface));
    const double size = Element(menu, VariableId::entry_size, 1);
    objMainMenu_Step(menu, menu);
    EXPECT_TRUE(Live(Own(menu, VariableId::title_surface)));
    EXPECT_EQ(Element(menu, VariableId::entry_size, 1), size) << "the rows were not painted";
    EXPECT_EQ(Own(menu, VariableId::angle), 3);
    EXPECT_EQ(Own(menu, VariableId::scroll_far), -0.25);
    EXPECT_EQ(Own(menu, VariableId::scroll_near), -0.5);

    gml::surface_free(Variable(menu, VariableId::backdrop_surface));
    objMainMenu_Step(menu, menu);
    EXPECT_TRUE(Live(Own(menu, VariableId::backdrop_surface)));
    EXPECT_EQ(Own(menu, VariableId::angle), 3);
    EXPECT_EQ(Own(menu, VariableId::scroll_far), -0.25);
    EXPECT_EQ(Element(menu, VariableId::entry_size, 1), size + 0.5) << "the rows were painted";

    const double shared = Own(menu, VariableId::backdrop_surface);
    gml::value_set_real(Variable(menu, VariableId::title_surface), shared);
    objMainMenu_Step(menu, menu);
    EXPECT_EQ(Own(menu, VariableId::backdrop_surface), shared);
    EXPECT_NE(Own(menu, VariableId::title_surface), shared);
    EXPECT_TRUE(Live(Own(menu, VariableId::title_surface)));
}

// The scrolls wrap after -320; the numeral's depth follows the angle.
TEST_F(MainMenu, ScrollsAndTheNumeralsDepth)
{
    gml::GMLInstance* menu = Open();
    gml::value_set_real(Variable(menu, VariableId::scroll_far), -320);
    gml::value_set_real(Variable(menu, VariableId::scroll_near), -319.5);
    objMainMenu_Step(menu, menu);
    EXPECT_EQ(Own(menu, VariableId::scroll_far), -0.25);
    EXPECT_EQ(Own(menu, VariableId::scroll_near), -320);
    struct Case {
        double angle, layers;
    } const cases[] = {{0, 10}, {720, 1}};
    for (const Case& c : cases) {
        gml::value_set_real(Variable(menu, VariableId::angle), c.angle);
        objMainMenu_Step(menu, menu);
        EXPECT_EQ(Own(menu, VariableId::text_layers), c.layers) << c.angle;
    }
}

// The lit row deepens by 0.5 a step up to 8; a row that loses the light
// flattens back to 3.
TEST_F(MainMenu, TheLitRowDeepensAndTheOthersFlatten)
{
    gml::GMLInstance* menu = Open();
    for (int step = 0; step < 12; ++step) objMainMenu_Step(menu, menu);
    EXPECT_EQ(Element(menu, VariableId::entry_size, 1), 8);
    EXPECT_EQ(Element(menu, VariableId::entry_size, 0), 3);
    Press(menu, kVkS);
    objMainMenu_Step(menu, menu);
    EXPECT_EQ(Element(menu, VariableId::entry_size, 1), 7.5);
    EXPECT_EQ(Element(menu, VariableId::entry_size, 3), 3.5) << "OPTIONS, row 2";
    for (int step = 0; step < 12; ++step) objMainMenu_Step(menu, menu);
    EXPECT_EQ(Element(menu, VariableId::entry_size, 1), 3);
}

// The horizon figure's create by its height; the sky figure's frame by x
// and its end past x -120.
TEST_F(MainMenu, TheDriftingFigures)
{
    gml::GMLInstance* low = Create(ObjectId::objMenuBackdropDrifter, 100, 276);
    EXPECT_DOUBLE_EQ(Builtin(low, gml::kVarHSpeed), 0.4 * 0.3 - 1);
    EXPECT_DOUBLE_EQ(Builtin(low, gml::kVarImageXScale), 1.2 - 0.4 * 0.4);
    EXPECT_GE(Builtin(low, gml::kVarSpriteIndex), 3);
    EXPECT_LE(Builtin(low, gml::kVarSpriteIndex), 6);
    gml::GMLInstance* high = Create(ObjectId::objMenuBackdropDrifter, 100, 256);
    EXPECT_DOUBLE_EQ(Builtin(high, gml::kVarHSpeed), 1.4 * 0.3 - 1);

    gml::GMLInstance* sky = Create(ObjectId::objMenuSkyDrifter, 300, 0);
    EXPECT_LE(Builtin(sky, gml::kVarHSpeed), -0.25);
    EXPECT_GT(Builtin(sky, gml::kVarHSpeed), -0.5);
    struct Case {
        double x, frame;
    } const cases[] = {{300, 0}, {234, 0}, {174, 7.5}, {114, 15}, {-100, 15}};
    for (const Case& c : cases) {
        SetBuiltin(sky, gml::kVarX, c.x);
        Perform(sky, gml::kEventStep, gml::kStepNormal);
        EXPECT_EQ(VariableNumber(sky, VariableId::layer_frame), c.frame) << c.x;
    }
    SetBuiltin(sky, gml::kVarX, -121);
    Perform(sky, gml::kEventStep, gml::kStepNormal);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_TRUE(Instances(ObjectId::objMenuSkyDrifter).empty());
}

// The horizon figure's formulas are not clamped: at y 224 its scale is 0,
// higher up it is mirrored, and above y 217 it drifts right; out of the
// room it ends only once wholly past an edge by its sprite's width.
TEST_F(MainMenu, TheHorizonFiguresFormulasAreNotClamped)
{
    struct Case {
        double y, scale, hspeed;
    } const cases[] = {
        {224, 0, 3 * 0.3 - 1}, {204, -0.4, 4 * 0.3 - 1}, {218, -0.12, 3.3 * 0.3 - 1}, {216, -0.16, 3.4 * 0.3 - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        gml::GMLInstance* figure = Create(ObjectId::objMenuDrifter, 100, c.y);
        EXPECT_NEAR(Builtin(figure, gml::kVarImageXScale), c.scale, 1e-9);
        EXPECT_NEAR(Builtin(figure, gml::kVarImageYScale), c.scale, 1e-9);
        EXPECT_NEAR(Builtin(figure, gml::kVarHSpeed), c.hspeed, 1e-9);
        EXPECT_EQ(Builtin(figure, gml::kVarHSpeed) > 0, c.y < 217);
    }
    gml::GMLInstance* figure = Create(ObjectId::objMenuDrifter, 100, 276);
    const double width = gml::script::get(figure, gml::script::Builtin::sprite_width);
    ASSERT_GT(width, 0);
    struct Edge {
        double x;
        bool gone;
    } const edges[] = {{kMenuWidth + width, false}, {kMenuWidth + width + 0.5, true}};
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.x);
        gml::GMLInstance* leaving = Create(ObjectId::objMenuDrifter, 100, 276);
        SetBuiltin(leaving, gml::kVarX, e.x);
        Perform(leaving, gml::kEventOther, gml::kOtherOutsideRoom);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        bool alive = false;
        for (gml::GMLInstance* live : Instances(ObjectId::objMenuDrifter)) alive = alive || live == leaving;
        EXPECT_EQ(alive, !e.gone);
    }
}

// The forwarding handlers perform their event on the same instance: on the
// menu Down reaches S and Up reaches W, a click as Enter reaches the
// confirm; on an object without the performed handler nothing happens.
TEST_F(MainMenu, ForwardingPerformsTheEventOnTheSameInstance)
{
    struct Case {
        const char* name;
        void (*handler)(gml::GMLInstance*, gml::GMLInstance*);
        double selected, chosen;
    } const cases[] = {
        {"menu_forward_down", menu_forward_down, 2, 0},     {"menu_forward_up", menu_forward_up, 0, 0},
        {"menu_forward_s", menu_forward_s, 2, 0},           {"menu_forward_w", menu_forward_w, 0, 0},
        {"menu_click_as_enter", menu_click_as_enter, 1, 1}, {"skip_handler", skip_handler, 1, 1},
    };
    for (const Case& c : cases) {
        gml::GMLInstance* menu = Open();
        c.handler(menu, menu);
        EXPECT_EQ(Own(menu, VariableId::selected), c.selected) << c.name;
        EXPECT_EQ(Own(menu, VariableId::chosen), c.chosen) << c.name;
        Clear(ObjectId::objMainMenu);
    }
    gml::GMLInstance* figure = Create(ObjectId::objMenuSkyDrifter, 300, 0);
    for (const Case& c : cases) c.handler(figure, figure);
    EXPECT_EQ(Builtin(figure, gml::kVarX), 300) << "nothing happened";
}

}  // namespace
}  // namespace mainmenutest
