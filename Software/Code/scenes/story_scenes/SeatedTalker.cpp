/*
 * Runs a seated character's scene through one state counter. Values 0 to 6 name the next dialogue
 * to start, 7 waits for the last one to end, 8 is standing up and 9 is walking to the player. Step
 * reads the state afresh before the later stages, so the release and the first standing step fall
 * within one step. The player is looked up once per step and handed to the helpers. Draw goes by
 * the current sprite, not the state, when it decides whether legs are needed.
 */
#include "Software/Code/scenes/story_scenes/SeatedTalker.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/scenes/story_scenes/ExitSupport.h"
#include "Software/Code/scenes/story_scenes/PlayerFreeze.h"
#include "Software/Code/kit/sound/SceneMusic.h"
#include "Software/Code/scenes/story_scenes/SceneSupport.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The area the player walks into (strict bounds).
constexpr double kTalkerAreaLeft = 256.0;
constexpr double kTalkerAreaRight = 380.0;
constexpr double kTalkerAreaTop = 336.0;
constexpr double kTalkerLastDialogueState = 7.0;
constexpr double kTalkerStandingState = 8.0;
constexpr double kTalkerWalkingState = 9.0;
constexpr double kTalkerWalkTop = 1.5;

bool talker_sprite_is(GMLInstance* self, SpriteId sprite)
{
    return get(self, Builtin::sprite_index) == ToIndex(sprite);
}

double talker_toward(GMLInstance* self, GMLInstance* player)
{
    return gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), get(player, Builtin::x),
                                get(player, Builtin::y));
}

// The swinging doors turned shut; solid once exactly shut, never swinging.
void talker_shut_door(GMLInstance* door)
{
    qwv2::player::turn_image_angle(door, 0.0, 10.0);
    if (get(door, Builtin::image_angle) == 0.0) set(door, Builtin::solid, 1.0);
    set(door, VariableId::swing_speed, 0.0);
}

// The frames while a dialogue is up: up to 3 during dialogue 0, back to 0
// (and the seated sprite) during the others.
void talker_animate(GMLInstance* self)
{
    const double frame = get(self, Builtin::image_index);
    // The state is raised as a dialogue starts, so 1 means that dialogue 0 is up.
    if (get(self, VariableId::state) == 1.0) {
        if (frame < 3.0) set(self, Builtin::image_index, frame + 0.2);
        return;
    }
    if (frame > 0.0) set(self, Builtin::image_index, frame - 0.2);
    // The negated test also catches a frame slightly below 0, as repeated steps of 0.2 need not
    // land on it exactly.
    if (!(get(self, Builtin::image_index) > 0.0)) set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_3343));
}

void talker_conversation(GMLInstance* self, GMLInstance* player)
{
    const double px = get(player, Builtin::x);
    const double py = get(player, Builtin::y);
    // Edge values are outside: x 256 fails, 257 passes. There is no lower edge, so any y beyond
    // 336 counts. The test is made on every step of the talk, so the next dialogue also needs the
    // player inside.
    if (!(px > kTalkerAreaLeft && px < kTalkerAreaRight && py > kTalkerAreaTop)) return;
    // scene_track lets the track and the sound start once, while the freeze, doors and camera
    // below are renewed on each step.
    if (get(self, VariableId::scene_track) == 0.0) {
        qwv2::story::change_track(self, "\\Feathers.mp3");
        play_sound(ToIndex(SoundId::sound_7));
        set(self, VariableId::scene_track, 1.0);
    }
    qwv2::story::freeze_player();
    // The A doors are B's children, so they are visited by both walks.
    with_object(ObjectId::objSwingDoorB, talker_shut_door);
    // An A door thus gets two turn calls in one step, where other B doors get one.
    with_object(ObjectId::objSwingDoorA, talker_shut_door);
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    // Aims at the midpoint of the two: a talker at (300, 300) and a player at (320, 400) give
    // (310, 350).
    qwv2::player::camera_follow(self, (x + px) / 2.0, (y + py) / 2.0);
    set(player, VariableId::dir, gml::point_direction(px, py, x, y));
    if (qwv2::player::dialogue_running()) {
        talker_animate(self);
        return;
    }
    const double state = get(self, VariableId::state);
    // State n starts dialogue n and becomes n + 1. State 6 starts dialogue 6 and becomes 7, after
    // which Step no longer calls this function.
    qwv2::player::start_dialogue(self, state);
    set(self, VariableId::state, state + 1.0);
}

void talker_give_back(GMLInstance* self, GMLInstance* player)
{
    if (get(self, VariableId::state) != kTalkerLastDialogueState || qwv2::player::dialogue_running()) return;
    // A talker not yet back in the seated sprite enters it at frame 3, which leaves about five
    // steps of standing up before the limit of 4; from frame 0 it takes about twenty.
    if (!talker_sprite_is(self, SpriteId::sprite_3343)) {
        set(self, Builtin::image_index, 3.0);
        set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_3343));
    }
    qwv2::story::release_player();
    set(self, VariableId::state, kTalkerStandingState);
}

