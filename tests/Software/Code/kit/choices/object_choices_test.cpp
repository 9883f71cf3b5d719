// The object- and sprite-based answers: which enemies the targeting may
// pick, which corpses bleed, the sprite sets, the pose sprites of the
// character in play, and the release of the captured run-time sprites.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/LevelRoom.h"
#include "Software/Code/kit/choices/ObjectChoices.h"
#include "engine/render/RenderTestDoubles.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/value/GMLValue.h"
#include <cmath>

namespace choicetest {
namespace {

// Fixture for questions that share one signature and judge the calling instance, or the character
// in play when self_ is the caller.
class ObjectChoicesTest : public LevelRoom {
protected:
    using Question = gml::GMLValue* (*)(gml::GMLValue*, gml::GMLInstance*, gml::GMLInstance*);
    // The answer for a caller showing the sprite: a number, or NaN for the
    // undefined value.
    double Ask(Question question, gml::GMLInstance* self)
    {
        Value result;
        question(result.out(), self, self);
        // An undefined answer becomes NaN, so tests that expect one check with isnan.
        return result.Undefined() ? std::nan("") : result.Number();
    }
};

// The enemies the targeting must refuse whatever sprite they show. The order matters to the test
// below, which pairs each name with a number by position.
const ObjectId kExcludedEnemies[] = {
    ObjectId::objCartelMeleeIdle,         ObjectId::objGangGunStatic,      ObjectId::objGuardGunStatic,
    ObjectId::objCartelGunStatic,         ObjectId::objGangGunIdleCarrier, ObjectId::objGangMeleeIdle,
    ObjectId::objGangMeleeIdlePausing,    ObjectId::objGangGunIdleSmoker,  ObjectId::objTrooperGunStatic,
    ObjectId::objTrooperGunIdleSmoker,    ObjectId::objTrooperGunIdle,     ObjectId::objStationaryGunnerTrooper,
    ObjectId::objStationaryGunner,        ObjectId::objMafiaGunStatic,     ObjectId::objMafiaGunIdle,
    ObjectId::objUnlistedGunStatic,       ObjectId::objBulletproofChaser,  ObjectId::objGuardMeleeIdle,
    ObjectId::objUnlistedGunIdleOverBody,
};

TEST_F(ObjectChoicesTest, TheTargetingSkipsListedEnemiesAndSprite207)
{
    const std::vector<int32_t> expected = {1359, 186,  1533, 1357, 1144, 229,  230,  231,  697, 706,
                                           708,  1460, 1737, 877,  916,  2112, 2145, 2168, 2167};
    // The sizes are compared first, so the loop below cannot read past the end of expected.
    ASSERT_EQ(std::size(kExcludedEnemies), expected.size());
    // Ties each name to its object number, so a renumbered or swapped name fails here and not as a
    // puzzling answer further down.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(ToIndex(kExcludedEnemies[i]), expected[i]);

    struct Case {
        int32_t object;
        double sprite;
        double allowed;
    };
    // 1886 and 1064 are allowed until they show sprite 207, and 206 shows that only that one
    // sprite counts. 186 is on the list, so it is refused with either sprite.
    std::vector<Case> cases = {{1886, 100, 1}, {1886, 207, 0}, {1064, 206, 1},
                               {1064, 207, 0}, {186, 100, 0},  {186, 207, 0}};
    for (ObjectId excluded : kExcludedEnemies) cases.push_back({ToIndex(excluded), 5, 0});
    for (const Case& c : cases) {
        gml::GMLInstance* enemy = Create(c.object);
        ASSERT_NE(enemy, nullptr) << c.object;
        // The sprite is set after creation, so it replaces whatever the new instance showed.
        SetBuiltin(enemy, gml::kVarSpriteIndex, c.sprite);
        EXPECT_EQ(Ask(&lock_on_allowed, enemy), c.allowed) << "object " << c.object << " sprite " << c.sprite;
    }
}

// Three outcomes: listed sprites answer 0, sprite 2105 answers with the corpse's body_flag, and
// the rest answer 1. Sprite 2458 with flag 0 still gives 1, and 2457 with flag 1 gives 0, so the
// flag matters for 2105 alone.
TEST_F(ObjectChoicesTest, CorpsesBleedUnlessTheirSpriteSaysOtherwise)
{
    const struct {
        double sprite;
        double bodyFlag;
        double bleeds;
    } kCases[] = {
        {1582, 1, 0}, {1577, 1, 0}, {1614, 1, 0}, {2105, 0.5, 0.5}, {2105, 0, 0},
        {2284, 1, 0}, {2459, 1, 0}, {2107, 1, 0}, {2278, 1, 0},     {2453, 1, 0},
        {2457, 1, 0}, {2458, 0, 1}, {2106, 0, 1}, {0, 0, 1},        {2570, 0.25, 1},
    };
    // One corpse serves all cases, as both inputs are written anew before each question.
    gml::GMLInstance* corpse = Create(ObjectId::objEnemyCorpse);
    for (const auto& c : kCases) {
        SetBuiltin(corpse, gml::kVarSpriteIndex, c.sprite);
        gml::value_set_real(Variable(corpse, VariableId::body_flag), c.bodyFlag);
        EXPECT_EQ(Ask(&corpse_bleeds, corpse), c.bleeds) << c.sprite;
    }
    // The flag is handed back as it is held, whatever it is.
    SetBuiltin(corpse, gml::kVarSpriteIndex, 2105);
    // Text as the flag shows that the script passes the value on without turning it into a number
    // or a yes or no.
    gml::value_set_string(Variable(corpse, VariableId::body_flag), TxString("still"));
    Value result;
    corpse_bleeds(result.out(), corpse, corpse);
    ASSERT_NE(gml::value_text(result.get()), nullptr);
    EXPECT_STREQ(gml::value_text(result.get())->CStr(), "still");
}

// The two sets do not overlap in the values tried here: 1242 belongs only to the three and 2741
// only to the six. A near value such as 2741.5 is no member, as nothing is rounded.
TEST_F(ObjectChoicesTest, SpriteSetsAnswerByScriptValueEquality)
{
    using Membership = gml::GMLValue* (*)(gml::GMLValue*, gml::GMLInstance*, gml::GMLInstance*, const gml::GMLValue*);
    const struct {
        Membership test;
        double value;
        double member;
    } kCases[] = {
        {&is_one_of_six_sprites, 2741, 1},   {&is_one_of_six_sprites, 3984, 1},   {&is_one_of_six_sprites, 3988, 1},
        {&is_one_of_six_sprites, 3987, 1},   {&is_one_of_six_sprites, 3989, 0},   {&is_one_of_six_sprites, 1242, 0},
        {&is_one_of_six_sprites, 2741.5, 0}, {&is_one_of_three_sprites, 1242, 1}, {&is_one_of_three_sprites, 1250, 1},
        {&is_one_of_three_sprites, 1340, 1}, {&is_one_of_three_sprites, 1341, 0}, {&is_one_of_three_sprites, 2741, 0},
    };
    for (const auto& c : kCases) {
        Value value(c.value), result;
        c.test(result.out(), self_.get(), self_.get(), value.get());
        EXPECT_EQ(result.Number(), c.member) << c.value;
    }
    Value text, result;
    gml::value_init_string(text.out(), TxString("1242"));
    is_one_of_three_sprites(result.out(), self_.get(), self_.get(), text.get());
    EXPECT_EQ(result.Number(), 0.0) << "a string equals no sprite index";
}

// A character in play, the sprite it shows and the pose expected for it.
struct PoseCase {
    const char* name;
    int32_t character;  // -1: no player character
    double shown;
    double pose;  // NaN: undefined
};

const double kUndefined = std::nan("");

// Only 324 has a pose that depends on its own sprite: 534 gives 3853 and 533 gives 3852. Playable
// characters without a pose answer undefined, just as an empty room does.
const PoseCase kPoseCases[] = {
    {"no player character", -1, 0, kUndefined},
    {"763", 763, 0, 3810},
    {"866", 866, 0, 3828},
    {"1067", 1067, 0, 3838},
    {"324 showing 534", 324, 534, 3853},
    {"324 showing another sprite", 324, 533, 3852},
    {"2104", 2104, 0, 3850},
    {"35", 35, 0, 3849},
    {"a playable character without a pose", 1805, 0, kUndefined},
    {"another child of the player parent", 143, 0, kUndefined},
};

TEST_F(ObjectChoicesTest, ThePoseSpriteFollowsTheCharacterInPlay)
{
    for (const PoseCase& c : kPoseCases) {
        SCOPED_TRACE(c.name);
        // The sprite is set on the character and not on self_, which only asks the question.
        if (c.character >= 0) SetBuiltin(Create(c.character), gml::kVarSpriteIndex, c.shown);
        const double pose = Ask(&character_pose_sprite, self_.get());
        if (std::isnan(c.pose)) EXPECT_TRUE(std::isnan(pose)) << pose;
        else EXPECT_EQ(pose, c.pose);
        // Leaves no character behind, so the next case has just its own or none.
        Clear(ObjectId::objPlayerParent);
    }
}

// Here the sprite is the caller's own, and the character only picks among the poses for that
// sprite.
struct SecondPoseCase {
    double callerSprite;
    int32_t character;  // -1: no player character
    double pose;        // NaN: undefined
};

// The caller's sprite selects the group and the character the pose within it. For 3812, 1051 gives
// 3831 and 859 gives 3830, while 35 or no character falls back to 3811. Sprite 3811 as a caller's
// sprite has no group of its own, so it answers undefined.
const SecondPoseCase kSecondPoseCases[] = {
    {3812, 1051, 3831}, {3812, 859, 3830},  {3812, 35, 3811},         {3812, -1, 3811},
    {3815, 1051, 3816}, {3813, 1051, 3832}, {3813, 859, 3833},        {3813, 866, 3833},
    {3813, 763, 3814},  {3819, -1, 3820},   {3817, 35, 3854},         {3817, 1051, 3818},
    {3823, 35, 3824},   {3822, 35, 3821},   {3811, 1051, kUndefined}, {0, -1, kUndefined},
};

TEST_F(ObjectChoicesTest, TheSecondPoseFollowsTheCallersSpriteAndTheCharacter)
{
    for (const SecondPoseCase& c : kSecondPoseCases) {
        SCOPED_TRACE(std::to_string(c.callerSprite) + " with " + std::to_string(c.character));
        if (c.character >= 0) Create(c.character);
        // self_ is kept between cases, so its sprite is written again each time.
        SetBuiltin(self_.get(), gml::kVarSpriteIndex, c.callerSprite);
        const double pose = Ask(&character_pose_sprite_b, self_.get());
        if (std::isnan(c.pose)) EXPECT_TRUE(std::isnan(pose)) << pose;
        else EXPECT_EQ(pose, c.pose);
        Clear(ObjectId::objPlayerParent);
    }
}

// The captured sprites are run-time sprites, deleted through the graphics
// command list.
class SpriteListTest : public ObjectChoicesTest {
protected:
    gml::HeadlessOptions Options() override
    {
        // Starts from the base options and changes only the graphics switch, which the command
        // list needs.
        gml::HeadlessOptions options = ObjectChoicesTest::Options();
        options.graphics = true;
        return options;
    }
    void SetUp() override
    {
        ObjectChoicesTest::SetUp();
        // A fatal failure inside the base set-up returns only from that function, so it is checked
        // here before anything is built on it.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(gml::BrasswingRenderer::Create(TxPointer<TxRenderContext>()));
        sprites_ = gml::SpriteManager::Instance();
    }
    // A sprite captured from a surface, as sprite_create_from_surface makes
    // it: a dynamic slot and the script handle of its index.
    int32_t Capture()
    {
        // A negative index means that no slot was made; no handle is then registered and the
        // caller gets the negative number back.
        const int32_t sprite = sprites_->CreateDynamicSprite(4, 4, 0);
        if (sprite >= 0) gml::HandleRegistry::Instance()->Sprites().CreateAt(sprite);
        return sprite;
    }
    // Runs the script and then finishes its deletions. The script only queues them, so the command
    // list has to drain before the pending releases are processed; checking earlier could still
    // find the sprites.
    void DeleteAll()
    {
        Value result;
        sprite_list_delete_all(result.out(), self_.get(), self_.get());
        gml::RunekilnGraphics::Instance()->WaitUntilDrained();
        sprites_->ProcessPendingReleases();
    }
    // Writes the entries and the count separately, so a test can give a count that disagrees with
    // the entries.
    void List(const std::vector<double>& entries, double count)
    {
        for (size_t i = 0; i < entries.size(); ++i)
            gml::value_set_real(gml::value_element(Global(GlobalSlot::dynamic_sprites), static_cast<uint32_t>(i)),
                                entries[i]);
        SetGlobal(GlobalSlot::dynamic_sprite_count, count);
    }

