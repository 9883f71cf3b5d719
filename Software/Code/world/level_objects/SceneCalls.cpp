/*
 * Wraps plain numbers as script values and passes the calling instance as both self and other, so
 * scene code need not handle script arguments. The scripts' results are dropped.
 */
#include "Software/Code/world/level_objects/SceneCalls.h"

#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::level_objects {

using gml::script::Value;

bool dialogue_running() { return gml::script::exists(catalogue::ObjectId::objDialogueController); }

// Does not check for a running dialogue itself; a caller that cares asks dialogue_running first.
void start_part(gml::GMLInstance* self, double part)
{
    Value key(part), ignored;
    dialogue_start(ignored.out(), self, self, key);
}

void follow_point(gml::GMLInstance* self, double x, double y)
{
    Value px(x), py(y), ignored;
    camera_follow_point(ignored.out(), self, self, px, py);
}

}  // namespace qwv2::level_objects
