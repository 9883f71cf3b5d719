// The climax scene's draw: the sequence advanced once per drawn frame (its
// phases in the fixed order of their blocks, so a phase set early in a
// frame is acted on by the later blocks of the same frame), then the host
// and the three seat figures.
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "Software/Code/kit/sound/SceneMusic.h"
#include "Software/Code/scenes/title_cards/ClimaxScene.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// At 0.125 a frame lasts eight draws, so a limit of 7 frames takes 56 draws and one of 12 takes
// 96. The value is exact in binary, so the frame sums reach whole numbers without drift.
constexpr double kClimaxFrameStep = 0.125;

double sprite(SpriteId id) { return ToIndex(id); }
double own(GMLInstance* self, VariableId v) { return get(self, v); }
double frame(GMLInstance* self) { return get(self, Builtin::image_index); }
void set_frame(GMLInstance* self, double value) { set(self, Builtin::image_index, value); }
bool host_sprite_is(GMLInstance* self, SpriteId id) { return get(self, Builtin::sprite_index) == sprite(id); }
void host_sprite(GMLInstance* self, SpriteId id) { set(self, Builtin::sprite_index, sprite(id)); }

void climax_fade_out(GMLInstance* self)
{
    // The volume falls by 0.01 a draw, about 100 draws from full, and the last small rest is set
    // to 0 so that it can't go negative.
    const double volume = own(self, VariableId::music_volume);
    set(self, VariableId::music_volume, volume > 0.01 ? volume - 0.01 : 0);
    qwv2::story::music_level(self, own(self, VariableId::music_volume));
}

void climax_fade_in(GMLInstance* self)
{
    double volume = own(self, VariableId::music_volume);
    if (volume < 1) volume += 0.0025;
    if (volume > 1) volume = 1;
    if (volume < 0) volume = 0;
    set(self, VariableId::music_volume, volume);
    qwv2::story::music_level(self, volume);
}

void climax_music_switch(GMLInstance* self)
{
    Value ignored;
    music_stop(ignored.out());
    qwv2::story::change_track(self, "\\Ashfall.mp3");
    // The new track starts silent, and music_volume is zeroed with it because the fade-in resumes
    // from that variable. That fade begins only past phase 5.
    qwv2::story::music_level(self, 0);
    set(self, VariableId::music_volume, 0);
    host_sprite(self, SpriteId::sprite_455);
    set(self, VariableId::phase, 5);
    set(self, Builtin::image_speed, 0);
}

// Runs only with the character in place and no conversation on screen.
void climax_gate(GMLInstance* self)
{
    if (own(self, VariableId::player_in_place) != 1 || qwv2::player::dialogue_running()) return;
    const double wait = own(self, VariableId::wait_timer);
    if (wait > 0) {
        set(self, VariableId::wait_timer, wait - 1);
    } else {
        // If the host still shows sprite_461 when the wait runs out, conversation 0 opens and 30
        // more draws are added. The next time the wait runs out the sprite has changed, so phase
        // moves from 0 to 1.
        if (host_sprite_is(self, SpriteId::sprite_461)) {
            host_sprite(self, SpriteId::sprite_458);
            qwv2::player::start_dialogue(self, 0);
            set(self, VariableId::wait_timer, 30);
        } else if (own(self, VariableId::phase) == 0) {
            set(self, VariableId::phase, 1);
        }
        if (own(self, VariableId::phase) == 4) climax_music_switch(self);
    }
    // This block and the next stand outside the wait, so a phase 1 set above turns to 2 and makes
    // its first frame step in the same draw. The wait of 30 set here does not hold phase 2 back.
    if (own(self, VariableId::phase) == 1) {
        set(self, VariableId::phase, 2);
        set(self, VariableId::wait_timer, 30);
        set_frame(self, 0);
        set(self, Builtin::image_speed, 0);
        host_sprite(self, SpriteId::sprite_453);
    }
    if (own(self, VariableId::phase) == 2) {
        if (frame(self) < 12) {
            set_frame(self, frame(self) + kClimaxFrameStep);
        } else {
            host_sprite(self, SpriteId::sprite_454);
            set_frame(self, 0);
            set(self, VariableId::phase, 3);
            set(self, VariableId::seat1_sprite, sprite(SpriteId::sprite_335));
        }
    }
}

