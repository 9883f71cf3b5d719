/*
 * Plays a scripted ambush at one particular door, as a chain of phases kept in the scene
 * instance's phase variable. Once the level is cleared and the player stands in the doorway, the
 * scene takes the character over, walks it in, shoots it, walks up behind it, talks and fires at
 * the body. Step runs the handler of the current phase, and each handler moves the phase on when
 * its part is finished. Timing comes from image_index, which the handlers advance by hand, and
 * from shots_fired. Draw shows a marker on the door until the takeover.
 */
#include "Software/Code/scenes/title_cards/AmbushScene.h"

#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/paths/GridPathMoves.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/angles/RotatedOffset.h"
#include "Software/Code/kit/gore/SpawnScripts.h"
#include "Software/Code/scenes/story_scenes/ExitSupport.h"
#include "Software/Code/state/tables/WeaponDropTable.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/GridBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

// The scene's door: the solid swing door whose x is this.
constexpr double kAmbushDoorX = 640;
// The doorway: the character meets the door moved this far down and stands
// strictly between these offsets from the door's x.
constexpr double kAmbushDoorwayBelow = 4;
constexpr double kAmbushDoorwayLeft = 15;
constexpr double kAmbushDoorwayRight = 19;
// Where the character is placed when it is taken over.
constexpr double kAmbushHoldX = 16;
constexpr double kAmbushHoldY = 11;
constexpr double kAmbushHoldFacing = 90;
// At 0.2 frames a step, the held pose lasts about 50 steps.
constexpr double kAmbushHoldLastFrame = 10;
// The character walks up to this height.
constexpr double kAmbushWalkTop = 304;
constexpr double kAmbushTurnStep = 10;
// One frame every five steps. The frame limits below are tied to this pace, so changing it also
// moves the shots, the props and the length of the phases.
constexpr double kAmbushFrameStep = 0.2;
constexpr double kAmbushWalkFrameStep = 0.15;
// Own frames: the door scene up to 8 (prop and figure from 3 and 5), the
// shot at the character up to 10 (fired at 9), the shots at the body to 36.
constexpr double kAmbushDoorLastFrame = 8;
constexpr double kAmbushPropFrame = 3;
constexpr double kAmbushKnockFrame = 5;
constexpr double kAmbushFigureLastFrame = 4;
constexpr double kAmbushShotLastFrame = 10;
constexpr double kAmbushShotFrame = 9;
// From frame 0 this is about 180 steps of firing.
constexpr double kAmbushBodyLastFrame = 36;
constexpr double kAmbushMuzzle = 16;
constexpr double kAmbushBulletSpeed = 12;
// The walk ends this far behind the shot character's back.
constexpr double kAmbushBehind = 12;
constexpr double kAmbushLastWait = 60;
// The marker: frame 1, 16 right and 8 down of the door, 2 pixels of bob.
constexpr double kAmbushMarkerFrame = 1;
constexpr double kAmbushMarkerX = 16;
constexpr double kAmbushMarkerY = 8;
constexpr double kAmbushMarkerBob = 2;
constexpr double kAmbushBobStep = 4;
// The knocked props and the body's switch.
constexpr double kAmbushKnockSpeed = -2;
constexpr double kAmbushKnockFriction = 0.25;
constexpr double kAmbushBodySpeed = 2.5;

// The six shots at the body: the frame each waits to pass, the count it
// fires at and its offset in the body's frame of reference.
struct AmbushShot {
    // The frame has to be greater than this, not just equal to it.
    double frameAbove;
    // Compared with shots_fired, which is already 1 from the shot at the character; that is why
    // the table starts at 1.
    double count;
    double dx;
    double dy;
};
// The counts must rise by one from row to row, because each shot unlocks the next; a gap would
// stop all later ones. The first row fires once the frame passes 5 with a count of 1 and makes it
// 2. The last frame must stay below 36, where the phase ends.
constexpr AmbushShot kAmbushShots[] = {
    {5, 1, 6, 0}, {8, 2, 3, 6}, {10, 3, -4, 0}, {13, 4, 5, -7}, {15, 5, 0, 0}, {33, 6, 17, 2},
};

