/*
 * Runs the first fight's controller as three stages held in stage_index: 0 holds the camera until
 * alarm 0, 1 runs the fight, 2 swells and then destroys the instance. The Step event also drives
 * the actors' chains and the Draw event draws them, both through start_pass and lay_segment. Those
 * helpers keep cursor, taper and wave values in variables on the actor instead of locals, so a
 * pass has to begin with start_pass and set measured_distance before it lays a segment. On an
 * actor dir_angle is the phase of the chain's wave; on the controller it is the phase of the sway.
 */
#include "Software/Code/scenes/set_pieces/SetPieceController.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/kit/characters/PlayerReplacement.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace setpiece_controller {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kIntroSteps = 220;
constexpr double kCameraDrop = 64;
constexpr double kSwaySpeed = 0.5;
// Degrees added per step, so one full sway takes 720 steps. With a peak speed of 0.5 px per step
// it carries the controller about 57 px to the right of its start and then as far to the left.
constexpr double kSwayPhaseStep = 0.5;
constexpr double kFightAnimation = 0.15;
constexpr double kAnchorOffset = 16;
// chain_draw also divides by this to scale its closing piece, so it has to match the length the
// sprite covers at scale 1, or segments would gap or overlap.
constexpr double kSegment = 22;
// Degrees of phase between neighbouring segments: a whole wave spans 18 segments, which is 18 * 22
// = 396 px of chain.
constexpr double kWavePerSegment = 20;
constexpr double kStepPhase = 3;
constexpr double kBurstInterval = 12;
constexpr int kDebrisPerBurst = 12;
constexpr int kFinaleBursts = 16;
constexpr double kFinaleSpread = 128;
constexpr double kGrowth = 0.1;
constexpr double kFullSize = 3;
constexpr double kEntryScale = 1.5;
constexpr double kGlowShrink = 0.025;
constexpr double kChainSprite = ToIndex(SpriteId::sprite_3155);

void follow(GMLInstance* self, double x, double y)
{
    using namespace setpiece_controller;
    Value ignored;
    camera_follow_point(ignored.out(), self, self, Value(x), Value(y));
}

// The passes also use the raw variable as a factor, (1 - beaten), so it has to stay 0 or 1.
bool beaten(GMLInstance* actor) { return get(actor, VariableId::beaten) == 1; }

// Lays one segment from the actor's cursor toward the actor: its taper, the
// wave's bend, the direction and the 22 px advance. The step's passes and
// the draw share it; the draw also draws the segment.
void lay_segment(GMLInstance* actor, bool halved, bool draw)
{
    using namespace setpiece_controller;
    const double x = get(actor, Builtin::x);
    const double y = get(actor, Builtin::y);
    const double cx = get(actor, VariableId::chain_draw_x);
    const double cy = get(actor, VariableId::chain_draw_y);
    const double remaining = gml::point_distance(cx, cy, x, y);
    set(actor, VariableId::chain_seg_remaining, remaining);
    // An actor standing on its anchor leaves the chain no length to taper
    // over: the wave then has no weight rather than an infinite one.
    const double measured = get(actor, VariableId::measured_distance);
    // Follows the distance left, so the wave is widest at the anchor and dies out at the actor.
    // With 200 px measured and 100 px left, the halved form gives 100 / 400 = 0.25 and the other
    // 100 / 200 = 0.5; at the anchor they give 0.5 and 1.
    double taper = 0;
    // The zero case arises once a chain is fixed: measuring an actor on its anchor still yields a
    // total of 1, and that one segment is laid with a measured distance of 0.
    if (measured != 0) taper = halved ? remaining * (1 / (measured * 2)) : remaining * (1 / measured);
    // A fixed chain keeps its count even if the actor comes closer, so the cursor can run past the
    // actor and have more distance left than was measured. With 5 px measured and 83 px left, the
    // halved form would give 8.3 without this cap.
    if (taper > 1) taper = 1;
    set(actor, VariableId::wave_taper, taper);
    // lengthdir_x gives the amplitude times the cosine of dir_angle, used here as degrees and not
    // as pixels. With amplitude 40, dir_angle 60 and taper 0.25 the segment turns by 40 * 0.5 *
    // 0.25 = 5 degrees.
    const double offset =
        gml::lengthdir_x(get(actor, VariableId::wave_amplitude), get(actor, VariableId::dir_angle)) * taper;
    set(actor, VariableId::wave_offset, offset);
    // Aimed afresh from the cursor for each segment, so the bend of earlier segments is steered
    // out again and the chain still heads for the actor.
    const double dir = gml::point_direction(cx, cy, x, y);
    set(actor, VariableId::chain_seg_dir, dir);
    // Drawn from the old cursor, so this has to come before the advance below.
    if (draw)
        qwv2::props::draw_sprite_with({.sprite = kChainSprite,
                                       .frame = get(actor, VariableId::chain_seg_frame),
                                       .x = cx,
                                       .y = cy,
                                       .angle = dir + offset});
    set(actor, VariableId::chain_draw_x, cx + gml::lengthdir_x(kSegment, dir + offset));
    set(actor, VariableId::chain_draw_y, cy + gml::lengthdir_y(kSegment, dir + offset));
}