void climax_phase_three(GMLInstance* self)
{
    // After 56 draws from frame 0 the second conversation starts. The wait of 60 begins to count
    // only once that is over, since the gate returns while it runs.
    if (frame(self) < 7) {
        set_frame(self, frame(self) + kClimaxFrameStep);
    } else {
        set(self, VariableId::seat1_sprite, sprite(SpriteId::sprite_324));
        set(self, VariableId::seat1_frame, 0);
        set(self, VariableId::phase, 4);
        qwv2::player::start_dialogue(self, 1);
        host_sprite(self, SpriteId::sprite_457);
        set(self, Builtin::image_speed, kClimaxFrameStep);
        set(self, VariableId::wait_timer, 60);
    }
    set(self, VariableId::seat1_frame, frame(self));
    if (own(self, VariableId::seat3_offset_x) > -8)
        set(self, VariableId::seat3_offset_x, own(self, VariableId::seat3_offset_x) - 1);
}

void climax_phase_five(GMLInstance* self)
{
    // Phase 4 ends with seat2_frame at 7, so adding 7 to the host's frame carries on from there,
    // staying below 11 until the resting sprite returns.
    if (frame(self) < 4) {
        set(self, VariableId::seat2_frame, frame(self) + 7);
    } else {
        set(self, VariableId::seat2_frame, 0);
        set(self, VariableId::seat2_sprite, sprite(SpriteId::sprite_462));
    }
    if (frame(self) < 7) {
        set_frame(self, frame(self) + kClimaxFrameStep);
    } else {
        set(self, VariableId::phase, 6);
        host_sprite(self, SpriteId::sprite_456);
        set_frame(self, 0);
    }
    set(self, VariableId::seat3_frame, frame(self));
    // Figure one starts three frames after the host: host frame 5 gives it frame 2. On the draw
    // that enters phase 6 the frame is already 0 and this is skipped.
    if (frame(self) > 3) {
        set(self, VariableId::seat1_sprite, sprite(SpriteId::sprite_335));
        set(self, VariableId::seat1_frame, frame(self) - 3);
    }
}

void climax_rest_figure_one(GMLInstance* self)
{
    set(self, VariableId::seat1_frame, 0);
    set(self, VariableId::seat1_sprite, sprite(SpriteId::sprite_324));
}

// The from argument is the host frame at which the figure's animation begins: with from 9, host
// frame 12 shows figure frame 3.
void climax_play_figure_one(GMLInstance* self, double from)
{
    set(self, VariableId::seat1_sprite, sprite(SpriteId::sprite_335));
    set(self, VariableId::seat1_frame, frame(self) - from);
}

void climax_phase_six(GMLInstance* self)
{
    set(self, VariableId::seat3_frame, 0);
    // The host plays for 296 draws up to frame 37. Then figure one, left at 5.875 by the last
    // window below, runs on alone to 8 in 17 draws, after which scene_done 1 makes the next step
    // complete the scene.
    if (frame(self) < 37) {
        set_frame(self, frame(self) + kClimaxFrameStep);
    } else if (own(self, VariableId::seat1_frame) < 8) {
        set(self, VariableId::seat1_frame, own(self, VariableId::seat1_frame) + kClimaxFrameStep);
    } else {
        climax_rest_figure_one(self);
        set(self, VariableId::phase, 7);
        set(self, VariableId::scene_done, 1);
    }
    const double ii = frame(self);
    // Phase 5 left figure one at frame 4, so ii + 4 goes on with that animation. Later windows
    // replay it from host frames 9 and 31; between them it rests.
    if (ii < 5) set(self, VariableId::seat1_frame, ii + 4);
    else if (ii < 9) climax_rest_figure_one(self);
    if (ii > 9 && ii < 17) climax_play_figure_one(self, 9);
    else if (ii > 5 && ii < 31) climax_rest_figure_one(self);
    if (ii > 31 && ii < 37) climax_play_figure_one(self, 31);
}

