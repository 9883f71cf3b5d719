// The level settings window: its regions answer the pointer strictly inside
// their edges; nothing acts until the button that opened it is let go; OK
// writes name, character, track and factions into the level (a new
// character takes the placed player, vehicle and barred enemies with it),
// CANCEL writes nothing; the name keeps ten upper-case letters; the track
// list opens, takes a row and scrolls within its pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Software/Code/editor/level_editor/LevelSettingsDialog.h"
#include "Software/Code/editor/tools/EnemyPalette.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/input/InputManager.h"
#include "tests/support/EditorRoom.h"
#include <cmath>

namespace {

using namespace leveltest;
using qwv2::catalogue::GlobalSlot;
using qwv2::editor::SettingsPoint;

// A 512 x 256 window centred in 1280 x 720: left 384, top 232, right 896,
// bottom 488, centre (640, 360).
SettingsPoint at(double x, double y) { return {x, y, 1280, 720, 512, 256}; }

TEST(LevelSettingsRegions, EachRegionHoldsOnlyThePointsStrictlyInsideIt)
{
    const struct {
        double x, y, character;
    } rows[] = {
        {400, 289, 0},  {400, 303.9, 0}, {400, 304, 1}, {400, 431, 8}, {400, 432, -1},
        {400, 288, -1}, {396, 300, -1},  {397, 300, 0}, {631, 300, 0}, {632, 300, -1},
    };
    for (const auto& r : rows)
        EXPECT_EQ(qwv2::editor::settings_character_at(at(r.x, r.y), 9), r.character) << r.x << ", " << r.y;
    const struct {
        double x, y;
        bool name, selector;
        double button;
    } points[] = {
        {515, 241, true, false, -1},  {514, 241, false, false, -1}, {715, 255, true, false, -1},
        {716, 250, false, false, -1}, {515, 240, false, false, -1}, {649, 460, false, true, -1},
        {648, 460, false, false, -1}, {879, 471, false, true, -1},  {880, 460, false, false, -1},
        {649, 456, false, false, -1}, {393, 460, false, false, 0},  {392, 460, false, false, -1},
        {467, 460, false, false, 0},  {468, 460, false, false, -1}, {472, 460, false, false, -1},
        {473, 471, false, false, 1},  {547, 460, false, false, 1},  {548, 460, false, false, -1},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        EXPECT_EQ(qwv2::editor::settings_over_name(at(p.x, p.y)), p.name);
        EXPECT_EQ(qwv2::editor::settings_over_track_selector(at(p.x, p.y)), p.selector);
        EXPECT_EQ(qwv2::editor::settings_button_at(at(p.x, p.y)), p.button);
    }
    // List rows from (658, 480 + 16j) to (880, 496 + 16j): a shared edge
    // belongs to neither row; rows start at the floor of the scroll.
    const struct {
        double x, y, scroll, track;
    } tracks[] = {
        {700, 481, 0, 0},  {700, 496, 0, -1}, {700, 497, 0, 1}, {700, 623, 0, 8},     {700, 625, 0, 9},
        {700, 640, 0, -1}, {658, 481, 0, -1}, {879, 481, 0, 0}, {700, 481, 10.8, 10}, {700, 625, 11, 20},
    };
    for (const auto& t : tracks)
        EXPECT_EQ(qwv2::editor::settings_track_at(at(t.x, t.y), t.scroll), t.track) << t.y << " at " << t.scroll;
}

class LevelSettings : public EditorRoom {
protected:
    void SetUp() override
    {
        EditorRoom::SetUp();
        editor_init_enemy_palette(editor_);
        gml::value_set_string(global(GlobalSlot::level_name), TxString("UNTITLED"));
        set_global(GlobalSlot::level_character, 0);
        set_global(GlobalSlot::level_music, 0);
        dialog_ = instance_of(create(0, 0, ObjectId::objEditorLevelSettings));
        objEditorLevelSettings_Create(dialog_, nullptr);
    }
    static gml::InputManager& Input() { return *gml::InputManager::Instance(); }
    static void Pointer(double x, double y) { Input().SetMouseGlobals(x, y); }
    // The first step with the button up ends the cool-down.
    void Release()
    {
        Input().SetMouseButtonState(0, 0);
        objEditorLevelSettings_Step(dialog_, nullptr);
    }
    // A click as a frame sees it: the draw finds what lies under the
    // pointer, then the press acts on it.
    void Click(double x, double y)
    {
        Pointer(x, y);
        objEditorLevelSettings_Draw(dialog_, nullptr);
        objEditorLevelSettings_LeftPressed(dialog_, nullptr);
        gml::events_update_instances(1.0);
    }
    void Hold(double x, double y)
    {
        Pointer(x, y);
        objEditorLevelSettings_LeftHeld(dialog_, nullptr);
    }
    std::string Text(const GMLValue* value)
    {
        const TxString* text = gml::value_text(value);
        return text == nullptr ? std::string("<none>") : text->ToStdString();
    }
    std::vector<double> Factions()
    {
        std::vector<double> flags;
        for (uint32_t f = 0; f < 6; ++f)
            flags.push_back(gml::value_number(gml::value_element_get(global(GlobalSlot::faction_enabled), f)));
        return flags;
    }
    int Count(ObjectId object)
    {
        int n = 0;
        with_object(object, [&n](gml::GMLInstance*) { ++n; });
        return n;
    }
    bool Open() { return exists(ObjectId::objEditorLevelSettings); }
    gml::GMLInstance* dialog_ = nullptr;
};

TEST_F(LevelSettings, NothingActsUntilTheOpeningButtonIsLetGo)
{
    Input().SetMouseButtonState(0, 1);
    objEditorLevelSettings_Step(dialog_, nullptr);
    Hold(400, 340);   // THE TROOPER's row
    Click(430, 464);  // OK
    EXPECT_TRUE(Open());
    EXPECT_EQ(get(dialog_, VariableId::mode), 0);
    Release();
    Hold(400, 340);
    EXPECT_EQ(get(dialog_, VariableId::mode), 3);
    Click(430, 464);
    EXPECT_FALSE(Open());
    EXPECT_EQ(global_number(GlobalSlot::level_character), 3);
}

TEST_F(LevelSettings, OkAdjustsTheLevelToTheCharacterAndCancelWritesNothing)
{
    struct Case {
        const char* name;
        double row_y;      // the character row held before the button
        double button_x;   // OK or CANCEL
        double character;  // the level's character after
        std::vector<double> factions;
        int markers, gang_enemies, police_enemies;
        double palette_faction;
    };
    const Case cases[] = {
        // The police figure was never allowed for the crew: OK takes it too.
        {"OK, same character", 292, 430, 0, {0, 1, 0, 0, 0, 0}, 2, 1, 0, 1},
        {"OK, the cleaver", 292 + 16 * 7, 430, 7, {0, 0, 0, 1, 0, 0}, 0, 0, 1, 3},
        {"CANCEL, the cleaver", 292 + 16 * 7, 510, 0, {0, 1, 0, 0, 0, 0}, 2, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(TearDown());
        ASSERT_NO_FATAL_FAILURE(SetUp());
        create(100, 100, ObjectId::objEditorPlayerStart);
        create(200, 100, ObjectId::objEditorPlayerVehicle);
        set(instance_of(create(300, 100, ObjectId::objEditorEnemyMarker)), Builtin::sprite_index, 201);
        set(instance_of(create(400, 100, ObjectId::objEditorEnemyMarker)), Builtin::sprite_index, 1551);
        Release();
        Click(600, 248);  // the name field
        Input().SetKeyboardString("heist");
        objEditorLevelSettings_Step(dialog_, nullptr);
        Click(700, 464);  // open the track list
        Click(700, 520);  // the third row
        Hold(400, c.row_y);
        Click(c.button_x, 464);
        gml::events_update_instances(1.0);
        EXPECT_FALSE(Open());
        EXPECT_EQ(global_number(GlobalSlot::level_character), c.character);
        const bool ok = c.button_x == 430;
        EXPECT_EQ(Text(global(GlobalSlot::level_name)), ok ? "HEIST" : "UNTITLED");
        EXPECT_EQ(global_number(GlobalSlot::level_music), ok ? 2 : 0);
        EXPECT_EQ(Factions(), c.factions);
        EXPECT_EQ(Count(ObjectId::objEditorPlayerStart) + Count(ObjectId::objEditorPlayerVehicle), c.markers);
        int gang = 0, police = 0;
        with_object(ObjectId::objEditorEnemyMarker, [&](gml::GMLInstance* enemy) {
            gang += get(enemy, Builtin::sprite_index) == 201;
            police += get(enemy, Builtin::sprite_index) == 1551;
        });
        EXPECT_EQ(gang, c.gang_enemies);
        EXPECT_EQ(police, c.police_enemies);
        EXPECT_EQ(get(editor_, VariableId::faction), c.palette_faction);
    }
}

TEST_F(LevelSettings, TheNameKeepsTenUpperCaseLettersAndAClickElsewhereEndsTyping)
{
    Release();
    Click(600, 248);
    EXPECT_EQ(get(dialog_, VariableId::nameEditing), 1);
    EXPECT_EQ(Input().KeyboardString(), "UNTITLED") << "typing goes on from the name";
    Input().SetKeyboardString("abcdefghijkl");
    objEditorLevelSettings_Step(dialog_, nullptr);
    EXPECT_EQ(Text(slot(dialog_, VariableId::levelName)), "ABCDEFGHIJ");
    EXPECT_EQ(Input().KeyboardString(), "ABCDEFGHIJ");
    Click(800, 300);
    EXPECT_EQ(get(dialog_, VariableId::nameEditing), 0);
    Input().SetKeyboardString("x");
    objEditorLevelSettings_Step(dialog_, nullptr);
    EXPECT_EQ(Text(slot(dialog_, VariableId::levelName)), "ABCDEFGHIJ");
}

TEST_F(LevelSettings, TheTrackListOpensTakesARowAndScrollsWithinItsPages)
{
    Release();
    struct Step {
        double x, y;
        double open, track;
    };
    // The selector twice, then open and a row, then open and a click on the
    // window's empty part.
    const Step steps[] = {{700, 464, 1, 0}, {700, 464, 0, 0}, {700, 464, 1, 0},
                          {700, 552, 0, 4}, {700, 464, 1, 4}, {800, 300, 0, 4}};
    for (const Step& s : steps) {
        Click(s.x, s.y);
        EXPECT_EQ(get(dialog_, VariableId::musicListOpen), s.open) << s.x << ", " << s.y;
        EXPECT_EQ(get(dialog_, VariableId::musicTrack), s.track) << s.x << ", " << s.y;
    }
    for (int i = 0; i < 12; ++i) objEditorLevelSettings_KeyDown(dialog_, nullptr);
    EXPECT_EQ(get(dialog_, VariableId::musicScroll), 11) << "the last page shows track 20 last";

    // Resting on the first row scrolls back to exactly 0; on the last row
    // forward until the first row shows track 10.
    Click(700, 464);
    Pointer(700, 485);
    for (int frame = 0; frame < 80; ++frame) objEditorLevelSettings_Draw(dialog_, nullptr);
    EXPECT_EQ(get(dialog_, VariableId::musicScroll), 0);
    Pointer(700, 630);
    for (int frame = 0; frame < 80; ++frame) objEditorLevelSettings_Draw(dialog_, nullptr);
    EXPECT_EQ(std::floor(get(dialog_, VariableId::musicScroll)), 10);
    EXPECT_LE(get(dialog_, VariableId::musicScroll), 11);
}

}  // namespace
