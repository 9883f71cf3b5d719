#include "Software/Code/scenes/story_scenes/LevelExitTriggers.h"

#include "Software/Code/scenes/cutscenes/StoryRoute.h"
#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/RoomClear.h"
#include "Software/Code/kit/characters/PlayerObjectSupport.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/state/tables/ChapterTables.h"
#include "Software/Code/scenes/story_scenes/ExitSupport.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr const char* kTriggerExitTrack = "\\Ashfall.mp3";
constexpr double kTopEdgeArrowMargin = 24.0;
constexpr double kExitZonePull = 2.0;
// What each step of contact gives back of the controller's 15 a step.
constexpr double kExitZoneFadeHold = 13.0;

// The level counts as clear with no hostile group, no knocked-down and no
// standing enemy left.
bool trigger_level_clear() { return qwv2::characters::room_is_clear(); }

// Whether there is a level controller free to take a request (fade_mode 0).
bool trigger_controller_free()
{
    GMLInstance* controller = qwv2::progress::level_controller();
    return controller != nullptr && get(controller, VariableId::fade_mode) == 0.0;
}

void trigger_request(RoomId nextScene)
{
    qwv2::progress::request_level_exit(ToIndex(RoomId::room_67), true, kTriggerExitTrack);
    set_global(GlobalSlot::next_scene_room, ToIndex(nextScene));
}

// In the room that opens a level's story road, the way on is the level
// itself: the road the level select takes when the intro is skipped (the
// level's rooms, card texts and track from the direct rows, then its first
// room), so nothing of the level's results is written before it is played.
// Anywhere else the zone ends the level into the results.
void zone_request(GMLInstance* self, GMLInstance* other)
{
    const int level = chapter_intro_level(current_room());
    if (level < 0) {
        trigger_request(RoomId::room_249);
        return;
    }
    chapter_info_select(self, other, Value(level), Value(0));
    const TxString* track = gml::value_text(global(GlobalSlot::scene_music_file));
    const bool withTrack = track != nullptr && track->Length() > 0;
    qwv2::progress::request_level_exit(global_number(GlobalSlot::scene_first_room), withTrack,
                                       withTrack ? track->CStr() : nullptr);
}

}  // namespace

void objTopEdgeExit_Step(gml::GMLInstance* self, gml::GMLInstance* other)
{
    if (!trigger_level_clear()) return;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr || !(get(player, Builtin::y) < 0.0)) return;
    set(player, VariableId::control_enabled, 0.0);
    qwv2::story::move_player(player, 0.0, -2.0);
    set(player, VariableId::aim_enabled, 0.0);
    set(player, VariableId::wave, 90.0);
    set(player, Builtin::image_index, get(player, Builtin::image_index) + 0.15);
    qwv2::story::add_to(player, VariableId::legs_frame, 0.15);
    if (!trigger_controller_free()) return;
    achievement12_check(self, other);
    trigger_request(story_route() == 0.0 ? RoomId::room_287 : RoomId::room_172);
}

void objTopEdgeExit_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (!trigger_level_clear()) return;
    double arrowY = get(self, Builtin::y);
    const double viewTop = gml::room_array_number(gml::kViewYView, 0) + kTopEdgeArrowMargin;
    if (viewTop > arrowY) arrowY = viewTop;
    set(self, VariableId::grain_shift_y, arrowY);
    const double wave = get(self, VariableId::wave);
    qwv2::props::draw_sprite_plain(ToIndex(SpriteId::sprite_285), 1, get(self, Builtin::x),
                                   arrowY + gml::lengthdir_x(4, wave));
    set(self, VariableId::wave, wave + 4);
}

void objExitZone_Step(gml::GMLInstance* self, gml::GMLInstance* other)
{
    set(self, Builtin::mask_index, ToIndex(SpriteId::sprite_3739));
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player != nullptr && place_meeting_at(self, x, y, ObjectId::objPlayerParent)) {
        set(player, VariableId::control_enabled, 0.0);
        set(player, VariableId::aim_enabled, 0.0);
        const double direction = gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), x, y);
        set(player, VariableId::wave, direction);
        qwv2::story::move_player(player, gml::lengthdir_x(kExitZonePull, direction),
                                 gml::lengthdir_y(kExitZonePull, direction));
        if (trigger_controller_free()) zone_request(self, other);
        if (GMLInstance* controller = qwv2::progress::level_controller())
            qwv2::story::add_to(controller, VariableId::fade_angle, kExitZoneFadeHold);
    }
    set(self, Builtin::mask_index, ToIndex(SpriteId::sprite_3738));
}
