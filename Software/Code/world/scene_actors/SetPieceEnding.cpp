/*
 * Waits for a set piece to be cleared, then runs its closing sequence in two phases held in
 * scene_state. In phase 0 a countdown runs while no targets are left; begin_ending then does the
 * one-time work and sets phase 1. From that same step on, ending_step moves the view, slows the
 * transition and raises the music. The scroll and volume values it works on are kept on the
 * instance and start at zero in the create.
 */
#include "Software/Code/world/scene_actors/SetPieceEnding.h"

#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "Software/Code/world/scene_actors/SetPieceTargets.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

constexpr double kEndingWaitSteps = 60;
constexpr double kScrollGain = 0.01;
constexpr double kTransitionHold = 14.5;
constexpr double kFadeStep = 0.005;

void ending_music_fraction(GMLInstance* self, double fraction)
{
    Value f(fraction), ignored;
    set_music_volume_relative(ignored.out(), self, self, f);
}

void begin_ending(GMLInstance* self, GMLInstance* other)
{
    // The old next_room has to be saved first, since the last line of this function overwrites it.
    set_global(GlobalSlot::saved_next_room, global_number(GlobalSlot::next_room));
    Value time, ignored;
    level_time_ms(time.out());
    set_global(GlobalSlot::level_end_time, time.Number());
    level_timer_stop(ignored.out());
    set(self, VariableId::view_top_start, gml::room_array_number(gml::kViewYView, 0));
    set(self, VariableId::scene_state, 1.0);
    Value track("\\Ashfall.mp3");
    music_change_track(self, other, track);
    // Matches the zero music_level set at creation, from which the fade-in starts.
    ending_music_fraction(self, 0);
    achievement10_check(self, other);
    if (GMLInstance* controller = first_instance(ObjectId::objGameController)) {
        set(controller, VariableId::transition_on, 1.0);
        set(controller, VariableId::transition_to_room, 1.0);
        set(controller, VariableId::transition_room, ToIndex(RoomId::room_67));
    }
    set_global(GlobalSlot::next_room, ToIndex(RoomId::room_212));
}

void ending_step(GMLInstance* self)
{
    double offset = get(self, VariableId::scroll_offset), speed = get(self, VariableId::scroll_speed);
    // The offset takes the speed from before this step's gain, so the first step moves nothing and
    // 100 steps give -49.5 pixels.
    offset += speed;
    speed -= kScrollGain;
    set(self, VariableId::scroll_offset, offset);
    set(self, VariableId::scroll_speed, speed);
    // The view is placed from its stored starting top, not from where it is now, so vertical moves
    // made elsewhere do not add up.
    gml::room_array_set(gml::kViewYView, 0, get(self, VariableId::view_top_start) + offset);
    if (GMLInstance* controller = first_instance(ObjectId::objGameController))
        set(controller, VariableId::transition_timer, get(controller, VariableId::transition_timer) + kTransitionHold);
    double fade = get(self, VariableId::music_level);
    if (fade < 1) fade += kFadeStep;
    // Repeated additions of 0.005 can land slightly above 1, so the level is capped before it is
    // used as a volume.
    if (fade > 1) fade = 1;
    set(self, VariableId::music_level, fade);
    ending_music_fraction(self, fade);
}

}  // namespace

void set_piece_ending_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::timer, kEndingWaitSteps);
    set(self, VariableId::scene_state, 0.0);
    set(self, VariableId::scroll_offset, 0.0);
    set(self, VariableId::scroll_speed, 0.0);
    set(self, VariableId::music_level, 0.0);
}

void set_piece_ending_step(GMLInstance* self, GMLInstance* other)
{
    // The timer goes down only in steps where the count is zero; if targets reappeared it would
    // pause, not start over.
    if (get(self, VariableId::scene_state) == 0 && qwv2::level_objects::set_piece_targets_left() == 0) {
        const double timer = get(self, VariableId::timer);
        if (timer > 0) set(self, VariableId::timer, timer - 1);
        else begin_ending(self, other);
    }
    // Tested separately, not as an else, so the first scroll and fade step runs in the step that
    // begins the ending.
    if (get(self, VariableId::scene_state) == 1) ending_step(self);
}