// Shifts the phase between segments, which is what bends the chain along its length. A beaten
// actor keeps its phase, so its segments all share one angle and the wave stops travelling.
void advance_wave(GMLInstance* actor)
{
    using namespace setpiece_controller;
    if (!beaten(actor)) set(actor, VariableId::dir_angle, get(actor, VariableId::dir_angle) + kWavePerSegment);
}

// The start of every pass: the cursor on the anchor, the direction and the
// distance to the actor, no segment laid.
void start_pass(GMLInstance* actor, double ax, double ay)
{
    using namespace setpiece_controller;
    const double x = get(actor, Builtin::x);
    const double y = get(actor, Builtin::y);
    set(actor, VariableId::loop_index, 0);
    set(actor, VariableId::chain_seg_dir, gml::point_direction(ax, ay, x, y));
    set(actor, VariableId::chain_draw_x, ax);
    set(actor, VariableId::chain_draw_y, ay);
}

// The distance form's test before each segment: the cursor still more than a
// segment from the actor, and fewer segments than the bound.
bool room_for_segment(GMLInstance* actor, double ax, double ay)
{
    using namespace setpiece_controller;
    const double x = get(actor, Builtin::x);
    const double y = get(actor, Builtin::y);
    if (!(gml::point_distance(get(actor, VariableId::chain_draw_x), get(actor, VariableId::chain_draw_y), x, y) >
          kSegment))
        return false;
    // The bound ends the loop even when a strong bend keeps the cursor from coming within 22 px.
    // For an actor 100 px from its anchor it is ceil(100 / 22) + 4 = 9 segments.
    return get(actor, VariableId::loop_index) < gml::ceil_real(gml::point_distance(x, y, ax, ay) * (1 / kSegment)) + 4;
}

// Works from the cursor, direction and offset that lay_segment left on the actor, so it has to run
// right after a segment is laid and before the next start_pass.
void burst(GMLInstance* actor)
{
    using namespace setpiece_controller;
    const double cx = get(actor, VariableId::chain_draw_x);
    const double cy = get(actor, VariableId::chain_draw_y);
    const double d = get(actor, VariableId::chain_seg_dir) + get(actor, VariableId::wave_offset);
    spawn_hit_particles(cx, cy, actor);
    play_sound(ToIndex(SoundId::sound_121));
    set_global(GlobalSlot::screen_shake, 6.0);
    for (int n = 0; n < kDebrisPerBurst; ++n) {
        // One fraction serves both coordinates, which keeps the piece on the chain's line instead
        // of anywhere in a box around it.
        const double along = gml::random_real(1);
        set(actor, VariableId::debris_fraction, along);
        const double id = create(cx + gml::lengthdir_x(kSegment, d) * along, cy + gml::lengthdir_y(kSegment, d) * along,
                                 ObjectId::objSetPieceChainDebris);
        set(actor, VariableId::spawned, id);
        const double behind = gml::random_real(90) + 135;
        const double ahead = gml::random_real(90) - 45;
        // d - 90 points across the chain, and the two ranges open 45 degrees around that direction
        // and around its opposite. With d = 0 a piece flies at -135 to -45 or at 45 to 135
        // degrees, so debris leaves sideways and not along the chain.
        set_direction(id, (d - 90) + choose(ahead, behind));
        set_speed(id, gml::random_real(4) + 2);
    }
}

