// The render-state half of a processor whose device takes state in one pass
// before each draw: every state command only writes a shadow record and sets
// its dirty bits (a value equal to the shadow changes nothing), and the
// back-end applies what is dirty when it draws. Every dirty mask starts full,
// so the first flush applies everything.
#pragma once

#include "engine/render/TxRenderListProcessor.h"

#include <cstdint>

// Each group of state has its own record, holding the wanted values and a mask of those not yet
// applied. The setters only add to the masks; a derived back-end reads the protected records when
// it draws, applies the marked values and clears the bits. For samplers a second mask lists the
// stages to visit, so the two levels have to be kept in step.
class TxPlatformRenderListProcessor_CacheStates : public TxRenderListProcessor {
public:
    // Dirty bits, named by their values.
    static constexpr uint32_t kBlendEnabled = 1;
    static constexpr uint32_t kBlendOperation = 2;
    static constexpr uint32_t kBlendColourFactors = 4;
    static constexpr uint32_t kBlendAlphaFactors = 8;
    // Numbering starts again at 1 for each group because each record has its own mask:
    // kBlendEnabled and kDepthTest are both 1, so a bit must only be tested against its own
    // record.
    static constexpr uint32_t kDepthTest = 1;
    static constexpr uint32_t kDepthWrite = 2;
    static constexpr uint32_t kDepthFunction = 4;
    static constexpr uint32_t kStencilEnabled = 1;
    // SetStencilFunction sets this bit together with kStencilReference and kStencilReadMask.
    static constexpr uint32_t kStencilFunction = 2;
    static constexpr uint32_t kStencilFailOperation = 4;
    static constexpr uint32_t kStencilDepthFailOperation = 8;
    static constexpr uint32_t kStencilPassOperation = 16;
    static constexpr uint32_t kStencilReference = 32;
    static constexpr uint32_t kStencilReadMask = 64;
    static constexpr uint32_t kStencilWriteFlag = 128;
    static constexpr uint32_t kScissorEnabled = 1;
    static constexpr uint32_t kScissorRect = 2;
    // These bits apply within one stage's record; which stage it is shows in dirtySamplerStages_.
    static constexpr uint32_t kSamplerMag = 1;
    static constexpr uint32_t kSamplerMin = 2;
    static constexpr uint32_t kSamplerU = 4;
    static constexpr uint32_t kSamplerV = 8;

    struct Viewport {
        int32_t x = 0, y = 0, width = 0, height = 0;
        // A plain flag rather than a mask, since the four values are always replaced together.
        uint32_t dirty = 1;
    };
    struct Raster {
        uint32_t cullMode = 0;
        // All 32 bits start set, including ones with no name. Test single bits with &, and do not
        // expect the mask to equal the sum of the named bits before it is first cleared.
        uint32_t dirty = ~0u;
    };
    struct Blend {
        uint32_t enabled = 0;
        uint32_t operation = 0;
        // The starting factors are what the first flush applies if no command came before it. A
        // command repeating them changes nothing, but the full mask still gets them applied.
        uint32_t colourSource = 2;
        uint32_t colourDestination = 3;
        uint32_t alphaSource = 1;
        uint32_t alphaDestination = 0;
        uint32_t dirty = ~0u;
    };
    struct Depth {
        uint32_t test = 0;
        uint32_t write = 0;
        uint32_t function = 1;
        uint32_t dirty = ~0u;
    };
    struct Stencil {
        uint32_t enabled = 0;
        uint32_t function = 0;
        uint32_t failOperation = 0;
        uint32_t depthFailOperation = 0;
        uint32_t passOperation = 0;
        uint32_t reference = 0;
        // All ones, so no stencil bit is masked out until a command sets another mask.
        uint32_t readMask = ~0u;
        // The setter stores only 0 or 1, so this start value differs from both and the first
        // command is always recorded.
        uint32_t writeFlag = ~0u;
        uint32_t dirty = ~0u;
    };
    struct Scissor {
        // Switch and rectangle have separate bits, so turning the test on or off does not mark the
        // rectangle, which is kept while the test is off.
        uint32_t enabled = 0;
        int32_t x = 0, y = 0, width = 0, height = 0;
        uint32_t dirty = ~0u;
    };
    // One record per texture stage; filters and address modes belong to the stage, not to the
    // texture bound there.
    struct Sampler {
        uint32_t magFilter = 1;
        uint32_t minFilter = 1;
        uint32_t addressU = 1;
        uint32_t addressV = 1;
        uint32_t dirty = ~0u;
    };

    void SetBlendEnable(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetBlendOperation(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetBlendFactors(TxRenderListData& data, const TxRenderCommand& command) override;
    // Changes the colour pair only; a later SetBlendFactors is compared with the mixed result.
    void SetColourBlendFactors(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetDepthTest(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetDepthWrite(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetDepthFunction(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetStencilTest(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetStencilFunction(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetStencilOperations(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetStencilWriteMask(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetViewport(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetScissorTest(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetScissorRect(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetCullMode(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetMagFilter(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetMinFilter(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetAddressU(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetAddressV(TxRenderListData& data, const TxRenderCommand& command) override;

    const Viewport& GetViewportRecord() const { return viewport_; }
    const Raster& GetRasterRecord() const { return raster_; }
    const Blend& GetBlendRecord() const { return blend_; }
    const Depth& GetDepthRecord() const { return depth_; }
    const Stencil& GetStencilRecord() const { return stencil_; }
    const Scissor& GetScissorRecord() const { return scissor_; }
    // A stage out of range reads record 0, whereas the setters ignore such a stage.
    const Sampler& GetSamplerRecord(uint32_t stage) const { return samplers_[stage < kTextureStages ? stage : 0]; }

protected:
    // Protected so that a derived back-end can clear the dirty masks after applying them; the
    // public getters give read access only.
    Viewport viewport_;
    Raster raster_;
    Blend blend_;
    Depth depth_;
    Stencil stencil_;
    Scissor scissor_;
    // Clear a record's mask along with its bit in dirtySamplerStages_. If only the stage bit is
    // cleared, the pending values are skipped until another sampler command names that stage.
    Sampler samplers_[kTextureStages];
    // Bit s set while sampler record s has dirty bits (all at the start).
    uint32_t dirtySamplerStages_ = (1u << kTextureStages) - 1;

private:
    // Stage w3 takes value w2 in the field; stages past the last are ignored.
    void SetSampling(const TxRenderCommand& command, uint32_t Sampler::*field, uint32_t bit);
};
