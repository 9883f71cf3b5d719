/*
 * Runs a whole sequence inside one create event instead of spreading it over steps: draw, present
 * and sleep follow each other in a plain loop. The noise helper rolls an offset and a frame, keeps
 * them in instance variables and tiles the sprite from them. The projection helper is called
 * twice, once to put the view at the origin for the noise and once to restore the camera, so an
 * early return between the two calls would leave the view at the origin.
 */
#include "Software/Code/scenes/story_scenes/StaticInterlude.h"

#include "Software/Code/scenes/story_scenes/SceneHold.h"
#include "Software/Code/kit/sound/SceneMusic.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr int kInterludeBlankMs = 1000;
constexpr int kInterludeFrames = 30;
// 1000 / 30 in whole milliseconds: the sleep drops the fraction.
constexpr int kInterludeFrameMs = 1000 / 30;
constexpr double kInterludeShift = 32.0;
constexpr double kInterludeFrameChoices = 4.0;
constexpr double kInterludeScale = 2.0;

// The size comes from the camera globals on each call, so the two callers differ just in corner
// and angle.
void interlude_projection(double x, double y, double angle)
{
    Value left(x), top(y), width(global_number(GlobalSlot::camera_width)),
        height(global_number(GlobalSlot::camera_height)), turn(angle);
    gml::d3d_set_projection_ortho(left, top, width, height, turn);
}

// Each offset is a whole number from 0 to 32, negated and doubled to match the sprite's scale of
// 2. A roll of 10.4 rounds to 10 and gives -20, and the range is -64 to 0. The frame is floored,
// so a roll of 3.7 picks frame 3.
void interlude_noise_frame(GMLInstance* self)
{
    set(self, VariableId::burst_x, -gml::round_real(gml::random_real(kInterludeShift)) * 2.0);
    set(self, VariableId::burst_y, -gml::round_real(gml::random_real(kInterludeShift)) * 2.0);
    set(self, VariableId::static_frame, gml::floor_real(gml::random_real(kInterludeFrameChoices)));
    Value sprite(ToIndex(SpriteId::sprite_526)), frame(get(self, VariableId::static_frame));
    Value x(get(self, VariableId::burst_x)), y(get(self, VariableId::burst_y)), scale(kInterludeScale);
    Value white(gml::script::kWhite), alpha(1.0);
    gml::draw_sprite_tiled_ext(sprite, frame, x, y, scale, scale, white, alpha);
}

}  // namespace

void objStaticInterlude_Create(GMLInstance* self, GMLInstance*)
{
    qwv2::story::scene_hold_begin();
    Value black(gml::script::kBlack);
    gml::draw_clear(black);
    // The clear has to be presented before the sleep, or the wait would pass with the previous
    // picture still showing.
    qwv2::story::scene_hold_present();
    qwv2::story::scene_hold_sleep(kInterludeBlankMs);
    play_sound(ToIndex(SoundId::sound_31));
    interlude_projection(0.0, 0.0, 0.0);
    // 30 frames of 33 ms sleep for 990 ms in total, plus the time spent drawing.
    for (int i = 0; i < kInterludeFrames; ++i) {
        interlude_noise_frame(self);
        qwv2::story::scene_hold_present();
        qwv2::story::scene_hold_sleep(kInterludeFrameMs);
    }
    qwv2::story::stop_sound(SoundId::sound_31);
    interlude_projection(global_number(GlobalSlot::camera_left), global_number(GlobalSlot::camera_top),
                         global_number(GlobalSlot::camera_angle));
    // The room is tested after the noise has stopped, so the new track does not overlap sound 31.
    // In other rooms the music is left as it is.
    if (current_room() == ToIndex(RoomId::room_236)) qwv2::story::change_track(self, "\\Intermezzo.mp3");
}
