/*
 * Builds a step's picture by painting the last frame's surface back in a chosen tint and, in some
 * states, laying a plain colour over it. What moves is kept on the instance in static_band,
 * band_a_y and band_b_y, so one call is one step of the motion. The closing function also ends the
 * sequence: when band_b_y reaches the room's height it deals with the music, plays a sound and
 * asks for the next room.
 */
#include "Software/Code/world/screen_effects/TapeEffects.h"

#include "Software/Code/state/tables/RoomTables.h"
#include "Software/Code/state/music/RestartMusic.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

double tape_fx_width() { return gml::value_number(&gml::room_width_global()); }
double tape_fx_height() { return gml::value_number(&gml::room_height_global()); }

double tape_fx_hsv(double h, double s, double v)
{
    Value colour;
    gml::make_colour_hsv(colour.out(), Value(h), Value(s), Value(v));
    return colour.Number();
}

// The tint multiplies the surface's colours, so white shows the frame unchanged and a darker
// colour dims it.
void tape_fx_previous(gml::GMLInstance* self, double colour)
{
    gml::draw_surface_ext(slot(self, VariableId::last_frame_surface), Value(0), Value(0), Value(1), Value(1), Value(0),
                          Value(colour), Value(1));
}

// The alpha goes back to 1 at the end so that later drawing is opaque; the draw colour stays that
// of the wash.
void tape_fx_wash(double colour, double alpha)
{
    gml::draw_set_alpha(Value(alpha));
    gml::draw_set_colour(Value(colour));
    gml::draw_rectangle(Value(0), Value(0), Value(tape_fx_width()), Value(tape_fx_height()), Value(0));
    gml::draw_set_alpha(Value(1));
}

void tape_fx_noise(gml::GMLInstance* self)
{
    const double hue = gml::random_real(255);
    // Saturation stays within 50 of 255, so the tint is pale while its hue changes from call to
    // call.
    const double saturation = gml::random_real(50);
    tape_fx_previous(self, tape_fx_hsv(hue, saturation, 255));
    tape_fx_wash(kBlue, 0.05);
}

}  // namespace

gml::GMLValue* tape_effect_blue(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    const double hue = gml::random_real(255);
    const double saturation = gml::random_real(50);
    tape_fx_previous(self, tape_fx_hsv(hue, saturation, 100));
    gml::draw_clear_alpha(Value(kBlue), Value(0.5 + gml::random_real(0.02)));
    set(self, VariableId::osd_blink, 2);
    return gml::value_clear(result);
}

gml::GMLValue* tape_effect_noise_a(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    tape_fx_noise(self);
    // From 0 the value reaches 40 after 20 calls and then rests.
    if (get(self, VariableId::static_band) < 40)
        set(self, VariableId::static_band, get(self, VariableId::static_band) + 2);
    return gml::value_clear(result);
}

gml::GMLValue* tape_effect_noise_b(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    tape_fx_noise(self);
    return gml::value_clear(result);
}

gml::GMLValue* tape_effect_bands(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    tape_fx_previous(self, kWhite);
    for (VariableId band : {VariableId::band_a_y, VariableId::band_b_y}) {
        // The wrap comes only past the height: in a room 480 high, 478 becomes 480 and is kept,
        // and the next call gives 482, which is stored as 0.
        const double y = get(self, band) + 2;
        set(self, band, y > tape_fx_height() ? 0 : y);
    }
    return gml::value_clear(result);
}

gml::GMLValue* tape_effect_close(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    tape_fx_previous(self, kWhite);
    tape_fx_wash(kGray, 0.25);
    // The last step may overshoot: 5 becomes -5 and stays there.
    if (get(self, VariableId::band_a_y) > 0) set(self, VariableId::band_a_y, get(self, VariableId::band_a_y) - 10);
    const double H = tape_fx_height();
    if (get(self, VariableId::band_b_y) < H) set(self, VariableId::band_b_y, get(self, VariableId::band_b_y) + 20);
    // Reads the value just written, so the exit runs in the very call in which the band arrives:
    // with H at 480, 470 becomes 490 and passes this test at once.
    if (get(self, VariableId::band_b_y) >= H) {
        Value track, ignored;
        room_music_file(track.out(), self, other);
        const TxString* name = gml::value_text(track);
        // A null text and an empty one both skip the track change; the sound and the room change
        // follow in either case.
        if (name != nullptr && name->Length() > 0) music_change_track(ignored.out(), self, other, track);
        gml::sound_play(ignored.out(), Value(ToIndex(SoundId::sndPauseReturn)));
        gml::room_goto(ignored.out(), global(GlobalSlot::next_room));
    }
    return gml::value_clear(result);
}
