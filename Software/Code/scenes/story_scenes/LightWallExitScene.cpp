/*
 * Opens two doors while the player stands in a zone below a wall of coloured light, then walks the
 * player up out of the room. wall_open_doors turns the doors and lowers the music with the angle
 * of one of them, and sets ready once no door is left unopened. From the next step on
 * wall_walk_out changes the track, raises the volume again and moves the player until the credits
 * object can be told to start. Both share music_volume, so the doors have to leave it alone once
 * the walk begins. Draw is separate and advances dir for the light's motion.
 */
#include "Software/Code/scenes/story_scenes/LightWallExitScene.h"

#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/scenes/story_scenes/ExitSupport.h"
#include "Software/Code/scenes/story_scenes/PlayerFreeze.h"
#include "Software/Code/kit/sound/SceneMusic.h"
#include "Software/Code/scenes/story_scenes/SceneSupport.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// Packed colours (blue x 65536 + green x 256 + red).
constexpr double kWallBlack = 0.0;
constexpr double kWallDarkGrey = 4210752.0;
constexpr double kWallAqua = 16776960.0;
constexpr double kWallPurple = 8388736.0;
// The bars' base colours from the left: red, orange, yellow, lime, aqua,
// blue, fuchsia.
constexpr double kWallBarTints[] = {255.0, 4235519.0, 65535.0, 65280.0, 16776960.0, 16711680.0, 16711935.0};
constexpr double kWallBarWidth = 16.0;
// Seven bars of 16 pixels make 112.
constexpr double kWallWidth = kWallBarWidth * static_cast<double>(std::size(kWallBarTints));
constexpr double kWallPhaseStep = 4.0;

constexpr double kWallZoneBelow = 40.0;
constexpr double kWallZoneLeft = 288.0;
constexpr double kWallZoneRight = 352.0;
constexpr double kWallWalkFacing = 90.0;
constexpr double kWallWalkSpeed = 1.5;
constexpr double kWallLeftLine = -32.0;
constexpr double kWallFadeInStep = 0.005;
constexpr double kWallFlickerChance = 80.0;

// An exit door turning toward its open angle.
struct WallDoorRow {
    // openAngle is compared for equality later, so the turn has to land exactly on it.
    ObjectId door;
    double openAngle;
    bool fadesMusic;  // the 1835 door's angle sets the old music's volume
};
constexpr WallDoorRow kWallDoors[] = {{ObjectId::object_1835, 90.0, true}, {ObjectId::object_1836, 270.0, false}};

// Passes the scene as both self and other, since the callers have no second instance to give.
void wall_music_volume(GMLInstance* self, double fraction)
{
    Value volume(fraction), ignored;
    set_music_volume_relative(ignored.out(), self, self, volume);
}

// Runs in each step once ready is 1. The track change and the fade-in do not need a player; the
// walk and the camera do.
void wall_walk_out(GMLInstance* self)
{
    // scene_track makes the change happen once, when the doors have already brought the volume
    // down.
    if (get(self, VariableId::scene_track) == 0.0) {
        qwv2::story::change_track(self, "\\Ashfall.mp3");
        set(self, VariableId::scene_track, 1.0);
    }
    const double volume = get(self, VariableId::music_volume);
    // From 0 the volume needs about 200 steps of 0.005 to get back to 1.
    if (volume < 1.0) {
        set(self, VariableId::music_volume, volume + kWallFadeInStep);
        wall_music_volume(self, volume + kWallFadeInStep);
    }
    GMLInstance* player = qwv2::story::scene_player();
    if (player == nullptr) return;
    qwv2::story::freeze_player_facing(kWallWalkFacing);
    // The walk goes on from exactly -32 too: a player stopped on the line
    // would never be above it, and the level would never end.
    if (get(player, Builtin::y) >= kWallLeftLine) qwv2::story::move_player(player, 0.0, -kWallWalkSpeed);
    set(player, Builtin::image_index, get(player, Builtin::image_index) + 0.1);
    qwv2::story::add_to(player, VariableId::legs_index, 0.2);
    const double px = get(player, Builtin::x);
    const double py = get(player, Builtin::y);
    const double halfCamera = global_number(GlobalSlot::camera_height) / 2.0;
    // The followed height does not go above half the camera height: with a camera 200 high it
    // stays at y 100 while the player walks on upward.
    qwv2::player::camera_follow(self, px, py > halfCamera ? py : halfCamera);
    GMLInstance* restart = first_instance(ObjectId::objCreditsRoll);
    // py was read after the move, so the step that crosses the line also triggers this. The ready
    // test keeps it to one time.
    if (py < kWallLeftLine && restart != nullptr && get(restart, VariableId::ready) == 0.0) {
        set(restart, VariableId::ready, 1.0);
        if (GMLInstance* effect = first_instance(ObjectId::objRoomTrailEffect)) set(effect, VariableId::ready, 1.0);
    }
}

