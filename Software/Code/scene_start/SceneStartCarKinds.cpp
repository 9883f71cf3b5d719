/*
 * Holds one constant row of settings for each scene-start car and picks the row by the calling
 * instance's object number. Code that handles a car can read its differences from the row instead
 * of testing the object itself.
 */
#include "Software/Code/scene_start/SceneStartCarKinds.h"

#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::scene_start {

namespace {

using enum catalogue::ObjectId;
using catalogue::SpriteId;
using catalogue::VariableId;

// The first row doubles as the fallback of scene_start_car_kind, so moving it changes what an
// unlisted object gets. Designated initializers must keep the order in which the struct declares
// its members. The first two cars share the companion objSceneStartBody but name different
// variables for it, created_instance and body_instance.
constexpr SceneStartCarKind kSceneStartCarKinds[] = {
    {.car = objSceneStart,
     .door = SpriteId::sprite_1433,
     .hingeSide = 22,
     .closed = SpriteId::sprite_1432,
     .boarding = SpriteId::sprite_1435,
     .mask = SpriteId::sprite_1436,
     .companion = objSceneStartBody,
     .companionSlot = VariableId::created_instance,
     .placeholderNotDeath = true,
     .roomSwap = true,
     .character = objRushPlayer,
     .stopsFollowers = false,
     .shutsBeforeBoarding = false,
     .achievement = CarAchievement::kAchievement11,
     .musicOnlyWhereAllowed = false,
     .boot = false},
    {.car = objSceneStartAlt,
     .door = SpriteId::sprite_3936,
     .hingeSide = 24,
     .closed = SpriteId::sprite_3935,
     .boarding = SpriteId::sprite_3939,
     .mask = SpriteId::sprite_3938,
     .companion = objSceneStartBody,
     .companionSlot = VariableId::body_instance,
     .placeholderNotDeath = false,
     .roomSwap = false,
     .character = objRushPlayer,
     .stopsFollowers = false,
     .shutsBeforeBoarding = false,
     .achievement = CarAchievement::kAchievement11,
     .musicOnlyWhereAllowed = false,
     .boot = false},
    {.car = objSceneStartTrunk,
     .door = SpriteId::sprite_1261,
     .hingeSide = 22,
     .closed = SpriteId::sprite_1258,
     .boarding = SpriteId::sprite_1386,
     .mask = SpriteId::sprite_1343,
     .companion = objSceneStartTrunkBody,
     .companionSlot = VariableId::created_instance,
     .placeholderNotDeath = true,
     .roomSwap = false,
     .character = objPlayerTurner,
     .stopsFollowers = true,
     .shutsBeforeBoarding = true,
     .achievement = CarAchievement::kNoShot,
     .musicOnlyWhereAllowed = true,
     .boot = true},
};

}  // namespace

// Searches the rows in order and returns a reference into the constant table, which stays valid
// for the whole run. Self must not be null.
const SceneStartCarKind& scene_start_car_kind(gml::GMLInstance* self)
{
    const double object = gml::script::get(self, gml::script::Builtin::object_index);
    for (const SceneStartCarKind& kind : kSceneStartCarKinds)
        if (catalogue::ToIndex(kind.car) == object) return kind;
    return kSceneStartCarKinds[0];
}

}  // namespace qwv2::scene_start
