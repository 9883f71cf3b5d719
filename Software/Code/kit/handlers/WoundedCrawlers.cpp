/*
 * Moves two kinds of wounded crawlers and handles the Space press that ends each of them. Both
 * creep by the shared crawl helper during certain animation frames, turn when the spot ahead is
 * blocked and count crawl_time down to a stop. The shot crawler steers by image_angle, the
 * finishable one by direction. The finishable crawler's Space handler builds a finisher from the
 * player's and crawler's state, and only then removes the two.
 */
#include "Software/Code/kit/handlers/WoundedCrawlers.h"

#include <cstdint>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/CharacterChecks.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/kit/characters/PlayerReplacement.h"
#include "Software/Code/kit/choices/ObjectChoices.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "Software/Code/state/tables/WeaponDropTable.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kCrawlStep = 0.5;
constexpr double kCrawlLook = 8;
constexpr double kShotCrawlTime = 120;
constexpr double kShotTurn = 10;
constexpr double kFinishableTurn = 8;
constexpr double kTrailSprite = 3204;

double ahead_x(GMLInstance* self, double d, double angle) { return get(self, Builtin::x) + d * cosd(angle); }
// Screen y grows downward, so the sine is subtracted: angle 90 with d 8 gives a point 8 pixels
// higher on the screen.
double ahead_y(GMLInstance* self, double d, double angle) { return get(self, Builtin::y) - d * sind(angle); }

// Half a pixel along the angle, each axis only where it is free.
void crawl(GMLInstance* self, double angle)
{
    const double nx = ahead_x(self, kCrawlStep, angle);
    if (place_free_at(self, nx, get(self, Builtin::y))) set(self, Builtin::x, nx);
    // The y move is tested from the x just reached, not from the old one. With one axis blocked
    // the other can still move, so a crawler slides along a wall instead of sticking to it.
    const double ny = ahead_y(self, kCrawlStep, angle);
    if (place_free_at(self, get(self, Builtin::x), ny)) set(self, Builtin::y, ny);
}

// Looks 8 pixels ahead, sixteen crawl steps of 0.5, so the turn starts well before contact.
bool blocked_ahead(GMLInstance* self, double angle)
{
    return !place_free_at(self, ahead_x(self, kCrawlLook, angle), ahead_y(self, kCrawlLook, angle));
}

// Compares the exact object index, so a child of the object does not match, and a null player
// matches nothing.
bool is_character(GMLInstance* player, ObjectId object)
{
    return player != nullptr && get(player, Builtin::object_index) == ToIndex(object);
}

}  // namespace

void objShotCrawler_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::bled, 0.0);
    qwv2::props::set_alarm(self, 1, 15.0);
    set(self, VariableId::crawl_time, kShotCrawlTime);
}

// A blocked crawler turns 10 degrees every step until the way ahead is free, before it tries to
// move. It advances only in the frames between 2 and 4 and after 7, which makes the motion come in
// pulls.
void objShotCrawler_Step(GMLInstance* self, GMLInstance*)
{
    if (blocked_ahead(self, get(self, Builtin::image_angle)))
        set(self, Builtin::image_angle, get(self, Builtin::image_angle) + kShotTurn);
    const double frame = get(self, Builtin::image_index);
    if ((frame > 2 && frame < 4) || frame > 7) crawl(self, get(self, Builtin::image_angle));
    // When the time is up, the animation is halted only at a step that finds the frame below 3; a
    // cycle further on plays until it wraps round.
    if (get(self, VariableId::crawl_time) > 0.0)
        set(self, VariableId::crawl_time, get(self, VariableId::crawl_time) - 1.0);
    else if (get(self, Builtin::image_index) < 3.0) set(self, Builtin::image_speed, 0.0);
}

void objShotCrawler_KeyPressSpace(GMLInstance* self, GMLInstance* other)
{
    // Either kind of enemy still present makes the key do nothing; the crawler itself is
    // unchanged, so Space can be pressed again later.
    if (exists(ObjectId::objEnemyDowned) || exists(ObjectId::objGridEnemy)) return;
    Value ignored;
    player_replace_at_caller(ignored.out(), self, other);
}

