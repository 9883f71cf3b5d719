/*
 * Runs one enemy through a chain of objects: talker, walker, gunman and downed, where the downed
 * form either gets up as a gunman again or gives way to the finisher. Each change goes through
 * turn_into or a plain create, and the new instance receives what it needs, such as a direction,
 * after its creation. Within a form, stage_index or mode_flag picks the behaviour and
 * hand-advanced frame counters time it. Decisions look at the first member of the player family,
 * and an objDeadBody in the room stops new sightings and further volleys.
 */
#include "Software/Code/scenes/set_pieces/SecondSetPiece.h"

#include <vector>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/paths/GridPathMoves.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "Software/Code/state/files/TempSave.h"
#include "Software/Code/state/tables/WeaponDropTable.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace second_set_piece {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kLegsSprite = ToIndex(SpriteId::sprite_1119);
constexpr double kAimSprite = ToIndex(SpriteId::sprite_3762);
constexpr double kRunSprite = ToIndex(SpriteId::sprite_3768);
constexpr double kWalkSprite = ToIndex(SpriteId::sprite_3772);
constexpr double kCreepSprite = ToIndex(SpriteId::sprite_3774);
constexpr double kRiseSprite = ToIndex(SpriteId::sprite_3775);
constexpr double kTalkDelay = 30;
constexpr double kWalkOffLine = 416;
constexpr double kSightInterval = 15;
constexpr double kChaseInterval = 30;
constexpr double kSightRange = 240;
constexpr double kNoMarker = -1234;

double x_of(const GMLInstance* i) { return get(i, Builtin::x); }
double y_of(const GMLInstance* i) { return get(i, Builtin::y); }
template <class Id>
void add(GMLInstance* self, Id v, double by)
{
    using namespace second_set_piece;
    set(self, v, get(self, v) + by);
}
GMLInstance* player() { return first_instance(ObjectId::objPlayerParent); }

// Centres the camera on the actor for this step only, so it has to be called again each step for
// as long as the view should stay with him.
void follow_self(GMLInstance* self)
{
    using namespace second_set_piece;
    Value ignored;
    camera_follow_point(ignored.out(), self, self, Value(x_of(self)), Value(y_of(self)));
}

// The actor's next form at its place; the new form is kept in spawned while
// the caller sets it up, and the old one is queued for destruction.
GMLInstance* turn_into(GMLInstance* self, ObjectId form)
{
    using namespace second_set_piece;
    const double id = create(x_of(self), y_of(self), form);
    set(self, VariableId::spawned, id);
    gml::instance_destroy(self);
    return instance_of(id);
}

// Pushes the actor straight away from (px, py). A negative angle means "use the push direction",
// so a caller with a real angle must pass it as 0 or more.
void become_downed(GMLInstance* self, double px, double py, double angle)
{
    using namespace second_set_piece;
    // Worked out before turn_into, while the actor still stands as the live form.
    const double away = gml::point_direction(px, py, x_of(self), y_of(self));
    GMLInstance* downed = turn_into(self, ObjectId::objSetPieceDowned);
    if (downed == nullptr) return;
    set(downed, Builtin::direction, away);
    set(downed, Builtin::speed, 2.0);
    // Replaces the 0.15 set by the downed form's Create; at 0.1 the speed of 2 is used up after 20
    // steps, a slide of about 20 px.
    qwv2::props::set_friction(downed, 0.1);
    set(downed, Builtin::image_angle, angle < 0 ? away : angle);
}

void become_gunman(GMLInstance* self, double direction)
{
    using namespace second_set_piece;
    if (GMLInstance* gunman = turn_into(self, ObjectId::objSetPieceGunman)) set(gunman, Builtin::direction, direction);
}

// Every objEnemyHold's active; the first one's is the value kept.
void set_holds(double active)
{
    using namespace second_set_piece;
    with_object(ObjectId::objEnemyHold, [active](GMLInstance* hold) { set(hold, VariableId::active, active); });
}

// Switches both flags together on the first member of the player family only; with no player it
// does nothing.
void hold_player(double on)
{
    using namespace second_set_piece;
    if (GMLInstance* p = player()) {
        set(p, VariableId::active, on);
        set(p, VariableId::aim_enabled, on);
    }
}

