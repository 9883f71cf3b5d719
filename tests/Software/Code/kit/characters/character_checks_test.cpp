// The number of the character in play, the choices by that character, and
// the two playable-character sets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/LevelRoom.h"
#include "Software/Code/kit/characters/CharacterChecks.h"

namespace choicetest {
namespace {

// Fixture whose helpers run the character scripts with self_ as the caller. The three choices
// share one signature, so a single pointer type lets Ask() run whichever a test names.
class CharacterChecksTest : public LevelRoom {
protected:
    using Choice = gml::GMLValue* (*)(gml::GMLValue*, gml::GMLInstance*, gml::GMLInstance*);

    // The script leaves its number in the global player_character, so the answer is read from
    // there and the result value is ignored.
    double CharacterNumber()
    {
        Value result;
        player_character_index_set(result.out(), self_.get(), self_.get());
        return gml::value_number(Global(GlobalSlot::player_character));
    }
    // A number, or NaN for the undefined value.
    double Ask(Choice choice)
    {
        Value result;
        choice(result.out(), self_.get(), self_.get());
        // NaN is unequal to itself, so an answer that may be undefined has to be compared through
        // ExpectSame() and not with a plain EXPECT_EQ.
        return result.Undefined() ? std::nan("") : result.Number();
    }
};

// One room: the characters in it, the two variant globals and the number the script must leave.
struct NumberCase {
    const char* name;
    std::vector<int32_t> characters;  // created in this order
    double variantA;
    double variantB;
    double number;
};

// Variant a is added to the base number 6 of 866, so 2 gives 8. Variant b is added to the base 13
// of 1347, and the sum stands only from 13 to 15: 2 gives 15, while 3 would give 16 and falls back
// to 13. Fractions are kept, so 0.5 gives 13.5.
const NumberCase kNumberCases[] = {
    {"no playable character", {}, 0, 0, 0},
    {"35", {35}, 0, 0, 0},
    {"185", {185}, 0, 0, 1},
    {"169", {169}, 0, 0, 2},
    {"859", {859}, 0, 0, 3},
    {"1051", {1051}, 0, 0, 4},
    {"763", {763}, 0, 0, 5},
    {"866 without a variant", {866}, 0, 0, 6},
    {"866 with variant 2", {866}, 2, 0, 8},
    {"1048", {1048}, 0, 0, 9},
    {"1067", {1067}, 0, 0, 10},
    {"324", {324}, 0, 0, 11},
    {"1225", {1225}, 0, 0, 12},
    {"1347 without a variant", {1347}, 0, 0, 13},
    {"1347 with variant 1", {1347}, 0, 1, 14},
    {"1347 with variant 2", {1347}, 0, 2, 15},
    {"1347 with variant 3 (16 is above 15)", {1347}, 0, 3, 13},
    {"1347 with variant 5 (18 is above 15)", {1347}, 0, 5, 13},
    {"1347 with variant -2 (11 is below 13)", {1347}, 0, -2, 13},
    {"1347 with variant 0.5", {1347}, 0, 0.5, 13.5},
    {"variant a leaves 1347 alone", {1347}, 4, 0, 13},
    {"185 and 1051: the later check wins", {185, 1051}, 0, 0, 4},
    {"1051 made before 185: still the later check", {1051, 185}, 0, 0, 4},
    {"1347 made first, 35 checked first", {1347, 35}, 0, 1, 14},
    {"866 and 1048", {866, 1048}, 3, 0, 9},
    {"playable but not numbered: 1805", {1805}, 0, 0, 0},
    {"playable but not numbered: 2104", {2104}, 0, 0, 0},
    {"playable but not numbered: 2157", {2157}, 0, 0, 0},
    {"another child of the player parent", {143}, 0, 0, 0},
};

// When several characters are present, the order of the script's checks decides and not the order
// of creation, which is why 185 and 1051 appear in both orders.
TEST_F(CharacterChecksTest, TheCharacterNumberFollowsTheLastCharacterInTheTable)
{
    for (const NumberCase& c : kNumberCases) {
        SCOPED_TRACE(c.name);
        for (int32_t character : c.characters) ASSERT_NE(Create(character), nullptr);
        SetGlobal(GlobalSlot::character_variant_a, c.variantA);
        SetGlobal(GlobalSlot::character_variant_b, c.variantB);
        // No case expects 7, so the rows that expect 0 prove that the script writes the global
        // even when it finds no numbered character.
        SetGlobal(GlobalSlot::player_character, 7);  // left from an earlier room
        EXPECT_EQ(CharacterNumber(), c.number);
        // Removes the case's characters; one left behind could decide the number of the next case.
        Clear(ObjectId::objPlayerParent);
    }
}

const double kNoSprite = std::nan("");
// The caller's dialogue_sprite_default, which the default column gives.
constexpr double kCallersDefault = 777;

// The expected answers of the three choices for one character in play.
struct ChoiceCase {
    const char* name;
    int32_t character;  // -1: no player character
    double variantObject;
    double specialSprite;  // NaN: undefined
    double dialogueSprite;
};

// The object choice always has an answer: 2223 for 859, 866 and 35, 2224 for 1051, and 2222 in the
// other rows, even without a player. The two sprite choices know only 185, 169, 859 and 1051;
// elsewhere the special sprite is undefined and the dialogue sprite is the caller's default.
const ChoiceCase kChoiceCases[] = {
    {"185", 185, 2222, 2211, 450},
    {"169", 169, 2222, 2212, 449},
    {"859", 859, 2223, 2213, 451},
    {"866", 866, 2223, kNoSprite, kCallersDefault},
    {"35", 35, 2223, kNoSprite, kCallersDefault},
    {"1051", 1051, 2224, 2210, 452},
    {"another playable character: 763", 763, 2222, kNoSprite, kCallersDefault},
    {"another playable character: 1347", 1347, 2222, kNoSprite, kCallersDefault},
    {"another child of the player parent", 143, 2222, kNoSprite, kCallersDefault},
    {"no player character", -1, 2222, kNoSprite, kCallersDefault},
};

// A NaN expectation is tested with isnan, because EXPECT_EQ on two NaNs fails.
void ExpectSame(double got, double expected)
{
    if (std::isnan(expected)) EXPECT_TRUE(std::isnan(got)) << got;
    else EXPECT_EQ(got, expected);
}

TEST_F(CharacterChecksTest, TheChoicesFollowTheCharacterInPlay)
{
    // Set once before the loop, since self_ stays for all cases and only the player characters are
    // cleared.
    gml::value_set_real(Variable(self_.get(), VariableId::dialogue_sprite_default), kCallersDefault);
    for (const ChoiceCase& c : kChoiceCases) {
        SCOPED_TRACE(c.name);
        if (c.character >= 0) {
            ASSERT_NE(Create(c.character), nullptr);
        }
        ExpectSame(Ask(&player_variant_object), c.variantObject);
        ExpectSame(Ask(&character_special_sprite), c.specialSprite);
        ExpectSame(Ask(&character_dialogue_sprite), c.dialogueSprite);
        Clear(ObjectId::objPlayerParent);
    }
}

TEST_F(CharacterChecksTest, TheDialogueDefaultIsHandedBackAsTheCallerHoldsIt)
{
    // A text default shows that the value is passed on as it is: a script that turned it into a
    // number would lose "sprFace".
    gml::value_set_string(Variable(self_.get(), VariableId::dialogue_sprite_default), TxString("sprFace"));
    for (int32_t character : {-1, 35, 763}) {
        SCOPED_TRACE(character);
        if (character >= 0) Create(character);
        Value result;
        character_dialogue_sprite(result.out(), self_.get(), self_.get());
        // Stops here if the answer is not a string, since the next line reads through this
        // pointer.
        ASSERT_NE(gml::value_text(result.get()), nullptr);
        EXPECT_STREQ(gml::value_text(result.get())->CStr(), "sprFace");
        Clear(ObjectId::objPlayerParent);
    }
    // A listed character's own sprite does not read the default.
    Create(185);
    // The default still holds text at this point, so the number 450 can only come from the choice
    // for 185.
    EXPECT_EQ(Ask(&character_dialogue_sprite), 450.0);
}

// One object and its expected membership in each set. The sets differ: 1051 and 866 are only in
// the first, 1225, 2157 and 169 only in the second.
struct MembershipCase {
    int32_t object;
    double self;     // is_player_character_self
    double object_;  // is_player_character_object
};

// Every member of either set, and the characters of one set missing from
// the other.
const MembershipCase kMembershipCases[] = {
    {2104, 1, 1}, {185, 1, 1},  {859, 1, 1}, {1051, 1, 0}, {763, 1, 1},  {1347, 1, 1}, {1048, 1, 1},
    {1067, 1, 1}, {324, 1, 1},  {35, 1, 1},  {866, 1, 0},  {1225, 0, 1}, {2157, 0, 1}, {169, 0, 1},
    {1805, 0, 0}, {1199, 0, 0}, {266, 0, 0}, {143, 0, 0},  {2126, 0, 0},
};

TEST_F(CharacterChecksTest, ThePlayableSetsAnswerForTheCallerAndForAnObject)
{
    for (const MembershipCase& c : kMembershipCases) {
        SCOPED_TRACE(c.object);
        gml::GMLInstance* character = Create(c.object);
        ASSERT_NE(character, nullptr);
        Value self, object, asked(c.object);
        // This question takes the created character as its caller, while the one below takes self_
        // as the caller and gets the object number as an argument.
        is_player_character_self(self.out(), character, character);
        EXPECT_EQ(self.Number(), c.self);
        is_player_character_object(object.out(), self_.get(), self_.get(), asked.get());
        EXPECT_EQ(object.Number(), c.object_);
        Clear(ObjectId::objPlayerParent);
    }
}

// The comparison neither rounds nor converts: 185.5 does not match 185, and the text "185" does
// not match the number.
TEST_F(CharacterChecksTest, AnObjectIsComparedAsAScriptValue)
{
    const struct {
        const char* name;
        double value;
        const char* text;  // when set, the value is this string
        double member;
    } kCases[] = {
        {"a member", 185, nullptr, 1},
        {"a fraction of a member", 185.5, nullptr, 0},
        {"a member's number as text", 0, "185", 0},
        {"noone", -4, nullptr, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Value value(c.value), result;
        // Replaces the number the value was built with, so the 0 in the text row is never asked
        // about.
        if (c.text) gml::value_init_string(value.out(), TxString(c.text));
        is_player_character_object(result.out(), self_.get(), self_.get(), value.get());
        EXPECT_EQ(result.Number(), c.member);
    }
    // A caller that is no playable character.
    Value result;
    // Changing object_index on an existing caller is enough to change who it is for this check.
    SetBuiltin(self_.get(), gml::kVarObjectIndex, 2126);
    is_player_character_self(result.out(), self_.get(), self_.get());
    EXPECT_EQ(result.Number(), 0.0);
}

}  // namespace
}  // namespace choicetest
