/*
 * Makes the second character of the talk scene idle, wait for one click and react to it. The idle
 * loop is a pair of events: the animation's end stops it and sets an alarm, and the alarm starts
 * it again. Both the pointer and the press depend on the director's scene_step being 11. The press
 * sets clicked, which the director reads to move on to step 12, and that in turn takes the pointer
 * away.
 */
#include "Software/Code/scenes/cutscenes/TalkSceneClickTarget.h"

#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/scenes/cutscenes/SceneTalk.h"
#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kClickTargetIdleSpeed = 0.125;
constexpr double kClickTargetPause = 100;
constexpr double kClickTargetReach = 48;
constexpr double kClickTargetLastFrame = 79;
constexpr double kClickTargetWaitState = 11;
constexpr double kClickTargetPointerLeft = 32;
constexpr double kClickTargetPointerSway = 4;

bool click_target_shows(GMLInstance* self, SpriteId sprite)
{
    return get(self, Builtin::sprite_index) == ToIndex(sprite);
}

// Whether the first talk scene director waits for the click (no director
// never does).
bool click_target_awaited()
{
    GMLInstance* director = first_instance(ObjectId::objTalkSceneDirector);
    return director != nullptr && get(director, VariableId::scene_step) == kClickTargetWaitState;
}

}  // namespace

void objTalkSceneClickTarget_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kClickTargetIdleSpeed);
    set(self, VariableId::clicked, 0);
    set(self, VariableId::pointer_phase, 0);
}

void objTalkSceneClickTarget_Alarm0(GMLInstance* self, GMLInstance*)
{
    // The director may have changed the sprite during the pause. It then advances the frames by
    // hand, and a running image_speed would add to that.
    if (click_target_shows(self, SpriteId::sprite_2228)) set(self, Builtin::image_speed, kClickTargetIdleSpeed);
}

void objTalkSceneClickTarget_AnimationEnd(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    // Other sprites stay stopped at their end, with no alarm to start them again.
    if (click_target_shows(self, SpriteId::sprite_2228)) qwv2::props::set_alarm(self, 0, kClickTargetPause);
}

void objTalkSceneClickTarget_GlobalLeftPress(GMLInstance* self, GMLInstance*)
{
    // A press during a dialogue does not count here, nor does any press after the first accepted
    // one.
    if (get(self, VariableId::clicked) == 1 || qwv2::dialogue::dialogue_shown() || !click_target_awaited()) return;
    GMLInstance* player = qwv2::dialogue::scene_player();
    if (player == nullptr) return;
    // The distance runs between the two origins, and exactly 48 px is already too far.
    if (!(gml::point_distance(get(self, Builtin::x), get(self, Builtin::y), get(player, Builtin::x),
                              get(player, Builtin::y)) < kClickTargetReach))
        return;
    set(self, VariableId::clicked, 1);
    play_sound(ToIndex(SoundId::sndFinalCue));
    // The director set this stage to 0 when the talk began.
    set_global(GlobalSlot::objective_stage, 1);
}

void objTalkSceneClickTarget_Step(GMLInstance* self, GMLInstance*)
{
    // The director leaves the long animation a little past frame 75, so the click plays about four
    // more frames, one per step, and stops at or just past 79.
    if (get(self, VariableId::clicked) == 1 && click_target_shows(self, SpriteId::sprite_2229) &&
        get(self, Builtin::image_index) < kClickTargetLastFrame)
        set(self, Builtin::image_index, get(self, Builtin::image_index) + 1);
}

void objTalkSceneClickTarget_Draw(GMLInstance* self, GMLInstance*)
{
    qwv2::dialogue::draw_shadowed(self);
    if (!click_target_awaited()) return;
    // The pointer moves between 36 and 28 px left of the character, and its phase advances only
    // while it is shown.
    const double sway = qwv2::dialogue::marker_bob(self, kClickTargetPointerSway);
    draw_marker_sprite(1, get(self, Builtin::x) - kClickTargetPointerLeft + sway, get(self, Builtin::y), 0);
}
