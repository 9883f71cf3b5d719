// The render and sampler states the device applies, their Direct3D
// defaults, and the groups in which a change is applied to OpenGL.
#pragma once

#include "platform/d3d9/D3D9Types.h"

#include <cstdint>

namespace d3d9 {

constexpr uint32_t kRenderStateGroupBlend = 1;
constexpr uint32_t kRenderStateGroupDepth = 2;
constexpr uint32_t kRenderStateGroupStencil = 4;
constexpr uint32_t kRenderStateGroupCull = 8;
constexpr uint32_t kRenderStateGroupScissor = 16;
constexpr uint32_t kAllRenderStateGroups = 31;

// The group a state belongs to; 0 for states that change nothing on this
// device (they are only kept).
uint32_t RenderStateGroup(D3DRENDERSTATETYPE state);

// Direct3D's initial values (without an automatic depth-stencil surface).
void SetDefaultRenderStates(uint32_t (&states)[kRenderStateCount]);
void SetDefaultSamplerStates(uint32_t (&states)[kSamplerStateCount]);

// Whether a sampler state takes effect on this device.
bool IsAppliedSamplerState(D3DSAMPLERSTATETYPE type);

}  // namespace d3d9