double ambush_phase(GMLInstance* self) { return get(self, VariableId::phase); }
void ambush_set_phase(GMLInstance* self, double phase) { set(self, VariableId::phase, phase); }
void ambush_add(GMLInstance* instance, Builtin variable, double amount)
{
    set(instance, variable, get(instance, variable) + amount);
}

double ambush_count(ObjectId object)
{
    Value index(ToIndex(object)), count;
    gml::instance_number(count.out(), index.get());
    return count.Number();
}

// No enemy, downed enemy or keys left.
bool ambush_level_cleared()
{
    // Counts cannot be negative, so the sum is 0 only when all three are 0.
    return ambush_count(ObjectId::objEnemyParent) + ambush_count(ObjectId::objEnemyDowned) +
               ambush_count(ObjectId::objKeysPickup) ==
           0.0;
}

// The solid test does more than pick the door. ambush_held_pose clears solid, after which the door
// no longer matches, so neither the takeover nor the marker can find it again. The x is compared
// exactly, so the door has to stand at 640 and not merely near it.
bool ambush_scene_door(GMLInstance* door)
{
    return get(door, Builtin::solid) == 1.0 && get(door, Builtin::x) == kAmbushDoorX;
}

double ambush_direction_to(GMLInstance* from, GMLInstance* to)
{
    return gml::point_direction(get(from, Builtin::x), get(from, Builtin::y), get(to, Builtin::x), get(to, Builtin::y));
}

// image_angle turned toward the first player parent (kept without one).
void ambush_face_player(GMLInstance* self)
{
    if (GMLInstance* player = first_instance(ObjectId::objPlayerParent))
        qwv2::player::turn_image_angle(self, ambush_direction_to(self, player), kAmbushTurnStep);
}

// Clearing first frees the cells of blockers that are gone by now. The three kinds are then added
// with precise collision; swing doors are not among them.
void ambush_rebuild_grid()
{
    GMLValue* grid = global(GlobalSlot::level_motion_grid);
    Value ignored, precise(1);
    gml::mp_grid_clear_all(ignored.out(), grid);
    for (ObjectId blocker : {ObjectId::object_980, ObjectId::objWall, ObjectId::object_2322}) {
        Value object(ToIndex(blocker));
        gml::mp_grid_add_instances(ignored.out(), grid, object.get(), precise.get());
    }
}

// The character is placed in the doorway, lets go of its items, stops
// obeying input and holds sprite 1642.
void ambush_take_over(GMLInstance* character, GMLInstance* door)
{
    set(character, Builtin::image_speed, 0);
    set(character, VariableId::control_enabled, 0);
    set(character, Builtin::x, get(door, Builtin::x) + kAmbushHoldX);
    set(character, Builtin::y, get(door, Builtin::y) + kAmbushHoldY);
    set(character, Builtin::image_index, 0);
    set(character, VariableId::aim_enabled, 0);
    set(character, VariableId::body_yscale_factor, 1);
    // Comes before sprite_index is replaced below, so the character still has its earlier sprite
    // when its items are spawned.
    with_object(ObjectId::objPlayerParent, [](GMLInstance* holder) { spawn_items_for_sprite(holder); });
    set(character, Builtin::sprite_index, ToIndex(SpriteId::sprite_1642));
    set(character, VariableId::facing, kAmbushHoldFacing);
    // Only the character and the door are passed in, so the scene is looked up here. Moving to
    // phase 1 is what keeps the takeover from running again.
    if (GMLInstance* scene = first_instance(ObjectId::objAmbushScene)) ambush_set_phase(scene, 1);
    set(character, VariableId::leg_frame, 0);
    ambush_rebuild_grid();
}