void draw_shadowed(GMLInstance* self, double sprite, double frame, double rotation)
{
    using namespace second_set_piece;
    // The description starts from the instance's own draw values, so position and scale, including
    // a mirrored image_yscale, carry over; only sprite, frame and angle are replaced.
    qwv2::props::SpriteDraw draw = qwv2::props::self_sprite_draw(self);
    draw.sprite = sprite;
    draw.frame = frame;
    draw.angle = rotation;
    qwv2::props::draw_sprite_with_shadow(draw);
}

// The talker's and the gunman's draw: the legs under the walking body, then
// the body.
void draw_armed(GMLInstance* self, double rotation)
{
    using namespace second_set_piece;
    if (get(self, Builtin::sprite_index) == kWalkSprite)
        draw_shadowed(self, kLegsSprite, get(self, VariableId::legs_frame), rotation);
    draw_shadowed(self, get(self, Builtin::sprite_index), get(self, Builtin::image_index), rotation);
}

// Moves the position directly and leaves speed alone, so the distance counts once per call and
// nothing carries on into the next step.
void move_along(GMLInstance* self, double distance)
{
    using namespace second_set_piece;
    const double d = get(self, Builtin::direction);
    set(self, Builtin::x, x_of(self) + gml::lengthdir_x(distance, d));
    set(self, Builtin::y, y_of(self) + gml::lengthdir_y(distance, d));
}

// The melee test of the walker and the gunman: the player in an attack pose
// reaching the actor 12 px behind his facing downs it. True when it did.
bool struck_in_melee(GMLInstance* self)
{
    using namespace second_set_piece;
    GMLInstance* p = player();
    if (!player_exists() || p == nullptr || !(sprite_kind_of(get(p, Builtin::sprite_index)) > 0)) return false;
    // Turning the facing by 180 moves the test place toward the player, which lengthens his reach.
    // Facing 0, an actor at x 100 is tested as if at x 88.
    const double w = get(p, VariableId::dir_angle);
    if (!place_meeting_at(self, x_of(self) + gml::lengthdir_x(12, w - 180), y_of(self) + gml::lengthdir_y(12, w - 180),
                          ObjectId::objPlayerParent))
        return false;
    play_sound(ToIndex(SoundId::sound_17));
    play_sound(ToIndex(SoundId::sound_12));
    // The -1 picks the push direction as the body's angle, since a blow has no bullet direction to
    // take it from.
    become_downed(self, x_of(p), y_of(p), -1);
    return true;
}

// Places the bullet 32 px ahead and then sideways, with separate amounts for the two axes. Facing
// 0 with 5, 7 and 90, it starts at (32, -7) from the actor; facing 90, the same values give (-5,
// -32).
void shoot(GMLInstance* self, double sideX, double sideY, double side)
{
    using namespace second_set_piece;
    const double d = get(self, Builtin::direction);
    const double id =
        create(x_of(self) + gml::lengthdir_x(32, d) + gml::lengthdir_x(sideX, d + side),
               y_of(self) + gml::lengthdir_y(32, d) + gml::lengthdir_y(sideY, d + side), ObjectId::objEnemyBullet);
    set(self, VariableId::spawned, id);
    // Spreads the shot evenly over 3 degrees to either side of the facing; direction and image
    // angle share the one draw so the bullet points where it flies.
    const double heading = d - 3 + gml::random_real(6);
    set_direction(id, heading);
    set_speed(id, 8);
    set_image_angle(id, heading);
    play_sound(ToIndex(SoundId::sound_114));
}

// Saves the game as if the talk were already over: stage 3, the walking sprite and the player not
// yet held. A reload therefore goes on with the walk away instead of the dialogue. The live values
// are put back afterwards.
void talker_checkpoint(GMLInstance* self)
{
    using namespace second_set_piece;
    set(self, VariableId::stage_index, 3);
    set(self, VariableId::saved_sprite, get(self, Builtin::sprite_index));
    set(self, Builtin::sprite_index, kWalkSprite);
    // The checkpoint holds every enemy hold released; without a hold there
    // is no value to keep and none to give back.
    GMLInstance* hold = first_instance(ObjectId::objEnemyHold);
    const double kept = hold != nullptr ? get(hold, VariableId::active) : 0;
    set_holds(0);
    Value ignored;
    tempsave_write(ignored.out(), self, self);
    // Every hold gets the first one's value back, whatever each of them held before the save.
    if (hold != nullptr) set_holds(kept);
    set(self, Builtin::sprite_index, get(self, VariableId::saved_sprite));
    // Must stay after the save, or the saved game would hold a player whom stage 3 no longer
    // releases.
    hold_player(0);
    set(self, VariableId::stage_index, 1);
}

