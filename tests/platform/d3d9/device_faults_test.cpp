/*
 * Gives a Direct3D 9 device bad draws, locks, constant writes, shader code and vertex
 * declarations, and checks the error returned and, around the draws, that the back buffer is still
 * black. The tests share the state DeviceFaults::SetUp leaves: a black back buffer, and a vertex
 * buffer with white vertices at its start and zeros behind them. Several tests finish with a valid
 * draw. It shows that the refused calls left the device usable, and that the picture stayed black
 * because nothing was drawn, not because drawing could not show.
 */
#include "tests/platform/d3d9/DeviceRig.h"

namespace {

using namespace devicerig;

// Calls that reach outside what is bound fail as Direct3D fails them, and
// leave the picture and the buffers as they were.
class DeviceFaults : public DeviceRig {
protected:
    void SetUp() override
    {
        DeviceRig::SetUp();
        // A skip or a failed ASSERT in the base SetUp returns from that function only, so without
        // this check the lines below would run on a device that may not have been created.
        if (IsSkipped() || HasFatalFailure()) return;
        SetPixelSpace(kWidth, kHeight);
        ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0), D3D_OK);
        // Two quads' worth of white vertices: 12 in the buffer's first bytes.
        std::vector<ColourVertex> list;
        Quad(list, 0, 0, kWidth, kHeight, ColourVertex{0, 0, 0, 1, 1, 1, 1});
        Quad(list, 0, 0, kWidth, kHeight, ColourVertex{0, 0, 0, 1, 1, 1, 1});
        ASSERT_EQ(DrawList(std::vector<ColourVertex>{}), D3D_OK) << "an empty list draws nothing";
        void* data = nullptr;
        ASSERT_EQ(vertices_->Lock(0, 0, &data, 0), D3D_OK);
        // Zeroed vertices all lie at one point, so a triangle made of them covers no pixel. Draws
        // near the end of the buffer can thus succeed without marking the picture.
        std::memset(data, 0, kVertexBytes);
        std::memcpy(data, list.data(), list.size() * sizeof(ColourVertex));
        ASSERT_EQ(vertices_->Unlock(), D3D_OK);
    }

    // Holds only while the back buffer was last cleared to opaque black. The tests do not clear
    // between cases, so one stray draw also makes the later checks fail; the first case reported
    // is the one to look at.
    bool NothingDrawn()
    {
        const std::vector<uint32_t> pixels = ReadBack(backBuffer_);
        for (uint32_t p : pixels)
            if (!Near(p, 0xFF000000u)) return false;
        return true;
    }

    // Whole vertices that fit, rounded down, so vertex kCapacity does not fit completely and is
    // the first index out of range.
    static constexpr uint32_t kCapacity = kVertexBytes / sizeof(ColourVertex);
};

