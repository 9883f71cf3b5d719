// The fixed tables of the controls screens for all sixteen characters: the
// labels every character shares, each character's own entries, the "-"
// of the characters without entry 2, the preview sentinels, the single
// element of the end-finish preview, and the movement letters.
#include "tests/support/LevelRoom.h"

#include <set>
#include <string>

#include "Software/Code/kit/controls/ControlTables.h"

namespace choicetest {
namespace {

using qwv2::controls::kNoPreview;

// The tables are written on a holder instance and into globals: the level
// room preset with no registrations is all they need.
class ControlTables : public LevelRoom {
protected:
    // Adds the holder on top of the base preset, which must be ready before an instance can be
    // created.
    void SetUp() override
    {
        LevelRoom::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the failure has
        // to be checked here before going on.
        if (HasFatalFailure()) return;
        // Any instance will do, as the table scripts only need somewhere to store their arrays; a
        // wall at the origin is used.
        holder_ = Create(ObjectId::objWall, 0, 0);
        ASSERT_NE(holder_, nullptr);
    }
    // The holder is removed while the room still exists, then the base takes the room down.
    void TearDown() override
    {
        Clear(ObjectId::objWall);
        LevelRoom::TearDown();
    }
    // Gives a marker for a value without text, so a missing label shows up as such in a failed
    // comparison.
    static std::string Text(const gml::GMLValue* value)
    {
        const TxString* text = gml::value_text(value);
        return text ? std::string(text->CStr()) : std::string("<not a string>");
    }
    static std::string GlobalText(GlobalSlot slot) { return Text(Global(slot)); }
    // Reads one element of a one-dimensional array variable as a number. The preview tables are
    // indexed by character.
    static double Element(gml::GMLInstance* instance, VariableId variable, uint32_t index)
    {
        return gml::value_number(gml::value_element_get(Variable(instance, variable), index));
    }
    // The labels form a two-dimensional array on the holder: the character comes first, then the
    // entry from 0 to 5.
    std::string Label(uint32_t character, uint32_t entry)
    {
        return Text(gml::value_element_2d(Variable(holder_, VariableId::action_label), character, entry));
    }
    gml::GMLInstance* holder_ = nullptr;
};

// Of the six entries, 0, 1, 4 and 5 are the same for all characters, so only 2 and 3 need a table.
TEST_F(ControlTables, LabelsForEveryCharacter)
{
    Value ignored;
    // The holder is passed as both instances, so the labels end up on it whichever of the two the
    // script writes to.
    action_labels_set(ignored.out(), holder_, holder_);
    struct Own {
        uint32_t character;
        const char* entry2;
        const char* entry3;
    } const own[] = {
        {0, "PICKUP/INTERACT", "FINISH"},
        {1, "PICKUP/INTERACT", "FINISH/ROLL"},
        {2, "-", "FINISH"},
        {3, "PICKUP/SPREAD", "FINISH"},
        {4, "SHOOT", "FINISH"},
        {5, "PICKUP/INTERACT", "FINISH"},
        {6, "PICKUP/INTERACT", "FINISH"},
        {7, "PICKUP/INTERACT", "FINISH"},
        {8, "HAVOC ATTACK", "FINISH"},
        {9, "PICKUP/END FINISH", "FINISH"},
        {10, "PICKUP/INTERACT", "FINISH"},
        {11, "SWITCH/INTERACT", "FINISH"},
        {12, "PICKUP/INTERACT", "FINISH"},
        {13, "PICKUP/INTERACT", "FINISH/ROLL"},
        {14, "-", "FINISH"},
        {15, "PICKUP/SPREAD", "FINISH"},
    };
    // The table lists characters 0 to 15 once each, so the shared labels are also checked for all
    // sixteen.
    for (const Own& c : own) {
        EXPECT_EQ(Label(c.character, 0), "WALK") << c.character;
        EXPECT_EQ(Label(c.character, 1), "ATTACK/INTERACT") << c.character;
        EXPECT_EQ(Label(c.character, 2), c.entry2) << c.character;
        EXPECT_EQ(Label(c.character, 3), c.entry3) << c.character;
        EXPECT_EQ(Label(c.character, 4), "LOOK") << c.character;
        EXPECT_EQ(Label(c.character, 5), "LOCK-ON") << c.character;
    }
    // The script may run again on an instance that already has its labels. Character 14 is read
    // afterwards because its entry 2 is one of the two exceptions.
    action_labels_set(ignored.out(), holder_, holder_);
    EXPECT_EQ(Label(14, 2), "-") << "a second call writes the same";
}

// The sentinels: who has a roll, a special, an item; the end-finish
// preview only for character 9; a few looked-up values.
TEST_F(ControlTables, PreviewSpritesWithTheirSentinels)
{
    Value ignored;
    control_demo_sprites_set(ignored.out(), holder_, holder_);
    // Returns the characters whose element differs from the sentinel. Comparing whole sets catches
    // an extra preview as well as a missing one.
    const auto has = [this](VariableId array) {
        std::set<uint32_t> characters;
        for (uint32_t character = 0; character < 16; ++character)
            if (Element(holder_, array, character) != kNoPreview) characters.insert(character);
        return characters;
    };
    std::set<uint32_t> all;
    for (uint32_t character = 0; character < 16; ++character) all.insert(character);
    EXPECT_EQ(has(VariableId::demo_roll_sprite), (std::set<uint32_t>{1, 13}));
    EXPECT_EQ(has(VariableId::demo_special_sprite), (std::set<uint32_t>{4, 9, 15}));
    EXPECT_EQ(has(VariableId::demo_special_alt_sprite), (std::set<uint32_t>{4, 9, 15}));
    // Starting from all sixteen and removing five leaves eleven characters with an item preview.
    std::set<uint32_t> withItem = all;
    for (uint32_t without : {2, 3, 8, 11, 14}) withItem.erase(without);
    EXPECT_EQ(has(VariableId::demo_pickup_item_sprite), withItem);
    // Only 2 and 14 lack the pickup preview, the same two whose label for entry 2 is "-".
    // Characters 3, 8 and 11 have a pickup preview but no item preview, so the two arrays must not
    // be derived from each other.
    std::set<uint32_t> withPickup = all;
    for (uint32_t without : {2, 14}) withPickup.erase(without);
    EXPECT_EQ(has(VariableId::demo_pickup_sprite), withPickup);
    // These seven arrays must hold a real sprite for each character, with no sentinel at any
    // index.
    for (VariableId every :
         {VariableId::demo_move_sprite, VariableId::demo_attack_sprite, VariableId::demo_interact_sprite,
          VariableId::demo_finish_sprite, VariableId::demo_finish_under_sprite, VariableId::demo_target_sprite,
          VariableId::demo_target_moving_sprite})
        EXPECT_EQ(has(every), all);
    // The sets above only show that an entry is filled. These samples compare actual sprite
    // numbers, so a table shifted by one character or swapped with another is likely to be
    // noticed.
    struct Looked {
        VariableId array;
        uint32_t character;
        double sprite;
    } const looked[] = {
        {VariableId::demo_move_sprite, 0, 1584},         {VariableId::demo_roll_sprite, 1, 1808},
        {VariableId::demo_special_sprite, 9, 2098},      {VariableId::demo_special_alt_sprite, 9, 2022},
        {VariableId::demo_finish_under_sprite, 0, 3803}, {VariableId::demo_target_moving_sprite, 15, 2296},
        {VariableId::demo_pickup_alt_sprite, 13, 3229},  {VariableId::demo_interact_sprite, 11, 533},
    };
    for (const Looked& l : looked) EXPECT_EQ(Element(holder_, l.array, l.character), l.sprite) << l.character;
    // This array differs from the others: it has no sentinels, and only index 9 is written.
    gml::GMLValue* endFinish = Variable(holder_, VariableId::demo_end_finish_sprite);
    EXPECT_EQ(gml::value_number(gml::value_element_get(endFinish, 9)), 2105);
    // Indexes 0 and 8 lie below the written one and must stay undefined. The tag is compared
    // because a number read from an empty element would not show that nothing was stored.
    for (uint32_t other : {0u, 8u})
        EXPECT_EQ(gml::value_tag(gml::value_element_get(endFinish, other)), gml::ValueTag::Undefined);
}

// The letters go to the move_key globals, which are separate from the key globals filled below.
TEST_F(ControlTables, MovementLettersAreWASD)
{
    // The similarly named globals get "X" first. If the script copied from them, the results would
    // be "X" and not the fixed letters.
    for (GlobalSlot slot : {GlobalSlot::key_up, GlobalSlot::key_left, GlobalSlot::key_down, GlobalSlot::key_right})
        gml::value_set_string(Global(slot), TxString("X"));
    Value ignored;
    movement_key_letters_set(ignored.out(), holder_, holder_);
    EXPECT_EQ(GlobalText(GlobalSlot::move_key_up), "W");
    EXPECT_EQ(GlobalText(GlobalSlot::move_key_left), "A");
    EXPECT_EQ(GlobalText(GlobalSlot::move_key_down), "S");
    EXPECT_EQ(GlobalText(GlobalSlot::move_key_right), "D");
}

}  // namespace
}  // namespace choicetest
