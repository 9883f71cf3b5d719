/*
 * Moves and ends decorative pieces, each kind with a create event that sets its speed or random
 * look and a step that updates it and destroys it beyond its edge. Frames are chosen here and not
 * by animation, except for the animated menu pieces, so image_speed is mostly 0.
 */
#include "Software/Code/world/backdrops/MenuDriftPieces.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kTitleLastFrame = 15.0;
constexpr double kTitleEndsBelow = -120.0;
constexpr double kLayerPhaseStep = 4.0;
constexpr double kPieceEndsPast = 32.0;
constexpr double kPieceFrameSpeed = 0.1;

// The layers' leftward speeds, by depth.
struct LayerSpeed {
    ObjectId layer;
    double hspeed;
};
constexpr LayerSpeed kLayerSpeeds[] = {
    {ObjectId::objMenuDriftLayerNear, -2.0},
    {ObjectId::objMenuDriftLayerMid, -1.0},
    {ObjectId::objMenuDriftLayerFar, -0.5},
};

double drift_room_width() { return gml::value_number(&gml::room_width_global()); }

// The random value stays below the frame count, so with 8 frames the result is a whole number from
// 0 to 7.
double random_whole_frame(const GMLInstance* self)
{
    return gml::floor_real(gml::random_real(qwv2::props::sprite_frames(get(self, Builtin::sprite_index))));
}

}  // namespace

void title_drift_piece_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::props::set_hspeed(self, -0.25 - gml::random_real(0.25));
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::pick_frame, 0.0);
}

void title_drift_piece_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The middle of the range is x 174, which gives 7.5; fractions are kept. The clamps hold the
    // first frame right of x 234 and the last one left of x 114.
    double frame = 7.5 - (get(self, Builtin::x) - 174.0) * (1.0 / 8.0);
    if (frame > kTitleLastFrame) frame = kTitleLastFrame;
    if (frame < 0.0) frame = 0.0;
    set(self, VariableId::pick_frame, frame);
    if (get(self, Builtin::x) < kTitleEndsBelow) gml::instance_destroy(self);
}

void menu_drift_layer_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    // One handler serves the three layers; an object not in the table keeps the speed it has.
    const double object = get(self, Builtin::object_index);
    for (const LayerSpeed& layer : kLayerSpeeds)
        if (object == ToIndex(layer.layer)) qwv2::props::set_hspeed(self, layer.hspeed);
    set(self, Builtin::image_index, random_whole_frame(self));
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::base_angle, gml::random_real(360.0));
}

void menu_drift_layer_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::base_angle, get(self, VariableId::base_angle) + kLayerPhaseStep);
    if (get(self, Builtin::x) < -get(self, Builtin::sprite_width)) gml::instance_destroy(self);
}

void menu_drift_piece_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::animated, qwv2::props::choose_of({0.0, 0.0, 0.0, 1.0}));
    // The two branches draw the angle and the frame in opposite order, so merging them would
    // change the result for a given random sequence.
    if (get(self, VariableId::animated) != 0.0) {
        set(self, Builtin::image_angle, gml::random_real(360.0));
        set(self, Builtin::image_speed, kPieceFrameSpeed);
        set(self, Builtin::image_index, random_whole_frame(self));
    } else {
        set(self, Builtin::image_index, random_whole_frame(self));
        set(self, Builtin::image_angle, gml::random_real(360.0));
        set(self, Builtin::image_speed, 0.0);
    }
}

void menu_drift_piece_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // This does not return, so a still piece is turned once more in its last step.
    if (get(self, Builtin::x) > drift_room_width() + kPieceEndsPast) gml::instance_destroy(self);
    // A speed of 0 marks the still pieces; the animated ones run at 0.1 and keep their angle.
    if (get(self, Builtin::image_speed) == 0.0) set(self, Builtin::image_angle, get(self, Builtin::image_angle) + 1.0);
}
