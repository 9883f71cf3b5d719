// Surfaces: the game-side built-ins over the surface pool, and the slot
// table that binds surfaces to render targets on the graphics command
// thread (targets set and reset, the 64 slots, keyed pools of spare
// targets, the two-tick release, the quad drawn with the surface's part of
// its target).
#include "runekiln/lib/graphics/SurfaceFixture.h"
#include "engine/render/RenderTestDoubles.h"

#include "engine/render/TxRenderCommand.h"
#include "engine/render/TxRenderList.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/graphics/SurfaceRecord.h"
#include "runekiln/lib/graphics/StateExecutors.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/graphics/TextureRecord.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/resources/SpriteManager.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/TxMatrix.h"
#include "engine/core/TxSineTable.h"
#include "engine/system/TxCommandLine.h"

namespace {

using gml::GMLValue;
using gml::SurfaceTable;
using graphicstest::Real;

class Surfaces : public graphicstest::SurfaceFixture {
protected:
    // surface_create(_keyed) as a script calls it, run through to the
    // command thread.
    int32_t Create(int32_t width, int32_t height, int32_t key = -1)
    {
        GMLValue result;
        const GMLValue w = Real(width), h = Real(height), k = Real(key);
        if (key < 0) gml::surface_create(&result, &w, &h);
        else gml::surface_create_keyed(&result, &w, &h, &k);
        graphics_->WaitUntilDrained();
        return static_cast<int32_t>(gml::value_number(&result));
    }
    void SetTarget(int32_t id)
    {
        const GMLValue v = Real(id);
        gml::surface_set_target(&v);
        graphics_->WaitUntilDrained();
    }
    void ResetTarget()
    {
        gml::surface_reset_target();
        graphics_->WaitUntilDrained();
    }
    void Free(int32_t id)
    {
        GMLValue v = Real(id);
        gml::surface_free(&v);
        graphics_->WaitUntilDrained();
    }
    double Read(GMLValue* (*builtin)(GMLValue*, const GMLValue*), int32_t id)
    {
        GMLValue result;
        const GMLValue v = Real(id);
        builtin(&result, &v);
        return gml::value_number(&result);
    }

    // The indexed draws in the renderer's current list.
    size_t Draws() const
    {
        size_t n = 0;
        for (const TxRenderCommand& c : renderer_->GetRenderList()->GetData().commands)
            n += c.type == kTxRenderDrawIndexed ? 1 : 0;
        return n;
    }

    // The four-value uniforms in the renderer's current list, in the order
    // they were recorded (a quad's are its texture coordinates, its
    // position and size, and its colour).
    std::vector<std::vector<float>> FourValueUniforms() const
    {
        std::vector<std::vector<float>> uniforms;
        const TxRenderListData& data = renderer_->GetRenderList()->GetData();
        for (const TxRenderCommand& c : data.commands) {
            if (c.type != kTxRenderSetUniform || (c.w2 & 0xFFFFu) != 4u) continue;
            const float* v = data.dataBlocks[c.w2 >> 16].values;
            uniforms.emplace_back(v, v + 4);
        }
        return uniforms;
    }
};

// Each reset takes off the target set last: after set A, set B, reset,
// A is the target again; after the second reset the default target is, so
// the frame can be presented; a further reset changes nothing.
TEST_F(Surfaces, NestedTargetsComeOffOneResetAtATime)
{
    graphics_->SetDefaultProjection(0);
    const int32_t a = Create(64, 32);
    const int32_t b = Create(16, 16);
    const TxPointer<TxTexture2d> targetA = table_->GetSlotTarget(a);
    const TxPointer<TxTexture2d> targetB = table_->GetSlotTarget(b);
    ASSERT_TRUE(targetA && targetB);
    ASSERT_NE(targetA.Get(), targetB.Get());

    struct Step {
        const char* what;
        int32_t set;  // -1: reset
        const TxTexture2d* top;
        int32_t current;
        bool overridden;
    };
    const Step steps[] = {
        {"set A", a, targetA.Get(), a, true},
        {"set B over A", b, targetB.Get(), b, true},
        {"first reset: A again", -1, targetA.Get(), a, true},
        {"second reset: the default target", -1, graphics_->GetDefaultTarget().Get(), -1, false},
        {"a reset with nothing set", -1, graphics_->GetDefaultTarget().Get(), -1, false},
    };
    const size_t baseDepth = graphics_->Stacks().TargetDepth();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.set >= 0) SetTarget(s.set);
        else ResetTarget();
        EXPECT_EQ(graphics_->GetTopTarget().Get(), s.top);
        EXPECT_EQ(table_->CurrentSurface(), s.current);
        EXPECT_EQ(graphics_->IsTargetOverridden(), s.overridden);
        EXPECT_EQ(graphics_->Stacks().TargetDepth(), baseDepth + static_cast<size_t>(table_->TargetDepth()));
    }
}

