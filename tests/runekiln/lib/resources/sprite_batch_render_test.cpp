// What a flush of the sprite batch records into the renderer's list (fake
// back-end): one indexed draw per run of one texture, its converted
// vertices uploaded behind the ones drawn before, indices that start at
// those vertices, the fog program while fog is on, and a callback that
// gives the staging memory back.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/render/TxRenderList.h"
#include "runekiln/lib/graphics/RecordedDraws.h"
#include "runekiln/lib/graphics/StateExecutors.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/graphics/SurfaceFixture.h"
#include "runekiln/lib/resources/SpriteBatch.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace {

using gml::GMLValue;
using graphicstest::RecordedDraw;

class SpriteBatchRender : public graphicstest::SurfaceFixture {
protected:
    void SetUp() override
    {
        SurfaceFixture::SetUp();
        if (HasFatalFailure()) return;
        gml::SpriteManager::Create(0);
        sprites_ = gml::SpriteManager::Instance();
        for (int32_t& surface : surfaces_) {
            GMLValue result;
            const GMLValue w = graphicstest::Real(8), h = graphicstest::Real(8);
            gml::surface_create(&result, &w, &h);
            graphics_->WaitUntilDrained();
            surface = static_cast<int32_t>(gml::value_number(&result));
        }
    }
    void TearDown() override
    {
        gml::SpriteManager::Destroy();
        SurfaceFixture::TearDown();
    }

    // One quad of surface `which` at (x, 0); its entry as written.
    gml::SpriteBatchEntry Quad(int which, float x)
    {
        EXPECT_TRUE(sprites_->SetBatchSurfaceRect(surfaces_[which]));
        sprites_->SetBatchPosition(x, 0.0f);
        sprites_->SetBatchSize(8.0f, 8.0f);
        const gml::SpriteBatchEntry entry = sprites_->CurrentEntry();
        sprites_->CloseBatchEntry();
        return entry;
    }

    const TxResource* Texture(int which) const { return table_->GetSlotTarget(surfaces_[which]).Get(); }
    const TxResource* Program(int32_t index) const { return renderer_->GetShaderProgram(index)->GetProgram().Get(); }
    std::vector<RecordedDraw> Draws() const
    {
        return graphicstest::recorded_draws(renderer_->GetRenderList()->GetData());
    }

    gml::SpriteManager* sprites_ = nullptr;
    int32_t surfaces_[2] = {-1, -1};
};

TEST_F(SpriteBatchRender, OneIndexedDrawPerTextureWithItsVerticesBehindTheLast)
{
    std::vector<gml::SpriteBatchEntry> entries;
    entries.push_back(Quad(0, 0.0f));
    entries.push_back(Quad(0, 10.0f));
    entries.push_back(Quad(1, 20.0f));  // a new texture: the first two are drawn
    sprites_->Flush();

    const std::vector<RecordedDraw> draws = Draws();
    ASSERT_EQ(draws.size(), 2u);
    struct Expected {
        int texture;
        uint32_t firstIndex, indexCount, firstVertex, vertexCount;
        size_t firstEntry;
    };
    const Expected expected[] = {{0, 0, 12, 0, 8, 0}, {1, 12, 6, 8, 4, 2}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const RecordedDraw& d = draws[i];
        const Expected& e = expected[i];
        EXPECT_EQ(d.texture, Texture(e.texture));
        EXPECT_EQ(d.program, Program(gml::kProgramSprite));
        EXPECT_EQ(d.firstIndex, e.firstIndex) << "indices start at the quad's first vertex";
        EXPECT_EQ(d.indexCount, e.indexCount);
        EXPECT_EQ(d.uploadFirst, e.firstVertex);
        EXPECT_EQ(d.uploadCount, e.vertexCount);
        ASSERT_NE(d.uploaded, nullptr);
        ASSERT_GE(d.uploaded->GetSize(), e.vertexCount * sizeof(gml::SpriteVertex));
        const uint8_t* bytes = d.uploaded->GetData();
        ASSERT_NE(bytes, nullptr);
        for (uint32_t q = 0; q < e.vertexCount / 4; ++q) {
            gml::SpriteVertex corners[4];
            gml::convert_sprite_entry(entries[e.firstEntry + q], corners);
            EXPECT_EQ(std::memcmp(bytes + q * sizeof corners, corners, sizeof corners), 0) << "quad " << q;
        }
    }
    EXPECT_EQ(renderer_->GetRenderList()->GetData().callbacks.size(), 2u) << "one stream given back per draw";
    EXPECT_EQ(sprites_->DrawsRecorded(), 2u);
}

TEST_F(SpriteBatchRender, FogDrawsThroughTheFogProgramWithItsColour)
{
    const gml::GMLColor colour(0.25, 0.5, 0.75);
    struct Case {
        bool fog;
        int32_t program;
    };
    const Case cases[] = {{true, gml::kProgramSpriteFog}, {false, gml::kProgramSprite}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fog);
        gml::d3d_set_fog_exec(c.fog, colour, 0.0f, 1.0f);
        const size_t before = Draws().size();
        Quad(0, 0.0f);
        sprites_->Flush();
        const std::vector<RecordedDraw> draws = Draws();
        ASSERT_EQ(draws.size(), before + 1);
        const RecordedDraw& d = draws.back();
        EXPECT_EQ(d.program, Program(c.program));
        const std::vector<float> fog = {0.25f, 0.5f, 0.75f, 1.0f};
        bool fogGiven = false;
        for (const std::vector<float>& v : d.fourValues) fogGiven = fogGiven || v == fog;
        EXPECT_EQ(fogGiven, c.fog);
    }
}

TEST_F(SpriteBatchRender, AnEmptyBatchRecordsNothing)
{
    sprites_->Flush();
    Quad(0, 0.0f);
    sprites_->Flush();
    sprites_->Flush();
    EXPECT_EQ(Draws().size(), 1u);
}

}  // namespace
