/*
 * Animates the dialogue bars, the slanted portrait band and the text in two stages.
 * dialogue_overlay_frame advances the animation variables on self and returns what to show;
 * dialogue_overlay_draw then paints from that frame. The overlay is settled while a dialogue
 * exists and portrait_sprite_shown equals portrait_sprite; otherwise overlay_unsettled closes the
 * band and lets the shown portrait catch up. Both stages must get the same variant flag.
 */
#include "Software/Code/menus/hud/DialogueOverlay.h"

#include "Software/Code/base/ControlPrompts.h"
#include "Software/Code/kit/dialogue/DialoguePages.h"
#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/menus/hud/HudDrawing.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace qwv2::hud {

namespace {

using namespace gml::script;
using namespace catalogue;
using gml::GMLInstance;

// 45 in steps of 2.5 takes 18 steps from zero.
constexpr double kOverlayBarFull = 45;
constexpr double kOverlayBarStep = 2.5;
// Has to stay one step below full: from here the height is set to exactly 45, and the text appears
// only on an exact match with kOverlayBarFull.
constexpr double kOverlayBarNearlyFull = 42.5;
constexpr double kOverlayBandFull = 180;
constexpr double kOverlayBandStep = 10;
// The band starts when the bar reaches 17.5, on step 7. When the bar is full on step 18 the band
// is at 120 of 180, so the text appears before the band has finished opening.
constexpr double kOverlayBandStartsAbove = 15;
constexpr double kOverlayBottomBarRatio = 1.5;
constexpr double kOverlayEdgeSprite = ToIndex(SpriteId::sprite_284);
constexpr double kOverlayLineFont = ToIndex(FontId::font_14);
constexpr double kOverlayPromptFont = ToIndex(FontId::fntControlsPrompt);
constexpr double kOverlayPadDevice = 2;
constexpr int32_t kOverlayQuietRoom = ToIndex(RoomId::room_79);
constexpr int32_t kOverlayVariantQuietRoom = ToIndex(RoomId::room_211);
constexpr double kOverlaySwitchPortrait = ToIndex(SpriteId::sprite_3196);
constexpr double kOverlaySwitchSecondPortrait = ToIndex(SpriteId::sprite_3197);
constexpr double kOverlaySwitchSecondFrom = 7;
// The figures room 211 draws in front of the band, in this order.
constexpr ObjectId kOverlayBandFigures[] = {ObjectId::objBandOverlayA, ObjectId::objBandOverlayB,
                                            ObjectId::objBandOverlayC};

// The weight swings between 0 and 1 twice per turn of wave: at 0 it is 1 and gives fuchsia, at 90
// it is 0 and gives aqua.
double overlay_band_colour(double wave) { return merge_colour(kAqua, kFuchsia, gml::lengthdir_x(0.5, wave * 2) + 0.5); }

std::string overlay_line(GMLInstance* dialogue, VariableId lines)
{
    // A missing page yields an empty line. The text is copied, so the frame does not depend on the
    // dialogue's own string.
    const TxString* text = dialogue::page_text(dialogue, lines, get(dialogue, VariableId::selection));
    return text != nullptr ? std::string(text->CStr()) : std::string();
}

// Steps 3 to 7: the overlay with its speaker's portrait.
void overlay_settled(GMLInstance* self, GMLInstance* dialogue, bool variant, double wave, DialogueOverlayFrame* f)
{
    set(self, VariableId::bar_hold, 1);
    set(self, VariableId::portrait_frame, get(dialogue, VariableId::portrait_frame));
    const double bar = get(self, VariableId::hud_bar_height);
    set(self, VariableId::hud_bar_height, bar < kOverlayBarNearlyFull ? bar + kOverlayBarStep : kOverlayBarFull);
    const double band = get(self, VariableId::band_width);
    // Reads the height just written above, so the band can start in the same step in which the bar
    // passes the threshold.
    if (get(self, VariableId::hud_bar_height) > kOverlayBandStartsAbove && band < kOverlayBandFull)
        set(self, VariableId::band_width, band + kOverlayBandStep);
    f->bandColour = overlay_band_colour(wave);
    set(self, VariableId::band_colour, f->bandColour);
    set(self, VariableId::band_shade_colour, kBlack);

    f->bars = f->band = true;
    f->barHeight = get(self, VariableId::hud_bar_height);
    f->bandWidth = get(self, VariableId::band_width);
    f->portraitSprite = get(self, VariableId::portrait_sprite);
    f->portraitSways = !variant;
    // Until the bars are full the frame carries no text and no prompt.
    if (f->barHeight != kOverlayBarFull) return;

    // A dialogue_fade of 0 leaves the colours as they are and 10 turns them fully black.
    const double fade = get(dialogue, VariableId::dialogue_fade) * 0.1;
    f->textColour = merge_colour(merge_colour(kFuchsia, kTeal, gml::lengthdir_x(0.5, wave) + 0.5), kBlack, fade);
    // The weight runs from 0 to 0.5, so the glow gets at most halfway from white to aqua.
    f->glowColour = merge_colour(merge_colour(kWhite, kAqua, 0.25 - gml::lengthdir_x(0.25, wave)), kBlack, fade);
    set(self, VariableId::dialogue_text_colour, f->textColour);
    set(self, VariableId::dialogue_glow_colour, f->glowColour);
    f->text = true;
    f->upperLine = overlay_line(dialogue, VariableId::dialogue_line1);
    f->lowerLine = overlay_line(dialogue, VariableId::dialogue_line2);

    // In the quiet room the lines still show, but level_clear is set and the skip prompt is left
    // out.
    if (current_room() == (variant ? kOverlayVariantQuietRoom : kOverlayQuietRoom)) {
        set(self, VariableId::level_clear, 1);
        return;
    }
    Value device;
    // Asked on every step, so the prompt follows a switch between pad and mouse while the dialogue
    // is open.
    input_last_device(device.out());
    f->prompt = true;
    f->promptText = std::string("HOLD ") +
                    (device.Number() == kOverlayPadDevice ? "<img>ctrl_menu_back</img>" : "[RMB]") + " TO SKIP";
    f->promptY = variant ? 35 : 33;
}

// Step 8: the band going out for a new speaker, or everything going out.
void overlay_unsettled(GMLInstance* self, bool dialogueShown, double wave, DialogueOverlayFrame* f)
{
    const double band = get(self, VariableId::band_width);
    const double bar = get(self, VariableId::hud_bar_height);
    // For a new speaker the bars keep their height and only the band closes: 18 steps from 180,
    // then one step to take over the new portrait. The next call finds the two sprites equal and
    // opens the band again.
    if (dialogueShown) {
        if (band > 0) set(self, VariableId::band_width, band - kOverlayBandStep);
        else set(self, VariableId::portrait_sprite_shown, get(self, VariableId::portrait_sprite));
    } else if (bar <= 0 && band <= 0) {
        set(self, VariableId::portrait_sprite_shown, get(self, VariableId::portrait_sprite));
    } else {
        if (band > 0) set(self, VariableId::band_width, band - kOverlayBandStep);
        // overlay_settled sets bar_hold to 1 on each of its steps, so the bars wait one step after
        // the dialogue has gone before they shrink. The band does not wait.
        const double hold = get(self, VariableId::bar_hold);
        if (hold > 0) {
            set(self, VariableId::bar_hold, hold - 1);
        } else if (bar > 0) {
            set(self, VariableId::hud_bar_height, bar - kOverlayBarStep < 0 ? 0 : bar - kOverlayBarStep);
        }
    }
    f->barHeight = get(self, VariableId::hud_bar_height);
    // The updated values decide what is drawn: without bars there is no band, and without a band
    // no portrait.
    if (f->barHeight <= 0) return;
    f->bars = true;
    f->bandWidth = get(self, VariableId::band_width);
    if (f->bandWidth <= 0) return;
    f->band = true;
    f->bandColour = overlay_band_colour(wave);
    set(self, VariableId::band_colour, f->bandColour);
    set(self, VariableId::band_shade_colour, kBlack);
    f->bandEdgeAngle = 12;
    // The previous speaker stays visible while the band carries the portrait out.
    f->portraitSprite = get(self, VariableId::portrait_sprite_shown);
}

void overlay_edge(double x, double y, double angle)
{
    gml::draw_sprite_ext(Value(kOverlayEdgeSprite), Value(0), Value(x), Value(y), Value(1), Value(2), Value(angle),
                         Value(kWhite), Value(1));
}

void overlay_text(double x, double y, const std::string& line) { gml::draw_text(Value(x), Value(y), Value(line)); }

void overlay_portrait(const DialogueOverlayFrame& f, double w, double h, double wave)
{
    auto portrait = [&f, wave](double x, double y, double colour, double alpha) {
        const double sway = f.portraitSways ? gml::lengthdir_x(4, wave * 1.67) : 0;
        gml::draw_sprite_ext(Value(f.portraitSprite), Value(f.portraitFrame), Value(x), Value(y),
                             Value(f.portraitScaleX), Value(f.portraitScaleY), Value(sway), Value(colour),
                             Value(alpha));
    };
    // The shadow goes first, 2 pixels right of the portrait and 3 below it. Both are tied to the
    // band's left edge and slide with it: at width 10 the portrait sits at w + 96, at 180 at w -
    // 74.
    portrait(w - f.bandWidth + 108, h / 2 + 3, kBlack, 0.5);
    portrait(w - f.bandWidth + 106, h / 2, kWhite, 1);
}

// Room 211's figures in front of the band and its second portrait.
void overlay_variant_figures(const DialogueOverlayFrame& f, double w, double h)
{
    const double viewX = view0(gml::kViewXView), viewY = view0(gml::kViewYView);
    for (ObjectId figure : kOverlayBandFigures) {
        with_object(figure, [&](GMLInstance* i) {
            // The limit moves left as the band widens: w + 12 at width 100, w - 68 at 180. A
            // figure at or beyond it is not drawn.
            if (!(get(i, Builtin::x) < w - f.bandWidth + 112)) return;
            props::SpriteDraw draw = props::self_sprite_draw(i);
            // Instance positions are in room coordinates while the overlay draws relative to the
            // view, so the view's origin is taken off.
            draw.x -= viewX;
            draw.y -= viewY;
            props::draw_sprite_with(draw);
        });
    }
    // From frame 7 on, the second portrait is laid over the first at the same spot and scale,
    // without sway.
    if (f.portraitFrame < kOverlaySwitchSecondFrom) return;
    gml::draw_sprite_ext(Value(kOverlaySwitchSecondPortrait), Value(f.portraitFrame), Value(w - f.bandWidth + 106),
                         Value(h / 2), Value(f.portraitScaleX), Value(f.portraitScaleY), Value(0), Value(kWhite),
                         Value(1));
}

}  // namespace

