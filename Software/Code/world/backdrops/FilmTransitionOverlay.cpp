/*
 * Runs the whole transition from the draw event, with `closing` and `effect_fade_angle` as its
 * state. Opening raises the angle from 0 to 180, closing lowers it to 0, and the first draw that
 * finds it there pauses, changes the music and leaves the room. The sweep is a gradient taken away
 * from the screen: white hides it, black leaves it clear. The pause goes through replaceable
 * hooks, so it can run without real waiting.
 */
#include "Software/Code/world/backdrops/FilmTransitionOverlay.h"

#include <cmath>

#include "Software/Code/kit/choices/RoomChoices.h"
#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/state/music/RestartMusic.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "engine/system/TxProgram.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// Gives 36 draws for each full sweep. It divides 180 evenly, so the angle lands exactly on 180 and
// on 0.
constexpr double kSweepStep = 5;
constexpr int kPauseMs = 1000;
// The pause is slept in slices this long, a quit request checked between.
constexpr int kPauseSliceMs = 50;

void film_real_sleep(int milliseconds)
{
    Value ms(milliseconds), ignored;
    gml::sleep(ignored.out(), ms);
}

// Without a program instance this reports no quit, so the pause runs its full length.
bool film_real_quit_requested()
{
    TxProgram* program = TxProgram::GetInstance();
    return program != nullptr && program->IsQuitRequested();
}

constexpr FilmPauseHooks filmRealHooks{&film_real_sleep, &film_real_quit_requested};
const FilmPauseHooks* film_hooks = &filmRealHooks;

bool film_feature_allowed(gml::GMLInstance* self)
{
    Value allowed;
    room_feature_allowed(allowed.out(), self, self);
    return allowed.Number() > 0;
}

// The sweep's two edges from the phase; the closing sweep mirrors them.
void film_sweep(gml::GMLInstance* self, bool closing)
{
    const double angle = get(self, VariableId::effect_fade_angle);
    // k falls from 1 at angle 0 to 0 at 180, so the start colour goes from white to black. The end
    // colour stays white up to 90 and only then follows j down, so one edge clears well before the
    // other. At 90, k is 0.5 while the end is still fully white.
    const double k = gml::lengthdir_x(0.5, angle) + 0.5;
    // lengthdir_y is negative for angles between 0 and 180, since y grows downwards; the share has
    // to be positive.
    const double j = std::abs(gml::lengthdir_y(1, angle));
    const double start = merge_colour(kBlack, merge_colour(kAqua, kWhite, k), k);
    const double end = angle > 90 ? merge_colour(kBlack, merge_colour(kFuchsia, kWhite, j), j) : kWhite;
    set(self, VariableId::colour_start, start);
    set(self, VariableId::colour_end, end);
    // Swapping the edges makes the left side darken first when closing, just as it clears first
    // when opening.
    const double left = closing ? end : start;
    const double right = closing ? start : end;
    const double vx = gml::room_array_number(gml::kViewXView, 0);
    const double vy = gml::room_array_number(gml::kViewYView, 0);
    const double vw = gml::room_array_number(gml::kViewWView, 0);
    const double vh = gml::room_array_number(gml::kViewHView, 0);
    gml::draw_set_blend_mode(Value(gml::bm_subtract));
    gml::draw_rectangle_colour(Value(vx - 20), Value(vy - 20), Value(vx + vw + 20), Value(vy + vh + 20), Value(left),
                               Value(right), Value(right), Value(left), Value(0));
    gml::draw_set_blend_mode(Value(gml::bm_normal));
}

void film_pause_then_leave(gml::GMLInstance* self)
{
    // Blocks the draw for up to 20 slices. The quit check comes before each slice, so a request
    // ends the wait after the current one; the music and room change below still follow.
    for (int slept = 0; slept < kPauseMs && !film_hooks->quit_requested(); slept += kPauseSliceMs)
        film_hooks->sleep(kPauseSliceMs);
    Value ignored;
    if (film_feature_allowed(self)) music_change_track(ignored.out(), self, self, global(GlobalSlot::next_music));
    gml::room_goto(ignored.out(), global(GlobalSlot::following_room));
}

}  // namespace

// Keeps the pointer and not a copy, so the hooks must outlive their use here.
void film_transition_set_hooks(const FilmPauseHooks* hooks) { film_hooks = hooks != nullptr ? hooks : &filmRealHooks; }

void film_transition_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::effect_fade_angle, 0);
    set(self, VariableId::closing, 0);
}

void film_transition_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double closing = get(self, VariableId::closing);
    // Once the angle is 180 neither branch draws a sweep, and only the grain remains until
    // `closing` becomes 1.
    if (closing == 0 && get(self, VariableId::effect_fade_angle) < 180) {
        set(self, VariableId::effect_fade_angle, get(self, VariableId::effect_fade_angle) + kSweepStep);
        film_sweep(self, false);
    }
    if (closing == 1) {
        if (get(self, VariableId::effect_fade_angle) > 0) {
            const double angle = get(self, VariableId::effect_fade_angle) - kSweepStep;
            set(self, VariableId::effect_fade_angle, angle);
            // The volume follows the angle, 0.5 at 90, and is last set at 5, to about 0.03; the
            // final draw at 0 leaves it alone.
            if (film_feature_allowed(self) && angle > 0 && angle <= 180) {
                Value ignored;
                set_music_volume_relative(ignored.out(), self, self, Value(angle * (1.0 / 180)));
            }
            film_sweep(self, true);
        } else {
            film_pause_then_leave(self);
        }
    }
    gml::draw_set_blend_mode(Value(gml::bm_subtract));
    set(self, VariableId::noise_y, gml::random_real(32));
    set(self, VariableId::noise_x, gml::random_real(32));
    // A new random offset of up to 32 pixels each draw makes the grain flicker instead of standing
    // still.
    gml::draw_sprite_tiled_ext(Value(ToIndex(SpriteId::sprFilmGrain)), Value(0), Value(-get(self, VariableId::noise_x)),
                               Value(-get(self, VariableId::noise_y)), Value(1), Value(1), Value(kWhite), Value(1));
    gml::draw_set_blend_mode(Value(gml::bm_normal));
}
