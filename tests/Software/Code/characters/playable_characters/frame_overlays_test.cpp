// The frame overlays: the anchor turned by the facing and mirrored as the
// body is, the rounding of the frame, and the frames outside the arrays,
// which read as (0, 0) and leave the arrays as they were.
#include <gtest/gtest.h>

#include "tests/support/worlds/CharacterWorld.h"
#include "Software/Code/kit/draw/FrameOverlays.h"
#include "Software/Code/kit/draw/FrameOverlayOffsets.h"
#include "runekiln/lib/value/ValueArray.h"
#include "runekiln/lib/value/ValueNode.h"

namespace playerobjectstest {
namespace {

// The fixture keeps one character at (100, 100) and gives it freshly reset anchor arrays, so a
// placement can be read as 100 plus the turned anchor.
class FrameOverlays : public CharacterWorld {
protected:
    void SetUp() override
    {
        CharacterWorld::SetUp();
        if (HasFatalFailure()) return;
        character_ = Put(ObjectId::objPlayerWalker, 100, 100);
        // The reset has to come before Anchor and Entries, which both expect the two variables to
        // hold arrays already.
        frame_overlay_offsets_reset(character_);
    }
    // Writes one frame's anchor straight into the character's two arrays. The tests keep to frames
    // 0 to 29, the entries that the reset made.
    void Anchor(uint32_t frame, double dx, double dy)
    {
        gml::value_set_real(gml::value_element(gml::script::slot(character_, VariableId::overlay_dx), frame), dx);
        gml::value_set_real(gml::value_element(gml::script::slot(character_, VariableId::overlay_dy), frame), dy);
    }
    // Reads the size from the array itself instead of through an element, so that counting cannot
    // change what is counted.
    uint32_t Entries(VariableId variable)
    {
        gml::GMLValue* array = gml::script::slot(character_, variable);
        return array->payload.node->payload.array->Size();
    }
    gml::GMLInstance* character_ = nullptr;
};

// With facing 0 the anchor is simply added: (3, -2) gives (103, 98). Mirroring turns the sign of
// dy, giving y 102, and yscale follows it. Facing 90 points up the screen, so 4 forward gives y
// 96.
TEST_F(FrameOverlays, TheAnchorTurnsWithTheFacingAndMirrorsWithTheBody)
{
    struct Case {
        const char* what;
        double dx, dy, facing, mirror, index;
        double x, y, yscale;
    } cases[] = {
        {"(3, -2) facing 0", 3, -2, 0, 1, 2, 103, 98, 1},
        {"(3, -2) mirrored", 3, -2, 0, -1, 2, 103, 102, -1},
        {"(4, 0) facing 90", 4, 0, 90, 1, 2, 100, 96, 1},
        {"(0, 0)", 0, 0, 45, 1, 2, 100, 100, 1},
        {"frame 2.49 is frame 2", 3, -2, 0, 1, 2.49, 103, 98, 1},
        {"frame 2.5 is frame 3 (no anchor)", 3, -2, 0, 1, 2.5, 100, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the anchor of the row before. Frame 3 has none in any row, which is why index
        // 2.5, rounded up to 3, lands on the character itself.
        frame_overlay_offsets_reset(character_);
        Anchor(2, c.dx, c.dy);
        SetVar(character_, VariableId::face_direction, c.facing);
        SetVar(character_, VariableId::mirror_sign, c.mirror);
        gml::script::set(character_, Builtin::image_index, c.index);
        const qwv2::player::OverlayPlacement at = qwv2::player::frame_overlay_placement(character_);
        EXPECT_NEAR(at.x, c.x, 0.01);
        EXPECT_NEAR(at.y, c.y, 0.01);
        EXPECT_EQ(at.yscale, c.yscale);
        EXPECT_EQ(at.rotation, c.facing);
    }
}

// The arrays have 30 entries, 0 to 29. Index -0.6 rounds to -1 and 29.5 to 30, so both fall just
// outside them.
TEST_F(FrameOverlays, AFrameOutsideTheArraysReadsAsNoAnchorAndGrowsNothing)
{
    // Both end entries get a visible anchor, so an index pulled back to the first or last entry
    // would show as a position other than (100, 100).
    Anchor(0, 5, 5);
    Anchor(29, 5, 5);
    for (double index : {-0.6, -3.0, 29.5, 30.0, 1e6}) {
        SCOPED_TRACE(index);
        gml::script::set(character_, Builtin::image_index, index);
        const qwv2::player::OverlayPlacement at = qwv2::player::frame_overlay_placement(character_);
        EXPECT_EQ(at.x, 100);
        EXPECT_EQ(at.y, 100);
        // Both members draw (and record) without touching the arrays.
        Fire(character_, gml::kEventDraw, 0);
        qwv2::player::draw_frame_overlay(character_);
        qwv2::player::draw_frame_overlay_fixed(character_);
        EXPECT_EQ(Entries(VariableId::overlay_dx), 30u);
        EXPECT_EQ(Entries(VariableId::overlay_dy), 30u);
    }
    SetVar(character_, VariableId::face_direction, 0);
    SetVar(character_, VariableId::mirror_sign, 1);
    // The inner side of the same edge: 29.4 rounds to 29, whose anchor of 5 gives x 105.
    gml::script::set(character_, Builtin::image_index, 29.4);
    EXPECT_NEAR(qwv2::player::frame_overlay_placement(character_).x, 105, 0.01) << "frame 29 is the last entry";
}

}  // namespace
}  // namespace playerobjectstest