// Called for as long as the player is in the zone, which includes the first part of the walk out,
// so it must do no harm when the doors are already open.
void wall_open_doors(GMLInstance* self, GMLInstance* player)
{
    qwv2::story::freeze_player_facing(kWallWalkFacing);
    // Assumes that all doors are open; any door short of its angle puts it back to 0 below. With
    // no door in the room it stays 1 and the walk starts at once.
    set_global(GlobalSlot::pull_state, 1.0);
    for (const WallDoorRow& row : kWallDoors) {
        with_object(row.door, [&](GMLInstance* door) {
            const double angle = get(door, Builtin::image_angle);
            // Once the music door has reached 90 it skips this block. Otherwise it would set the
            // volume back to 0 in each step and undo the fade-in of wall_walk_out.
            if (!row.fadesMusic || angle < row.openAngle) {
                const double turned = angle_turn_towards(angle, row.openAngle, 1.0);
                set(door, Builtin::image_angle, turned);
                // The volume falls as the door opens: 0.5 at 45 degrees and 0 at 90.
                if (row.fadesMusic) {
                    set(self, VariableId::music_volume, 1.0 - turned / 90.0);
                    wall_music_volume(self, 1.0 - turned / 90.0);
                }
            }
            // A door that overlaps the player is made passable for that step, so that turning into
            // the player does not wedge the two together; it becomes solid again once they are
            // apart.
            const bool onPlayer =
                place_meeting_at(door, get(door, Builtin::x), get(door, Builtin::y), ObjectId::objPlayerParent);
            set(door, Builtin::solid, onPlayer ? 0.0 : 1.0);
            if (get(door, Builtin::image_angle) == row.openAngle) set(door, VariableId::started, 1.0);
            else set_global(GlobalSlot::pull_state, 0.0);
        });
    }
    if (global_number(GlobalSlot::pull_state) == 1.0) set(self, VariableId::ready, 1.0);
}

// The corner colours run top left, top right, bottom right, bottom left; both top corners share
// one colour, and the closing 0 asks for a filled shape.
void wall_rectangle(double x1, double y1, double x2, double y2, double top, double bottomRight, double bottomLeft)
{
    gml::draw_rectangle_colour(Value(x1), Value(y1), Value(x2), Value(y2), Value(top), Value(top), Value(bottomRight),
                               Value(bottomLeft), Value(0));
}

// A bar's glow colour: the tint drawn 35 % toward the swing colour and
// darkened by the wave at its angle.
double wall_glow(double tint, double swing, double wave)
{
    // The share of black lies between 0 and 0.35: the wave moves it from 0 to 0.3 and the random
    // part adds up to 0.05 as flicker.
    return merge_colour(merge_colour(tint, swing, 0.35), kWallBlack,
                        0.15 + gml::lengthdir_x(0.15, wave) + gml::random_real(0.05));
}

}  // namespace

void objLightWallExitScene_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::dir, 0.0);
    set(self, VariableId::music_volume, 1.0);
    set(self, VariableId::scene_track, 0.0);
    set(self, VariableId::ready, 0.0);
}

