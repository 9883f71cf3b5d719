/*
 * Waits for a bullet to touch the target, then plays the whole blast in a single step. The rammers
 * are changed first, then the wreck and three waves of debris are created around the target, and
 * last the target destroys itself. The debris helper reads the target's position and hands back
 * the piece so that the caller can add friction or a frame.
 */
#include "Software/Code/world/doors_props_walls/RammerStopTarget.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/state/music/HudMusic.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kStoppedFrame = 2;
constexpr double kStoppedDepth = -2;
constexpr double kDuckedMusic = 0.1;

void stop_rammer(GMLInstance* rammer, GMLInstance* other)
{
    set(rammer, Builtin::image_index, kStoppedFrame);
    play_sound(ToIndex(SoundId::sound_107));
    // The volume call takes a Value, so the level is wrapped; its result is not needed. The same
    // 0.1 is then kept in the rammer's music_level.
    Value level(kDuckedMusic), ignored;
    set_music_volume_relative(ignored.out(), rammer, other, level.get());
    set(rammer, VariableId::music_level, kDuckedMusic);
    set(rammer, VariableId::hit_time, gml::value_number(&gml::current_time_global()));
    set(rammer, VariableId::stopped, 1.0);
    qwv2::props::set_depth(rammer, kStoppedDepth);
}

// A piece of debris flung straight away from the target's centre.
GMLInstance* fling_debris(GMLInstance* self, ObjectId kind)
{
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    // The piece starts somewhere in a 32 by 32 square around the centre and flies along the line
    // from the centre to that spot: one created 10 pixels to the right gets direction 0. Its speed
    // lies between 0 and just under 4. The y draw comes before the x draw, so swapping them would
    // change the result for a given random seed.
    const double py = y - 16 + gml::random_real(32);
    const double px = x - 16 + gml::random_real(32);
    GMLInstance* piece = instance_of(create(px, py, kind));
    // Callers must test for null before they touch the piece.
    if (piece == nullptr) return nullptr;
    set(piece, Builtin::direction, gml::point_direction(x, y, get(piece, Builtin::x), get(piece, Builtin::y)));
    set(piece, Builtin::speed, gml::random_real(4));
    return piece;
}

}  // namespace

void rammer_stop_target_step(GMLInstance* self, GMLInstance* other)
{
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    if (!place_meeting_at(self, x, y, ObjectId::objPlayerBullet) &&
        !place_meeting_at(self, x, y, ObjectId::objEnemyBullet))
        return;
    with_object(ObjectId::objRammer, [other](GMLInstance* rammer) { stop_rammer(rammer, other); });
    create(x, y, ObjectId::objWreckDecal);
    for (int n = 0; n < 32; ++n) fling_debris(self, ObjectId::objDebrisBitA);
    for (int n = 0; n < 24; ++n)
        if (GMLInstance* piece = fling_debris(self, ObjectId::objSpinningDebris)) qwv2::props::set_friction(piece, 0.1);
    set(self, VariableId::i, 0.0);
    // The counter i lives on the target and supplies the frame, so the pieces get frames 0 to 7.
    // It rises even when no piece came back, which keeps frame and loop count in step.
    for (int n = 0; n < 8; ++n) {
        if (GMLInstance* piece = fling_debris(self, ObjectId::objDebrisBitB)) {
            qwv2::props::set_friction(piece, 0.1);
            set(piece, Builtin::image_index, get(self, VariableId::i));
        }
        set(self, VariableId::i, get(self, VariableId::i) + 1);
    }
    // This stays last, since the debris code reads x, y and i from the target up to here.
    gml::instance_destroy(self);
}
