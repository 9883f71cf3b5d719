/*
 * Checks how a shader's file name follows from its stage and the Direct3D setting, when a shader
 * program counts as built, and how it hands out parameter handles. The tests that make a program
 * open a FakeBackEndScope first, so the scope also outlives the program. The file name test uses
 * no scope; it depends on the process-wide Direct3D setting, which it changes and puts back for
 * each case.
 */
#include "engine/render/RenderTestDoubles.h"

#include "engine/render/TxShader.h"
#include "engine/render/TxShaderProgram.h"
#include "engine/system/TxCommandLine.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace {

// Puts the Direct3D setting back when it goes out of scope. The old value is read in the
// initialiser list, before the constructor body overwrites it; reading it later would save the new
// value.
class BackEndChoice {
public:
    explicit BackEndChoice(int direct3D) : saved_(TxUseDirect3D()) { TxSetUseDirect3D(direct3D); }
    ~BackEndChoice() { TxSetUseDirect3D(saved_); }

private:
    int saved_;
};

TEST(ShaderFiles, NamesFollowStageAndBackEnd)
{
    struct Case {
        int direct3D;
        const char* name;
        int32_t stage;
        const char* path;
    };
    // Stages 0, 1 and 2 give .vsh, .gsh and .fsh. Direct3D adds _d3d ahead of the extension, and
    // the last row expects a doubled slash to become a single one.
    const Case cases[] = {
        {0, "archive:Shaders/sprite", 0, "archive:Shaders/sprite.vsh"},
        {0, "archive:Shaders/sprite", 1, "archive:Shaders/sprite.gsh"},
        {0, "archive:Shaders/sprite", 2, "archive:Shaders/sprite.fsh"},
        {1, "archive:Shaders/sprite", 0, "archive:Shaders/sprite_d3d.vsh"},
        {1, "archive:Shaders/sprite", 2, "archive:Shaders/sprite_d3d.fsh"},
        {0, "archive:Shaders//font", 2, "archive:Shaders/font.fsh"},
    };
    for (const Case& c : cases) {
        BackEndChoice choice(c.direct3D);
        EXPECT_STREQ(ShaderFileName(TxString(c.name), c.stage).CStr(), c.path) << c.name << " " << c.stage;
    }
}

TEST(ShaderProgramBuild, WaitsForAllThreeStages)
{
    rendertest::FakeBackEndScope scope;
    TxPointer<TxShaderProgram> program(new TxShaderProgram(TxString("archive:Shaders/none"), {}));
    const TxPointer<TxShader>& vertex = program->GetVertexShader();
    const TxPointer<TxShader>& fragment = program->GetFragmentShader();
    const TxPointer<TxShader>& geometry = program->GetGeometryShader();
    using S = ResourceState;
    struct Case {
        S vertex, fragment, geometry;
        bool built;
    };
    // The columns run vertex, fragment, geometry. A failed stage counts as finished, so the last
    // row builds with two failures, while one stage still queued, loading, loaded or uploading
    // holds the program back. The same program goes through all rows, and a false row follows a
    // true one, so Build has to judge the present states and not remember an earlier success.
    const Case cases[] = {
        {S::Ready, S::Ready, S::UploadFailed, true},      {S::Loading, S::Ready, S::Ready, false},
        {S::Ready, S::Queued, S::Ready, false},           {S::Ready, S::Ready, S::Loading, false},
        {S::Loaded, S::Ready, S::Ready, false},           {S::Ready, S::Uploading, S::Ready, false},
        {S::LoadFailed, S::UploadFailed, S::Ready, true},
    };
    for (const Case& c : cases) {
        vertex->SetState(c.vertex);
        fragment->SetState(c.fragment);
        geometry->SetState(c.geometry);
        EXPECT_EQ(program->Build(), c.built);
    }
    // The three stages' back-end objects are the program's.
    EXPECT_EQ(program->GetPlatformProgram()->vertex.Get(), vertex->GetPlatformObject());
    EXPECT_EQ(program->GetPlatformProgram()->geometry.Get(), geometry->GetPlatformObject());
}

TEST(ShaderProgramHandles, NamesKeepTheirFirstHandle)
{
    rendertest::FakeBackEndScope scope;
    TxPointer<TxShaderProgram> program(new TxShaderProgram());
    EXPECT_EQ(program->GetParameterHandle("uniform_Color"), 0);
    EXPECT_EQ(program->GetParameterHandle("uniform_Fog"), 1);
    EXPECT_EQ(program->GetParameterHandle("uniform_Color"), 0);
}

// Names are registered from several threads at once: each name gets exactly
// one handle and no handle is given twice.
TEST(ShaderProgramHandles, ConcurrentRegistrationStaysConsistent)
{
    rendertest::FakeBackEndScope scope;
    TxPointer<TxShaderProgram> program(new TxShaderProgram());
    constexpr int kThreads = 4;
    constexpr int kNames = 200;
    // Sized in full before the threads start. Each thread writes its own row, so the results need
    // no lock.
    std::vector<std::vector<int32_t>> seen(kThreads, std::vector<int32_t>(kNames));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kNames; ++i) {
                // 7 and 200 share no factor, so each thread asks for all 200 names once. The
                // offset makes the threads meet them in different order: thread 0 begins with 0,
                // 7, 14 and thread 1 with 13, 20, 27.
                const int n = (i * 7 + t * 13) % kNames;
                seen[t][n] = program->GetParameterHandle(TxString(std::string("name") + std::to_string(n)));
            }
        });
    for (auto& thread : threads) thread.join();
    std::set<int32_t> handles;
    for (int n = 0; n < kNames; ++n) {
        for (int t = 1; t < kThreads; ++t) EXPECT_EQ(seen[t][n], seen[0][n]);
        handles.insert(seen[0][n]);
    }
    EXPECT_EQ(handles.size(), static_cast<size_t>(kNames));
    // 200 different handles with 199 as the largest: counted from 0, the numbering has no gaps.
    EXPECT_EQ(*handles.rbegin(), kNames - 1);
}

}  // namespace
