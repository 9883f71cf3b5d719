/*
 * Recognises the scene-room players by exact object index, so a child object of a listed one does
 * not match, and eases the camera toward a point.
 */
#include "Software/Code/scenes/story_scenes/SceneRoomPlayer.h"

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::story {

namespace {

using namespace gml::script;
using catalogue::GlobalSlot;
using catalogue::VariableId;

// The share of the remaining way a pan covers each step.
constexpr double kScenePanShare = 0.05;

}  // namespace

bool is_scene_room_player(int32_t object)
{
    for (catalogue::ObjectId player : kSceneRoomPlayers)
        if (catalogue::ToIndex(player) == object) return true;
    return false;
}

// The steps shrink with the distance: from 0 toward x 200 the camera moves 10 pixels, then 9.5 of
// the remaining 190. It slows down without quite arriving, so a caller should wait for a small
// pan_distance, not for 0.
void scene_camera_pan(gml::GMLInstance* panner, double tx, double ty)
{
    const double left = global_number(GlobalSlot::camera_left);
    const double top = global_number(GlobalSlot::camera_top);
    const double distance = gml::point_distance(left, top, tx, ty);
    const double direction = gml::point_direction(left, top, tx, ty);
    set(panner, VariableId::pan_distance, distance);
    set(panner, VariableId::aim_direction, direction);
    set_global(GlobalSlot::camera_left, left + gml::lengthdir_x(distance * kScenePanShare, direction));
    set_global(GlobalSlot::camera_top, top + gml::lengthdir_y(distance * kScenePanShare, direction));
}

}  // namespace qwv2::story
