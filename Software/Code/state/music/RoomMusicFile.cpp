/*
 * Works out which track the current room plays and returns it as a path under the working
 * directory. room_music_file picks the normal or the hard twin by the table mode, and both run
 * music_twin with a different key column. The fixed room table is searched first, then a test-play
 * loader silences the music, and then the transition rooms derive their track from where the game
 * goes next. On the way the game controller's stop_music and change_music and the global
 * scene_music_file may be written, so a call is more than a lookup.
 */
#include <iterator>
#include <string>

#include "Software/Code/state/tables/RoomTables.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

// What a row does besides giving its result.
enum class MusicEffect {
    // Leaves both controller variables as they are, even where the row names no file, as for rooms
    // 287 and 172.
    none,
    hold,  // the running music goes on: change_music = 0, the track is kept for later
    stop,  // stop_music = 1, change_music = 0
};

// The normal twin compares the current room with room, the hard twin with roomHard; rooms used by
// both carry the same number twice. Room 11 is found by the normal twin alone and 311 by the hard
// one, so room 11 in the hard twin falls through to a result without a file.
struct MusicRow {
    int room;
    int roomHard;
    const char* track;  // the result's file, nullptr: the empty string
    MusicEffect effect;
    const char* later;  // the track kept in scene_music_file, nullptr: none
};

constexpr const char* kAshfall = "\\Ashfall.mp3";
// The two files the chapter tables also name: one after its artist, one after a person.
constexpr const char* kArtistTrack = "\\Scarline.mp3";
constexpr const char* kPersonTrack = "\\Undertow.mp3";

using enum MusicEffect;

// clang-format off
constexpr MusicRow kMusicRows[] = {
    {15, 15, "\\wanderer.mp3", none, nullptr},
    {97, 97, "\\malice.mp3", none, nullptr},
    {163, 163, "\\wanderer.mp3", none, nullptr},
    {153, 153, "\\RinkRacketeer.mp3", none, nullptr},
    {11, 311, kAshfall, none, nullptr},
    {14, 329, kAshfall, none, nullptr},
    {89, 323, kAshfall, none, nullptr},
    {66, 66, nullptr, hold, "\\Unrest.mp3"},
    {63, 63, "\\Neonoir.mp3", none, nullptr},
    {58, 313, kAshfall, none, nullptr},
    {92, 326, kAshfall, none, nullptr},
    {109, 109, "\\Regret.mp3", none, nullptr},
    {165, 165, "\\GlowingEmbers.mp3", none, nullptr},
    {281, 281, nullptr, hold, kPersonTrack},
    {171, 171, "\\Intermezzo.mp3", none, nullptr},
    {285, 285, "\\TomorrowClub.mp3", none, nullptr},
    {68, 68, "\\Rift.mp3", none, nullptr},
    {69, 315, kAshfall, none, nullptr},
    {72, 72, nullptr, stop, nullptr},
    {168, 168, "\\Hectic.mp3", none, nullptr},
    {169, 169, "\\Tremor.mp3", none, nullptr},
    {131, 358, kAshfall, none, nullptr},
    {20, 20, "\\WouJuno.mp3", none, nullptr},
    {86, 86, "\\NeoTide.mp3", none, nullptr},
    {110, 321, kAshfall, none, nullptr},
    {98, 98, nullptr, hold, "\\Safehouse.mp3"},
    {117, 117, nullptr, hold, "\\Whiteout.mp3"},
    {116, 116, "\\Oxide.mp3", none, nullptr},
    {115, 338, kAshfall, none, nullptr},
    {166, 166, "\\Lineage.mp3", none, nullptr},
    {185, 344, kAshfall, none, nullptr},
    {241, 241, "\\Orbit.mp3", none, nullptr},
    {250, 250, kArtistTrack, none, nullptr},
    {252, 252, "\\SNITCH.mp3", none, nullptr},
    {253, 253, "\\Windmill.mp3", none, nullptr},
    {287, 287, nullptr, none, nullptr},
    {172, 172, nullptr, none, nullptr},
    {125, 372, kAshfall, none, nullptr},
    {243, 243, nullptr, stop, nullptr},
    {245, 245, nullptr, hold, "\\StudioHills.mp3"},
    {302, 302, "\\ChasmIntro.mp3", none, nullptr},
    {95, 328, "\\Downpour.mp3", none, nullptr},
};
// clang-format on

