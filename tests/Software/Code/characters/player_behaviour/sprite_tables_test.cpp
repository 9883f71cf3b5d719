// The sprite-keyed player scripts: the walk-pose test (through the paired
// sprite set) with sprite values no sprite index can hold, and the
// animation-end table: its 172 keys and 60 flips, a second run, the finale
// row, rows whose sprites the data lacks, and a second build.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Software/Code/kit/characters/AnimationEndTable.h"
#include "Software/Code/characters/player_behaviour/PlayerWorld.h"
#include "Software/Code/characters/player_behaviour/WalkPoses.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace playertest {
namespace {

// Tests two lookups that are keyed by the player's sprite. Both are built from the bound sprite
// constants, so a test can rebuild them over incomplete data.
class SpriteKeyed : public PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        Build({});
        player_ = Put(ObjectId::objPlayerWithUseKey, 100, 100);
    }
    // The order matters: the builders read the sprite constants, so these must be bound first.
    // Sprites listed as missing stay unbound.
    static void Build(std::initializer_list<int32_t> missing)
    {
        BindSpritesExcept(missing);
        sprite_tables_build();
        player_anim_end_table_build();
    }
    // The sprite_index slot as a script may leave it, past the setter.
    void HoldSpriteValue(double value) { gml::value_set_real(player_->Slot(gml::kVarSpriteIndex), value); }
    // Also checks that the answer is a real number, not a boolean or undefined. Without arguments
    // the script gets two null pointers.
    double WalkPose(const gml::GMLValue* a = nullptr, const gml::GMLValue* b = nullptr)
    {
        Value result;
        sprite_is_walk_pose(result.out(), player_, player_, a, b);
        EXPECT_EQ(result.Tag(), gml::ValueTag::Real);
        return result.Number();
    }
    void AnimationEnd()
    {
        Value result;
        player_anim_end_next_sprite(result.out(), player_, player_);
    }
    double Sprite() const { return script::get(player_, Builtin::sprite_index); }
    double Mirror() const { return Var(player_, VariableId::mirror_sign); }
    // How many sprites the table changes, and how many of them flip.
    void CountRows(int32_t& keys, int32_t& flips)
    {
        keys = flips = 0;
        // Goes through every sprite the catalogue knows, so the counts cover the whole table and
        // not a sample.
        for (int32_t s = 0; s < qwv2::catalogue::kSpriteIdCount; ++s) {
            script::set(player_, Builtin::sprite_index, s);
            // The flip lasts, so the sign is put back to 1 before each sprite; otherwise one flip
            // would be counted again for all that follow.
            SetVar(player_, VariableId::mirror_sign, 1);
            AnimationEnd();
            // A key is recognised by the sprite changing, so a row that led to its own sprite
            // would not be counted.
            if (Sprite() != s) ++keys;
            if (Mirror() != 1) ++flips;
        }
    }

    GMLInstance* player_ = nullptr;
};

struct WalkPoseCase {
    const char* name;
    double sprite;
    double walk;
};

// The large values guard the conversion to an integer. 4294967296 + 9 would become 9, a member, if
// it were cut to 32 bits, and converting NaN, an infinity or a value out of range is undefined in
// C++. The lowest 32-bit value can be converted and is simply no member.
const WalkPoseCase kWalkPoseCases[] = {
    {"first of the set", 9, 1},
    {"a later member", 293, 1},
    {"the last member", 3995, 1},
    {"just below", 8, 0},
    {"just above the first run", 13, 0},
    {"just above 293", 294, 0},
    {"a fraction is truncated", 9.7, 1},
    {"no sprite", -1, 0},
    {"NaN", std::numeric_limits<double>::quiet_NaN(), 0},
    {"plus infinity", std::numeric_limits<double>::infinity(), 0},
    {"minus infinity", -std::numeric_limits<double>::infinity(), 0},
    {"a member plus 2 to the 32", 4294967296.0 + 9.0, 0},
    {"just past the 32-bit range", 2147483648.0, 0},
    {"just below the 32-bit range", -2147483649.0, 0},
    {"the lowest 32-bit value", -2147483648.0, 0},
};