// Lays the chain without drawing it to count its segments, then sets chain_fixed, which sends
// later steps to the countdown and burst branches and switches chain_draw to its counted form. A
// straight chain of 100 px has 78, 56, 34 and 12 px left after successive segments, so four are
// laid; the one added to the total covers the last 12 px, giving 5.
void measuring_pass(GMLInstance* actor, double ax, double ay)
{
    using namespace setpiece_controller;
    start_pass(actor, ax, ay);
    set(actor, VariableId::wave_phase_next,
        get(actor, VariableId::dir_angle) + (1 - get(actor, VariableId::beaten)) * 3);
    set(actor, VariableId::measured_distance,
        gml::point_distance(ax, ay, get(actor, Builtin::x), get(actor, Builtin::y)));
    // While the actor is not beaten the loop moves dir_angle by 20 per segment. wave_phase_next
    // was taken beforehand and replaces it afterwards, so the wave does not jump by the length of
    // the chain.
    while (room_for_segment(actor, ax, ay)) {
        set(actor, VariableId::chain_seg_frame, get(actor, VariableId::loop_index) == 0 ? 1 : 0);
        lay_segment(actor, true, false);
        advance_wave(actor);
        set(actor, VariableId::loop_index, get(actor, VariableId::loop_index) + 1);
    }
    set(actor, VariableId::chain_seg_total, get(actor, VariableId::loop_index) + 1);
    set(actor, VariableId::dir_angle, get(actor, VariableId::wave_phase_next));
    set(actor, VariableId::burst_timer, 0);
    set(actor, VariableId::chain_fixed, 1);
}

// No segment positions are stored, so the pass walks the remaining chain again from the anchor to
// find its last segment, bursts there and shortens the chain by one.
void burst_pass(GMLInstance* actor, double ax, double ay)
{
    using namespace setpiece_controller;
    set(actor, VariableId::burst_timer, kBurstInterval);
    start_pass(actor, ax, ay);
    set(actor, VariableId::measured_distance,
        gml::point_distance(ax, ay, get(actor, Builtin::x), get(actor, Builtin::y)));
    for (double n = 0; n < get(actor, VariableId::chain_seg_total); ++n) {
        lay_segment(actor, true, false);
        if (get(actor, VariableId::loop_index) == get(actor, VariableId::chain_seg_total) - 1) burst(actor);
        set(actor, VariableId::loop_index, get(actor, VariableId::loop_index) + 1);
        advance_wave(actor);
    }
    // One chain can run out before the other, and its passes go on until the finale. The guard
    // holds its total at 0, the exact value fight tests for.
    if (get(actor, VariableId::chain_seg_total) > 0)
        set(actor, VariableId::chain_seg_total, get(actor, VariableId::chain_seg_total) - 1);
}

// Every instance of the actor object runs the chain step with its anchor
// beside the first controller.
void chains_of(ObjectId actors, double offset)
{
    using namespace setpiece_controller;
    GMLInstance* anchor = first_instance(ObjectId::objSetPieceController);
    if (anchor == nullptr) return;
    const double ax = get(anchor, Builtin::x) + offset;
    const double ay = get(anchor, Builtin::y);
    with_object(actors, [&](GMLInstance* actor) { qwv2::set_pieces::chain_step(actor, ax, ay); });
}

