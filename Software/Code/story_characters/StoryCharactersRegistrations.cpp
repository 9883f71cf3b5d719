// The story-scene characters' tables: the partner's right-button attack.
#include "Software/Code/app/Registration.h"
#include "Software/Code/story_characters/CompanionGunner.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    {objCompanionGunner, gml::kEventMouse, gml::kMouseHeldAnywhere + gml::script::kMbRight,
     objCompanionGunner_GlobalRightHeld},
};

}  // namespace

SubsystemTables story_characters_registrations() { return {.name = "story_characters", .events = kEvents}; }

}  // namespace qwv2
