/*
 * Carries the level music over a restart through a small flag file and holds the one routine that
 * changes tracks. The mark stops the music and writes the file; the resume reads it into the
 * caller's variables, hands the name to music_change_track and deletes the file afterwards. The
 * change itself looks for the file and behaves differently while it is there, so that order
 * matters. The scripts get 0 as the result in every case.
 */
#include "Software/Code/state/music/RestartMusic.h"

#include <string>

#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/ProgressServices.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/FileBuiltins.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace {

using namespace qwv2::catalogue;
using gml::script::Value;

constexpr const char* kFlagFile = "restartmusic";

gml::GMLValue* restart_done(gml::GMLValue* result) { return gml::value_init_real(result, 0.0); }

gml::GMLValue* own_variable(gml::GMLInstance* self, VariableId variable) { return gml::script::slot(self, variable); }

// A working directory that holds no text gives an empty string, so the paths built on it then
// start at their backslash.
std::string working_directory_text()
{
    const TxString* text = gml::value_text(&gml::working_directory_global());
    return text ? std::string(text->CStr()) : std::string();
}

bool flag_file_exists(const std::string& name)
{
    Value path(name), exists;
    gml::file_exists(exists.get(), path.get());
    return gml::value_number(exists.get()) != 0.0;
}

// Whether the value, as the scripts' string() gives it, is the empty text.
bool empty_text(const gml::GMLValue* value)
{
    // The value is turned into text first, so a global that holds the number 0 reads as "0" and
    // does not count as empty.
    Value text;
    gml::string(text.get(), value);
    const TxString* bytes = gml::value_text(text.get());
    return bytes == nullptr || bytes->IsEmpty();
}

}  // namespace

gml::GMLValue* restart_music_mark(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    Value ignored, name(kFlagFile);
    music_stop(ignored.get());
    gml::GMLValue* handle = own_variable(self, VariableId::save_file);
    Value opened;
    gml::file_text_open_write(opened.get(), name.get());
    gml::value_set(handle, opened.get());
    const int32_t room = gml::room_global();
    // With an empty working directory the line is "\malice.mp3", which music_track_path turns into
    // "archive:Music/malice.ogg". In other rooms the file is still created, since its presence
    // alone makes the resume run.
    if (room == ToIndex(RoomId::room_91) || room == ToIndex(RoomId::room_325)) {
        Value line(working_directory_text() + "\\malice.mp3");
        gml::file_text_write_string(ignored.out(), handle, line.get());
    }
    gml::file_text_close(ignored.out(), handle);
    return restart_done(result);
}

gml::GMLValue* restart_music_resume(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    if (!flag_file_exists(kFlagFile)) return restart_done(result);
    Value name(kFlagFile), opened, ignored;
    gml::GMLValue* handle = own_variable(self, VariableId::save_file);
    gml::file_text_open_read(opened.get(), name.get());
    gml::value_set(handle, opened.get());
    gml::GMLValue* track = own_variable(self, VariableId::transition_track);
    Value line;
    gml::file_text_read_string(line.get(), handle);
    gml::value_set(track, line.get());
    gml::file_text_close(ignored.get(), handle);
    // The track is read through a copy: the change writes the caller's own
    // variables.
    Value next;
    gml::value_copy(next.get(), track);
    music_change_track(ignored.out(), self, other, next.get());
    // Deleted last: music_change_track tests for the flag file too, and takes its restart branch
    // only while that file exists.
    gml::file_delete(ignored.out(), name.get());
    return restart_done(result);
}

gml::GMLValue* music_change_track(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                  const gml::GMLValue* track)
{
    Value ignored;
    const TxString* text = gml::value_text(track);
    // Returns before any variable is written, so current_track and global.music_track keep the old
    // name although the music has stopped. A value that is not text passes this test.
    if (text != nullptr && text->IsEmpty()) {
        music_stop(ignored.get());
        return restart_done(result);
    }
    // This is the global's own slot, not a copy. The track argument must not be that same slot,
    // because the restart branch below empties it before the name is read.
    gml::GMLValue* current = gml::script::global(GlobalSlot::music_track);
    if (flag_file_exists(working_directory_text() + "\\" + kFlagFile)) gml::value_set_string(current, TxString(""));
    else music_stop(ignored.out());

    Value previous;
    // Copied after the clearing above and before the global takes the new name, so on a restart it
    // is empty and done_flag becomes 1.
    gml::value_copy(previous.get(), current);
    gml::value_set(own_variable(self, VariableId::current_track), track);
    gml::value_set(current, track);
    Value loop;
    gml::value_init_real(loop.get(), 1.0);
    music_play(ignored.out(), current, loop.get());
    Value full;
    gml::value_init_real(full.get(), 1.0);
    // Has to follow music_play, which sets the volume from the setting alone and leaves the
    // relative level to the next setter.
    set_music_volume_relative(ignored.out(), self, other, full.get());
    if (empty_text(previous.get())) gml::value_set_real(own_variable(self, VariableId::done_flag), 1.0);
    return restart_done(result);
}

void music_change_track(gml::GMLInstance* self, gml::GMLInstance* other, const gml::GMLValue* track)
{
    Value ignored;
    music_change_track(ignored.get(), self, other, track);
}
