// The four stacks of drawing state the graphics context keeps, so that
// drawing into a surface, a view or a scaled layer can be entered and left
// again: render targets, projections, transforms and viewports. Every push
// or pop applies the new top to the renderer at once. An empty projection or
// transform stack stands for the identity. Graphics command thread only.
#pragma once

#include <cstdint>
#include <deque>

#include "engine/core/TxPointer.h"
#include "engine/render/TxTexture2d.h"

namespace gml {

struct StackMatrix {
    float m[16];
};

struct StackViewport {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

class GraphicsStateStacks {
public:
    GraphicsStateStacks();
    ~GraphicsStateStacks();

    // The target becomes the renderer's render target.
    void PushTarget(const TxPointer<TxTexture2d>& target);
    // Removes the top; the target below, when there is one, becomes the
    // render target again.
    void PopTarget();
    TxPointer<TxTexture2d> TopTarget() const;
    // The top target's size in pixels (once loaded), or the back buffer's
    // when no target is pushed.
    int32_t TopTargetWidth() const;
    int32_t TopTargetHeight() const;
    size_t TargetDepth() const { return targets_.size(); }

    // The matrix becomes the renderer's projection (or transform) and is
    // written into its current program.
    void PushProjection(const float matrix[16]);
    void PushTransform(const float matrix[16]);
    // Removes the top (when there is one) and applies the new top, or the
    // identity when none is left.
    void PopProjection();
    void PopTransform();
    // Overwrites the top (when there is one) and applies the matrix.
    void SetTopProjection(const float matrix[16]);
    void SetTopTransform(const float matrix[16]);
    // The top, or the identity.
    const float* TopProjection() const;
    const float* TopTransform() const;
    size_t ProjectionDepth() const { return projections_.size(); }
    size_t TransformDepth() const { return transforms_.size(); }

    // Pushes the rectangle and records a viewport and a scissor rectangle of
    // it.
    void PushViewport(int32_t x, int32_t y, int32_t width, int32_t height);
    // Removes the top; records the rectangle left on top, or nothing.
    void PopViewport();
    size_t ViewportDepth() const { return viewports_.size(); }
    // The top viewport; all zero when none is pushed.
    StackViewport TopViewport() const { return viewports_.empty() ? StackViewport{} : viewports_.back(); }

    void Clear();

private:
    static void ApplyProjection(const float matrix[16]);
    static void ApplyTransform(const float matrix[16]);
    static void ApplyViewport(const StackViewport& viewport);

    std::deque<TxPointer<TxTexture2d>> targets_;
    std::deque<StackMatrix> projections_;
    std::deque<StackMatrix> transforms_;
    std::deque<StackViewport> viewports_;
};

}  // namespace gml
