/*
 * Shows a splash picture with an animated icon over it while the game loads. The constructor reads
 * the picture whole, turns it into a texture and works out the layout once from the window size;
 * Draw then records splash and icon into a fresh render list and submits it as a frame. The
 * texture member doubles as the sign of success: it is set last, and Draw does nothing without it.
 */
#include "runekiln/lib/app/LoadingScreen.h"

#include <cstring>
#include <memory>

#include "engine/files/TxMemoryStream.h"
#include "engine/graphics/TxDesktopRect.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxRenderStates.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/resources/BinaryFileReader.h"

namespace gml {

namespace {

// This is 268,435,456 bytes, which fits in 32 bits, so the cast of the size in ReadWhole loses
// nothing.
constexpr uint64_t kLargestSplash = 256u * 1024u * 1024u;
constexpr int32_t kLinear = 1;

// The whole file in memory; empty when it is missing, empty or too large.
TxPointer<TxStream> ReadWhole(const TxString& path)
{
    // The open is not tested by itself: a failure shows as a size of 0.
    BinaryFileReader reader;
    reader.Open(path);
    const uint64_t size = reader.GetSize();
    if (size == 0 || size > kLargestSplash) return TxPointer<TxStream>();
    auto* bytes = new uint8_t[size];
    // A short read counts as failure, and the buffer is freed here because no stream has taken it
    // over yet.
    if (reader.Read(bytes, static_cast<uint32_t>(size)) != size) {
        delete[] bytes;
        return TxPointer<TxStream>();
    }
    return TxPointer<TxStream>(new TxMemoryStream(bytes, size, true));
}

TxPointer<TxGraphicsContext> CurrentWindow()
{
    TxPointer<TxRenderContext> context;
    GetCurrentRenderContext(context);
    return context ? context->GetGraphicsContext() : TxPointer<TxGraphicsContext>();
}

}  // namespace

// Without a current window the size is 0 by 0, which leaves no scale to fit the picture with.
LoadingScreen::LoadingScreen(const TxString& splashName, float iconOffset, TxClock* clock)
    : LoadingScreen(splashName, iconOffset, CurrentWindow() ? CurrentWindow()->GetWidth() : 0,
                    CurrentWindow() ? CurrentWindow()->GetHeight() : 0, clock)
{
}

LoadingScreen::LoadingScreen(const TxString& splashName, float iconOffset, int32_t windowWidth, int32_t windowHeight,
                             TxClock* clock)
    : batch_(new RunekilnVertexBatch()), icon_(clock), windowWidth_(windowWidth), windowHeight_(windowHeight)
{
    // Stays null without a renderer; Draw then leaves out the program and its uniforms.
    if (BrasswingRenderer* renderer = BrasswingRenderer::Instance()) program_ = renderer->GetShaderProgram(0);
    TxPointer<TxStream> bytes = ReadWhole(TxString::ConcatCStr("archive:GL/", splashName.CStr()));
    // An early return leaves the texture unset, and with it the screen blank.
    if (!bytes) return;
    TxPointer<TxTexture2d> texture = CreateTextureFromStream(bytes, 0, 0, 0, 0);
    SetTextureMagFilter(texture, kLinear);
    SetTextureMinFilter(texture, kLinear);
    const int32_t textureWidth = GetLoadedTextureWidth(texture);
    const int32_t textureHeight = GetLoadedTextureHeight(texture);
    // A splash that does not decode to a picture, or no window to fit it
    // to, leaves the screen empty.
    if (!Layout(windowWidth_, windowHeight_, textureWidth, textureHeight, iconOffset, layout_)) return;
    texture_ = texture;
}

LoadingScreen::~LoadingScreen() = default;

bool LoadingScreen::Layout(int32_t windowWidth, int32_t windowHeight, int32_t textureWidth, int32_t textureHeight,
                           float iconOffset, LoadingLayout& layout)
{
    const float k = aspect_fit_scale(static_cast<float>(windowWidth), static_cast<float>(windowHeight),
                                     static_cast<float>(textureWidth), static_cast<float>(textureHeight));
    // Written as a negated comparison so that a NaN is turned down along with zero and negative
    // scales. The layout is not touched in that case.
    if (!(k > 0.0f)) return false;
    VertexBatchQuad quad;
    quad.x = static_cast<float>(windowWidth) / 2.0f;
    quad.y = static_cast<float>(windowHeight) / 2.0f;
    quad.width = textureWidth;
    quad.height = textureHeight;
    // The origin is the picture's middle in unscaled picture pixels, so the scaling keeps it
    // centred. For a 1920 by 1080 picture in a 1280 by 720 window with k = 2/3, the origin (960,
    // 540) lands on (640, 360).
    quad.originX = static_cast<float>(textureWidth) / 2.0f;
    quad.originY = static_cast<float>(textureHeight) / 2.0f;
    quad.scaleX = k;
    quad.scaleY = k;
    layout.splash = quad;
    layout.iconX = quad.x;
    // The offset is measured on the unscaled picture and shrinks with it: with k = 2/3, an offset
    // of 300 puts the icon 200 below the centre, at 560 in a window 720 high.
    layout.iconY = quad.y + iconOffset * k;
    return true;
}

void LoadingScreen::Draw()
{
    TxPointer<TxRenderContext> context;
    GetCurrentRenderContext(context);
    if (!context || !texture_ || !batch_) return;

    TxPointer<TxRenderList> list(new TxRenderList());
    const float transparent[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    list->Clear(kTxClearColour, transparent, 1.0f, 0);
    list->SetRenderTarget(TxPointer<TxTexture2d>());
    if (program_) {
        program_->BindInto(*list);
        RecordShaderUniform(*program_, kUniformTransform, kIdentityMatrix, 16, *list);
        RecordShaderUniform(*program_, kUniformProjection, kIdentityMatrix, 16, *list);
    }
    // The size from the construction serves only when there is no window; otherwise it is taken
    // afresh for each frame.
    int32_t width = windowWidth_;
    int32_t height = windowHeight_;
    TxPointer<TxGraphicsContext> window = context->GetGraphicsContext();
    if (window && window->GetMode() == 1) {
        const TxRect desktop = TxGetDesktopRect();
        // Taken as a difference because a desktop need not begin at 0: from -1920 to 0 the width
        // is still 1920.
        width = desktop.right - desktop.left;
        height = desktop.bottom - desktop.top;
    } else if (window) {
        width = window->GetWidth();
        height = window->GetHeight();
    }
    list->SetViewport(0, 0, width, height);
    // A negative location means the program has no such uniform. The size tests keep the divisions
    // below from dividing by zero; at 1280 by 720 the offsets are about -0.00039 and -0.00069.
    if (program_ && program_->GetUniformLocation(kUniformPixelOffset) >= 0 && width > 0 && height > 0) {
        // Direct3D samples pixels at their corners, not their centres: the
        // programs that say so are moved by half a pixel, as the renderer
        // does for everything drawn into the window, so both back-ends show
        // the splash alike.
        const float offset[2] = {-0.5f / static_cast<float>(width), -0.5f / static_cast<float>(height)};
        RecordShaderUniform(*program_, kUniformPixelOffset, offset, 2, *list);
    }
    // The splash is recorded first and before blending is turned on, so the icon comes out on top
    // of it.
    batch_->Begin(texture_, nullptr, nullptr, nullptr);
    batch_->AddQuad(layout_.splash);
    batch_->Draw(*list);
    // The icon's page is transparent around its frames: it is blended over
    // the splash the way the renderer blends everything it draws.
    list->SetBlendEnable(true);
    // The icon's colour counts by its alpha and the splash by the rest: at alpha 0.25 a quarter
    // icon and three quarters splash, at 0 the splash alone.
    list->SetBlendFactors(kTxBlendSourceAlpha, kTxBlendInverseSourceAlpha, kTxBlendSourceAlpha,
                          kTxBlendInverseSourceAlpha);
    // The icon is updated only here, so it stands still when Draw is not called.
    icon_.Update();
    icon_.Draw(*list, layout_.iconX, layout_.iconY);

    context->Start();
    context->Submit(list);
    context->EndFrame();
}

}  // namespace gml
