/*
 * Runs a scene in which the player changes from one character to another and back, as a state
 * machine held in the director's scene_state. Reaching a mark starts a long animation, after which
 * the player instance is replaced by a still figure and a new player appears at the swap marker.
 * The new player talks to the figure, works through two interact points, and talks to the figure
 * again at its new place. When that talk is over the level exit opens and the roles are exchanged
 * once more. Player and figure are destroyed and recreated on the way, so pointers to them must be
 * fetched again after a swap.
 */
#include "Software/Code/scenes/story_directors/CharacterSwapDirector.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/characters/PlayerHold.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace talk_character_swap_director {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::characters;
using namespace qwv2::talkers;

constexpr double kMarkX = 400;
constexpr double kMarkY = 112;
constexpr double kFrameStep = 0.2;
// Frames of the long animation at which a sound is played.
constexpr double kSoundFrames[] = {3, 9, 13, 20};
// The x range comes first, 384 to 512, then the y range, 160 to 288; the place move_figure gives
// the figure, (496, 208), lies inside.
constexpr StrictRect kZone{384, 512, 160, 288};

double state_of(gml::GMLInstance* self) { return get(self, VariableId::scene_state); }

// Clears both flags together; whoever calls this depends on a later state, or on
// second_character_settles, to set them again.
void hold(gml::GMLInstance* p)
{
    set(p, VariableId::control_enabled, 0);
    set(p, VariableId::actions_enabled, 0);
}

// State 0: waits for the player to come near the mark, then freezes and poses them for the
// animation.
void at_the_mark(gml::GMLInstance* self, gml::GMLInstance* p)
{
    // A player at (408, 120) is about 11.3 away and is caught; one at (409, 120) is about 12.04
    // away and is not.
    if (gml::point_distance(x_of(p), y_of(p), kMarkX, kMarkY) >= 12) return;
    hold(p);
    set(p, VariableId::aim_direction, 180);
    set(p, Builtin::sprite_index, ToIndex(SpriteId::sprite_2794));
    set(p, Builtin::image_index, 0);
    set(p, Builtin::y, kMarkY);
    set(p, VariableId::step_cycle, 0);
    // Only y was snapped to the mark; x is settled by sliding left, direction 180, for at most 32
    // pixels until something solid is touched. The y write has to come first so that the slide
    // runs along the right row.
    with_object(ObjectId::objPlayerParent, [](gml::GMLInstance* i) {
        Value direction(180), most(32), ignored;
        gml::move_contact_solid(ignored.out(), i, i, direction, most);
    });
    set(self, VariableId::scene_state, 1);
}

// State 1: plays the animation by hand, then swaps the instances. The player passed in is
// destroyed in the swap, so the caller must not use its old pointer afterwards.
void long_animation(gml::GMLInstance* self, gml::GMLInstance* p)
{
    const double frame = get(p, Builtin::image_index);
    // From frame 0 at 0.2 a step this branch lasts about 115 steps.
    if (frame < 23) {
        const double now = frame + kFrameStep;
        set(p, Builtin::image_index, now);
        // Repeated additions of 0.2 need not land exactly on 3 or 9, so the step size goes to the
        // helper along with the frame instead of testing for equality.
        for (double f : kSoundFrames)
            if (passed_frame(now, kFrameStep, f)) play_sound(ToIndex(SoundId::sound_24));
        return;
    }
    // The old player leaves a figure at the same spot and angle. Its sprite matters later, because
    // swap_back recognises the first character's figure by it.
    with_object(ObjectId::objPlayerParent, [](gml::GMLInstance* i) {
        const double figure = create(x_of(i), y_of(i), ObjectId::objDoorPusher);
        set(i, VariableId::linked_instance, figure);
        // Creation may yield no live instance, so the figure is posed only if the id resolves.
        if (gml::GMLInstance* f = instance_of(figure)) {
            set(f, Builtin::sprite_index, ToIndex(SpriteId::sprPreviewInspector));
            set(f, Builtin::image_angle, get(i, VariableId::aim_direction));
            set(f, Builtin::image_speed, 0);
        }
        // Last in the loop body, since position and aim are read from this instance above.
        gml::instance_destroy(i);
    });
    // Runs after the old players are gone, so the loop above cannot catch the walker made here.
    // The marker's image_angle becomes the new player's aim.
    with_object(ObjectId::objSwapMarker, [](gml::GMLInstance* marker) {
        const double made = create(x_of(marker), y_of(marker), ObjectId::objPlayerWalker);
        set(marker, VariableId::linked_instance, made);
        if (gml::GMLInstance* c = instance_of(made)) {
            set(c, Builtin::sprite_index, ToIndex(SpriteId::sprite_2790));
            set(c, VariableId::aim_direction, get(marker, Builtin::image_angle));
        }
        gml::instance_destroy(marker);
    });
    set(self, VariableId::scene_state, 2);
}

