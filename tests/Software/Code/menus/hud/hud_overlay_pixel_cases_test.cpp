// The rest of the HUD's overlays through the real shaders of both back-ends
// (OpenGL, and Direct3D on the Direct3D-shaped device), one table of cases:
// each draws one overlay into a surface the size of the view, cleared to a
// known colour, and reads it back at chosen points. Where an overlay draws
// random values (flicker, jitter, a grain in a random colour), a point is
// checked against the range those values allow. Sprites are painted with
// solid frames of known colours (the marker arrow's four frames, the static
// texture's, the grain's and the cursor's); texts draw nothing here (no font
// is loaded), so the prompts show their boxes alone. Last, textured
// primitives: drawn with a kind and a texture, dropped without either.
#include "tests/Software/Code/BackEndScriptPixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "HudColours.h"
#include "Software/Code/menus/hud/CompanionCursor.h"
#include "Software/Code/menus/hud/LightEffects.h"
#include "Software/Code/menus/hud/RestartPromptRedraw.h"
#include "Software/Code/menus/hud/ScreenTints.h"
#include "Software/Code/kit/draw/StaticOverlay.h"
#include "Software/Code/menus/hud/SurfaceBanners.h"
#include "Software/Code/menus/hud/TutorialMarkers.h"
#include "Software/Code/menus/hud/TutorialPrompt.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace hud_overlay_pixel_cases_test {

using hudtest::Channels;
using pixeltest::Rgb;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
namespace script = gml::script;
using Overlay = gml::GMLValue* (*)(gml::GMLValue*, gml::GMLInstance*, gml::GMLInstance*);

// The colours the overlays name, as (red, green, blue).
constexpr Channels kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kOrange{255, 160, 64}, kYellow{255, 255, 0},
    kAqua{0, 255, 255}, kSilver{192, 192, 192}, kGrey{128, 128, 128}, kNavy{0, 0, 128};

