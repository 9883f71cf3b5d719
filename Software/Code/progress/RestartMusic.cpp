/*
 * Carries a track choice to a later moment through a small marker file. restart_music_mark stops
 * the music and writes the marker, with a track path inside in two rooms and empty elsewhere;
 * restart_music_resume reads that line back, hands it to music_change_track and then deletes the
 * marker. The marker must outlive the change, because music_change_track tests for it to decide
 * how the old track is treated. Both marker functions keep the open file's handle in self's
 * save_file variable.
 */
#include "Software/Code/progress/RestartMusic.h"

#include <string>

#include "Software/Code/hud/HudMusic.h"
#include "Software/Code/progress/LocalValue.h"
#include "Software/Code/progress/MusicNatives.h"
#include "Software/Code/progress/ProgressFile.h"
#include "Software/Code/progress/ProgressServices.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/FileBuiltins.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace {

using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using qwv2::progress::LocalValue;
using qwv2::progress::progress_global;
using qwv2::progress::progress_self_variable;

constexpr const char* kFlagFile = "restartmusic";

gml::GMLValue* restart_done(gml::GMLValue* result) { return gml::value_init_real(result, 0.0); }

gml::GMLValue* own_variable(gml::GMLInstance* self, VariableId variable)
{
    return progress_self_variable(self, ToIndex(variable));
}

std::string working_directory_text()
{
    // A null text becomes an empty string, so a path built from it begins with the caller's
    // backslash.
    const TxString* text = gml::value_text(&gml::working_directory_global());
    return text ? std::string(text->CStr()) : std::string();
}

bool flag_file_exists(const std::string& name)
{
    LocalValue path(name), exists;
    gml::file_exists(exists.Get(), path.Get());
    return gml::value_number(exists.Get()) != 0.0;
}

// Whether the value, as the scripts' string() gives it, is the empty text.
bool empty_text(const gml::GMLValue* value)
{
    LocalValue text;
    gml::string(text.Get(), value);
    const TxString* bytes = gml::value_text(text.Get());
    return bytes == nullptr || bytes->IsEmpty();
}

}  // namespace

gml::GMLValue* restart_music_mark(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    LocalValue ignored, name(kFlagFile);
    music_stop(ignored.Get());
    gml::GMLValue* handle = own_variable(self, VariableId::save_file);
    LocalValue opened;
    // Opening for writing creates the file or empties an old one, so a line from an earlier mark
    // cannot survive.
    gml::file_text_open_write(opened.Get(), name.Get());
    gml::value_set(handle, opened.Get());
    const int32_t room = gml::room_global();
    // Only these two rooms leave a track: with a working directory of C:\game the line is
    // C:\game\malice.mp3. Elsewhere the marker stays empty, which music_change_track later takes
    // as a request for silence.
    if (room == ToIndex(RoomId::room_91) || room == ToIndex(RoomId::room_325)) {
        LocalValue line(working_directory_text() + "\\malice.mp3");
        gml::file_text_write_string(ignored.Reset(), handle, line.Get());
    }
    gml::file_text_close(ignored.Reset(), handle);
    return restart_done(result);
}

gml::GMLValue* restart_music_resume(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    // Without a marker there is nothing to resume, and self's variables stay untouched.
    if (!flag_file_exists(kFlagFile)) return restart_done(result);
    LocalValue name(kFlagFile), opened, ignored;
    gml::GMLValue* handle = own_variable(self, VariableId::save_file);
    gml::file_text_open_read(opened.Get(), name.Get());
    gml::value_set(handle, opened.Get());
    gml::GMLValue* track = own_variable(self, VariableId::transition_track);
    LocalValue line;
    gml::file_text_read_string(line.Get(), handle);
    gml::value_set(track, line.Get());
    gml::file_text_close(ignored.Get(), handle);
    // The track is read through a copy: the change writes the caller's own
    // variables.
    LocalValue next;
    gml::value_copy(next.Get(), track);
    music_change_track(ignored.Reset(), self, other, next.Get());
    // Deleted only after the change, which still looks for the marker; once it is gone, a second
    // call finds nothing to resume.
    gml::file_delete(ignored.Reset(), name.Get());
    return restart_done(result);
}

gml::GMLValue* music_change_track(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                  const gml::GMLValue* track)
{
    LocalValue ignored;
    const TxString* text = gml::value_text(track);
    // Empty text asks for silence: the music stops, and music_track, current_track and done_flag
    // are not written here. A null text does not count as empty and goes on to be played.
    if (text != nullptr && text->IsEmpty()) {
        music_stop(ignored.Get());
        return restart_done(result);
    }
    gml::GMLValue* current = progress_global(GlobalSlot::music_track);
    // With the marker present the remembered track is blanked and the stop is skipped, since
    // restart_music_mark has already stopped the music. The blank also leaves previous empty
    // below.
    if (flag_file_exists(working_directory_text() + "\\" + kFlagFile)) gml::value_set_string(current, TxString(""));
    else music_stop(ignored.Reset());

    LocalValue previous;
    // Taken after the branch above, so that it sees the blank, and before music_track is
    // overwritten with the new track.
    gml::value_copy(previous.Get(), current);
    gml::value_set(own_variable(self, VariableId::current_track), track);
    gml::value_set(current, track);
    LocalValue loop;
    gml::value_init_real(loop.Get(), 1.0);
    music_play(ignored.Reset(), current, loop.Get());
    LocalValue full;
    gml::value_init_real(full.Get(), 1.0);
    set_music_volume_relative(ignored.Reset(), self, other, full.Get());
    // On a resume with C:\game\malice.mp3, music_track was blanked, so previous is empty and
    // done_flag becomes 1. If previous still names a track, done_flag keeps its value.
    if (empty_text(previous.Get())) gml::value_set_real(own_variable(self, VariableId::done_flag), 1.0);
    return restart_done(result);
}

void music_change_track(gml::GMLInstance* self, gml::GMLInstance* other, const gml::GMLValue* track)
{
    LocalValue ignored;
    music_change_track(ignored.Get(), self, other, track);
}