// Directions run from dir - 45 to dir + 45, so a body at angle 90 throws between 45 and 135.
// new_inst is overwritten by every create and ends up holding the last decal.
void bleed_burst(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::dir, get(self, Builtin::image_angle));
    const double x = get(self, Builtin::x), y = get(self, Builtin::y), dir = get(self, VariableId::dir);
    for (int32_t i = 0; i < 4; ++i) {
        const double id = create(x, y, ObjectId::objHitParticle);
        set(self, VariableId::new_inst, id);
        if (GMLInstance* p = instance_of(id)) {
            set(p, Builtin::direction, dir - 45.0 + gml::random_real(90.0));
            set(p, Builtin::speed, 2.0 + gml::random_real(2.0));
        }
    }
    // Sprays leave faster than the particles, 3 to 6 against 2 to 4, and are also rotated to face
    // the way they fly.
    for (int32_t i = 0; i < 9; ++i) {
        const double id = create(x, y, ObjectId::objHitSpray);
        set(self, VariableId::new_inst, id);
        if (GMLInstance* s = instance_of(id)) {
            set(s, Builtin::direction, dir - 45.0 + gml::random_real(90.0));
            set(s, Builtin::speed, 3.0 + gml::random_real(3.0));
            set(s, Builtin::image_angle, get(s, Builtin::direction));
        }
    }
    for (int32_t i = 0; i < 3; ++i) {
        // dy is drawn before dx; swapping the two lines would give each axis the other's random
        // number.
        const double dy = -12.0 + gml::random_real(24.0);
        const double dx = -12.0 + gml::random_real(24.0);
        set(self, VariableId::new_inst, create(x + dx, y + dy, ObjectId::objHitDecal));
    }
}

void objFinishableCrawler_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.15);
    qwv2::props::set_friction(self, 0.15);
    set(self, VariableId::crawl_time, 160.0 + gml::random_real(100.0));
}

// Walls are solid only between walls_make_solid and walls_make_passable, and every free-place test
// of the step lies between them. A return added inside that stretch would leave the walls solid
// for whatever runs next.
void objFinishableCrawler_Step(GMLInstance* self, GMLInstance*)
{
    walls_make_solid();
    const double frame = get(self, Builtin::image_index);
    // Three pulls per animation cycle; in the frames between them the body stays where it is.
    const bool crawling = (frame > 0 && frame < 3) || (frame > 5 && frame < 10) || frame > 12;
    if (get(self, Builtin::image_speed) > 0.0 && crawling) {
        // It crawls first and turns after, so a new direction takes effect in the next step.
        crawl(self, get(self, Builtin::direction));
        if (blocked_ahead(self, get(self, Builtin::direction)))
            set(self, Builtin::direction, get(self, Builtin::direction) + kFinishableTurn);
        // True for draws from 1 up to 2 out of 3, so about one crawling step in three leaves a
        // mark, up to 4 pixels off on each axis.
        if (gml::floor_real(gml::random_real(3.0)) == 1.0) {
            const double dy = -4.0 + gml::random_real(8.0);
            const double dx = -4.0 + gml::random_real(8.0);
            const double id = create(get(self, Builtin::x) + dx, get(self, Builtin::y) + dy, ObjectId::objTrailMark);
            set(self, VariableId::new_inst, id);
            if (GMLInstance* mark = instance_of(id)) {
                set(mark, Builtin::sprite_index, kTrailSprite);
                set(mark, Builtin::image_angle, get(self, Builtin::image_angle));
            }
        }
    }
    walls_make_passable();
    // The time starts with a random fraction and can pass zero without ever equalling it, so the
    // test has to be > 0.0.
    if (get(self, VariableId::crawl_time) > 0.0) {
        set(self, VariableId::crawl_time, get(self, VariableId::crawl_time) - 1.0);
        return;
    }
    // image_speed doubles as the "not yet stopped" flag. It is set to 0 right after the pool is
    // made, so later steps neither add another pool nor crawl again.
    if (get(self, Builtin::image_speed) > 0.0) {
        const double d = get(self, Builtin::direction);
        set(self, VariableId::new_inst, create(ahead_x(self, 8, d), ahead_y(self, 8, d), ObjectId::objBloodPool));
    }
    set(self, Builtin::image_speed, 0.0);
}

