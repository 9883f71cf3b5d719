/*
 * Runs the event handlers of three separate props that keep their state in instance variables. The
 * marker's create zeroes a phase and two offsets; its draw passes them to arrow_marker_layout,
 * which touches no instance, draws from the result and stores the advanced phase. The
 * placeholder's alarm and the gore burst both leave the id of the last instance they made in
 * created_id. The variable wave is shared by name only: a phase for the marker, a direction for
 * the placeholder, the angle of the latest piece for the burst.
 */
#include "Software/Code/world/doors_props_walls/MarkerRespawnGore.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

// The glow swings between 0.25 and 0.75, so the marker never fades out fully or becomes opaque.
constexpr double kMarkerGlowBase = 0.5;
constexpr double kMarkerGlowSwing = 0.25;
// In degrees for each draw, so one full pulse takes 90 draws.
constexpr double kMarkerPhaseStep = 4;
constexpr double kMarkerArrowReach = 4;
constexpr int32_t kGorePieces = 4;
constexpr double kGoreLeast = 5;
constexpr double kGoreSpread = 16;
constexpr double kGoreSpeed = 0.125;
constexpr double kGoreFrames = 100;

// The enemy kinds whose ammunition the placeholder carries over.
constexpr ObjectId kRespawnArmed[] = {ObjectId::objGangGunPatrol, ObjectId::objGangGunStatic,
                                      ObjectId::objGangGunRandom};

bool respawn_keeps_ammo(double object)
{
    for (ObjectId armed : kRespawnArmed)
        if (object == ToIndex(armed)) return true;
    return false;
}

}  // namespace

namespace qwv2::props {

// Both terms follow the cosine of the phase: at phase 0 the glow is 0.75 and the shift just under
// 4, at phase 180 the glow is 0.25. The shift uses the phase that the draw stores afterwards, one
// step ahead of the glow. An offset gives only its sign, so offsetX 5 and 50 both select frame 0.
ArrowMarkerDraw arrow_marker_layout(double phase, double offsetX, double offsetY)
{
    ArrowMarkerDraw draw{};
    draw.glow = kMarkerGlowBase + gml::lengthdir_x(kMarkerGlowSwing, phase);
    draw.shift = gml::lengthdir_x(kMarkerArrowReach, phase + kMarkerPhaseStep);
    draw.horizontalFrame = offsetX > 0 ? 0 : (offsetX < 0 ? 2 : -1);
    draw.verticalFrame = offsetY > 0 ? 3 : (offsetY < 0 ? 1 : -1);
    return draw;
}

}  // namespace qwv2::props

void arrow_marker_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::wave, 0.0);
    set(self, VariableId::offset_x, 0.0);
    set(self, VariableId::offset_y, 0.0);
}

void arrow_marker_draw(GMLInstance* self, GMLInstance*)
{
    const double phase = get(self, VariableId::wave);
    const qwv2::props::ArrowMarkerDraw draw =
        qwv2::props::arrow_marker_layout(phase, get(self, VariableId::offset_x), get(self, VariableId::offset_y));
    set(self, VariableId::glow, draw.glow);
    qwv2::props::SpriteDraw marker = qwv2::props::self_sprite_draw(self);
    marker.alpha = draw.glow;
    qwv2::props::draw_sprite_with(marker);
    set(self, VariableId::wave, phase + kMarkerPhaseStep);
    const double arrow = ToIndex(SpriteId::sprInteractPreviewMarker);
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    // Frame 0 is a real arrow, so the test must let zero through and reject only -1.
    if (draw.horizontalFrame >= 0) {
        set(self, VariableId::end_frame, draw.horizontalFrame);
        qwv2::props::draw_sprite_plain(arrow, draw.horizontalFrame, x + draw.shift, y);
    }
    if (draw.verticalFrame >= 0) {
        set(self, VariableId::end_frame, draw.verticalFrame);
        qwv2::props::draw_sprite_plain(arrow, draw.verticalFrame, x, y + draw.shift);
    }
}

void respawn_placeholder_alarm(GMLInstance* self, GMLInstance*)
{
    const double created =
        create(get(self, Builtin::x), get(self, Builtin::y), static_cast<int32_t>(get(self, VariableId::spawn_object)));
    set(self, VariableId::created_id, created);
    GMLInstance* enemy = instance_of(created);
    // Rearming and leaving before anything is copied keeps the placeholder and its stored values
    // whole for the next attempt.
    if (enemy == nullptr) {
        qwv2::props::set_alarm(self, 0, 1);
        return;
    }
    set_direction(created, get(self, VariableId::wave));
    set(enemy, Builtin::sprite_index, get(self, VariableId::end_sprite));
    // Tests the object actually created, so other kinds keep the ammunition their own create gave
    // them.
    if (respawn_keeps_ammo(get(enemy, Builtin::object_index)))
        set(enemy, VariableId::ammo, get(self, VariableId::ammo));
    // Comes last because the lines above still read the stored values from the placeholder.
    gml::instance_destroy(self);
}

void gore_burst_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kGoreSpeed);
    set(self, Builtin::image_index, gml::random_real(kGoreFrames));
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    spawn_hit_particles(x, y);
    spawn_hit_particles(x, y);
    for (int32_t i = 0; i < kGorePieces; ++i) {
        const double phase = gml::random_real(360);
        // Pieces land 5 to 21 pixels from the centre. With phase 90 and distance 10 a piece
        // appears 10 pixels above it, since y grows downwards.
        const double distance = kGoreLeast + gml::random_real(kGoreSpread);
        set(self, VariableId::wave, phase);
        set(self, VariableId::spread_dist, distance);
        set(self, VariableId::created_id,
            create(x + gml::lengthdir_x(distance, phase), y + gml::lengthdir_y(distance, phase),
                   ObjectId::objGorePiece));
    }
}
