#include "Software/Code/scenes/cutscenes/BodyDragger.h"

#include "Software/Code/scenes/cutscenes/SceneTalk.h"
#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/state/music/RestartMusic.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/kit/paths/GridPaths.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kDraggerLegStep = 0.2;
constexpr double kDraggerPickUpStep = 0.2, kDraggerPickUpEnd = 11;
constexpr double kDraggerTurn = 10;
constexpr double kDraggerTargetX = 576, kDraggerTargetY = 208;
constexpr double kDraggerCountdown = 150;
constexpr double kDraggerClosingSlowdown = 14.5;
constexpr double kDraggerHold = 30;
constexpr double kDraggerDriftStep = 0.025, kDraggerDriftMost = 4;
constexpr double kDraggerOpenAngle = 180;
constexpr double kDraggerDropSpread = 8;

double dragger_sprite(SpriteId sprite) { return ToIndex(sprite); }
void dragger_add(GMLInstance* i, VariableId variable, double amount) { set(i, variable, get(i, variable) + amount); }
double dragger_towards(GMLInstance* from, GMLInstance* to)
{
    return gml::point_direction(get(from, Builtin::x), get(from, Builtin::y), get(to, Builtin::x), get(to, Builtin::y));
}
void dragger_music_level(GMLInstance* self, double fraction)
{
    Value level(fraction), ignored;
    set_music_volume_relative(ignored.out(), self, self, level.get());
}

void dragger_camera_and_music(GMLInstance* self)
{
    if (get(self, VariableId::end_countdown) > 0) {
        Value x(get(self, Builtin::x)), y(get(self, Builtin::y)), ignored;
        camera_follow_point(ignored.out(), self, self, x.get(), y.get());
        return;
    }
    if (get(self, VariableId::camera_drift) < kDraggerDriftMost)
        dragger_add(self, VariableId::camera_drift, kDraggerDriftStep);
    set_global(GlobalSlot::camera_top, global_number(GlobalSlot::camera_top) - get(self, VariableId::camera_drift));
    GMLInstance* game = first_instance(ObjectId::objGameController);
    const double angle = game == nullptr ? kDraggerOpenAngle : get(game, VariableId::transition_angle);
    double fraction = 1 - angle * (1 / kDraggerOpenAngle);
    if (fraction < 0) fraction = 0;
    if (fraction > 1) fraction = 1;
    set(self, VariableId::music_fraction, fraction);
    dragger_music_level(self, fraction);
}

void dragger_pick_up(GMLInstance* self, GMLInstance* body)
{
    if (get(self, Builtin::path_position) == 1) {
        Value ignored;
        gml::path_end(ignored.out(), self);
    }
    if (get(self, Builtin::path_index) > 0) {
        set(self, Builtin::sprite_index, dragger_sprite(SpriteId::sprite_1453));
        set(self, VariableId::body_angle, get(self, Builtin::direction));
        return;
    }
    set(self, Builtin::sprite_index, dragger_sprite(SpriteId::sprite_2591));
    if (body != nullptr)
        set(self, VariableId::body_angle,
            angle_turn_towards(get(self, VariableId::body_angle), dragger_towards(self, body), kDraggerTurn));
    if (get(self, Builtin::image_index) < kDraggerPickUpEnd)
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kDraggerPickUpStep);
    else set(self, VariableId::drag_state, 1);
}

void dragger_end_scene(GMLInstance* self, GMLInstance* other)
{
    achievement11_check(self, other);
    if (GMLInstance* game = first_instance(ObjectId::objGameController)) {
        set(game, VariableId::transition_closing, 1);
        set(game, VariableId::transition_to_room, 1);
        set(game, VariableId::transition_room, ToIndex(RoomId::room_67));
    }
    Value track(qwv2::progress::track_path("\\Ashfall.mp3")), ignored;
    music_change_track(ignored.out(), self, self, track.get());
    set_global(GlobalSlot::next_room, ToIndex(RoomId::room_286));
    dragger_music_level(self, 0);
    dragger_add(self, VariableId::end_countdown, -1);
}

