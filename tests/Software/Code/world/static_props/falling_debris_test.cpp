// The falling ceiling debris: a burst drops its pieces with exactly one
// lead piece, a burst given mid-burst replaces the count without a second
// lead, the lead piece's landing raises one ring of six puffs 60 degrees
// apart, a landed piece rolls by the sign of hspeed and stops on objects
// 711 and 710 (a still one is left alone), and the draw pushes a high
// piece out from the view's centre, larger, always grey, fading in.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SceneActorsWorld.h"
#include "Software/Code/base/DrawRecording.h"
#include "Software/Code/world/static_props/FallingDebris.h"

namespace falling_debris_test {

using namespace sceneactorstest;
using gml::script::Builtin;
using gml::script::get;
using gml::script::set;

class FallingDebris : public SceneActorsWorld {
protected:
    void TearDown() override
    {
        // The instances these tests make are cleared first, while the base fixture's world is
        // still up.
        for (ObjectId o : {ObjectId::objDebrisEmitter, ObjectId::objFallingDebris, ObjectId::objDustPuff,
                           ObjectId::object_710, ObjectId::object_711})
            DestroyAll(o);
        SceneActorsWorld::TearDown();
    }
    static gml::GMLInstance* Emitter() { return Create(ObjectId::objDebrisEmitter, 200, 100); }
    // Steps the emitter until its burst is out and it has gone idle.
    static void RunOut(gml::GMLInstance* emitter)
    {
        // Both counters must run out, since a delay can remain after the last piece. The limit of
        // 200 steps keeps a stuck emitter from hanging the test.
        for (int step = 0;
             step < 200 && (get(emitter, VariableId::burst_left) > 0 || get(emitter, VariableId::burst_delay) > 0);
             ++step)
            debris_emitter_step(emitter, emitter);
        // One more step with both counters spent lets the emitter take its idle step; the burst
        // test then expects lead_piece to be 1 again.
        debris_emitter_step(emitter, emitter);
    }
    static int Leads()
    {
        int leads = 0;
        for (gml::GMLInstance* piece : Instances(ObjectId::objFallingDebris))
            leads += get(piece, VariableId::lead_piece) == 1 ? 1 : 0;
        return leads;
    }
    static void LandAll()
    {
        // Eleven steps are enough to bring a piece down from height 20 to 0. The pieces are
        // stepped only here, so after a burst they all still hang at their starting height.
        for (int step = 0; step < 11; ++step)
            for (gml::GMLInstance* piece : Instances(ObjectId::objFallingDebris)) falling_debris_step(piece, piece);
    }
};

// Each case runs one emitter through a burst, checks the pieces while they still hang, then lands
// them and checks the ring. Twelve pieces must raise six puffs, just as one does, because only the
// lead raises them.
TEST_F(FallingDebris, ABurstDropsItsPiecesNearTheEmitterWithOneLeadAndOneDustRing)
{
    struct Case {
        const char* name;
        double first;      // burst_left given while idle
        int firstDropped;  // pieces dropped before the second burst (-1: none given)
        double second;     // the burst given then
        // With a second burst this is firstDropped + second: 2 already out and 3 more give 5, not
        // the 6 + 3 of a count that adds up.
        size_t pieces;
    };
    const Case cases[] = {
        {"one burst of five", 5, -1, 0, 5},
        {"a burst of one", 1, -1, 0, 1},
        {"the tremors' largest burst of twelve", 12, -1, 0, 12},
        {"a second burst given mid-burst replaces the count", 6, 2, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* emitter = Emitter();
        EXPECT_EQ(get(emitter, VariableId::lead_piece), 1);
        set(emitter, VariableId::burst_left, c.first);
        if (c.firstDropped >= 0) {
            // firstDropped must not exceed first: this loop has no step limit and ends only when
            // enough pieces are out.
            while (Instances(ObjectId::objFallingDebris).size() < static_cast<size_t>(c.firstDropped))
                debris_emitter_step(emitter, emitter);
            set(emitter, VariableId::burst_left, c.second);
        }
        RunOut(emitter);
        const std::vector<gml::GMLInstance*> pieces = Instances(ObjectId::objFallingDebris);
        ASSERT_EQ(pieces.size(), c.pieces);
        for (gml::GMLInstance* piece : pieces) {
            EXPECT_LE(std::abs(get(piece, Builtin::x) - 200), 2);
            EXPECT_LE(std::abs(get(piece, Builtin::y) - 100), 2);
            EXPECT_EQ(get(piece, VariableId::height), 20);
            EXPECT_EQ(get(piece, Builtin::image_speed), 0);
            EXPECT_DOUBLE_EQ(get(piece, Builtin::image_alpha), 0.2);
        }
        EXPECT_EQ(Leads(), 1) << "only the first piece after idle leads";
        EXPECT_EQ(get(emitter, VariableId::lead_piece), 1) << "idle again, the next burst leads";
        LandAll();
        const std::vector<gml::GMLInstance*> puffs = Instances(ObjectId::objDustPuff);
        ASSERT_EQ(puffs.size(), 6u);
        // The ring may start at any angle, so the first puff sets the base and only the spacing is
        // checked, from start to start + 300 without wrapping at 360. This relies on the puffs
        // being listed in the order they were made.
        const double start = get(puffs[0], Builtin::image_angle);
        for (size_t i = 0; i < puffs.size(); ++i) {
            EXPECT_DOUBLE_EQ(get(puffs[i], Builtin::image_angle), start + 60.0 * static_cast<double>(i));
            EXPECT_EQ(get(puffs[i], VariableId::anim_speed), 0.5);
        }
        for (gml::GMLInstance* piece : Instances(ObjectId::objFallingDebris)) {
            EXPECT_EQ(get(piece, VariableId::landed), 1);
            EXPECT_EQ(get(piece, VariableId::height), 0);
            EXPECT_LT(get(piece, Builtin::speed), 2);
        }
        // Eleven further steps on pieces already down show that landing is handled once.
        LandAll();
        EXPECT_EQ(Instances(ObjectId::objDustPuff).size(), 6u) << "a landed piece raises nothing more";
        for (ObjectId o : {ObjectId::objDebrisEmitter, ObjectId::objFallingDebris, ObjectId::objDustPuff})
            DestroyAll(o);
    }
}

TEST_F(FallingDebris, ALandedPieceRollsByItsSideAndStopsOnTheTwoStoppers)
{
    struct Case {
        const char* name;
        double speed, direction;
        // The debris object itself serves as the marker for open floor, and no stopper is made for
        // it.
        ObjectId under;  // objFallingDebris: nothing under it
        // The turn is five times hspeed: 1.5 to the right gives 7.5, the same to the left -7.5,
        // and straight down, with no sideways speed, 0.
        double turn;     // image_angle change in the step
        double speedAfter;
    };
    const Case cases[] = {
        {"a still piece is left alone on a stopper", 0, 0, ObjectId::object_711, 0, 0},
        {"rolling right turns forward and stops on 711", 1.5, 0, ObjectId::object_711, 7.5, 0},
        {"rolling left turns back and stops on 710", 1.5, 180, ObjectId::object_710, -7.5, 0},
        {"rolling straight down does not turn", 1, 270, ObjectId::objFallingDebris, 0, 1},
        {"rolling over open floor keeps its speed", 1, 0, ObjectId::objFallingDebris, 5, 1},
    };
    // Stopper and piece get the same sprite and the same place, so that they are sure to overlap.
    const double sprite = ToIndex(SpriteId::sprite_100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.under != ObjectId::objFallingDebris) {
            gml::GMLInstance* stopper = Create(c.under, 300, 200);
            set(stopper, Builtin::sprite_index, sprite);
        }
        // The piece is put straight into its landed state, which leaves the fall and the dust ring
        // out of this test.
        gml::GMLInstance* piece = Create(ObjectId::objFallingDebris, 300, 200);
        set(piece, Builtin::sprite_index, sprite);
        set(piece, VariableId::height, 0);
        set(piece, VariableId::landed, 1);
        set(piece, Builtin::image_angle, 90);
        set(piece, Builtin::direction, c.direction);
        set(piece, Builtin::speed, c.speed);
        // One step both turns and stops the piece: on 711 it ends at angle 97.5 with speed 0.
        falling_debris_step(piece, piece);
        EXPECT_NEAR(get(piece, Builtin::image_angle), 90 + c.turn, 1e-9);
        EXPECT_DOUBLE_EQ(get(piece, Builtin::speed), c.speedAfter);
        for (ObjectId o : {ObjectId::objFallingDebris, ObjectId::object_710, ObjectId::object_711}) DestroyAll(o);
    }
}

TEST_F(FallingDebris, TheDrawPushesAHighPieceOutFromTheViewCentreLargerAndAlwaysGrey)
{
    struct Case {
        double height, drawX, scale;
    };
    // 100 pixels right of the centre (320, 180).
    const Case cases[] = {{20, 435, 1.5}, {10, 427.5, 1.2}, {0, 420, 0.9}};
    // At 100 pixels from the centre the push is 0.75 pixels per unit of height, so 20 gives 420 +
    // 15. The scale is 0.9 plus 0.03 per unit, so 20 gives 1.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        // Placed on the centre's own row, so the push is purely sideways and y has to stay at 180.
        gml::GMLInstance* piece = Create(ObjectId::objFallingDebris, 420, 180);
        set(piece, Builtin::sprite_index, ToIndex(SpriteId::sprite_100));
        set(piece, VariableId::height, c.height);
        qwv2::props::DrawRecording recording;
        falling_debris_draw(piece, piece);
        // Fatal on purpose, because the next line reads the first draw without checking that there
        // is one.
        ASSERT_EQ(recording.Draws().size(), 1u);
        const qwv2::props::SpriteDraw& d = recording.Draws()[0].sprite;
        EXPECT_NEAR(d.x, c.drawX, 1e-4);
        EXPECT_NEAR(d.y, 180, 1e-4);
        EXPECT_NEAR(d.xscale, c.scale, 1e-9);
        EXPECT_NEAR(d.yscale, c.scale, 1e-9);
        EXPECT_EQ(d.colour, 0x808080) << "grey at every height";
        // The draw uses the alpha from before its own fade step: 0.2 is drawn and 0.3 is left for
        // the next frame.
        EXPECT_DOUBLE_EQ(d.alpha, 0.2);
        EXPECT_NEAR(get(piece, Builtin::image_alpha), 0.3, 1e-9) << "fades in a tenth a frame";
        for (int frame = 0; frame < 10; ++frame) falling_debris_draw(piece, piece);
        const double faded = get(piece, Builtin::image_alpha);
        // Tenths do not add up exactly in floating point, so the fade may end at 1 or, if the sum
        // falls just short, near 1.1. The test therefore asks for at least 1 and then for no
        // further change.
        EXPECT_GE(faded, 1.0);
        falling_debris_draw(piece, piece);
        EXPECT_EQ(get(piece, Builtin::image_alpha), faded) << "no more once at 1";
        DestroyAll(ObjectId::objFallingDebris);
    }
}

}  // namespace falling_debris_test
