// The choice overlay's bars through the real shaders of both back-ends,
// drawn over a white view of 32 x 32 and read back: while the choice is
// open the bars reach from the right edge leftward and rows below the last
// grown bar keep the screen; after the choice they are anchored at the left
// edge and the screen right of them shows through.
#include "tests/Software/Code/BackEndScriptPixels.h"

#include "Software/Code/menus/hud/ChoiceOverlays.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
namespace script = gml::script;

constexpr int32_t kChoicePixelsSize = 32;

class ChoiceOverlayPixels : public backendpixels::BackEndScriptPixels {
protected:
    ChoiceOverlayPixels() : BackEndScriptPixels(50) {}

    void SetUp() override
    {
        BackEndScriptPixels::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        gml::room_array_set(gml::kViewWView, 0, kChoicePixelsSize);
        gml::room_array_set(gml::kViewHView, 0, kChoicePixelsSize);
        gml::RunekilnGraphics::Instance()->StartRendering();
        choice_ = script::instance_of(script::create(0, 0, ObjectId::objCharacterSelect));
        // No text surface, and the option row far off to the left.
        script::set(choice_, VariableId::screen_surface, -1);
        script::set(choice_, VariableId::move_dx, -1000);
        script::set(choice_, VariableId::fade_level, 0);
    }

    void Bars(std::initializer_list<double> levels)
    {
        uint32_t k = 0;
        for (double level : levels)
            gml::value_set_real(gml::value_element(script::slot(choice_, VariableId::bar_progress), k++), level);
    }

    void DrawOverWhite()
    {
        script::Value size(kChoicePixelsSize), made;
        gml::surface_create(made.out(), size.get(), size.get());
        const auto surface = static_cast<int32_t>(made.Number());
        gml::surface_set_target(script::Value(surface));
        gml::draw_clear(script::Value(script::kWhite));
        gml::draw_set_alpha(script::Value(1));
        script::Value ignored;
        draw_character_choice(ignored.out(), nullptr, nullptr);
        gml::surface_reset_target();
        ReadSurface(surface, kChoicePixelsSize);
    }

    void ExpectWhite(int x, int y) const
    {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        const pixeltest::Rgb got = At(x, y);
        EXPECT_GE(got.r, 252);
        EXPECT_GE(got.g, 252);
        EXPECT_GE(got.b, 252);
    }
    void ExpectCovered(int x, int y) const
    {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        const pixeltest::Rgb got = At(x, y);
        EXPECT_LT(got.r + got.g + got.b, 3 * 200) << "a bar's black and tint, not the white screen";
    }

    gml::GMLInstance* choice_ = nullptr;
};

TEST_P(ChoiceOverlayPixels, OpenBarsReachFromTheRightAndRowsBelowTheLastKeepTheScreen)
{
    // Bars 0 to 3 full reach from x = 16 - 32 to the right edge over rows
    // -18 to 16; bar 4 starts to grow (0.05: from x = 14.4) over rows 14 to
    // 24; the rows below stay white.
    script::set(choice_, VariableId::trigger_mode, 1);
    Bars({1, 1, 1, 1, 0, 0, 0, 0});
    DrawOverWhite();
    for (int y : {2, 8, 12}) {
        ExpectCovered(2, y);
        ExpectCovered(30, y);
    }
    ExpectWhite(4, 20);
    ExpectCovered(30, 20);
    ExpectWhite(4, 28);
    ExpectWhite(30, 28);
}

TEST_P(ChoiceOverlayPixels, ClosingBarsAreAnchoredAtTheLeftEdge)
{
    // Every bar at half: from x = -2 to 18 over rows -18 to 48.
    script::set(choice_, VariableId::trigger_mode, 0);
    Bars({0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6});
    DrawOverWhite();
    for (int y : {4, 16, 28}) {
        ExpectCovered(4, y);
        ExpectWhite(28, y);
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, ChoiceOverlayPixels, ::testing::Bool(), backendpixels::back_end_name);

}  // namespace
