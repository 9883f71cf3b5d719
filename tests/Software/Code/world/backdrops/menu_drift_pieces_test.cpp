// The menu backdrop's drifting pieces: a drift piece turns only while it
// holds its frame and goes past the right edge, the title piece's frame
// follows x and the parallax layers end past the left edge.
#include <gtest/gtest.h>

#include <cmath>

#include "Software/Code/world/backdrops/MenuDriftPieces.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables backdrops_registrations();
}  // namespace qwv2

namespace menu_drift_pieces_test {

using namespace props_test;

class MenuDriftPieces : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start({qwv2::backdrops_registrations()})); }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }
};

// The menu drift piece: one in four animates and never turns; the others
// hold a whole random frame and turn a degree a step; each ends only once
// more than 32 pixels past the right edge.
TEST_F(MenuDriftPieces, AMenuDriftPieceTurnsOnlyWhileItHoldsItsFrame)
{
    const double eight = ToIndex(SpriteId::sprite_3636);
    int animated = 0;
    for (int i = 0; i < 80; ++i) {
        GMLInstance* piece = Put(ObjectId::objOptionsFlyerB, 100, 100);
        script::set(piece, Builtin::sprite_index, eight);
        menu_drift_piece_create(piece, piece);
        const double frame = Get(piece, Builtin::image_index);
        const double angle = Get(piece, Builtin::image_angle);
        EXPECT_EQ(frame, std::floor(frame));
        EXPECT_LT(frame, 8);
        menu_drift_piece_step(piece, piece);
        if (Get(piece, VariableId::animated) != 0) {
            ++animated;
            EXPECT_EQ(Get(piece, Builtin::image_speed), 0.1);
            EXPECT_EQ(Get(piece, Builtin::image_angle), angle) << "an animating piece never turns";
        } else {
            EXPECT_EQ(Get(piece, Builtin::image_angle), angle + 1);
        }
        gml::instance_destroy(piece);
    }
    EXPECT_GT(animated, 5);
    EXPECT_LT(animated, 40);
    struct Edge {
        double x;
        bool gone;
    } const edges[] = {{640 + 32, false}, {640 + 32.5, true}};
    for (const Edge& e : edges) {
        GMLInstance* piece = Put(ObjectId::objOptionsFlyerB, e.x, 100);
        menu_drift_piece_step(piece, piece);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        EXPECT_EQ(Alive(piece, ObjectId::objOptionsFlyerB), !e.gone) << e.x;
        if (!e.gone) gml::instance_destroy(piece);
    }
}

// The title piece's frame follows x between 234 and 114 and holds outside;
// a parallax layer ends at the first step wholly past the left edge by its
// sprite's width, not at 0.
TEST_F(MenuDriftPieces, TheMenuBackdropPiecesFollowTheirEdges)
{
    GMLInstance* title = Put(ObjectId::objTitleDriftPiece, 240, 10);
    const double hspeed = Slot(title, gml::kVarHSpeed);
    EXPECT_LE(hspeed, -0.25);
    EXPECT_GT(hspeed, -0.5);
    struct Case {
        double x, frame;
    } const cases[] = {{240, 0}, {234, 0}, {226, 1}, {174, 7.5}, {114, 15}, {-119, 15}};
    for (const Case& c : cases) {
        script::set(title, Builtin::x, c.x);
        title_drift_piece_step(title, title);
        EXPECT_EQ(Get(title, VariableId::pick_frame), c.frame) << c.x;
    }
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    ASSERT_TRUE(Alive(title, ObjectId::objTitleDriftPiece));
    script::set(title, Builtin::x, -120.5);
    title_drift_piece_step(title, title);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_FALSE(Alive(title, ObjectId::objTitleDriftPiece));

    struct Layer {
        ObjectId object;
        double hspeed;
    } const layers[] = {{ObjectId::objMenuDriftLayerNear, -2},
                        {ObjectId::objMenuDriftLayerMid, -1},
                        {ObjectId::objMenuDriftLayerFar, -0.5}};
    for (const Layer& l : layers) {
        SCOPED_TRACE(ToIndex(l.object));
        GMLInstance* layer = Put(l.object, -16, 100);
        EXPECT_EQ(Slot(layer, gml::kVarHSpeed), l.hspeed);
        const double phase = Get(layer, VariableId::base_angle);
        menu_drift_layer_step(layer, layer);
        EXPECT_EQ(Get(layer, VariableId::base_angle), phase + 4);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        ASSERT_TRUE(Alive(layer, l.object)) << "at minus its width it is not yet past";
        script::set(layer, Builtin::x, -16.5);
        menu_drift_layer_step(layer, layer);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        EXPECT_FALSE(Alive(layer, l.object));
    }
}

}  // namespace menu_drift_pieces_test
