/*
 * Runs four kinds of body object through their create, step, alarm, draw and animation-end events,
 * with the kBodies table telling the shared step how the kinds differ. The create handlers set
 * instance variables that later events read: bled holds back the pool, body_frame runs the
 * overlay, and approach_state takes objDeadBody from 0 (idle) through 1 (armed) to 2 (done).
 * Arming comes from outside, by setting approach_state to 1 once the create handler has zeroed it.
 */
#include "Software/Code/characters/executions/DeadBodies.h"

#include <cstdint>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/EnemyWeaponDrop.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/state/ProgressServices.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kBodyFriction = 0.2;
constexpr int32_t kPoollessRoom = 56;
constexpr int32_t kLevelEndRooms[] = {133, 360};
constexpr double kOverlayRun = 0.15;
constexpr double kFixedOverlaySprite = 3170;
constexpr double kApproachBehind = 30;
constexpr double kVariantLoopSound = 12;

// Where each body lays its pool: ahead along image_angle.
struct BodyKind {
    ObjectId object;
    double poolAhead;
    // When true, body_frame grows each step; the kinds that use it have it zeroed by
    // overlay_body_create.
    bool overlayRuns;
};
// A poolAhead of 0 puts the pool at the body's own origin. An object missing from this table gets
// no step behaviour, since dead_body_step returns when kind_of finds nothing.
constexpr BodyKind kBodies[] = {
    {ObjectId::objDeadBody, 0, false},
    {ObjectId::objDeadBodyWithOverlay, 12, true},
    {ObjectId::objDeadBodyWithFixedOverlay, 12, true},
    {ObjectId::objDeadBodyVariant, 16, false},
};

const BodyKind* kind_of(GMLInstance* self)
{
    const double object = get(self, Builtin::object_index);
    for (const BodyKind& kind : kBodies)
        if (object == ToIndex(kind.object)) return &kind;
    return nullptr;
}

bool is_object(GMLInstance* self, ObjectId object) { return get(self, Builtin::object_index) == ToIndex(object); }

// Rounding random_real(frames) down gives a whole frame from 0 to frames - 1: with 5 frames, a
// roll of 3.7 shows frame 3. Both callers set image_speed to 0, so the chosen frame stays.
void random_frame_of_sprite(GMLInstance* self)
{
    const double frames = qwv2::props::sprite_frames(get(self, Builtin::sprite_index));
    set(self, Builtin::image_index, gml::floor_real(gml::random_real(frames)));
}

// 1065 and 1823 up to show_body_overlay.
void overlay_body_create(GMLInstance* self)
{
    set(self, Builtin::image_speed, 0.0);
    random_frame_of_sprite(self);
    qwv2::props::set_friction(self, kBodyFriction);
    for (VariableId v : {VariableId::bled, VariableId::approach_delay, VariableId::player_value_a,
                         VariableId::player_value_b, VariableId::body_frame})
        set(self, v, 0.0);
    set(self, VariableId::show_body_overlay, 1.0);
}

// Room y grows downwards, so the sine is subtracted: 12 px ahead at image_angle 90 is (x, y - 12).
double ahead(GMLInstance* self, double distance, bool xAxis)
{
    const double angle = get(self, Builtin::image_angle);
    return xAxis ? get(self, Builtin::x) + distance * cosd(angle) : get(self, Builtin::y) - distance * sind(angle);
}

// The nearest enemy gives way to a walker heading 30 px behind the first
// body; no enemy, no walker.
void send_nearest_enemy(GMLInstance* self)
{
    Value nearest;
    gml::instance_nearest(nearest.out(), Value(get(self, Builtin::x)), Value(get(self, Builtin::y)),
                          Value(ToIndex(ObjectId::objEnemyParent)));
    // With no enemy in the room instance_nearest gives a negative id, which must not be looked up
    // as an instance.
    GMLInstance* enemy = nearest.Number() >= 0 ? instance_of(nearest.Number()) : nullptr;
    if (enemy == nullptr) return;
    // The weapon drop and the copies into the walker all read the enemy, so it is destroyed last.
    enemy_drop_weapon(enemy);
    const double id = create(get(enemy, Builtin::x), get(enemy, Builtin::y), ObjectId::objBodyApproacher);
    set(enemy, VariableId::created_id, id);
    if (GMLInstance* walker = instance_of(id)) {
        set(walker, Builtin::sprite_index, get(enemy, Builtin::sprite_index));
        set(walker, Builtin::image_index, get(enemy, Builtin::image_index));
        set(walker, VariableId::draw_angle, get(enemy, Builtin::direction));
        // The target is the first objDeadBody found, which need not be self when the room holds
        // several.
        GMLInstance* body = first_instance(ObjectId::objDeadBody);
        // A grid_path that already holds a number is kept, so an existing path is not replaced.
        if (body != nullptr && gml::value_tag(slot(walker, VariableId::grid_path)) != gml::ValueTag::Real)
            own_path_create(walker);
        if (body != nullptr) {
            // Turning image_angle by 180 points behind the body: for a body at (100, 100) with
            // image_angle 0 the target is (70, 100).
            const double away = get(body, Builtin::image_angle) - 180.0;
            const double tx = get(body, Builtin::x) + kApproachBehind * cosd(away);
            const double ty = get(body, Builtin::y) - kApproachBehind * sind(away);
            Value ignored;
            Value path(get(walker, VariableId::grid_path));
            grid_path_walk_to(ignored.out(), walker, walker, path, Value(tx), Value(ty));
        }
    }
    gml::instance_destroy(enemy);
}

