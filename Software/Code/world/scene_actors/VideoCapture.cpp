/*
 * Keeps a recording on/off flag in a global and picks a file name when it is switched on. The name
 * search takes its existence test as a parameter, so it does not depend on the save files itself.
 */
#include "Software/Code/world/scene_actors/VideoCapture.h"

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

std::string video_name(int n) { return "video" + std::to_string(n) + ".avi"; }

bool save_file_exists(const std::string& name)
{
    Value found, file(name);
    gml::file_exists(found.out(), file);
    return found.Number() != 0;
}

}  // namespace

namespace qwv2::level_objects {

std::string first_free_video_name(const std::function<bool(const std::string&)>& exists)
{
    // Gaps are filled: with video1.avi and video3.avi present the result is video2.avi.
    int n = 1;
    while (exists(video_name(n))) ++n;
    return video_name(n);
}

}  // namespace qwv2::level_objects

void video_capture_create(GMLInstance*, GMLInstance*) { set_global(GlobalSlot::recording, 0.0); }

void video_capture_room_start(GMLInstance*, GMLInstance*)
{
    // The capture functions are defined as nothing: no library is loaded.
    for (GlobalSlot slot : {GlobalSlot::capture_begin_fn, GlobalSlot::capture_frame_fn, GlobalSlot::capture_save_fn}) {
        // The old value is released before the slot is cleared, so whatever it held is not leaked.
        gml::value_destroy(global(slot));
        gml::value_clear(global(slot));
    }
}

void video_capture_key_nine(GMLInstance* self, GMLInstance*)
{
    if (global_number(GlobalSlot::recording) != 0) {
        set_global(GlobalSlot::recording, 0.0);
        return;
    }
    // The number is cut back out of the name: 5 characters of "video" and 4 of ".avi" make the 9,
    // so video12.avi, 11 long, yields 12.
    const std::string name = qwv2::level_objects::first_free_video_name(save_file_exists);
    set(self, VariableId::i, std::stod(name.substr(5, name.size() - 9)));
    gml::value_set_string(slot(self, VariableId::video_file), TxString(name.c_str()));
    set_global(GlobalSlot::recording, 1.0);
}
