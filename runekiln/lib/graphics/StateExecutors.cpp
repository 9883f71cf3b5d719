/*
 * Applies blend factors, fog and an orthographic projection to the objects that draw with them.
 * State that queued sprites depend on is changed only after the batch is flushed, so those sprites
 * keep the look they were queued with. Singletons that may be missing are checked before use, and
 * a missing one drops its part of the work.
 */
#include "runekiln/lib/graphics/StateExecutors.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/TxMatrix.h"
#include "engine/system/TxCommandLine.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/resources/FontManager.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace gml {

namespace {

// The pool key whose surfaces keep their own projection size.
constexpr int32_t kOrthoUnscaledPoolKey = 7;
constexpr float kOrthoTurnRadiansPerDegree = 0.017453292f;

}  // namespace

void set_blend_factors_exec(int32_t colourSource, int32_t colourDestination, int32_t alphaSource,
                            int32_t alphaDestination)
{
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    // Converted first, because the renderer compares and stores engine factors, not the script's
    // values.
    const uint32_t factors[4] = {blend_engine_factor(colourSource), blend_engine_factor(colourDestination),
                                 blend_engine_factor(alphaSource), blend_engine_factor(alphaDestination)};
    // What the batch holds is drawn under the blending it was made with; a
    // change to the same factors leaves it, so that it can still join the
    // next draw.
    if (renderer == nullptr || !renderer->BlendFactorsAre(factors[0], factors[1], factors[2], factors[3]))
        RunekilnGraphics::FlushSpriteBatch();
    if (renderer != nullptr) renderer->SetBlendFactors(factors[0], factors[1], factors[2], factors[3]);
}

void d3d_set_fog_exec(bool enable, const GMLColor& colour, float, float)
{
    const float red = static_cast<float>(colour.red);
    const float green = static_cast<float>(colour.green);
    const float blue = static_cast<float>(colour.blue);
    if (SurfaceTable* surfaces = SurfaceTable::Instance()) surfaces->SetFog(enable ? 1 : 0, red, green, blue);
    // Surfaces, sprites and texts each hold their own copy of the fog, so all three have to be
    // told; one that is missing does not keep the others from it.
    if (SpriteManager* sprites = SpriteManager::Instance()) sprites->SetFog(enable, red, green, blue);
    if (FontManager* fonts = FontManager::Instance()) fonts->SetFog(enable, red, green, blue);
}

void d3d_set_projection_ortho_exec(float x, float y, float width, float height, float angle)
{
    RunekilnGraphics::FlushSpriteBatch();
    RunekilnGraphics* graphics = RunekilnGraphics::Instance();
    if (graphics == nullptr) return;
    if (SurfaceTable* surfaces = SurfaceTable::Instance()) {
        const int32_t slot = surfaces->SlotOf(surfaces->CurrentSurface());
        if (slot >= 0) {
            const SurfaceTable::Slot& current = surfaces->GetSlot(slot);
            // A 100 by 50 surface in a pooled 128 by 64 target, asked for 100 by 50, gets a
            // projection of 128 by 64, so a unit stays one texel.
            if (current.key >= 0 && current.key != kOrthoUnscaledPoolKey) {
                width = std::max(width, static_cast<float>(GetLoadedTextureWidth(current.target)));
                height = std::max(height, static_cast<float>(GetLoadedTextureHeight(current.target)));
            }
        }
    }
    // The remainder keeps its sign: 450 becomes 90 and -450 becomes -90.
    const float a = std::fmod(angle, 360.0f);
    const float right = x + width;
    const float bottom = y + height;
    // Top and bottom trade places between the two calls, since the row direction differs between
    // Direct3D and the other back end.
    const TxMatrix4 projection = TxUseDirect3D() != 0 ? TxMatrix4::Orthographic(x, y, right, bottom, -100.0f, 100.0f)
                                                      : TxMatrix4::Orthographic(x, bottom, right, y, -100.0f, 100.0f);
    // Points move to the centre, turn, and move back.
    const float cx = x + width / 2.0f;
    // Taken from the size after the enlargement above, so the turn is about the centre of the
    // projection really set.
    const float cy = y + height / 2.0f;
    TxMatrix4 turned;
    TxMatrix4::RotationZ(a * kOrthoTurnRadiansPerDegree)
        .Multiply(turned, TxMatrix4::Translation(TxVector3{-cx, -cy, 0.0f}));
    TxMatrix4 transform;
    TxMatrix4::Translation(TxVector3{cx, cy, 0.0f}).Multiply(transform, turned);
    float p[16];
    float t[16];
    std::memcpy(p, projection.rows, sizeof p);
    std::memcpy(t, transform.rows, sizeof t);
    graphics->SetProjection(p);
    graphics->SetTransform(t);
}

}  // namespace gml
