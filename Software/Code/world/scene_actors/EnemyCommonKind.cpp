/*
 * Wraps the shared common-kind scripts with this object's own animation, contact and drawing.
 * Three plain functions take numbers and flags and return the angle, animation speed and sprite;
 * the events read the instance, call them and write the results back. The step runs the shared
 * behaviour last, between making the walls solid and passable, and the draw keeps draw_angle from
 * one call to the next.
 */
#include "Software/Code/world/scene_actors/EnemyCommonKind.h"

#include <cmath>

#include "Software/Code/characters/enemies/CommonKind.h"
#include "Software/Code/kit/gore/CharacterRunDown.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

constexpr double kPathAnimation = 0.3;

bool has_path(GMLInstance* self)
{
    Value found;
    gml::path_exists(found.out(), Value(get(self, Builtin::path_index)));
    return found.Number() != 0;
}

}  // namespace

namespace qwv2::level_objects {

double common_kind_draw_angle(double drawAngle, double direction, double alertState)
{
    if (alertState != 0) return direction;
    // Direction 100 rounds to 90, so a drawn angle of 0 goes to 10 first and reaches 90 after nine
    // steps.
    return angle_turn_towards(drawAngle, std::round(direction * (1.0 / 45)) * 45, 10);
}

double common_kind_animation(bool onPath, double imageSpeed, double speed)
{
    if (!onPath) return speed * 0.1;
    return imageSpeed < kPathAnimation ? kPathAnimation : imageSpeed;
}

double common_kind_sprite(double speed, bool restartScreen, bool overlayScreen)
{
    const bool running = speed > 1;
    double sprite = running ? ToIndex(SpriteId::sprite_1768) : ToIndex(SpriteId::sprite_1766);
    if (restartScreen) sprite = running ? ToIndex(SpriteId::sprite_3259) : ToIndex(SpriteId::sprite_3260);
    // Tested last, so this pair wins when both effect screens exist. A speed of exactly 1 still
    // counts as walking.
    if (overlayScreen) sprite = running ? ToIndex(SpriteId::sprite_3235) : ToIndex(SpriteId::sprite_3234);
    return sprite;
}

}  // namespace qwv2::level_objects

void enemy_common_kind_create(GMLInstance* self, GMLInstance*)
{
    common_kind_create(self);
    set(self, VariableId::draw_angle, 0.0);
}

void enemy_common_kind_step(GMLInstance* self, GMLInstance*)
{
    const double alert = get(self, VariableId::alert_state);
    // Adds 1 for any alert above 0, whatever its size. The value was read before the path end can
    // calm the enemy, so a search ending in this step still counts.
    set_global(GlobalSlot::alert_sum, global_number(GlobalSlot::alert_sum) + qwv2::props::sign_of(alert));
    // Each way out of the step has to make the walls passable again, the early return included.
    walls_make_solid();
    const bool onPath = has_path(self);
    set(self, Builtin::image_speed,
        qwv2::level_objects::common_kind_animation(onPath, get(self, Builtin::image_speed), get(self, Builtin::speed)));
    if (onPath && get(self, Builtin::path_position) == 1) {
        end_path(self);
        if (get(self, VariableId::alert_state) == 3) set(self, VariableId::alert_state, 0.0);
    }
    if (get(self, Builtin::speed) > 1 &&
        place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent)) {
        spawn_character_reaction(self);
        gml::instance_destroy(self);
        // The behaviour would reach the same player again and leave a
        // second body for one death: the removed enemy does no more.
        walls_make_passable();
        return;
    }
    common_kind_step(self);
    walls_make_passable();
}

void enemy_common_kind_draw(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::sprite_index,
        qwv2::level_objects::common_kind_sprite(get(self, Builtin::speed), exists(ObjectId::objDeathRestartController),
                                                exists(ObjectId::objBlendOverlayController)));
    // Storing the result lets the next draw go on turning from it; after an alert the turn starts
    // from the last alerted direction.
    const double angle = qwv2::level_objects::common_kind_draw_angle(
        get(self, VariableId::draw_angle), get(self, Builtin::direction), get(self, VariableId::alert_state));
    set(self, VariableId::draw_angle, angle);
    qwv2::props::SpriteDraw body = qwv2::props::self_sprite_draw(self);
    body.angle = angle;
    qwv2::props::draw_sprite_with_shadow(body);
}