// The blocks are separate ifs in rising order, so a mode set by one block can already run in a
// later one in the same step: 2 passes straight into 3, while 1 and 3 go back to 0 only from the
// next step. Image speed is 0, so these additions are what advances the frames.
void walker_modes(GMLInstance* self)
{
    using namespace second_set_piece;
    if (get(self, VariableId::stage_index) == 0) {
        move_along(self, 2);
        add(self, Builtin::image_index, 0.15);
        add(self, VariableId::legs_frame, 0.2);
    }
    if (get(self, VariableId::stage_index) == 1) {
        move_along(self, 3);
        // Stops short of the last frame number, so the run sprite plays through once without
        // wrapping and the walker then falls back to walking.
        if (get(self, Builtin::image_index) < qwv2::props::sprite_frames(get(self, Builtin::sprite_index)) - 1) {
            add(self, Builtin::image_index, 0.225);
        } else {
            set(self, Builtin::sprite_index, kWalkSprite);
            set(self, Builtin::image_index, 0.0);
            set(self, VariableId::stage_index, 0);
        }
    }
    if (get(self, VariableId::stage_index) == 2) {
        if (get(self, VariableId::wait_timer) > 0) {
            // The wait set at the waypoint runs out first; then the frame climbs to 6 at 0.3 a
            // step while the walker moves 1 px, about 20 px in all.
            add(self, VariableId::wait_timer, -1);
        } else if (get(self, Builtin::image_index) < 6) {
            add(self, Builtin::image_index, 0.3);
            move_along(self, 1);
        } else if (get(self, Builtin::sprite_index) == kCreepSprite) {
            set(self, Builtin::sprite_index, kRiseSprite);
            set(self, Builtin::image_index, 0.0);
            set(self, VariableId::wait_timer, 30);
            set(self, VariableId::stage_index, 3);
        }
    }
    if (get(self, VariableId::stage_index) == 3) {
        if (get(self, VariableId::wait_timer) > 0) {
            add(self, VariableId::wait_timer, -1);
        } else if (get(self, Builtin::image_index) < 2) {
            // Two frames at 0.15 take about 14 steps after the wait of 30; then walking resumes
            // and the mirroring left by the waypoint is cleared.
            add(self, Builtin::image_index, 0.15);
        } else {
            set(self, VariableId::stage_index, 0);
            set(self, Builtin::sprite_index, kWalkSprite);
            set(self, Builtin::image_yscale, 1.0);
            set(self, Builtin::image_index, 0.0);
            set(self, VariableId::legs_frame, 0);
        }
    }
}

// Decides between aiming (mode_flag 1) and chasing (mode_flag 0). A timer of 15 skips 15 steps and
// looks again on the 16th. Results 0 and 2 both count as seeing the player and 1 as not seeing
// him.
void gunman_sight(GMLInstance* self, GMLInstance* p)
{
    using namespace second_set_piece;
    if (get(self, VariableId::think_timer) > 0) {
        add(self, VariableId::think_timer, -1);
        return;
    }
    set(self, VariableId::think_timer, kSightInterval);
    const double distance = gml::point_distance(x_of(self), y_of(self), x_of(p), y_of(p));
    set(self, VariableId::measured_distance, distance);
    // Beyond 240 px the answer is 1 without tracing a line, so a distant player is chased even
    // across open ground.
    const double sight = distance > kSightRange ? 1 : sight_line_blocked(self, x_of(p), y_of(p));
    set(self, VariableId::sight_result, sight);
    // The switch happens only out of a chase; a gunman already aiming keeps his frame, otherwise
    // each look would restart the volley before its later shot.
    if ((sight == 0 || sight == 2) && !exists(ObjectId::objDeadBody) && get(self, VariableId::mode_flag) == 0) {
        end_path(self);
        set(self, Builtin::speed, 0.0);
        set(self, VariableId::mode_flag, 1);
        set(self, Builtin::image_index, 0.0);
        set(self, VariableId::legs_frame, 0);
        set(self, Builtin::sprite_index, kAimSprite);
    }
    if (sight == 1) {
        set(self, VariableId::mode_flag, 0);
        set(self, Builtin::sprite_index, kWalkSprite);
        // The path is laid to where the player stands now and renewed at the next look. The longer
        // interval replaces the 15 set above, so a chase is replanned half as often.
        grid_path_to(self, get(self, VariableId::path_id), x_of(p), y_of(p), 3);
        set(self, VariableId::think_timer, kChaseInterval);
    }
}