TEST_F(DeviceFaults, DrawsOfNoPrimitiveOrPastTheBufferDrawNothing)
{
    // The counts are chosen so that 32-bit arithmetic would let some of them through. A strip
    // needs count + 2 vertices, and 0xFFFFFFFF + 2 wraps to 1; start 0xFFFFFFFF plus the 6
    // vertices of two triangles wraps to 5. Both look in range unless the sum is made in a wider
    // type or checked before adding. The list at kCapacity - 2 needs 3 vertices and ends one past
    // the buffer.
    struct Case {
        const char* what;
        D3DPRIMITIVETYPE type;
        uint32_t start;
        uint32_t count;
        HRESULT result;
    } cases[] = {
        // A strip or fan of n < 3 vertices counted as n - 2 primitives.
        {"strip of 1 vertex", D3DPT_TRIANGLESTRIP, 0, 0xFFFFFFFFu, D3DERR_INVALIDCALL},
        {"strip of 0 vertices", D3DPT_TRIANGLESTRIP, 0, 0xFFFFFFFEu, D3DERR_INVALIDCALL},
        {"fan of 1 vertex", D3DPT_TRIANGLEFAN, 0, 0xFFFFFFFFu, D3DERR_INVALIDCALL},
        // A list of too few vertices counted as 0 primitives.
        {"list of 2 vertices", D3DPT_TRIANGLELIST, 0, 0, D3D_OK},
        {"line list of 1 vertex", D3DPT_LINELIST, 0, 0, D3D_OK},
        {"list past the end", D3DPT_TRIANGLELIST, kCapacity - 2, 1, D3DERR_INVALIDCALL},
        {"start past the end", D3DPT_POINTLIST, kCapacity, 1, D3DERR_INVALIDCALL},
        {"huge list", D3DPT_TRIANGLELIST, 0, 0x60000000u, D3DERR_INVALIDCALL},
        {"wrapping start", D3DPT_TRIANGLELIST, 0xFFFFFFFFu, 2, D3DERR_INVALIDCALL},
        {"unknown type", static_cast<D3DPRIMITIVETYPE>(9), 0, 1, D3DERR_INVALIDCALL},
    };
    // With culling off, a triangle of either winding would show, so a black picture cannot be the
    // result of back faces being dropped.
    device_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    for (const Case& c : cases) {
        EXPECT_EQ(device_->DrawPrimitive(c.type, c.start, c.count), c.result) << c.what;
        EXPECT_TRUE(NothingDrawn()) << c.what;
    }
    // The last vertices of the buffer are still drawable.
    EXPECT_EQ(device_->DrawPrimitive(D3DPT_TRIANGLELIST, kCapacity - 3, 1), D3D_OK);
    // A stream offset moves the end.
    ASSERT_EQ(device_->SetStreamSource(0, vertices_, sizeof(ColourVertex), sizeof(ColourVertex)), D3D_OK);
    // With the stream moved on by one vertex, the same start reaches vertices kCapacity - 2 to
    // kCapacity, and the last of them lies outside. The range check has to count the offset as
    // well as the start.
    EXPECT_EQ(device_->DrawPrimitive(D3DPT_TRIANGLELIST, kCapacity - 3, 1), D3DERR_INVALIDCALL);
    EXPECT_EQ(device_->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 2), D3D_OK);
    EXPECT_FALSE(NothingDrawn());
}

TEST_F(DeviceFaults, IndexedDrawsCheckTheIndicesThemselves)
{
    IDirect3DIndexBuffer9* indices = nullptr;
    ASSERT_EQ(device_->CreateIndexBuffer(8 * 2, D3DUSAGE_WRITEONLY, D3DFMT_INDEX16, D3DPOOL_DEFAULT, &indices, nullptr),
              D3D_OK);
    const uint16_t values[8] = {0, 1, 2, 0, 2, 5, 4, 0xFFFF};
    void* data = nullptr;
    ASSERT_EQ(indices->Lock(0, sizeof values, &data, 0), D3D_OK);
    std::memcpy(data, values, sizeof values);
    ASSERT_EQ(indices->Unlock(), D3D_OK);
    EXPECT_EQ(device_->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 6, 0, 2), D3DERR_INVALIDCALL) << "none bound";
    ASSERT_EQ(device_->SetIndices(indices), D3D_OK);
    // Each row passes the same vertex range, 0 to 2, to the draw, so the refusals must come from
    // the index values and the buffer sizes. Start 5 reads the indices 5, 4 and 0xFFFF. Start 3
    // with two triangles needs indices 3 to 8, but the buffer ends at 7. Base kCapacity - 2 keeps
    // indices 0 and 1 inside and puts index 2 at kCapacity.
    struct Case {
        const char* what;
        int32_t base;
        uint32_t start;
        uint32_t count;
        HRESULT result;
    } cases[] = {
        {"an index past the vertices", 0, 5, 1, D3DERR_INVALIDCALL},
        {"indices past the buffer", 0, 3, 2, D3DERR_INVALIDCALL},
        {"start index past the buffer", 0, 0xFFFFFFF0u, 1, D3DERR_INVALIDCALL},
        {"base vertex below 0", -1, 0, 1, D3DERR_INVALIDCALL},
        {"base vertex past the vertices", static_cast<int32_t>(kCapacity) - 2, 0, 1, D3DERR_INVALIDCALL},
        {"strip of 1 index", 0, 0, 0xFFFFFFFFu, D3DERR_INVALIDCALL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(device_->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, c.base, 0, 3, c.start, c.count), c.result)
            << c.what;
        EXPECT_TRUE(NothingDrawn()) << c.what;
    }
    EXPECT_EQ(device_->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 6, 0, 2), D3D_OK);
    EXPECT_FALSE(NothingDrawn());
    // After the bad index is written over, its range draws.
    ASSERT_EQ(indices->Lock(14, 2, &data, D3DLOCK_NOOVERWRITE), D3D_OK);
    // Byte offset 14 is index 7, the one that held 0xFFFF. The range from start 5 now reads 5, 4,
    // 3, so a device that remembers the results of index checks must drop them when the buffer is
    // written.
    const uint16_t fixed = 3;
    std::memcpy(data, &fixed, 2);
    ASSERT_EQ(indices->Unlock(), D3D_OK);
    EXPECT_EQ(device_->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 6, 5, 1), D3D_OK);
    // Unbinding comes first so that the device keeps no hold on the buffer when the test gives up
    // its own reference.
    device_->SetIndices(nullptr);
    indices->Release();
}

