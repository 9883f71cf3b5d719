/*
 * Runs one execution from a frame counter it advances itself. Create stops the runtime's animation
 * and arms alarm 0, which drops the pickup; each step adds a quarter to image_index, and effects
 * fire when that frame crosses a threshold. Once the end frame has been reached, the next step
 * restores the player, leaves the corpse and destroys the instance. Each spawn overwrites
 * created_id, so it holds the id of the latest one.
 */
#include "Software/Code/characters/executions/SetPieceExecution.h"

#include <cstdint>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/weapons/RestoreCharacter.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// Create, corpse and draw each use this constant, so changing body_sprite on the instance does not
// change what is drawn here.
constexpr double kSetPieceBody = 3766;
// A quarter is exact in binary, so the frame lands exactly on whole numbers: from 0, frame 10
// comes on the 40th step and 33 on the 132nd.
constexpr double kSetPieceRun = 0.25;
constexpr double kSetPieceEnd = 33;
constexpr double kSetPieceSpray = 10;
constexpr double kSetPieceFling = 32;

// True for one step per threshold, provided the frame has just been advanced by kSetPieceRun. For
// at = 10, frame 10 passes because 9.75 is below it, while 10.25 fails because 10 is not.
bool crossed(double frame, double at) { return frame >= at && frame - kSetPieceRun < at; }

// Angles are in degrees and y grows downward in the room, hence the plus for x and the minus for
// y.
double along_x(GMLInstance* self, double d, double a) { return get(self, Builtin::x) + d * cosd(a); }
double along_y(GMLInstance* self, double d, double a) { return get(self, Builtin::y) - d * sind(a); }

// A negative sprite leaves the piece with the sprite its object gave it.
void fling(GMLInstance* self, double px, double py, ObjectId object, double direction, double sprite)
{
    const double id = create(px, py, object);
    set(self, VariableId::created_id, id);
    GMLInstance* piece = instance_of(id);
    if (piece == nullptr) return;
    set(piece, Builtin::direction, direction);
    if (sprite >= 0) set(piece, Builtin::sprite_index, sprite);
    set(piece, Builtin::speed, 3.0);
    qwv2::props::set_friction(piece, 0.1);
    set(piece, Builtin::image_angle, gml::random_real(360.0));
}

}  // namespace

void objExecutionSetPiece_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::ammo, 0.0);
    qwv2::props::set_alarm(self, 0, 2.0);
    play_sound(146);
    set(self, VariableId::body_sprite, kSetPieceBody);
}

void objExecutionSetPiece_Alarm0(GMLInstance* self, GMLInstance*)
{
    const double id = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objDroppedPickup);
    set(self, VariableId::created_id, id);
    GMLInstance* pickup = instance_of(id);
    if (pickup == nullptr) return;
    set(pickup, Builtin::direction, get(self, Builtin::image_angle) - 180.0);
    set(pickup, Builtin::speed, 0.0);
    qwv2::props::set_friction(pickup, 0.1);
    // Must come before the push below, which moves the pickup clear of solid instances, here by at
    // most 10 pixels along its direction.
    walls_make_solid();
    Value ignored;
    gml::move_outside_solid(ignored.out(), pickup, pickup, Value(get(pickup, Builtin::direction)), Value(10.0));
}

void objExecutionSetPiece_Step(GMLInstance* self, GMLInstance* other)
{
    if (!(get(self, Builtin::image_index) < kSetPieceEnd)) {
        player_restore_from_sprite(self, other);
        const double id = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objEnemyCorpse);
        set(self, VariableId::created_id, id);
        if (GMLInstance* corpse = instance_of(id)) {
            set(corpse, Builtin::sprite_index, kSetPieceBody);
            set(corpse, Builtin::image_index, kSetPieceEnd);
            set(corpse, Builtin::image_angle, get(self, Builtin::image_angle));
        }
        gml::instance_destroy(self);
        // Destroying the instance does not leave this function, so the return keeps the finished
        // execution from advancing and firing effects.
        return;
    }
    set(self, Builtin::image_index, get(self, Builtin::image_index) + kSetPieceRun);
    const double frame = get(self, Builtin::image_index), a = get(self, Builtin::image_angle);
    if (crossed(frame, kSetPieceSpray)) {
        for (int32_t i = 0; i < 6; ++i) {
            const double y = along_y(self, 8, a);
            const double x = along_x(self, 8, a);
            const double id = create(x, y, ObjectId::objBloodSpurt);
            set(self, VariableId::created_id, id);
            if (GMLInstance* spurt = instance_of(id))
                set(spurt, Builtin::image_angle, a - 60.0 + gml::random_real(120.0));
        }
        play_sound(13);
    }
    if (crossed(frame, kSetPieceFling)) {
        // Both pieces start from one point to the right of the facing and slightly behind: with a
        // = 0, about 3 px left of the origin and 8.5 px below it.
        const double px = along_x(self, 9, a - 110.0), py = along_y(self, 9, a - 110.0);
        fling(self, px, py, ObjectId::objSetPieceFlungPiece, a - 120.0, -1);
        fling(self, px, py, ObjectId::objFlungFragment, a - 140.0, 3907);
    }
}

void objExecutionSetPiece_Draw(GMLInstance* self, GMLInstance*)
{
    const qwv2::props::SpriteDraw own = qwv2::props::self_sprite_draw(self);
    qwv2::props::SpriteDraw body = own;
    body.sprite = kSetPieceBody;
    // The loop works on copies, so body and own keep their place and colour. Both shadows go down
    // before either figure, so neither shadow darkens the other figure.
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