void ambush_wait_for_doorway()
{
    if (!ambush_level_cleared()) return;
    // The door is tested 4 pixels lower than it stands, so the character counts as touching it
    // while still just below.
    with_object(ObjectId::objSwingDoorA, [](GMLInstance* door) {
        if (!ambush_scene_door(door)) return;
        const double doorX = get(door, Builtin::x);
        if (!place_meeting_at(door, doorX, get(door, Builtin::y) + kAmbushDoorwayBelow, ObjectId::objPlayerWithUseKey))
            return;
        GMLInstance* player = first_instance(ObjectId::objPlayerParent);
        GMLInstance* character = first_instance(ObjectId::objPlayerWithUseKey);
        // The touch is tested against objPlayerWithUseKey and the x is read from the first
        // objPlayerParent, so both must exist.
        if (player == nullptr || character == nullptr) return;
        const double x = get(player, Builtin::x);
        // With the door at 640, x must lie between 655 and 659, both excluded. The takeover then
        // sets it to 656, so the character shifts by less than three pixels sideways.
        if (x > doorX + kAmbushDoorwayLeft && x < doorX + kAmbushDoorwayRight) ambush_take_over(character, door);
    });
}

// Advances the character's frame instead of the scene's own. Without the character the phase stays
// at 1 and nothing moves.
void ambush_held_pose(GMLInstance* self)
{
    GMLInstance* character = first_instance(ObjectId::objPlayerWithUseKey);
    if (character == nullptr) return;
    if (get(character, Builtin::image_index) < kAmbushHoldLastFrame) {
        ambush_add(character, Builtin::image_index, kAmbushFrameStep);
        return;
    }
    // The door stops being solid before the walk begins, so it does not block the character on its
    // way up.
    with_object(ObjectId::objSwingDoorA, [](GMLInstance* door) {
        if (ambush_scene_door(door)) set(door, Builtin::solid, 0);
    });
    ambush_set_phase(self, 2);
    set(character, Builtin::sprite_index, ToIndex(SpriteId::sprite_12));
}

// The body of the shot character falls back showing sprite 1640.
void ambush_body_switch()
{
    // Called in each step after phase 1, but the sprite test lets it act once per body: it needs
    // sprite 1598 and replaces it with 1640. Without that the speed would be set again in each
    // step.
    GMLInstance* body = first_instance(ObjectId::objDeadBody);
    if (body == nullptr || get(body, Builtin::sprite_index) != ToIndex(SpriteId::sprite_1598)) return;
    set(body, Builtin::speed, kAmbushBodySpeed);
    set(body, Builtin::sprite_index, ToIndex(SpriteId::sprite_1640));
    set(body, Builtin::image_yscale, 1);
}

void ambush_camera(GMLInstance* self)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    // Aims at the midpoint of the two: with the scene at x 600 and the player at 656, the camera
    // is sent to 628.
    qwv2::player::camera_follow(self, (get(self, Builtin::x) + get(player, Builtin::x)) / 2,
                                (get(self, Builtin::y) + get(player, Builtin::y)) / 2);
}

void ambush_knock_props()
{
    // Runs again in each step after frame 5, so a prop keeps its upward speed while it overlaps
    // the scene. Once clear, friction takes 0.25 a step from a speed of 2 and stops it after eight
    // steps.
    with_object(ObjectId::objKnockableProp, [](GMLInstance* prop) {
        if (!place_meeting_at(prop, get(prop, Builtin::x), get(prop, Builtin::y), ObjectId::objAmbushScene)) return;
        set(prop, Builtin::solid, 0);
        qwv2::props::set_vspeed(prop, kAmbushKnockSpeed);
        qwv2::props::set_friction(prop, kAmbushKnockFriction);
    });
}

