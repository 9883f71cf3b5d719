// The Direct3D-shaped layer: its own work for a draw whose state did not
// change (the calls a render-list processor makes before every draw, then
// everything the layer does besides the OpenGL draw call), the whole draw
// for comparison, and one shader model 2 compile. The draw benchmarks need
// a display (run under xvfb-run).
#include "bench/support/DeviceWindow.h"
#include "platform/d3d9/D3DX9Shader.h"
#include "platform/d3d9/Direct3D9.h"
#include "platform/d3d9/OpenGLDevice.h"
#include "platform/window/Video.h"
#include "platform/window/Window.h"
#include "tests/platform/d3d9/ShaderFixtures.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

using namespace d3d9;

std::vector<uint32_t> Compile(const char* source, const char* profile)
{
    ID3DXBuffer* code = nullptr;
    D3DXCompileShader(source, static_cast<uint32_t>(std::strlen(source)), nullptr, nullptr, "main", profile, 0, &code,
                      nullptr, nullptr);
    std::vector<uint32_t> words;
    if (code == nullptr) return words;
    words.resize(code->GetBufferSize() / 4);
    std::memcpy(words.data(), code->GetBufferPointer(), words.size() * 4);
    code->Release();
    return words;
}

// A device with a coloured triangle ready to draw, everything bound; one
// for the whole run, made on first use.
class Scene {
public:
    static Scene* Get()
    {
        static Scene* scene = [] {
            auto* made = new Scene();
            if (made->Start()) return made;
            delete made;
            return static_cast<Scene*>(nullptr);
        }();
        return scene;
    }

    bool Start()
    {
        if (!window_.Open("D3D9Bench")) return false;
        device_ = window_.Device();
        device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer_);
        device_->CreateDepthStencilSurface(64, 64, D3DFMT_D24S8, D3DMULTISAMPLE_NONE, 0, 1, &depth_, nullptr);
        const std::vector<uint32_t> vs = Compile(shaderfixtures::kColourVertex, "vs_2_0");
        const std::vector<uint32_t> ps = Compile(shaderfixtures::kColourPixel, "ps_2_0");
        if (device_->CreateVertexShader(vs.data(), &vertexShader_) != D3D_OK ||
            device_->CreatePixelShader(ps.data(), &pixelShader_) != D3D_OK)
            return false;
        const D3DVERTEXELEMENT9 elements[] = {{0, 0, D3DDECLTYPE_FLOAT3, 0, D3DDECLUSAGE_POSITION, 0},
                                              {0, 12, D3DDECLTYPE_FLOAT4, 0, D3DDECLUSAGE_COLOR, 0},
                                              D3DDECL_END};
        device_->CreateVertexDeclaration(elements, &declaration_);
        device_->CreateVertexBuffer(3 * 28, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, 0, D3DPOOL_DEFAULT, &vertices_,
                                    nullptr);
        const float triangle[] = {-0.01f, 0.01f, 0.5f, 1,    1,    1,    1, 0.01f, 0.01f, 0.5f, 1,
                                  1,      1,     1,    0.0f, 0.0f, 0.5f, 1, 1,     1,     1};
        void* data = nullptr;
        vertices_->Lock(0, 0, &data, 0);
        std::memcpy(data, triangle, sizeof triangle);
        vertices_->Unlock();
        const float identity[] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0};
        const float white[] = {1, 1, 1, 1};
        device_->SetVertexShaderConstantF(0, identity, 5);
        device_->SetPixelShaderConstantF(0, white, 1);
        device_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        device_->SetVertexDeclaration(declaration_);
        device_->SetStreamSource(0, vertices_, 0, 28);
        device_->SetVertexShader(vertexShader_);
        device_->SetPixelShader(pixelShader_);
        BindTargets();
        return device_->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1) == D3D_OK;
    }

    ~Scene()
    {
        for (IUnknownLike* o : {static_cast<IUnknownLike*>(vertices_), static_cast<IUnknownLike*>(declaration_),
                                static_cast<IUnknownLike*>(vertexShader_), static_cast<IUnknownLike*>(pixelShader_),
                                static_cast<IUnknownLike*>(depth_), static_cast<IUnknownLike*>(backBuffer_)})
            if (o != nullptr) o->Release();
    }

    // What the processor does before every draw: the render target, the
    // depth-stencil surface and the viewport, all unchanged.
    void BindTargets()
    {
        device_->SetRenderTarget(0, backBuffer_);
        device_->SetDepthStencilSurface(depth_);
        const D3DVIEWPORT9 viewport{0, 0, 64, 64, 0.0f, 1.0f};
        device_->SetViewport(&viewport);
    }

    IDirect3DDevice9Ex* Device() const { return device_; }

private:
    benchsupport::DeviceWindow window_;
    IDirect3DDevice9Ex* device_ = nullptr;
    IDirect3DSurface9* backBuffer_ = nullptr;
    IDirect3DSurface9* depth_ = nullptr;
    IDirect3DVertexShader9* vertexShader_ = nullptr;
    IDirect3DPixelShader9* pixelShader_ = nullptr;
    IDirect3DVertexDeclaration9* declaration_ = nullptr;
    IDirect3DVertexBuffer9* vertices_ = nullptr;
};

// The layer's own work for a draw whose state did not change: no relink, no
// attribute set-up, no upload. Target <= 1 us.
void BM_LayerWorkPerUnchangedDraw(benchmark::State& state)
{
    Scene* scene = Scene::Get();
    if (scene == nullptr) {
        state.SkipWithError("no display or device");
        return;
    }
    auto* device = static_cast<OpenGLDevice*>(scene->Device());
    for (auto _ : state) {
        scene->BindTargets();
        benchmark::DoNotOptimize(device->PrepareDraw());
    }
}
BENCHMARK(BM_LayerWorkPerUnchangedDraw);

// The same draw with the OpenGL draw call of one small triangle.
void BM_WholeUnchangedDraw(benchmark::State& state)
{
    Scene* scene = Scene::Get();
    if (scene == nullptr) {
        state.SkipWithError("no display or device");
        return;
    }
    for (auto _ : state) {
        scene->BindTargets();
        benchmark::DoNotOptimize(scene->Device()->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1));
    }
    glFinish();
}
BENCHMARK(BM_WholeUnchangedDraw);

// Four vertex constant registers (a float4x4), as a parameter write makes
// them.
void BM_SetFourConstantRegisters(benchmark::State& state)
{
    Scene* scene = Scene::Get();
    if (scene == nullptr) {
        state.SkipWithError("no display or device");
        return;
    }
    float values[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene->Device()->SetVertexShaderConstantF(0, values, 4));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SetFourConstantRegisters);

// One shader model 2 compile, HLSL to the code the device takes. Target
// <= 20 ms.
void BM_CompileShaderModel2(benchmark::State& state, const char* source, const char* profile)
{
    for (auto _ : state) {
        ID3DXBuffer* code = nullptr;
        D3DXCompileShader(source, static_cast<uint32_t>(std::strlen(source)), nullptr, nullptr, "main", profile, 0,
                          &code, nullptr, nullptr);
        if (code == nullptr) {
            state.SkipWithError("does not compile");
            return;
        }
        code->Release();
    }
}
BENCHMARK_CAPTURE(BM_CompileShaderModel2, vertex, shaderfixtures::kTextureVertex, "vs_2_0")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CompileShaderModel2, pixel, shaderfixtures::kTexturePixel, "ps_2_0")
    ->Unit(benchmark::kMillisecond);

}  // namespace