DialogueOverlayFrame dialogue_overlay_frame(GMLInstance* self, bool variant)
{
    DialogueOverlayFrame f;
    Value shown(get(self, VariableId::portrait_sprite_shown)), known;
    // A shown portrait that is not a valid sprite is replaced at once, so no closing phase runs
    // for an image that cannot be drawn.
    gml::sprite_exists(known.out(), shown.get());
    if (known.Number() == 0) set(self, VariableId::portrait_sprite_shown, get(self, VariableId::portrait_sprite));
    const double wave = global_number(GlobalSlot::wave);
    GMLInstance* dialogue = first_instance(ObjectId::objDialogueController);
    // Decided before either branch runs, so a portrait adopted in overlay_unsettled counts as
    // settled only from the next call.
    f.settled =
        dialogue != nullptr && get(self, VariableId::portrait_sprite_shown) == get(self, VariableId::portrait_sprite);
    if (f.settled) overlay_settled(self, dialogue, variant, wave, &f);
    else overlay_unsettled(self, dialogue != nullptr, wave, &f);
    // Read after the branch because overlay_settled copies the dialogue's current frame into self.
    // While the overlay goes out, the last copied frame stays.
    f.portraitFrame = get(self, VariableId::portrait_frame);
    f.portraitScaleX = get(self, Builtin::image_xscale);
    f.portraitScaleY = get(self, Builtin::image_yscale);
    return f;
}

