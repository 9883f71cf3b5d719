// The ambush scene's aftermath: the key R of phase 9, room 79's start and
// phases 10 to 15, which end the level toward room 67.
#include "Software/Code/kit/characters/PlayerObjectSupport.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/scenes/story_scenes/ExitSupport.h"
#include "Software/Code/kit/sound/SceneMusic.h"
#include "Software/Code/scenes/story_scenes/SceneSupport.h"
#include "Software/Code/scenes/title_cards/AmbushScene.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

// What R carries into room 79 moves by this much, the camera with it.
constexpr double kAmbushCarryX = -480;
constexpr double kAmbushCarryY = 48;
// Serves two waits: from the key to the first track, and from the end of conversation 0 to the
// making of the walker.
constexpr double kAmbushCarryWait = 30;
// The decal tiles round each body: 40 pieces of 16 x 16 of background 4,
// their corners spread over 48 pixels from 32 up and left of the body.
constexpr int kAmbushTilesPerBody = 40;
constexpr double kAmbushTileSize = 16;
constexpr double kAmbushTileReach = 48;
// The 8 is half a tile and the 24 half the spread, so corners fall from 32 before the body to 16
// after it and the tiles cover 64 by 64 pixels centred on it.
constexpr double kAmbushTileCorner = 8 + 24;
constexpr double kAmbushTileDepth = 1000;
struct AmbushTilePiece {
    double left;
    double top;
};
// The positions here answer to the numbers 0 to 7 that ambush_lay_tiles offers to choose_8. A
// ninth piece would stay unused until that call offers an 8, and a shorter table would be read
// past its end.
constexpr AmbushTilePiece kAmbushTilePieces[] = {
    {64, 0}, {32, 16}, {48, 16}, {64, 16}, {32, 32}, {48, 32}, {64, 32}, {64, 48},
};
// Room 79's scene: the walker made at (264, 200) walks down to 330; the
// camera looks 48 pixels beside the player (the other side when turned).
constexpr double kAmbushWalkerX = 264;
constexpr double kAmbushWalkerY = 200;
// At 1 pixel a step from 200 the walk takes 130 steps, in which the image index gains 19.5.
constexpr double kAmbushWalkerStop = 330;
constexpr double kAmbushWalkerFrameStep = 0.15;
constexpr double kAmbushLookAside = 48;
constexpr double kAmbushWalkerTurn = 10;
constexpr double kAmbushFadeStep = 0.01;
// The exit: the controller's countdown is held back by 14.5 a step (it
// lowers it by 15), the camera scroll speeds up by 0.01 to 2.
constexpr double kAmbushCountdownHold = 14.5;
constexpr double kAmbushFullCountdown = 180;
constexpr double kAmbushScrollTop = 2;
constexpr double kAmbushScrollStep = 0.01;

double ambush_get(GMLInstance* self, VariableId variable) { return get(self, variable); }
void ambush_move(GMLInstance* instance, double dx, double dy)
{
    set(instance, Builtin::x, get(instance, Builtin::x) + dx);
    set(instance, Builtin::y, get(instance, Builtin::y) + dy);
}
// The wait of the phase: true (and one step less) while it runs.
bool ambush_waiting(GMLInstance* self)
{
    // Tested before it is lowered, so a timer of 30 holds the phase for 30 calls and lets it go on
    // at the 31st.
    if (ambush_get(self, VariableId::wait_timer) <= 0) return false;
    qwv2::story::add_to(self, VariableId::wait_timer, -1);
    return true;
}

// The camera beside the player, on the side the view shows ahead.
void ambush_look_beside_player(GMLInstance* self)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    // Turn mode 0 gives 48 to the right; turn mode 1 gives 48 - 96 = -48, the same distance to the
    // left.
    const double aside = kAmbushLookAside - global_number(GlobalSlot::view_turn_mode) * 2 * kAmbushLookAside;
    qwv2::player::camera_follow(self, get(player, Builtin::x) + aside, get(player, Builtin::y));
}

// Tiles belong to the current room, so this has to run after room 79 has started and not from the
// key event.
void ambush_lay_tiles(GMLInstance* body)
{
    Value k0(0), k1(1), k2(2), k3(3), k4(4), k5(5), k6(6), k7(7);
    Value background(ToIndex(BackgroundId::background_4)), size(kAmbushTileSize), depth(kAmbushTileDepth);
    for (int tile = 0; tile < kAmbushTilesPerBody; ++tile) {
        Value kind;
        gml::choose_8(kind.out(), k0.get(), k1.get(), k2.get(), k3.get(), k4.get(), k5.get(), k6.get(), k7.get());
        const AmbushTilePiece& piece = kAmbushTilePieces[static_cast<size_t>(kind.Number())];
        set(body, VariableId::tile_kind, kind.Number());
        set(body, VariableId::tile_left, piece.left);
        set(body, VariableId::tile_top, piece.top);
        // The random numbers go to the kind, then y, then x; another order gives another layout
        // for the same seed.
        const double ty = get(body, Builtin::y) - kAmbushTileCorner + gml::random_real(kAmbushTileReach);
        const double tx = get(body, Builtin::x) - kAmbushTileCorner + gml::random_real(kAmbushTileReach);
        Value left(piece.left), top(piece.top), x(tx), y(ty), ignored;
        gml::tile_add(ignored.out(), background.get(), left.get(), top.get(), size.get(), size.get(), x.get(), y.get(),
                      depth.get());
    }
}

