/*
 * Runs the demo's game-over screen through three events: Create starts the track and zeroes the
 * counters, Draw paints the texts, grain and fade and advances the wave, and Step restarts the
 * game once the fade is done. The events share their state through the instance's prompt_wave,
 * fade_level and transition_pending.
 */
#include "Software/Code/menus/startup/DemoGameOver.h"
#include "Software/Code/menus/startup/ScreenGrain.h"

#include <cmath>
#include <string>

#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/state/music/RestartMusic.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

// Text alignment: centred on x, middle on y.
constexpr double kCentre = 1.0;
constexpr double kMiddle = 1.0;

constexpr double kFadeInStep = 1.0;
constexpr double kFadeOutStep = 2.5;

const double kPromptFont = qwv2::catalogue::ToIndex(qwv2::catalogue::FontId::fntAbilityLine);
const double kTitleFont = qwv2::catalogue::ToIndex(qwv2::catalogue::FontId::font_17);

constexpr const char* kPrompt = "PRESS R TO RESTART DEMO";
constexpr const char* kTitle = "GAME OVER";
// Starts with its own backslash because it is appended directly to the working directory.
constexpr const char* kTrack = "\\Ashfall.mp3";

void font(double index)
{
    Value value(index);
    gml::draw_set_font(value.get());
}

void text(double x, double y, const char* words, double colour, double angle)
{
    // draw_text_transformed takes no colour, so the colour goes through the drawing state and
    // stays set afterwards.
    Value c(colour);
    gml::draw_set_colour(c.get());
    Value vx(x), vy(y), scale(1.0), turn(angle), line;
    gml::value_init_string(line.get(), TxString(words));
    gml::draw_text_transformed(vx.get(), vy.get(), line.get(), scale.get(), scale.get(), turn.get());
}

double port_width() { return gml::room_array_number(gml::kViewWPort, 0); }
double port_height() { return gml::room_array_number(gml::kViewHPort, 0); }

void draw_prompt(double w)
{
    font(kPromptFont);
    const double x = port_width() / 2;
    const double y = 0.7 * port_height() + cosd(3 * w);
    // Both copies share a centre and differ in tilt: this back one trails by 20 degrees of phase,
    // so the two fan apart by a small angle as they rock up to 2 degrees each way.
    text(x, y, kPrompt, merge_colour(kOrange, kMaroon, 0.5 + 0.5 * cosd(2.71 * w)), 2 * cosd(4 * w - 20));
    text(x, y, kPrompt, merge_colour(kAqua, kFuchsia, 0.5 + 0.5 * cosd(3.21 * w)), 2 * cosd(4 * w));
}

void draw_title(double w)
{
    font(kTitleFont);
    const double x = port_width() / 2;
    const double y = 0.4 * port_height();
    text(x + 3, y + cosd(3 * w) + 3, kTitle, merge_colour(kFuchsia, kMaroon, 0.5 + 0.5 * cosd(6 * w)), 1);
    // The 180 puts this layer half a colour cycle away from the front one: at w 0 it is aqua while
    // the front is teal.
    text(x + 1, y + cosd(3 * w + 45) + 1, kTitle, merge_colour(kAqua, kTeal, 0.5 + 0.5 * cosd(3.21 * w + 180)), 1);
    text(x, y + cosd(3 * w + 45), kTitle, merge_colour(kAqua, kTeal, 0.5 + 0.5 * cosd(3.21 * w)), 1);
}

}  // namespace

void objDemoGameOver_Create(gml::GMLInstance* self, gml::GMLInstance* other)
{
    set(self, VariableId::prompt_wave, 0.0);
    set(self, VariableId::fade_level, 0.0);
    set(self, VariableId::transition_pending, 0.0);
    const TxString* folder = gml::value_text(&gml::working_directory_global());
    // Without a text in working_directory the path is just the track name.
    const std::string path = (folder != nullptr ? std::string(folder->CStr()) : std::string()) + kTrack;
    Value track;
    gml::value_init_string(track.get(), TxString(path.c_str()));
    Value ignored;
    music_change_track(ignored.out(), self, other, track.get());
}

void objDemoGameOver_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    Value centre(kCentre), middle(kMiddle);
    gml::draw_set_halign(centre.get());
    gml::draw_set_valign(middle.get());
    draw_prompt(get(self, VariableId::prompt_wave));
    set(self, VariableId::prompt_wave, get(self, VariableId::prompt_wave) + 1);
    // Reads the wave after the increment, so the title runs one step ahead of the prompt.
    draw_title(get(self, VariableId::prompt_wave));
    screen_grain_draw(self);
    // Drawn last, so the fade covers texts and grain alike.
    screen_fade_draw(self, kFadeInStep, kFadeOutStep);
}

void objDemoGameOver_Step(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // fade_level also starts at 0, so the transition_pending test is what keeps the screen from
    // restarting on its first step.
    if (get(self, VariableId::transition_pending) != 1.0 || get(self, VariableId::fade_level) > 0) return;
    Value ignored;
    stop_all_music(ignored.out(), self, other);
    gml::game_restart(ignored.out());
}
