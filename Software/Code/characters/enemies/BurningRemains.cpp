/*
 * Plays out two burning figures. The trooper staggers about on a randomly changing turn, sheds
 * flames and bounces off walls until its alarm replaces it with a charred body. The burning body
 * lies still and counts bleed_timer down: its step sheds flames while the count lasts, and its
 * draw derives the fire, the scorch mark and the charring from the same count. Both shed their
 * flames through shed_flame and flame_moves, which have to be used as a pair, as the first leaves
 * the flame without a direction or speed.
 */
#include "Software/Code/characters/enemies/BurningRemains.h"

#include <algorithm>
#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/base/InstanceWrites.h"
#include "Software/Code/kit/paths/SightLines.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/VariableAccess.h"

namespace qwv2::burning {

namespace {

using namespace gml::script;
using catalogue::ObjectId;
using catalogue::VariableId;
namespace props = qwv2::props;

constexpr int32_t kCatchFireSound = 143;
constexpr double kUnderFlamesSprite = 1119;
constexpr double kCharredSprites[] = {1126, 1127, 1128};
constexpr double kFatBodySprite = 3873, kFatFireSprite = 3878;
constexpr double kVariantFireSprites[] = {3875, 3876, 3877};
constexpr double kScorchSprite = 2489;
// The count of bleed_timer at which the fire starts to die down; the fade formulas in the draw are
// scaled to 100 as well.
constexpr double kDyingDown = 100;
constexpr ObjectId kFlameFlicker = ObjectId::objFlameFlicker;
// The flame puff that shifts from orange toward red.
constexpr ObjectId kFlamePuff = ObjectId::objEmberSpark;

// Degrees added to the direction per step, from -8 to 8, so the trooper may curve either way.
double new_turn() { return 8.0 - gml::random_real(16.0); }

// A flame of the kind within spread of (x, y), moving at 0.5 + random(1);
// its direction is set by the caller.
GMLInstance* shed_flame(GMLInstance* self, ObjectId kind, double spread)
{
    // The draw covers twice the spread, starting one spread to the left and above: with spread 8
    // and x 100 the flame appears between 92 and 108.
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double id =
        create(x - spread + gml::random_real(spread * 2.0), y - spread + gml::random_real(spread * 2.0), kind);
    set(self, VariableId::spawned, id);
    return instance_of(id);
}

void flame_moves(GMLInstance* flame, double direction)
{
    // shed_flame passes on what instance_of finds, which may be null.
    if (flame == nullptr) return;
    set(flame, Builtin::direction, direction);
    set(flame, Builtin::speed, 0.5 + gml::random_real(1.0));
}

props::SpriteDraw drawn_as(const GMLInstance* self, double sprite, double frame, double angle, double alpha)
{
    return {.sprite = sprite,
            .frame = frame,
            .x = get(self, Builtin::x),
            .y = get(self, Builtin::y),
            .xscale = get(self, Builtin::image_xscale),
            .yscale = get(self, Builtin::image_yscale),
            .angle = angle,
            .colour = props::slot_number(self, gml::kVarImageBlend),
            .alpha = alpha};
}

}  // namespace

double burning_body_fire_sprite(double sprite, double variant)
{
    // The fat body has a single fire whatever its frame, so it is tested before the variants.
    if (sprite == kFatBodySprite) return kFatFireSprite;
    // The match is exact: frames 0, 1 and 2 have a fire, a frame of 1.5 gives -1 and no fire is
    // drawn.
    for (int32_t i = 0; i < 3; ++i)
        if (variant == i) return kVariantFireSprites[i];
    return -1;
}

}  // namespace qwv2::burning

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
namespace burning = qwv2::burning;
namespace props = qwv2::props;

void burning_trooper_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::turn_step, burning::new_turn());
    // The trooper burns for 100 to 200 steps before the alarm turns it into a body.
    props::set_alarm(self, 0, 100.0 + gml::random_real(100.0));
    set(self, Builtin::image_speed, 0.25);
    play_sound(burning::kCatchFireSound);
}

void burning_trooper_step(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::direction, get(self, Builtin::direction) + get(self, VariableId::turn_step));
    // Draws from about 1.5 to 2.5 round to 2, so the turn changes on roughly one step in twenty.
    // By the same reckoning the flicker below comes on one step in three and the puff on one in
    // two.
    if (qwv2::enemy_writes::round_half(gml::random_real(20.0)) == 2)
        set(self, VariableId::turn_step, burning::new_turn());
    if (qwv2::enemy_writes::round_half(gml::random_real(3.0)) == 2)
        burning::flame_moves(burning::shed_flame(self, burning::kFlameFlicker, 8.0), gml::random_real(360.0));
    if (qwv2::enemy_writes::round_half(gml::random_real(2.0)) == 1) {
        GMLInstance* puff = burning::shed_flame(self, burning::kFlamePuff, 8.0);
        const double x = get(self, Builtin::x), y = get(self, Builtin::y), heading = get(self, Builtin::direction);
        // Looks back at the trooper from a point 100 pixels ahead, which gives the direction
        // opposite to its heading: heading 0 yields 180. The puffs therefore trail behind it.
        burning::flame_moves(puff, gml::point_direction(x + gml::lengthdir_x(100.0, heading),
                                                        y + gml::lengthdir_y(100.0, heading), x, y));
    }
    // The free-place tests must see walls as solid, and the state is shared by the room, so it is
    // undone right after them.
    walls_make_solid();
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // Reversing one component reflects the heading: a trooper moving right and down into a wall on
    // its right goes on left and down.
    if (!place_free_at(self, x + gml::read_hspeed(self), y)) props::set_hspeed(self, -gml::read_hspeed(self));
    if (!place_free_at(self, x, y + gml::read_vspeed(self))) props::set_vspeed(self, -gml::read_vspeed(self));
    walls_make_passable();
}

