/*
 * Sets up and steps the fat enemy that walks a path, and plays its bursting death. The step has
 * two separate courses: while the burst sprite is on, it advances the frames by hand and ends in
 * fat_on_path_burst; otherwise it handles path, animation and player check before the special
 * script. fat_on_path_hit_by_bullet puts the burst sprite on, and while it stays on the behaviour
 * script does not run.
 */
#include "Software/Code/characters/enemies/FatOnPath.h"

#include <cstdint>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/enemy_scripts/ToughKindSteps.h"
#include "Software/Code/kit/characters/EnemyCreateScripts.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kFatBurstSprite = 3228;
constexpr double kFatBurstFrameStep = 0.2;
constexpr double kFatBurstFrame = 7.0;
constexpr double kFatCorpseSprite = 3175;
constexpr int32_t kFatGorePieces = 20;
constexpr double kFatGoreScatter = 16.0;
constexpr double kFatGoreSpeed = 2.0;
constexpr double kFatGoreSpeedSpread = 3.0;
constexpr double kFatGoreFriction = 0.15;
constexpr int32_t kFatBurstSound = 121;
constexpr double kFatBurstShake = 8.0;
constexpr double kFatHealth = 5.0;
constexpr double kFatBleedTimer = 100.0;
constexpr double kFatPathFrameRate = 0.2;
constexpr double kFatWalkFrameRate = 0.1;

void fat_on_path_burst(GMLInstance* self)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double corpse = create(x, y, ObjectId::objEnemyCorpse);
    set(self, VariableId::spawned, corpse);
    if (GMLInstance* body = instance_of(corpse)) {
        set(body, Builtin::sprite_index, kFatCorpseSprite);
        set(body, VariableId::bleed_delay, 1.0);
    }
    spawn_hit_particles(x, y);
    spawn_hit_particles(x, y);
    // Each piece starts up to 16 pixels from the centre on either axis, since 16 minus a draw from
    // 0 to 32 lies between -16 and 16. It then flies straight away from the centre at a speed of 2
    // to 5.
    for (int32_t i = 0; i < kFatGorePieces; ++i) {
        // The offset along y is drawn before the one along x.
        const double gy = y + kFatGoreScatter - gml::random_real(2.0 * kFatGoreScatter);
        const double gx = x + kFatGoreScatter - gml::random_real(2.0 * kFatGoreScatter);
        const double kind = choose(ToIndex(ObjectId::objGorePieceAlt), ToIndex(ObjectId::objGorePiece));
        // spawned is overwritten with each piece, so after the loop it no longer names the corpse.
        const double id = create(gx, gy, static_cast<int32_t>(kind));
        set(self, VariableId::spawned, id);
        GMLInstance* piece = instance_of(id);
        if (piece == nullptr) continue;
        set(piece, Builtin::direction, gml::point_direction(x, y, get(piece, Builtin::x), get(piece, Builtin::y)));
        set(piece, Builtin::speed, kFatGoreSpeed + gml::random_real(kFatGoreSpeedSpread));
        qwv2::props::set_friction(piece, kFatGoreFriction);
    }
    play_sound(kFatBurstSound);
    set_global(GlobalSlot::screen_shake, kFatBurstShake);
    // Comes last, because self is still written to while the pieces spawn.
    gml::instance_destroy(self);
}

}  // namespace

void fat_on_path_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::speed, 1.0);
    // Health and the bleed timer are written after this script, so the values below hold whatever
    // it sets.
    enemy_create_tough(self);
    set(self, VariableId::health, kFatHealth);
    set(self, VariableId::bleed_timer, kFatBleedTimer);
}

void fat_on_path_step(GMLInstance* self, GMLInstance* other)
{
    // The speeds are zeroed on each burst step so that neither a path nor the engine's own
    // animation carries the enemy on; the frame moves only by the step below.
    if (get(self, Builtin::sprite_index) == kFatBurstSprite) {
        set(self, Builtin::speed, 0.0);
        set(self, Builtin::image_speed, 0.0);
        set(self, Builtin::path_speed, 0.0);
        const double frame = get(self, Builtin::image_index);
        // At 0.2 a step, frame 7 is reached from 0 after about 35 steps, and the burst follows on
        // the next one.
        if (frame < kFatBurstFrame) set(self, Builtin::image_index, frame + kFatBurstFrameStep);
        else fat_on_path_burst(self);
        return;
    }
    if (get(self, Builtin::path_index) > 0.0) {
        set(self, Builtin::image_speed, kFatPathFrameRate);
        if (get(self, Builtin::path_position) == 1.0) end_path(self);
    } else if (get(self, VariableId::halted) == 0.0) {
        set(self, Builtin::image_speed, get(self, Builtin::speed) * kFatWalkFrameRate);
    }
    // path_speed is not touched here, so an enemy on a path keeps following it even with no
    // player.
    if (!exists(ObjectId::objPlayerParent)) {
        set(self, VariableId::alert_state, 0.0);
        set(self, Builtin::speed, 0.0);
        return;
    }
    enemy_step_special(self, other);
}
