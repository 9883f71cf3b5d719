// The achievement list: what its create makes, scrolling by press and hold
// through the game's input path, Esc back to a new options menu, the step's
// upkeep of its list surface, and the draw's flash and row loop.
#include "Software/Code/menus/level_select/AchievementsMenuWorld.h"

#include <string>

#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"

namespace achievementstest {
namespace {

class AchievementsMenu : public AchievementsMenuWorld {};

TEST_F(AchievementsMenu, CreateFillsTheRowsAndStartsTheBackdrop)
{
    gml::GMLInstance* list = Open();
    ASSERT_NE(list, nullptr);
    struct Start {
        VariableId variable;
        double value;
    } starts[] = {{VariableId::top_row, 0},         {VariableId::last_row, 28},
                  {VariableId::up_hold_steps, 0},   {VariableId::down_hold_steps, 0},
                  {VariableId::intro_flash, 1},     {VariableId::intro_fade, 1},
                  {VariableId::intro_fade_late, 1}, {VariableId::closing, 0},
                  {VariableId::loop_index, 5},      {VariableId::options_wobble_phase, 0}};
    for (const Start& s : starts) EXPECT_EQ(Own(list, s.variable), s.value) << static_cast<int>(s.variable);
    for (VariableId surface : {VariableId::page_surface, VariableId::backdrop_surface}) {
        const double id = Own(list, surface);
        EXPECT_TRUE(Live(id));
        EXPECT_EQ(Size(gml::surface_get_width, id), kScreenWidth);
        EXPECT_EQ(Size(gml::surface_get_height, id), kScreenHeight);
    }
    EXPECT_EQ(Row(list, VariableId::achievement_titles, 28), "COMBO TWENTY");
    struct Range {
        int32_t alarm, low, high;
    } ranges[] = {{0, 150, 499}, {1, 176, 575}, {2, 160, 199}, {3, 300, 300}};
    for (const Range& r : ranges) {
        EXPECT_GE(Alarm(list, r.alarm), r.low) << r.alarm;
        EXPECT_LE(Alarm(list, r.alarm), r.high) << r.alarm;
    }
    struct Figures {
        ObjectId object;
        size_t count;
    } figures[] = {{ObjectId::objOptionsSceneryNear, 1},
                   {ObjectId::objOptionsSceneryMid, 2},
                   {ObjectId::objOptionsSceneryFar, 5},
                   {ObjectId::objOptionsDrifter, 5}};
    for (const Figures& f : figures) EXPECT_EQ(Count(f.object), f.count) << ToIndex(f.object);
}

// A press moves one row at once; after 30 ticks of an unbroken hold the
// list moves a row per tick until its limit (rows 20 to 28 form the last
// screen). W and S scroll too, as keys of menu up and menu down.
TEST_F(AchievementsMenu, ScrollsOneRowPerPressAndEveryTickAfterAHoldOf30)
{
    struct Case {
        const char* name;
        SDL_Scancode key;
        double from;
        int ticks;
        double to, holdCount;
    } cases[] = {
        {"Up at the top", SDL_SCANCODE_UP, 0, 1, 0, 1},
        {"Down at the bottom", SDL_SCANCODE_DOWN, 20, 1, 20, 1},
        {"one Down press", SDL_SCANCODE_DOWN, 0, 1, 1, 1},
        {"Up held 30 ticks", SDL_SCANCODE_UP, 5, 30, 4, 30},
        {"Up held 31 ticks", SDL_SCANCODE_UP, 5, 31, 3, 30},
        {"Up held 34 ticks reaches the top", SDL_SCANCODE_UP, 5, 34, 0, 30},
        {"Up held past the top", SDL_SCANCODE_UP, 5, 60, 0, 30},
        {"Down held to the bottom", SDL_SCANCODE_DOWN, 17, 40, 20, 30},
        {"W held 31 ticks", SDL_SCANCODE_W, 5, 31, 3, 30},
        {"S held 32 ticks", SDL_SCANCODE_S, 5, 32, 8, 30},
    };
    for (const Case& c : cases) {
        gml::GMLInstance* list = Open();
        Set(list, VariableId::top_row, c.from);
        KeyDown(c.key);
        for (int tick = 0; tick < c.ticks; ++tick) Tick(list);
        const bool up = c.key == SDL_SCANCODE_UP || c.key == SDL_SCANCODE_W;
        EXPECT_EQ(Own(list, VariableId::top_row), c.to) << c.name;
        EXPECT_EQ(Own(list, up ? VariableId::up_hold_steps : VariableId::down_hold_steps), c.holdCount) << c.name;
        KeyUp(c.key);
        Tick(list);
        EXPECT_EQ(Own(list, up ? VariableId::up_hold_steps : VariableId::down_hold_steps), 0) << c.name << " let go";
        Clear(ObjectId::objAchievementsMenu);
    }
}

// One tick without menu up starts the 30-tick wait again.
TEST_F(AchievementsMenu, ALetGoRestartsTheWait)
{
    gml::GMLInstance* list = Open();
    Set(list, VariableId::top_row, 10);
    for (int round = 0; round < 2; ++round) {
        KeyDown(SDL_SCANCODE_UP);
        for (int tick = 0; tick < 29; ++tick) Tick(list);
        KeyUp(SDL_SCANCODE_UP);
        Tick(list);
    }
    EXPECT_EQ(Own(list, VariableId::top_row), 8) << "only the two presses moved it";
}

TEST_F(AchievementsMenu, EscHandsBackToOneNewOptionsMenu)
{
    gml::GMLInstance* list = Open();
    const double surfaces[] = {Own(list, VariableId::page_surface), Own(list, VariableId::backdrop_surface)};
    KeyDown(SDL_SCANCODE_ESCAPE);
    path_.Frame();
    KeyUp(SDL_SCANCODE_ESCAPE);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_EQ(Count(ObjectId::objAchievementsMenu), 0u);
    for (double surface : surfaces) EXPECT_FALSE(Live(surface));
    const std::vector<gml::GMLInstance*> menus = Instances(ObjectId::objOptionsMenu);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(gml::script::get(menus[0], gml::script::Builtin::x), 0);
    EXPECT_EQ(gml::script::get(menus[0], gml::script::Builtin::y), 0);
    struct Handed {
        VariableId variable;
        double value;
    } handed[] = {{VariableId::intro_flash, 1},
                  {VariableId::intro_fade, 0},
                  {VariableId::intro_fade_late, 0},
                  {VariableId::closing, 0}};
    for (const Handed& h : handed) EXPECT_EQ(Own(menus[0], h.variable), h.value) << static_cast<int>(h.variable);
}

// The step rocks the view with the phase, advances the phase by 4 and makes
// a lost list surface again at the room's size before drawing into it.
TEST_F(AchievementsMenu, StepRocksTheViewAndRemakesALostListSurface)
{
    gml::GMLInstance* list = Open();
    gml::surface_free(Variable(list, VariableId::page_surface));
    Tick(list);
    const double remade = Own(list, VariableId::page_surface);
    EXPECT_TRUE(Live(remade));
    EXPECT_EQ(Size(gml::surface_get_width, remade), kScreenWidth);
    EXPECT_NEAR(View(gml::kViewAngle), 1.5, 1e-9) << "phase 0";
    EXPECT_EQ(Own(list, VariableId::options_wobble_phase), 4);
    Set(list, VariableId::options_wobble_phase, 720);  // 720 x 0.125 = 90 degrees
    Tick(list);
    EXPECT_NEAR(View(gml::kViewAngle), 0, 1e-3);
    EXPECT_EQ(Own(list, VariableId::loop_index), 9);
}

// Opened from the options menu only the entry flash plays; the row loop of
// the draw ends nine rows below the top row.
TEST_F(AchievementsMenu, DrawLowersOnlyTheEntryFlashWhenOpenedFromTheOptionsMenu)
{
    gml::GMLInstance* list = Open();
    Set(list, VariableId::intro_fade, 0);
    Set(list, VariableId::intro_fade_late, 0);
    Set(list, VariableId::top_row, 20);
    SetFlag(GlobalSlot::achievement_flags, 0, 1);
    for (int frame = 0; frame < 3; ++frame) {
        Perform(list, gml::kEventDraw, 0);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    EXPECT_NEAR(Own(list, VariableId::intro_flash), 0.85, 1e-9);
    EXPECT_EQ(Own(list, VariableId::intro_fade), 0);
    EXPECT_EQ(Own(list, VariableId::intro_fade_late), 0);
    EXPECT_EQ(Own(list, VariableId::loop_index), 29);
    EXPECT_EQ(Own(list, VariableId::row_icon_frame), 28);
}

}  // namespace
}  // namespace achievementstest
