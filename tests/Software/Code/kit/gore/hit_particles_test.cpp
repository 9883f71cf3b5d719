// The hit-particle burst: its instances in order by the character in play
// (none in the room counts as another character), the caller's
// temp_instance left on the last one, a burst into a full instance pool;
// and the offsets turned by an angle.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/LevelRoom.h"
#include "Software/Code/kit/angles/RotatedOffset.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "tests/support/ScriptWorld.h"

namespace choicetest {
namespace {

class HitParticles : public LevelRoom {
protected:
    // Every particle, spray and decal in the order they were made.
    static std::vector<gml::GMLInstance*> Made()
    {
        std::vector<gml::GMLInstance*> all;
        for (ObjectId object : {ObjectId::objHitParticle, ObjectId::objHitSpray, ObjectId::objHitDecal})
            for (gml::GMLInstance* i : Instances(object)) all.push_back(i);
        std::sort(all.begin(), all.end(), [](gml::GMLInstance* a, gml::GMLInstance* b) { return a->id < b->id; });
        return all;
    }
    static void ClearBurst()
    {
        for (ObjectId object : {ObjectId::objHitParticle, ObjectId::objHitSpray, ObjectId::objHitDecal}) Clear(object);
    }
};

TEST_F(HitParticles, TheBurstDependsOnTheCharacterInPlay)
{
    struct Case {
        const char* what;
        int32_t character;  // -1: no character in the room
        size_t particles, sprays, decals;
    };
    const Case cases[] = {
        {"the character with the use key", ToIndex(ObjectId::objPlayerWithUseKey), 6, 5, 3},
        {"another character", ToIndex(ObjectId::objPlayerWalker), 2, 4, 0},
        {"no character at all", -1, 2, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* player = c.character >= 0 ? Create(c.character) : nullptr;
        spawn_hit_particles(200, 150, self_.get());
        const std::vector<gml::GMLInstance*> made = Made();
        ASSERT_EQ(made.size(), c.particles + c.sprays + c.decals);
        for (size_t i = 0; i < made.size(); ++i) {
            const ObjectId expected = i < c.particles              ? ObjectId::objHitParticle
                                      : i < c.particles + c.sprays ? ObjectId::objHitSpray
                                                                   : ObjectId::objHitDecal;
            EXPECT_EQ(Builtin(made[i], gml::kVarObjectIndex), ToIndex(expected)) << "in order, at " << i;
        }
        for (gml::GMLInstance* particle : Instances(ObjectId::objHitParticle)) {
            EXPECT_GE(Builtin(particle, gml::kVarSpeed), 2);
            EXPECT_LT(Builtin(particle, gml::kVarSpeed), 4);
        }
        for (gml::GMLInstance* spray : Instances(ObjectId::objHitSpray)) {
            EXPECT_GE(Builtin(spray, gml::kVarSpeed), 3);
            EXPECT_LT(Builtin(spray, gml::kVarSpeed), 6);
            EXPECT_EQ(Builtin(spray, gml::kVarImageAngle), Builtin(spray, gml::kVarDirection));
        }
        for (gml::GMLInstance* decal : Instances(ObjectId::objHitDecal)) {
            EXPECT_GE(Builtin(decal, gml::kVarX), 188);
            EXPECT_LT(Builtin(decal, gml::kVarX), 212);
            EXPECT_GE(Builtin(decal, gml::kVarY), 138);
            EXPECT_LT(Builtin(decal, gml::kVarY), 162);
        }
        EXPECT_EQ(VariableNumber(self_.get(), VariableId::temp_instance), made.back()->id)
            << "the caller holds the last one made";
        ClearBurst();
        if (player != nullptr) Clear(ObjectId::objPlayerParent);
    }
}

// Into a full pool the burst ends at the first creation that gives nothing;
// the caller keeps the last instance that was made.
TEST_F(HitParticles, ABurstIntoAFullPoolEndsAtTheFirstMissingInstance)
{
    Create(ObjectId::objPlayerWithUseKey);
    const std::vector<gml::GMLInstance*> fillers = worldsupport::fill_instance_pool(ToIndex(ObjectId::object_1178), 3);
    gml::value_set_real(Variable(self_.get(), VariableId::temp_instance), -7);
    spawn_hit_particles(200, 150, self_.get());
    const std::vector<gml::GMLInstance*> made = Made();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(VariableNumber(self_.get(), VariableId::temp_instance), made.back()->id);
    for (gml::GMLInstance* filler : fillers) gml::instance_destroy(filler);
    ClearBurst();
    Clear(ObjectId::objPlayerParent);
}

TEST_F(HitParticles, OffsetsTurnCounterClockwiseOnScreen)
{
    struct Case {
        double dx, dy, angle, x, y;
    };
    const Case cases[] = {
        {10, 0, 90, 0, -10},  // right turned by 90 points up
        {10, 0, 0, 10, 0},   {0, 10, 90, 10, 0}, {10, 0, 180, -10, 0}, {0, 0, 37, 0, 0}, {3, 4, 360, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy << " by " << c.angle);
        EXPECT_NEAR(rotated_offset_x(c.dx, c.dy, c.angle), c.x, 1e-2);
        EXPECT_NEAR(rotated_offset_y(c.dx, c.dy, c.angle), c.y, 1e-2);
    }
}

}  // namespace
}  // namespace choicetest