    // As a fixture member the fake back end exists before SetUp creates the renderer and lasts
    // until after TearDown.
    rendertest::FakeBackEndScope backEnd_;
    gml::SpriteManager* sprites_ = nullptr;
};

// The middle entry is already gone, so the script has to step over it and still reach the third.
TEST_F(SpriteListTest, LiveEntriesAreDeletedAndTheCountEmptied)
{
    const int32_t first = Capture();
    const int32_t second = Capture();
    const int32_t third = Capture();
    const int32_t kept = Capture();
    ASSERT_GE(kept, 0);
    // Released behind the script's back: the sprite is gone, but its number is put in the list
    // below all the same.
    sprites_->ScheduleRelease(second);
    sprites_->ProcessPendingReleases();
    ASSERT_FALSE(sprites_->DynamicSpriteExists(second));
    List({static_cast<double>(first), static_cast<double>(second), static_cast<double>(third)}, 3);

    DeleteAll();
    EXPECT_FALSE(sprites_->DynamicSpriteExists(first));
    EXPECT_FALSE(sprites_->DynamicSpriteExists(third));
    EXPECT_TRUE(sprites_->DynamicSpriteExists(kept)) << "only listed sprites go";
    EXPECT_EQ(gml::value_number(Global(GlobalSlot::dynamic_sprite_count)), 0.0);
    // The counter covers the dead entry too, so it ends at the full count of 3.
    EXPECT_EQ(VariableNumber(self_.get(), VariableId::loop_index), 3.0);
    // Only the count says which entries are in use; after the call the numbers still in the list
    // name sprites that no longer exist.
    EXPECT_EQ(gml::value_number(gml::value_element_get(Global(GlobalSlot::dynamic_sprites), 2)), third)
        << "the list keeps its old entries";
}

// The count decides and not the list: entry 0 names a live sprite, yet with a count of 0 it is
// left alone and the counter goes from 7 to 0.
TEST_F(SpriteListTest, AnEmptyListOnlyResetsTheCounter)
{
    const int32_t live = Capture();
    List({static_cast<double>(live)}, 0);
    gml::value_set_real(Variable(self_.get(), VariableId::loop_index), 7);
    DeleteAll();
    EXPECT_TRUE(sprites_->DynamicSpriteExists(live));
    EXPECT_EQ(VariableNumber(self_.get(), VariableId::loop_index), 0.0);
}

// With one entry and a count of 1e12, stepping through every index would take far too long. The
// script deletes the one entry and stops, but leaves the counter at 1e12 as a full run would.
TEST_F(SpriteListTest, ACountBeyondTheEntriesEndsAtOnce)
{
    const int32_t live = Capture();
    List({static_cast<double>(live)}, 1e12);
    DeleteAll();
    EXPECT_FALSE(sprites_->DynamicSpriteExists(live));
    EXPECT_EQ(VariableNumber(self_.get(), VariableId::loop_index), 1e12);
    EXPECT_EQ(gml::value_number(Global(GlobalSlot::dynamic_sprite_count)), 0.0);
}

}  // namespace
}  // namespace choicetest