// Linear step from a to b per channel; t is not clamped, so a caller must keep it between 0 and 1.
// mix(kBlack, kRed, 0.95) gives (242.25, 0, 0). The fraction is kept, and kSlack absorbs the
// rounding when a pixel is compared.
Channels mix(Channels a, Channels b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
// No clamp here either: a factor above 1 would go past 255, and darkened would then give a
// negative channel.
Channels scaled(Channels a, double k) { return {a.r * k, a.g * k, a.b * k}; }
// The glow's terms count in degrees while std::cos takes radians, hence the conversion.
double cos_deg(double degrees) { return std::cos(degrees * M_PI / 180.0); }
// Red goes in the low byte, then green, then blue: kOrange (255, 160, 64) becomes 255 + 40960 +
// 4194304 = 4235519. Rounding each channel first keeps a fraction of green or blue from spilling
// into the channel below it.
double packed(Channels c) { return std::round(c.r) + 256.0 * std::round(c.g) + 65536.0 * std::round(c.b); }
// Blend mode 2 over a destination: the destination times one minus the colour.
Channels darkened(Channels destination, Channels colour)
{
    // The channels work independently, so kAqua over mid grey leaves (128, 0, 0): red is kept,
    // green and blue go. A white colour blacks the destination out, a black one changes nothing.
    return {destination.r * (1 - colour.r / 255), destination.g * (1 - colour.g / 255),
            destination.b * (1 - colour.b / 255)};
}
// Additive blending, capped at 255 as a colour channel of the surface is. White plus the grain
// therefore stays white, so over a white screen the additive grain leaves no trace before the
// vignette.
Channels added(Channels destination, Channels colour)
{
    return {std::min(255.0, destination.r + colour.r), std::min(255.0, destination.g + colour.g),
            std::min(255.0, destination.b + colour.b)};
}

// The painted frames: the marker arrow's four frames each their own colour,
// the static texture's too, the grain a quarter grey, the cursor 100 grey.
constexpr Rgb kMarkerFrames[] = {{255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
// The position in this array is the sub-image number, and the static cases look their expected
// colour up by it. The frames differ from one another by far more than kSlack, so a wrong frame
// cannot pass as the right one.
constexpr Rgb kStaticFrames[] = {{200, 40, 90}, {30, 220, 60}, {90, 90, 250}, {250, 250, 20}};
// Dim enough to leave headroom: added to the 128 grey screen it reaches 192, so the sum is not
// hidden by the cap at 255.
constexpr Rgb kGrainTexel{64, 64, 64};
// Chosen against the grey screen so that the cursor case's colours stay apart: 128 + 100 = 228 for
// the cursor alone, 64 + 100 = 164 over the shadow, 64 for the shadow alone.
constexpr Rgb kCursorTexel{100, 100, 100};
// A plain sprite number used in two places that must agree: SetUp paints it, and the cursor cases
// store it in the controller's sprite_index.
constexpr int32_t kCursorSprite = 1;
// Widened to double so that the blending sums neither wrap at 256 nor lose their fractions.
Channels channels(Rgb c) { return {double(c.r), double(c.g), double(c.b)}; }

// A checked point: every channel between lo and hi (the rounding of the
// colours and the gradients' steps allowed for).
struct Probe {
    // Pixel coordinates from the surface's top left. The expectations work from the pixel's
    // middle, so formulas below use x + 0.5 and y + 0.5.
    int x, y;
    Channels lo, hi;
    const char* what;
};
// Added on both sides of the range when a pixel is compared, not stored in the probe: an exact 128
// accepts 125 to 131.
constexpr double kSlack = 3;
Probe exactly(int x, int y, Channels c, const char* what) { return {x, y, c, c, what}; }
// The lowest and highest channels over the colours a random value allows.
Probe between(int x, int y, std::initializer_list<Channels> corners, const char* what)
{
    // The range starts inverted (lowest 255, highest 0) so that the first corner sets both ends.
    // With an empty list it would stay inverted and no pixel could pass.
    Probe p{x, y, {255, 255, 255}, {0, 0, 0}, what};
    for (const Channels& c : corners) {
        // Taken channel by channel, so lo and hi need not be colours of a single corner. This
        // holds for a random value as long as each channel only rises or only falls with it; a
        // peak between two corners would be missed.
        p.lo = {std::min(p.lo.r, c.r), std::min(p.lo.g, c.g), std::min(p.lo.b, c.b)};
        p.hi = {std::max(p.hi.r, c.r), std::max(p.hi.g, c.g), std::max(p.hi.b, c.b)};
    }
    return p;
}

// Fixture that runs an overlay off screen and compares pixels. Run takes a Case through a fixed
// sequence: room and view, controller, arrangement, surface, overlay, read-back, clean-up. The
// public helpers are there for the cases' lambdas and the free functions outside the class, which
// receive the fixture as a parameter. The test parameter, a bool, picks the back-end.
class HudOverlayPixelCases : public backendpixels::BackEndScriptPixels {
protected:
    HudOverlayPixelCases() : BackEndScriptPixels(50) {}

    void SetUp() override
    {
        BackEndScriptPixels::SetUp();
        // A fatal failure or a skip inside the base SetUp returns from that function alone, so it
        // has to be checked here before sprites are painted on a back-end that may not be there.
        if (HasFatalFailure() || IsSkipped()) return;
        // The order of the colours in a list is the order of the sprite's sub-images. A failed
        // paint returns from here, before rendering starts.
        ASSERT_NO_FATAL_FAILURE(PaintSprites({
            {ToIndex(SpriteId::sprInteractPreviewMarker), {std::begin(kMarkerFrames), std::end(kMarkerFrames)}},
            {ToIndex(SpriteId::sprite_526), {std::begin(kStaticFrames), std::end(kStaticFrames)}},
            {ToIndex(SpriteId::sprFilmGrain), {kGrainTexel}},
            {kCursorSprite, {kCursorTexel}},
        }));
        gml::RunekilnGraphics::Instance()->StartRendering();
    }

    struct Case {
        const char* what;
        int32_t room;
        int32_t size;  // the view's and the surface's
        Channels clear;
        // Called once the controller exists and the room's defaults are set, so it may change the
        // controller's variables and override the room's width, height or the wave.
        std::function<void(HudOverlayPixelCases&)> arrange;
        Overlay overlay;
        // A function and not a ready list, because it runs after the overlay has drawn: it can
        // check or use what the overlay left on the controller, such as kill_flash or the randomly
        // picked static_frame.
        std::function<std::vector<Probe>(HudOverlayPixelCases&)> probes;
    };

    // A fresh controller in the case's room and view, the case's instances,
    // the overlay drawn into a surface cleared to the case's colour, the
    // points checked; then the case's instances go.
    void Run(const Case& c)
    {
        SCOPED_TRACE(c.what);
        script::Value room(c.room);
        gml::room_set(room.get());
        gml::room_array_set(gml::kViewXView, 0, 0);
        gml::room_array_set(gml::kViewYView, 0, 0);
        gml::room_array_set(gml::kViewWView, 0, c.size);
        gml::room_array_set(gml::kViewHView, 0, c.size);
        // The room is as large as the view by default; a case that needs another size, such as the
        // glow's room of width 64, sets it in its arrangement.
        gml::value_set_real(&gml::room_width_global(), c.size);
        gml::value_set_real(&gml::room_height_global(), c.size);
        // A global outlives the case that set it: the warm glow leaves the wave at 450, while the
        // darkness and marker expectations are worked out for 0.
        script::set_global(GlobalSlot::wave, 0);
        // Must come before the arrangement, since Set and Get go through controller_. Place also
        // records it, so it is destroyed along with the case's other instances.
        controller_ = Place(ObjectId::objGameController, 0, 0);
        // Has to run before the case's surface becomes the target: the panel and banner
        // arrangements call WhiteSurface, which sets a target of its own and resets it.
        c.arrange(*this);

        script::Value size(c.size), made;
        gml::surface_create(made.out(), size.get(), size.get());
        const auto surface = static_cast<int32_t>(made.Number());
        gml::surface_set_target(script::Value(surface));
        gml::draw_clear(script::Value(packed(c.clear)));
        // The draw alpha is shared state that an earlier overlay may have changed, so it is put
        // back to opaque for this one.
        gml::draw_set_alpha(script::Value(1));
        script::Value ignored;
        // The controller is passed as both self and other, and the returned value is not looked
        // at.
        c.overlay(ignored.out(), controller_, controller_);
        gml::surface_reset_target();
        // Fetches the pixels that At hands out below, so it must follow the draw and come before
        // the first At.
        ReadSurface(surface, c.size);
        for (const Probe& p : c.probes(*this)) {
            SCOPED_TRACE(p.what);
            const Rgb got = At(p.x, p.y);
            // These are EXPECT and not ASSERT checks, so that a wrong pixel still lets the
            // remaining points be reported and the clean-up below run.
            EXPECT_GE(got.r, p.lo.r - kSlack) << "at " << p.x << ", " << p.y;
            EXPECT_LE(got.r, p.hi.r + kSlack) << "at " << p.x << ", " << p.y;
            EXPECT_GE(got.g, p.lo.g - kSlack) << "at " << p.x << ", " << p.y;
            EXPECT_LE(got.g, p.hi.g + kSlack) << "at " << p.x << ", " << p.y;
            EXPECT_GE(got.b, p.lo.b - kSlack) << "at " << p.x << ", " << p.y;
            EXPECT_LE(got.b, p.hi.b + kSlack) << "at " << p.x << ", " << p.y;
        }
        script::Value freed(surface);
        gml::surface_free(freed.get());
        // Later cases depend on this: the case without a variant character follows one that placed
        // such a character, and would draw the cursor if that instance were still there.
        for (gml::GMLInstance* placed : placed_) gml::instance_destroy(placed);
        // The pointers are of no use once the instances are destroyed; left in the list, they
        // would be destroyed again by the next case.
        placed_.clear();
    }

public:
    // What the cases' arrangements and expectations use.
    gml::GMLInstance* Place(ObjectId object, double x, double y)
    {
        gml::GMLInstance* i = script::instance_of(script::create(x, y, object));
        placed_.push_back(i);
        return i;
    }
    // Both act on the controller of the running case, so they are valid from Run's placing of it
    // until the clean-up.
    void Set(VariableId v, double n) const { script::set(controller_, v, n); }
    double Get(VariableId v) const { return script::get(controller_, v); }
    // A surface of w x h filled with white, as a banner or panel holds it.
    static double WhiteSurface(double w, double h)
    {
        // The surface's id comes back as a double, which is the form an instance variable such as
        // panel_surface takes. The helper resets the draw target before returning, so call it
        // before setting a target of your own.
        script::Value made;
        gml::surface_create(made.out(), script::Value(w), script::Value(h));
        gml::surface_set_target(made.get());
        gml::draw_clear(script::Value(packed(kWhite)));
        gml::surface_reset_target();
        return made.Number();
    }
    // string_width of the text in the font.
    static double TextWidth(const char* text, double font)
    {
        // string_width measures in the current font, so the font is set first; it stays set
        // afterwards. Measuring with the engine's own function lets the expected box edges follow
        // the width it reports, whatever fonts are loaded.
        gml::draw_set_font(script::Value(font));
        script::Value s(text), w;
        gml::string_width(w.out(), s.get());
        return w.Number();
    }

    gml::GMLInstance* controller_ = nullptr;
    // Plain pointers to instances that the engine holds, the controller included; Run destroys
    // them and empties the list.
    std::vector<gml::GMLInstance*> placed_;
};

// The warm glow's colour at u = wave x 0.2, its fastest term at the factor.
Channels glow(double u, double fastest)
{
    // The angle u is in degrees. For wave 450, u is 90: b is about 0.854 and c is 0.25. A fastest
    // factor of 5 gives cos 450 = 0, so a = 0.5 and the colour is about (255, 196, 59); a factor
    // of 4 gives cos 360 = 1, so a = 1 and it is about (255, 137, 55). That wave thus sets the two
    // ends of the glow clearly apart.
    const double a = 0.5 * cos_deg(u * fastest) + 0.5, b = 0.5 * cos_deg(u * 0.5) + 0.5, c = 0.25 * cos_deg(u) + 0.25;
    return mix(mix(kYellow, kWhite, c), mix(kRed, kOrange, b), a);
}

// The darkness of rooms 198 and 199 at strength a and wave 0 over a white
// 32 x 32 screen, at the middle of row y of column x: the top-to-bottom
// grade, then the vignette, whose glint share g (0.2 to 0.4) and radius
// (24.32 to 48.32) are random.
Probe darkness(int x, int y, double a, const char* what)
{
    // The value of the swinging term at wave 0. At full strength the top takes 0.75 of silver
    // (144) and the bottom 0.25 (48), so the upper rows are the darker ones; at strength 0 both
    // are black and the grade changes nothing.
    const double t = 0.25;
    const Channels top = mix(kBlack, kSilver, (t + 0.5) * a), bottom = mix(kBlack, kSilver, (0.5 - t) * a);
    // The grade runs from 10 pixels above the screen to 10 below it, 52 in all for a height of 32.
    // The top row is therefore already at 10.5 / 52, about 0.2 of the way, and not at the pure top
    // colour.
    const Channels graded = darkened(kWhite, mix(top, bottom, (y + 0.5 + 10) / 52));
    // Strength 0 still gives a half-grey edge, which is why room 199's top-edge cases expect a
    // vignette without a grade. Strength 1 gives white, which blacks out the screen at the full
    // radius.
    const Channels edge = mix(kBlack, kWhite, 0.5 * a + 0.5);
    const double d = std::hypot(x + 0.5 - 16, y + 0.5 - 16);
    std::vector<Channels> corners;
    // The two ends of both random ranges make four corners.
    for (double g : {0.2, 0.4})
        for (double r : {24.32, 48.32}) {
            const Channels centre = mix(edge, mix(kAqua, kGrey, g), 0.8);
            // Beyond the radius the colour stays that of the edge. The probed points lie at most
            // about 15.5 pixels from the middle, inside even the smallest radius of 24.32.
            corners.push_back(darkened(graded, mix(centre, edge, std::min(1.0, d / r))));
        }
    // The four corners are written out because between takes an initializer list; adding a value
    // to either loop means adding entries here too.
    return between(x, y, {corners[0], corners[1], corners[2], corners[3]}, what);
}

// The restart prompt's vignette over the colour at the middle of pixel
// (x, y) of a 128 x 128 screen, after the grain: the grain adds (or, dark,
// takes away) up to a quarter grey in a random colour, the vignette's
// strength a, tint b and radius r are random.
Probe after_grain_and_vignette(int x, int y, Channels under, bool dark, const char* what)
{
    const double d = std::hypot(x + 0.5 - 64, y + 0.5 - 64);
    const Channels grain = channels(kGrainTexel);
    Probe p{x, y, {255, 255, 255}, {0, 0, 0}, what};
    // Sixteen combinations of the four random values' ends. The grain uses one factor for its
    // three channels here, but as the range is kept per channel it also covers a random colour
    // with, say, no red and full blue.
    for (double g : {0.0, 1.0})
        for (double a : {0.15, 0.3})
            for (double b : {0.1, 0.5})
                for (double r : {370.0, 404.0}) {
                    const Channels grained = dark ? darkened(under, scaled(grain, g)) : added(under, scaled(grain, g));
                    const Channels edge = mix(kGrey, mix(kAqua, kNavy, b), a);
                    // The vignette is clear in the middle and grows with distance. At (53, 96) d
                    // is about 34.2, so with radius 370 some 9 % of the edge colour is taken away.
                    const Channels c = darkened(grained, scaled(edge, d / r));
                    p.lo = {std::min(p.lo.r, c.r), std::min(p.lo.g, c.g), std::min(p.lo.b, c.b)};
                    p.hi = {std::max(p.hi.r, c.r), std::max(p.hi.g, c.g), std::max(p.hi.b, c.b)};
                }
    return p;
}

// The restart prompt's box, drawn by either form with a dead body in the
// room, the prompt risen to 64 on this call; the fade-in done.
void arrange_restart(HudOverlayPixelCases& t, bool visibleBody)
{
    gml::GMLInstance* body = t.Place(ObjectId::objDeadBody, 0, 0);
    script::set(body, script::Builtin::visible, visibleBody ? 1 : 0);
    // One call adds 4 to the rise, which is how 60 here becomes the 64 that the probed box
    // position belongs to.
    t.Set(VariableId::restart_prompt_rise, 60);
    t.Set(VariableId::fade_angle, 180);
    // The three panels are parked at their slid-out offsets, because the probes allow for nothing
    // on the screen but the prompt, the grain and the vignette.
    t.Set(VariableId::ammo_panel_x, -160);
    t.Set(VariableId::combo_panel_x, -160);
    t.Set(VariableId::score_panel_x, 160);
    script::set_global(GlobalSlot::combo_timer, -100);
    script::set_global(GlobalSlot::hud_ammo, -1);
}
std::vector<Probe> restart_probes(bool dark, bool box)
{
    // The box's right edge follows the measured text. With a text of width 0 it is 72, and the
    // point to its right is x = 74. That point stays on the 128 pixel surface while the text is
    // narrower than 54.
    const double right =
        HudOverlayPixelCases::TextWidth("PRESS R TO RESTART", ToIndex(qwv2::catalogue::FontId::fntAbilityLine)) + 72;
    // Keeps the point at least 2 pixels left of the box's right edge; with a width of 0, min(64,
    // 70) gives 64.
    const int inside = std::min(64, static_cast<int>(right) - 2);
    std::vector<Probe> probes{
        after_grain_and_vignette(53, 96, kWhite, dark, "left of the box (x 56)"),
        after_grain_and_vignette(inside, 79, kWhite, dark, "above the box (y 82)"),
        after_grain_and_vignette(inside, 111, kWhite, dark, "below the box (y 110)"),
        after_grain_and_vignette(static_cast<int>(right) + 2, 96, kWhite, dark, "right of the box"),
    };
    // The same point tells the two apart: a black box stays near black, with at most the grain's
    // 64 added, while without the box the white screen shows through.
    if (box) probes.push_back(after_grain_and_vignette(inside, 96, kBlack, dark, "inside the box"));
    else probes.push_back(after_grain_and_vignette(inside, 96, kWhite, dark, "no box"));
    return probes;
}

TEST_P(HudOverlayPixelCases, EachOverlayShowsTheColoursItComputes)
{
    const auto room = [](RoomId r) { return ToIndex(r); };
    const Channels grey = kGrey;
    // Picked by sub-image number: the marker above the practice enemy is expected to be frame 3,
    // the one beside the knocked-down enemy frame 2.
    const Channels blue = channels(kMarkerFrames[3]), green = channels(kMarkerFrames[2]);
    const Channels cursor = channels(kCursorTexel);
    const Case cases[] = {
        {"the warm glow of room 119 spans the room, twice the view's width: half way at the view's right edge",
         room(RoomId::room_119), 32, kBlack,
         [](HudOverlayPixelCases&) {
             script::set_global(GlobalSlot::wave, 450);
             // Replaces the 32 that Run has just set, so the view shows the left half of the room.
             gml::value_set_real(&gml::room_width_global(), 64);
         },
         room_glow_tint_draw,
         [](HudOverlayPixelCases&) {
             const Channels left = glow(90, 5), right = glow(90, 4);
             // The middle of the view's last pixel, 31.5 of 64, or about 0.49 of the way across.
             // The two ends may flicker separately between 0.25 and 0.30, which is why four
             // mixtures bound this point.
             const double t = 31.5 / 64;
             return std::vector<Probe>{
                 between(0, 16, {scaled(left, 0.25), scaled(left, 0.30)}, "the left edge keeps 25 to 30 %"),
                 between(
                     31, 16,
                     {mix(scaled(left, 0.25), scaled(right, 0.25), t), mix(scaled(left, 0.30), scaled(right, 0.30), t),
                      mix(scaled(left, 0.25), scaled(right, 0.30), t), mix(scaled(left, 0.30), scaled(right, 0.25), t)},
                     "the view's right edge, half way across the room"),
             };
         }},
        {"no glow outside the listed rooms", 50, 32, kGrey, [](HudOverlayPixelCases&) {}, room_glow_tint_draw,
         [grey](HudOverlayPixelCases&) { return std::vector<Probe>{exactly(16, 16, grey, "unchanged")}; }},
        {"the kill-counter flare: the edges lose green and blue, the grain adds its texel at the flash", 50, 32, kGrey,
         [](HudOverlayPixelCases& t) {
             t.Set(VariableId::kill_counter, 1);
             t.Set(VariableId::kill_counter_prev, 1);
             t.Set(VariableId::kill_flash, 1);
         },
         kill_counter_overlay_draw,
         [grey](HudOverlayPixelCases& t) {
             const double flash = 0.995;  // 1 less one step of the fade, the counter's half below it
             EXPECT_DOUBLE_EQ(t.Get(VariableId::kill_flash), flash);
             // The flash weakens both parts alike: the edge colour becomes about (0, 254, 254) and
             // the grain about 64 per channel.
             const Channels edge = scaled(kAqua, flash), grain = scaled(channels(kGrainTexel), flash);
             const auto at = [&](int x, int y, const char* what) {
                 // The share of a radius of 24, three quarters of the screen's size. At the top
                 // edge it is 15.5 / 24, about 0.646: green falls from 128 to about 46 and the
                 // grain lifts it to about 109, while red stays at 128 + 64. The 0.02 either way
                 // allows for the gradient's steps.
                 const double f = std::hypot(x + 0.5 - 16, y + 0.5 - 16) / 24;
                 return between(x, y,
                                {added(darkened(grey, scaled(edge, f - 0.02)), grain),
                                 added(darkened(grey, scaled(edge, f + 0.02)), grain)},
                                what);
             };
             return std::vector<Probe>{at(16, 16, "the centre"), at(16, 0, "the top edge"), at(0, 16, "the left edge")};
         }},
        {"no flare while the kill counter is 0", 50, 32, kGrey,
         [](HudOverlayPixelCases& t) { t.Set(VariableId::kill_flash, 1); }, kill_counter_overlay_draw,
         [grey](HudOverlayPixelCases&) {
             // The corner is probed as well because the flare is weakest in the middle; a stray
             // one would show there first.
             return std::vector<Probe>{exactly(16, 16, grey, "unchanged"), exactly(0, 0, grey, "unchanged corner")};
         }},
        {"room 198: full darkness whatever the depth", room(RoomId::room_198), 32, kWhite,
         [](HudOverlayPixelCases& t) { t.Place(ObjectId::objPlayerParent, 16, 0); }, hud_light_effects_draw,
         [](HudOverlayPixelCases&) {
             // The player stands at y = 0, where room 199 would have no darkness, yet full
             // strength is expected here.
             return std::vector<Probe>{darkness(16, 16, 1, "centre"), darkness(16, 0, 1, "top"),
                                       darkness(16, 31, 1, "bottom")};
         }},
        {"room 199 at the top edge: no grade, the vignette alone", room(RoomId::room_199), 32, kWhite,
         [](HudOverlayPixelCases& t) { t.Place(ObjectId::objPlayerParent, 16, 0); }, hud_light_effects_draw,
         [](HudOverlayPixelCases&) {
             return std::vector<Probe>{darkness(16, 16, 0, "centre"), darkness(16, 0, 0, "top"),
                                       darkness(16, 31, 0, "bottom")};
         }},
        {"room 199 half way down", room(RoomId::room_199), 32, kWhite,
         [](HudOverlayPixelCases& t) { t.Place(ObjectId::objPlayerParent, 16, 16); }, hud_light_effects_draw,
         [](HudOverlayPixelCases&) {
             // The strength is the player's y over the room's height: 16 / 32 = 0.5.
             return std::vector<Probe>{darkness(16, 16, 0.5, "centre"), darkness(16, 0, 0.5, "top"),
                                       darkness(16, 31, 0.5, "bottom")};
         }},
        {"room 199 at the bottom", room(RoomId::room_199), 32, kWhite,
         [](HudOverlayPixelCases& t) { t.Place(ObjectId::objPlayerParent, 16, 32); }, hud_light_effects_draw,
         [](HudOverlayPixelCases&) {
             return std::vector<Probe>{darkness(16, 16, 1, "centre"), darkness(16, 0, 1, "top"),
                                       darkness(16, 31, 1, "bottom")};
         }},
        {"room 199 of height 0: no depth, so as at the top edge", room(RoomId::room_199), 32, kWhite,
         [](HudOverlayPixelCases& t) {
             t.Place(ObjectId::objPlayerParent, 16, 16);
             // Set after Run's default of 32. The player stays at y = 16, so the strength of 0
             // expected below comes from the height alone and shows that no division by it takes
             // place.
             gml::value_set_real(&gml::room_height_global(), 0);
         },
         hud_light_effects_draw,
         [](HudOverlayPixelCases&) {
             return std::vector<Probe>{darkness(16, 16, 0, "centre"), darkness(16, 0, 0, "top"),
                                       darkness(16, 31, 0, "bottom")};
         }},
        {"room 2's prompt box, red with the flash of a new line", room(RoomId::room_2), 128, kWhite,
         [](HudOverlayPixelCases& t) {
             script::set_global(GlobalSlot::tutorial_stage, 0);
             t.Place(ObjectId::objPlayerParent, 0, 0);
             t.Place(ObjectId::objPracticeEnemy, 100, 100);
             t.Place(ObjectId::objPracticeWeapon, 120, 10);
             gml::value_set(script::slot(t.controller_, VariableId::prompt_move), script::Value("MOVE"));
             // The same text as the prompt, so the flash comes from the value set by hand on the
             // next line.
             gml::value_set(script::slot(t.controller_, VariableId::tutorial_text_prev), script::Value("MOVE"));
             t.Set(VariableId::prompt_flash, 1);
             t.Set(VariableId::tutorial_timer, 240);
         },
         tutorial_prompt_draw,
         [](HudOverlayPixelCases&) {
             const double w = TextWidth("MOVE", ToIndex(qwv2::catalogue::FontId::fntEditor));
             // A flash set to 1 shows as 0.95 of red on this draw, that is (242, 0, 0).
             const Channels box = mix(kBlack, kRed, 0.95);
             const int left = static_cast<int>(std::floor(64 - w / 2 - 6)), right = static_cast<int>(64 + w / 2 + 6);
             // The box is centred on x = 64 and reaches 6 pixels past the text on both sides: a
             // width of 20 would give 48 to 80. The probes keep a pixel or more away from these
             // edges, so a fractional width does not decide them.
             return std::vector<Probe>{
                 exactly(64, 122, box, "inside the box (y 117.2 to 131.2)"),
                 exactly(left + 1, 122, box, "the box's left end"),
                 exactly(left - 2, 122, kWhite, "left of the box"),
                 exactly(right + 1, 122, kWhite, "right of the box"),
                 exactly(64, 115, kWhite, "above the box"),
             };
         }},
        {"room 2's markers: above the practice enemy, right of the knocked-down one", room(RoomId::room_2), 32, kBlack,
         [](HudOverlayPixelCases& t) {
             t.Place(ObjectId::objPracticeEnemy, 8, 30);
             t.Place(ObjectId::objEnemyDownedVariant, 0, 20);
         },
         tutorial_markers_draw,
         [blue, green](HudOverlayPixelCases&) {
             // wave 0: the bob is +1; frame 3 at (8, 30 - 24 + 1), frame 2 at (0 + 24 + 1, 20).
             return std::vector<Probe>{
                 exactly(8, 7, blue, "frame 3's top left"),    exactly(15, 14, blue, "frame 3's bottom right"),
                 exactly(11, 6, kBlack, "above frame 3"),      exactly(11, 15, kBlack, "below frame 3"),
                 exactly(25, 20, green, "frame 2's top left"), exactly(31, 27, green, "frame 2's lower right"),
                 exactly(24, 23, kBlack, "left of frame 2"),   exactly(28, 19, kBlack, "above frame 2"),
             };
         }},
        {"the panel surface at the left a third down, outlined in the flash's yellow", 50, 32, kBlack,
         [](HudOverlayPixelCases& t) {
             gml::GMLInstance* panel = t.Place(ObjectId::objSurfacePanel, 0, 0);
             // Of the surface's rows, from 10.67 to 14.67, pixels 11 to 14 have their middle
             // inside. The outline therefore appears on rows 10 and 15, which the probes below
             // look at.
             script::set(panel, VariableId::panel_surface, WhiteSurface(8, 4));
             script::set(panel, VariableId::prompt_flash, 1);
         },
         panel_surface_draw,
         [](HudOverlayPixelCases&) {
             // The surface covers (0, 10.67)-(8, 14.67); the outline one pixel around.
             return std::vector<Probe>{
                 exactly(3, 12, kWhite, "the surface"),        exactly(7, 14, kWhite, "the surface's last pixel"),
                 exactly(8, 12, kYellow, "the right outline"), exactly(3, 10, kYellow, "the upper outline"),
                 exactly(3, 15, kYellow, "the lower outline"), exactly(10, 12, kBlack, "beyond the outline"),
                 exactly(3, 17, kBlack, "below the outline"),  exactly(9, 16, kBlack, "no corner copy"),
             };
         }},
        {"the level-clear banner in the middle, outlined in black", 50, 32, kRed,
         [](HudOverlayPixelCases& t) {
             // The screen is cleared to red for this case, since a black outline would not show on
             // a black one.
             gml::GMLInstance* banner = t.Place(ObjectId::objLevelClearBanner, 0, 0);
             script::set(banner, VariableId::text_surface, WhiteSurface(8, 4));
         },
         level_clear_banner_draw,
         [](HudOverlayPixelCases&) {
             // The surface at (16 - 4, 16 - 2): (12, 14)-(20, 18).
             return std::vector<Probe>{
                 exactly(12, 14, kWhite, "the surface's first pixel"),
                 exactly(19, 17, kWhite, "its last"),
                 exactly(11, 15, kBlack, "left outline"),
                 exactly(20, 15, kBlack, "right outline"),
                 exactly(15, 13, kBlack, "upper outline"),
                 exactly(15, 18, kBlack, "lower outline"),
                 exactly(22, 15, kRed, "beyond"),
                 exactly(11, 13, kRed, "no corner copy"),
             };
         }},
        {"the companion cursor on the locked target: a half shadow, then the sprite added", 50, 32, kGrey,
         [](HudOverlayPixelCases& t) {
             t.Place(ObjectId::objCompanionFighter, 0, 0);
             t.Place(ObjectId::objPlayerVariantParent, 0, 0);
             gml::GMLInstance* target = t.Place(ObjectId::objPracticeEnemy, 20, 12);
             // The global holds the target's instance id, a number, and not a pointer.
             script::set_global(GlobalSlot::aim_target, script::get(target, script::Builtin::id));
             script::set(t.controller_, script::Builtin::sprite_index, kCursorSprite);
             script::set(t.controller_, script::Builtin::image_index, 0);
         },
         companion_cursor_draw,
         [grey, cursor](HudOverlayPixelCases&) {
             // The shadow halves what is under it, 128 to 64, and is drawn one pixel down and
             // right of the sprite. The 8 x 8 cursor covers 20 to 27 across and the shadow 21 to
             // 28, so the overlap and both single strips can be probed.
             const Channels shadow = scaled(grey, 0.5);
             return std::vector<Probe>{
                 exactly(20, 12, added(grey, cursor), "the cursor alone (its corner)"),
                 exactly(24, 16, added(shadow, cursor), "the cursor over its shadow"),
                 exactly(28, 20, shadow, "the shadow alone (one pixel down and right)"),
                 exactly(29, 21, grey, "beyond both"),
                 exactly(19, 11, grey, "before both"),
             };
         }},
        {"no companion cursor without a variant character", 50, 32, kGrey,
         [](HudOverlayPixelCases& t) {
             // The same set-up as the case before but for the variant character, so its absence is
             // what keeps the cursor away.
             t.Place(ObjectId::objCompanionFighter, 0, 0);
             gml::GMLInstance* target = t.Place(ObjectId::objPracticeEnemy, 20, 12);
             script::set_global(GlobalSlot::aim_target, script::get(target, script::Builtin::id));
             script::set(t.controller_, script::Builtin::sprite_index, kCursorSprite);
         },
         companion_cursor_draw,
         [grey](HudOverlayPixelCases&) { return std::vector<Probe>{exactly(24, 16, grey, "unchanged")}; }},
        {"the restart prompt's box, additive grain", 50, 128, kWhite,
         [](HudOverlayPixelCases& t) { arrange_restart(t, true); }, restart_prompt_redraw,
         [](HudOverlayPixelCases&) { return restart_probes(false, true); }},
        {"the restart prompt's box, darkening grain", 50, 128, kWhite,
         [](HudOverlayPixelCases& t) { arrange_restart(t, true); }, restart_prompt_redraw_dark,
         [](HudOverlayPixelCases&) { return restart_probes(true, true); }},
        {"no box in the dark form while the body is hidden", 50, 128, kWhite,
         [](HudOverlayPixelCases& t) { arrange_restart(t, false); }, restart_prompt_redraw_dark,
         [](HudOverlayPixelCases&) { return restart_probes(true, false); }},
        {"the static overlay's first frames: sub-image 0 at (0, 0), twice its size", 50, 32, kBlack,
         [](HudOverlayPixelCases& t) {
             t.Set(VariableId::static_time, 1);
             t.Set(VariableId::static_hold, 3);
         },
         static_overlay_draw,
         [](HudOverlayPixelCases&) {
             const Channels frame = channels(kStaticFrames[0]);
             return std::vector<Probe>{exactly(0, 0, frame, "top left"), exactly(16, 16, frame, "middle"),
                                       exactly(31, 31, frame, "bottom right")};
         }},
        {"the static overlay picking a new look shows that sub-image over the whole screen", 50, 32, kBlack,
         [](HudOverlayPixelCases& t) { t.Set(VariableId::static_time, 5); }, static_overlay_draw,
         [](HudOverlayPixelCases& t) {
             // The overlay picks the frame at random, so the expected colour is looked up from
             // what it stored.
             const double frame = t.Get(VariableId::static_frame);
             EXPECT_TRUE(frame >= 0 && frame <= 3) << frame;
             // The clamp keeps a frame number out of range from reading past the four colours; the
             // check above has already reported it.
             const Channels c = channels(kStaticFrames[static_cast<size_t>(std::clamp(frame, 0.0, 3.0))]);
             return std::vector<Probe>{exactly(0, 0, c, "top left"), exactly(31, 31, c, "bottom right")};
         }},
        {"no static while its time is out", 50, 32, kBlack, [](HudOverlayPixelCases&) {}, static_overlay_draw,
         [](HudOverlayPixelCases&) { return std::vector<Probe>{exactly(16, 16, kBlack, "unchanged")}; }},
    };
    for (const Case& c : cases) Run(c);
}

// A textured triangle strip over the left half of a black screen, taking a
// white surface's texture: drawn with kind 5; with a kind outside 0 to 5 or
// a texture id that names no texture nothing begins and its vertices are
// dropped, even after a strip that was still open.
TEST_P(HudOverlayPixelCases, TexturedPrimitivesDrawOnlyWithAKindAndATexture)
{
    // The texture flag says whether a real texture id is passed; left is the colour expected in
    // the covered half, black where the strip is refused.
    struct Case {
        const char* what;
        double kind;
        bool texture;
        Channels left;
    };
    const Case cases[] = {
        {"kind 5 over the surface's texture", 5, true, kWhite},
        {"kind 6", 6, true, kBlack},
        {"kind -1", -1, true, kBlack},
        {"a texture that does not resolve", 5, false, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double white = WhiteSurface(8, 8);
        script::Value texture;
        gml::surface_get_texture(texture.out(), script::Value(white));
        gml::room_array_set(gml::kViewWView, 0, 32);
        gml::room_array_set(gml::kViewHView, 0, 32);
        script::Value made;
        gml::surface_create(made.out(), script::Value(32), script::Value(32));
        const auto surface = static_cast<int32_t>(made.Number());
        gml::surface_set_target(script::Value(surface));
        gml::draw_clear(script::Value(0));
        // The vertex colour multiplies the texture, so white lets the texture's own colour through
        // unchanged.
        gml::draw_set_colour(script::Value(packed(kWhite)));
        gml::draw_set_alpha(script::Value(1));
        // A strip left open before: the begin ends it either way.
        gml::draw_primitive_begin_texture(script::Value(5), texture);
        // Adding 1000 turns the id into one that names no texture. If this call were refused
        // without ending the strip opened above, the vertices below would join that strip and
        // paint the left half white.
        gml::draw_primitive_begin_texture(script::Value(c.kind),
                                          script::Value(c.texture ? texture.Number() : texture.Number() + 1000));
        // Position, then texture coordinates, in strip order: top left, top right, bottom left,
        // bottom right. The two triangles cover (0, 0) to (16, 32); going round the rectangle
        // instead would leave part of it bare.
        for (const auto& [x, y, u, v] : {std::array<double, 4>{0, 0, 0, 0}, std::array<double, 4>{16, 0, 1, 0},
                                         std::array<double, 4>{0, 32, 0, 1}, std::array<double, 4>{16, 32, 1, 1}})
            gml::draw_vertex_texture(script::Value(x), script::Value(y), script::Value(u), script::Value(v));
        // Reached in the refused cases too, where no strip is open.
        gml::draw_primitive_end();
        gml::surface_reset_target();
        ReadSurface(surface, 32);
        for (const Probe& p : {exactly(4, 16, c.left, "inside the strip"), exactly(24, 16, kBlack, "beside it")}) {
            SCOPED_TRACE(p.what);
            const Rgb got = At(p.x, p.y);
            // Comparing with lo is enough, because exactly gives lo and hi the same colour.
            EXPECT_NEAR(got.r, p.lo.r, kSlack);
            EXPECT_NEAR(got.g, p.lo.g, kSlack);
            EXPECT_NEAR(got.b, p.lo.b, kSlack);
        }
        // The texture belongs to the white surface, so that surface is kept until the drawing and
        // the read-back are over.
        script::Value freedWhite(white), freed(surface);
        gml::surface_free(freedWhite.get());
        gml::surface_free(freed.get());
    }
}

// Runs the tests of the fixture twice, once for either value of the bool, with the back-end's name
// in the test's name.
INSTANTIATE_TEST_SUITE_P(BackEnds, HudOverlayPixelCases, ::testing::Bool(), backendpixels::back_end_name);

}  // namespace hud_overlay_pixel_cases_test
