/*
 * Draws the menu and, in doing so, drives its timing: flash and fade are instance variables that
 * move by a fixed step per drawn frame. Each frame lays down the composition, then either the
 * browsing or the leaving effects depending on chosen, then grain and vignette. While leaving, the
 * flash must reach 1 before the fade starts, and the fade must reach 1 before the row's action
 * runs. The passes share fade_edge, so each sets it just before drawing with it, and each puts the
 * blend mode back to normal.
 */
#include "Software/Code/menus/main_menu/MainMenuDraw.h"

#include <cstdint>
#include <string>
#include <utility>

#include "Software/Code/state/tables/LevelEntryState.h"
#include "Software/Code/menus/main_menu/MainMenu.h"
#include "Software/Code/menus/main_menu/MainMenuPaint.h"
#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "Software/Code/state/music/RestartMusic.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/builtins/GameBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::main_menu;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::VariableId;

// Changes per drawn frame. A full flash takes about 100 frames, the fade from black about 40 and
// the fade to black about 50.
constexpr double kDrawFlashStep = 0.01;
constexpr double kDrawFadeInStep = 0.025;
constexpr double kDrawFadeOutStep = 0.02;

// The first scene and act, as a new game announces them.
constexpr const char* kDrawFirstSceneTitle = "BELOW DECK";
constexpr const char* kDrawFirstSceneLabel = "1ST SCENE";
constexpr const char* kDrawFirstActTitle = "PROLOGUE";
constexpr const char* kDrawFirstActLabel = "First Act";

void draw_blend(gml::EBlendModes mode) { gml::draw_set_blend_mode(Value(static_cast<double>(mode))); }

// The angle turns everything drawn until the projection is set again, so a caller that tilts it
// must set it back to 0.
void draw_projection(double W, double H, double angle)
{
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(W), Value(H), Value(angle));
}

double draw_edge(double amount) { return amount > 1 ? 1 : amount; }

// Expects additive blending from the caller. The rim runs at twice the flash, so at 0.3 the centre
// adds 30% white and the rim 60%, and from 0.5 on the rim is fully white.
void draw_flash_circle(gml::GMLInstance* self)
{
    const double flash = get(self, VariableId::flash);
    set(self, VariableId::fade_edge, draw_edge(2 * flash));
    const double centre = merge_colour(kBlack, kWhite, flash);
    const double rim = merge_colour(kBlack, kWhite, get(self, VariableId::fade_edge));
    // Adding black changes no pixel's colour: on a software renderer the
    // circle would be a whole-screen pass for nothing.
    if (centre == kBlack && rim == kBlack) return;
    const double width = gml::value_number(&gml::room_width_global());
    const double height = gml::value_number(&gml::room_height_global());
    gml::draw_circle_colour(Value(width / 2), Value(height / 2), Value(0.74 * width), Value(centre), Value(rim),
                            Value(0));
}

// Expects subtractive blending and a fade_edge already worked out from fade. The left side follows
// fade and the right side fade_edge, so the right goes black at half fade and the darkness closes
// in towards the left.
void draw_fade_overlay(gml::GMLInstance* self)
{
    const double left = merge_colour(kBlack, kWhite, get(self, VariableId::fade));
    const double right = merge_colour(kBlack, kWhite, get(self, VariableId::fade_edge));
    // A clear fade subtracts black, which changes no pixel's colour (only
    // the screen's alpha, which the vignette after it sets over the whole
    // screen): while a choice's flash rises it would be a whole-screen pass
    // for nothing, every frame.
    if (left == kBlack && right == kBlack) return;
    gml::draw_rectangle_colour(Value(0), Value(-20), Value(640), Value(340), Value(left), Value(right), Value(right),
                               Value(left), Value(0));
}