TEST_F(DeviceFaults, LocksStayInsideTheirResource)
{
    void* data = nullptr;
    // A size of 0 means the rest of the buffer, which at offset kVertexBytes is no bytes at all
    // and still succeeds. In the wrapping row 16 + 0xFFFFFFF8 comes to 8 in 32 bits, so a plain
    // check of the sum would accept it.
    struct Case {
        const char* what;
        uint32_t offset;
        uint32_t size;
        HRESULT result;
    } cases[] = {
        {"whole", 0, 0, D3D_OK},
        {"last byte", kVertexBytes - 1, 1, D3D_OK},
        {"to the end", kVertexBytes, 0, D3D_OK},
        {"one past", kVertexBytes - 1, 2, D3DERR_INVALIDCALL},
        {"offset past", kVertexBytes + 1, 0, D3DERR_INVALIDCALL},
        {"wrapping size", 16, 0xFFFFFFF8u, D3DERR_INVALIDCALL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vertices_->Lock(c.offset, c.size, &data, 0), c.result) << c.what;
        // Only a granted lock is undone. A refused one must not leave the buffer locked, or the
        // plain lock after the loop would fail.
        if (c.result == D3D_OK) {
            EXPECT_EQ(vertices_->Unlock(), D3D_OK);
        }
    }
    ASSERT_EQ(vertices_->Lock(0, 4, &data, 0), D3D_OK);
    // Locks do not nest: the refused second lock adds nothing, so one Unlock ends the first and
    // another has nothing to end.
    EXPECT_EQ(vertices_->Lock(0, 4, &data, 0), D3DERR_INVALIDCALL) << "locked twice";
    EXPECT_EQ(vertices_->Unlock(), D3D_OK);
    EXPECT_EQ(vertices_->Unlock(), D3DERR_INVALIDCALL);

    IDirect3DTexture9* staging = nullptr;
    IDirect3DTexture9* gpu = nullptr;
    ASSERT_EQ(device_->CreateTexture(8, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, &staging, nullptr), D3D_OK);
    ASSERT_EQ(device_->CreateTexture(8, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &gpu, nullptr), D3D_OK);
    // Right and bottom are exclusive, so {1, 1, 8, 4} reaches the last pixel of the 8 by 4 level
    // and is valid, while 9 or 5 is one too far. Equal left and right make an empty rectangle,
    // which is refused too.
    struct RectCase {
        const char* what;
        RECT rect;
        HRESULT result;
    } rects[] = {
        {"inside", {1, 1, 8, 4}, D3D_OK},
        {"past the right", {1, 1, 9, 4}, D3DERR_INVALIDCALL},
        {"past the bottom", {0, 0, 8, 5}, D3DERR_INVALIDCALL},
        {"negative", {-1, 0, 2, 2}, D3DERR_INVALIDCALL},
        {"empty", {2, 2, 2, 3}, D3DERR_INVALIDCALL},
    };
    D3DLOCKED_RECT locked;
    for (const RectCase& c : rects) {
        EXPECT_EQ(staging->LockRect(0, &locked, &c.rect, 0), c.result) << c.what;
        if (c.result == D3D_OK) {
            EXPECT_EQ(staging->UnlockRect(0), D3D_OK);
        }
    }
    EXPECT_EQ(staging->LockRect(1, &locked, nullptr, 0), D3DERR_INVALIDCALL) << "no level 1";
    EXPECT_EQ(gpu->LockRect(0, &locked, nullptr, 0), D3DERR_INVALIDCALL) << "default pool";
    staging->Release();
    gpu->Release();
}

