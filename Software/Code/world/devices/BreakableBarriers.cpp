/*
 * Breaks thin barriers by gunfire or by a melee strike. The two collision events share
 * barrier_hit, which counts the projectiles and either chips or shatters, and the step event looks
 * for the strike; both ways end in barrier_shatter, which destroys the instance and renews the
 * motion grid. What differs between the two barriers is looked up by object in kBarriers, and an
 * object without a row there does nothing.
 */
#include "Software/Code/world/devices/BreakableBarriers.h"

#include <array>

#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/world/devices/DeviceEffects.h"
#include "Software/Code/world/devices/ProjectileCatch.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/GridBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

// One barrier's axis: the long side runs along x (alongX) or y.
struct Barrier {
    ObjectId object;
    bool alongX;
    // Directions of the break pieces: toward `forward` + random(20) when
    // the projectile moves forward along the cross axis or the barrier lies
    // past the player on it, else toward `backward` + random(20).
    double forward, backward;
};

// Angles run counterclockwise from the right, so with random(20) added the horizontal barrier
// throws 260 to 280, downward, or 80 to 100, upward; the vertical one throws -10 to 10, right, or
// 170 to 190, left.
constexpr std::array kBarriers{
    Barrier{ObjectId::objBreakableBarrierHorizontal, true, 260, 80},
    Barrier{ObjectId::objBreakableBarrierVertical, false, -10, 170},
};

constexpr double kBarrierLength = 32;
constexpr int kBarrierBreakPieces = 15;
constexpr double kBarrierBreakCount = 3;
constexpr double kBarrierRubble = ToIndex(SpriteId::sprite_2655);
constexpr double kBarrierMeleeSprite = ToIndex(SpriteId::sprite_3909);

// Compares the exact object index, so an object that merely inherits from a barrier finds no row.
// The callers must handle the null.
const Barrier* barrier_row_of(const GMLInstance* self)
{
    const int32_t object = static_cast<int32_t>(get(self, Builtin::object_index));
    for (const Barrier& barrier : kBarriers)
        if (ToIndex(barrier.object) == object) return &barrier;
    return nullptr;
}

// A barrier_rubble piece at (x, y) with its sprite, direction and speed.
void barrier_rubble(GMLInstance* self, double x, double y, double direction_base)
{
    const double id = create(x, y, ObjectId::objBreakFragment);
    set(self, VariableId::spawned, id);
    GMLInstance* piece = instance_of(id);
    if (piece == nullptr) return;
    set(piece, Builtin::sprite_index, kBarrierRubble);
    set(piece, Builtin::direction, direction_base + gml::random_real(20.0));
    set(piece, Builtin::speed, 2.0 + gml::random_real(3.0));
}

// The 15 pieces, then the barrier destroyed and the motion grid made anew.
void barrier_shatter(GMLInstance* self, const Barrier& barrier, bool forward)
{
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    for (int n = 0; n < kBarrierBreakPieces; ++n) {
        // The pieces spread from the instance's origin 32 px to the right or downward, so the
        // origin has to be the left or upper end of the barrier.
        const double along = gml::random_real(kBarrierLength);
        // The spot's random draw comes before the direction's (its own
        // arguments are worked out first).
        const double px = barrier.alongX ? x + along : x;
        const double py = barrier.alongX ? y : y + along;
        barrier_rubble(self, px, py, forward ? barrier.forward : barrier.backward);
    }
    // The position was read above and the pieces are already made, so nothing after this needs the
    // instance.
    gml::instance_destroy(self);
    Value ignored;
    // A motion grid is not freed by itself, so the old one is destroyed before path_grid_build
    // runs; otherwise each break would leave one behind.
    gml::mp_grid_destroy(ignored.out(), global(GlobalSlot::path_grid));
    path_grid_build();
}

void barrier_hit(GMLInstance* self, GMLInstance* other, ObjectId projectile)
{
    const Barrier* barrier = barrier_row_of(self);
    if (barrier == nullptr || other == nullptr) return;
    set(self, VariableId::bullet_hits, 0.0);
    // The count starts from 0 in each event, so hits do not add up over time: three projectiles
    // caught together only chip the barrier, four break it.
    qwv2::devices::catch_projectiles(self, projectile, [self](GMLInstance*) {
        set(self, VariableId::bullet_hits, get(self, VariableId::bullet_hits) + 1.0);
    });
    if (get(self, VariableId::bullet_hits) > kBarrierBreakCount) {
        // Only the speed across the barrier picks the side. A projectile with vspeed 6 sends a
        // horizontal barrier's pieces down; a cross speed of 0 counts as backward.
        const double cross = barrier->alongX ? gml::read_vspeed(other) : gml::read_hspeed(other);
        barrier_shatter(self, *barrier, cross > 0.0);
        return;
    }
    // The rounding gives 0 only for draws up to about 0.5 out of 4, which is the one case in eight
    // without a chip.
    if (!(gml::round_real(gml::random_real(4.0)) > 0.0)) return;
    // The chip appears level with the projectile along the long side but on the barrier's own line
    // across it.
    const double x = barrier->alongX ? get(other, Builtin::x) : get(self, Builtin::x);
    const double y = barrier->alongX ? get(self, Builtin::y) : get(other, Builtin::y);
    // With the random(20) added in barrier_rubble, the chip flies within 10 degrees of the
    // projectile's own direction.
    barrier_rubble(self, x, y, get(other, Builtin::direction) - 10.0);
}

}  // namespace

void barrier_step(GMLInstance* self, GMLInstance*)
{
    const Barrier* barrier = barrier_row_of(self);
    if (barrier == nullptr) return;
    GMLInstance* player = qwv2::devices::player_in_sprite_facing(self, kBarrierMeleeSprite);
    if (player == nullptr) return;
    play_sound(ToIndex(SoundId::sound_17));
    const Builtin cross = barrier->alongX ? Builtin::y : Builtin::x;
    // A barrier at y 200 struck by a player at y 180 lies past the player, so its pieces go
    // forward, which is down and away.
    barrier_shatter(self, *barrier, get(self, cross) > get(player, cross));
}

void barrier_on_player_bullet(GMLInstance* self, GMLInstance* other)
{
    barrier_hit(self, other, ObjectId::objPlayerBullet);
}

void barrier_on_enemy_bullet(GMLInstance* self, GMLInstance* other)
{
    barrier_hit(self, other, ObjectId::objEnemyBullet);
}