// Turns at most 5 degrees a step toward the player and fires two shots per pass of the animation,
// one from each side.
void gunman_aim(GMLInstance* self, GMLInstance* p)
{
    using namespace second_set_piece;
    set(self, Builtin::direction,
        angle_turn_towards(get(self, Builtin::direction),
                           gml::point_direction(x_of(self), y_of(self), x_of(p), y_of(p)), 5));
    if (get(self, Builtin::image_index) < 5) {
        add(self, Builtin::image_index, 0.25);
        const double frame = get(self, Builtin::image_index);
        // True only on the step that crosses frame 1: 0.75 to 1 fires, 1 to 1.25 does not. From
        // frame 0 the shots fall on steps 4 and 16, and the restart comes on step 21. Once a dead
        // body exists the frame stays at 5 and the firing ends.
        if (frame >= 1 && frame - 0.25 < 1) shoot(self, 5, 7, 90);
        if (frame >= 4 && frame - 0.25 < 4) shoot(self, 7, 5, -90);
    } else if (!exists(ObjectId::objDeadBody)) {
        set(self, Builtin::image_index, 0.0);
    }
}

}  // namespace second_set_piece

using gml::GMLInstance;

void objSetPieceTalker_Create(GMLInstance* self, GMLInstance*)
{
    using namespace second_set_piece;
    set(self, Builtin::image_speed, 0.1);
    set(self, VariableId::stage_index, 0);
    set(self, VariableId::legs_frame, 0);
    set(self, VariableId::wait_timer, kTalkDelay);
}

// The stages are tested in rising order in one step. When the delay is over, the checkpoint leaves
// stage 1 with the timer at 0, so the save, the dialogue start and the first stage 2 test all fall
// in the same step.
void objSetPieceTalker_Step(GMLInstance* self, GMLInstance*)
{
    using namespace second_set_piece;
    if (get(self, VariableId::stage_index) == 0) {
        if (get(self, VariableId::wait_timer) > 0) add(self, VariableId::wait_timer, -1);
        else talker_checkpoint(self);
    }
    if (get(self, VariableId::stage_index) == 1) {
        follow_self(self);
        if (get(self, VariableId::wait_timer) > 0) {
            add(self, VariableId::wait_timer, -1);
        } else {
            Value ignored;
            dialogue_start(ignored.out(), self, self, Value(1));
            set(self, VariableId::stage_index, 2);
        }
    }
    if (get(self, VariableId::stage_index) == 2) {
        follow_self(self);
        // Takes the absence of the controller as the end of the talk, so it has to exist by the
        // time dialogue_start returns; otherwise the talk would count as finished at once.
        if (!exists(ObjectId::objDialogueController)) {
            set(self, VariableId::stage_index, 3);
            hold_player(1);
            set(self, Builtin::image_angle, 90.0);
            set(self, Builtin::sprite_index, kWalkSprite);
            set_holds(0);
        }
    }
    if (get(self, VariableId::stage_index) == 3) {
        // The comparison is exact, so he stays in place until the turn yields 270 itself; from 90
        // at up to 10 degrees a step that takes at least 18 steps. He then walks down 2 px a step
        // to y 416 and becomes the walker, heading 0 instead of the 90 from its Create.
        if (get(self, Builtin::image_angle) == 270) {
            if (y_of(self) < kWalkOffLine) {
                set(self, Builtin::y, y_of(self) + 2);
                add(self, Builtin::image_index, 0.15);
                add(self, VariableId::legs_frame, 0.2);
            } else if (GMLInstance* walker = turn_into(self, ObjectId::objSetPieceWalker)) {
                set(walker, Builtin::direction, 0.0);
            }
        } else {
            set(self, Builtin::image_angle, angle_turn_towards(get(self, Builtin::image_angle), 270, 10));
        }
    }
}

void objSetPieceTalker_Draw(GMLInstance* self, GMLInstance*)
{
    using namespace second_set_piece;
    draw_armed(self, get(self, Builtin::image_angle));
}

void objSetPieceWalker_Create(GMLInstance* self, GMLInstance*)
{
    using namespace second_set_piece;
    set(self, Builtin::direction, 90.0);
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, 0.0);
    set(self, VariableId::last_marker, kNoMarker);
    set(self, VariableId::stage_index, 0);
    set(self, VariableId::legs_frame, 0);
    set(self, VariableId::think_timer, 0);
}

