// Achievement 14, a first kill with every weapon: the weapon is the one the
// first player instance shows, whoever made the kill.
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "Software/Code/state/tallies/AchievementHub.h"
#include "Software/Code/state/tables/SpriteTables.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr const char* kWeaponKillFile = "achievements\\achievement14";
constexpr double kWeaponKillAchievement = 14;

// The callers that always rewrite the file: the thrown weapon and the
// player's two special shots.
constexpr ObjectId kWeaponKillProjectiles[] = {ObjectId::objThrownWeapon, ObjectId::objPlayerSecondaryShot,
                                               ObjectId::objMouseGunShot};

// Compares the exact object index, so an instance of a child object does not match; a null self
// counts as no projectile.
bool weapon_kill_by_projectile(gml::GMLInstance* self)
{
    if (self == nullptr) return false;
    const double object = get(self, Builtin::object_index);
    for (ObjectId projectile : kWeaponKillProjectiles)
        if (object == ToIndex(projectile)) return true;
    return false;
}

void weapon_kill_award(gml::GMLInstance* self, gml::GMLInstance* other)
{
    Value ignored, number(kWeaponKillAchievement);
    achievement_unlock(ignored.out(), self, other, number.get());
}

}  // namespace

// Marks the weapon's entry, decides whether to save, scans the array, saves and then awards. The
// caller's check_flag changes meaning on the way: first it says that an entry was newly marked,
// and after a rewrite that all entries are set.
void achievement14_check(gml::GMLInstance* self, gml::GMLInstance* other)
{
    gml::GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    const qwv2::progress::ProgressFileSpec& file = *qwv2::progress::progress_file(kWeaponKillFile);
    set(self, VariableId::check_flag, 0);
    Value sprite(get(player, Builtin::sprite_index)), kind;
    sprite_weapon_kind(kind.out(), sprite.get());
    const double weapon = gml::value_number(kind.get());
    // The range test comes before the cast and the array access, so a kind below 0 or past the
    // last line marks nothing.
    if (weapon >= 0 && weapon < file.lines &&
        qwv2::progress::progress_number(file.global, static_cast<int32_t>(weapon)) == 0.0) {
        gml::value_set_real(qwv2::progress::progress_element(file.global, static_cast<int32_t>(weapon)), 1);
        set(self, VariableId::check_flag, 1);
    }
    // Without a new mark, only a kill by one of the listed projectiles still rewrites the file.
    const bool rewrite = get(self, VariableId::check_flag) == 1.0 || weapon_kill_by_projectile(self);
    set(self, VariableId::i, 0);
    bool all = true;
    for (int32_t i = 0; i < file.lines; ++i) {
        if (qwv2::progress::progress_number(file.global, i) == 0.0) {
            all = false;
            // With nothing to save, the first gap settles the answer. If entries 0 and 1 are set
            // and 2 is not, the caller's i stays at 2.
            if (!rewrite) return;
        }
        set(self, VariableId::i, i + 1);
    }
    if (rewrite) {
        set(self, VariableId::check_flag, all ? 1 : 0);
        qwv2::progress::progress_file_rewrite(self, file);
    }
    // Reached with a full array even when this kill marked nothing; the hub then shows no second
    // notice. The award comes last because the hub's check of all achievements may reuse the
    // caller's i.
    if (all) weapon_kill_award(self, other);
}
