// The animated icon shown below the loading screen's splash and in the
// corner while a save file is being written: the first sprite of the page
// "Atlases/Sprites/sprSavingIcon", ten frames a second, drawn at four times
// the UI scale through a vertex batch of its own.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/TxPointer.h"
#include "engine/core/TxTimer.h"
#include "engine/render/TxRenderList.h"
#include "runekiln/lib/graphics/RunekilnVertexBatch.h"

namespace gml {

class AtlasPage;
struct AtlasEntry;
struct AtlasFrame;

// The scale at which a width x height picture fits a frameWidth x
// frameHeight area whole (letter-boxed): h / frameHeight when the picture
// is wider than the area's aspect, else w / frameWidth. 0 for an empty
// size on either side.
float aspect_fit_scale(float frameWidth, float frameHeight, float width, float height);

class SavingIcon {
public:
    static constexpr int32_t kFramesPerSecond = 10;
    static constexpr float kIconScale = 4.0f;
    static constexpr float kBaseWidth = 1920.0f;
    static constexpr float kBaseHeight = 1080.0f;

    // Loads the icon's page, makes the batch and takes the UI scale from the
    // current render context's window (1 without one). clock: the timer's
    // time source (the system clock when null).
    explicit SavingIcon(TxClock* clock = nullptr);
    // An icon over a page the caller has loaded (null: none), at a given UI
    // scale.
    SavingIcon(std::unique_ptr<AtlasPage> page, float uiScale, TxClock* clock = nullptr);
    ~SavingIcon();
    SavingIcon(const SavingIcon&) = delete;
    SavingIcon& operator=(const SavingIcon&) = delete;

    // Ticks the timer and moves on one frame once more than 1/10 s has
    // gathered. A page without frames stays at frame 0.
    void Update();
    // Records the current frame centred at (x, y) into the list; nothing
    // without a page or a frame.
    void Draw(TxRenderList& list, float x, float y);
    // The quad Draw records at (x, y); false when it records nothing.
    bool CurrentQuad(float x, float y, VertexBatchQuad& quad) const;

    int32_t FrameIndex() const { return frameIndex_; }
    // The current frame's rectangle on the page; null without one.
    const AtlasFrame* CurrentFrame() const;
    // Seconds of the timer's last tick.
    double LastDelta() const { return timer_.GetDelta(); }
    float UiScale() const { return uiScale_; }

private:
    TxTimer timer_;
    int32_t frameIndex_ = 0;
    int32_t framesPerSecond_ = kFramesPerSecond;
    double accumulator_ = 0.0;
    std::unique_ptr<AtlasPage> page_;
    const AtlasEntry* entry_ = nullptr;
    TxPointer<RunekilnVertexBatch> batch_;
    float uiScale_ = 1.0f;
    float iconScale_ = kIconScale;
};

}  // namespace gml
