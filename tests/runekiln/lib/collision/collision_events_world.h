// A runtime world for the collision pass and the collision built-ins: the
// event world's objects (0 <- 1 <- 2 a family, 3 unrelated, 4 without a
// shape) with collision shapes for objects 0 to 3, the 96 x 96 grid of
// 16-pixel cells, and sprites of the world's own:
//   0: 32 x 32, 4 frames, box 0..31
//   1: 8 x 8, box 0..7 (the sprite the tests place instances with)
//   2: 8 x 8 whose box lies the wrong way round (right 0 left of left 7)
#pragma once

#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/events/EventWorld.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace rk_test {

class CollisionEventsWorld : public rk_events_test::EventWorld {
protected:
    void SetUp() override
    {
        std::vector<gml::ObjectRecord> objects = rk_events_test::default_objects();
        for (int32_t i = 0; i < 4; ++i) objects[static_cast<size_t>(i)].collision = 1;
        gml::HeadlessOptions options = Options(std::move(objects));
        options.sineTable = true;
        options.tables = [this](gml::ResourceDatabase& data) {
            data.SetObjects(objects_);
            data.SetSprites({{4, 32, 32}, {1, 8, 8}, {1, 8, 8}});
            gml::SpriteRecord& reversed = *data.GetSpriteRecord(2);
            reversed.bboxLeft = 7;
            reversed.bboxRight = 0;
        };
        Build(options);
        if (HasFatalFailure()) return;
        Collision().SetupGrid(1536, 1536, 16, 16);
    }

    // An instance of the object at (x, y) with sprite 1 (8 x 8) unless
    // another is given.
    gml::GMLInstance* Put(int32_t object, double x, double y, int32_t solid = 0, int32_t sprite = 1)
    {
        gml::GMLInstance* instance = Create(object, x, y);
        EXPECT_NE(instance, nullptr);
        if (!instance) return nullptr;
        instance->SetSpriteIndex(sprite);
        instance->SetMaskIndex(-1);
        instance->SetSolid(solid);
        SetNumber(instance, gml::kVarImageXScale, 1.0);
        SetNumber(instance, gml::kVarImageYScale, 1.0);
        instance->core->imageXScale = instance->core->imageYScale = 1.0;
        instance->core->imageAngle = 0.0;
        instance->core->MarkCollisionDirty();
        return instance;
    }

    static void SetNumber(gml::GMLInstance* instance, int32_t variable, double value)
    {
        gml::value_set_real(instance->Slot(variable), value);
    }

    static double X(const gml::GMLInstance* i) { return Number(i, gml::kVarX); }
    static double Y(const gml::GMLInstance* i) { return Number(i, gml::kVarY); }

    static gml::CollisionManager& Collision() { return *gml::CollisionManager::Instance(); }

    // No shape is left marked by a gathering.
    static void ExpectNoVisitedMarks()
    {
        for (int32_t i = 0; i < gml::CollisionManager::kShapeCount; ++i)
            EXPECT_EQ(Collision().Shape(i).visited, 0) << "shape " << i;
    }
};

}  // namespace rk_test
