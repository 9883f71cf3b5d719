/*
 * Records a level exit as variables on the level controller, with the music path built by
 * track_path; nothing here changes the room itself.
 */
#include "Software/Code/state/LevelExitRequest.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::progress {

using namespace gml::script;
using catalogue::VariableId;

gml::GMLInstance* level_controller() { return first_instance(catalogue::ObjectId::objGameController); }

std::string track_path(const char* file)
{
    const TxString* directory = gml::value_text(&gml::working_directory_global());
    // Without a directory text the result is just the file name. No separator is added, so the
    // file name has to bring its own.
    std::string path(directory != nullptr ? directory->CStr() : "");
    path.append(file);
    return path;
}

void request_level_exit(double target, bool changeTrack, const char* track)
{
    gml::GMLInstance* controller = level_controller();
    if (controller == nullptr) return;
    set(controller, VariableId::change_track, changeTrack ? 1.0 : 0.0);
    // A null track leaves scene_track as it was, even when changeTrack is true.
    if (track != nullptr)
        gml::value_set_string(slot(controller, VariableId::scene_track), TxString(track_path(track).c_str()));
    set(controller, VariableId::fading_out, 1.0);
    set(controller, VariableId::leave_room, 1.0);
    set(controller, VariableId::target_room, target);
}

}  // namespace qwv2::progress