TEST_F(SpriteKeyed, TheWalkPoseTestAnswersOneOnlyForMembersAndNeverConvertsOutOfRange)
{
    for (const WalkPoseCase& c : kWalkPoseCases) {
        SCOPED_TRACE(c.name);
        HoldSpriteValue(c.sprite);
        EXPECT_EQ(WalkPose(), c.walk);
        // First the sprite's own value, then 12 in both places. Twelve is a walk pose as well, so
        // reading an argument instead of the sprite would turn the expected zeros into ones.
        Value own(c.sprite), zero(0.0), other(12.0);
        EXPECT_EQ(WalkPose(own, zero), c.walk) << "the arguments are ignored";
        EXPECT_EQ(WalkPose(other, other), c.walk);
    }
}

TEST_F(SpriteKeyed, TheTableHas172KeysOf60FlipAndASecondRunChangesNothing)
{
    int32_t keys = 0, flips = 0;
    CountRows(keys, flips);
    EXPECT_EQ(keys, 172);
    EXPECT_EQ(flips, 60);
    // The sweep passes the finale sprite once, so there is one backdrop. This has to be checked
    // before the loop below, which passes it again.
    EXPECT_EQ(LiveCount(ObjectId::objRedBackdrop), 1) << "the finale row ran once";

    // No row may lead to the key of another row: once 126 has become 12, a further call must find
    // nothing to do. Otherwise a resting pose would move on by itself.
    for (int32_t s = 0; s < qwv2::catalogue::kSpriteIdCount; ++s) {
        script::set(player_, Builtin::sprite_index, s);
        AnimationEnd();
        const double next = Sprite();
        SetVar(player_, VariableId::mirror_sign, 1);
        // A matching row stops the animation, so a speed that is still 0.5 shows that no row
        // matched, even one that kept the sprite.
        script::set(player_, Builtin::image_speed, 0.5);
        AnimationEnd();
        ASSERT_EQ(Sprite(), next) << "from sprite " << s;
        ASSERT_EQ(Mirror(), 1) << "from sprite " << s;
        ASSERT_EQ(script::get(player_, Builtin::image_speed), 0.5) << "from sprite " << s;
    }

    // Building again must replace the rows or leave them, not add to them.
    player_anim_end_table_build();
    CountRows(keys, flips);
    EXPECT_EQ(keys, 172) << "a second build changes nothing";
    EXPECT_EQ(flips, 60);
}

// One starting sprite with the sprite and the side expected after the animation's end.
struct RowCase {
    const char* name;
    double sprite;
    double next;
    double mirror;  // mirror_sign after, from 1
};

const RowCase kRowCases[] = {
    {"126 rests in 12 and flips", 126, 12, -1},
    {"14 rests in 10 and keeps the side", 14, 10, 1},
    {"either key of a two-key row: 2869", 2869, 2868, 1},
    {"either key of a two-key row: 2870", 2870, 2868, 1},
    {"the last flipped row", 3909, 3908, -1},
    {"a sprite of no row", 12, 12, 1},
    {"a fractional value matches no row", 126.5, 126.5, 1},
};

TEST_F(SpriteKeyed, ARowSetsTheNextSpriteStopsTheAnimationAndMayFlip)
{
    for (const RowCase& c : kRowCases) {
        SCOPED_TRACE(c.name);
        // The value goes straight into the slot, so that the fraction of 126.5 reaches the table
        // as it is.
        HoldSpriteValue(c.sprite);
        script::set(player_, Builtin::image_speed, 0.25);
        script::set(player_, Builtin::image_index, 3.0);
        SetVar(player_, VariableId::mirror_sign, 1);
        AnimationEnd();
        // The rows without a match expect their own sprite back; for these the speed must stay at
        // 0.25 too.
        const bool matched = c.next != c.sprite;
        EXPECT_EQ(Sprite(), c.next);
        EXPECT_EQ(script::get(player_, Builtin::image_speed), matched ? 0.0 : 0.25);
        EXPECT_EQ(script::get(player_, Builtin::image_index), 3.0) << "the frame is left alone";
        EXPECT_EQ(Mirror(), c.mirror);
    }
    // The flip negates the sign and does not set it to -1: from -1 the same row leads back to 1.
    HoldSpriteValue(126);
    SetVar(player_, VariableId::mirror_sign, -1);
    AnimationEnd();
    EXPECT_EQ(Mirror(), 1) << "the next end of 126 flips back";
}