// Two things run side by side: the scene's own frames, which set off the figure and the props, and
// the character's walk. Only the end of the walk moves on to phase 3, whatever frame the scene has
// reached.
void ambush_door_opens(GMLInstance* self)
{
    if (get(self, Builtin::image_index) < kAmbushDoorLastFrame)
        ambush_add(self, Builtin::image_index, kAmbushFrameStep);
    GMLInstance* figure = first_instance(ObjectId::objReactingFigure);
    // The sprite test makes this happen once, since sprite 1638 is replaced here; otherwise the
    // sound would start again in each step after frame 3.
    if (get(self, Builtin::image_index) > kAmbushPropFrame && figure != nullptr &&
        get(figure, Builtin::sprite_index) == ToIndex(SpriteId::sprite_1638)) {
        play_sound(ToIndex(SoundId::sndFinalCue));
        set(figure, Builtin::sprite_index, ToIndex(SpriteId::sprite_1632));
        set(figure, Builtin::image_index, 0);
    }
    if (get(self, Builtin::image_index) > kAmbushKnockFrame) {
        ambush_knock_props();
        GMLInstance* figureB = first_instance(ObjectId::object_977);
        if (figureB != nullptr && get(figureB, Builtin::image_index) < kAmbushFigureLastFrame)
            ambush_add(figureB, Builtin::image_index, kAmbushFrameStep);
        ambush_face_player(self);
    }
    GMLInstance* character = first_instance(ObjectId::objPlayerWithUseKey);
    if (character == nullptr) return;
    // One pixel up per step, so the length of the walk depends on how far below 304 the door
    // placed the character.
    if (get(character, Builtin::y) > kAmbushWalkTop) {
        set(character, Builtin::y, get(character, Builtin::y) - 1);
        ambush_add(character, Builtin::image_index, kAmbushWalkFrameStep);
        qwv2::story::add_to(character, VariableId::leg_frame, kAmbushFrameStep);
        set(character, VariableId::leg_direction, 90);
        GMLInstance* scene = first_instance(ObjectId::objAmbushScene);
        with_object(ObjectId::objPlayerWithUseKey, [scene](GMLInstance* walker) {
            // The upper body turns towards the scene by up to 10 degrees a step, while
            // leg_direction stays at 90 for the walk up.
            const double towards = ambush_direction_to(walker, scene);
            set(walker, VariableId::facing,
                angle_turn_towards(get(walker, VariableId::facing), towards, kAmbushTurnStep));
        });
    } else {
        ambush_set_phase(self, 3);
    }
}

// Carries on from the frame the door scene reached. From frame 8 the shot comes after about five
// steps and the phase ends after about ten.
void ambush_shoot_character(GMLInstance* self)
{
    if (get(self, Builtin::image_index) < kAmbushShotLastFrame) {
        ambush_add(self, Builtin::image_index, kAmbushFrameStep);
    } else {
        set(self, Builtin::image_index, 0);
        set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_1631));
        ambush_set_phase(self, 4);
    }
    // shots_fired keeps it to a single shot, although the frame stays at 9 or above for several
    // steps.
    if (get(self, Builtin::image_index) < kAmbushShotFrame || get(self, VariableId::shots_fired) != 0.0) return;
    Value ignored;
    music_stop(ignored.out());
    // Health is set to 0 directly, so the outcome does not wait for the bullet to arrive.
    if (GMLInstance* player = first_instance(ObjectId::objPlayerParent)) set(player, VariableId::health, 0);
    play_sound(ToIndex(SoundId::sound_18));
    set(self, VariableId::shots_fired, 1);
    const double angle = get(self, Builtin::image_angle);
    // The bullet starts 16 pixels ahead along the scene's angle: at 270 degrees that is 16 pixels
    // below it. create returns an id, which is what the setters below work on.
    const double bullet =
        create(get(self, Builtin::x) + gml::lengthdir_x(kAmbushMuzzle, angle),
               get(self, Builtin::y) + gml::lengthdir_y(kAmbushMuzzle, angle), ObjectId::objEnemyBullet);
    set(self, VariableId::bullet_id, bullet);
    set_direction(bullet, angle);
    set_speed(bullet, kAmbushBulletSpeed);
    // The drawn angle is set apart from the direction of travel, so both have to be given.
    set_image_angle(bullet, angle);
}

