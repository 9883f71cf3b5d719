#include "Software/Code/world/gore/FloorPaintingPass.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/gore/FloorDecalScripts.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using enum qwv2::catalogue::ObjectId;

// Object 2276 is painted at its resting size, doubled.
constexpr double kFallingDebrisScale = 1.8;

// Which pieces of an object a loop takes.
enum class Takes {
    Every,            // every instance
    Drawn,            // `drawn` above 0
    DrawnWithSprite,  // `drawn` above 0 and a live sprite
    AtRest,           // speed 0
    AtRestCountdown,  // speed 0, then `timer` counted down to 0 first
    LandedDebris,     // speed 0, `settle_count` 0 and `landed` 1
};

// How a taken piece is painted.
enum class Paint {
    None,
    JitterFuchsia,  // its own sprite within a room pixel of its place, fuchsia
    JitterIfLive,   // the same, only when its sprite exists
    JitterWhite,    // the same, white
    Partner,        // its decal partner at its exact place, fuchsia
    ExactBlend,     // its own sprite at its exact place in its own blend
    Debris,         // at its stored spot, grey, at its resting size doubled
    Snapshot,       // the snapshot's sprite, nothing doubled, then deleted
};

struct Loop {
    ObjectId object;
    Takes takes;
    Paint paint;
    bool destroys;
};

// In this order: the loops that keep a piece come before the loop that
// destroys it, so a settled decal gets its partner over its stamp.
constexpr Loop kLoops[] = {
    {objTrailMark, Takes::Every, Paint::JitterFuchsia, false},
    {object_1178, Takes::DrawnWithSprite, Paint::JitterWhite, false},
    {object_1178, Takes::Drawn, Paint::None, true},
    {objStainParent, Takes::DrawnWithSprite, Paint::JitterFuchsia, false},
    {objStainParent, Takes::DrawnWithSprite, Paint::Partner, false},
    {objStainParent, Takes::Drawn, Paint::None, true},
    {objTrailMark, Takes::Every, Paint::JitterIfLive, true},
    {objRoomSnapshot, Takes::Every, Paint::Snapshot, true},
    {objSpinningFragment, Takes::AtRest, Paint::ExactBlend, true},
    {objShard, Takes::AtRest, Paint::ExactBlend, true},
    {objSpinningDebris, Takes::AtRestCountdown, Paint::ExactBlend, true},
    {objSlidingShard, Takes::AtRest, Paint::ExactBlend, true},
    {objLargeDeviceDebris, Takes::AtRest, Paint::ExactBlend, true},
    {objLargeDeviceTwinDebris, Takes::AtRest, Paint::ExactBlend, true},
    {objEjectedCasing, Takes::AtRest, Paint::ExactBlend, true},
    {objBreakFragment, Takes::AtRest, Paint::ExactBlend, true},
    {objFallingDebris, Takes::LandedDebris, Paint::Debris, true},
    {objGorePieceAlt, Takes::AtRestCountdown, Paint::ExactBlend, true},
    {objGorePiece, Takes::AtRestCountdown, Paint::ExactBlend, true},
    {objGorePieceC, Takes::AtRestCountdown, Paint::ExactBlend, true},
};

double own_sprite(GMLInstance* piece) { return get(piece, Builtin::sprite_index); }

// Whether the loop takes the piece now; a countdown that is still running
// is counted down here and keeps the piece.
bool takes(GMLInstance* piece, Takes rule)
{
    switch (rule) {
    case Takes::Every:
        return true;
    case Takes::Drawn:
        return get(piece, VariableId::drawn) > 0.0;
    case Takes::DrawnWithSprite:
        return get(piece, VariableId::drawn) > 0.0 && sprite_live(own_sprite(piece));
    case Takes::AtRest:
        return get(piece, Builtin::speed) == 0.0;
    case Takes::AtRestCountdown:
        if (get(piece, Builtin::speed) != 0.0) return false;
        if (get(piece, VariableId::timer) > 0.0) {
            set(piece, VariableId::timer, get(piece, VariableId::timer) - 1.0);
            return false;
        }
        return true;
    case Takes::LandedDebris:
        return get(piece, Builtin::speed) == 0.0 && get(piece, VariableId::settle_count) == 0.0 &&
               get(piece, VariableId::landed) == 1.0;
    }
    return false;
}

void jittered_stamp(PaintSink sink, GMLInstance* piece, double colour)
{
    // The offset for y is drawn before the one for x.
    const double jitterY = gml::random_real(4.0);
    const double jitterX = gml::random_real(4.0);
    sink({own_sprite(piece), get(piece, Builtin::image_index), get(piece, Builtin::x) * 2.0 - 2.0 + jitterX,
          get(piece, Builtin::y) * 2.0 - 2.0 + jitterY, get(piece, Builtin::image_xscale) * 2.0,
          get(piece, Builtin::image_yscale) * 2.0, get(piece, Builtin::image_angle), colour,
          get(piece, Builtin::image_alpha)});
}

void exact_stamp(PaintSink sink, GMLInstance* piece, double sprite, double colour)
{
    sink({sprite, get(piece, Builtin::image_index), get(piece, Builtin::x) * 2.0, get(piece, Builtin::y) * 2.0,
          get(piece, Builtin::image_xscale) * 2.0, get(piece, Builtin::image_yscale) * 2.0,
          get(piece, Builtin::image_angle), colour, get(piece, Builtin::image_alpha)});
}

void paint(PaintSink sink, GMLInstance* piece, Paint how)
{
    const bool live = sprite_live(own_sprite(piece));
    switch (how) {
    case Paint::None:
        return;
    case Paint::JitterFuchsia:
        jittered_stamp(sink, piece, kFuchsia);
        return;
    case Paint::JitterIfLive:
        if (live) jittered_stamp(sink, piece, kFuchsia);
        return;
    case Paint::JitterWhite:
        jittered_stamp(sink, piece, kWhite);
        return;
    case Paint::Partner: {
        const double partner = decal_partner(own_sprite(piece));
        set(piece, VariableId::second_sprite, partner);
        // -123854985 names no sprite: a piece without a partner gets none.
        if (sprite_live(partner)) exact_stamp(sink, piece, partner, kFuchsia);
        return;
    }
    case Paint::ExactBlend:
        if (live) exact_stamp(sink, piece, own_sprite(piece), qwv2::props::slot_number(piece, gml::kVarImageBlend));
        return;
    case Paint::Debris:
        if (live)
            sink({own_sprite(piece), get(piece, Builtin::image_index), get(piece, VariableId::spot_x) * 2.0,
                  get(piece, VariableId::spot_y) * 2.0, kFallingDebrisScale, kFallingDebrisScale,
                  get(piece, Builtin::image_angle), kGray, get(piece, Builtin::image_alpha)});
        return;
    case Paint::Snapshot:
        if (live) {
            sink(qwv2::props::self_sprite_draw(piece));
            Value sprite(own_sprite(piece));
            gml::sprite_delete(sprite.get());
        }
        set(piece, Builtin::visible, 0.0);
        return;
    }
}

}  // namespace

void paint_settled_pieces(PaintSink sink)
{
    for (const Loop& loop : kLoops) {
        with_object(loop.object, [&loop, sink](GMLInstance* piece) {
            if (!takes(piece, loop.takes)) return;
            paint(sink, piece, loop.paint);
            if (loop.destroys) gml::instance_destroy(piece);
        });
    }
}
