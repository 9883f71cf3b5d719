/*
 * Lays out the panorama's pieces, keeps new sparks and posts coming, and carries the screen from
 * darkness to the next room. Create places the pieces and sets the starting state, and Step adds a
 * spark a step and a post at intervals. The fades are meant for the object's Draw, so they count
 * drawn frames, while the hold alarm counts steps. fade_level and fading_out join the parts: the
 * level alone decides the fade colours, and fading_out picks the direction. Once the level has
 * fallen to 0, the next drawn frame asks for the new room, and the room end brings in its music.
 */
#include "Software/Code/scenes/scene_start/TransitionScreen.h"

#include <cmath>

#include "Software/Code/base/RoomOrMenuHome.h"
#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/kit/choices/RoomChoices.h"
#include "Software/Code/kit/draw/TitleCardParts.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr int kTransitionHoldSteps = 240;
constexpr int kTransitionFirstSparks = 32;
constexpr int kTransitionFirstPosts = 10;
constexpr double kTransitionPostSteps = 16;
constexpr double kTransitionFadeIn = 5;
constexpr double kTransitionFadeOut = 1.8;
constexpr double kTransitionClear = 180;

double transition_width() { return gml::value_number(&gml::room_width_global()); }
double transition_height() { return gml::value_number(&gml::room_height_global()); }

// A row of pieces placed by their column i, for i = 0 to
// ceil(room_width / spacing); loop_index counts the row and is left at its
// last count.
template <class Place>
void transition_row(gml::GMLInstance* self, double spacing, Place place)
{
    // A room 640 wide with spacing 160 gives 4, so columns 0 to 4 are placed, five pieces, and
    // loop_index ends at 5. A width that does not divide evenly is rounded up: 800 by 120 gives 7.
    const double last = std::ceil(transition_width() / spacing);
    for (double i = 0; i <= last; ++i) {
        set(self, VariableId::loop_index, i);
        place(i);
    }
    set(self, VariableId::loop_index, last + 1);
}

bool transition_music_allowed()
{
    Value allowed;
    room_feature_allowed(allowed.out(), nullptr, nullptr);
    return allowed.Number() > 0;
}

}  // namespace

void objTitleTransitionScreen_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double W = transition_width();
    const double H = transition_height();
    set(self, VariableId::dir, 0);
    // The hold counts from creation, so it includes the fade-in, which takes 180 / 5 = 36 drawn
    // frames.
    gml::instance_alarm_set_steps(self->alarms, 0, kTransitionHoldSteps);
    for (int i = 0; i < kTransitionFirstSparks; ++i) {
        // y is drawn in a statement of its own because C++ leaves the order of argument evaluation
        // open; this fixes the order of the random numbers, y before x.
        const double y = H / 2 + gml::random_real(48);
        create(gml::random_real(W), y, ObjectId::objTransitionSpark);
    }
    set(self, VariableId::fading_out, 0);
    set(self, VariableId::fade_level, 0);
    set(self, VariableId::post_countdown, kTransitionPostSteps);
    set(self, VariableId::loop_index, 0);
    for (int i = 0; i < kTransitionFirstPosts; ++i) {
        set(self, VariableId::loop_index, i);
        // The first ten posts stand 128 px apart, from x = 0 to 1152, whatever the room's width.
        create(128.0 * i, H / 2, ObjectId::objTransitionPost);
    }
    set(self, VariableId::loop_index, kTransitionFirstPosts);
    transition_row(self, 160, [H](double i) {
        // The row begins 160 px left of the room because the skyline pieces travel right as they
        // are drawn.
        create(160 * i - 160, H / 2 - 64, ObjectId::objSkylineFar);
        create(160 * i - 160, H / 2 - 64, ObjectId::objSkylineNear);
    });
    transition_row(self, 120, [H](double i) { create(120 * i, H - 52, ObjectId::objGroundStripNarrow); });
    transition_row(self, 240, [H](double i) { create(240 * i, H - 52, ObjectId::objGroundStripWide); });
    title_card_turn_skylines();
}

void objTitleTransitionScreen_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double H = transition_height();
    const double y = H / 2 + 3 + gml::random_real(48);
    create(gml::random_real(transition_width()), y, ObjectId::objTransitionSpark);
    // The countdown takes 16 steps to go from 16 to 0 and the post comes on the step after, so
    // posts follow one another every 17 steps.
    const double countdown = get(self, VariableId::post_countdown);
    if (countdown > 0) {
        set(self, VariableId::post_countdown, countdown - 1);
    } else {
        set(self, VariableId::post_countdown, kTransitionPostSteps);
        create(-64, H / 2, ObjectId::objTransitionPost);
    }
}

void transition_screen_fade_colours(gml::GMLInstance* self)
{
    // Level 0 makes both colours white, which is full darkness, and level 180 makes both black,
    // which leaves the picture clear. The soft colour falls from the start: at level 90 k is 0.5
    // and it is already half way to black, while the hard colour is still white.
    const double level = get(self, VariableId::fade_level);
    const double k = 0.5 * cosd(level) + 0.5;
    set(self, VariableId::fade_colour_soft, merge_colour(kBlack, merge_colour(kAqua, kWhite, k), k));
    // sind is 1 at 90, so the hard colour leaves white without a jump as the level passes 90, and
    // reaches black at 180.
    const double s = std::abs(sind(level));
    set(self, VariableId::fade_colour_hard,
        level > 90 ? merge_colour(kBlack, merge_colour(kBlue, kWhite, s), s) : kWhite);
}

void transition_screen_fades(gml::GMLInstance* self)
{
    const double level = get(self, VariableId::fade_level);
    const double fadingOut = get(self, VariableId::fading_out);
    // The level is raised before the box is drawn, so the first frame shows level 5, not 0. Once
    // at 180 no box is drawn until the fade-out.
    if (fadingOut == 0 && level < kTransitionClear) {
        set(self, VariableId::fade_level, std::min(level + kTransitionFadeIn, kTransitionClear));
        transition_screen_fade_colours(self);
        // The left edge clears first.
        const double soft = get(self, VariableId::fade_colour_soft);
        const double hard = get(self, VariableId::fade_colour_hard);
        title_card_fade_box(soft, hard, hard, soft);
    }
    if (fadingOut != 1) return;
    // This tests the level read on entry. The frame that brings it to 0 still draws its dark box,
    // and the room change waits for the next drawn frame.
    if (level > 0) {
        const double now = std::max(level - kTransitionFadeOut, 0.0);
        set(self, VariableId::fade_level, now);
        // The volume follows the new level: the first frame of a full fade-out asks for 178.2 /
        // 180 = 0.99.
        if (transition_music_allowed()) {
            Value ignored;
            set_music_volume_relative(ignored.out(), self, self, Value(now / kTransitionClear));
        }
        transition_screen_fade_colours(self);
        // The mirror of the fade-in: the left edge goes dark first.
        const double soft = get(self, VariableId::fade_colour_soft);
        const double hard = get(self, VariableId::fade_colour_hard);
        title_card_fade_box(hard, soft, soft, hard);
    } else {
        Value ignored;
        gml::room_goto(ignored.out(), Value(qwv2::room_or_menu_home(global(GlobalSlot::scene_room))));
    }
}

void objTitleTransitionScreen_RoomEnd(gml::GMLInstance* self, gml::GMLInstance*)
{
    Value ignored;
    // The wait comes before the track change, so the new music starts after the pause.
    gml::sleep(ignored.out(), Value(1000));
    if (transition_music_allowed()) music_change_track(self, self, global(GlobalSlot::scene_track));
}