// At most 64 surfaces have slots. A 65th live surface has none: it cannot
// be set as target, drawn or freed on the graphics side, and the 64 others
// are untouched. Ids from before a full release have none either.
TEST_F(Surfaces, ASurfaceWithoutASlotChangesNothing)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < SurfaceTable::kSlotCount; ++i) ids.push_back(Create(8, 8));
    for (int32_t id : ids) ASSERT_GE(table_->SlotOf(id), 0);
    const int32_t extra = Create(8, 8);
    EXPECT_EQ(Read(&gml::surface_exists, extra), 1.0) << "the script side keeps the surface";
    EXPECT_EQ(table_->SlotOf(extra), -1);
    EXPECT_FALSE(table_->GetSlotTarget(extra));

    const size_t depth = graphics_->Stacks().TargetDepth();
    const size_t draws = Draws();
    SetTarget(extra);
    const GMLValue x = Real(0), y = Real(0), surface = Real(extra);
    gml::draw_surface(&surface, &x, &y);
    graphics_->WaitUntilDrained();
    Free(extra);
    EXPECT_EQ(graphics_->Stacks().TargetDepth(), depth);
    EXPECT_EQ(table_->TargetDepth(), 0);
    EXPECT_EQ(Draws(), draws);
    for (int32_t i = 0; i < SurfaceTable::kSlotCount; ++i) {
        const SurfaceTable::Slot& slot = table_->GetSlot(i);
        EXPECT_EQ(slot.free, 0);
        EXPECT_EQ(slot.countdown, 0);
    }

    // Executors given ids outside the table (an old id after a release,
    // negative ids) do nothing either.
    table_->ReleaseAllSurfaces();
    for (int32_t id : {ids[0], ids[63], -1, -1000}) {
        SCOPED_TRACE(id);
        gml::surface_set_target_exec(id);
        gml::draw_surface_exec(id, 0.0f, 0.0f);
        gml::surface_free_exec(id);
        EXPECT_EQ(table_->TargetDepth(), 0);
        EXPECT_EQ(Draws(), draws);
    }
}

// The game side: sizes and textures of live ids, 0 and -1 for ids that are
// not live; a full release makes every old id dead and the next id larger.
TEST_F(Surfaces, BuiltinsReadLiveIdsOnlyAndAReleaseMovesIdsOn)
{
    const int32_t a = Create(40, 30);
    const int32_t b = Create(20, 10);
    EXPECT_EQ(Read(&gml::surface_get_width, a), 40.0);
    EXPECT_EQ(Read(&gml::surface_get_height, a), 30.0);
    const double texture = Read(&gml::surface_get_texture, a);
    ASSERT_GE(texture, 0.0);
    EXPECT_EQ(Read(&gml::surface_get_texture, a), texture) << "made once";
    const gml::TextureRecord* record = gml::HandleRegistry::Instance()->Textures().Get(static_cast<int32_t>(texture));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->kind, gml::TextureRecord::kSurface);
    EXPECT_EQ(record->source, a);

    const double textureB = Read(&gml::surface_get_texture, b);
    Free(b);
    EXPECT_EQ(gml::HandleRegistry::Instance()->Textures().Get(static_cast<int32_t>(textureB)), nullptr)
        << "a freed surface's texture record goes with it";
    struct Dead {
        const char* what;
        int32_t id;
    };
    const Dead dead[] = {{"freed", b}, {"never made", a + 100}, {"negative", -1}};
    for (const Dead& d : dead) {
        SCOPED_TRACE(d.what);
        EXPECT_EQ(Read(&gml::surface_exists, d.id), 0.0);
        EXPECT_EQ(Read(&gml::surface_get_width, d.id), 0.0);
        EXPECT_EQ(Read(&gml::surface_get_height, d.id), 0.0);
        EXPECT_EQ(Read(&gml::surface_get_texture, d.id), -1.0);
    }

    table_->ReleaseAllSurfaces();
    EXPECT_EQ(Read(&gml::surface_exists, a), 0.0);
    EXPECT_EQ(Read(&gml::surface_get_texture, a), -1.0);
    EXPECT_EQ(gml::HandleRegistry::Instance()->Textures().Get(static_cast<int32_t>(texture)), nullptr)
        << "the texture record went back to its pool";
    const int32_t next = Create(8, 8);
    EXPECT_GT(next, b);
    EXPECT_GE(table_->SlotOf(next), 0);
}