// The refusals come before the scale is touched, so every path that triples the mask also reaches
// the lines that put it back to 1. A press out of reach changes nothing else.
void objFinishableCrawler_KeyPressSpace(GMLInstance* self, GMLInstance*)
{
    if (!(get(self, VariableId::crawl_time) > 0.0) || !player_exists() || exists(ObjectId::objDialogueController))
        return;
    set(self, Builtin::image_xscale, 3.0);
    set(self, Builtin::image_yscale, 3.0);
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player != nullptr &&
        place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent)) {
        const bool keeps =
            is_character(player, ObjectId::objPlayerGunner) || is_character(player, ObjectId::objPlayerWithPartner);
        // Runs over every player instance, though the character is judged from the first one
        // alone. The two kept characters are marked bumped; for the others spawn_items_for_sprite
        // is called while the player still exists.
        with_object(ObjectId::objPlayerParent, [keeps](GMLInstance* each) {
            if (keeps) set(each, VariableId::bumped, 1.0);
            else spawn_items_for_sprite(each);
        });
        set(self, VariableId::overlay_on, is_character(player, ObjectId::objRushPlayer) ? 1.0 : 0.0);
        set(self, VariableId::room_overlay_on,
            is_character(player, ObjectId::objDualWieldPlayer) && get(player, VariableId::char_state) == 3.0 ? 1.0
                                                                                                             : 0.0);
        Value object;
        player_variant_object(object.out(), self, player);
        // The finisher appears at the crawler's place, not the player's; the player's position is
        // handed over separately in start_x and start_y.
        const double id = create(get(self, Builtin::x), get(self, Builtin::y), static_cast<int32_t>(object.Number()));
        set(self, VariableId::new_inst, id);
        if (GMLInstance* finisher = instance_of(id)) {
            if (is_character(player, ObjectId::objPlayerGunDiscarder))
                set(finisher, VariableId::pc_count, get(player, VariableId::pc_count));
            set(finisher, VariableId::kept_sprite, get(player, Builtin::sprite_index));
            // The finisher's pose by the character in play; the victim's by
            // the crawler's own sprite and the character.
            Value sprite, victim;
            character_pose_sprite(sprite.out(), self, player);
            // An undefined result leaves the sprite the finisher was created with; the victim's
            // body_sprite below follows the same rule.
            if (!sprite.Undefined()) set(finisher, Builtin::sprite_index, sprite.Number());
            character_pose_sprite_b(victim.out(), self, player);
            if (!victim.Undefined()) set(finisher, VariableId::body_sprite, victim.Number());
            set(finisher, Builtin::image_angle, get(self, Builtin::direction));
            set(finisher, Builtin::direction, get(self, Builtin::direction));
            set(finisher, VariableId::start_x, get(player, Builtin::x));
            set(finisher, VariableId::start_y, get(player, Builtin::y));
            // The executions draw their overlays by these two.
            set(finisher, VariableId::draw_overlay, get(self, VariableId::overlay_on));
            set(finisher, VariableId::draw_room_overlay, get(self, VariableId::room_overlay_on));
            set(finisher, VariableId::strikes_left, 0.0);
        }
        // Has to follow the copying above, which still reads the player. Instances whose object
        // has objPlayerVariantParent as parent are marked bumped and stay; the rest are destroyed.
        with_object(ObjectId::objPlayerParent, [](GMLInstance* each) {
            const int32_t object = static_cast<int32_t>(get(each, Builtin::object_index));
            if (object_parent(object) == ToIndex(ObjectId::objPlayerVariantParent)) set(each, VariableId::bumped, 1.0);
            else gml::instance_destroy(each);
        });
        gml::instance_destroy(self);
    }
    set(self, Builtin::image_xscale, 1.0);
    set(self, Builtin::image_yscale, 1.0);
}
