// The options menu's controls screen: what the create sets (rows with and
// without an XInput-class pad, the characters' unlocks from the progress
// tables, the starting state), the character choice with its wraps, the
// row wrap, Enter, Escape and the closing guard in each state, the action
// names per character, a capture on each device kind through the screen's
// own step, Escape back to a new options menu on its controls page with the
// bindings saved, and the room end.
#include "ControlsMenuWorld.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/files/TxFile.h"

namespace pausetest {
namespace {

using gml::script::kVkDown;
using gml::script::kVkEnter;
using gml::script::kVkEscape;
using gml::script::kVkUp;

constexpr int32_t kSlotAttack = 4;
constexpr int32_t kSlotPickup = 5;

class ControlsMenu : public ControlsMenuWorld {
protected:
    gml::GMLInstance* Open()
    {
        gml::GMLInstance* screen = Create(ObjectId::objControlsMenu, 0, 0);
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    static std::vector<double> Rows(gml::GMLInstance* screen)
    {
        std::vector<double> rows;
        for (uint32_t row = 0; row < static_cast<uint32_t>(Own(screen, VariableId::row_count)); ++row)
            rows.push_back(Element(screen, VariableId::row_entry, row));
        return rows;
    }
    static void SetUnlocks(GlobalSlot table, std::vector<double> values)
    {
        for (uint32_t i = 0; i < values.size(); ++i)
            gml::value_set_real(gml::value_element(Global(table), i), values[i]);
    }
    static void LockAll()
    {
        SetUnlocks(GlobalSlot::crew_unlocks, {1, 0, 0, 0});
        SetUnlocks(GlobalSlot::viper_unlocks, {1, 0, 0});
        SetUnlocks(GlobalSlot::heir_unlocks, {1, 0, 0});
        SetUnlocks(GlobalSlot::levels_unlocked, std::vector<double>(27, 0));
    }
    // One step of the game: the devices and the action map, then the step.
    void Step(gml::GMLInstance* screen)
    {
        Poll();
        objControlsMenu_Step(screen, screen);
    }
    void TapKey(gml::GMLInstance* screen, SDL_Scancode key)
    {
        KeyDown(key);
        Step(screen);
        KeyUp(key);
        Step(screen);
    }
};

TEST_F(ControlsMenu, OpensOnTheCharacterChoiceWithTheRowsOfTheAttachedPad)
{
    gml::GMLInstance* screen = Open();
    EXPECT_EQ(Rows(screen), (std::vector<double>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Own(screen, VariableId::menu_state), 0);
    EXPECT_EQ(Own(screen, VariableId::selected), 0);
    EXPECT_EQ(Own(screen, VariableId::character_choice), 0);
    EXPECT_EQ(Own(screen, VariableId::intro_fade), 1);
    EXPECT_EQ(Own(screen, VariableId::intro_flash), 0);
    EXPECT_TRUE(Live(Own(screen, VariableId::page_surface)));
    EXPECT_TRUE(Live(Own(screen, VariableId::backdrop_surface)));
    EXPECT_EQ(Text(gml::value_element_2d(Variable(screen, VariableId::prompt_text), 0, 1)), "CHOOSE LEFT BUTTON");
    EXPECT_EQ(Text(gml::value_element_2d(Variable(screen, VariableId::prompt_text), 2, 0)), "CHOOSE PICKUP BUTTON");
    for (uint32_t entry = 0; entry < 6; ++entry)
        EXPECT_EQ(Element(screen, VariableId::entry_part_count, entry), entry == 0 ? 4 : 1);
    EXPECT_EQ(Count(ObjectId::objOptionsSceneryNear), 1u);
    EXPECT_EQ(Count(ObjectId::objOptionsSceneryMid), 2u);
    EXPECT_EQ(Count(ObjectId::objOptionsSceneryFar), 5u);
    EXPECT_EQ(Count(ObjectId::objOptionsDrifter), 5u);
    EXPECT_EQ(Alarm(screen, 3), 300);
    Clear(ObjectId::objControlsMenu);

    inputtest::FakeController* pad = AddFakePad(kTxPadTypeXInput);
    screen = Open();
    EXPECT_EQ(Rows(screen), (std::vector<double>{0, 1, 2, 3, 5})) << "no look row";
    input_->RemoveController(input_->GetControllerById(pad->GetId()));
    Step(screen);
    EXPECT_EQ(Own(screen, VariableId::row_count), 5) << "fixed for the screen's life";
}

// Each character's unlock comes from its own progress element; 0 and 1 are
// always open.
TEST_F(ControlsMenu, CharactersUnlockFromTheirProgressElements)
{
    struct Case {
        GlobalSlot table;
        uint32_t element;
        uint32_t character;
    } const cases[] = {
        {GlobalSlot::crew_unlocks, 1, 2},      {GlobalSlot::crew_unlocks, 3, 4},
        {GlobalSlot::levels_unlocked, 2, 5},   {GlobalSlot::levels_unlocked, 3, 6},
        {GlobalSlot::viper_unlocks, 1, 7},     {GlobalSlot::viper_unlocks, 2, 8},
        {GlobalSlot::levels_unlocked, 5, 9},   {GlobalSlot::levels_unlocked, 9, 11},
        {GlobalSlot::levels_unlocked, 21, 13}, {GlobalSlot::heir_unlocks, 2, 15},
    };
    for (const Case& c : cases) {
        LockAll();
        gml::value_set_real(gml::value_element(Global(c.table), c.element), 1);
        gml::GMLInstance* screen = Open();
        for (uint32_t character = 0; character < 16; ++character)
            EXPECT_EQ(Element(screen, VariableId::character_unlocked, character) > 0,
                      character < 2 || character == c.character)
                << "character " << character << " with character " << c.character << " open";
        Clear(ObjectId::objControlsMenu);
    }
}

// Up and Down in the character choice skip locked characters and wrap; a
// wrap hands the strip the position one turn away.
TEST_F(ControlsMenu, TheCharacterChoiceSkipsLockedOnesAndWraps)
{
    struct Case {
        const char* name;
        bool fiveOpen;  // character 5 open besides 0 and 1
        double from;
        double key;
        double to;
        double strip;  // strip_offset after the key (0: untouched)
    } const cases[] = {
        {"Down from 0", false, 0, kVkDown, 1, 0},
        {"Down from 1 wraps", false, 1, kVkDown, 0, -1440},
        {"Up from 0 wraps over 15 to 2", false, 0, kVkUp, 1, 1536},
        {"Down from 1 to 5", true, 1, kVkDown, 5, 0},
        {"Down from 5 wraps", true, 5, kVkDown, 0, -1056},
        {"Up from 5", true, 5, kVkUp, 1, 0},
    };
    for (const Case& c : cases) {
        LockAll();
        if (c.fiveOpen) SetUnlocks(GlobalSlot::levels_unlocked, {0, 0, 1});
        gml::GMLInstance* screen = Open();
        Set(screen, VariableId::character_choice, c.from);
        Press(screen, c.key);
        EXPECT_EQ(Own(screen, VariableId::character_choice), c.to) << c.name;
        EXPECT_EQ(Own(screen, VariableId::strip_offset), c.strip) << c.name;
        EXPECT_EQ(Own(screen, VariableId::selected), 0) << c.name;
        Clear(ObjectId::objControlsMenu);
    }
}

// The keys in each state, and nothing at all while the screen closes.
TEST_F(ControlsMenu, KeysMoveThroughTheStates)
{
    struct Case {
        const char* name;
        double state, selected, device, closing;
        double key;
        double stateAfter, selectedAfter;
    } const cases[] = {
        {"Enter opens the list", 0, 0, 0, 0, kVkEnter, 1, 0},
        {"Enter starts a capture", 1, 1, 0, 0, kVkEnter, 2, 1},
        {"Enter on the movement row from a pad", 1, 0, 2, 0, kVkEnter, 1, 0},
        {"Enter on attack from a pad", 1, 1, 2, 0, kVkEnter, 2, 1},
        {"Enter while capturing", 2, 1, 0, 0, kVkEnter, 2, 1},
        {"Escape back to the characters", 1, 3, 0, 0, kVkEscape, 0, 3},
        {"Escape while capturing", 2, 3, 0, 0, kVkEscape, 2, 3},
        {"Up on the first row", 1, 0, 0, 0, kVkUp, 1, 5},
        {"Down on the last row", 1, 5, 0, 0, kVkDown, 1, 0},
        {"Down while capturing", 2, 1, 0, 0, kVkDown, 2, 1},
        {"Enter while closing", 0, 0, 0, 1, kVkEnter, 0, 0},
        {"Escape while closing", 0, 0, 0, 1, kVkEscape, 0, 0},
        {"Down while closing", 1, 2, 0, 1, kVkDown, 1, 2},
    };
    for (const Case& c : cases) {
        gml::GMLInstance* screen = Open();
        Set(screen, VariableId::menu_state, c.state);
        Set(screen, VariableId::selected, c.selected);
        Set(screen, VariableId::last_device, c.device);
        Set(screen, VariableId::closing, c.closing);
        Set(screen, VariableId::capture_part, 3);
        Set(screen, VariableId::capture_armed, 1);
        Press(screen, c.key);
        ASSERT_EQ(Count(ObjectId::objControlsMenu), 1u) << c.name;
        EXPECT_EQ(Own(screen, VariableId::menu_state), c.stateAfter) << c.name;
        EXPECT_EQ(Own(screen, VariableId::selected), c.selectedAfter) << c.name;
        if (c.state == 1 && c.stateAfter == 2) {
            EXPECT_EQ(Own(screen, VariableId::capture_part), 0) << c.name;
            EXPECT_EQ(Own(screen, VariableId::capture_armed), 0) << c.name;
        }
        Clear(ObjectId::objControlsMenu);
    }
    inputtest::FakeController* pad = AddFakePad(kTxPadTypeXInput);
    gml::GMLInstance* screen = Open();
    Set(screen, VariableId::menu_state, 1);
    Press(screen, kVkUp);
    EXPECT_EQ(Own(screen, VariableId::selected), 4) << "five rows with an XInput-class pad";
    input_->RemoveController(input_->GetControllerById(pad->GetId()));
}

// The pick-up row's names follow the character; the step writes them.
TEST_F(ControlsMenu, ThePickUpNamesFollowTheCharacter)
{
    struct Case {
        double character;
        const char* first;
        const char* second;
    } const cases[] = {
        {0, "Pick Up", "Spread"},     {3, "Shoot", "Spread"},   {8, "Havoc", "Spread"},
        {9, "Pick Up", "End Finish"}, {11, "Switch", "Spread"}, {15, "Pick Up", "Spread"},
    };
    gml::GMLInstance* screen = Open();
    for (const Case& c : cases) {
        Set(screen, VariableId::character_choice, c.character);
        Step(screen);
        EXPECT_EQ(Text(Variable(screen, VariableId::pickup_name)), c.first) << c.character;
        EXPECT_EQ(Text(Variable(screen, VariableId::pickup_alt_name)), c.second) << c.character;
    }
    EXPECT_EQ(Own(screen, VariableId::options_wobble_phase), -2.0 * std::size(cases)) << "the clock falls by 2";
}

// A capture started with Enter waits for Enter to be let go, takes one
// input of the device kind the screen used last and returns to the list.
TEST_F(ControlsMenu, ACaptureTakesTheInputOfTheDeviceUsedLast)
{
    gml::GMLInstance* screen = Open();
    Set(screen, VariableId::menu_state, 1);
    Set(screen, VariableId::selected, 1);
    KeyDown(SDL_SCANCODE_RETURN);
    Step(screen);
    Press(screen, kVkEnter);
    ASSERT_EQ(Own(screen, VariableId::menu_state), 2);
    Step(screen);
    EXPECT_EQ(Own(screen, VariableId::menu_state), 2) << "Enter still held";
    KeyUp(SDL_SCANCODE_RETURN);
    Step(screen);
    TapKey(screen, SDL_SCANCODE_F);
    EXPECT_EQ(Map().GetSlotKey(kSlotAttack), 'F');
    EXPECT_EQ(Own(screen, VariableId::menu_state), 1);
    EXPECT_EQ(Own(screen, VariableId::selected), 1);

    // The mouse: a button another entry holds is traded for attack's, which
    // the key F took away.
    Set(screen, VariableId::menu_state, 2);
    Set(screen, VariableId::capture_armed, 1);
    Set(screen, VariableId::last_device, 1);
    input_->SetMouseButton(2);
    Step(screen);
    input_->ClearMouseButton(2);
    Step(screen);
    EXPECT_EQ(Map().GetSlotMouse(kSlotAttack), 2);
    EXPECT_EQ(Map().GetSlotMouse(kSlotPickup), -1);
    EXPECT_EQ(Own(screen, VariableId::menu_state), 1);

    // The pad: a key is ignored, a pad control is taken.
    inputtest::FakeController* pad = AddFakePad();
    Set(screen, VariableId::selected, 2);
    Set(screen, VariableId::menu_state, 2);
    Set(screen, VariableId::capture_armed, 1);
    Set(screen, VariableId::last_device, 2);
    TapKey(screen, SDL_SCANCODE_H);
    EXPECT_EQ(Own(screen, VariableId::menu_state), 2) << "a key in pad mode";
    EXPECT_EQ(Map().GetSlotKey(kSlotPickup), -1);
    pad->buttons.current.Set(4, true);
    Step(screen);
    pad->buttons.current.Set(4, false);
    EXPECT_EQ(Own(screen, VariableId::menu_state), 1);
    EXPECT_EQ(Map().GetSlotPad(kSlotPickup), Map().GetLastPadControl());
}

// Escape in the character choice: a new options menu on its controls page,
// opened with a flash; this screen gone; the bindings in the file.
TEST_F(ControlsMenu, EscapeLeavesForANewOptionsMenuWithTheBindingsSaved)
{
    TxFile::Delete(TxString("config:controls.dat"));
    gml::GMLInstance* screen = Open();
    Map().SetSlotKey(kSlotAttack, 'F');
    const double page = Own(screen, VariableId::page_surface);
    Press(screen, kVkEscape);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_EQ(Count(ObjectId::objControlsMenu), 0u);
    EXPECT_FALSE(Live(page));
    const std::vector<gml::GMLInstance*> menus = Instances(ObjectId::objOptionsMenu);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(Own(menus[0], VariableId::page), 1);
    EXPECT_EQ(Own(menus[0], VariableId::selected_item), 0);
    EXPECT_EQ(Own(menus[0], VariableId::intro_flash), 1);
    EXPECT_EQ(Own(menus[0], VariableId::intro_fade), 0);
    EXPECT_EQ(Own(menus[0], VariableId::intro_fade_late), 0);
    EXPECT_EQ(Own(menus[0], VariableId::closing), 0);
    ASSERT_TRUE(TxFile::Exists(TxString("config:controls.dat")));
    Map().ResetToDefaults();
    Map().LoadBindings();
    EXPECT_EQ(Map().GetSlotKey(kSlotAttack), 'F');
}

TEST_F(ControlsMenu, TheRoomEndSavesTheBindingsAndFreesTheSurfaces)
{
    TxFile::Delete(TxString("config:controls.dat"));
    gml::GMLInstance* screen = Open();
    const double page = Own(screen, VariableId::page_surface);
    const double backdrop = Own(screen, VariableId::backdrop_surface);
    objControlsMenu_RoomEnd(screen, screen);
    EXPECT_FALSE(Live(page));
    EXPECT_FALSE(Live(backdrop));
    EXPECT_TRUE(TxFile::Exists(TxString("config:controls.dat")));
    Step(screen);
    EXPECT_TRUE(Live(Own(screen, VariableId::page_surface))) << "the step makes them again";
    EXPECT_TRUE(Live(Own(screen, VariableId::backdrop_surface)));
}

}  // namespace
}  // namespace pausetest