// Takes orders from a waypoint: its direction and its mode. The last waypoint is ignored so that
// standing on it does not repeat the order, and modes 2 and 3 are left to finish. Within 4 px is
// wide enough that steps of 2 or 3 px cannot jump over a waypoint on the walker's line.
void objSetPieceWalker_MeetsWaypoint(GMLInstance* self, GMLInstance* other)
{
    using namespace second_set_piece;
    const double mode = get(self, VariableId::stage_index);
    if (get(other, Builtin::id) == get(self, VariableId::last_marker) || mode == 2 || mode == 3 ||
        gml::point_distance(x_of(self), y_of(self), x_of(other), y_of(other)) >= 4)
        return;
    set(self, Builtin::x, x_of(other));
    set(self, Builtin::y, y_of(other));
    // Kept before direction is overwritten, because both the contact move and the drawing of the
    // creep need the way he came in.
    const double entry = get(self, Builtin::direction);
    set(self, VariableId::marker_entry_dir, entry);
    set(self, Builtin::direction, get(other, VariableId::dir_angle));
    set(self, VariableId::stage_index, get(other, VariableId::marker_mode));
    set(self, VariableId::last_marker, get(other, Builtin::id));
    const double taken = get(self, VariableId::stage_index);
    if (taken == 0) set(self, Builtin::sprite_index, kWalkSprite);
    if (taken == 1) {
        set(self, Builtin::sprite_index, kRunSprite);
        set(self, Builtin::image_index, 0.0);
    }
    if (taken == 2) {
        set(self, Builtin::image_index, 0.0);
        set(self, Builtin::sprite_index, kCreepSprite);
        set(self, VariableId::wait_timer, 60);
        Value ignored;
        // Closes a gap of up to 10 px to a solid ahead in the arrival direction, after the snap to
        // the waypoint.
        gml::move_contact_solid(ignored.out(), self, self, Value(entry), Value(10));
        set(self, VariableId::turn_offset, 0);
        const double heading = get(self, Builtin::direction);
        if (heading == entry) {
            set(self, VariableId::turn_offset, -90);
            set(self, Builtin::image_yscale, -1.0);
        }
        // Arriving at 90 and leaving at 180 is a left turn, drawn at 90 + 180 = 270 unmirrored.
        // Leaving at 0 uses the same angle with the sprite mirrored.
        if (heading == entry + 90) {
            set(self, VariableId::turn_offset, 180);
            set(self, Builtin::image_yscale, 1.0);
        }
        if (heading == entry - 90) {
            set(self, VariableId::turn_offset, 180);
            set(self, Builtin::image_yscale, -1.0);
        }
    }
}

void objSetPieceWalker_Step(GMLInstance* self, GMLInstance*)
{
    using namespace second_set_piece;
    GMLInstance* p = player();
    if (!exists(ObjectId::objDeadBody) && p != nullptr) {
        if (get(self, VariableId::think_timer) > 0) {
            add(self, VariableId::think_timer, -1);
        } else {
            set(self, VariableId::think_timer, kSightInterval);
            // Unlike the gunman's look, this one has no range limit, so a clear line at any
            // distance turns the walker into a gunman.
            const double sight = sight_line_blocked(self, x_of(p), y_of(p));
            set(self, VariableId::sight_result, sight);
            if (sight == 0 || sight == 2) {
                become_gunman(self, get(self, Builtin::direction));
                // Leaves at once: the walker is already queued for destruction, and the melee test
                // below could otherwise create a second form from him.
                return;
            }
        }
    }
    walker_modes(self);
    struck_in_melee(self);
}

void objSetPieceWalker_Draw(GMLInstance* self, GMLInstance*)
{
    using namespace second_set_piece;
    const double sprite = get(self, Builtin::sprite_index);
    const double heading = get(self, Builtin::direction);
    if (sprite == kWalkSprite) draw_shadowed(self, kLegsSprite, get(self, VariableId::legs_frame), heading);
    // These two poses are turned from the arrival direction, since direction already holds the way
    // out that move_along follows.
    if (sprite == kCreepSprite || sprite == kRiseSprite)
        draw_shadowed(self, sprite, get(self, Builtin::image_index),
                      get(self, VariableId::marker_entry_dir) + get(self, VariableId::turn_offset));
    else if (sprite == kWalkSprite || sprite == kRunSprite)
        draw_shadowed(self, sprite, get(self, Builtin::image_index), heading);
}

