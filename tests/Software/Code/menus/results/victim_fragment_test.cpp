// The fragment flung off a victim: the eight kinds and their sprites (three
// share sprite 3906), the kinds that match nothing (a child of a faction
// parent, another object, a fraction), the 22-pixel start along the caller's
// last created instance's direction, the jittered flight direction and its
// wrap below 0, the speed and the caller's flung_fragment.
#include <cmath>

#include "tests/support/ControllerRoom.h"
#include "Software/Code/kit/gore/VictimFragment.h"

namespace victim_fragment_test {

using namespace controllertest;
using gml::script::Builtin;
using gml::script::get;
using gml::script::set;

class VictimFragment : public ControllerRoom {
protected:
    // The fragment reads the controller's values alone.
    VictimFragment() : ControllerRoom(kBaseSubsystems) {}

    // The sine table too: the start along the throw reads it.
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = ControllerRoom::Options();
        options.sineTable = true;
        return options;
    }
    void SetUp() override
    {
        ControllerRoom::SetUp();
        if (HasFatalFailure()) return;
        BindSpriteConstants();
        victim_ = Create(ObjectId::objGameController, 300, 200);
        thrown_ = Create(ObjectId::objDeadBody, 300, 200);
        set(victim_, VariableId::last_created, IdOf(thrown_));
        set(victim_, VariableId::flung_fragment, -1);
    }
    void TearDown() override
    {
        UnbindSpriteConstants();
        ControllerRoom::TearDown();
    }
    static double IdOf(gml::GMLInstance* instance) { return get(instance, Builtin::id); }
    gml::GMLInstance* Fragment() { return gml::script::instance_of(get(victim_, VariableId::flung_fragment)); }

    gml::GMLInstance* victim_ = nullptr;
    gml::GMLInstance* thrown_ = nullptr;
};

TEST_F(VictimFragment, EightKindsEachWithItsSprite)
{
    struct Case {
        ObjectId kind;
        double sprite;
    };
    const Case cases[] = {
        {ObjectId::objEnemyPoliceParent, 3904},  {ObjectId::objEnemyGuardParent, 3905},
        {ObjectId::objEnemyTrooperParent, 3906}, {ObjectId::objPoliceFat, 1574},
        {ObjectId::objTrooperFatAlt, 3906},      {ObjectId::objTrooperFat, 3906},
        {ObjectId::objSetPieceWalker, 3907},     {ObjectId::objPlayableI, 483},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.kind));
        spawn_victim_fragment(victim_, nullptr, ToIndex(c.kind));
        gml::GMLInstance* fragment = Fragment();
        ASSERT_NE(fragment, nullptr);
        EXPECT_EQ(get(fragment, Builtin::object_index), ToIndex(ObjectId::objFlungFragment));
        EXPECT_EQ(get(fragment, Builtin::sprite_index), c.sprite);
        EXPECT_EQ(get(fragment, Builtin::speed), 2.5);
    }
    EXPECT_EQ(Instances(ObjectId::objFlungFragment).size(), std::size(cases));
}

TEST_F(VictimFragment, OtherKindsMakeNothing)
{
    // A child of a faction parent matches nothing: callers pass the parent.
    const double kinds[] = {ToIndex(ObjectId::objPoliceGunPatrol), ToIndex(ObjectId::objEnemyParent),
                            ToIndex(ObjectId::objGameController), -1, 935.5};
    for (double kind : kinds) {
        SCOPED_TRACE(kind);
        spawn_victim_fragment(victim_, nullptr, kind);
    }
    EXPECT_TRUE(Instances(ObjectId::objFlungFragment).empty());
    EXPECT_EQ(get(victim_, VariableId::flung_fragment), -1);
}

TEST_F(VictimFragment, StartsTwentyTwoPixelsAlongTheThrowAndFliesWithinTenDegrees)
{
    struct Case {
        double direction;
        double dx, dy;
    };
    const Case cases[] = {{0, 22, 0}, {90, 0, -22}, {180, -22, 0}, {270, 0, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        for (int n = 0; n < 20; ++n) {
            set(thrown_, Builtin::direction, c.direction);
            spawn_victim_fragment(victim_, nullptr, ToIndex(ObjectId::objEnemyGuardParent));
            gml::GMLInstance* fragment = Fragment();
            ASSERT_NE(fragment, nullptr);
            EXPECT_NEAR(get(fragment, Builtin::x), 300 + c.dx, 1e-3);
            EXPECT_NEAR(get(fragment, Builtin::y), 200 + c.dy, 1e-3);
            const double flies = get(fragment, Builtin::direction);
            EXPECT_GE(flies, 0);
            EXPECT_LT(flies, 360);
            // The flight angle lies within 10 degrees of the throw, across 0.
            const double off = std::fmod(flies - c.direction + 540, 360) - 180;
            EXPECT_GE(off, -10);
            EXPECT_LT(off, 10);
            const double angle = get(fragment, Builtin::image_angle);
            EXPECT_GE(angle, 0);
            EXPECT_LT(angle, 360);
        }
    }
}

}  // namespace victim_fragment_test