TEST_F(SpriteKeyed, TheFinaleRowFlashesClearsTheSetPieceAndRaisesTheBackdrop)
{
    GMLInstance* controller = Put(ObjectId::objGameController, 0, 0);
    Put(ObjectId::object_1072, 10, 10);
    Put(ObjectId::object_1072, 20, 10);
    for (int32_t run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        // Set back to 0 so that the second run has to raise the flash itself.
        SetVar(controller, VariableId::screen_flash, 0);
        script::set(player_, Builtin::sprite_index, 2567);
        AnimationEnd();
        EXPECT_EQ(Sprite(), 2553.0);
        EXPECT_EQ(Var(controller, VariableId::screen_flash), 1.0);
        EXPECT_EQ(LiveCount(ObjectId::object_1072), 0) << "both pieces the first time, none there the second";
        // Clearing the pieces and raising the backdrop are independent: the second run finds no
        // piece and still adds a backdrop.
        EXPECT_EQ(LiveCount(ObjectId::objRedBackdrop), run) << "one more each time, with no piece left as well";
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    script::with_object(ObjectId::objRedBackdrop, [](GMLInstance* backdrop) {
        EXPECT_EQ(X(backdrop), 0.0);
        EXPECT_EQ(Y(backdrop), 0.0);
    });
}

TEST_F(SpriteKeyed, ARowWhoseSpriteTheDataLacksIsLeftOut)
{
    // Without sprite 126 its constant stays unbound: the row must not
    // stand for sprite 0. Without sprite 10, rows 14 and 15 have nowhere
    // to go.
    Build({126, 10});
    int32_t keys = 0, flips = 0;
    CountRows(keys, flips);
    // Three rows are gone: 126 has lost its key, and 14 and 15 have lost the sprite they lead to.
    // That makes 172 - 3 = 169. Of the three only 126 flips, hence 60 - 1 = 59.
    EXPECT_EQ(keys, 169);
    EXPECT_EQ(flips, 59);
    // If the missing 126 were entered as 0, sprite 0 would turn into 12 and flip the side here.
    script::set(player_, Builtin::sprite_index, 0);
    SetVar(player_, VariableId::mirror_sign, 1);
    AnimationEnd();
    EXPECT_EQ(Sprite(), 0.0);
    EXPECT_EQ(Mirror(), 1.0);
    script::set(player_, Builtin::sprite_index, 14);
    AnimationEnd();
    EXPECT_EQ(Sprite(), 14.0);

    // The rebuild must take the row up again, so leaving it out is not remembered from one build
    // to the next.
    Build({});
    HoldSpriteValue(126);
    AnimationEnd();
    EXPECT_EQ(Sprite(), 12.0) << "a build over the full data has the row again";
}

TEST_F(SpriteKeyed, BeforeAnyBuildTheTableAndTheSetAreEmpty)
{
    // SetUp has already built both over the full data. With the sprites unbound, the two builds
    // must empty them, so that 126 stays as it is and 9 is no longer a walk pose.
    UnbindSprites();
    sprite_tables_build();
    player_anim_end_table_build();
    HoldSpriteValue(126);
    AnimationEnd();
    EXPECT_EQ(Sprite(), 126.0);
    HoldSpriteValue(9);
    EXPECT_EQ(WalkPose(), 0.0);
}

}  // namespace
}  // namespace playertest
