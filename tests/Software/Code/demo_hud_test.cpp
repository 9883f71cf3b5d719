// The HUD of a level, drawn by the game controller's draw event: in the
// demo room of the kills on the HUD the pistol the character takes puts its
// rounds on the ammunition panel, and the gun a police patrol drops when a
// pistol bullet kills it puts its own there, while the score panel counts
// up to the kill's points; the demo level of the enemies (room 179)
// is one of the game's rooms without the weapon and score panels, so there
// the panel is given no text whatever the character holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Software/Code/DemoLevel.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kHudShootButton = 0;
constexpr int32_t kHudTakeButton = 2;

// A weapon (the pistol lying in the room) taken by the character, and the
// text of the controller's ammunition panel a few drawn frames later; the
// character's rounds as text beside it.
template <int32_t Room>
class DemoHudRoom : public demolevel::DemoRoomTest<Room> {
protected:
    struct Shown {
        std::string panel;
        std::string rounds;
    };
    Shown TakePistol()
    {
        const std::vector<gml::GMLInstance*> pistols = this->Instances(ObjectId::objWeaponPistol);
        return pistols.empty() ? Shown{} : Take(pistols[0]);
    }
    Shown Take(gml::GMLInstance* weapon)
    {
        const std::vector<gml::GMLInstance*> controllers = this->Instances(ObjectId::objGameController);
        if (controllers.size() != 1u) return {};
        this->Place(this->player_, this->X(weapon), this->Y(weapon));
        this->Press(kHudTakeButton);
        this->Tick(3);
        script::Value panel, rounds, number(script::get(this->player_, VariableId::ammo));
        gml::value_set(panel.out(), script::slot(controllers[0], VariableId::hud_text));
        gml::string(rounds.out(), number.get());
        return {panel.Text(), rounds.Text()};
    }
};

using DemoHudShown = DemoHudRoom<4>;
using DemoHudHidden = DemoHudRoom<179>;

TEST_F(DemoHudShown, TheTakenPistolsRoundsAreOnTheAmmunitionPanel)
{
    const Shown shown = TakePistol();
    ASSERT_GT(script::get(player_, VariableId::ammo), 0) << "the pistol was taken loaded";
    EXPECT_EQ(shown.panel, shown.rounds);
}

TEST_F(DemoHudShown, ThePatrolsDroppedGunPutsItsRoundsOnThePanelAndTheKillItsPoints)
{
    TakePistol();
    const std::vector<gml::GMLInstance*> patrols = Instances(ObjectId::objPoliceGunPatrol);
    ASSERT_EQ(patrols.size(), 1u);
    gml::GMLInstance* patrol = patrols[0];
    const double rounds = script::get(patrol, VariableId::ammo);
    ASSERT_GT(rounds, 0) << "its gun is loaded";
    // The character in the upper half aims east at the patrol set before it.
    Place(player_, 100, 100);
    script::set(player_, VariableId::can_aim, 0);
    script::set(player_, VariableId::aim_direction, 0);
    Place(patrol, 150, 100);
    const std::vector<gml::GMLInstance*> lying = Instances(ObjectId::objWeaponParent);
    Press(kHudShootButton);
    for (int32_t i = 0; i < 30 && Alive(patrol, ObjectId::objPoliceGunPatrol); ++i) Tick();
    ASSERT_FALSE(Alive(patrol, ObjectId::objPoliceGunPatrol)) << "one pistol bullet kills it";
    Tick(30);
    EXPECT_EQ(script::global_number(GlobalSlot::score_shown), 600) << "the score panel counted up to the kill";

    gml::GMLInstance* gun = demolevel::new_pickup(lying);
    ASSERT_NE(gun, nullptr) << "its gun dropped";
    const Shown taken = Take(gun);
    EXPECT_EQ(script::get(player_, VariableId::ammo), rounds);
    EXPECT_EQ(taken.panel, taken.rounds);
}

TEST_F(DemoHudHidden, TheLevelOfTheEnemiesDrawsNoAmmunitionPanel)
{
    const Shown shown = TakePistol();
    ASSERT_GT(script::get(player_, VariableId::ammo), 0) << "the pistol was taken loaded";
    EXPECT_NE(shown.panel, shown.rounds) << "the panel was given no text";
}

}  // namespace
