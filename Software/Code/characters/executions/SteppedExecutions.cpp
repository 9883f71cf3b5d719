/*
 * Serves several executions with one step function driven by a table. The step finds its row by
 * object_index, advances the frame by a quarter, and runs each event whose frame was just crossed;
 * past the row's end frame it restores the player, leaves the corpse and destroys itself. The draw
 * handlers share one shadowed pair and differ in the overlay they add on top.
 */
#include "Software/Code/characters/executions/SteppedExecutions.h"

#include <cstdint>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/executions/ExecutionSharedHandlers.h"
#include "Software/Code/characters/executions/ExecutionStrike.h"
#include "Software/Code/characters/weapons/RestoreCharacter.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kSteppedRun = 0.25;

// One frame event: its sounds, then (when spurtReach > 0) 4 spurts, a
// thrown loose object (when throwX > 0) and hit particles.
struct SteppedEvent {
    // Must not exceed the row's endFrame, because the frame stops advancing there and a later
    // event would never run.
    double frame;
    // Entries a row leaves out are 0: {85} is stored as 85, 0, 0.
    int32_t sounds[3];
    // Zero ends the event after its sounds, so the throw and the particles are skipped too,
    // whatever their distances say.
    double spurtReach;
    // Two lengths along the facing, one used for x and one for y, not a sideways offset. With 19
    // and 15, angle 0 gives x + 19, and angle 90 gives y - 15.
    double throwX, throwY;
    double particlesX, particlesY;
};

// eventCount tells how many of the two event slots are in use; the step does not look at the rest.
struct SteppedExecution {
    ObjectId object;
    double endFrame;
    SteppedEvent events[2];
    int32_t eventCount;
};

// At a quarter frame a step from 0, an end of 7 is reached after 28 steps and an event at 5 fires
// on the 20th.
constexpr SteppedExecution kStepped[] = {
    {ObjectId::objExecutionSteppedThrowOff, 7, {{2, {85}, 0, 0, 0, 0, 0}, {5, {13, 22}, 15, 19, 15, 15, 15}}, 2},
    {ObjectId::objExecutionSteppedSpray, 11, {{5, {13, 17, 12}, 19, 0, 0, 17, 15}}, 1},
    {ObjectId::objExecutionSteppedBloodless, 11, {{6, {77}, 0, 0, 0, 0, 0}}, 1},
};

const SteppedExecution* stepped_row(GMLInstance* self)
{
    const double object = get(self, Builtin::object_index);
    for (const SteppedExecution& row : kStepped)
        if (object == ToIndex(row.object)) return &row;
    // An object without a row gets nullptr, and the step then does nothing: the frame stays put
    // and the execution does not end. A new object needs a row here.
    return nullptr;
}

double along_x(GMLInstance* self, double length)
{
    return get(self, Builtin::x) + length * cosd(get(self, Builtin::image_angle));
}
double along_y(GMLInstance* self, double length)
{
    return get(self, Builtin::y) - length * sind(get(self, Builtin::image_angle));
}

void run_event(GMLInstance* self, const SteppedEvent& event)
{
    qwv2::executions::play_sounds(event.sounds);
    if (event.spurtReach <= 0) return;
    const double px = along_x(self, event.spurtReach), py = along_y(self, event.spurtReach);
    for (int32_t i = 0; i < 4; ++i) {
        // Each spurt is scattered up to 1 px around the point on both axes, and its angle up to 40
        // degrees to either side of the facing. The random numbers are taken in the order y, x,
        // angle.
        const double y = py - 1.0 + gml::random_real(2.0);
        const double x = px - 1.0 + gml::random_real(2.0);
        const double id = create(x, y, ObjectId::objBloodSpurt);
        set(self, VariableId::created_id, id);
        if (GMLInstance* spurt = instance_of(id))
            set(spurt, Builtin::image_angle, get(self, Builtin::image_angle) - 40.0 + gml::random_real(80.0));
    }
    if (event.throwX > 0) {
        const double id =
            create(along_x(self, event.throwX), along_y(self, event.throwY), ObjectId::objKickableShedding);
        set(self, VariableId::created_id, id);
        if (GMLInstance* thrown = instance_of(id)) {
            set(thrown, Builtin::direction, get(self, Builtin::image_angle) - 5.0 + gml::random_real(10.0));
            set(thrown, Builtin::speed, 3.0);
        }
    }
    spawn_hit_particles(along_x(self, event.particlesX), along_y(self, event.particlesY), self);
}

// Body and executor at the executor's frame, shadows first.
void draw_shadowed_pair(GMLInstance* self)
{
    const qwv2::props::SpriteDraw own = qwv2::props::self_sprite_draw(self);
    qwv2::props::SpriteDraw body = own;
    body.sprite = get(self, VariableId::body_sprite);
    // Copies are shifted and blackened, leaving the originals for the two draws after the loop.
    // With both shadows drawn first, neither falls on a figure.
    for (qwv2::props::SpriteDraw draw : {body, own}) {
        draw.x += 1.0;
        draw.y += 1.0;
        draw.colour = 0.0;
        draw.alpha = 0.5;
        qwv2::props::draw_sprite_with(draw);
    }
    qwv2::props::draw_sprite_with(body);
    qwv2::props::draw_sprite_with(own);
}

}  // namespace

void stepped_execution_step(GMLInstance* self, GMLInstance* other)
{
    const SteppedExecution* row = stepped_row(self);
    if (row == nullptr) return;
    if (get(self, Builtin::image_index) < row->endFrame) {
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kSteppedRun);
        const double frame = get(self, Builtin::image_index);
        // Compares the frame just written with the one before it, so each event fires on a single
        // step. An event at 5 fires at 5, coming from 4.75, and not at 5.25.
        for (int32_t e = 0; e < row->eventCount; ++e)
            if (frame >= row->events[e].frame && frame - kSteppedRun < row->events[e].frame)
                run_event(self, row->events[e]);
        return;
    }
    player_restore_from_sprite(self, other);
    const double id = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objEnemyCorpse);
    set(self, VariableId::created_id, id);
    // The corpse takes its angle from the executor's direction, whereas the effects above were
    // aimed by image_angle. Setting bled marks it as having bled already.
    if (GMLInstance* corpse = instance_of(id)) {
        set(corpse, Builtin::sprite_index, get(self, VariableId::body_sprite));
        set(corpse, Builtin::image_index, get(self, Builtin::image_index));
        set(corpse, VariableId::bled, 1.0);
        set(corpse, Builtin::image_angle, get(self, Builtin::direction));
    }
    gml::instance_destroy(self);
}

void objExecutionSteppedThrowOff_Draw(GMLInstance* self, GMLInstance*) { draw_shadowed_pair(self); }

void objExecutionSteppedSpray_Draw(GMLInstance* self, GMLInstance*)
{
    draw_shadowed_pair(self);
    qwv2::executions::draw_overlay_branch(self);
}

void objExecutionSteppedBloodless_Draw(GMLInstance* self, GMLInstance*)
{
    // The overlay goes over the finished pair, and only while draw_room_overlay is exactly 1.
    draw_shadowed_pair(self);
    if (get(self, VariableId::draw_room_overlay) == 1.0) qwv2::executions::draw_room_overlay_branch(self);
}