TEST_F(DeviceFaults, ConstantWritesStayInsideTheRegisterFiles)
{
    const std::vector<float> red(4 * 300, 0.0f);
    const float one[4] = {1, 1, 1, 1};
    EXPECT_EQ(device_->SetVertexShaderConstantF(255, one, 1), D3D_OK);
    // Registers 254 to 256 would be written, one past c255. The array holds a single register, so
    // the refusal must also come before the data is read.
    EXPECT_EQ(device_->SetVertexShaderConstantF(254, one, 3), D3DERR_INVALIDCALL);
    // The sum 0xFFFFFFFF + 2 wraps to 1, which would pass a 32-bit check against the register
    // count.
    EXPECT_EQ(device_->SetVertexShaderConstantF(0xFFFFFFFFu, one, 2), D3DERR_INVALIDCALL);
    EXPECT_EQ(device_->SetPixelShaderConstantF(223, one, 1), D3D_OK);
    EXPECT_EQ(device_->SetPixelShaderConstantF(224, one, 1), D3DERR_INVALIDCALL);
    // A refused write changes no register: c0 of the pixel shader stays 1.
    EXPECT_EQ(device_->SetPixelShaderConstantF(0, red.data(), 225), D3DERR_INVALIDCALL);
    ASSERT_EQ(device_->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 2), D3D_OK);
    EXPECT_TRUE(Near(ReadBack(backBuffer_)[0], 0xFFFFFFFFu));
}

TEST_F(DeviceFaults, DrawsNeedBothShadersAndAStream)
{
    device_->SetPixelShader(nullptr);
    EXPECT_EQ(device_->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 2), D3DERR_INVALIDCALL);
    // The pixel shader goes back on so that the missing stream alone accounts for the next
    // failure.
    device_->SetPixelShader(colourPixel_);
    device_->SetStreamSource(0, nullptr, 0, 0);
    EXPECT_EQ(device_->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 2), D3DERR_INVALIDCALL);
    EXPECT_TRUE(NothingDrawn());
    // Shader code of the other stage, or none, is refused.
    std::vector<uint32_t> pixel = CompileCode(shaderfixtures::kColourPixel, "ps_2_0");
    IDirect3DVertexShader9* wrong = nullptr;
    EXPECT_EQ(device_->CreateVertexShader(pixel.data(), &wrong), D3DERR_INVALIDCALL);
    EXPECT_EQ(device_->CreateVertexShader(nullptr, &wrong), D3DERR_INVALIDCALL);
    // Both refusals must leave the output pointer as it was, so there is no shader to release.
    EXPECT_EQ(wrong, nullptr);
}

TEST_F(DeviceFaults, DeclarationsTheDeviceCannotDrawAreRefused)
{
    struct Case {
        const char* what;
        D3DVERTEXELEMENT9 element;
    } cases[] = {
        {"stream 1", {1, 0, D3DDECLTYPE_FLOAT3, 0, D3DDECLUSAGE_POSITION, 0}},
        {"texture coordinate 8", {0, 0, D3DDECLTYPE_FLOAT2, 0, D3DDECLUSAGE_TEXCOORD, 8}},
        {"colour 2", {0, 0, D3DDECLTYPE_FLOAT4, 0, D3DDECLUSAGE_COLOR, 2}},
        {"unknown type", {0, 0, 4, 0, D3DDECLUSAGE_COLOR, 0}},
    };
    for (const Case& c : cases) {
        const D3DVERTEXELEMENT9 elements[] = {c.element, D3DDECL_END};
        IDirect3DVertexDeclaration9* declaration = nullptr;
        EXPECT_EQ(device_->CreateVertexDeclaration(elements, &declaration), D3DERR_INVALIDCALL) << c.what;
    }
    // The two elements sit side by side, 8 bytes each, so they do not overlap; what is refused is
    // the same usage and index appearing twice.
    const D3DVERTEXELEMENT9 twice[] = {{0, 0, D3DDECLTYPE_FLOAT2, 0, D3DDECLUSAGE_TEXCOORD, 0},
                                       {0, 8, D3DDECLTYPE_FLOAT2, 0, D3DDECLUSAGE_TEXCOORD, 0},
                                       D3DDECL_END};
    IDirect3DVertexDeclaration9* declaration = nullptr;
    EXPECT_EQ(device_->CreateVertexDeclaration(twice, &declaration), D3DERR_INVALIDCALL);
    // No D3DDECL_END follows the 100 elements. The device has to stop at a limit of its own, as a
    // search for the end mark alone would read past the vector.
    std::vector<D3DVERTEXELEMENT9> endless(100, D3DVERTEXELEMENT9{0, 0, D3DDECLTYPE_FLOAT1, 0, 0, 0});
    EXPECT_EQ(device_->CreateVertexDeclaration(endless.data(), &declaration), D3DERR_INVALIDCALL);
}

}  // namespace
