// The HUD of a level, drawn by the game controller's draw event: in the
// demo room of the kills on the HUD the pistol the character takes puts its
// rounds on the ammunition panel; the demo level of the enemies (room 179)
// is one of the game's rooms without the weapon and score panels, so there
// the panel is given no text whatever the character holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Software/Code/DemoLevel.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kHudTakeButton = 2;

// The pistol lying in the room taken by the character, and the text of the
// controller's ammunition panel a few drawn frames later; the character's
// rounds as text beside it.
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
        const std::vector<gml::GMLInstance*> controllers = this->Instances(ObjectId::objGameController);
        if (pistols.empty() || controllers.size() != 1u) return {};
        this->Place(this->player_, this->X(pistols[0]), this->Y(pistols[0]));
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

TEST_F(DemoHudHidden, TheLevelOfTheEnemiesDrawsNoAmmunitionPanel)
{
    const Shown shown = TakePistol();
    ASSERT_GT(script::get(player_, VariableId::ammo), 0) << "the pistol was taken loaded";
    EXPECT_NE(shown.panel, shown.rounds) << "the panel was given no text";
}

}  // namespace