// A freed surface keeps its target for two housekeeping passes; a surface
// made meanwhile takes another slot. A keyed target goes back to its pool.
TEST_F(Surfaces, AFreedTargetIsKeptForTwoTicks)
{
    table_->ReserveTarget(3, 32, 32);
    const int32_t plain = Create(16, 16);
    const int32_t keyed = Create(16, 16, 3);
    EXPECT_EQ(table_->SpareCount(3), 0);
    const int32_t plainSlot = table_->SlotOf(plain);
    const int32_t keyedSlot = table_->SlotOf(keyed);
    const TxTexture2d* keyedTarget = table_->GetSlotTarget(keyed).Get();
    Free(plain);
    Free(keyed);
    const int32_t again = Create(16, 16);
    EXPECT_NE(table_->SlotOf(again), plainSlot);
    EXPECT_NE(table_->SlotOf(again), keyedSlot);

    struct Pass {
        const char* what;
        uint8_t free;
        int32_t spares;
    };
    const Pass passes[] = {{"one tick later", 0, 0}, {"two ticks later", 1, 1}, {"three ticks later", 1, 1}};
    for (const Pass& p : passes) {
        SCOPED_TRACE(p.what);
        table_->Housekeeping();
        EXPECT_EQ(table_->GetSlot(plainSlot).free, p.free);
        EXPECT_EQ(static_cast<bool>(table_->GetSlot(plainSlot).target), p.free == 0);
        EXPECT_EQ(table_->GetSlot(keyedSlot).free, p.free);
        EXPECT_EQ(table_->SpareCount(3), p.spares);
    }
    const int32_t reused = Create(16, 16, 3);
    EXPECT_EQ(table_->GetSlotTarget(reused).Get(), keyedTarget) << "the spare is taken again";
}

