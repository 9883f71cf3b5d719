// Two of the HUD's overlays through the real shaders of both back-ends
// (OpenGL, and Direct3D on the Direct3D-shaped device), drawn into a
// surface the size of the view (32 x 32) and read back: the view-turn
// grade, which removes its warm colours from a white screen, more at the
// bottom than at the top; and a run-out countdown timer's whiteout, added to
// a black screen, brighter at the bottom than at the top.
#include "tests/Software/Code/BackEndScriptPixels.h"

#include "HudColours.h"
#include "Software/Code/menus/hud/LightEffects.h"
#include "Software/Code/menus/hud/ScreenTints.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using hudtest::Channels;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
namespace script = gml::script;

constexpr int32_t kOverlaySize = 32;

class HudOverlayPixels : public backendpixels::BackEndScriptPixels {
protected:
    HudOverlayPixels() : BackEndScriptPixels(50) {}

    // A level controller in a view of the overlays' size.
    void SetUp() override
    {
        BackEndScriptPixels::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        controller_ = script::instance_of(script::create(0, 0, ObjectId::objGameController));
        gml::room_array_set(gml::kViewWView, 0, kOverlaySize);
        gml::room_array_set(gml::kViewHView, 0, kOverlaySize);
        gml::RunekilnGraphics::Instance()->StartRendering();
    }

    // Draws the overlay into a surface cleared to the colour (whose own
    // projection is the HUD's of the 32 x 32 view) and reads it back.
    template <class Overlay>
    void DrawOver(double clear, Overlay overlay)
    {
        script::Value size(kOverlaySize), made;
        gml::surface_create(made.out(), size.get(), size.get());
        const auto surface = static_cast<int32_t>(made.Number());
        gml::surface_set_target(script::Value(surface));
        gml::draw_clear(script::Value(clear));
        gml::draw_set_alpha(script::Value(1));
        script::Value ignored;
        overlay(ignored.out(), controller_, controller_);
        gml::surface_reset_target();
        ReadSurface(surface, kOverlaySize);
    }

    // The pixel in the middle of row y, within 3 of the expected channels
    // (the gradient's steps and the colour's rounding).
    void ExpectRow(int y, Channels expected) const
    {
        SCOPED_TRACE(y);
        const pixeltest::Rgb got = At(16, y);
        EXPECT_NEAR(got.r, expected.r, 3);
        EXPECT_NEAR(got.g, expected.g, 3);
        EXPECT_NEAR(got.b, expected.b, 3);
    }

    // The share of the way down a rectangle from top to bottom at the
    // middle of row y.
    static double Down(int y, double top, double bottom) { return (y + 0.5 - top) / (bottom - top); }
    static Channels Between(Channels a, Channels b, double t)
    {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
    }

    gml::GMLInstance* controller_ = nullptr;
};

TEST_P(HudOverlayPixels, TheViewTurnGradeRemovesMoreWarmColourAtTheBottom)
{
    script::set_global(GlobalSlot::view_turn_mode, 1);
    script::set_global(GlobalSlot::wave, 0);
    DrawOver(script::kWhite, view_turn_tint_draw);
    const qwv2::hud::GradeColours grade = qwv2::hud::view_turn_grade(0);
    const Channels top = hudtest::channels_of(grade.top), bottom = hudtest::channels_of(grade.bottom);
    for (int y : {0, 16, 31}) {
        const Channels removed = Between(top, bottom, Down(y, -2, kOverlaySize + 2));
        ExpectRow(y, {255 - removed.r, 255 - removed.g, 255 - removed.b});
    }
}

TEST_P(HudOverlayPixels, TheWhiteoutRisesFromTheBottom)
{
    const double id = script::create(0, 0, ObjectId::objCountdownTimer);
    gml::GMLInstance* timer = script::instance_of(id);
    script::set(timer, VariableId::countdown_minutes, 0);
    script::set(timer, VariableId::countdown_seconds, 0);
    script::set(timer, VariableId::fade_in_fast, 0.5);
    script::set(timer, VariableId::fade_in_slow, 0.25);
    DrawOver(script::kBlack, hud_light_effects_draw);
    const Channels upper = hudtest::channels_of(script::merge_colour(script::kBlack, script::kWhite, 0.25));
    const Channels lower = hudtest::channels_of(script::merge_colour(script::kBlack, script::kWhite, 0.5));
    for (int y : {0, 16, 31}) ExpectRow(y, Between(upper, lower, Down(y, -5, kOverlaySize + 5)));
}

INSTANTIATE_TEST_SUITE_P(BackEnds, HudOverlayPixels, ::testing::Bool(), backendpixels::back_end_name);

}  // namespace
