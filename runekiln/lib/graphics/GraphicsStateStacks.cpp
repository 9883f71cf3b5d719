/*
 * Keeps a history for four kinds of drawing state and mirrors pushes and pops to the renderer
 * through static helpers. The stacks are independent, so a caller has to pop each one as often as
 * it pushed it. They differ when they run empty: projections and transforms apply the identity,
 * while targets and viewports leave the renderer as it was. The stacks are kept up even when there
 * is no renderer to apply them to.
 */
#include "runekiln/lib/graphics/GraphicsStateStacks.h"

#include <cstring>

#include "engine/render/TxRenderContext.h"
#include "engine/render/TxTexture2d.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"

namespace gml {

namespace {

// Copies the sixteen floats, so the caller's matrix may change or go away after the push.
StackMatrix StackCopy(const float matrix[16])
{
    StackMatrix m;
    std::memcpy(m.m, matrix, sizeof m.m);
    return m;
}

// Gives the width for true and the height for false, or 0 when there is no current render context
// or it has no graphics context.
int32_t BackBufferSide(bool width)
{
    TxPointer<TxRenderContext> context;
    GetCurrentRenderContext(context);
    TxPointer<TxGraphicsContext> graphics = context ? context->GetGraphicsContext() : TxPointer<TxGraphicsContext>();
    if (!graphics) return 0;
    return width ? graphics->GetWidth() : graphics->GetHeight();
}

}  // namespace

GraphicsStateStacks::GraphicsStateStacks() = default;
GraphicsStateStacks::~GraphicsStateStacks() = default;

void GraphicsStateStacks::ApplyProjection(const float matrix[16])
{
    if (BrasswingRenderer* renderer = BrasswingRenderer::Instance()) renderer->SetProjectionMatrix(matrix);
}

void GraphicsStateStacks::ApplyTransform(const float matrix[16])
{
    if (BrasswingRenderer* renderer = BrasswingRenderer::Instance()) renderer->SetTransformMatrix(matrix);
}

void GraphicsStateStacks::ApplyViewport(const StackViewport& v)
{
    BrasswingRenderer* renderer = BrasswingRenderer::Instance();
    if (renderer == nullptr) return;
    renderer->SetViewport(v.x, v.y, v.width, v.height);
    // The scissor follows the viewport, so a scissor rectangle set separately is overwritten by
    // the next viewport applied here.
    renderer->SetScissorRect(v.x, v.y, v.width, v.height);
}

// A null target is kept as an entry of its own; TopTargetWidth and TopTargetHeight then answer
// with the back buffer's size.
void GraphicsStateStacks::PushTarget(const TxPointer<TxTexture2d>& target)
{
    targets_.push_back(target);
    if (BrasswingRenderer* renderer = BrasswingRenderer::Instance()) renderer->SetTarget(target);
}

void GraphicsStateStacks::PopTarget()
{
    if (targets_.empty()) return;
    targets_.pop_back();
    // Popping the last entry leaves the renderer's target unchanged, as there is nothing below to
    // return to.
    if (targets_.empty()) return;
    if (BrasswingRenderer* renderer = BrasswingRenderer::Instance()) renderer->SetTarget(targets_.back());
}

TxPointer<TxTexture2d> GraphicsStateStacks::TopTarget() const
{
    return targets_.empty() ? TxPointer<TxTexture2d>() : targets_.back();
}

int32_t GraphicsStateStacks::TopTargetWidth() const
{
    if (targets_.empty() || !targets_.back()) return BackBufferSide(true);
    return GetLoadedTextureWidth(targets_.back());
}

int32_t GraphicsStateStacks::TopTargetHeight() const
{
    if (targets_.empty() || !targets_.back()) return BackBufferSide(false);
    return GetLoadedTextureHeight(targets_.back());
}

void GraphicsStateStacks::PushProjection(const float matrix[16])
{
    projections_.push_back(StackCopy(matrix));
    ApplyProjection(matrix);
}

void GraphicsStateStacks::PushTransform(const float matrix[16])
{
    transforms_.push_back(StackCopy(matrix));
    ApplyTransform(matrix);
}

void GraphicsStateStacks::PopProjection()
{
    if (!projections_.empty()) projections_.pop_back();
    ApplyProjection(TopProjection());
}

void GraphicsStateStacks::PopTransform()
{
    if (!transforms_.empty()) transforms_.pop_back();
    ApplyTransform(TopTransform());
}

// On an empty stack the matrix reaches the renderer but is not remembered: TopProjection still
// gives the identity, and the next pop applies that.
void GraphicsStateStacks::SetTopProjection(const float matrix[16])
{
    if (!projections_.empty()) projections_.back() = StackCopy(matrix);
    ApplyProjection(matrix);
}

void GraphicsStateStacks::SetTopTransform(const float matrix[16])
{
    if (!transforms_.empty()) transforms_.back() = StackCopy(matrix);
    ApplyTransform(matrix);
}

// The pointer leads into the stack and holds just until that entry is popped or overwritten;
// whoever needs the matrix longer must copy it.
const float* GraphicsStateStacks::TopProjection() const
{
    return projections_.empty() ? kIdentityMatrix : projections_.back().m;
}

const float* GraphicsStateStacks::TopTransform() const
{
    return transforms_.empty() ? kIdentityMatrix : transforms_.back().m;
}

void GraphicsStateStacks::PushViewport(int32_t x, int32_t y, int32_t width, int32_t height)
{
    viewports_.push_back(StackViewport{x, y, width, height});
    ApplyViewport(viewports_.back());
}

void GraphicsStateStacks::PopViewport()
{
    if (viewports_.empty()) return;
    viewports_.pop_back();
    if (!viewports_.empty()) ApplyViewport(viewports_.back());
}

// Empties the stacks alone: the renderer keeps the state applied last until something new is
// pushed or set.
void GraphicsStateStacks::Clear()
{
    targets_.clear();
    projections_.clear();
    transforms_.clear();
    viewports_.clear();
}

}  // namespace gml
