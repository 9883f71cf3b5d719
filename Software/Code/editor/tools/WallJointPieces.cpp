/*
 * Walks a table of piece and joint kinds and, for each live piece that is blocked at its upper
 * right, creates the paired joint and stores its id on the piece.
 */
#include "Software/Code/editor/tools/WallJointPieces.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// How far up and right of a piece the neighbour is looked for, and how far
// right the joint piece is placed.
constexpr double kProbe = 8.0;
constexpr double kJointOffset = 32.0;

struct JointRow {
    ObjectId piece;
    ObjectId joint;
};

// In the order the pieces are examined.
constexpr JointRow kJointRows[] = {
    {ObjectId::objWallKind7, ObjectId::objWallShadowPatch},
    {ObjectId::objWallKind32, ObjectId::objWallEdgePiece},
    {ObjectId::objWallKind1272, ObjectId::objWallShadowPatch},
    {ObjectId::objPaneHorizontal, ObjectId::objWallShadowPatch},
};

// A piece at (64, 96) is tested as if at (72, 88), and its joint is made at (96, 96). An unblocked
// piece returns early with its new_id untouched.
void add_joint(GMLInstance* piece, ObjectId joint)
{
    const double x = get(piece, Builtin::x), y = get(piece, Builtin::y);
    const bool blocked = place_meeting_at(piece, x + kProbe, y - kProbe, ObjectId::objWall) ||
                         place_meeting_at(piece, x + kProbe, y - kProbe, ObjectId::objSolidObstacle);
    if (!blocked) return;
    Value jx(x + kJointOffset), jy(y), object(qwv2::catalogue::ToIndex(joint)), made;
    gml::instance_create(made.out(), jx.get(), jy.get(), object.get());
    gml::value_set(slot(piece, VariableId::new_id), made.get());
}

}  // namespace

gml::GMLValue* level_add_wall_joints(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    // Joints of an earlier row are already in the room when later rows are tested, so the order of
    // the table is part of the result.
    for (const JointRow& row : kJointRows)
        with_object(row.piece, [&row](GMLInstance* piece) { add_joint(piece, row.joint); });
    return gml::value_init_real(result, 0.0);
}
