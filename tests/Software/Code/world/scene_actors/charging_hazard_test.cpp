// The charging hazard: a player already within reach ends the herald's wait
// in its first step and the slide begins in that same step; the hazard can
// be clicked only once more than nine-tenths visible, and a click in time
// saves the player (no contact test while braking, gone once the brake
// reaches 10, object 711 with it); on contact every member of the player
// family becomes an invisible dead body and the burst happens once.
#include "tests/support/SceneRoom.h"
#include "Software/Code/world/scene_actors/ChargingHazard.h"
#include "Software/Code/base/InstanceEffects.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace qwv2 {
SubsystemTables scene_actors_registrations();
}  // namespace qwv2

namespace charging_hazard_test {

using namespace exitworld;
using gml::script::get;
using gml::script::set;

constexpr qwv2::SubsystemTablesFunction kHazardSubsystems[] = {&qwv2::scene_actors_registrations};

class Hazard : public SceneRoom {
protected:
    Hazard() : SceneRoom(kHazardSubsystems) {}
    static void Flush() { gml::InstanceManager::Instance()->FlushDestroyQueue(); }
    static double Alpha(gml::GMLInstance* i) { return qwv2::props::slot_number(i, gml::kVarImageAlpha); }
    static void Steps(gml::GMLInstance* h, int n)
    {
        for (int i = 0; i < n; ++i) charging_hazard_step(h, h);
    }
};

TEST_F(Hazard, APlayerAlreadyInReachStartsTheSlideInTheFirstStep)
{
    gml::GMLInstance* herald = Put(ObjectId::objHazardHerald, 40, 200);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWalker, 300, 200, 12);
    hazard_herald_step(herald, herald);
    EXPECT_EQ(Var(player, VariableId::active), 0);
    EXPECT_EQ(Var(herald, VariableId::scene_state), 1);
    EXPECT_EQ(X(herald), 42) << "the slide's first step";
    EXPECT_DOUBLE_EQ(Alpha(herald), 0.1);
}

TEST_F(Hazard, AClickCountsOnlyOnceNineTenthsVisibleAndThenSavesThePlayer)
{
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWalker, 400, 200, 12);
    Put(ObjectId::object_711, 10, 10);
    gml::GMLInstance* hazard = Put(ObjectId::objChargingHazard, 0, 200);
    EXPECT_EQ(Var(hazard, VariableId::timer), 120);
    Steps(hazard, 120);
    EXPECT_EQ(Alpha(hazard), 0) << "still waiting";
    Steps(hazard, 9);
    charging_hazard_left_press(hazard, hazard);
    EXPECT_EQ(Var(hazard, VariableId::triggered), 0) << "0.9 visible is not enough";
    Steps(hazard, 1);
    charging_hazard_left_press(hazard, hazard);
    EXPECT_EQ(Var(hazard, VariableId::triggered), 1);
    MoveTo(hazard, X(player) - 60, 200);
    Steps(hazard, 49);
    Flush();
    EXPECT_EQ(Instances(ObjectId::objPlayerWalker).size(), 1u) << "no contact test while braking";
    EXPECT_EQ(Instances(ObjectId::objChargingHazard).size(), 1u);
    Steps(hazard, 3);
    Flush();
    EXPECT_TRUE(Instances(ObjectId::objChargingHazard).empty());
    EXPECT_TRUE(Instances(ObjectId::object_711).empty());
}

TEST_F(Hazard, OnContactTheWholeFamilyBecomesInvisibleBodiesAndTheBurstComesOnce)
{
    PutPlayer(ObjectId::objPlayerWalker, 300, 200, 12);
    Put(ObjectId::objDeadBody, 500, 300);
    gml::GMLInstance* hazard = Put(ObjectId::objChargingHazard, 200, 200);
    set(hazard, Builtin::image_xscale, 8.0);  // as wide as the hazard's picture
    SetVar(hazard, VariableId::timer, 0);
    Steps(hazard, 30);
    Flush();
    EXPECT_TRUE(Instances(ObjectId::objPlayerWalker).empty());
    EXPECT_EQ(Var(hazard, VariableId::caught), 1);
    int bodies = 0;
    for (gml::GMLInstance* body : Instances(ObjectId::objDeadBody)) {
        ++bodies;
        EXPECT_EQ(get(body, Builtin::visible), 0);
        EXPECT_EQ(get(body, Builtin::sprite_index), 3175);
    }
    EXPECT_EQ(bodies, 2) << "the earlier dead body is replaced too";
    EXPECT_EQ(Var(hazard, VariableId::burst_done), 1);
    const size_t pieces = Instances(ObjectId::objGorePiece).size();
    EXPECT_GE(pieces, 16u);
    Steps(hazard, 20);
    EXPECT_EQ(Instances(ObjectId::objGorePiece).size(), pieces) << "the burst happens once";
}

}  // namespace charging_hazard_test
