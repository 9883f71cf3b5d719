/*
 * Handles bullets hitting the set piece's targets, and the look of two of them. The shot handlers
 * share one pattern: take the bullet's direction, leave corpses through leave_corpse, spray
 * particles and destroy the target last, after its position has been read. The host and plain
 * handlers first ask set_piece_guarded, which reads the scene_state that SetPieceHost.cpp
 * advances; the layered handler does not ask, and it alone destroys the bullet too.
 */
#include "Software/Code/world/scene_actors/SetPieceTargets.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

constexpr double kCorpseSpeed = 1.5;
// At 1.5 a step, losing 0.15 each step, a corpse slides for about 10 steps.
constexpr double kCorpseFriction = 0.15;
constexpr double kSpread = 10;
// Drawn over the target's own sprite in this order, the second entry on top.
constexpr double kLayers[] = {ToIndex(SpriteId::sprite_3319), ToIndex(SpriteId::sprite_3321)};
// The repeated entries are the weights of the draw, so removing a duplicate changes the odds.
constexpr double kPlainBodies[] = {2288, 2294, 2291, 2288, 2294, 2291, 2290};

// A corpse at an offset from the target, sliding along `direction`, held in
// the target's new_inst while it is set.
GMLInstance* leave_corpse(GMLInstance* self, double dx, double dy, double sprite, double direction, double friction)
{
    // Each call overwrites new_inst, so after several corpses it names the last one.
    const double id = create(get(self, Builtin::x) + dx, get(self, Builtin::y) + dy, ObjectId::objEnemyCorpse);
    set(self, VariableId::new_inst, id);
    GMLInstance* corpse = instance_of(id);
    // Callers that go on to change the corpse have to check for this null.
    if (corpse == nullptr) return nullptr;
    set(corpse, Builtin::sprite_index, sprite);
    set(corpse, Builtin::direction, direction);
    set(corpse, Builtin::image_angle, direction);
    set(corpse, Builtin::speed, kCorpseSpeed);
    qwv2::props::set_friction(corpse, friction);
    return corpse;
}

// Picks an angle up to 10 degrees to either side: for 90 the range starts at 80, and a draw of 5
// gives 85.
double spread(double direction) { return direction - kSpread + gml::random_real(2 * kSpread); }

void particles(GMLInstance* self, double dx, double dy, int times)
{
    for (int i = 0; i < times; ++i) spawn_hit_particles(get(self, Builtin::x) + dx, get(self, Builtin::y) + dy, self);
}

double count_of(ObjectId object)
{
    Value index(ToIndex(object)), count;
    gml::instance_number(count.out(), index.get());
    return count.Number();
}

}  // namespace

namespace qwv2::level_objects {

bool set_piece_guarded()
{
    // Stage 2 is kFirstTalk in SetPieceHost.cpp. Without a host the answer is false, so plain
    // targets that outlive it can still be shot.
    GMLInstance* host = first_instance(ObjectId::objSetPieceHost);
    return host != nullptr && get(host, VariableId::scene_state) < 2;
}

double set_piece_targets_left()
{
    return count_of(ObjectId::objSetPieceHost) + count_of(ObjectId::objSetPieceTargetPlain) +
           count_of(ObjectId::objSetPieceTargetLayered);
}

}  // namespace qwv2::level_objects

void set_piece_host_shot(GMLInstance* self, GMLInstance* other)
{
    if (qwv2::level_objects::set_piece_guarded()) return;
    const double direction = get(other, Builtin::direction);
    // The friction equals the speed: the host's corpse stops in one step.
    leave_corpse(self, 0, 0, ToIndex(SpriteId::sprite_3318), direction, kCorpseSpeed);
    particles(self, 0, 0, 2);
    // The callback below takes the direction from this global, so it must be set before the loop.
    set_global(GlobalSlot::fling_dir, direction);
    with_object(ObjectId::objSetPieceLooseProp, [](GMLInstance* prop) {
        set(prop, Builtin::image_index, 1.0);
        set(prop, Builtin::direction, global_number(GlobalSlot::fling_dir));
        set(prop, Builtin::speed, 1.0);
        // From speed 1 this brings a prop to rest after about 10 steps.
        qwv2::props::set_friction(prop, 0.1);
    });
    gml::instance_destroy(self);
}

void set_piece_layered_target_shot(GMLInstance* self, GMLInstance* other)
{
    const double direction = get(other, Builtin::direction);
    // spread is drawn anew for each of the three corpses, so they fan out instead of sliding in
    // parallel.
    leave_corpse(self, 0, 0, ToIndex(SpriteId::sprite_3323), spread(direction), kCorpseFriction);
    particles(self, 0, 0, 2);
    // The same offset goes to the particle call below, which keeps the spray at the corpse. This
    // piece and the third share a sprite and differ by frame, 1 here and 0 there.
    GMLInstance* second = leave_corpse(self, 4, 43, ToIndex(SpriteId::sprite_3324), spread(direction), kCorpseFriction);
    if (second != nullptr) set(second, Builtin::image_index, 1.0);
    particles(self, 4, 43, 1);
    GMLInstance* third = leave_corpse(self, -8, 41, ToIndex(SpriteId::sprite_3324), spread(direction), kCorpseFriction);
    if (third != nullptr) set(third, Builtin::image_index, 0.0);
    particles(self, -8, 41, 1);
    gml::instance_destroy(other);
    gml::instance_destroy(self);
}

void set_piece_plain_target_shot(GMLInstance* self, GMLInstance* other)
{
    if (qwv2::level_objects::set_piece_guarded()) return;
    const double direction = get(other, Builtin::direction);
    const double sprite = qwv2::props::choose_of({ToIndex(SpriteId::sprite_2308), ToIndex(SpriteId::sprite_2309)});
    GMLInstance* corpse = leave_corpse(self, 0, 0, sprite, spread(direction), kCorpseFriction);
    // In GameMaker a frame index past the last frame wraps round, so a large random number amounts
    // to a random frame.
    if (corpse != nullptr) set(corpse, Builtin::image_index, gml::random_real(1000));
    particles(self, 0, 0, 2);
    gml::instance_destroy(self);
}

void set_piece_layered_target_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::SpriteDraw own = qwv2::props::self_sprite_draw(self);
    // The own sprite is copied into the list first, because the second loop overwrites own.sprite.
    const double sprites[] = {own.sprite, kLayers[0], kLayers[1]};
    // All shadows go down before the first layer, so no shadow falls on a layer. Each one is made
    // afresh from own, which keeps the one-pixel shift from adding up.
    for (double sprite : sprites) {
        qwv2::props::SpriteDraw shadow = qwv2::props::in_shadow(own);
        shadow.sprite = sprite;
        shadow.x += 1;
        shadow.y += 1;
        qwv2::props::draw_sprite_with(shadow);
    }
    for (double sprite : sprites) {
        own.sprite = sprite;
        qwv2::props::draw_sprite_with(own);
    }
}

void set_piece_plain_target_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::sprite_index,
        qwv2::props::choose_of({kPlainBodies[0], kPlainBodies[1], kPlainBodies[2], kPlainBodies[3], kPlainBodies[4],
                                kPlainBodies[5], kPlainBodies[6]}));
    set(self, Builtin::image_speed, 0.0);
    // In a room of 640 by 480 the target would turn toward (320, 168).
    const double w = gml::value_number(&gml::room_width_global());
    const double h = gml::value_number(&gml::room_height_global());
    set(self, Builtin::image_angle,
        gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), w / 2, h * 0.35));
}