void ambush_start_track(GMLInstance* self)
{
    if (ambush_waiting(self)) return;
    play_sound(ToIndex(SoundId::sound_7));
    qwv2::story::change_track(self, "\\Screenglow.mp3");
    qwv2::story::music_level(self, 1);
    qwv2::player::start_dialogue(self, 0);
    set(self, VariableId::phase, 11);
    set(self, VariableId::wait_timer, kAmbushCarryWait);
}

void ambush_first_conversation(GMLInstance* self)
{
    // Returning here leaves the timer untouched during the talk, so its 30 steps are counted only
    // once the talk has ended.
    if (qwv2::player::dialogue_running()) {
        if (GMLInstance* focus = first_instance(ObjectId::objSceneFigure))
            qwv2::player::camera_follow(self, get(focus, Builtin::x), get(focus, Builtin::y));
        return;
    }
    ambush_look_beside_player(self);
    if (ambush_waiting(self)) return;
    set(self, VariableId::phase, 12);
    create(kAmbushWalkerX, kAmbushWalkerY, ObjectId::objSceneVisitor);
}

// A walker that is gone counts as arrived, so the scene goes on.
void ambush_walker_in(GMLInstance* self)
{
    ambush_look_beside_player(self);
    GMLInstance* walker = first_instance(ObjectId::objSceneVisitor);
    if (walker != nullptr && get(walker, Builtin::y) < kAmbushWalkerStop) {
        set(walker, Builtin::y, get(walker, Builtin::y) + 1);
        set(walker, Builtin::image_index, get(walker, Builtin::image_index) + kAmbushWalkerFrameStep);
        return;
    }
    set(self, VariableId::phase, 13);
    // The phase 13 block runs later in this step and moves on when no dialogue runs, so
    // dialogue_running has to be true straight after this call or conversation 1 is passed over.
    qwv2::player::start_dialogue(self, 1);
}

void ambush_second_conversation(GMLInstance* self)
{
    if (GMLInstance* player = first_instance(ObjectId::objPlayerParent)) {
        const double px = get(player, Builtin::x);
        const double py = get(player, Builtin::y);
        with_object(ObjectId::objSceneVisitor, [px, py](GMLInstance* walker) {
            qwv2::player::turn_image_angle(
                walker, gml::point_direction(get(walker, Builtin::x), get(walker, Builtin::y), px, py),
                kAmbushWalkerTurn);
        });
    }
    // Kept outside the player test so that the scene moves on even when no player exists.
    if (!qwv2::player::dialogue_running()) set(self, VariableId::phase, 14);
}

// Takes back the persistence objAmbushScene_KeyR gave to the player, the scene and the flung
// piece, and clears it for the other object ids too. The scene itself is included, so its work has
// to be finished before the room ends.
void ambush_every_instance_ends_with_room()
{
    for (int32_t object = 0; object < kObjectIdCount; ++object)
        visit_object(
            object, [](GMLInstance* instance, void*) { qwv2::player::set_persistent(instance, 0); }, nullptr);
}

// Once: the controller's leave toward room 67, room 82 as the level room
// and the next act card's texts.
void ambush_exit_setup(GMLInstance* self)
{
    set(self, VariableId::scene_done, 1);
    if (GMLInstance* controller = qwv2::progress::level_controller()) {
        set(controller, VariableId::leave_pending, 1);
        set(controller, VariableId::skip_temp_save, 1);
        set(controller, VariableId::leave_target_room, ToIndex(RoomId::room_67));
    }
    set_global(GlobalSlot::current_level_room, ToIndex(RoomId::rmActTitle));
    qwv2::story::set_text_global(GlobalSlot::act_subtitle_text, "ASCENT");
    qwv2::story::set_text_global(GlobalSlot::act_label, "Second Act");
    ambush_every_instance_ends_with_room();
    with_object(ObjectId::objSceneFigure, [](GMLInstance* figure) { gml::instance_destroy(figure); });
    set(self, VariableId::saved_camera_top, global_number(GlobalSlot::camera_top));
}

