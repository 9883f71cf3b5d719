/*
 * Turns an exit into a set of variables on the first objGameController; the room change itself
 * does not happen here.
 */
#include "Software/Code/scene_start/LevelExitRequest.h"

#include <string>

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::scene_start {

void request_level_exit(double targetRoom, const char* track)
{
    using namespace gml::script;
    using catalogue::VariableId;
    gml::GMLInstance* controller = first_instance(catalogue::ObjectId::objGameController);
    if (controller == nullptr) return;
    set(controller, VariableId::change_track, 1.0);
    // With a null track, scene_track keeps its earlier value although change_track is already 1.
    if (track != nullptr) {
        const TxString* directory = gml::value_text(&gml::working_directory_global());
        // No separator is added, so the track must bring its own: "C:\Game" and "\Lag.mp3" give
        // "C:\Game\Lag.mp3".
        std::string path(directory ? directory->CStr() : "");
        path.append(track);
        Value text(path);
        gml::value_set(slot(controller, VariableId::scene_track), text.get());
    }
    set(controller, VariableId::fading_out, 1.0);
    set(controller, VariableId::leave_room, 1.0);
    set(controller, VariableId::target_room, targetRoom);
}

}  // namespace qwv2::scene_start
