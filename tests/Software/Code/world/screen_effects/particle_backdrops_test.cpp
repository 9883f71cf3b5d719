// The particle backdrops on bare instances: the kill pulse spent in 50
// draws by one backdrop and in 25 by two, left just below 0 by the members
// without the clamp and at exactly 0 by the flashing ones; a create cutting
// a running pulse short; the flash spent in 40 draws; a speck at frame 28
// kept and one past it born again high on the canvas; lost canvases made
// again, freed at room end over ten visits, the dark backdrop staying.
#include <gtest/gtest.h>

#include <vector>

#include "ScreenEffectsWorld.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"

namespace backdropstest {
namespace {

using namespace effectstest;
using namespace gml::script;

// Performs the step, draw and room-end events of five backdrop objects directly and checks the
// state they leave. The kill pulse is a global that every backdrop's draw lowers, while the flash,
// the specks and the two canvases belong to each instance. Tests finish a backdrop with its
// room-end event, which frees its canvases; where instances are counted or new ones follow, the
// destroy queue is flushed as well.
class ParticleBackdrops : public ScreenEffectsWorld {
protected:
    void TearDown() override
    {
        // Takes away whatever a test left behind, such as the dark backdrop, which outlives its
        // room end, or instances of a test that stopped early.
        for (ObjectId o : kMembers) Clear(o);
        ScreenEffectsWorld::TearDown();
    }
    static void Step(gml::GMLInstance* self)
    {
        Perform(self, gml::kEventStep, gml::kStepNormal);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    static void Draw(gml::GMLInstance* self)
    {
        Perform(self, gml::kEventDraw, 0);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    static bool BlendNormal()
    {
        int32_t factors[4];
        // All four factors are compared, because a draw that leaves one changed would affect
        // whatever is drawn after it.
        gml::get_blend_factors(factors);
        return factors[0] == 8 && factors[1] == 9 && factors[2] == 8 && factors[3] == 9;
    }
    static double Pulse() { return gml::script::global_number(GlobalSlot::kill_pulse); }
    static constexpr ObjectId kMembers[] = {ObjectId::objNeonBackdrop, ObjectId::objMaroonBackdrop,
                                            ObjectId::objDarkBackdrop, ObjectId::objPlacedMaroonBackdrop,
                                            ObjectId::objRedBackdrop};
};

// Each draw takes 0.02 off the one shared pulse, so one backdrop needs 1 / 0.02 = 50 draws and two
// need 25 rounds. The flashing members need one round more, in which the value just below 0 is set
// to 0.
TEST_F(ParticleBackdrops, AKillPulseIsSpentByEveryBackdropsDraws)
{
    struct Case {
        ObjectId member;
        int backdrops;
        int draws;         // rounds of draws until the pulse no longer counts
        bool exactlyZero;  // the flashing members hold it at 0 once spent
    } const cases[] = {
        {ObjectId::objNeonBackdrop, 1, 50, false},  {ObjectId::objRedBackdrop, 1, 50, false},
        {ObjectId::objMaroonBackdrop, 1, 51, true}, {ObjectId::objDarkBackdrop, 1, 51, true},
        {ObjectId::objNeonBackdrop, 2, 25, false},  {ObjectId::objPlacedMaroonBackdrop, 2, 26, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.member));
        SCOPED_TRACE(c.backdrops);
        std::vector<gml::GMLInstance*> backdrops;
        for (int n = 0; n < c.backdrops; ++n) backdrops.push_back(Create(c.member, 0, 0));
        // Set only after the backdrops exist, since creating one can put the pulse back to 0, as
        // the next test shows.
        SetGlobal(GlobalSlot::kill_pulse, 1);
        int rounds = 0;
        // The flashing members are drawn until the pulse is exactly 0, so a value just below 0
        // does not end their loop. The others stop as soon as it is no longer positive. The limit
        // of 100 ends a loop whose pulse is never spent.
        while ((c.exactlyZero ? Pulse() != 0 : Pulse() > 0) && rounds < 100) {
            for (gml::GMLInstance* backdrop : backdrops) Draw(backdrop);
            ++rounds;
        }
        // Repeated subtraction of 0.02 may end a hair above or below 0, which moves the count by
        // one round.
        EXPECT_NEAR(rounds, c.draws, 1);
        if (c.exactlyZero) {
            EXPECT_EQ(Pulse(), 0);
        } else {
            EXPECT_LT(Pulse(), 0) << "just below 0, where it no longer counts";
            // Only rounding may carry the pulse below 0; a whole draw too many would leave it near
            // -0.02.
            EXPECT_GT(Pulse(), -1e-12);
        }
        EXPECT_TRUE(BlendNormal());
        for (gml::GMLInstance* backdrop : backdrops) Perform(backdrop, gml::kEventOther, gml::kOtherRoomEnd);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(ParticleBackdrops, ANewBackdropCutsARunningPulseShort)
{
    SetGlobal(GlobalSlot::kill_pulse, 0.6);
    gml::GMLInstance* backdrop = Create(ObjectId::objRedBackdrop, 0, 0);
    EXPECT_EQ(Pulse(), 0);
    Perform(backdrop, gml::kEventOther, gml::kOtherRoomEnd);
}

// At 40 draws for a level of 1, each draw takes 0.025. Unlike the pulse, the level is the
// backdrop's own and is set on the instance.
TEST_F(ParticleBackdrops, AFlashFadesOverFortyDraws)
{
    gml::GMLInstance* backdrop = Create(ObjectId::objMaroonBackdrop, 0, 0);
    Set(backdrop, VariableId::flash_level, 1);
    int draws = 0;
    while (Own(backdrop, VariableId::flash_level) != 0 && draws < 100) {
        Draw(backdrop);
        ++draws;
    }
    EXPECT_NEAR(draws, 41, 1) << "40 draws to just below 0, the next one holds it at 0";
    Perform(backdrop, gml::kEventOther, gml::kOtherRoomEnd);
}

TEST_F(ParticleBackdrops, ASpeckIsBornAgainOnlyPastItsLastFrame)
{
    gml::GMLInstance* backdrop = Create(ObjectId::objNeonBackdrop, 0, 0);
    for (uint32_t i = 0; i < 16; ++i) {
        EXPECT_LT(Element(backdrop, VariableId::particle_y, i), 104) << i;
        EXPECT_LT(Element(backdrop, VariableId::particle_frame, i), 28) << i;
        // Every speck is put in mid-life, so that only the two set below come near frame 28.
        Element(backdrop, VariableId::particle_frame, i, 10);
    }
    Element(backdrop, VariableId::particle_frame, 0, 27.85);  // reaches 28 exactly
    // A step adds 0.15: 27.85 becomes 28, which is still kept, and 27.9 becomes 28.05, which is
    // past the end.
    Element(backdrop, VariableId::particle_frame, 1, 27.9);   // passes it
    // Put far down, so that a y below 102 after the step can only come from a new birth.
    Element(backdrop, VariableId::particle_y, 1, 500);
    Step(backdrop);
    EXPECT_NEAR(Element(backdrop, VariableId::particle_frame, 0), 28, 1e-9);
    EXPECT_EQ(Element(backdrop, VariableId::particle_frame, 1), 0);
    EXPECT_LT(Element(backdrop, VariableId::particle_y, 1), 102) << "born again high on the canvas";
    Step(backdrop);
    EXPECT_EQ(Element(backdrop, VariableId::particle_frame, 0), 0) << "the step after passes 28";
    Perform(backdrop, gml::kEventOther, gml::kOtherRoomEnd);
}

TEST_F(ParticleBackdrops, LostCanvasesAreMadeAgainAndEveryVisitFreesThem)
{
    for (ObjectId member : kMembers) {
        SCOPED_TRACE(ToIndex(member));
        // Collects the id of each canvas seen in the ten visits, to be checked once the last visit
        // is over.
        std::vector<double> made;
        for (int visit = 0; visit < 10; ++visit) {
            gml::GMLInstance* backdrop = Create(member, 0, 0);
            for (VariableId v : {VariableId::backdrop_surface, VariableId::trail_copy_surface}) {
                ASSERT_TRUE(Live(Own(backdrop, v)));
                EXPECT_EQ(Size(gml::surface_get_width, Own(backdrop, v)), 192);
                made.push_back(Own(backdrop, v));
            }
            if (visit == 0) {
                // Frees the canvas behind the backdrop's back. The draw has to cope without it,
                // and the step after makes a new one.
                gml::surface_free(Variable(backdrop, VariableId::backdrop_surface));
                Draw(backdrop);  // the gradient still, no canvas
                Step(backdrop);
                EXPECT_TRUE(Live(Own(backdrop, VariableId::backdrop_surface)));
                // The new canvas may have another id than the freed one, so it is recorded too.
                made.push_back(Own(backdrop, VariableId::backdrop_surface));
            }
            Step(backdrop);
            Draw(backdrop);
            Perform(backdrop, gml::kEventOther, gml::kOtherRoomEnd);
            gml::InstanceManager::Instance()->FlushDestroyQueue();
            const bool stays = member == ObjectId::objDarkBackdrop;
            EXPECT_EQ(Instances(member).size(), stays ? 1u : 0u);
            if (stays) {
                // The dark backdrop lives on after its canvases are freed, so its field must no
                // longer hold the old surface id.
                EXPECT_EQ(Own(backdrop, VariableId::backdrop_surface), -1234);
                // Removed by hand, or the next visit would count two dark backdrops in place of
                // one.
                Clear(member);
                gml::InstanceManager::Instance()->FlushDestroyQueue();
            }
        }
        for (double surface : made) EXPECT_FALSE(Live(surface)) << surface;
    }
}

}  // namespace
}  // namespace backdropstest
