/*
 * Carries out the effects of a weapon's hit: a kill leaves a corpse, sounds, points and a caption,
 * and a separate call flings a spray. The kill leaves the enemy in place and does not read the
 * weapon.
 */
#include "Software/Code/enemy_scripts/WeaponHitStandIns.h"

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

constexpr double kWeaponKillPoints = 400;
constexpr double kWeaponKillSprayDistance = 2;

}  // namespace

void enemy_kill_by_weapon(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    using qwv2::catalogue::GlobalSlot;
    using qwv2::catalogue::ObjectId;
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    // Only the position is handed over, so the corpse keeps the sprite and angle it was created
    // with.
    create(x, y, ObjectId::objEnemyCorpse);
    play_sound(13);
    play_sound(17);
    set_global(GlobalSlot::kill_score, global_number(GlobalSlot::kill_score) + kWeaponKillPoints);
    set_global(GlobalSlot::level_score, global_number(GlobalSlot::level_score) + kWeaponKillPoints);
    // The caption is fixed text and has to change together with kWeaponKillPoints.
    if (GMLInstance* popup = instance_of(create(x, y - 24, ObjectId::objComboScorePopup)))
        gml::value_set_string(slot(popup, qwv2::catalogue::VariableId::popup_text), TxString("400pts"));
}

void enemy_drop_weapon(gml::GMLInstance*) {}

void hit_spray_directed(double x, double y, double direction)
{
    using namespace gml::script;
    const double spray = create(x, y, qwv2::catalogue::ObjectId::objHitSpray);
    set_direction(spray, direction);
    // Despite its name the constant is used as a speed, 2 pixels a step.
    set_speed(spray, kWeaponKillSprayDistance);
}