// Moves stage_index to 2, so fight is not entered again and this runs once. Its caller has already
// found both actors, which is why the depth calls take first_instance without a null test.
void finale(GMLInstance* self)
{
    using namespace setpiece_controller;
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    set(self, VariableId::stage_index, 2);
    Value ignored;
    spawn_radial_eight(ignored.out(), self, self, Value(x), Value(y));
    for (int n = 0; n < kFinaleBursts; ++n) {
        // Subtracting half of 128 below centres the bursts on the controller, with offsets from
        // -64 to 64 on both axes.
        const double dy = gml::random_real(kFinaleSpread);
        const double dx = gml::random_real(kFinaleSpread);
        spawn_hit_particles(x - kFinaleSpread / 2 + dx, y - kFinaleSpread / 2 + dy, self);
    }
    play_sound(ToIndex(SoundId::sound_101));
    music_stop(ignored.out());
    Value track(qwv2::progress::track_path("\\Screenglow.mp3"));
    music_change_track(self, self, track.get());
    qwv2::props::set_depth(first_instance(ObjectId::objSetPieceLeftActor), 1);
    qwv2::props::set_depth(first_instance(ObjectId::objSetPieceRightActor), 1);
    set_global(GlobalSlot::screen_shake, 12.0);
}

void fight(GMLInstance* self)
{
    using namespace setpiece_controller;
    if (GMLInstance* body = first_instance(ObjectId::objDeadBody))
        follow(self, get(body, Builtin::x), get(body, Builtin::y));
    qwv2::props::set_hspeed(self, gml::lengthdir_x(kSwaySpeed, get(self, VariableId::dir_angle)));
    set(self, VariableId::dir_angle, get(self, VariableId::dir_angle) + kSwayPhaseStep);
    set(self, Builtin::image_speed, kFightAnimation);
    // The fight's end is read from the first actor of each kind; without
    // both there is nothing to decide it by, and the chain work waits.
    GMLInstance* right = first_instance(ObjectId::objSetPieceRightActor);
    GMLInstance* left = first_instance(ObjectId::objSetPieceLeftActor);
    if (right == nullptr || left == nullptr) return;
    // The zero speed has to come after the sway speed set above, because that is set anew in each
    // step of the fight. With the controller at rest the anchors stay put while the chains are
    // measured and burst.
    if (beaten(right) && beaten(left)) {
        set(self, Builtin::speed, 0.0);
        chains_of(ObjectId::objSetPieceRightActor, kAnchorOffset);
        chains_of(ObjectId::objSetPieceLeftActor, -kAnchorOffset);
    }
    // Comes after the chain work, so the step that bursts the last segment also starts the finale.
    // A chain that is not fixed yet counts as unfinished whatever its total holds.
    if (get(right, VariableId::chain_fixed) == 1 && get(left, VariableId::chain_fixed) == 1) {
        set(self, Builtin::image_speed, 0.0);
        if (get(right, VariableId::chain_seg_total) == 0 && get(left, VariableId::chain_seg_total) == 0) finale(self);
    }
}

// Starts from the scale of about 1 that glow left behind, so at 0.1 per step it takes about 20
// steps to reach 3; the step that finds it there destroys the instance.
void grow(GMLInstance* self)
{
    using namespace setpiece_controller;
    if (get(self, Builtin::image_xscale) < kFullSize) {
        set(self, Builtin::image_xscale, get(self, Builtin::image_xscale) + kGrowth);
        set(self, Builtin::image_yscale, get(self, Builtin::image_yscale) + kGrowth);
    } else {
        gml::instance_destroy(self);
    }
}