// The transition rooms, whose track follows where the game goes next.
constexpr int kResultsRoom = 67;
// Takes its track from kSceneCardTracks by target_room, with one extra case in the normal twin.
constexpr int kSceneCardRoom = 73;
// Unlike the other two, this room has one fixed track and does not look at target_room.
constexpr int kEndingCardRoom = 279;
// Compared with target_room, not with the current room: it marks that an act card comes next, and
// the act globals then decide the track.
constexpr int kActCardRoom = 82;
// A key of kActCardRoom's row in the normal twin: the act card that goes on to this room.
constexpr int kIntervalActRoom = 247;

// The target is compared with a script number, so a target_room with a fraction matches no entry.
struct TargetTrack {
    int target;
    const char* track;
};

// Room 67, by target_room (the first key 14 is 329 in the hard twin).
constexpr TargetTrack kResultsTracks[] = {
    {14, "\\Velvetizer.mp3"},     {153, "\\StudioHills.mp3"},   {15, "\\StudioHills.mp3"},
    {54, "\\Oxide.mp3"},          {157, "\\Oxide.mp3"},         {190, "\\Intermezzo.mp3"},
    {60, "\\Intermezzo.mp3"},     {146, "\\Intermezzo.mp3"},    {166, "\\Intermezzo.mp3"},
    {212, "\\Intermezzo.mp3"},    {66, "\\SheReflects.mp3"},    {72, "\\SheReflects.mp3"},
    {98, "\\SheReflects.mp3"},    {99, "\\SheReflects.mp3"},    {162, "\\SheReflects.mp3"},
    {280, "\\SheReflects.mp3"},   {286, "\\SheReflects.mp3"},   {117, "\\Orbit.mp3"},
    {248, "\\Orbit.mp3"},         {249, "\\Orbit.mp3"},         {287, "\\Orbit.mp3"},
    {203, "\\Unrest.mp3"},        {259, "\\Unrest.mp3"},        {261, "\\Unrest.mp3"},
    {167, "\\BayportJam.mp3"},    {240, "\\StayCool.mp3"},      {243, "\\CalmBreathing.mp3"},
    {245, "\\CalmBreathing.mp3"}, {233, "\\CalmBreathing.mp3"}, {172, "\\DarkPitch.mp3"},
    {16, "\\DarkPitch.mp3"},      {284, kPersonTrack},          {118, "\\rays.mp3"},
};
// Replaces the key of the first entry in the hard twin. There 14 finds nothing, because the search
// of the remaining entries starts after it.
constexpr int kHardFirstResultsKey = 329;

// Keyed by the text in global.act_title, which the chapter tables write, so the spelling must
// agree with theirs. DESCENT, INTERVAL and DOWNFALL have no entry and give no file.
struct ActTrack {
    const char* act;
    const char* track;
};
constexpr ActTrack kActTracks[] = {
    {"PROLOGUE", "\\Whiteout.mp3"}, {"ASCENT", "\\Intermezzo.mp3"}, {"PEAK", "\\Mocha.mp3"}};

// Room 73, by target_room.
constexpr TargetTrack kSceneCardTracks[] = {
    {65, "\\BayportJam.mp3"}, {163, "\\Whiteout.mp3"},      {157, "\\Oxide.mp3"},
    {247, "\\Orbit.mp3"},     {299, "\\CalmBreathing.mp3"}, {298, "\\CalmBreathing.mp3"},
};

// working_directory followed by the file; the empty string for nullptr.
gml::GMLValue* track_result(gml::GMLValue* result, const char* file)
{
    // A null file appends nothing, which leaves the working directory's text on its own.
    std::string path(gml::value_text(&gml::working_directory_global()) != nullptr
                         ? gml::value_text(&gml::working_directory_global())->CStr()
                         : "");
    if (file != nullptr) path.append(file);
    return gml::value_init_string(result, TxString(path.c_str()));
}

