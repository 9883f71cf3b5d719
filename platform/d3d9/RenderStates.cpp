/*
 * One table drives both the grouping of render states and their initial values, so a state added
 * there is known to the lookup and to the defaults together. Sampler states have no table: their
 * defaults are written out by index, and a separate test names the ones that take effect.
 */
#include "platform/d3d9/RenderStates.h"

namespace d3d9 {

namespace {

// One render state: its index in the state array, the group bit it dirties, and its value on a new
// device.
struct StateRow {
    D3DRENDERSTATETYPE state;
    uint32_t group;
    uint32_t initial;
};

// D3DRS_LIGHTING has group 0: it gets its initial value of 1, but a change to it marks no group.
constexpr StateRow kStates[] = {
    {D3DRS_ZENABLE, kRenderStateGroupDepth, 0},
    {D3DRS_ZWRITEENABLE, kRenderStateGroupDepth, 1},
    {D3DRS_ZFUNC, kRenderStateGroupDepth, D3DCMP_LESSEQUAL},
    {D3DRS_ALPHABLENDENABLE, kRenderStateGroupBlend, 0},
    {D3DRS_SRCBLEND, kRenderStateGroupBlend, D3DBLEND_ONE},
    {D3DRS_DESTBLEND, kRenderStateGroupBlend, D3DBLEND_ZERO},
    {D3DRS_BLENDOP, kRenderStateGroupBlend, D3DBLENDOP_ADD},
    {D3DRS_SEPARATEALPHABLENDENABLE, kRenderStateGroupBlend, 0},
    {D3DRS_SRCBLENDALPHA, kRenderStateGroupBlend, D3DBLEND_ONE},
    {D3DRS_DESTBLENDALPHA, kRenderStateGroupBlend, D3DBLEND_ZERO},
    {D3DRS_BLENDOPALPHA, kRenderStateGroupBlend, D3DBLENDOP_ADD},
    {D3DRS_CULLMODE, kRenderStateGroupCull, D3DCULL_CCW},
    {D3DRS_STENCILENABLE, kRenderStateGroupStencil, 0},
    {D3DRS_STENCILFAIL, kRenderStateGroupStencil, D3DSTENCILOP_KEEP},
    {D3DRS_STENCILZFAIL, kRenderStateGroupStencil, D3DSTENCILOP_KEEP},
    {D3DRS_STENCILPASS, kRenderStateGroupStencil, D3DSTENCILOP_KEEP},
    {D3DRS_STENCILFUNC, kRenderStateGroupStencil, D3DCMP_ALWAYS},
    {D3DRS_STENCILREF, kRenderStateGroupStencil, 0},
    {D3DRS_STENCILMASK, kRenderStateGroupStencil, 0xFFFFFFFFu},
    {D3DRS_STENCILWRITEMASK, kRenderStateGroupStencil, 0xFFFFFFFFu},
    {D3DRS_SCISSORTESTENABLE, kRenderStateGroupScissor, 0},
    {D3DRS_LIGHTING, 0, 1},
};

}  // namespace

// The result is a single bit, so results for several states can be combined: a blend and a depth
// change give 1 | 2 = 3. A state missing from the table gives 0.
uint32_t RenderStateGroup(D3DRENDERSTATETYPE state)
{
    for (const StateRow& row : kStates)
        if (row.state == state) return row.group;
    return 0;
}

void SetDefaultRenderStates(uint32_t (&states)[kRenderStateCount])
{
    // Clearing comes first, so that states without a row start at 0 and not at leftover values.
    for (uint32_t& s : states) s = 0;
    // The state's own number is the index, so each row's state must be below kRenderStateCount.
    for (const StateRow& row : kStates) states[row.state] = row.initial;
}

void SetDefaultSamplerStates(uint32_t (&states)[kSamplerStateCount])
{
    for (uint32_t& s : states) s = 0;
    states[D3DSAMP_ADDRESSU] = D3DTADDRESS_WRAP;
    states[D3DSAMP_ADDRESSV] = D3DTADDRESS_WRAP;
    states[3] = D3DTADDRESS_WRAP;  // ADDRESSW
    states[D3DSAMP_MAGFILTER] = D3DTEXF_POINT;
    states[D3DSAMP_MINFILTER] = D3DTEXF_POINT;
    states[D3DSAMP_MIPFILTER] = D3DTEXF_NONE;
    states[10] = 1;  // MAXANISOTROPY
}

// ADDRESSW, MIPFILTER and MAXANISOTROPY get defaults above but are not applied; the textures here
// have a single level and two dimensions.
bool IsAppliedSamplerState(D3DSAMPLERSTATETYPE type)
{
    return type == D3DSAMP_ADDRESSU || type == D3DSAMP_ADDRESSV || type == D3DSAMP_MAGFILTER ||
           type == D3DSAMP_MINFILTER;
}

}  // namespace d3d9
