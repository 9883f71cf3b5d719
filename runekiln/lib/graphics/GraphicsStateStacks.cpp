#include "runekiln/lib/graphics/GraphicsStateStacks.h"

#include "runekiln/lib/graphics/RunekilnGraphics.h"

namespace gml {

void GraphicsStateStacks::PopProjection()
{
    if (!projections_.empty()) projections_.pop_back();
}

void GraphicsStateStacks::PopTransform()
{
    if (!transforms_.empty()) transforms_.pop_back();
}

void GraphicsStateStacks::PopViewport()
{
    if (!viewports_.empty()) viewports_.pop_back();
}

TxMatrix4 GraphicsStateStacks::TopProjection() const
{
    return projections_.empty() ? TxMatrix4::Identity() : projections_.back();
}

TxMatrix4 GraphicsStateStacks::TopTransform() const
{
    return transforms_.empty() ? TxMatrix4::Identity() : transforms_.back();
}

int32_t GraphicsStateStacks::TopTargetWidth() const { return static_cast<int32_t>(graphics_base_width()); }

int32_t GraphicsStateStacks::TopTargetHeight() const { return static_cast<int32_t>(graphics_base_height()); }

void GraphicsStateStacks::Clear()
{
    projections_.clear();
    transforms_.clear();
    viewports_.clear();
}

GraphicsStateStacks& graphics_state_stacks()
{
    static GraphicsStateStacks stacks;
    return stacks;
}

}  // namespace gml
