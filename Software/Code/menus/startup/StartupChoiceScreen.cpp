/*
 * Asks the player to choose between two options at startup, stores the answer as the censorship
 * setting and moves on. Create loads the settings and leaves straight away if a choice was stored
 * earlier, unless a notice has to be shown first. Otherwise Step renders the texts into surfaces
 * and Draw puts these on the screen with an outline, the fade and the grain. Confirming sets
 * transition_pending; Step then lowers fade_level and hands over to the next room at black. While
 * a notice is open, it replaces the choice in Step, Draw and the key handling.
 */
#include "Software/Code/menus/startup/StartupChoiceScreen.h"

#include <cmath>
#include <string>

#include "Software/Code/state/music/MusicStateReset.h"
#include "Software/Code/state/files/GameStartLoading.h"
#include "Software/Code/state/files/LanguageSettings.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/files/ProgressScripts.h"
#include "Software/Code/state/music/RestartMusic.h"
#include "Software/Code/menus/startup/DamageNotice.h"
#include "Software/Code/menus/startup/ScreenGrain.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/script/ScriptKeys.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The value of a surface variable that holds no surface.
constexpr double kChoiceNoSurface = -1234;

// Localised texts.
constexpr double kTitleText = 2940;
constexpr double kSubtitleFirstLine = 2941;
constexpr double kSubtitleSecondLine = 2942;
constexpr double kFirstOptionText = 2943;
constexpr double kSecondOptionText = 2944;

// The first option stores 1, the second 0; the second is selected first.
constexpr double kFirstOption = 0;
constexpr double kSecondOption = 1;

// In degrees: one pulse of the text colours takes 120 steps.
constexpr double kPhasePerStep = 3;
// Draw raises the fade by this amount and Step lowers it by the same, so either way takes 36
// frames between 0 and 180.
constexpr double kFadePerFrame = 5;
// Serves as both the horizontal and the vertical alignment, whose middle values are both 1.
constexpr double kChoiceCentre = 1;
// The language whose subtitle is drawn straight into the screen surface.
constexpr double kSubtitleInScreenLanguage = 1;
// Room below the subtitle surface's text.
constexpr double kSubtitleMargin = 16;

double room_width() { return gml::value_number(&gml::room_width_global()); }
double room_height() { return gml::value_number(&gml::room_height_global()); }

void localized(gml::GMLValue* into, double id) { gml::get_localized_string(into, Value(id)); }

// Gives a copy, and an empty string when the value holds no text, so callers can join the results
// without a test.
std::string text_of(const gml::GMLValue* value)
{
    const TxString* text = gml::value_text(value);
    return text ? std::string(text->CStr()) : std::string();
}

void set_font(FontId font) { gml::draw_set_font(Value(qwv2::catalogue::ToIndex(font))); }

// Surfaces live in graphics memory and can vanish, for example when the display device is reset,
// so they are tested before they are drawn into.
bool surface_live(gml::GMLInstance* self, VariableId surface)
{
    Value exists;
    gml::surface_exists(exists.get(), slot(self, surface));
    return gml::value_number(exists.get()) > 0;
}

// The surface belongs to the caller, which has to keep the number so that free_surfaces can
// release it.
double new_surface(double width, double height)
{
    Value made;
    gml::surface_create(made.get(), Value(width), Value(height));
    return gml::value_number(made.get());
}

// Alpha 0 keeps the surface transparent around the letters, so the background shows through when
// it is drawn.
void clear_target() { gml::draw_clear_alpha(Value(kBlack), Value(0)); }

double language()
{
    Value index;
    language_get(index.get());
    return gml::value_number(index.get());
}

// Measures in the font that is current, so callers set the subtitle's font first.
double text_size(gml::GMLValue* (*measure)(gml::GMLValue*, const gml::GMLValue*), gml::GMLInstance* self)
{
    Value size;
    measure(size.get(), slot(self, VariableId::subtitle_text));
    return gml::value_number(size.get());
}