// States 2 to 4: within 40 pixels of the figure the player is held and turned to it, and the
// dialogue is asked for on each such step.
void first_talk(gml::GMLInstance* self, gml::GMLInstance* p, gml::GMLInstance* figure)
{
    if (gml::point_distance(x_of(p), y_of(p), x_of(figure), y_of(figure)) >= 40) return;
    hold(p);
    face_player_toward(p, x_of(figure), y_of(figure));
    // State plus -2 gives 0 to 2 for states 2 to 4, and the -4 in zone_talk gives 3 to 9 for
    // states 7 to 13, so the two ranges join without a gap. The state variable is passed along
    // because no other code here takes it from 2 to 5.
    start_next_dialogue(self, talk(), VariableId::scene_state, -2);
}

// State 5: returns control once the talk is over, then enables the interact points in order, B
// before A.
void switch_points_on(gml::GMLInstance* self, gml::GMLInstance* p)
{
    // The caller does not check the player for this state, so the null test is needed here.
    if (!dialogue_running() && p != nullptr) {
        set(p, VariableId::control_enabled, 1);
        set(p, VariableId::actions_enabled, 1);
    }
    // While a point B remains, the state stays at 5 and this runs again each step; point A is
    // enabled only when no B is left.
    if (exists(ObjectId::objSceneInteractPointB)) {
        with_object(ObjectId::objSceneInteractPointB, [](gml::GMLInstance* i) { set(i, VariableId::trigger_mode, 1); });
        return;
    }
    with_object(ObjectId::objSceneInteractPointA, [](gml::GMLInstance* i) { set(i, VariableId::trigger_mode, 1); });
    set(self, VariableId::scene_state, 6);
}

// Called in every state, but acts only while the player shows sprite_2789. Its last act is to
// change that sprite, so it gives control back once and then goes idle.
void second_character_settles(gml::GMLInstance* p)
{
    if (get(p, Builtin::sprite_index) != ToIndex(SpriteId::sprite_2789)) return;
    const double frame = get(p, Builtin::image_index);
    // With 10 frames the index is advanced while it is below 9, so the last frame is reached
    // before the sprite changes.
    if (frame < qwv2::props::sprite_frames(get(p, Builtin::sprite_index)) - 1) {
        set(p, Builtin::image_index, frame + kFrameStep);
        return;
    }
    set(p, Builtin::sprite_index, ToIndex(SpriteId::sprite_2790));
    set(p, Builtin::image_index, 0);
    set(p, VariableId::control_enabled, 1);
    set(p, VariableId::actions_enabled, 1);
}

// State 6: once point A is gone, the figure is moved to its second place and turned toward
// object_2198, which is made visible.
void move_figure(gml::GMLInstance* self, gml::GMLInstance* figure)
{
    gml::GMLInstance* lamp = first_instance(ObjectId::object_2198);
    // All conditions are tested before the first write, so the move happens as a whole or is tried
    // again next step.
    if (exists(ObjectId::objSceneInteractPointA) || figure == nullptr || lamp == nullptr) return;
    set(self, VariableId::scene_state, 7);
    set(figure, Builtin::x, 496);
    set(figure, Builtin::y, 208);
    set(figure, Builtin::image_angle, gml::point_direction(496, 208, x_of(lamp), y_of(lamp)));
    set(figure, Builtin::sprite_index, ToIndex(SpriteId::sprite_3901));
    set(lamp, Builtin::visible, 1);
    with_object(ObjectId::objSwingDoorB, [](gml::GMLInstance* door) {
        set(door, Builtin::solid, 0);
        // Every objSwingDoorB stops being solid, but only one at y 96 and right of x 360 is also
        // turned: a door at (400, 96) is, one at (360, 96) is not.
        if (y_of(door) == 96 && x_of(door) > 360) set(door, Builtin::image_angle, -30);
    });
}