void dragger_drag(GMLInstance* self, GMLInstance* other, GMLInstance* body)
{
    if (get(self, VariableId::end_countdown) > 0) dragger_add(self, VariableId::end_countdown, -1);
    else qwv2::dialogue::slow_screen_closing(kDraggerClosingSlowdown);
    if (get(self, VariableId::end_countdown) == 0) dragger_end_scene(self, other);
    if (body != nullptr) {
        set(self, VariableId::body_angle, dragger_towards(self, body));
        set(body, Builtin::image_angle, dragger_towards(body, self) - 180);
        // The player may be the body itself: the second direction is taken
        // after the first move.
        if (GMLInstance* player = first_instance(ObjectId::objPlayerParent)) {
            set(body, Builtin::x,
                get(self, Builtin::x) + gml::lengthdir_x(kDraggerHold, dragger_towards(self, player)));
            set(body, Builtin::y,
                get(self, Builtin::y) + gml::lengthdir_y(kDraggerHold, dragger_towards(self, player)));
        }
    }
    with_object(ObjectId::objDeadBody, [](GMLInstance* each) {
        if (!(gml::round_real(gml::random_real(1)) > 0)) return;
        const double dy = gml::random_real(kDraggerDropSpread);
        const double dx = gml::random_real(kDraggerDropSpread);
        const double drop =
            create(get(each, Builtin::x) - 4 + dx, get(each, Builtin::y) - 4 + dy, ObjectId::objTrailMark);
        if (GMLInstance* mark = instance_of(drop)) {
            set(mark, Builtin::sprite_index, dragger_sprite(SpriteId::sprite_3204));
            set(mark, Builtin::image_angle, get(each, Builtin::image_angle));
        }
    });
}

}  // namespace

void objBodyDragger_Create(GMLInstance* self, GMLInstance*)
{
    Value path;
    gml::path_add(path.out());
    set(self, VariableId::drag_path, path.Number());
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::body_angle, 0);
    set(self, VariableId::drag_state, 0);
    set(self, VariableId::anim_counter, 0);
    set(self, VariableId::end_countdown, kDraggerCountdown);
    set(self, VariableId::camera_drift, 0);
    set(self, VariableId::music_fraction, 0);
}

void objBodyDragger_Step(GMLInstance* self, GMLInstance* other)
{
    const double pathSpeed = get(self, Builtin::path_speed);
    dragger_add(self, VariableId::anim_counter, pathSpeed * kDraggerLegStep);
    if (get(self, Builtin::sprite_index) == dragger_sprite(SpriteId::sprite_1453))
        set(self, Builtin::image_index, get(self, Builtin::image_index) + pathSpeed * kDraggerLegStep);
    dragger_camera_and_music(self);
    GMLInstance* body = first_instance(ObjectId::objDeadBody);
    if (get(self, VariableId::drag_state) == 0) dragger_pick_up(self, body);
    if (get(self, VariableId::drag_state) == 1) {
        Value path(get(self, VariableId::drag_path)), x(kDraggerTargetX), y(kDraggerTargetY), ignored;
        grid_path_walk_to(ignored.out(), self, self, path.get(), x.get(), y.get());
        set(self, VariableId::drag_state, 2);
    }
    if (get(self, VariableId::drag_state) == 2) dragger_drag(self, other, body);
}

void objBodyDragger_Draw(GMLInstance* self, GMLInstance*)
{
    const double angle = get(self, VariableId::body_angle);
    qwv2::props::SpriteDraw legs = qwv2::props::self_sprite_draw(self);
    legs.sprite = dragger_sprite(SpriteId::sprite_76);
    legs.frame = get(self, VariableId::anim_counter);
    legs.angle = angle;
    qwv2::props::SpriteDraw body = qwv2::props::self_sprite_draw(self);
    body.angle = angle;
    for (const qwv2::props::SpriteDraw& layer : {legs, body}) {
        qwv2::props::SpriteDraw shadow = layer;
        shadow.x += 1;
        shadow.y += 1;
        shadow.colour = 0;
        shadow.alpha = 0.5;
        qwv2::props::draw_sprite_with(shadow);
        qwv2::props::draw_sprite_with(layer);
    }
}
