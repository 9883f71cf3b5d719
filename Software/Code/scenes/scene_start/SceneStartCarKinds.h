// The three cars a level starts and ends with (objSceneStart, its twin with
// other sprites objSceneStartAlt, and objSceneStartTrunk with a boot), as
// one row each of how they differ; the cars' handlers read their own row.
#pragma once

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::scene_start {

// The check a car runs once, as its exit request is first written.
enum class CarAchievement { kAchievement11, kNoShot };

struct SceneStartCarKind {
    catalogue::ObjectId car;
    catalogue::SpriteId door;
    double hingeSide;  // the door's hinge, this far to the car's left
    catalogue::SpriteId closed;
    catalogue::SpriteId boarding;  // the boarding animation
    catalogue::SpriteId mask;      // the collision mask during departure
    catalogue::ObjectId companion;
    catalogue::VariableId companionSlot;  // where the companion's id is kept
    bool placeholderNotDeath;             // the placeholder body's counts_as_death = 0
    bool roomSwap;                        // hands over to objSceneStartAlt in the swap rooms
    catalogue::ObjectId character;        // the character that steps out
    bool stopsFollowers;                  // boarding stops object 1329 following the player
    bool shutsBeforeBoarding;             // image_index runs down to 0.25 before the boarding sprite
    CarAchievement achievement;
    bool musicOnlyWhereAllowed;  // the exit asks for the track only where room_feature_allowed
    bool boot;                   // the boot, its lid and the weapon behind the car
};

// The row of the instance's object; objSceneStart's row for any other.
const SceneStartCarKind& scene_start_car_kind(gml::GMLInstance* self);

}  // namespace qwv2::scene_start