// A text with its upper corners in one colour and its lower ones in another.
void text_in(double x, double y, const gml::GMLValue* text, double upper, double lower)
{
    gml::draw_text_colour(Value(x), Value(y), text, Value(upper), Value(upper), Value(lower), Value(lower), Value(1));
}
void text_in(gml::GMLInstance* self, double x, double y, const gml::GMLValue* text, VariableId upper, VariableId lower)
{
    text_in(x, y, text, get(self, upper), get(self, lower));
}

// The pulse of the text colours, 0 to 1.
double pulse(gml::GMLInstance* self) { return 0.5 + 0.5 * cosd(get(self, VariableId::phase)); }

void set_highlight(gml::GMLInstance* self, double w)
{
    set(self, VariableId::highlight_colour, merge_colour(kYellow, kWhite, w));
    set(self, VariableId::highlight_shade, merge_colour(kOrange, kYellow, w));
}

// The subtitle, twice (its colour, then its highlight one pixel left):
// straight into the screen surface for the language that wants it there,
// else into its own surface, which the draw event shows at a quarter size.
void render_subtitle(gml::GMLInstance* self)
{
    // The colours are set again in each step because screen_fade_draw overwrites text_colour and
    // text_shade during the draw.
    const double w = pulse(self);
    set(self, VariableId::text_colour, merge_colour(kRed, kOrange, w));
    set(self, VariableId::text_shade, merge_colour(kMaroon, kRed, w));
    set_highlight(self, w);
    gml::GMLValue* subtitle = slot(self, VariableId::subtitle_text);
    if (language() == kSubtitleInScreenLanguage) {
        const double x = room_width() / 2, y = room_height() / 2 + 6;
        text_in(self, x, y, subtitle, VariableId::text_colour, VariableId::text_shade);
        text_in(self, x - 1, y, subtitle, VariableId::highlight_colour, VariableId::highlight_shade);
        return;
    }
    // A lost subtitle surface is not made again: the subtitle stays
    // missing rather than being drawn onto whatever target is current.
    if (!surface_live(self, VariableId::subtitle_surface)) return;
    // Called with the screen surface as target. The target is changed here for the subtitle and
    // put back at the end, since the title and options are drawn right after.
    gml::surface_reset_target();
    gml::surface_set_target(slot(self, VariableId::subtitle_surface));
    clear_target();
    Value width, height;
    gml::surface_get_width(width.get(), slot(self, VariableId::subtitle_surface));
    gml::surface_get_height(height.get(), slot(self, VariableId::subtitle_surface));
    const double x = gml::value_number(width.get()) / 2;
    // The text is centred in the part above the margin. With a text height of 100 the surface is
    // 116 high and y is 50.
    const double y = (gml::value_number(height.get()) - kSubtitleMargin) / 2;
    const auto draw = [&](double at, VariableId upper, VariableId lower) {
        const double top = get(self, upper), bottom = get(self, lower);
        gml::draw_text_transformed_colour(Value(at), Value(y), subtitle, Value(1), Value(1), Value(0), Value(top),
                                          Value(top), Value(bottom), Value(bottom), Value(1));
    };
    draw(x, VariableId::text_colour, VariableId::text_shade);
    draw(x - 1, VariableId::highlight_colour, VariableId::highlight_shade);
    gml::surface_reset_target();
    gml::surface_set_target(slot(self, VariableId::screen_surface));
}

void render_title(gml::GMLInstance* self, const gml::GMLValue* title)
{
    set_font(FontId::font_91);
    // These colours are left in the instance, and render_options draws both options with them, so
    // the title has to be rendered before the options.
    const double w = pulse(self);
    set(self, VariableId::text_colour, merge_colour(kRed, kFuchsia, w));
    set(self, VariableId::text_shade, merge_colour(kMaroon, kRed, w));
    set_highlight(self, w);
    const double x = room_width() / 2, y = room_height() / 3;
    text_in(self, x, y, title, VariableId::text_colour, VariableId::text_shade);
    // The black copy is one pixel right of and below the highlight, which leaves a thin dark edge
    // between the highlight and the coloured text.
    text_in(x - 2, y - 2, title, kBlack, kBlack);
    text_in(self, x - 3, y - 3, title, VariableId::highlight_colour, VariableId::highlight_shade);
}

