/*
 * Decides from an enemy's object and sprite whether a gunshot may send it after the player. The
 * native overload does the test, and the script overload wraps its answer as a real. The alert
 * asks it in both of its passes over the enemies, so the answer must depend on the instance alone.
 */
#include "Software/Code/characters/attack_chain/EnemyAlertable.h"

#include <algorithm>

#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;

constexpr ObjectId kNeverAlerted[] = {
    ObjectId::objCartelMeleeIdle,         ObjectId::objGangGunStatic,      ObjectId::objGuardGunStatic,
    ObjectId::objCartelGunStatic,         ObjectId::objGangGunIdleCarrier, ObjectId::objGangMeleeIdle,
    ObjectId::objGangMeleeIdlePausing,    ObjectId::objGangGunIdleSmoker,  ObjectId::objTrooperGunStatic,
    ObjectId::objTrooperGunIdleSmoker,    ObjectId::objTrooperGunIdle,     ObjectId::objStationaryGunnerTrooper,
    ObjectId::objStationaryGunner,        ObjectId::objMafiaGunStatic,     ObjectId::objMafiaGunIdle,
    ObjectId::objUnlistedGunStatic,       ObjectId::objBulletproofChaser,  ObjectId::objGuardMeleeIdle,
    ObjectId::objUnlistedGunIdleOverBody,
};
constexpr double kNeverAlertedSprite = ToIndex(qwv2::catalogue::SpriteId::sprite_207);

}  // namespace

bool enemy_is_alertable(const gml::GMLInstance* self)
{
    namespace script = gml::script;
    const double object = script::get(self, script::Builtin::object_index);
    // The object index is compared for equality, so an object that inherits from a listed kind is
    // not exempt unless it has its own entry.
    if (std::any_of(std::begin(kNeverAlerted), std::end(kNeverAlerted),
                    [object](ObjectId kind) { return object == ToIndex(kind); }))
        return false;
    return script::get(self, script::Builtin::sprite_index) != kNeverAlertedSprite;
}

gml::GMLValue* enemy_is_alertable(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    // The single argument picks the native overload, so this does not call itself.
    return gml::value_init_real(result, enemy_is_alertable(self) ? 1.0 : 0.0);
}