// States 7 to 13: while the player is inside the zone, each step holds them, animates and turns
// the figure, moves the camera and asks for the next dialogue.
void zone_talk(gml::GMLInstance* self, gml::GMLInstance* p, gml::GMLInstance* figure)
{
    // The edges do not count: a player at x 384 exactly is still outside.
    if (!strictly_inside(kZone, x_of(p), y_of(p))) return;
    hold(p);
    set(p, VariableId::step_cycle, 0);
    const double frame = get(figure, Builtin::image_index);
    // From frame 0 the animation takes 32 steps at 0.25. The sprite test is needed because the
    // other branch resets the frame to 0, which on its own would start the count again.
    if (frame < 8 && get(figure, Builtin::sprite_index) == ToIndex(SpriteId::sprite_3901)) {
        set(figure, Builtin::image_index, frame + 0.25);
    } else {
        set(figure, Builtin::sprite_index, ToIndex(SpriteId::sprPreviewInspector));
        set(figure, Builtin::image_index, 0);
    }
    // The figure turns gradually: at 2.5 degrees a step a quarter turn takes 36 steps, whereas the
    // player is turned by its own helper.
    const double toward = gml::point_direction(x_of(figure), y_of(figure), x_of(p), y_of(p));
    set(figure, Builtin::image_angle, angle_turn_towards(get(figure, Builtin::image_angle), toward, 2.5));
    face_player_toward(p, x_of(figure), y_of(figure));
    // The 64 is added before halving, so the aim lies 32 pixels right of the midpoint: with x 420
    // and 496 it is 490 instead of 458.
    pull_camera(self, (x_of(p) + x_of(figure) + 64) / 2, (y_of(p) + y_of(figure)) / 2);
    start_next_dialogue(self, talk(), VariableId::scene_state, -4);
}

// State 14, after the last talk: the second character becomes a figure and the first one's figure
// becomes the player. State 15 has no branch in the step, so this runs once.
void swap_back(gml::GMLInstance* self)
{
    set(self, VariableId::scene_state, 15);
    set_global(GlobalSlot::level_exit_open, 1);
    // This figure copies the player's current sprite and frame, unlike the first swap, which gives
    // a fixed sprite.
    with_object(ObjectId::objPlayerParent, [](gml::GMLInstance* i) {
        const double figure = create(x_of(i), y_of(i), ObjectId::objDoorPusher);
        set(i, VariableId::linked_instance, figure);
        if (gml::GMLInstance* f = instance_of(figure)) {
            set(f, Builtin::sprite_index, get(i, Builtin::sprite_index));
            set(f, Builtin::image_index, get(i, Builtin::image_index));
            set(f, Builtin::image_angle, get(i, VariableId::aim_direction));
            set(f, Builtin::image_speed, 0);
        }
        gml::instance_destroy(i);
    });
    // The figure just made is also an objDoorPusher, so this loop can meet it; players must be
    // turned into figures first and figures into players second.
    with_object(ObjectId::objDoorPusher, [](gml::GMLInstance* f) {
        const double sprite = get(f, Builtin::sprite_index);
        // These two sprites are the ones the first character's figure wears, so other figures,
        // such as the second character's, are left alone.
        if (sprite != ToIndex(SpriteId::sprPreviewInspector) && sprite != ToIndex(SpriteId::sprite_3901)) return;
        const double made = create(x_of(f), y_of(f), ObjectId::objPlayerTurner);
        set(f, VariableId::linked_instance, made);
        if (gml::GMLInstance* c = instance_of(made)) set(c, VariableId::aim_direction, get(f, Builtin::image_angle));
        gml::instance_destroy(f);
    });
}

}  // namespace talk_character_swap_director

// Each test reads the state afresh, so a handler that advances it can let a later one run within
// the same step; the order of the calls follows the order of the scene.
void objCharacterSwapDirector_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_character_swap_director;
    gml::GMLInstance* p = player();
    gml::GMLInstance* figure = first_instance(ObjectId::objDoorPusher);
    if (state_of(self) == 0 && p != nullptr) at_the_mark(self, p);
    if (state_of(self) == 1 && p != nullptr) long_animation(self, p);
    // long_animation may just have destroyed the player and created the figure, so both are looked
    // up again before anything below uses them.
    p = player();
    figure = first_instance(ObjectId::objDoorPusher);
    if (state_of(self) >= 2 && state_of(self) < 5 && p != nullptr && figure != nullptr) first_talk(self, p, figure);
    if (state_of(self) == 5) switch_points_on(self, p);
    if (p != nullptr) second_character_settles(p);
    if (state_of(self) == 6) move_figure(self, figure);
    if (state_of(self) >= 7 && state_of(self) < 14 && p != nullptr && figure != nullptr) zone_talk(self, p, figure);
    // The talk that led to state 14 may still be on screen, so the swap waits until no dialogue is
    // running.
    if (state_of(self) == 14 && !dialogue_running()) swap_back(self);
}