// Draws the sprite a second time as a flat colour with additive blending: fog that starts and ends
// at 0 covers it fully, so black adds nothing and brighter colours add light. Before stage 2 each
// call also takes 0.025 off the scale, which fades the entry glow from 1.5 to 1 in about 20 draws.
// In stage 2 the scale is left to grow.
void glow(GMLInstance* self)
{
    using namespace setpiece_controller;
    const double xs = get(self, Builtin::image_xscale);
    const bool early = get(self, VariableId::stage_index) < 2;
    qwv2::props::set_blend_mode(1);
    double colour;
    if (early) {
        // At scale 1.5 the weight is 0.5 * 2 = 1, plain white; at 1.25 it is 0.5, and at 1 it is
        // 0, black.
        colour = merge_colour(kBlack, kWhite, (xs - 1) * 2);
    } else {
        const double r1 = gml::random_real(1);
        const double r2 = gml::random_real(1);
        // The weight runs from 0 at scale 1 to 1 at scale 3. Fresh random values in each draw make
        // the hue flicker between white, yellow and lime.
        colour = merge_colour(kBlack, merge_colour(kWhite, merge_colour(kYellow, kLime, r2), r1), (xs - 1) * 0.5);
    }
    gml::d3d_set_fog(Value(1), Value(colour), Value(0), Value(0));
    qwv2::props::draw_own_sprite(self);
    // Fog and blend mode are drawing state shared by everything, so left on they would tint
    // whatever is drawn next.
    gml::d3d_set_fog(Value(0), Value(0), Value(0), Value(0));
    qwv2::props::set_blend_mode(0);
    if (early) {
        set(self, Builtin::image_yscale, get(self, Builtin::image_yscale) - kGlowShrink);
        set(self, Builtin::image_xscale, get(self, Builtin::image_xscale) - kGlowShrink);
    }
}

}  // namespace setpiece_controller

using gml::GMLInstance;

namespace qwv2::set_pieces {

// Measuring leaves the timer at 0, so the first burst comes on the next step. burst_pass then sets
// 12, twelve steps count it down, and the thirteenth bursts again: a chain of 5 is spent 1 + 4 *
// 13 = 53 steps after it was measured.
void chain_step(GMLInstance* actor, double ax, double ay)
{
    using namespace setpiece_controller;
    if (get(actor, VariableId::chain_fixed) == 0) {
        measuring_pass(actor, ax, ay);
    } else if (get(actor, VariableId::burst_timer) > 0) {
        set(actor, VariableId::burst_timer, get(actor, VariableId::burst_timer) - 1);
    } else {
        burst_pass(actor, ax, ay);
    }
}

// Writes over the same actor variables as the step's passes, which works because each pass resets
// the cursor through start_pass. The phase in dir_angle does carry over from frame to frame, and
// it stands still once the actor is beaten.
void chain_draw(GMLInstance* actor, double ax, double ay, double phaseStep, bool leftActor)
{
    using namespace setpiece_controller;
    start_pass(actor, ax, ay);
    set(actor, VariableId::wave_phase_next,
        get(actor, VariableId::dir_angle) + (1 - get(actor, VariableId::beaten)) * phaseStep);
    const double x = get(actor, Builtin::x);
    const double y = get(actor, Builtin::y);
    set(actor, VariableId::measured_distance, gml::point_distance(ax, ay, x, y));
    // A fixed chain is drawn by its count, so it gets shorter on screen as burst_pass lowers the
    // total. Before that the distance decides how many segments fit.
    if (get(actor, VariableId::chain_fixed) != 0) {
        for (double n = 0; n < get(actor, VariableId::chain_seg_total); ++n) {
            const double index = get(actor, VariableId::loop_index);
            set(actor, VariableId::chain_seg_frame, index == 0 ? 1 : 0);
            // Tested after the first-segment frame is chosen, so a chain down to a single segment
            // shows frame 2 and not frame 1.
            if (index == get(actor, VariableId::chain_seg_total) - 1) set(actor, VariableId::chain_seg_frame, 2);
            lay_segment(actor, true, true);
            advance_wave(actor);
            set(actor, VariableId::loop_index, index + 1);
        }
    } else {
        while (room_for_segment(actor, ax, ay)) {
            set(actor, VariableId::chain_seg_frame, get(actor, VariableId::loop_index) == 0 ? 1 : 0);
            // At equal amplitude the left actor's wave bends twice as far here, since its taper
            // starts at 1 where the right actor's starts at 0.5.
            lay_segment(actor, !leftActor, true);
            advance_wave(actor);
            set(actor, VariableId::loop_index, get(actor, VariableId::loop_index) + 1);
        }
        const double cx = get(actor, VariableId::chain_draw_x);
        const double cy = get(actor, VariableId::chain_draw_y);
        // Closes the gap that the loop leaves with one stretched piece: 11 px left gives a scale
        // of 11 / 22 = 0.5. It takes no wave offset, so it ends on the actor.
        qwv2::props::draw_sprite_with({.sprite = kChainSprite,
                                       .frame = 0,
                                       .x = cx,
                                       .y = cy,
                                       .xscale = gml::point_distance(cx, cy, x, y) * (1 / kSegment),
                                       .angle = gml::point_direction(cx, cy, x, y)});
    }
    set(actor, VariableId::dir_angle, get(actor, VariableId::wave_phase_next));
}

}  // namespace qwv2::set_pieces