// The selected option, raised on layers that darken toward the bottom: up
// to 14 layers rising and sinking with the phase, a black one, then the
// highlight on top.
void render_extruded(gml::GMLInstance* self, double x, double y, const gml::GMLValue* text)
{
    set(self, VariableId::loop_index, 0);
    set(self, VariableId::extrude_height, 7 * cosd(get(self, VariableId::phase)) + 7);
    // At phase 0 the height is 14: coloured layers at offsets 0 to 13, black at 14 and the
    // highlight at 15. At phase 180 it is 0, so no coloured layer is drawn, black lies at 0 and
    // the highlight at 1.
    for (double layer = 0; layer < get(self, VariableId::extrude_height); ++layer) {
        const double index = get(self, VariableId::loop_index);
        // The colour's share rises from 0.5 at the bottom layer to 0.955 at index 13.
        const double shade = 0.5 + 0.035 * index;
        text_in(x, y - index, text, merge_colour(kBlack, get(self, VariableId::text_colour), shade),
                merge_colour(kBlack, get(self, VariableId::text_shade), shade));
        set(self, VariableId::loop_index, index + 1);
    }
    text_in(x, y - get(self, VariableId::loop_index), text, kBlack, kBlack);
    set(self, VariableId::loop_index, get(self, VariableId::loop_index) + 1);
    text_in(self, x, y - get(self, VariableId::loop_index), text, VariableId::highlight_colour,
            VariableId::highlight_shade);
}

void render_options(gml::GMLInstance* self, const gml::GMLValue* first, const gml::GMLValue* second)
{
    set_font(FontId::font_89);
    const double y = 0.75 * room_height();
    const double firstX = 0.4 * room_width(), secondX = 0.6 * room_width();
    // The option that is not selected lies flat, in the same two colours the raised one uses for
    // its layers.
    const auto flat = [&](double x, const gml::GMLValue* text) {
        text_in(self, x, y, text, VariableId::text_colour, VariableId::text_shade);
    };
    if (get(self, VariableId::choice) == kFirstOption) {
        render_extruded(self, firstX, y, first);
        flat(secondX, second);
    } else if (get(self, VariableId::choice) == kSecondOption) {
        render_extruded(self, secondX, y, second);
        flat(firstX, first);
    }
}

// Once the fade-out has reached black: the music state goes back to its
// start, "\Sensor.mp3" plays, and room 7 follows.
void hand_over(gml::GMLInstance* self, gml::GMLInstance* other)
{
    Value ignored;
    music_state_reset(ignored.get(), self, other);
    // A missing directory text counts as empty, which leaves just the file name with its
    // backslash.
    const TxString* directory = gml::value_text(&gml::working_directory_global());
    Value track(std::string(directory ? directory->CStr() : "") + "\\Sensor.mp3");
    music_change_track(ignored.out(), self, other, track.get());
    // Create sets this flag to 0, so it turns to 1 only when the player has gone through the
    // choice.
    set_global(GlobalSlot::startup_screen_done, 1);
    gml::room_goto(ignored.out(), Value(qwv2::catalogue::ToIndex(qwv2::catalogue::RoomId::room_7)));
}

void toggle(gml::GMLInstance* self)
{
    // Once confirmed, the selection stays fixed during the fade out, so the picture keeps matching
    // the stored value.
    if (startup_notice_showing() || get(self, VariableId::transition_pending) == 1) return;
    set(self, VariableId::choice, get(self, VariableId::choice) == kFirstOption ? kSecondOption : kFirstOption);
}

void perform_key(gml::GMLInstance* self, gml::GMLInstance* other, double key)
{
    // The arrow keys run the key press events of A and D, so the rules for changing the selection
    // stay in one place.
    gml::event_perform(self, other, Value(gml::kEventKeyPress), Value(key));
}

