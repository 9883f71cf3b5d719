// The draws the props' helpers make (sprites, blend modes, shaded circles
// and ellipses), recorded in order while a DrawRecording lives, as well as
// made: a test reads what a draw event asked the renderer for without a
// graphics back-end. Game thread only; recordings nest, the innermost one
// records.
#pragma once

#include <cstdint>
#include <vector>

#include "Software/Code/base/InstanceEffects.h"

namespace qwv2::props {

enum class DrawKind : uint8_t { Sprite, BlendMode, Circle, Ellipse };

struct RecordedDraw {
    DrawKind kind = DrawKind::Sprite;
    SpriteDraw sprite{};     // Sprite
    double blendMode = 0.0;  // BlendMode
    // Circle: centre (x1, y1), radius x2; Ellipse: the box (x1, y1)-(x2, y2).
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    double centre = 0.0, edge = 0.0;  // colours
    bool outline = false;
};

class DrawRecording {
public:
    DrawRecording();
    ~DrawRecording();
    DrawRecording(const DrawRecording&) = delete;
    DrawRecording& operator=(const DrawRecording&) = delete;

    const std::vector<RecordedDraw>& Draws() const { return draws_; }
    void Clear() { draws_.clear(); }

    // Whether a recording lives (the draws skip building a record when not).
    static bool Active() { return innermost_ != nullptr; }
    // Adds the draw to the innermost recording, if any.
    static void Record(const RecordedDraw& draw)
    {
        if (innermost_ != nullptr) innermost_->draws_.push_back(draw);
    }

private:
    static inline DrawRecording* innermost_ = nullptr;
    std::vector<RecordedDraw> draws_;
    DrawRecording* outer_ = nullptr;
};

}  // namespace qwv2::props