// The order of the tests decides what shares a draw. The fade-out precedes the gate, so the draw
// that switches tracks still lowers the old one first. Phase 3 is tested after phase 4, so a
// change from 3 to 4 waits for the next draw, while 5 to 6 goes on at once.
void climax_sequence(GMLInstance* self)
{
    if (own(self, VariableId::phase) == 4) climax_fade_out(self);
    climax_gate(self);
    if (own(self, VariableId::phase) > 5) climax_fade_in(self);
    if (own(self, VariableId::phase) == 4) {
        const double wait = own(self, VariableId::wait_timer);
        // Over the last 56 counts of the wait the second figure plays from 0 to 7: at wait 55 it
        // shows 0.125, at wait 8 it shows 6 and at 0 it shows 7. Before that its frame is left
        // alone.
        if (wait < 7 / kClimaxFrameStep) set(self, VariableId::seat2_frame, 7 - wait * kClimaxFrameStep);
        set(self, VariableId::seat2_sprite, sprite(SpriteId::sprite_467));
    }
    if (own(self, VariableId::phase) == 3) climax_phase_three(self);
    if (own(self, VariableId::phase) == 5) climax_phase_five(self);
    if (own(self, VariableId::phase) == 6) climax_phase_six(self);
}

struct ClimaxLook {
    double xscale, yscale, angle, blend, alpha;
};

void climax_sprite(double index, double subimage, double x, double y, double xscale, double yscale, double angle,
                   const ClimaxLook& look)
{
    gml::draw_sprite_ext(Value(index), Value(subimage), Value(x), Value(y), Value(xscale), Value(yscale), Value(angle),
                         Value(look.blend), Value(look.alpha));
}

void climax_turn_figures(GMLInstance* self)
{
    if (own(self, VariableId::seat2_angle) > 0)
        set(self, VariableId::seat2_angle, own(self, VariableId::seat2_angle) - 3);
    if (own(self, VariableId::seat1_angle) < 150)
        set(self, VariableId::seat1_angle, own(self, VariableId::seat1_angle) + 1.5);
    if (own(self, VariableId::seat3_angle) < 170)
        set(self, VariableId::seat3_angle, own(self, VariableId::seat3_angle) + 2.5);
}

void climax_drawing(GMLInstance* self)
{
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    const ClimaxLook look{get(self, Builtin::image_xscale), get(self, Builtin::image_yscale),
                          get(self, Builtin::image_angle), gml::value_number(self->Slot(gml::kVarImageBlend)),
                          get(self, Builtin::image_alpha)};
    const double phase = own(self, VariableId::phase);
    const double host = get(self, Builtin::sprite_index);
    const double table = sprite(SpriteId::sprite_468);
    climax_sprite(sprite(SpriteId::sprite_481), 0, x, y, look.xscale, look.yscale, look.angle, look);
    if (phase <= 2) climax_sprite(host, frame(self), x, y, look.xscale, look.yscale, look.angle, look);
    if (phase < 2 && own(self, VariableId::seat3_shown) == 1)
        climax_sprite(table, 0, x, y + 32, look.xscale, look.yscale, 90, look);
    if (phase > 2) {
        climax_sprite(host, frame(self), x, y + 40, look.xscale, look.yscale, look.angle, look);
        climax_sprite(table, 0, x, y + 64, look.xscale, look.yscale, 90, look);
    }
    // Phase 2 spends 24 draws above frame 9, which is enough for all three turns, the longest
    // taking 23.
    if (phase > 1 && frame(self) > 9) climax_turn_figures(self);
    if (own(self, VariableId::seat1_shown) == 1)
        climax_sprite(own(self, VariableId::seat1_sprite), own(self, VariableId::seat1_frame), x + 16, y + 32, 1, 1,
                      own(self, VariableId::seat1_angle), look);
    if (own(self, VariableId::seat2_shown) == 1)
        climax_sprite(own(self, VariableId::seat2_sprite), own(self, VariableId::seat2_frame), x - 24, y + 38, 1, 1,
                      own(self, VariableId::seat2_angle), look);
    if (own(self, VariableId::seat3_shown) == 1)
        climax_sprite(sprite(SpriteId::sprite_466), own(self, VariableId::seat3_frame),
                      x + 16 + own(self, VariableId::seat3_offset_x), y + 48, 1, 1, own(self, VariableId::seat3_angle),
                      look);
}

}  // namespace

void objClimaxScene_Draw(GMLInstance* self, GMLInstance*)
{
    climax_sequence(self);
    climax_drawing(self);
}
