// The story-scene controllers' and level exits' tables: so far the least
// form of the kill scene's actor.
#include "Software/Code/app/Registration.h"
#include "Software/Code/story_scenes/KillSceneActor.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    {objKillSceneActor, gml::kEventCreate, 0, objKillSceneActor_Create},
};

}  // namespace

SubsystemTables story_scenes_registrations() { return {"story_scenes", kEvents, {}, {}, {}}; }

}  // namespace qwv2