// Starts in the aiming mode with the timer at 0, so the first step looks for the player at once
// and either fires or sets off on a path.
void objSetPieceGunman_Create(GMLInstance* self, GMLInstance*)
{
    using namespace second_set_piece;
    set(self, VariableId::mode_flag, 1);
    set(self, VariableId::think_timer, 0);
    Value path;
    gml::path_add(path.out());
    set(self, VariableId::path_id, path.Number());
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::legs_frame, 0);
}

void objSetPieceGunman_Step(GMLInstance* self, GMLInstance*)
{
    using namespace second_set_piece;
    // Everything the gunman does is toward the player family's first
    // member; with none left it stands.
    GMLInstance* p = player();
    if (p == nullptr) return;
    gunman_sight(self, p);
    if (get(self, VariableId::mode_flag) == 0) {
        // The frame rates follow the path speed, so the stride matches the ground covered: at
        // speed 3 the body gains 0.15 and the legs 0.27 a step.
        add(self, Builtin::image_index, get(self, Builtin::path_speed) * 0.05);
        add(self, VariableId::legs_frame, get(self, Builtin::path_speed) * 0.09);
    }
    if (get(self, VariableId::mode_flag) == 1) gunman_aim(self, p);
    // Comes last because a hit replaces the gunman, and nothing should act for him after that.
    struck_in_melee(self);
}

void objSetPieceGunman_Draw(GMLInstance* self, GMLInstance*)
{
    using namespace second_set_piece;
    draw_armed(self, get(self, Builtin::direction));
}

// The push is away from the player, or away from other when no player is left, while the body is
// turned to other's direction; the two can differ.
void set_piece_armed_shot(GMLInstance* self, GMLInstance* other)
{
    using namespace second_set_piece;
    GMLInstance* p = player();
    const double px = p != nullptr ? x_of(p) : x_of(other);
    const double py = p != nullptr ? y_of(p) : y_of(other);
    become_downed(self, px, py, get(other, Builtin::direction));
}

void objSetPieceDowned_Create(GMLInstance* self, GMLInstance*)
{
    using namespace second_set_piece;
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, 1.0);
    qwv2::props::set_alarm(self, 0, 120);
    qwv2::props::set_friction(self, 0.15);
}

void objSetPieceDowned_Step(GMLInstance* self, GMLInstance*)
{
    using namespace second_set_piece;
    // Ends the slide as soon as the body's place is not free of solids, instead of letting
    // friction run it out.
    if (!place_free_at(self, x_of(self), y_of(self))) set(self, Builtin::speed, 0.0);
}

void objSetPieceDowned_AnimationEnd(GMLInstance* self, GMLInstance*)
{
    using namespace second_set_piece;
    // The downed form slid away from its attacker, so the half turn makes it rise facing back: a
    // slide toward 30 gives -150, the same heading as 210.
    become_gunman(self, get(self, Builtin::direction) - 180);
}

// Doubles the body's scale for the overlap test, so the player can be near it and not exactly on
// it; the scale returns to 1 whether or not he was.
void objSetPieceDowned_SpacePressed(GMLInstance* self, GMLInstance*)
{
    using namespace second_set_piece;
    set(self, Builtin::image_xscale, 2.0);
    set(self, Builtin::image_yscale, 2.0);
    GMLInstance* p = player();
    if (p != nullptr && place_meeting_at(self, x_of(self), y_of(self), ObjectId::objPlayerParent)) {
        set(self, VariableId::return_x, x_of(p));
        set(self, VariableId::return_y, y_of(p));
        // The members are gathered first, so that dropping items and destroying players does not
        // disturb the walk over the instances.
        std::vector<GMLInstance*> family;
        with_object(ObjectId::objPlayerParent, [&](GMLInstance* member) { family.push_back(member); });
        for (GMLInstance* member : family) {
            // Drops each member's items while that member still exists and has its sprite.
            spawn_items_for_sprite(member);
            gml::instance_destroy(member);
        }
        const double id = create(x_of(self), y_of(self), ObjectId::objSetPieceFinisher);
        set(self, VariableId::spawned, id);
        // The finisher gets the player's former place, because both the player and this body are
        // gone after this step; its angle is the body's slide direction.
        if (GMLInstance* finisher = instance_of(id)) {
            set(finisher, Builtin::image_angle, get(self, Builtin::direction));
            set(finisher, VariableId::return_x, get(self, VariableId::return_x));
            set(finisher, VariableId::return_y, get(self, VariableId::return_y));
        }
        gml::instance_destroy(self);
    }
    set(self, Builtin::image_xscale, 1.0);
    set(self, Builtin::image_yscale, 1.0);
}