void dialogue_overlay_draw(GMLInstance*, const DialogueOverlayFrame& f, bool variant)
{
    if (!f.bars) return;
    const double w = view0(gml::kViewWView), h = view0(gml::kViewHView);
    const double wave = global_number(GlobalSlot::wave);
    const double left = w - f.bandWidth;
    if (f.band) {
        // Two triangles form the slanted band with corners (left, 0), (w, 0), (w, h) and (left +
        // 70, h), coloured along the top and black along the bottom. It is painted before the bars
        // so that they cover its ends.
        gml::draw_triangle_colour(Value(left), Value(0), Value(w), Value(0), Value(w), Value(h), Value(f.bandColour),
                                  Value(f.bandColour), Value(kBlack), Value(0));
        gml::draw_triangle_colour(Value(left), Value(0), Value(left + 70), Value(h), Value(w), Value(h),
                                  Value(f.bandColour), Value(kBlack), Value(kBlack), Value(0));
        overlay_edge(left - 2, 0, f.bandEdgeAngle);
    }
    const double top = variant ? 0 : -20, overhang = variant ? 0 : 20;
    // At full height the lower bar is 67.5 pixels tall against 45 above, which makes room for the
    // two lines of text.
    const double bottom = h - kOverlayBottomBarRatio * f.barHeight;
    gml::draw_set_colour(Value(kBlack));
    gml::draw_rectangle(Value(0), Value(top), Value(w), Value(f.barHeight), Value(0));
    overlay_edge(0, f.barHeight, 90);
    gml::draw_rectangle(Value(0), Value(h), Value(w + overhang), Value(bottom), Value(0));
    overlay_edge(0, bottom, 90);
    if (f.band) {
        // Drawn after the bars, so the portrait stands in front of them.
        overlay_portrait(f, w, h, wave);
        // The extra figures belong to one portrait only and disappear as soon as the band starts
        // closing, since settled is then false.
        if (variant && f.settled && f.portraitSprite == kOverlaySwitchPortrait) overlay_variant_figures(f, w, h);
    }
    if (!f.text) return;
    gml::draw_set_colour(Value(f.textColour));
    gml::draw_set_halign(Value(0));
    gml::draw_set_valign(Value(3));
    gml::draw_set_font(Value(kOverlayLineFont));
    overlay_text(27, h - 57, f.upperLine);
    overlay_text(27, h - 39, f.lowerLine);
    gml::draw_set_colour(Value(f.glowColour));
    // The glow copy lies 1.5 pixels up and left of the text, and j moves it by up to half a pixel,
    // so the offset breathes between 1 and 2 pixels.
    double j = gml::lengthdir_x(0.5, wave * 4);
    overlay_text(25.5 - j, h - 58.5 - j, f.upperLine);
    j = gml::lengthdir_x(0.5, wave * 4);
    overlay_text(25.5 - j, h - 40.5 - j, f.lowerLine);
    // The prompt is reached only after the text, so it cannot appear without the lines.
    if (!f.prompt) return;
    gml::draw_set_font(Value(kOverlayPromptFont));
    gml::draw_text_colour(Value(27), Value(f.promptY), Value(f.promptText), Value(kGray), Value(kGray), Value(kDkGray),
                          Value(kDkGray), Value(1));
}

}  // namespace qwv2::hud

// Each call advances the animation by one step, so a second call for the same self in a frame
// would double its speed.
gml::GMLValue* skip_prompt(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::hud::dialogue_overlay_draw(self, qwv2::hud::dialogue_overlay_frame(self, false), false);
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* skip_prompt_variant(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::hud::dialogue_overlay_draw(self, qwv2::hud::dialogue_overlay_frame(self, true), true);
    return gml::value_init_real(result, 0.0);
}
