// The restart prompt's key through the real shaders of both back-ends
// (OpenGL, and Direct3D on the Direct3D-shaped device), with the prompt's
// font and the controller button pictures of the content archive: drawn
// for the keyboard, "PRESS R TO RESTART" shows the letter where the key
// stands and no button picture anywhere; drawn for a pad, the restart
// button's picture (the pad's accept picture while no pad control is bound)
// stands in the key's place, between "PRESS " and " TO RESTART", and the
// black box ends 72 pixels past the text's width in either form.
#include "tests/Software/Code/BackEndScriptPixels.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "Software/Code/menus/hud/RestartPrompt.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "engine/files/TxMemoryStream.h"
#include "engine/render/TxImageDecode.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/BinaryFileReader.h"
#include "runekiln/lib/resources/ControlImageLookup.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace restart_prompt_label_pixels_test {

using pixeltest::Rgb;
using qwv2::catalogue::FontId;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
namespace script = gml::script;

constexpr int kLabelSize = 256;
constexpr double kLabelGrey = 128 + 256.0 * 128 + 65536.0 * 128;
constexpr double kLabelFont = ToIndex(FontId::fntAbilityLine);
// The wave at which the second layer's colour is pure aqua (3.21 x wave =
// 180 degrees), so a tinted picture keeps its green.
constexpr double kAquaWave = 180 / 3.21;

class RestartPromptLabelPixels : public backendpixels::BackEndScriptPixels {
protected:
    RestartPromptLabelPixels() : BackEndScriptPixels(50, true) {}

    void SetUp() override
    {
        BackEndScriptPixels::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        gml::RunekilnGraphics::Instance()->StartRendering();
    }

    static int Width(const char* text)
    {
        gml::draw_set_font(script::Value(kLabelFont));
        script::Value s(text), w;
        gml::string_width(w.out(), s.get());
        return static_cast<int>(w.Number());
    }

    // The fill of the button picture the prompt's font takes: the middle
    // texel of its frame on the page image of the archive.
    static Rgb PictureFill()
    {
        const gml::AtlasFrame* frame = gml::LookupControlImage(TxStringView("ctrl_restart"), kLabelFont);
        EXPECT_NE(frame, nullptr) << "the pad's picture for the restart button";
        if (frame == nullptr) return {};
        gml::BinaryFileReader file;
        file.Open(TxString("archive:Atlases/button_images.png"));
        const auto size = static_cast<size_t>(file.GetSize());
        auto* bytes = new uint8_t[size];
        const size_t read = file.Read(bytes, static_cast<uint32_t>(size));
        EXPECT_EQ(read, size);
        uint32_t format = 0;
        int32_t width = 0, height = 0;
        const TxPointer<TxStream> page =
            DecodeImage(TxPointer<TxStream>(new TxMemoryStream(bytes, static_cast<uint32_t>(size), true)), false,
                        format, width, height);
        EXPECT_TRUE(page);
        if (!page) return {};
        const uint8_t* texel =
            page->GetData() +
            ((frame->y + frame->height / 2) * static_cast<uint32_t>(width) + frame->x + frame->width / 2) * 4;
        return {texel[0], texel[1], texel[2]};
    }

    // The prompt's box and texts fully risen, into a grey surface read back.
    void Draw(bool gamepad)
    {
        gml::room_array_set(gml::kViewXView, 0, 0);
        gml::room_array_set(gml::kViewYView, 0, 0);
        gml::room_array_set(gml::kViewWView, 0, kLabelSize);
        gml::room_array_set(gml::kViewHView, 0, kLabelSize);
        gml::GMLInstance* controller = script::instance_of(script::create(0, 0, ObjectId::objGameController));
        script::set(controller, VariableId::restart_box_width, 64);
        script::set(controller, VariableId::prompt_wave, kAquaWave);
        DrawAndRead(kLabelSize, kLabelGrey, [controller, gamepad] { restart_prompt_draw_box(controller, gamepad); });
        gml::instance_destroy(controller);
    }

    // The pixels in columns x0 to x1 of the prompt's rows the test holds for.
    int Count(int x0, int x1, const std::function<bool(Rgb)>& test) const
    {
        return CountWhere(x0, kLabelSize - 32 - 14, x1, kLabelSize - 32 + 14, test);
    }
};

TEST_P(RestartPromptLabelPixels, APadShowsItsButtonPictureWhereTheKeyboardShowsR)
{
    const Rgb fill = PictureFill();
    // The picture as drawn: its own fill, or the fill tinted aqua.
    const auto picture = [fill](Rgb c) {
        const auto near = [](int a, int b) { return std::abs(a - b) <= 12; };
        return (near(c.r, fill.r) || near(c.r, 0)) && near(c.g, fill.g) && near(c.b, fill.b);
    };
    // The text's ink: far from the grey it was drawn over, not the box.
    const auto ink = [](Rgb c) { return std::abs(c.r - 128) + std::abs(c.g - 128) + std::abs(c.b - 128) > 90; };
    const auto black = [](Rgb c) { return c.r < 20 && c.g < 20 && c.b < 20; };
    ASSERT_FALSE(fill.g == fill.r && fill.g == fill.b) << "the picture's fill tells it from the text's colours";

    struct Case {
        const char* what;
        bool gamepad;
        const char* text;
        const char* key;  // what stands between "PRESS " and " TO RESTART"
    };
    const Case cases[] = {
        {"the keyboard", false, "PRESS R TO RESTART", "R"},
        {"a pad", true, "PRESS <img>ctrl_restart</img> TO RESTART", "<img>ctrl_restart</img>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int w = Width(c.text);
        ASSERT_GT(w, 0) << "the prompt's font is loaded";
        // The text is centred on w / 2 + 64: it starts at 64.
        const int keyLeft = 64 + Width("PRESS "), keyRight = keyLeft + Width(c.key);
        Draw(c.gamepad);
        EXPECT_GT(Count(keyLeft, keyRight, ink), 0) << "something stands in the key's place";
        if (c.gamepad) {
            EXPECT_GT(Count(keyLeft - 3, keyRight + 3, picture), 0) << "the button picture in the key's place";
            EXPECT_EQ(Count(0, keyLeft - 4, picture) + Count(keyRight + 4, kLabelSize - 1, picture), 0)
                << "and nowhere else";
        } else {
            EXPECT_EQ(Count(0, kLabelSize - 1, picture), 0) << "no button picture";
        }
        // Below the text, the box's right end at w + 72.
        const int below = kLabelSize - 32 + 12;
        EXPECT_TRUE(black(At(w + 70, below))) << "the box just left of " << w + 72;
        EXPECT_FALSE(black(At(w + 74, below))) << "nothing beyond it";
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, RestartPromptLabelPixels, ::testing::Bool(), backendpixels::back_end_name);

}  // namespace restart_prompt_label_pixels_test