// Runs for one step only, since it moves to phase 5 straight away and ambush_walk then follows the
// path.
void ambush_plan_walk(GMLInstance* self)
{
    if (GMLInstance* player = first_instance(ObjectId::objPlayerParent)) {
        // Half a turn from the way the player faces. For an angle of 90, facing up, the goal lies
        // 12 pixels below the player.
        const double back = get(player, Builtin::image_angle) - 180;
        grid_path_to_near(self, get(self, VariableId::walk_path),
                          get(player, Builtin::x) + gml::lengthdir_x(kAmbushBehind, back),
                          get(player, Builtin::y) + gml::lengthdir_y(kAmbushBehind, back));
    }
    ambush_set_phase(self, 5);
}

void ambush_walk(GMLInstance* self)
{
    // path_position is exactly 1 at the path's end. The return keeps the new sprite's frame 0 from
    // being advanced in the same step, so the phases after it start from 0.
    if (get(self, Builtin::path_position) == 1.0) {
        Value ignored;
        gml::path_end(ignored.out(), self);
        set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_1630));
        set(self, Builtin::image_index, 0);
        ambush_set_phase(self, 6);
        return;
    }
    // Turns towards the direction of travel along the path, not towards the player, at most 10
    // degrees a step.
    qwv2::player::turn_image_angle(self, get(self, Builtin::direction), kAmbushTurnStep);
    ambush_add(self, Builtin::image_index, kAmbushWalkFrameStep);
}

// Runs for each dead body present. The offset is turned by the body's own angle, so a shot hits
// the same spot on the sprite however the body lies.
void ambush_fire_at_bodies(const AmbushShot& shot)
{
    with_object(ObjectId::objDeadBody, [&shot](GMLInstance* body) {
        const double angle = get(body, Builtin::image_angle);
        Value x(get(body, Builtin::x) + rotated_offset_x(shot.dx, shot.dy, angle));
        Value y(get(body, Builtin::y) + rotated_offset_y(shot.dx, shot.dy, angle));
        Value amount(1), direction(angle), ignored;
        spawn_shot_burst(ignored.out(), body, body, x.get(), y.get(), amount.get(), direction.get());
    });
}

void ambush_shoot_body(GMLInstance* self)
{
    ambush_face_player(self);
    for (const AmbushShot& shot : kAmbushShots) {
        // Shots are checked before the frame is advanced. If one step passes several thresholds,
        // the rows still fire in order, because each raises the count the next row asks for.
        if (get(self, Builtin::image_index) > shot.frameAbove && get(self, VariableId::shots_fired) == shot.count) {
            play_sound(ToIndex(SoundId::sound_18));
            qwv2::story::add_to(self, VariableId::shots_fired, 1);
            ambush_fire_at_bodies(shot);
        }
    }
    if (get(self, Builtin::image_index) < kAmbushBodyLastFrame) {
        ambush_add(self, Builtin::image_index, kAmbushFrameStep);
    } else {
        // The last shot comes after frame 33, so about 15 steps of animation remain before this.
        // The timer set below belongs to the phases that follow.
        ambush_set_phase(self, 9);
        set(self, VariableId::wait_timer, kAmbushLastWait);
    }
    // Copies the frame after it has been advanced, so the player's sprite and the scene's run in
    // step.
    if (GMLInstance* player = first_instance(ObjectId::objPlayerParent))
        set(player, Builtin::image_index, get(self, Builtin::image_index));
}

}  // namespace

void objAmbushScene_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    // With image_speed at 0, the frame changes only where a phase handler advances it, which the
    // frame thresholds depend on.
    ambush_set_phase(self, 0);
    Value path;
    // Creates an empty path whose index is kept in walk_path; ambush_plan_walk hands it over to be
    // filled.
    gml::path_add(path.out());
    set(self, VariableId::walk_path, path.Number());
    set(self, VariableId::shots_fired, 0);
    set(self, Builtin::image_angle, 270);
    with_object(ObjectId::objKnockableProp, [](GMLInstance* prop) { set(prop, Builtin::image_index, 0); });
    set(self, VariableId::music_volume, 1);
    set(self, VariableId::scene_done, 0);
    set(self, VariableId::scroll_offset, 0);
    set(self, VariableId::scroll_speed, 0);
    set(self, VariableId::marker_bob_angle, 0);
}

