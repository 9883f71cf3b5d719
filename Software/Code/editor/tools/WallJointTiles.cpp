#include "Software/Code/editor/tools/WallJointTiles.h"

#include "Software/Code/editor/tools/LevelModel.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

#include <span>

namespace {

using namespace gml::script;
using qwv2::catalogue::BackgroundId;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kCell = 8;
constexpr double kPiece = 32;

// A neighbour test: whether the piece, moved by (dx, dy), meets another wall.
struct Probe {
    double dx, dy;
};

// A rule adds a tile at (x + tile_dx, y + tile_dy) when its probe meets a
// wall (need_wall) or, for the end caps, when neither probe does (the second
// is tried only when the first finds nothing).
struct JointRule {
    bool need_wall;
    Probe first;
    bool has_second;
    Probe second;
    double tile_dx, tile_dy;
};

constexpr JointRule kHorizontalRules[] = {
    {true, {0, 0}, false, {}, 0, 0},                                // another wall on the piece itself
    {true, {kCell, -kCell}, false, {}, kPiece, 0},                  // a wall above, reaching past the right end
    {true, {0, -kCell}, false, {}, 0, 0},                           // a column coming down onto the row
    {false, {kCell, 0}, true, {kCell, -kCell}, kPiece - kCell, 0},  // right end cap
    {false, {-kCell, 0}, false, {}, 0, 0},                          // left end cap
};

constexpr JointRule kVerticalRules[] = {
    {true, {-kCell, 0}, false, {}, 0, 0},                           // a wall just left: top-right corner
    {false, {0, kCell}, true, {-kCell, kCell}, 0, kPiece - kCell},  // bottom end cap
    {false, {0, -kCell}, false, {}, 0, 0},                          // top end cap
};

struct PieceStyle {
    ObjectId piece;
    bool horizontal;
    double source_left;
};

// In the order the pieces are visited.
constexpr PieceStyle kStyles[] = {
    {ObjectId::objWallHorizontalA, true, 0},
    {ObjectId::objWallVerticalA, false, 0},
    {ObjectId::objWallHorizontalB, true, kCell},
    {ObjectId::objWallVerticalB, false, kCell},
};

bool meets_wall(GMLInstance* piece, double x, double y, Probe probe)
{
    return place_meeting_at(piece, x + probe.dx, y + probe.dy, ObjectId::objWall);
}

bool rule_holds(GMLInstance* piece, double x, double y, const JointRule& rule)
{
    if (rule.need_wall) return meets_wall(piece, x, y, rule.first);
    if (meets_wall(piece, x, y, rule.first)) return false;
    return !rule.has_second || !meets_wall(piece, x, y, rule.second);
}

void add_joint(GMLInstance* piece, GMLInstance* editor, double x, double y, double source_left)
{
    Value tile;
    gml::tile_add(tile.out(), Value(ToIndex(BackgroundId::background_10)), Value(source_left), Value(0), Value(kCell),
                  Value(kCell), Value(x), Value(y), Value(qwv2::editor::kJointTileDepth));
    gml::value_set(slot(piece, VariableId::joint_tile), tile.get());
    if (editor == nullptr) return;
    Value added;
    gml::ds_list_add(added.out(), slot(editor, VariableId::tile_list), tile);
}

}  // namespace

void editor_rebuild_wall_tiles()
{
    Value deleted;
    gml::tile_layer_delete(deleted.out(), Value(qwv2::editor::kJointTileDepth));
    GMLInstance* editor = first_instance(ObjectId::objLevelEditor);
    for (const PieceStyle& style : kStyles) {
        with_object(style.piece, [&](GMLInstance* piece) {
            if (get(piece, Builtin::object_index) != ToIndex(style.piece)) return;
            const double x = get(piece, Builtin::x), y = get(piece, Builtin::y);
            const auto rules = style.horizontal ? std::span<const JointRule>(kHorizontalRules)
                                                : std::span<const JointRule>(kVerticalRules);
            for (const JointRule& rule : rules)
                if (rule_holds(piece, x, y, rule))
                    add_joint(piece, editor, x + rule.tile_dx, y + rule.tile_dy, style.source_left);
        });
    }
}
