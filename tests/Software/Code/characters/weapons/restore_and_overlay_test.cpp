// The character restored after a special state (player_restore_from_sprite)
// and the per-frame overlay offsets (frame_overlay_offsets).
#include <gtest/gtest.h>

#include "Software/Code/kit/draw/FrameOverlayOffsets.h"
#include "Software/Code/characters/weapons/RestoreCharacter.h"
#include "tests/Software/Code/characters/weapons/WeaponsWorld.h"

namespace {

using namespace weapons_test;

// Each test dresses a caller with a sprite, passes it to player_restore_from_sprite and then reads
// three places: the characters now in the room, the global scores, and the caller's own event_flag
// and spawned_id. The loops run several cases inside one test body, so Clear has to run between
// cases or the next one would count the previous one's characters, popups and points.
class RestoreCharacter : public WeaponsWorld {
protected:
    // A special-state object showing the sprite at (200, 200), the player's
    // spot having been (100, 100).
    static GMLInstance* Caller(int32_t sprite)
    {
        // The planted values differ from one another so that a copy can be recognised: ammo 5 and
        // return_x 100 should turn up on the restored character, while the kill count of 4 is
        // carried over for only some sprites.
        GMLInstance* caller = Put(ObjectId::objExecutionSpray, 200, 200);
        script::set(caller, Builtin::sprite_index, sprite);
        script::set(caller, VariableId::ammo, 5);
        script::set(caller, VariableId::return_x, 100);
        script::set(caller, VariableId::return_y, 100);
        script::set(caller, VariableId::kill_count, 4);
        return caller;
    }
    // The characters in the room besides the caller (a finisher is itself
    // of the player family).
    static size_t Characters(GMLInstance* caller)
    {
        size_t count = 0;
        // The caller is left out by pointer, not by kind, because it can be in the player family
        // and would otherwise count as a restored character.
        for (GMLInstance* character : All(ObjectId::objPlayerParent)) count += character != caller ? 1 : 0;
        return count;
    }
    // The globals are zeroed here because the tests compare totals, not differences: a second
    // award on top of an old one would read 2000 instead of 1000. The combo multiplier is not in
    // the list, so a test that changes it must set it for each case.
    void Clear()
    {
        for (ObjectId object : {ObjectId::objExecutionSpray, ObjectId::objPlayerParent, ObjectId::objComboScorePopup,
                                ObjectId::objFlungItem, ObjectId::objWall, ObjectId::objGameController})
            script::with_object(object, [](GMLInstance* i) { gml::instance_destroy(i); });
        Flush();
        for (GlobalSlot slot : {GlobalSlot::kill_count, GlobalSlot::kill_score, GlobalSlot::level_score,
                                GlobalSlot::combo_bonus, GlobalSlot::scene_mode})
            script::set_global(slot, 0);
    }
};

// Marks a row whose sprite is not compared, for a character that keeps whatever its create event
// chose.
constexpr int32_t kKeep = -1;

TEST_F(RestoreCharacter, TheSpriteNamesTheCharacterAndItsWeapon)
{
    // The x, y, killCount and charges columns are what the new character should hold, not what the
    // caller starts with. The same sprite can appear twice with another input changed: 1469 gives
    // 1402 in scene mode 0 but 3869 in scene mode 2, and 1826 gives 462, or 1773 when
    // held_item_kept is set.
    struct Case {
        const char* name;
        int32_t sprite;
        double sceneMode, heldItemKept, angle;
        ObjectId character;
        int32_t spriteAfter;  // kKeep: the sprite the create gave
        double x, y, killCount, charges;
        bool awards;
    } cases[] = {
        {"viper's bat", 1469, 0, 0, 0, ObjectId::objPlayerViper, 1402, 200, 200, 0, 0, true},
        {"viper's bat in scene mode 2", 1469, 2, 0, 0, ObjectId::objPlayerViper, 3869, 200, 200, 0, 0, true},
        {"viper keeps its sprite", 1427, 0, 0, 0, ObjectId::objPlayerViper, kKeep, 200, 200, 0, 0, true},
        {"elk unarmed", 1826, 0, 0, 0, ObjectId::objPlayerElk, 462, 200, 200, 0, 0, true},
        {"elk keeps the pair", 1826, 0, 1, 0, ObjectId::objPlayerElk, 1773, 200, 200, 0, 9, true},
        {"elk's pair with charges", 1836, 0, 0, 0, ObjectId::objPlayerElk, 1773, 200, 200, 0, 9, true},
        {"use-key character moved aside", 20, 0, 0, 0, ObjectId::objPlayerWithUseKey, 11, 200, 196, 0, 0, true},
        {"ibi behind the caller", 2189, 0, 0, 0, ObjectId::objPlayerIbi, 1735, 186, 200, 0, 0, true},
        {"author awarding nothing", 2281, 0, 0, 0, ObjectId::objPlayerAuthor, 2014, 200, 200, 0, 0, false},
        {"author awarding", 3789, 0, 0, 0, ObjectId::objPlayerAuthor, 2014, 200, 200, 0, 0, true},
        {"author one kill up with a flung item", 3279, 0, 0, 0, ObjectId::objPlayerAuthor, 2022, 200, 200, 5, 0, true},
        {"author's count kept", 2283, 0, 0, 0, ObjectId::objPlayerAuthor, 2022, 200, 200, 4, 0, true},
        {"twin guns after the gore strike", 2437, 0, 0, 0, ObjectId::objDualWieldPlayer, 2436, 200, 200, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Placed anew for each case because Clear destroys it, and its kill_count_flag is read
        // below.
        Put(ObjectId::objGameController, 10, 10);
        script::set_global(GlobalSlot::scene_mode, c.sceneMode);
        GMLInstance* caller = Caller(c.sprite);
        script::set(caller, VariableId::held_item_kept, c.heldItemKept);
        // Every case offers 9 charges, so a 0 in the charges column proves that the character did
        // not take them. Only the rows ending in sprite 1773 expect the 9.
        script::set(caller, VariableId::item_charges, 9);
        script::set(caller, Builtin::image_angle, c.angle);
        player_restore_from_sprite(caller, caller);
        // The size is asserted before the first element is used, since a failed ASSERT leaves the
        // test and an empty list is never indexed.
        const std::vector<GMLInstance*> restored = All(c.character);
        ASSERT_EQ(restored.size(), 1u);
        GMLInstance* character = restored[0];
        if (c.spriteAfter != kKeep) {
            EXPECT_EQ(Get(character, Builtin::sprite_index), c.spriteAfter);
        }
        // Most characters appear at the caller's (200, 200). At angle 0 the use-key character
        // stands 4 pixels higher, at y 196, and ibi 14 pixels to the left, at x 186.
        EXPECT_NEAR(Get(character, Builtin::x), c.x, 1e-9);
        EXPECT_NEAR(Get(character, Builtin::y), c.y, 1e-9);
        EXPECT_EQ(Get(character, VariableId::ammo), 5);
        EXPECT_EQ(Get(character, VariableId::return_x), 100);
        // The caller always holds 4 kills. Sprite 2283 hands the 4 on, 3279 hands on 4 + 1 = 5,
        // and the other rows expect 0.
        EXPECT_EQ(Get(character, VariableId::kill_count), c.killCount);
        EXPECT_EQ(Get(character, VariableId::item_charges), c.charges);
        // Sprite 3279 is the one row that also throws an item and raises the controller's flag, so
        // the other rows check that neither happens by accident.
        EXPECT_EQ(Count(ObjectId::objFlungItem), c.sprite == 3279 ? 1u : 0u);
        EXPECT_EQ(Get(script::first_instance(ObjectId::objGameController), VariableId::kill_count_flag),
                  c.sprite == 3279 ? 1 : 0);
        // The flag is the reverse of the award: it is 1 on the caller when no points are given and
        // 0 when they are.
        EXPECT_EQ(Get(caller, VariableId::event_flag), c.awards ? 0 : 1);
        EXPECT_EQ(Global(GlobalSlot::kill_score), c.awards ? 1000 : 0);
        EXPECT_EQ(Global(GlobalSlot::level_score), c.awards ? 1000 : 0);
        EXPECT_EQ(Count(ObjectId::objComboScorePopup), c.awards ? 1u : 0u);
        if (c.awards) {
            // An award leaves the popup's id in spawned_id, in place of the character's. Code that
            // needs the character after an awarding call therefore can't find it through this
            // variable.
            GMLInstance* popup = script::instance_of(Get(caller, VariableId::spawned_id));
            ASSERT_NE(popup, nullptr);
            // 24 pixels above the caller's y of 200. It is measured from the caller, as the
            // use-key row, whose character stands at 196, expects 176 too.
            EXPECT_EQ(Get(popup, Builtin::y), 176);
            EXPECT_EQ(Text(popup, VariableId::popup_text), "1000pts");
            // Index 0 is right for each row because Clear sets kill_count back to 0. The value is
            // the caller's x, even in the ibi row where the character is at 186.
            EXPECT_EQ(Element(GlobalSlot::kill_x, 0), 200);
        } else {
            // Without a popup the last id stored is the character's own.
            EXPECT_EQ(Get(caller, VariableId::spawned_id), Get(character, Builtin::id));
        }
        Clear();
    }
}

// A sprite without a character and a move without an award are separate matters: sprite 4 restores
// no one but still earns 1000, while 2144 restores no one and earns nothing.
TEST_F(RestoreCharacter, NoEntryRestoresNoOneYetScores)
{
    GMLInstance* caller = Caller(4);
    script::set(caller, VariableId::spawned_id, -1234);
    player_restore_from_sprite(caller, caller);
    EXPECT_EQ(Characters(caller), 0u);
    EXPECT_EQ(Global(GlobalSlot::kill_score), 1000);
    // Without this the 1000 points from sprite 4 would still stand when the second half expects 0.
    Clear();
    caller = Caller(2144);
    player_restore_from_sprite(caller, caller);
    EXPECT_EQ(Characters(caller), 0u);
    EXPECT_EQ(Global(GlobalSlot::kill_score), 0) << "a move that awards nothing";
    EXPECT_EQ(Get(caller, VariableId::event_flag), 1);
}

// When the caller's place is blocked, the character goes to the caller's return_x and return_y,
// which Caller sets to (100, 100). The kill record keeps the caller's own place in both cases.
TEST_F(RestoreCharacter, ABlockedSpotSendsTheCharacterBack)
{
    struct Case {
        const char* name;
        bool wall;
        double x, y;
    } cases[] = {{"in free space", false, 200, 200}, {"inside a wall", true, 100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wall starts at (192, 192), so the caller's (200, 200) lies 8 pixels inside it on
        // both axes.
        if (c.wall) Put(ObjectId::objWall, 192, 192);
        GMLInstance* caller = Caller(1469);
        player_restore_from_sprite(caller, caller);
        GMLInstance* character = script::first_instance(ObjectId::objPlayerViper);
        EXPECT_EQ(Get(character, Builtin::x), c.x);
        EXPECT_EQ(Get(character, Builtin::y), c.y);
        EXPECT_EQ(Element(GlobalSlot::kill_x, 0), 200) << "the caller's position is recorded";
        Clear();
    }
}

TEST_F(RestoreCharacter, ComboBonusGrowsByTheMultiplier)
{
    for (double multiplier : {0.0, 3.0}) {
        SCOPED_TRACE(multiplier);
        // Set on each turn because Clear leaves it alone. A multiplier of 3 should give a bonus of
        // 3 * 120 = 360, and 0 should give none.
        script::set_global(GlobalSlot::combo_multiplier, multiplier);
        GMLInstance* caller = Caller(1469);
        player_restore_from_sprite(caller, caller);
        EXPECT_EQ(Global(GlobalSlot::combo_bonus), multiplier * 120);
        Clear();
    }
}

// Covers the case where no instance can be created: the restore must not copy the caller's values
// into some unrelated instance through a failed id.
TEST_F(RestoreCharacter, AFullPoolRestoresNothingAndWritesNoOtherInstance)
{
    GMLInstance* bystander = Put(ObjectId::objWeaponPistol, 50, 50);
    GMLInstance* caller = Caller(1826);
    // Chooses the path that gives the elk sprite 1773 and charges, so more writes could go astray
    // than for the unarmed elk.
    script::set(caller, VariableId::held_item_kept, 1);
    // The pool is filled last, since the bystander and the caller need places of their own.
    const std::vector<GMLInstance*> fillers = FillPool(0);
    player_restore_from_sprite(caller, caller);
    EXPECT_EQ(Characters(caller), 0u);
    // Zero or a negative number is accepted as the sign that nothing was created.
    EXPECT_LE(Get(caller, VariableId::spawned_id), 0);
    // A stray restore would show here: the pistol's ammo would change from 15 to the caller's 5
    // and its x from 50 to 200.
    EXPECT_EQ(Get(bystander, VariableId::ammo), 15);
    EXPECT_EQ(Get(bystander, Builtin::x), 50);
    for (GMLInstance* filler : fillers) {
        EXPECT_EQ(Get(filler, VariableId::ammo), 0);
        EXPECT_EQ(Get(filler, Builtin::sprite_index), 1);
    }
}

class OverlayOffsets : public WeaponsWorld {
protected:
    // Copies the first 30 elements of an array variable into a vector, so that a whole row can be
    // compared at once and read after the next fill.
    static std::vector<double> Row(GMLInstance* i, VariableId v)
    {
        std::vector<double> row;
        for (uint32_t frame = 0; frame < 30; ++frame)
            row.push_back(gml::value_number(gml::value_element(script::slot(i, v), frame)));
        return row;
    }
};

// Each case fills the arrays from sprite 1427 first and from its own sprite second. A fill that
// wrote only its own frames would leave 1427's offsets in the later ones.
TEST_F(OverlayOffsets, EachFillStartsFromAClear)
{
    struct Case {
        const char* name;
        int32_t sprite;
        // Samples, not the full table: frames that are neither listed here nor at or after
        // zeroFrom go unchecked.
        std::vector<std::pair<uint32_t, std::pair<double, double>>> frames;  // frame: (dx, dy)
        uint32_t zeroFrom;
    } cases[] = {
        {"not in the table", 100, {}, 0},
        {"1420: 15 frames", 1420, {{0, {0, 0}}, {1, {0, -1}}, {7, {0, -1}}, {13, {0, 0}}}, 15},
        {"2376: 23 frames", 2376, {{0, {6, -3}}, {2, {3, -3}}, {5, {2, -3}}, {20, {7, -3}}, {22, {6, -3}}}, 23},
        {"2361: ten zero frames", 2361, {{9, {0, 0}}}, 0},
        {"1427 then 1416 leaves 4 to 10 clear", 1416, {{0, {0, 0}}, {3, {0, -1}}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* viper = Put(ObjectId::objPlayerViper, 100, 100);
        script::set(viper, Builtin::sprite_index, 1427);
        frame_overlay_offsets(viper);
        // Proves that the arrays are dirty before the second fill; otherwise the zero checks below
        // could pass without any clearing.
        EXPECT_EQ(Row(viper, VariableId::overlay_dx)[5], -16);
        script::set(viper, Builtin::sprite_index, c.sprite);
        frame_overlay_offsets(viper);
        // The sprite is recorded even when the table has no offsets for it, as with sprite 100.
        EXPECT_EQ(Get(viper, VariableId::weapon_overlay_sprite), c.sprite);
        const std::vector<double> dx = Row(viper, VariableId::overlay_dx), dy = Row(viper, VariableId::overlay_dy);
        for (const auto& [frame, offset] : c.frames) {
            EXPECT_EQ(dx[frame], offset.first) << frame;
            EXPECT_EQ(dy[frame], offset.second) << frame;
        }
        // With zeroFrom 4 this covers frames 4 to 29, including frame 5, which held -16 a moment
        // ago.
        for (uint32_t frame = c.zeroFrom; frame < 30; ++frame) {
            EXPECT_EQ(dx[frame], 0) << frame;
            EXPECT_EQ(dy[frame], 0) << frame;
        }
        frame_overlay_offsets_reset(viper);
        EXPECT_EQ(Row(viper, VariableId::overlay_dx), std::vector<double>(30, 0.0));
        gml::instance_destroy(viper);
        Flush();
    }
}

}  // namespace