// Each test reads the phase again and they stand in rising order, so a phase that ends hands over
// within the same step. When the held pose sets 2, the body switch, the camera and the door scene
// all run at once. Reordering the tests would delay such handovers by a step.
void objAmbushScene_Step(GMLInstance* self, GMLInstance*)
{
    if (ambush_phase(self) == 0) ambush_wait_for_doorway();
    if (ambush_phase(self) == 1) ambush_held_pose(self);
    if (ambush_phase(self) > 1) ambush_body_switch();
    if (ambush_phase(self) > 1 && ambush_phase(self) < 10) ambush_camera(self);
    if (ambush_phase(self) == 2) ambush_door_opens(self);
    if (ambush_phase(self) == 3) ambush_shoot_character(self);
    if (ambush_phase(self) == 4) ambush_plan_walk(self);
    if (ambush_phase(self) == 5) ambush_walk(self);
    if (ambush_phase(self) == 6) {
        // The phase changes in the same step, so the dialogue is started once. The test below
        // follows at once and relies on the dialogue already counting as running; otherwise the
        // talk would be passed over.
        qwv2::player::start_dialogue(self, 0);
        ambush_set_phase(self, 7);
    }
    if (ambush_phase(self) == 7) {
        ambush_face_player(self);
        if (!qwv2::player::dialogue_running()) ambush_set_phase(self, 8);
    }
    if (ambush_phase(self) == 8) ambush_shoot_body(self);
    // Phase 10 is entered here only in room 79; in other rooms this line leaves phase 9 as it is.
    if (ambush_phase(self) == 9 && current_room() == ToIndex(RoomId::room_79)) ambush_set_phase(self, 10);
    // Called in each step whatever the phase, and last, so it sees the phase the handlers above
    // have just set.
    qwv2::cards::ambush_exit_phases(self);
}

void objAmbushScene_Draw(GMLInstance* self, GMLInstance* other)
{
    // The parent's draw; an object without a parent is drawn as the placed
    // objects draw themselves, so the scene's actor is seen.
    if (object_parent(ToIndex(ObjectId::objAmbushScene)) >= 0) {
        Value object(ToIndex(ObjectId::objAmbushScene)), type(gml::kEventDraw), subtype(0);
        gml::event_inherited(self, other, object.get(), type.get(), subtype.get());
    } else {
        draw_self_shadowed_handler(self, other);
    }
    // Uses the same test as the takeover, so the marker appears only when the doorway can actually
    // start the scene.
    if (!ambush_level_cleared()) return;
    // Four degrees per draw make one bob last 90 draws.
    qwv2::story::add_to(self, VariableId::marker_bob_angle, kAmbushBobStep);
    const double bob = get(self, VariableId::marker_bob_angle);
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // Sprite 1642 is the one ambush_take_over gives the character, so it tells that the held pose
    // is on.
    const bool takenOver = player != nullptr && get(player, Builtin::sprite_index) == ToIndex(SpriteId::sprite_1642);
    with_object(ObjectId::objSwingDoorA, [takenOver, bob](GMLInstance* door) {
        if (!ambush_scene_door(door)) return;
        if (takenOver) {
            set(door, VariableId::door_flag, 1);
            return;
        }
        // lengthdir_x is used as a cosine here: the marker moves between 6 and 10 pixels below the
        // door's y, so at y 200 it swings from 206 to 210.
        draw_marker_sprite(kAmbushMarkerFrame, get(door, Builtin::x) + kAmbushMarkerX,
                           get(door, Builtin::y) + kAmbushMarkerY + gml::lengthdir_x(kAmbushMarkerBob, bob), 0);
    });
}
