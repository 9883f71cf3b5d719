// The stand-alone HUD display (object 308) through the real shaders of both
// back-ends (OpenGL, and Direct3D on the Direct3D-shaped device), with the
// HUD's fonts 19 and 20 of the content archive: its draw event into a
// surface the size of the view, cleared to grey, read back. Each text's
// rectangle (from string_width and string_height in its font, at the
// offsets the draw uses) must hold its layers' colours: the black backs,
// the white-to-aqua front of the score and the ammunition counter, the red
// fronts of the combo; a text the room hides, or a panel still slid out
// (the create's values), leaves its rectangle grey; away from the texts
// nothing is drawn.
#include "tests/Software/Code/BackEndScriptPixels.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Software/Code/menus/hud/HudDisplay.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace hud_display_pixels_test {

using pixeltest::Rgb;
using qwv2::catalogue::FontId;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
namespace script = gml::script;

constexpr int kDisplaySize = 256;
constexpr double kDisplayGrey = 128 + 256.0 * 128 + 65536.0 * 128;

// A rectangle of the surface, its corners included.
struct Area {
    int x0, y0, x1, y1;
};

bool black(Rgb c) { return c.r < 40 && c.g < 40 && c.b < 40; }
// The white-to-aqua front: full green and blue, red anywhere.
bool white_to_aqua(Rgb c) { return c.g > 200 && c.b > 200; }
// The combo's fronts run from red to fuchsia over maroon to red.
bool reddish(Rgb c) { return c.r > 100 && c.g < 60; }
bool grey(Rgb c) { return std::max({c.r, c.g, c.b}) <= 131 && std::min({c.r, c.g, c.b}) >= 125; }

class HudDisplayPixels : public backendpixels::BackEndScriptPixels {
protected:
    HudDisplayPixels() : BackEndScriptPixels(50, true) {}

    void SetUp() override
    {
        BackEndScriptPixels::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        gml::RunekilnGraphics::Instance()->StartRendering();
    }

    // The text's width and height in the font.
    static std::pair<int, int> Size(const std::string& text, FontId font)
    {
        gml::draw_set_font(script::Value(ToIndex(font)));
        script::Value s(text.c_str()), w, h;
        gml::string_width(w.out(), s.get());
        gml::string_height(h.out(), s.get());
        return {static_cast<int>(w.Number()), static_cast<int>(h.Number())};
    }

    int Count(const Area& a, const std::function<bool(Rgb)>& test) const
    {
        return CountWhere(a.x0, a.y0, a.x1, a.y1, test);
    }

    // One draw of a display in the room, its panels at the given offsets
    // (the create's values when slidOut), into a grey surface read back.
    gml::GMLInstance* Draw(int32_t room, bool slidOut)
    {
        script::Value r(room);
        gml::room_set(r.get());
        gml::room_array_set(gml::kViewXView, 0, 0);
        gml::room_array_set(gml::kViewYView, 0, 0);
        gml::room_array_set(gml::kViewWView, 0, kDisplaySize);
        gml::room_array_set(gml::kViewHView, 0, kDisplaySize);
        gml::GMLInstance* display = script::instance_of(script::create(0, 0, ObjectId::objHudDisplay));
        objHudDisplay_Create(display, display);
        if (!slidOut)
            for (VariableId panel : {VariableId::ammo_panel_x, VariableId::score_panel_x, VariableId::combo_panel_x})
                script::set(display, panel, 0);

        DrawAndRead(kDisplaySize, kDisplayGrey, [display] { objHudDisplay_Draw(display, display); });
        return display;
    }
};

TEST_P(HudDisplayPixels, EachPanelShowsItsTextInItsLayersWhereItStands)
{
    // The texts of the create's sample values, and their rectangles with
    // the layers' offsets (the score right-aligned on the view's right
    // edge, the combo and the counter left-aligned).
    const auto [scoreW, scoreH] = Size("36000pts", FontId::font_19);
    const auto [comboW, comboH] = Size("12x", FontId::font_20);
    const auto [ammoW, ammoH] = Size("12/24rnds", FontId::font_19);
    ASSERT_GT(scoreW, 0) << "font 19 is loaded";
    ASSERT_GT(comboW, 0) << "font 20 is loaded";
    const Area score{kDisplaySize - 26 - scoreW, 12, kDisplaySize - 20, 18 + scoreH};
    const Area combo{22, -8, 28 + comboW, -3 + comboH};
    const Area ammo{22, 218, 28 + ammoW, 224 + ammoH};
    // The band between the top panels and the counter, the view's width.
    const Area middle{0, std::max(combo.y1, score.y1) + 4, kDisplaySize - 1, ammo.y0 - 4};
    ASSERT_LT(middle.y0, middle.y1) << "the texts leave a band between them";

    struct Case {
        const char* what;
        int32_t room;
        bool slidOut;
        bool scoreShown;
        bool ammoShown;
    };
    const Case cases[] = {
        {"every panel slid in, in a room with the score", 50, false, true, true},
        {"a room without the score HUD: the counter alone", ToIndex(RoomId::room_2), false, false, true},
        {"the create's values: every panel still outside the view", 50, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* display = Draw(c.room, c.slidOut);
        const struct {
            const char* what;
            Area area;
            bool shown;
            std::function<bool(Rgb)> front;
        } texts[] = {
            {"the score", score, c.scoreShown, white_to_aqua},
            {"the combo", combo, c.scoreShown, reddish},
            {"the ammunition counter", ammo, c.ammoShown, white_to_aqua},
        };
        for (const auto& t : texts) {
            SCOPED_TRACE(t.what);
            if (t.shown) {
                EXPECT_GT(Count(t.area, black), 0) << "its black backs";
                EXPECT_GT(Count(t.area, t.front), 0) << "its front";
            } else {
                EXPECT_EQ(Count(t.area, grey), (t.area.x1 - t.area.x0 + 1) *
                                                   (std::min(t.area.y1, kDisplaySize - 1) - std::max(t.area.y0, 0) + 1))
                    << "nothing drawn";
            }
        }
        EXPECT_EQ(Count(middle, grey), (middle.x1 - middle.x0 + 1) * (middle.y1 - middle.y0 + 1))
            << "nothing between the panels";
        gml::instance_destroy(display);
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, HudDisplayPixels, ::testing::Bool(), backendpixels::back_end_name);

}  // namespace hud_display_pixels_test