void talker_stand_up(GMLInstance* self, GMLInstance* player)
{
    qwv2::player::push_props_meeting(ObjectId::objKnockableProp, ObjectId::objSeatedTalker,
                                     qwv2::player::PushAxis::Across, -1.0, 0.15);
    // Each step below frame 4 also moves the talker 0.35 to the left, about 7 pixels in all when
    // it starts from frame 0.
    if (qwv2::story::play_frames_to(self, 0.2, 4.0)) {
        set(self, Builtin::x, get(self, Builtin::x) - 0.35);
        return;
    }
    set(self, VariableId::state, kTalkerWalkingState);
    // Without a player the talker keeps its angle, and the walking state then waits in Step until
    // there is one.
    if (player != nullptr) set(self, Builtin::image_angle, talker_toward(self, player));
    set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_3344));
}

void talker_walk(GMLInstance* self, GMLInstance* player)
{
    // The push of 0.5 is added to the present motion, so the talker bends towards a moving player
    // instead of turning at once.
    Value direction(talker_toward(self, player)), push(0.5);
    gml::motion_add(self, direction, push);
    // The cap has to come before speed is read for the frames: at 1.5 the body gains 0.1125 a step
    // and the legs 0.225.
    if (get(self, Builtin::speed) > kTalkerWalkTop) set(self, Builtin::speed, kTalkerWalkTop);
    set(self, Builtin::image_angle, get(self, Builtin::direction));
    const double speed = get(self, Builtin::speed);
    set(self, Builtin::image_index, get(self, Builtin::image_index) + speed * 0.075);
    qwv2::story::add_to(self, VariableId::legs_index, speed * 0.15);
    if (!place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent)) return;
    // The callback captures nothing and finds the talker through its object to get the facing
    // angle, so the talker may be destroyed only after this walk has ended.
    with_object(ObjectId::objPlayerParent, [](GMLInstance* character) {
        const double made =
            create(get(character, Builtin::x), get(character, Builtin::y), ObjectId::objClickToRiseSceneDouble);
        set(character, VariableId::created_instance, made);
        if (GMLInstance* talker = first_instance(ObjectId::objSeatedTalker))
            set_image_angle(made, gml::point_direction(get(character, Builtin::x), get(character, Builtin::y),
                                                       get(talker, Builtin::x), get(talker, Builtin::y)));
        gml::instance_destroy(character);
    });
    gml::instance_destroy(self);
}

void talker_draw_pair(GMLInstance* self, double offset, double colour, double alpha, bool walking)
{
    qwv2::props::SpriteDraw body = qwv2::props::self_sprite_draw(self);
    body.x += offset;
    body.y += offset;
    body.colour = colour;
    body.alpha = alpha;
    if (walking) {
        // Copied after offset, colour and alpha are set, so the legs match the body in both
        // passes. They are drawn first and lie under it.
        qwv2::props::SpriteDraw legs = body;
        legs.sprite = get(self, VariableId::legs_sprite);
        legs.frame = get(self, VariableId::legs_index);
        legs.angle = get(self, Builtin::direction);
        qwv2::props::draw_sprite_with(legs);
        body.angle = get(self, VariableId::dir);
    }
    qwv2::props::draw_sprite_with(body);
}

}  // namespace

void objSeatedTalker_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::state, 0.0);
    set(self, VariableId::legs_index, 0.0);
    set(self, VariableId::scene_track, 0.0);
}

void objSeatedTalker_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The scene reads the player in nearly every block: without one it
    // waits (the standing-up, which reads it only to turn, goes on).
    GMLInstance* player = qwv2::story::scene_player();
    // One read chooses between talk and release, so the step that starts dialogue 6 does not also
    // test for its end.
    if (get(self, VariableId::state) < kTalkerLastDialogueState) {
        if (player != nullptr) talker_conversation(self, player);
    } else if (player != nullptr) {
        talker_give_back(self, player);
    }
    if (get(self, VariableId::state) == kTalkerStandingState) talker_stand_up(self, player);
    if (get(self, VariableId::state) == kTalkerWalkingState && player != nullptr) talker_walk(self, player);
}

void objSeatedTalker_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const bool walking = talker_sprite_is(self, SpriteId::sprite_3344);
    if (walking) {
        set(self, VariableId::legs_sprite, ToIndex(SpriteId::sprite_3346));
        set(self, VariableId::dir, get(self, Builtin::image_angle));
    }
    // The shadow goes first, one pixel right and down in black at half alpha, so the normal pass
    // covers it. Both passes read legs_sprite and dir, which must be set by now.
    talker_draw_pair(self, 1.0, 0.0, 0.5, walking);
    const qwv2::props::SpriteDraw own = qwv2::props::self_sprite_draw(self);
    talker_draw_pair(self, 0.0, own.colour, own.alpha, walking);
}