// The handlers' bodies.
void create(gml::GMLInstance* self, gml::GMLInstance* other)
{
    Value ignored;
    // The reset comes before the loading, so that it cannot wipe out values read from the files.
    progress_start_reset(ignored.get(), self, other);
    progress_start_files(ignored.out(), self, other);
    Value stored;
    progress_start_choices(stored.out(), self, other);

    set(self, VariableId::choice, kSecondOption);
    Value first, second;
    localized(first.get(), kSubtitleFirstLine);
    localized(second.get(), kSubtitleSecondLine);
    // In drawn text, # is a line break, so the two parts appear as two lines and are measured that
    // way.
    Value subtitle(text_of(first.get()) + "#" + text_of(second.get()));
    gml::value_set(slot(self, VariableId::subtitle_text), subtitle.get());
    set(self, VariableId::phase, 0);
    set_global(GlobalSlot::startup_screen_done, 0);
    set(self, VariableId::transition_pending, 0);
    set(self, VariableId::fade_level, 0);
    set(self, VariableId::screen_surface, kChoiceNoSurface);
    set(self, VariableId::subtitle_surface, kChoiceNoSurface);

    // A result above 0 means the choice needs no asking.
    const bool chosen = stored.Number() > 0;
    // A file this start found damaged is told first: the screen shows its
    // notice before the choice, or before it leaves when it asks nothing.
    const bool notice = startup_notice_open(chosen);
    // This path makes no surfaces, so both variables keep kChoiceNoSurface. With a notice open,
    // the room stays until confirm closes it.
    if (chosen) {
        if (!notice) gml::room_goto_next(ignored.out());
        return;
    }
    set(self, VariableId::screen_surface, new_surface(room_width(), room_height()));
    // The font has to be set before the measuring below, or the subtitle surface would get the
    // wrong size.
    set_font(qwv2::catalogue::FontId::fntOptionsNote);
    gml::draw_set_halign(Value(kChoiceCentre));
    const double width = text_size(&gml::string_width, self);
    const double height = text_size(&gml::string_height, self);
    set(self, VariableId::subtitle_surface, new_surface(width, height + kSubtitleMargin));
}

void step(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // The phase keeps running because the background behind the notice is coloured by it. The
    // texts are not rendered until the notice has gone.
    if (startup_notice_showing()) {
        set(self, VariableId::phase, get(self, VariableId::phase) + kPhasePerStep);
        return;
    }
    Value title, first, second;
    localized(title.get(), kTitleText);
    localized(first.get(), kFirstOptionText);
    localized(second.get(), kSecondOptionText);
    // Making the surface anew loses nothing, because its whole content is cleared and drawn again
    // in each step.
    if (!surface_live(self, VariableId::screen_surface))
        set(self, VariableId::screen_surface, new_surface(room_width(), room_height()));

    // The subtitle is drawn first and relies on this font. The title and the options then set
    // their own.
    set_font(qwv2::catalogue::FontId::fntOptionsNote);
    gml::draw_set_halign(Value(kChoiceCentre));
    gml::draw_set_valign(Value(kChoiceCentre));
    gml::surface_set_target(slot(self, VariableId::screen_surface));
    clear_target();
    render_subtitle(self);
    render_title(self, title.get());
    render_options(self, first.get(), second.get());
    // Drawing has to go back to the screen before the step ends, or later drawing would land in
    // the surface.
    gml::surface_reset_target();
    set(self, VariableId::phase, get(self, VariableId::phase) + kPhasePerStep);

    if (get(self, VariableId::transition_pending) != 1) return;
    // From a clear picture the fade reaches 0 after 36 steps, and the 37th hands over, so the
    // fully black picture can be shown first. Confirming at 60, during the fade in, takes 12
    // steps.
    const double fade = get(self, VariableId::fade_level);
    if (fade > 0) set(self, VariableId::fade_level, fade - kFadePerFrame);
    else hand_over(self, other);
}

