// The story-scene characters' tables: the partner's right-button attack and
// the scene walkers' shared creates and step.
#include "Software/Code/app/Registration.h"
#include "Software/Code/story_characters/CompanionGunner.h"
#include "Software/Code/story_characters/SceneWalkerStandIns.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    {objCompanionGunner, gml::kEventMouse, gml::kMouseHeldAnywhere + gml::script::kMbRight,
     objCompanionGunner_GlobalRightHeld},
    // The scene walkers' and legged figures' shared handlers, in their least
    // forms, for the walkers and figures of the decor.
    {objShadowedSceneFigure, gml::kEventCreate, 0, scene_figure_legs_create},
    {objSceneWalkerVictim, gml::kEventCreate, 0, scene_figure_legs_create},
    {objSceneWalkerStaying, gml::kEventCreate, 0, path_walker_create},
    {objSceneWalkerAlt, gml::kEventCreate, 0, path_walker_create},
    {objSceneWalkerAlt, gml::kEventStep, gml::kStepNormal, vanishing_path_walker_step},
};

}  // namespace

SubsystemTables story_characters_registrations() { return {.name = "story_characters", .events = kEvents}; }

}  // namespace qwv2
