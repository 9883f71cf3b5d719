// A fixture for passes that must change no pixel once their colours are
// clear: a 32-pixel view drawn through the real shaders of both back-ends,
// a picture with every channel at many levels to draw them over, and the
// count of pixels two readings differ in.
#pragma once

#include "tests/Software/Code/BackEndScriptPixels.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace clearpixels {

constexpr int32_t kClearPixelsSize = 32;

class ClearPassPixels : public backendpixels::BackEndScriptPixels {
protected:
    ClearPassPixels() : BackEndScriptPixels(50) {}

    void SetUp() override
    {
        BackEndScriptPixels::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        gml::room_array_set(gml::kViewWView, 0, kClearPixelsSize);
        gml::room_array_set(gml::kViewHView, 0, kClearPixelsSize);
        gml::RunekilnGraphics::Instance()->StartRendering();
    }

    static void Blend(double mode)
    {
        gml::script::Value v(mode);
        gml::draw_set_blend_mode(v.get());
    }
    static void Rectangle(double x0, double y0, double x1, double y1, double c1, double c2, double c3, double c4)
    {
        using gml::script::Value;
        Value l(x0), t(y0), r(x1), b(y1), tl(c1), tr(c2), br(c3), bl(c4), filled(0);
        gml::draw_rectangle_colour(l.get(), t.get(), r.get(), b.get(), tl.get(), tr.get(), br.get(), bl.get(),
                                   filled.get());
    }
    // A picture with every channel at many levels: a four-colour gradient
    // with a half-transparent square over it.
    static void Picture()
    {
        namespace script = gml::script;
        Rectangle(0, 0, kClearPixelsSize, kClearPixelsSize, script::kRed, script::kAqua, script::kWhite, script::kNavy);
        script::Value half(0.5), opaque(1);
        gml::draw_set_alpha(half.get());
        Rectangle(6, 9, 22, 27, script::kYellow, script::kYellow, script::kFuchsia, script::kFuchsia);
        gml::draw_set_alpha(opaque.get());
    }
    std::vector<pixeltest::Rgb> Read(const std::function<void()>& draw)
    {
        DrawAndRead(kClearPixelsSize, gml::script::kBlack, draw);
        std::vector<pixeltest::Rgb> pixels;
        for (int y = 0; y < kClearPixelsSize; ++y)
            for (int x = 0; x < kClearPixelsSize; ++x) pixels.push_back(At(x, y));
        return pixels;
    }
    // The largest difference of a channel between two readings.
    static int LargestDifference(const std::vector<pixeltest::Rgb>& a, const std::vector<pixeltest::Rgb>& b)
    {
        int most = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            most = std::max({most, std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)});
        return most;
    }
    // The surfaces freed so far give their slots back (a freed surface
    // keeps its slot for two ticks): for tests that read many pictures. A
    // free is a command of the list: as at the game's tick end, the list has
    // run it before the housekeeping on this thread counts its slot down.
    static void ReleaseFreedSurfaces()
    {
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
        for (int32_t i = 0; i < gml::SurfaceTable::kReleaseTicks; ++i) gml::SurfaceTable::Instance()->Housekeeping();
    }
    static int Differing(const std::vector<pixeltest::Rgb>& a, const std::vector<pixeltest::Rgb>& b)
    {
        int n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            n += a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b ? 1 : 0;
        return n;
    }
};

}  // namespace clearpixels
