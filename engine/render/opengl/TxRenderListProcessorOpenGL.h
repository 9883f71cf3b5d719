// The OpenGL back-end of the render-list processor. It keeps a shadow copy
// of the render state and makes a GL call only when a command changes it
// (the viewport, the scissor rectangle and the draws always go through), and
// keeps each executed list alive until the end of the following frame,
// while the driver may still read what it refers to.
//
// Filter and wrap modes are sampler state per texture unit: each unit has
// its own GL sampler object, so a texture's own parameters never hide a
// change, and the shadow compares per unit correctly.
#pragma once

#include "engine/render/TxRenderListProcessor.h"

#include <cstdint>
#include <vector>

class TxRenderListProcessorOpenGL : public TxRenderListProcessor {
public:
    static constexpr uint32_t kSamplerUnits = 32;

    struct SamplerState {
        uint32_t magFilter = 1;
        uint32_t minFilter = 1;
        uint32_t addressU = 1;
        uint32_t addressV = 1;
        uint32_t flags = 0;
    };

    TxRenderListProcessorOpenGL();
    ~TxRenderListProcessorOpenGL() override;

    void RunList(const TxPointer<TxRenderContext>& context, const TxPointer<TxRenderList>& list) override;
    // Blend, depth, stencil, cull, scissor and the samplers as the shadow
    // says; makes the per-unit sampler objects.
    void EstablishState() override;
    void ReleaseAll() override;

    void BeginFrame(TxRenderListData& data, const TxRenderCommand& command) override;
    void EndFrame(TxRenderListData& data, const TxRenderCommand& command) override;
    void DrawArrays(TxRenderListData& data, const TxRenderCommand& command) override;
    void DrawIndexed(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetBlendEnable(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetBlendOperation(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetBlendFactors(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetColourBlendFactors(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetDepthTest(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetDepthWrite(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetDepthFunction(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetStencilTest(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetStencilFunction(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetStencilOperations(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetStencilWriteMask(TxRenderListData& data, const TxRenderCommand& command) override;
    void Clear(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetViewport(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetScissorTest(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetScissorRect(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetCullMode(TxRenderListData& data, const TxRenderCommand& command) override;
    void CopyToWindow(TxRenderListData& data, const TxRenderCommand& command) override;
    bool CopiesToWindow() const override { return true; }
    // With clip control (OpenGL 4.5 or ARB_clip_control) the window can take
    // drawing top row first: the clip origin turns over, and viewport and
    // scissor rectangles are counted from the window's top. Only where the
    // back buffer keeps the presented frame (found out once, when the state
    // is first established), so that the frame can still be copied out of
    // the window after its present, as out of a target.
    bool DrawsIntoWindow() const override;
    void SetWindowRows(TxRenderListData& data, const TxRenderCommand& command) override;
    void CopyFromWindow(TxRenderListData& data, const TxRenderCommand& command) override;
    void BindDefaultRenderTarget() override;
    void RenderTargetBound() override;
    void SetMagFilter(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetMinFilter(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetAddressU(TxRenderListData& data, const TxRenderCommand& command) override;
    void SetAddressV(TxRenderListData& data, const TxRenderCommand& command) override;

    const SamplerState& GetSampler(uint32_t unit) const { return samplers_[unit < kSamplerUnits ? unit : 0]; }
    size_t GetKeptListCount(uint32_t index) const { return keepAlive_[index & 1].size(); }
    uint32_t GetKeepAliveIndex() const { return keepAliveIndex_; }

    // The window's height while it takes drawing top row first; 0 while
    // its bottom row comes first.
    uint32_t GetWindowRows() const { return windowRows_; }

private:
    enum class Sampling { Mag, Min, U, V };
    void SetSampling(const TxRenderCommand& command, Sampling which);
    // The clip origin, viewport and scissor rectangle for what is bound now.
    void ApplyOrientation();
    void ApplyViewport();
    void ApplyScissor();
    // The GL row of a rectangle's lowest row, y and height counted from the
    // top while the window is bound top row first.
    int32_t GlRowOf(int32_t y, int32_t height) const;
    // Presents twice (near black) and reads the window back each time.
    bool ProbeKeptBackBuffer();

    uint32_t blendEnabled_ = 0;
    uint32_t blendOperation_ = 0;
    uint32_t colourSource_ = 2;
    uint32_t colourDestination_ = 3;
    uint32_t alphaSource_ = 1;
    uint32_t alphaDestination_ = 0;
    uint32_t depthTest_ = 0;
    uint32_t depthWrite_ = 0;
    uint32_t depthFunction_ = 1;
    uint32_t stencilTest_ = 0;
    uint32_t stencilFunction_ = 0;
    uint32_t stencilFail_ = 0;
    uint32_t stencilDepthFail_ = 0;
    uint32_t stencilPass_ = 0;
    uint32_t stencilReference_ = 0;
    uint32_t stencilReadMask_ = 0xFFFFFFFFu;
    uint32_t stencilWriteMask_ = 0xFFFFFFFFu;
    std::vector<SamplerState> samplers_;
    int32_t viewport_[4] = {0, 0, 0, 0};
    int32_t scissor_[4] = {0, 0, 0, 0};
    bool scissorSet_ = false;
    // The window is the bound target; drawing in it turns over while
    // windowRows_ is not 0 (the window's height); lastWindowRows_ keeps the
    // last such height for copies out of the window.
    bool windowBound_ = true;
    uint32_t windowRows_ = 0;
    uint32_t lastWindowRows_ = 0;
    bool clipUpper_ = false;
    bool probed_ = false;
    bool keepsBackBuffer_ = false;
    uint32_t scissorTest_ = 0;
    uint32_t cullMode_ = 0;
    uint32_t keepAliveIndex_ = 0;
    std::vector<TxPointer<TxRenderList>> keepAlive_[2];
    // One sampler object per unit; empty when the context has none, in
    // which case filters go to the bound texture's own parameters.
    std::vector<uint32_t> samplerObjects_;
};