void draw(gml::GMLInstance* self)
{
    const double phase = get(self, VariableId::phase);
    // The lower edge is only 20 to 30 percent red, over black at the top. At 3 degrees per step
    // the hue takes 1200 steps for a cycle and the brightness 480.
    const double background = merge_colour(kBlack, merge_colour(kMaroon, kRed, 0.5 + 0.5 * cosd(0.1 * phase)),
                                           0.25 + 0.05 * cosd(0.25 * phase));
    gml::draw_rectangle_colour(Value(-1), Value(-1), Value(room_width() + 1), Value(room_height() + 1), Value(kBlack),
                               Value(kBlack), Value(background), Value(background), Value(0));
    if (startup_notice_showing()) {
        startup_notice_draw(self);
        // The notice fades in by the same fade_level as the choice. confirm sets it back to 0 so
        // that the choice starts from black again.
        screen_fade_draw(self, kFadePerFrame, 0);
        screen_grain_draw(self);
        return;
    }
    // The outline pulses from black to full colour and back in 240 steps, half the speed of the
    // text.
    const double outline = merge_colour(kBlack, merge_colour(kMaroon, kOrange, 0.5 + 0.5 * cosd(0.1 * phase)),
                                        0.5 + 0.5 * cosd(0.5 * phase));
    gml::draw_surface_outlined(slot(self, VariableId::screen_surface), Value(0), Value(0), Value(1), Value(1), Value(0),
                               Value(kWhite), Value(1), Value(outline), Value(0), Value(1));
    // For the other language the subtitle is already part of the screen surface drawn above.
    if (language() != kSubtitleInScreenLanguage) {
        set_font(qwv2::catalogue::FontId::fntOptionsNote);
        // An eighth of the width is half of the quarter size at which the surface is shown, so a
        // text 800 wide appears 200 wide and starts 100 left of the middle. The margin is left out
        // of the height, so the text itself is centred, 6 pixels below the middle.
        const double x = room_width() / 2 - text_size(&gml::string_width, self) / 8;
        const double y = room_height() / 2 - text_size(&gml::string_height, self) / 8 + 6;
        gml::draw_surface_outlined(slot(self, VariableId::subtitle_surface), Value(x), Value(y), Value(0.25),
                                   Value(0.25), Value(0), Value(kWhite), Value(1), Value(outline), Value(0), Value(2));
    }

    // Confirmed, the step lowers the fade; the draw only shows it.
    screen_fade_draw(self, kFadePerFrame, 0);
    screen_grain_draw(self);
}

void confirm(gml::GMLInstance* self, gml::GMLInstance* other)
{
    if (startup_notice_showing()) {
        // The notice goes; the choice fades in after it, or the next room
        // follows on a start that asks nothing.
        Value ignored;
        // The same key press does not also confirm a choice: the function returns after closing
        // the notice, and the player has to press again.
        if (startup_notice_close()) gml::room_goto_next(ignored.get());
        else set(self, VariableId::fade_level, 0);
        return;
    }
    // A second press during the fade out is ignored, so the setting is saved once.
    if (get(self, VariableId::transition_pending) == 1) return;
    // Turns the selection round: the first option, 0, stores 1 and the second, 1, stores 0.
    set_global(GlobalSlot::censorship, 1 - get(self, VariableId::choice));
    set(self, VariableId::transition_pending, 1);
    Value ignored;
    censorship_save(ignored.get(), self, other);
}

// Surfaces are not released along with the instance or the room, so the room end has to do it.
void free_surfaces(gml::GMLInstance* self)
{
    gml::surface_free(slot(self, VariableId::screen_surface));
    gml::surface_free(slot(self, VariableId::subtitle_surface));
}

}  // namespace

void objStartupChoiceScreen_Create(gml::GMLInstance* self, gml::GMLInstance* other) { create(self, other); }

void objStartupChoiceScreen_Step(gml::GMLInstance* self, gml::GMLInstance* other) { step(self, other); }

void objStartupChoiceScreen_Draw(gml::GMLInstance* self, gml::GMLInstance*) { draw(self); }

void objStartupChoiceScreen_KeyEnter(gml::GMLInstance* self, gml::GMLInstance* other) { confirm(self, other); }

void objStartupChoiceScreen_KeyA(gml::GMLInstance* self, gml::GMLInstance*) { toggle(self); }

void objStartupChoiceScreen_KeyD(gml::GMLInstance* self, gml::GMLInstance*) { toggle(self); }

void objStartupChoiceScreen_KeyLeft(gml::GMLInstance* self, gml::GMLInstance* other) { perform_key(self, other, kVkA); }

void objStartupChoiceScreen_KeyRight(gml::GMLInstance* self, gml::GMLInstance* other)
{
    perform_key(self, other, kVkD);
}

void objStartupChoiceScreen_RoomEnd(gml::GMLInstance* self, gml::GMLInstance*) { free_surfaces(self); }