// Writes to the first controller instance found; in a room without one the request is dropped.
void set_controller(VariableId variable, double value)
{
    gml::GMLInstance* controller = first_instance(ObjectId::objGameController);
    if (controller != nullptr) set(controller, variable, value);
}

// Stores the same form of path that the function returns for a playing track, working directory
// included.
void keep_for_later(const char* file)
{
    Value path;
    track_result(path.out(), file);
    gml::value_set(global(GlobalSlot::scene_music_file), path.get());
}

// The first matching entry wins, so a second entry with the same target would never be reached.
const char* target_track(const TargetTrack* begin, const TargetTrack* end, double target)
{
    for (const TargetTrack* entry = begin; entry != end; ++entry)
        if (entry->target == target) return entry->track;
    return nullptr;
}

const char* results_room_track(bool hard)
{
    const double target = gml::value_number(gml::value_scalar(global(GlobalSlot::target_room)));
    // Tested apart from the other entries because its key depends on the twin: 14 in the normal
    // one, 329 in the hard one.
    if (target == (hard ? kHardFirstResultsKey : kResultsTracks[0].target)) return kResultsTracks[0].track;
    // Room 82 has no entry of its own in the table. With target_room 82 and act_title "PEAK" the
    // track is "\Mocha.mp3".
    if (target == kActCardRoom) {
        const gml::GMLValue* act = global(GlobalSlot::act_title);
        for (const ActTrack& entry : kActTracks)
            if (gml::value_string_equals(TxString(entry.act), act)) return entry.track;
        return nullptr;
    }
    return target_track(std::begin(kResultsTracks) + 1, std::end(kResultsTracks), target);
}

const char* scene_card_track(bool hard)
{
    const double target = gml::value_number(gml::value_scalar(global(GlobalSlot::target_room)));
    const char* track = target_track(std::begin(kSceneCardTracks), std::end(kSceneCardTracks), target);
    // The hard twin ends here, with or without a match. The normal one goes on to the act card:
    // target_room 82 with act_next_room 247 gives "\Orbit.mp3".
    if (track != nullptr || hard) return track;
    const double actNext = gml::value_number(gml::value_scalar(global(GlobalSlot::act_next_room)));
    return target == kActCardRoom && actNext == kIntervalActRoom ? "\\Orbit.mp3" : nullptr;
}

// Room 66 shows a hold row at work: change_music becomes 0, "\Unrest.mp3" goes into
// scene_music_file behind the working directory, and the result names no file.
gml::GMLValue* music_twin(gml::GMLValue* result, bool hard)
{
    const int room = current_room();
    for (const MusicRow& row : kMusicRows) {
        if ((hard ? row.roomHard : row.room) != room) continue;
        if (row.effect == MusicEffect::stop) set_controller(VariableId::stop_music, 1);
        // Covers hold and stop alike; a stop row has already set stop_music above.
        if (row.effect != MusicEffect::none) set_controller(VariableId::change_music, 0);
        if (row.later != nullptr) keep_for_later(row.later);
        return track_result(result, row.track);
    }
    // Reached only by rooms outside the table, so a listed room keeps its own track during a test
    // play, while a transition room is silenced.
    if (exists(ObjectId::objTestPlayLoader)) {
        set_controller(VariableId::stop_music, 1);
        set_controller(VariableId::change_music, 0);
        return track_result(result, nullptr);
    }
    if (room == kResultsRoom) return track_result(result, results_room_track(hard));
    if (room == kSceneCardRoom) return track_result(result, scene_card_track(hard));
    if (room == kEndingCardRoom) return track_result(result, "\\Quillwave3.mp3");
    return track_result(result, nullptr);
}

}  // namespace

gml::GMLValue* room_music_file_normal(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    return music_twin(result, false);
}

gml::GMLValue* room_music_file_hard(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    return music_twin(result, true);
}

// A mode other than 0 or 1 searches no table and touches no controller; the result is then a
// cleared value, not a string.
gml::GMLValue* room_music_file(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    const double mode = room_table_mode();
    if (mode == 0.0) return room_music_file_normal(result, self, other);
    if (mode == 1.0) return room_music_file_hard(result, self, other);
    gml::value_clear(result);
    return result;
}
