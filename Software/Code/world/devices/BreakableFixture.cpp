/*
 * Runs a prop that breaks once and then stays as a wreck. The sprite is its only state: the step
 * event tests for hits until fixture_break swaps in the broken sprite, and from then on the draw
 * event plays the break frames. The overlay made by the break plays its own frames through the
 * same helper.
 */
#include "Software/Code/world/devices/BreakableFixture.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/world/devices/DeviceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using qwv2::props::SpriteDraw;

constexpr double kFixtureBroken = ToIndex(SpriteId::sprite_1974);
constexpr double kFixtureOverlayPlayed = ToIndex(SpriteId::sprite_1972);
constexpr double kFixtureLastFrame = 8;
constexpr double kFixtureFramePerDraw = 0.2;
// At the rows' step of 1 px this gives one chip per pixel, from -21 to 20, so the count and the
// row starts have to change together.
constexpr int kFixtureChips = 42;

// The chips leave 8 px in front of the origin, along a line across the
// facing from 21 px on one side to 20 on the other.
constexpr qwv2::devices::ChipRow kFixtureChipRows[] = {
    {0, 8, -21, 0, 1, -64, 0},
    {90, -21, -8, 1, 0, 0, 64},
    {180, -8, -21, 0, 1, 64, 0},
    {270, -21, 8, 1, 0, 0, -64},
};

// Must run once per fixture; setting the broken sprite is what keeps the step from calling it
// again. The frame goes to 0 and image_speed to 0 because the draw event advances the break by
// itself.
void fixture_break(GMLInstance* self)
{
    const double overlay = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objFixtureBreakOverlay);
    set(self, VariableId::spawned, overlay);
    set_image_angle(overlay, get(self, Builtin::image_angle));
    play_sound(static_cast<int32_t>(choose(ToIndex(SoundId::sound_91), ToIndex(SoundId::sound_92))));
    play_sound(ToIndex(SoundId::sound_99));
    set(self, Builtin::sprite_index, kFixtureBroken);
    set(self, Builtin::image_index, 0.0);
    set(self, Builtin::image_speed, 0.0);
    // Each row's origin point lies 64 px behind the fixture, so the chips fan out gently: at angle
    // 0 the first flies from (-64, 0) through (8, -21), about 16 degrees above straight right.
    qwv2::devices::throw_chip_row(self, kFixtureChipRows, kFixtureChips);
}

// One draw's advance of a break animation played by hand.
void fixture_advance_break_frame(GMLInstance* self, double played)
{
    const double frame = get(self, Builtin::image_index);
    // The sprite test leaves an intact fixture's normal animation alone. From 0 the break takes
    // about 40 draws and then holds its last frame.
    if (get(self, Builtin::sprite_index) == played && frame < kFixtureLastFrame)
        set(self, Builtin::image_index, frame + kFixtureFramePerDraw);
}

}  // namespace

void breakable_fixture_step(GMLInstance* self, GMLInstance*)
{
    // Without this a projectile lying over the wreck would set off the break, with its sounds and
    // chips, on each step.
    if (get(self, Builtin::sprite_index) == kFixtureBroken) return;
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    if (place_meeting_at(self, x, y, ObjectId::objPlayerBullet) ||
        place_meeting_at(self, x, y, ObjectId::objEnemyBullet)) {
        fixture_break(self);
        return;
    }
    if (qwv2::devices::striking_player(self) != nullptr) fixture_break(self);
}

void breakable_fixture_draw(GMLInstance* self, GMLInstance*)
{
    const SpriteDraw own = qwv2::props::self_sprite_draw(self);
    // The shadow goes first so that the fixture covers it, and the frame advances last so that
    // frame 0 of the break is shown.
    qwv2::props::draw_sprite_with(qwv2::props::in_shadow(own));
    qwv2::props::draw_sprite_with(own);
    fixture_advance_break_frame(self, kFixtureBroken);
}

void fixture_overlay_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_sprite_with(qwv2::props::self_sprite_draw(self));
    fixture_advance_break_frame(self, kFixtureOverlayPlayed);
}