void burning_trooper_alarm(GMLInstance* self, GMLInstance*)
{
    const double id = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objCharredBody);
    set(self, VariableId::spawned, id);
    // The cast cuts the draw to an index, so 1.8 picks the second sprite. The body takes the
    // trooper's direction as its angle because the trooper was drawn turned by its direction.
    if (GMLInstance* body = instance_of(id)) {
        set(body, Builtin::sprite_index, burning::kCharredSprites[static_cast<int32_t>(gml::random_real(3.0))]);
        set(body, Builtin::image_angle, get(self, Builtin::direction));
    }
    gml::instance_destroy(self);
}

void burning_trooper_draw(GMLInstance* self, GMLInstance*)
{
    const double frame = get(self, Builtin::image_index), heading = get(self, Builtin::direction);
    const double alpha = get(self, Builtin::image_alpha);
    // Drawn first so that the flames lie beneath the figure. The doubled frame runs them at twice
    // its pace, 0.5 frames a step against 0.25.
    props::draw_sprite_with(burning::drawn_as(self, burning::kUnderFlamesSprite, frame * 2.0, heading, alpha));
    props::draw_sprite_with(burning::drawn_as(self, get(self, Builtin::sprite_index), frame, heading, alpha));
}

// The frame is held because it tells the draw which fire belongs to this body. facing turns the
// scorch mark alone, not the body.
void burning_body_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::bleed_timer, 100.0 + gml::random_real(100.0));
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::facing, gml::random_real(360.0));
}

void burning_body_step(GMLInstance* self, GMLInstance*)
{
    const double timer = get(self, VariableId::bleed_timer);
    // The starting value has a fraction, so the count can end a little below zero; hence the test
    // for 0 or less.
    if (timer <= 0) return;
    // Directions from 100 to 120 degrees send the flames up the screen and slightly to the left.
    if (qwv2::enemy_writes::round_half(gml::random_real(3.0)) == 2)
        burning::flame_moves(burning::shed_flame(self, burning::kFlameFlicker, 16.0), 100.0 + gml::random_real(20.0));
    if (qwv2::enemy_writes::round_half(gml::random_real(2.0)) == 1)
        burning::flame_moves(burning::shed_flame(self, burning::kFlamePuff, 16.0), 100.0 + gml::random_real(20.0));
    set(self, VariableId::bleed_timer, timer - 1.0);
}

void burning_body_draw(GMLInstance* self, GMLInstance*)
{
    const double timer = get(self, VariableId::bleed_timer);
    const double sprite = get(self, Builtin::sprite_index), angle = get(self, Builtin::image_angle);
    const double fire = burning::burning_body_fire_sprite(sprite, get(self, Builtin::image_index));
    // A body without a matching fire sprite draws no flames, but its scorch mark and charred
    // sprite still appear.
    auto drawFire = [&](double frame, double alpha) {
        if (fire >= 0) props::draw_sprite_with(burning::drawn_as(self, fire, frame, angle, alpha));
    };
    // Above 100 the fire stands in for the body at frame 0, and the body's own sprite is not
    // drawn.
    if (timer > burning::kDyingDown) {
        drawFire(0.0, get(self, Builtin::image_alpha));
        return;
    }
    // Rises as the count falls: timer 100 gives 0, 60 gives 0.4 and 0 gives 1.
    double fade = 1.0 - timer * 0.01;
    set(self, VariableId::fade_alpha, fade);
    if (fade > 0)
        props::draw_sprite_with(
            burning::drawn_as(self, burning::kScorchSprite, 0.0, get(self, VariableId::facing), fade));
    set(self, VariableId::fade_alpha, std::min(timer * 0.1, 1.0));
    // The fire stays opaque down to timer 10 and then fades, 0.4 at timer 4. Its frame moves on
    // meanwhile, (100 - 60) * 0.15 = 6 at timer 60.
    drawFire((burning::kDyingDown - timer) * 0.15, get(self, VariableId::fade_alpha));
    // fade_alpha held the fire's alpha in between and now takes the body's. The body comes last,
    // so it emerges over the scorch mark and the fire.
    fade = 1.0 - timer * 0.01;
    set(self, VariableId::fade_alpha, fade);
    if (fade > 0)
        props::draw_sprite_with(burning::drawn_as(self, sprite, get(self, Builtin::image_index), angle, fade));
}