// While conversation 2 runs the music loses 0.01 a step, about 100 steps from full volume. After
// it the leave is set up once through scene_done, the camera climbs and the music returns as the
// countdown falls.
void ambush_level_exit(GMLInstance* self)
{
    if (qwv2::player::dialogue_running()) {
        if (ambush_get(self, VariableId::music_volume) > 0)
            qwv2::story::add_to(self, VariableId::music_volume, -kAmbushFadeStep);
        qwv2::story::music_level(self, ambush_get(self, VariableId::music_volume));
        return;
    }
    if (ambush_get(self, VariableId::scene_done) == 0) ambush_exit_setup(self);
    GMLInstance* controller = qwv2::progress::level_controller();
    // The net loss is 0.5 a step, so a countdown of 180 lasts 360 steps instead of 12.
    if (controller != nullptr) qwv2::story::add_to(controller, VariableId::leave_countdown, kAmbushCountdownHold);
    // The offset is taken from the top saved in ambush_exit_setup, not from camera_top, which this
    // line overwrites each step. A smaller top moves the view up.
    set_global(GlobalSlot::camera_top,
               ambush_get(self, VariableId::saved_camera_top) - ambush_get(self, VariableId::scroll_offset));
    if (ambush_get(self, VariableId::scroll_speed) < kAmbushScrollTop)
        qwv2::story::add_to(self, VariableId::scroll_speed, kAmbushScrollStep);
    // Starting from speed 0, the offset grows 0.01, 0.03, 0.06 and so on; the top speed comes
    // after 200 steps, about 201 pixels up.
    qwv2::story::add_to(self, VariableId::scroll_offset, ambush_get(self, VariableId::scroll_speed));
    if (controller == nullptr) return;
    // A countdown of 180 gives silence, 90 gives 0.5 and 0 gives full volume; the clamp covers
    // countdowns outside that range.
    double volume = 1 - get(controller, VariableId::leave_countdown) * (1 / kAmbushFullCountdown);
    volume = volume > 1 ? 1 : (volume < 0 ? 0 : volume);
    set(self, VariableId::music_volume, volume);
    qwv2::story::music_level(self, volume);
}

}  // namespace

void objAmbushScene_KeyR(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::phase) != 9) return;
    // Copied now because ambush_exit_setup later replaces current_level_room.
    set_global(GlobalSlot::results_level_room, global_number(GlobalSlot::current_level_room));
    Value time, ignored;
    // The time is read before the timer is stopped below.
    level_time_ms(time.out());
    set_global(GlobalSlot::results_level_time_ms, time.Number());
    level_timer_stop(ignored.out());
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    GMLInstance* piece = first_instance(ObjectId::objFlungPiece);
    // Marked before the room change, since instances that are not persistent end with their room.
    // The scene has to survive as well, because it runs phases 10 to 15.
    for (GMLInstance* carried : {player, self, piece})
        if (carried != nullptr) qwv2::player::set_persistent(carried, 1);
    if (piece != nullptr) ambush_move(piece, kAmbushCarryX, kAmbushCarryY);
    if (player != nullptr) {
        ambush_move(player, kAmbushCarryX, kAmbushCarryY);
        set(player, VariableId::room_end_shift_x, 0);
        set(player, VariableId::room_end_shift_y, 0);
    }
    // Instances and camera shift alike, so the picture does not jump: a player at 700 under a
    // camera at 500 stands 200 pixels in, and after the move 220 - 20 is still 200.
    ambush_move(self, kAmbushCarryX, kAmbushCarryY);
    set(self, VariableId::saved_camera_left, global_number(GlobalSlot::camera_left) + kAmbushCarryX);
    set(self, VariableId::saved_camera_top, global_number(GlobalSlot::camera_top) + kAmbushCarryY);
    Value room(ToIndex(RoomId::room_79));
    gml::room_goto(ignored.out(), room.get());
    set(self, VariableId::phase, 10);
    set(self, VariableId::wait_timer, kAmbushCarryWait);
}

void objAmbushScene_RoomStart(GMLInstance* self, GMLInstance*)
{
    // The saved camera values are written by the key R on its way to room 79, so they are used in
    // that room only.
    if (current_room() != ToIndex(RoomId::room_79)) return;
    set_global(GlobalSlot::camera_left, ambush_get(self, VariableId::saved_camera_left));
    set_global(GlobalSlot::camera_top, ambush_get(self, VariableId::saved_camera_top));
    with_object(ObjectId::objDeadBody, [](GMLInstance* body) { ambush_lay_tiles(body); });
}

namespace qwv2::cards {

void ambush_exit_phases(GMLInstance* self)
{
    // Separate tests in rising order, not an else chain, let one step cross several phases: when
    // conversation 1 ends, phase 13 sets 14, conversation 2 starts and the phase 15 block is
    // entered at once.
    if (get(self, VariableId::phase) == 10) ambush_start_track(self);
    if (get(self, VariableId::phase) == 11) ambush_first_conversation(self);
    if (get(self, VariableId::phase) == 12) ambush_walker_in(self);
    if (get(self, VariableId::phase) == 13) ambush_second_conversation(self);
    if (get(self, VariableId::phase) == 14) {
        // As with conversation 1, dialogue_running has to be true right after this, or
        // ambush_level_exit would begin the leave in the same step.
        qwv2::player::start_dialogue(self, 2);
        set(self, VariableId::phase, 15);
    }
    if (get(self, VariableId::phase) == 15) ambush_level_exit(self);
}

}  // namespace qwv2::cards
