#include "Software/Code/scenes/scene_start/SceneStartCarKinds.h"

#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::scene_start {

namespace {

using enum catalogue::ObjectId;
using catalogue::SpriteId;
using catalogue::VariableId;

using enum CarAchievement;

// car, door, hinge side, closed, boarding, mask, companion, its slot,
// placeholder not a death, room swap, character, stops followers, shuts
// before boarding, achievement, music only where allowed, boot
// clang-format off
constexpr SceneStartCarKind kSceneStartCarKinds[] = {
    {objSceneStart, SpriteId::sprite_1433, 22, SpriteId::sprite_1432, SpriteId::sprite_1435, SpriteId::sprite_1436,
     objSceneStartBody, VariableId::created_instance, true, true, objRushPlayer, false, false, kAchievement11,
     false, false},
    {objSceneStartAlt, SpriteId::sprite_3936, 24, SpriteId::sprite_3935, SpriteId::sprite_3939, SpriteId::sprite_3938,
     objSceneStartBody, VariableId::body_instance, false, false, objRushPlayer, false, false, kAchievement11,
     false, false},
    {objSceneStartTrunk, SpriteId::sprite_1261, 22, SpriteId::sprite_1258, SpriteId::sprite_1386, SpriteId::sprite_1343,
     objSceneStartTrunkBody, VariableId::created_instance, true, false, objPlayerTurner, true, true, kNoShot,
     true, true},
};
// clang-format on

}  // namespace

const SceneStartCarKind& scene_start_car_kind(gml::GMLInstance* self)
{
    const double object = gml::script::get(self, gml::script::Builtin::object_index);
    for (const SceneStartCarKind& kind : kSceneStartCarKinds)
        if (catalogue::ToIndex(kind.car) == object) return kind;
    return kSceneStartCarKinds[0];
}

}  // namespace qwv2::scene_start