void draw_composition(gml::GMLInstance* self, double W, double H)
{
    const double a = get(self, VariableId::angle);
    draw_projection(W, H, 0);
    draw_blend(gml::bm_subtract);
    // The colours run clockwise from the top left, so this subtracts nothing at the top and full
    // white at the bottom, which sends the picture to black downwards.
    gml::draw_rectangle_colour(Value(0), Value(-20), Value(640), Value(500), Value(kBlack), Value(kBlack),
                               Value(kWhite), Value(kWhite), Value(0));
    draw_blend(gml::bm_normal);
    // Subtracting makes the backdrop darken by its tint. Each 0.5 + 0.5 * cosd(...) turns a swing
    // of -1 to 1 into a mix of 0 to 1, and the differing rates and the 45 degree offset keep the
    // four corners from cycling in step.
    draw_blend(gml::bm_subtract);
    set(self, VariableId::tint_top_left, merge_colour(kLime, kYellow, 0.5 + 0.5 * cosd(0.5 * a)));
    set(self, VariableId::tint_top_right, merge_colour(kLime, kYellow, 0.5 + 0.5 * cosd(0.6 * a)));
    set(self, VariableId::tint_bottom_right,
        merge_colour(merge_colour(kTeal, kMaroon, 0.5 + 0.5 * cosd(a)), kBlack, 0.5 + 0.5 * cosd(0.5 * a)));
    set(self, VariableId::tint_bottom_left,
        merge_colour(merge_colour(kTeal, kMaroon, 0.5 + 0.5 * cosd(1.2 * a)), kBlack, 0.5 + 0.5 * cosd(0.5 * a + 45)));
    // Surfaces are volatile and can be lost. In that case the backdrop is left out for the frame
    // and the gradient shows alone.
    if (main_menu_surface_live(self, VariableId::backdrop_surface))
        gml::draw_surface_general(
            slot(self, VariableId::backdrop_surface), Value(0), Value(0), Value(640), Value(320), Value(0), Value(0),
            Value(1), Value(1), Value(0), Value(get(self, VariableId::tint_top_left)),
            Value(get(self, VariableId::tint_top_right)), Value(get(self, VariableId::tint_bottom_right)),
            Value(get(self, VariableId::tint_bottom_left)), Value(1));
    draw_blend(gml::bm_normal);
    // Tilts the title by up to 2 degrees each way. At angle 0 it leans 2 degrees, at 900 it is
    // level and at 1800 it leans the other way.
    draw_projection(W, H, 2 * cosd(0.1 * a));
    gml::draw_surface_outlined(slot(self, VariableId::title_surface), Value(0), Value(0), Value(1), Value(1), Value(0),
                               Value(kWhite), Value(1), Value(kBlack), Value(0), Value(1));
    // Levels the view again, or the flash, fade and vignette would tilt with the title.
    draw_projection(W, H, 0);
}

// Both flash and fade start at 1, so the menu opens in two stages: black lifts to show white, then
// the white dies away to show the menu.
void draw_browsing(gml::GMLInstance* self)
{
    if (get(self, VariableId::flash) > 0) {
        draw_blend(gml::bm_add);
        // Holds the flash at full until the black has gone. Otherwise part of it would be spent
        // unseen behind the fade.
        if (get(self, VariableId::fade) <= 0)
            set(self, VariableId::flash, get(self, VariableId::flash) - kDrawFlashStep);
        draw_flash_circle(self);
        draw_blend(gml::bm_normal);
    }
    if (get(self, VariableId::fade) > 0) {
        set(self, VariableId::fade, get(self, VariableId::fade) - kDrawFadeInStep);
        draw_blend(gml::bm_subtract);
        set(self, VariableId::fade_edge, draw_edge(2 * get(self, VariableId::fade)));
        draw_fade_overlay(self);
        draw_blend(gml::bm_normal);
    }
}

// Asks for the room change, which takes effect once the current event is over, so the rest of the
// draw event still runs.
void draw_goto(RoomId room)
{
    Value ignored;
    gml::room_goto(ignored.out(), Value(qwv2::catalogue::ToIndex(room)));
}

// Sets up the state of a new game before asking for its first room, so that room starts with the
// globals in place.
void draw_new_game(gml::GMLInstance* self, gml::GMLInstance* other, double hard, const char* track, RoomId room)
{
    // Written for 0 as well as 1, so a hard game played earlier doesn't carry over into a normal
    // one.
    set_global(GlobalSlot::hard_mode, hard);
    set_global(GlobalSlot::level_room, qwv2::catalogue::ToIndex(RoomId::rmFirstLevelRoom));
    set_global(GlobalSlot::level_entry_room, qwv2::catalogue::ToIndex(RoomId::rmFirstLevelEntryRoom));
    const std::pair<GlobalSlot, const char*> texts[] = {{GlobalSlot::scene_title, kDrawFirstSceneTitle},
                                                        {GlobalSlot::scene_number_label, kDrawFirstSceneLabel},
                                                        {GlobalSlot::act_title, kDrawFirstActTitle},
                                                        {GlobalSlot::act_label, kDrawFirstActLabel}};
    for (const auto& [global_slot_id, text] : texts) {
        Value value(text);
        gml::value_set(global(global_slot_id), value.get());
    }
    set_global(GlobalSlot::target_level, 1);
    Value path(qwv2::progress::progress_path(track)), ignored;
    // The path is stored first and then played from the global, so level_track names the track
    // that was asked for.
    gml::value_set(global(GlobalSlot::level_track), path.get());
    music_change_track(ignored.out(), self, other, global(GlobalSlot::level_track));
    level_state_reset(ignored.out(), self, other);
    draw_goto(room);
}