// The walk comes before the doors, so a ready set by the doors in this step takes effect in the
// next. y2 is not set by the create and has to hold a value by now.
void objLightWallExitScene_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, VariableId::ready) == 1.0) wall_walk_out(self);
    // Rounding gives 2 for values between 1.5 and 2.5, one unit out of 80, so the flicker comes in
    // about one step of 80.
    if (gml::round_real(gml::random_real(kWallFlickerChance)) == 2.0) {
        if (GMLInstance* flicker = first_instance(ObjectId::objDarkBackdrop))
            set(flicker, VariableId::flicker_trigger, 1.0);
    }
    GMLInstance* player = qwv2::story::scene_player();
    if (player == nullptr) return;
    const double px = get(player, Builtin::x);
    if (get(self, VariableId::y2) + kWallZoneBelow > get(player, Builtin::y) && px > kWallZoneLeft &&
        px < kWallZoneRight)
        wall_open_doors(self, player);
}

// Draws in additive mode, where black adds nothing: a corner coloured black fades out to whatever
// lies behind it.
void objLightWallExitScene_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double x1 = get(self, VariableId::x1);
    const double y1 = get(self, VariableId::y1);
    const double y2 = get(self, VariableId::y2);
    const double dir = get(self, VariableId::dir);
    set(self, VariableId::loop_index, 0.0);
    gml::draw_set_blend_mode(Value(1));
    // At a tenth of dir the colour moves 0.4 degrees a draw and needs 900 draws for a full swing;
    // at dir 0 the share is 1, which is purple.
    const double swing = merge_colour(kWallAqua, kWallPurple, 0.5 + gml::lengthdir_x(0.5, dir * 0.1));
    for (size_t bar = 0; bar < std::size(kWallBarTints); ++bar) {
        const double i = static_cast<double>(bar);
        const double tint = kWallBarTints[bar];
        set(self, VariableId::loop_index, i);
        set(self, VariableId::tint, tint);
        // The lower corners of a bar run a quarter turn apart and each bar is 20 degrees ahead of
        // the one to its left, so the brightness travels along the wall.
        const double glowA = wall_glow(tint, swing, dir + 20.0 * i);
        const double glowB = wall_glow(tint, swing, dir + 90.0 + 20.0 * i);
        set(self, VariableId::glow_colour_a, glowA);
        set(self, VariableId::glow_colour_b, glowB);
        const double left = x1 + kWallBarWidth * i;
        wall_rectangle(left, y1, left + kWallBarWidth, y2, kWallBlack, glowA, glowB);
        const double offset = gml::random_real(kWallBarWidth);
        set(self, VariableId::offset_x, offset);
        // The streak rises from y2 to somewhere between 0.4 and 0.7 of y2: with y2 at 200 it ends
        // between 80 and 140.
        const double top = y2 * (0.4 + gml::random_real(0.3));
        const double streak = merge_colour(glowA, kWallBlack, 0.7 + gml::random_real(0.1));
        gml::draw_line_colour(Value(left + offset), Value(y2), Value(left + offset), Value(top), Value(streak),
                              Value(kWallBlack));
        set(self, VariableId::loop_index, i + 1.0);
    }
    const double right = x1 + kWallWidth;
    // A grey haze in three joined pieces, fading in, even, and fading out. The heights are shares
    // of y2 alone: with y2 at 200 they are 60 to 110, 110 to 130 and 130 to 180.
    wall_rectangle(x1, y2 * 0.3, right, y2 * 0.55, kWallBlack, kWallDarkGrey, kWallDarkGrey);
    gml::draw_set_colour(Value(kWallDarkGrey));
    gml::draw_rectangle(Value(x1), Value(y2 * 0.55), Value(right), Value(y2 * 0.65), Value(0));
    gml::draw_rectangle_colour(Value(x1), Value(y2 * 0.65), Value(right), Value(y2 * 0.9), Value(kWallDarkGrey),
                               Value(kWallDarkGrey), Value(kWallBlack), Value(kWallBlack), Value(0));
    // Puts normal blending back so that later drawing is not added to the picture.
    gml::draw_set_blend_mode(Value(0));
    set(self, VariableId::dir, dir + kWallPhaseStep);
}

// A door blocks from the start; wall_open_doors later sets solid anew in each of its steps.
void light_wall_door_create(gml::GMLInstance* self, gml::GMLInstance*) { set(self, Builtin::solid, 1.0); }
