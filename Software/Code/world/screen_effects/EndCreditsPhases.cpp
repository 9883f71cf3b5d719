/*
 * Advances the credits by one step using variables kept on the ending controller, and draws
 * nothing itself. While credit_leaving is 0 an entry slides in and waits out credit_timer; once it
 * is set the entry slides off to the left and the next one is placed off to the right. After the
 * last entry has waited, the arriving path runs the closing fade until the music, the bars and
 * credits_end_delay are all done. Slides are offsets from the resting place at 0, with three
 * quarters of the view width as the far end.
 */
#include "Software/Code/world/screen_effects/EndCreditsPhases.h"

#include <cmath>
#include <string>

#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/state/music/RestartMusic.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::end_credits {

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kLastEntry = 6;
constexpr double kSlideStep = 6;
constexpr double kArrived = 12;
constexpr double kHoldSteps = 480;
constexpr double kGapSteps = 40;
constexpr double kEndDelay = 180;
constexpr double kMusicFade = 0.0025;
constexpr double kClosedBars = 130;
constexpr const char* kClosingTrack = "\\Orbit.mp3";

void volume(gml::GMLInstance* self, gml::GMLInstance* other, double fraction)
{
    Value ignored;
    set_music_volume_relative(ignored.out(), self, other, Value(fraction));
}

// The music fades out, the last entry with it, and the bars close to 130;
// then the closing track starts at full level and the next room comes.
void last_phase(gml::GMLInstance* self, gml::GMLInstance* other, double w)
{
    if (get(self, VariableId::credits_music_volume) > 0) {
        set(self, VariableId::credits_music_volume, get(self, VariableId::credits_music_volume) - kMusicFade);
        volume(self, other, get(self, VariableId::credits_music_volume));
    }
    if (get(self, VariableId::credit_slide) > -(w * 0.75))
        set(self, VariableId::credit_slide, get(self, VariableId::credit_slide) - kSlideStep);
    if (get(self, VariableId::letterbox_height) < kClosedBars)
        set(self, VariableId::letterbox_height, get(self, VariableId::letterbox_height) + kBarGrowth);
    // The delay was set to 180 when the previous entry left, and it keeps falling below 0 while
    // the music or the bars lag. From level 1 the music needs about 400 steps, so it outlasts the
    // delay.
    if (get(self, VariableId::credits_end_delay) > 0 || get(self, VariableId::credits_music_volume) > 0 ||
        get(self, VariableId::letterbox_height) < kClosedBars) {
        set(self, VariableId::credits_end_delay, get(self, VariableId::credits_end_delay) - 1);
        return;
    }
    // The fade left the level at 0 or just below, so it is raised before the new track starts.
    volume(self, other, 1);
    Value folder;
    gml::value_set(folder.out(), &gml::working_directory_global());
    const Value track(folder.Text() + kClosingTrack);
    Value ignored;
    music_change_track(ignored.out(), self, other, track);
    gml::room_goto_next(ignored.out());
}

void arriving(gml::GMLInstance* self, gml::GMLInstance* other, double w)
{
    // Once the last entry has arrived this block stays shut; otherwise it would pull the slide
    // back to 0 while last_phase moves it left.
    if (get(self, VariableId::credits_last_shown) == 0) {
        const double slide = get(self, VariableId::credit_slide);
        // With a width of 800 an entry starts at 600, reaches 12 after 98 steps and snaps to 0 on
        // the 99th, all while credit_timer is already running down from 480.
        if (slide > kArrived) {
            set(self, VariableId::credit_slide, slide - kSlideStep);
        } else {
            // In this branch the slide is above 0 just on the step of arrival, so the flash is
            // raised once per entry.
            if (slide > 0) set(self, VariableId::name_flash, 1);
            set(self, VariableId::credit_slide, 0);
            if (get(self, VariableId::credit_entry) == kLastEntry) set(self, VariableId::credits_last_shown, 1);
        }
    }
    if (get(self, VariableId::credit_timer) > 0) {
        set(self, VariableId::credit_timer, get(self, VariableId::credit_timer) - 1);
    } else if (get(self, VariableId::credit_entry) < kLastEntry) {
        set(self, VariableId::credit_leaving, 1);
        set(self, VariableId::credits_end_delay, kEndDelay);
    } else {
        last_phase(self, other, w);
    }
}

void leaving(gml::GMLInstance* self, double w)
{
    // The timer is refilled on each sliding step, so the gap of 40 steps starts when the entry is
    // fully out.
    if (get(self, VariableId::credit_slide) > -(w * 0.75)) {
        set(self, VariableId::credit_timer, kGapSteps);
        set(self, VariableId::credit_slide, get(self, VariableId::credit_slide) - kSlideStep);
        return;
    }
    set(self, VariableId::credit_slide, -(w * 0.75));
    if (get(self, VariableId::credit_timer) > 0) {
        set(self, VariableId::credit_timer, get(self, VariableId::credit_timer) - 1);
        return;
    }
    set(self, VariableId::credit_timer, kHoldSteps);
    set(self, VariableId::credit_entry, get(self, VariableId::credit_entry) + 1);
    set(self, VariableId::credit_leaving, 0);
    set(self, VariableId::credit_slide, std::fabs(get(self, VariableId::credit_slide)));
}

}  // namespace

void entry_step(gml::GMLInstance* self, gml::GMLInstance* other, double viewWidth)
{
    if (get(self, VariableId::credit_leaving) == 0) arriving(self, other, viewWidth);
    else leaving(self, viewWidth);
}

}  // namespace qwv2::end_credits
