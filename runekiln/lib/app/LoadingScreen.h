// The picture shown while the loader runs: the game's splash image filling
// the window whole (centred, letter-boxed) with the animated icon below its
// centre. Made by loader stage 8 and drawn by the game thread's loading
// wait straight through the render context, without the graphics command
// thread.
#pragma once

#include <cstdint>

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"
#include "engine/render/TxTexture2d.h"
#include "runekiln/lib/app/SavingIcon.h"
#include "runekiln/lib/graphics/RunekilnShaderProgram.h"
#include "runekiln/lib/graphics/RunekilnVertexBatch.h"

namespace gml {

// Where the splash and the icon go in a window.
struct LoadingLayout {
    VertexBatchQuad splash;
    float iconX = 0.0f;
    float iconY = 0.0f;
};

class LoadingScreen {
public:
    // Distance from the window's centre down to the icon, in pixels of the
    // splash image.
    static constexpr float kIconOffset = 328.0f;

    // Reads "archive:GL/<splashName>" and makes the splash texture from it;
    // a missing, empty or undecodable file leaves the screen without a
    // splash (Draw then does nothing). clock: the icon's time source.
    explicit LoadingScreen(const TxString& splashName, float iconOffset = kIconOffset, TxClock* clock = nullptr);
    // The same for a window of the given size (the current render
    // context's window is not asked).
    LoadingScreen(const TxString& splashName, float iconOffset, int32_t windowWidth, int32_t windowHeight,
                  TxClock* clock);
    ~LoadingScreen();
    LoadingScreen(const LoadingScreen&) = delete;
    LoadingScreen& operator=(const LoadingScreen&) = delete;

    // The splash quad and icon position for a tw x th splash in a w x h
    // window; false (layout untouched) when either size is empty.
    static bool Layout(int32_t windowWidth, int32_t windowHeight, int32_t textureWidth, int32_t textureHeight,
                       float iconOffset, LoadingLayout& layout);

    // Game thread: one frame of the screen, handed to the current render
    // context. Nothing without a render context or a splash.
    void Draw();

    bool HasSplash() const { return static_cast<bool>(texture_); }
    const LoadingLayout& GetLayout() const { return layout_; }
    SavingIcon& Icon() { return icon_; }

private:
    TxPointer<TxTexture2d> texture_;
    TxPointer<RunekilnVertexBatch> batch_;
    TxPointer<RunekilnShaderProgram> program_;
    SavingIcon icon_;
    LoadingLayout layout_;
    int32_t windowWidth_ = 0;
    int32_t windowHeight_ = 0;
};

}  // namespace gml