void draw_row_action(gml::GMLInstance* self, gml::GMLInstance* other, double entry)
{
    // Id 0 means NEW GAME or NORMAL and id 1 means CONTINUE or HARD, and this flag decides which.
    // NEW GAME chosen directly and NORMAL both start with hard mode off, but with different tracks
    // and first rooms. An id without a branch, such as EDITOR, does nothing.
    const bool difficulty = get(self, VariableId::menu_level) == 1;
    Value ignored;
    if (entry == kEntryNewGame && !difficulty) {
        draw_new_game(self, other, 0, "Whiteout.mp3", RoomId::rmNewGameFirstRoom);
    } else if (entry == kEntryNewGame) {
        draw_new_game(self, other, 0, "DarkPitch.mp3", RoomId::rmNewGameChosenRoom);
    } else if (entry == kEntryContinue && !difficulty) {
        draw_goto(RoomId::rmContinueRoom);
    } else if (entry == kEntryContinue) {
        draw_new_game(self, other, 1, "DarkPitch.mp3", RoomId::rmNewGameChosenRoom);
    } else if (entry == kEntryOptions) {
        draw_goto(RoomId::rmOptionsRoom);
    } else if (entry == kEntryQuit) {
        music_stop(ignored.out());
        Value start(qwv2::progress::progress_path("start"));
        // The file is deleted before the game is asked to end.
        gml::file_delete(ignored.out(), start.get());
        gml::game_end(ignored.out());
    }
}

double draw_selected_entry(gml::GMLInstance* self)
{
    const double row = get(self, VariableId::selected);
    const uint32_t at = row > 0 ? static_cast<uint32_t>(row) : 0;
    return gml::value_number(gml::value_element_get(slot(self, VariableId::row_entries), at));
}

void draw_leaving(gml::GMLInstance* self, gml::GMLInstance* other)
{
    draw_blend(gml::bm_add);
    // Rises from wherever the flash stands. A choice made while it is dying at 0.4 needs about 60
    // frames, not 100.
    if (get(self, VariableId::flash) < 1) set(self, VariableId::flash, get(self, VariableId::flash) + kDrawFlashStep);
    // 0.01 has no exact binary form, so the sum can land slightly past 1. Pinning it keeps the
    // colour mix in range.
    if (get(self, VariableId::flash) >= 1) set(self, VariableId::flash, 1);
    draw_flash_circle(self);
    draw_blend(gml::bm_normal);
    if (get(self, VariableId::flash) >= 1) {
        const double entry = draw_selected_entry(self);
        // The frame that brings fade to 1 still takes this branch and draws full black. The action
        // waits for the next frame.
        if (get(self, VariableId::fade) < 1) {
            set(self, VariableId::fade, draw_edge(get(self, VariableId::fade) + kDrawFadeOutStep));
            // At a fade of 0.25 the volume is 0.75. HARD carries the id of CONTINUE, so its music
            // isn't lowered here.
            if (entry == kEntryNewGame || entry == kEntryQuit) {
                Value ignored;
                set_music_volume_relative(ignored.out(), self, other, Value(1 - get(self, VariableId::fade)));
            }
        } else {
            draw_row_action(self, other, entry);
        }
    }
    // The flash circle has left fade_edge at the flash's value, which is 1 by now if the flash is
    // full. Without working it out again from fade, the right side would turn black at once.
    draw_blend(gml::bm_subtract);
    set(self, VariableId::fade_edge, draw_edge(2 * get(self, VariableId::fade)));
    set(self, VariableId::fade, draw_edge(get(self, VariableId::fade)));
    draw_fade_overlay(self);
    draw_blend(gml::bm_normal);
}

void draw_grain_and_vignette(gml::GMLInstance* self, double W, double H)
{
    // New random offsets of up to 32 pixels left and up make the grain jump on each frame.
    draw_blend(gml::bm_subtract);
    set(self, VariableId::grain_y, -main_menu_random(32));
    set(self, VariableId::grain_x, -main_menu_random(32));
    gml::draw_sprite_tiled(Value(qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprFilmGrain)), Value(0),
                           Value(get(self, VariableId::grain_x)), Value(get(self, VariableId::grain_y)));
    // The rim's colour mix varies from 0.25 to 0.5 and the radius by up to 24, so the vignette
    // flickers. The black centre subtracts nothing and leaves the middle unchanged.
    const double t = 0.25 + main_menu_random(0.25);
    const double r = 0.76 * W + main_menu_random(24);
    gml::draw_circle_colour(Value(W / 2), Value(H / 2), Value(r), Value(kBlack), Value(merge_colour(kNavy, kAqua, t)),
                            Value(0));
    draw_blend(gml::bm_normal);
}

}  // namespace

void objMainMenu_Draw(gml::GMLInstance* self, gml::GMLInstance* other)
{
    const double W = main_menu_view_width(), H = main_menu_view_height();
    draw_composition(self, W, H);
    // The effects go over the composition but under the grain and vignette, which therefore also
    // cover the white of the flash.
    if (get(self, VariableId::chosen) == 0) draw_browsing(self);
    else draw_leaving(self, other);
    draw_grain_and_vignette(self, W, H);
}
