/*
 * Turns a projectile's contact with an enemy into a kill. Both collision handlers go through one
 * routine and differ only in the points they hand it. That routine spends the shot, lays a corpse,
 * raises two score globals by the same amount, shows a caption and destroys the enemy last, once
 * its position and sprite have been read.
 */
#include "Software/Code/enemies/EnemyHitStandIns.h"

#include <string>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kBulletKillPoints = 400;
constexpr double kSecondaryKillPoints = 500;
constexpr double kPopupAbove = 24;

void kill_by_shot(GMLInstance* enemy, GMLInstance* shot, double points)
{
    create(get(shot, Builtin::x), get(shot, Builtin::y), ObjectId::objShotImpactEffect);
    gml::instance_destroy(shot);
    const double x = get(enemy, Builtin::x), y = get(enemy, Builtin::y);
    const double corpseId = create(x, y, ObjectId::objEnemyCorpse);
    // The corpse lies along the shot's flight. The shot's direction is read here after its destroy
    // call, so the instance has to stay readable until this point.
    if (GMLInstance* corpse = instance_of(corpseId)) {
        set(corpse, Builtin::sprite_index, get(enemy, Builtin::sprite_index));
        set(corpse, Builtin::image_angle, get(shot, Builtin::direction));
    }
    set_global(GlobalSlot::kill_score, global_number(GlobalSlot::kill_score) + points);
    set_global(GlobalSlot::level_score, global_number(GlobalSlot::level_score) + points);
    const double popupId = create(x, y - kPopupAbove, ObjectId::objComboScorePopup);
    if (GMLInstance* popup = instance_of(popupId)) {
        // The cast drops the decimals: 400.0 becomes "400" and the caption "400pts", where
        // to_string on the double would give "400.000000".
        std::string text = std::to_string(static_cast<int>(points));
        text += "pts";
        Value caption(text);
        gml::value_set(slot(popup, VariableId::popup_text), caption.get());
    }
    gml::instance_destroy(enemy);
}

}  // namespace

void objEnemyParent_Collision_objPlayerBullet(GMLInstance* self, GMLInstance* other)
{
    kill_by_shot(self, other, kBulletKillPoints);
}

void objEnemyParent_Collision_objPlayerSecondaryShot(GMLInstance* self, GMLInstance* other)
{
    kill_by_shot(self, other, kSecondaryKillPoints);
}
