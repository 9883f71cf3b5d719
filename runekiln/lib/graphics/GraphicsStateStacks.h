// The graphics context's four stacks of drawing state (render targets are
// kept by the surfaces): projections, transforms and viewports. A view's
// set-up pushes one of each and the end of the view pops them again.
//
// The stacks keep their entries; applying each new top to the renderer and
// the render list belongs to the renderer, which the graphics pipeline
// attaches.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/TxMatrix.h"

namespace gml {

struct ViewportRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

class GraphicsStateStacks {
public:
    void PushProjection(const TxMatrix4& matrix) { projections_.push_back(matrix); }
    void PushTransform(const TxMatrix4& matrix) { transforms_.push_back(matrix); }
    void PushViewport(int32_t x, int32_t y, int32_t width, int32_t height)
    {
        viewports_.push_back({x, y, width, height});
    }
    void PopProjection();
    void PopTransform();
    void PopViewport();
    // The top, or the identity for an empty stack.
    TxMatrix4 TopProjection() const;
    TxMatrix4 TopTransform() const;
    // Null for an empty stack.
    const ViewportRect* TopViewport() const { return viewports_.empty() ? nullptr : &viewports_.back(); }

    // The size of the current render target: with no target pushed, the
    // back buffer's (the graphics base size until a window is attached).
    int32_t TopTargetWidth() const;
    int32_t TopTargetHeight() const;

    int32_t ProjectionDepth() const { return static_cast<int32_t>(projections_.size()); }
    int32_t TransformDepth() const { return static_cast<int32_t>(transforms_.size()); }
    int32_t ViewportDepth() const { return static_cast<int32_t>(viewports_.size()); }
    void Clear();

private:
    std::vector<TxMatrix4> projections_;
    std::vector<TxMatrix4> transforms_;
    std::vector<ViewportRect> viewports_;
};

// The graphics context's stacks (graphics command thread).
GraphicsStateStacks& graphics_state_stacks();

}  // namespace gml
