/*
 * Runs the step of the special enemies, which is either a dying animation or a calm patrol. The
 * current sprite is looked up in a table of dying sprites: a match advances the animation and at
 * its end swaps the enemy for a corpse, points and a pop-up, while any other sprite gets the
 * delayed alarm and the patrol walk. The two entry points differ only in how they choose a fixed
 * corpse frame.
 */
#include "Software/Code/enemy_scripts/EnemyBehaviourStandIns.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "Software/Code/enemy_scripts/GunStepScripts.h"
#include "Software/Code/enemy_scripts/KillScore.h"
#include "Software/Code/enemy_scripts/WallTurn.h"
#include "Software/Code/shared_scripts/paths/SightLines.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kDyingFrameStep = 0.2;
constexpr double kFatKillPoints = 800.0;

// Dying sprite -> the corpse sprite it leaves.
constexpr std::pair<int32_t, int32_t> kDyingRows[] = {
    {1166, 1165}, {1266, 1165}, {1573, 1571}, {2190, 2188}, {2599, 2598}, {3684, 3681},
};

bool calm(GMLInstance* self) { return get(self, VariableId::alert_state) == 0.0; }

// The calm part of a script: the delayed alarm, then the patrol walk while
// calm.
void calm_part(GMLInstance* self)
{
    enemy_delayed_alarm(self);
    // Tested after the alarm, so an enemy that the alarm has just alerted takes no patrol step.
    if (calm(self)) enemy_wall_turn(self);
    walls_make_passable();
}

double frame_count(GMLInstance* self) { return gml::value_number(self->Slot(gml::kVarImageNumber)); }

void leave_corpse(GMLInstance* self, bool fixedFrame)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    if (GMLInstance* corpse = instance_of(create(x, y, ObjectId::objEnemyCorpse))) {
        set(corpse, Builtin::sprite_index, enemy_dying_corpse_sprite(get(self, Builtin::sprite_index)));
        set(corpse, Builtin::image_angle, get(self, Builtin::direction) - 180.0);
        // The floor gives 0, 1 or 2, so a draw of 2.7 ends as frame 3.
        if (!fixedFrame && get(self, VariableId::blasted) == 0.0)
            set(corpse, Builtin::image_index, 1.0 + std::floor(gml::random_real(3.0)));
        else set(corpse, Builtin::image_index, 0.0);
    }
    // The caption is written out by hand and has to change together with kFatKillPoints.
    qwv2::kills::create_score_popup(x, y, "800pts");
    qwv2::kills::add_kill_points(kFatKillPoints);
    gml::instance_destroy(self);
}

// The dying animation; false when the enemy shows no dying sprite.
bool play_dying(GMLInstance* self, bool fixedFrame)
{
    if (enemy_dying_corpse_sprite(get(self, Builtin::sprite_index)) < 0.0) return false;
    set(self, Builtin::speed, 0.0);
    // A path moves its instance by its own speed, so setting speed to 0 alone would not stop the
    // enemy.
    end_path(self);
    const double frame = get(self, Builtin::image_index);
    // With 8 frames, image_index climbs by 0.2 a step while below 7; from 7 on the corpse takes
    // over.
    if (frame < frame_count(self) - 1.0) set(self, Builtin::image_index, frame + kDyingFrameStep);
    else leave_corpse(self, fixedFrame);
    // Also true on the step that destroyed the enemy, which keeps fat_step from running the calm
    // part on it.
    return true;
}

void fat_step(GMLInstance* self, bool fixedFrame)
{
    if (!play_dying(self, fixedFrame)) calm_part(self);
    // calm_part has already done this; the call here covers the dying branch.
    walls_make_passable();
}

}  // namespace

void enemy_step_special(GMLInstance* self, GMLInstance*)
{
    // The trooper kinds' corpses lie in a fixed frame.
    fat_step(self, get(self, Builtin::object_index) == qwv2::catalogue::ToIndex(ObjectId::objTrooperFatAlt));
}
void enemy_step_special_gunner(GMLInstance* self, GMLInstance*) { fat_step(self, true); }

double enemy_dying_corpse_sprite(double sprite)
{
    for (const auto& [dying, corpse] : kDyingRows)
        if (sprite == dying) return corpse;
    return -1.0;
}