// A keyed pool reserved at 1288 x 900 serves a 640 x 480 surface with its
// target: the surface is drawn from its part of it, texture coordinates up
// to 640/1288 and 480/900, at its own size.
TEST_F(Surfaces, AKeyedPoolTargetLargerThanItsSurfaceIsDrawnFromItsPart)
{
    constexpr int32_t kKey = 2;
    table_->ReserveTarget(kKey, 1288, 900);
    ASSERT_EQ(table_->SpareCount(kKey), 1);
    const int32_t id = Create(640, 480, kKey);
    EXPECT_EQ(table_->SpareCount(kKey), 0);
    const TxPointer<TxTexture2d> target = table_->GetSlotTarget(id);
    ASSERT_TRUE(target);
    EXPECT_EQ(gml::GetLoadedTextureWidth(target), 1288);
    EXPECT_EQ(gml::GetLoadedTextureHeight(target), 900);

    gml::draw_surface_exec(id, 10.0f, 20.0f);
    ASSERT_EQ(Draws(), 1u);
    const std::vector<std::vector<float>> uniforms = FourValueUniforms();
    ASSERT_GE(uniforms.size(), 3u);
    const size_t n = uniforms.size();
    EXPECT_EQ(uniforms[n - 3], (std::vector<float>{0.0f, 0.0f, 640.0f / 1288.0f, 480.0f / 900.0f}));
    EXPECT_EQ(uniforms[n - 2], (std::vector<float>{10.0f, 20.0f, 640.0f, 480.0f}));
    EXPECT_EQ(uniforms[n - 1], (std::vector<float>{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(renderer_->GetTexture().Get(), target.Get());
}

// A part of a surface on such a target is taken from the surface's own part
// of it: the part's place scales like its extent, so (64, 48) of the 640 x
// 480 surface is (64/1288, 48/900) on the target, not (64/640, 48/480).
TEST_F(Surfaces, APartOfASurfaceOnALargerPoolTargetIsTakenFromTheSurfacesPlace)
{
    constexpr int32_t kKey = 2;
    table_->ReserveTarget(kKey, 1288, 900);
    const int32_t id = Create(640, 480, kKey);
    ASSERT_EQ(gml::GetLoadedTextureWidth(table_->GetSlotTarget(id)), 1288);

    table_->DrawSurfacePart(id, 64.0f, 48.0f, 320.0f, 240.0f, 0.0f, 0.0f, 1.0f, 1.0f, gml::GMLColor(1.0, 1.0, 1.0),
                            1.0f);
    const std::vector<std::vector<float>> uniforms = FourValueUniforms();
    ASSERT_GE(uniforms.size(), 3u);
    const std::vector<float>& coords = uniforms[uniforms.size() - 3];
    const float expected[4] = {64.0f / 1288.0f, 48.0f / 900.0f, 320.0f / 1288.0f, 240.0f / 900.0f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(coords[static_cast<size_t>(i)], expected[i], 1e-6f) << i;
}

// Fog switches the quad to the fog program; switching it off goes back.
TEST_F(Surfaces, FogSelectsTheFogProgram)
{
    const int32_t id = Create(8, 8);
    const gml::GMLColor grey(0.5, 0.5, 0.5);
    struct Case {
        bool fog;
        int32_t program;
    };
    const Case cases[] = {
        {false, gml::kProgramSurface}, {true, gml::kProgramSurfaceFog}, {false, gml::kProgramSurface}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fog);
        gml::d3d_set_fog_exec(c.fog, grey, 0.0f, 100.0f);
        gml::draw_surface_exec(id, 0.0f, 0.0f);
        EXPECT_EQ(renderer_->GetCurrentProgram().Get(), renderer_->GetShaderProgram(c.program).Get());
    }
}

// While a keyed surface is the target, the orthographic projection covers at
// least its whole target, so drawing keeps the surface's scale; key 7 and
// plain surfaces keep the size given. The turn is about the rectangle's
// centre.
TEST_F(Surfaces, OrthographicProjectionCoversAPooledTarget)
{
    table_->ReserveTarget(2, 1288, 900);
    table_->ReserveTarget(7, 1288, 900);
    struct Case {
        const char* what;
        int32_t key;
        float width, height;
    };
    const Case cases[] = {
        {"a keyed surface", 2, 1288.0f, 900.0f},
        {"key 7", 7, 640.0f, 480.0f},
        {"a plain surface", -1, 640.0f, 480.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t id = Create(640, 480, c.key);
        SetTarget(id);
        gml::d3d_set_projection_ortho_exec(0.0f, 0.0f, 640.0f, 480.0f, 0.0f);
        const TxMatrix4 expected = TxUseDirect3D() != 0
                                       ? TxMatrix4::Orthographic(0.0f, 0.0f, c.width, c.height, -100.0f, 100.0f)
                                       : TxMatrix4::Orthographic(0.0f, c.height, c.width, 0.0f, -100.0f, 100.0f);
        EXPECT_EQ(std::memcmp(graphics_->GetTopProjection(), expected.rows, sizeof expected.rows), 0);
        ResetTarget();
    }

    // A quarter turn keeps the centre (320, 240) where it is and takes the
    // corner (0, 0) to (560, -80).
    TxFillSineTable();
    gml::d3d_set_projection_ortho_exec(0.0f, 0.0f, 640.0f, 480.0f, 90.0f);
    const float* m = renderer_->GetTransformMatrix();
    auto apply = [m](float x, float y) {
        return std::pair<float, float>{x * m[0] + y * m[4] + m[12], x * m[1] + y * m[5] + m[13]};
    };
    const auto centre = apply(320.0f, 240.0f);
    EXPECT_NEAR(centre.first, 320.0f, 0.01f);
    EXPECT_NEAR(centre.second, 240.0f, 0.01f);
    const auto corner = apply(0.0f, 0.0f);
    EXPECT_NEAR(corner.first, 560.0f, 0.5f);
    EXPECT_NEAR(corner.second, -80.0f, 0.5f);
}

// draw_surface_general goes through the sprite batch: the part is cut at
// the surface's right and bottom edges (a part wholly outside, or a negative
// size, takes the whole surface), scaled, turned, with its four corner
// colours in the entry's corner order. A surface without a slot draws
// nothing.
TEST_F(Surfaces, GeneralDrawsWriteOneSpriteBatchEntryOfTheSurfacesPart)
{
    ASSERT_TRUE(gml::SpriteManager::Create(0));
    gml::SpriteManager* sprites = gml::SpriteManager::Instance();
    const int32_t id = Create(64, 32);
    ASSERT_TRUE(table_->GetSlotTarget(id));
    struct Case {
        int32_t left, top, width, height;
        float partWidth, partHeight;
    };
    const Case cases[] = {
        {0, 0, 64, 32, 64.0f, 32.0f}, {16, 8, 100, 100, 48.0f, 24.0f}, {4, 2, 10, 6, 10.0f, 6.0f},
        {0, 0, -1, -1, 64.0f, 32.0f}, {80, 40, 10, 10, 64.0f, 32.0f},
    };
    const gml::GMLColor c1(0x0000FF), c2(0x00FF00), c3(0xFF0000), c4(0xFFFFFF);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.left << ", " << c.top << ", " << c.width << " x " << c.height);
        const int32_t before = sprites->BatchEntryCount();
        gml::draw_surface_general_exec(id, c.left, c.top, c.width, c.height, 10.0f, 20.0f, 2.0f, 0.5f, 90.0f, c1, c2,
                                       c3, c4, 0.25f);
        ASSERT_EQ(sprites->BatchEntryCount(), before + 1);
        const float* w = sprites->LastClosedEntry().words;
        EXPECT_FLOAT_EQ(w[18], 10.0f);
        EXPECT_FLOAT_EQ(w[19], 20.0f);
        EXPECT_FLOAT_EQ(w[26], c.partWidth * 2.0f);
        EXPECT_FLOAT_EQ(w[27], c.partHeight * 0.5f);
        EXPECT_FLOAT_EQ(w[22], static_cast<float>(c.left) / 64.0f);
        EXPECT_FLOAT_EQ(w[23], static_cast<float>(c.top) / 32.0f);
        EXPECT_FLOAT_EQ(w[24], c.partWidth / 64.0f);
        EXPECT_FLOAT_EQ(w[25], c.partHeight / 32.0f);
        EXPECT_NEAR(w[20], 1.0f, 1e-3f);
        EXPECT_NEAR(w[29], 1.5707964f, 1e-4f);
        // Bottom-left, top-left, bottom-right, top-right: c4, c1, c3, c2.
        const float corners[4][4] = {{1, 1, 1, 0.25f}, {1, 0, 0, 0.25f}, {0, 0, 1, 0.25f}, {0, 1, 0, 0.25f}};
        for (int k = 0; k < 4; ++k)
            for (int j = 0; j < 4; ++j) EXPECT_FLOAT_EQ(w[k * 4 + j], corners[k][j]) << "corner " << k;
    }

    const int32_t entries = sprites->BatchEntryCount();
    const int32_t freed = Create(8, 8);
    Free(freed);
    for (int32_t nothing : {-1, freed, id + gml::SurfaceTable::kSlotCount}) {
        gml::draw_surface_general_exec(nothing, 0, 0, 8, 8, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, c1, c2, c3, c4, 1.0f);
        EXPECT_EQ(sprites->BatchEntryCount(), entries) << "surface " << nothing;
    }
    gml::SpriteManager::Destroy();
}

// Drawing a surface into itself: while a surface is the render target,
// every way of drawing that surface records nothing (sampling a texture
// that is being drawn into gives an undefined picture), and drawing it into
// any other target, or another surface into it, records as before. A
// surface set beneath the current target is not drawn into and is drawn.
TEST_F(Surfaces, ASurfaceIsNeverDrawnIntoItself)
{
    ASSERT_TRUE(gml::SpriteManager::Create(0));
    gml::SpriteManager* sprites = gml::SpriteManager::Instance();
    graphics_->SetDefaultProjection(0);
    const int32_t a = Create(32, 16);
    const int32_t b = Create(16, 16);

    using DrawFunction = void (*)(int32_t surface);
    struct Way {
        const char* what;
        DrawFunction draw;
    };
    static const Way ways[] = {
        {"draw_surface",
         [](int32_t s) {
             const GMLValue id = Real(s), x = Real(1), y = Real(2);
             gml::draw_surface(&id, &x, &y);
         }},
        {"draw_surface_ext",
         [](int32_t s) {
             const GMLValue id = Real(s), x = Real(1), y = Real(2), scale = Real(0.5), angle = Real(0),
                            colour = Real(0xFFFFFF), alpha = Real(1);
             gml::draw_surface_ext(&id, &x, &y, &scale, &scale, &angle, &colour, &alpha);
         }},
        {"draw_surface_general",
         [](int32_t s) {
             const GMLValue id = Real(s), zero = Real(0), size = Real(8), one = Real(1), white = Real(0xFFFFFF);
             gml::draw_surface_general(&id, &zero, &zero, &size, &size, &one, &one, &one, &one, &zero, &white, &white,
                                       &white, &white, &one);
         }},
        {"draw_surface_outlined",
         [](int32_t s) {
             const GMLValue id = Real(s), x = Real(4), y = Real(4), one = Real(1), zero = Real(0),
                            white = Real(0xFFFFFF), black = Real(0), width = Real(2);
             gml::draw_surface_outlined(&id, &x, &y, &one, &one, &zero, &white, &one, &black, &zero, &width);
         }},
        {"a part of the surface (command thread)",
         [](int32_t s) {
             gml::SurfaceTable::Instance()->DrawSurfacePart(s, 2.0f, 2.0f, 8.0f, 8.0f, 0.0f, 0.0f, 1.0f, 1.0f,
                                                            gml::GMLColor(1.0, 1.0, 1.0), 1.0f);
         }},
    };
    struct Target {
        const char* what;
        std::vector<int32_t> set;  // surfaces set as targets, last on top
        int32_t drawn;
        bool recorded;
    };
    const Target targets[] = {
        {"a surface drawn into itself", {a}, a, false},      {"the other surface drawn into it", {a}, b, true},
        {"a surface drawn into the other", {b}, a, true},    {"a surface beneath the current target", {a, b}, a, true},
        {"the surface on top of another", {a, b}, b, false}, {"a surface drawn into the default target", {}, a, true},
    };
    for (const Way& way : ways) {
        for (const Target& target : targets) {
            SCOPED_TRACE(::testing::Message() << way.what << ": " << target.what);
            for (int32_t id : target.set) SetTarget(id);
            const size_t draws = Draws();
            const int32_t entries = sprites->BatchEntryCount();
            way.draw(target.drawn);
            graphics_->WaitUntilDrained();
            const bool recorded = Draws() != draws || sprites->BatchEntryCount() != entries;
            EXPECT_EQ(recorded, target.recorded);
            for (size_t i = 0; i < target.set.size(); ++i) ResetTarget();
            EXPECT_EQ(table_->TargetDepth(), 0);
        }
    }

    // surface_copy of a surface onto itself copies nothing, and leaves the
    // targets as they were; onto another surface it copies.
    struct Copy {
        const char* what;
        int32_t destination, source;
        bool recorded;
    };
    const Copy copies[] = {{"onto itself", a, a, false}, {"onto another surface", a, b, true}};
    for (const Copy& c : copies) {
        SCOPED_TRACE(c.what);
        const size_t draws = Draws();
        const GMLValue destination = Real(c.destination), source = Real(c.source), x = Real(0), y = Real(0);
        gml::surface_copy(&destination, &x, &y, &source);
        graphics_->WaitUntilDrained();
        EXPECT_EQ(Draws() != draws, c.recorded);
        EXPECT_EQ(table_->TargetDepth(), 0);
    }
    gml::SpriteManager::Destroy();
}

}  // namespace