void objSetPieceController_Create(GMLInstance* self, GMLInstance*)
{
    using namespace setpiece_controller;
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::stage_index, 0);
    qwv2::props::set_alarm(self, 0, kIntroSteps);
    set(self, VariableId::dir_angle, 0);
    set(self, Builtin::image_xscale, kEntryScale);
    set(self, Builtin::image_yscale, kEntryScale);
    play_sound(ToIndex(SoundId::sound_119));
}

// Sets back to 1 the two player flags that objSetPieceWalkIn_Step clears while the pieces walk in.
void objSetPieceController_Alarm0(GMLInstance* self, GMLInstance*)
{
    using namespace setpiece_controller;
    set(self, VariableId::stage_index, 1);
    if (GMLInstance* player = first_instance(ObjectId::objPlayerParent)) {
        set(player, VariableId::active, 1);
        set(player, VariableId::aim_enabled, 1);
    }
}

void objSetPieceController_Step(GMLInstance* self, GMLInstance*)
{
    using namespace setpiece_controller;
    if (get(self, VariableId::stage_index) == 0)
        follow(self, get(self, Builtin::x), get(self, Builtin::y) + kCameraDrop);
    // These are separate tests and not an else chain, so a step whose fight reaches the finale
    // also makes the first growth.
    if (get(self, VariableId::stage_index) == 1) fight(self);
    if (get(self, VariableId::stage_index) == 2) grow(self);
}

void objSetPieceController_Draw(GMLInstance* self, GMLInstance*)
{
    using namespace setpiece_controller;
    // The order sets the layers: the controller's sprite, then the chains over it, then the glow
    // on top of both.
    qwv2::props::draw_own_sprite(self);
    if (GMLInstance* anchor = first_instance(ObjectId::objSetPieceController)) {
        const double ax = get(anchor, Builtin::x);
        const double ay = get(anchor, Builtin::y);
        with_object(ObjectId::objSetPieceRightActor, [&](GMLInstance* actor) {
            qwv2::set_pieces::chain_draw(actor, ax + kAnchorOffset, ay, kStepPhase, false);
        });
        with_object(ObjectId::objSetPieceLeftActor, [&](GMLInstance* actor) {
            // This wave moves 4 degrees a frame against 3 on the right, so the two chains drift
            // out of phase.
            qwv2::set_pieces::chain_draw(actor, ax - kAnchorOffset, ay, kStepPhase + 1, true);
        });
    }
    if (get(self, Builtin::image_xscale) > 1) glow(self);
}