// Acts on the first step that finds approach_delay at 0 or below: a delay of 2 falls to 1, then 0,
// and the enemy is sent on the third step. State 2 is set whether or not an enemy was found, so
// the search runs once.
void approach(GMLInstance* self)
{
    if (get(self, VariableId::approach_delay) > 0.0) {
        set(self, VariableId::approach_delay, get(self, VariableId::approach_delay) - 1.0);
        return;
    }
    send_nearest_enemy(self);
    set(self, VariableId::approach_state, 2.0);
}

void draw_shadowed(GMLInstance* self)
{
    qwv2::props::draw_shadow_of(self, 1.0);
    qwv2::props::draw_own_sprite(self);
}

// Replaces just the sprite and frame in the body's own draw values, so the overlay follows the
// body in the rest.
void draw_overlay_sprite(GMLInstance* self, double sprite, double frame)
{
    qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
    draw.sprite = sprite;
    draw.frame = frame;
    qwv2::props::draw_sprite_with(draw);
}

}  // namespace

// Starting bled at 1 in kPoollessRoom makes dead_body_step treat the pool as already laid. A maker
// must arm the body after this handler, which would wipe an earlier approach_state.
void objDeadBody_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    random_frame_of_sprite(self);
    qwv2::props::set_friction(self, kBodyFriction);
    set(self, VariableId::bled, current_room() == kPoollessRoom ? 1.0 : 0.0);
    for (VariableId v : {VariableId::approach_delay, VariableId::player_value_a, VariableId::player_value_b,
                         VariableId::approach_state})
        set(self, v, 0.0);
    set(self, VariableId::strike_done, 1.0);
    // The listed rooms differ, so at most one pass gets beyond the test.
    for (int32_t room : kLevelEndRooms) {
        if (current_room() != room) continue;
        set_global(GlobalSlot::results_room, global_number(GlobalSlot::level_room));
        Value time;
        level_time_ms(time.out());
        set_global(GlobalSlot::results_time, time.Number());
        Value ignored;
        level_timer_stop(ignored.out());
    }
}

void objDeadBodyWithOverlay_Create(GMLInstance* self, GMLInstance*)
{
    overlay_body_create(self);
    // A restart controller swaps the overlay sprite, and a trail effect beside it hides the body.
    // A hidden instance gets no Draw event but its step still runs, so it slides and lays its pool
    // all the same.
    if (exists(ObjectId::objRestartController)) {
        if (exists(ObjectId::objRoomTrailEffect)) set(self, Builtin::visible, 0.0);
        set(self, VariableId::body_sprite, 3236.0);
    } else {
        set(self, VariableId::body_sprite, 1767.0);
    }
    set(self, VariableId::strike_done, 1.0);
}

void objDeadBodyWithFixedOverlay_Create(GMLInstance* self, GMLInstance*) { overlay_body_create(self); }

// This kind keeps animating, 4 steps to a frame, instead of freezing on a random one, so its
// animation-end sound repeats with each loop until image_speed is stopped. Its draw reads
// body_sprite, which the maker has to supply.
void objDeadBodyVariant_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.25);
    qwv2::props::set_friction(self, kBodyFriction);
    set(self, VariableId::bled, 0.0);
    set(self, VariableId::strike_done, 1.0);
}

void dead_body_step(GMLInstance* self, GMLInstance*)
{
    const BodyKind* kind = kind_of(self);
    if (kind == nullptr) return;
    const bool plain = kind->object == ObjectId::objDeadBody;
    // Only objDeadBody has approach_state set at creation, so the other kinds skip that test. For
    // objDeadBody, state 1 or 2 holds back a pool not yet laid. The speed tested is the one before
    // the overlap check below, so a body halted there lays its pool on the next step.
    if (get(self, Builtin::speed) == 0.0 && get(self, VariableId::bled) == 0.0 &&
        (!plain || get(self, VariableId::approach_state) == 0.0)) {
        set(self, VariableId::bled, 1.0);
        create(ahead(self, kind->poolAhead, true), ahead(self, kind->poolAhead, false), ObjectId::objFloorPool);
    }
    // The present position is tested, so the body stops once it already overlaps, not before.
    if (!place_free_at(self, get(self, Builtin::x), get(self, Builtin::y))) set(self, Builtin::speed, 0.0);
    if (kind->overlayRuns) set(self, VariableId::body_frame, get(self, VariableId::body_frame) + kOverlayRun);
    if (plain && get(self, VariableId::approach_state) == 1.0) approach(self);
}

// Each heading is rolled within 45 degrees either side of the body's angle: 45 to 135 for an
// image_angle of 90. Particles leave at speed 2 to 4 and sprays at 3 to 6. created_id is
// overwritten each time and ends as the last decal.
void dead_body_blood_burst(GMLInstance* self, GMLInstance*)
{
    if (is_object(self, ObjectId::objDeadBodyVariant)) return;
    set(self, VariableId::draw_angle, get(self, Builtin::image_angle));
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double angle = get(self, VariableId::draw_angle);
    for (int32_t i = 0; i < 4; ++i) {
        const double id = create(x, y, ObjectId::objHitParticle);
        set(self, VariableId::created_id, id);
        if (GMLInstance* p = instance_of(id)) {
            set(p, Builtin::direction, angle - 45.0 + gml::random_real(90.0));
            set(p, Builtin::speed, gml::random_real(2.0) + 2.0);
        }
    }
    for (int32_t i = 0; i < 9; ++i) {
        const double id = create(x, y, ObjectId::objHitSpray);
        set(self, VariableId::created_id, id);
        if (GMLInstance* s = instance_of(id)) {
            set(s, Builtin::direction, angle - 45.0 + gml::random_real(90.0));
            set(s, Builtin::speed, gml::random_real(3.0) + 3.0);
            set(s, Builtin::image_angle, get(s, Builtin::direction));
        }
    }
    for (int32_t i = 0; i < 3; ++i) {
        // The y offset is rolled first; swapping the two lines would hand each axis the other's
        // roll for the same random seed.
        const double dy = -12.0 + gml::random_real(24.0);
        const double dx = -12.0 + gml::random_real(24.0);
        set(self, VariableId::created_id, create(x + dx, y + dy, ObjectId::objHitDecal));
    }
}

// The five spurts share one point, and just their random turn spreads them out.
void dead_body_spurt_ring(GMLInstance* self, GMLInstance*)
{
    for (int32_t i = 0; i < 5; ++i) {
        const double id = create(ahead(self, 12, true), ahead(self, 12, false), ObjectId::objBloodSpurt);
        set(self, VariableId::created_id, id);
        if (GMLInstance* spurt = instance_of(id)) set(spurt, Builtin::image_angle, gml::random_real(360.0));
    }
}

void objDeadBodyWithOverlay_Draw(GMLInstance* self, GMLInstance*)
{
    draw_shadowed(self);
    if (get(self, VariableId::show_body_overlay) == 1.0)
        draw_overlay_sprite(self, get(self, VariableId::body_sprite), get(self, VariableId::body_frame));
}

void objDeadBodyWithFixedOverlay_Draw(GMLInstance* self, GMLInstance*)
{
    draw_shadowed(self);
    if (get(self, VariableId::show_body_overlay) == 1.0)
        draw_overlay_sprite(self, kFixedOverlaySprite, get(self, VariableId::body_frame));
}

void objDeadBodyVariant_Draw(GMLInstance* self, GMLInstance*)
{
    // Drawn first so that it ends up under the body, and at the body's own image_index so that
    // both sprites advance together.
    draw_overlay_sprite(self, get(self, VariableId::body_sprite), get(self, Builtin::image_index));
    draw_shadowed(self);
}

void objDeadBodyVariant_AnimationEnd(GMLInstance*, GMLInstance*) { play_sound(kVariantLoopSound); }
