/*
 * Draws an instance twice, first as a dark shifted copy and then as itself. Both public handlers
 * pass their offset to one helper, which builds the pair with shadowed_draws, asks sprite_drawable
 * about the sprite and then submits the draws back to front.
 */
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"

#include "runekiln/lib/core/RuntimeNotices.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "runekiln/lib/script/ScriptAccess.h"

#include <cstdio>

namespace qwv2::props {

namespace {

constexpr double kShadowAlpha = 0.5;

// The notice of an object whose sprite is missing, keyed by the object.
constexpr const char* kMissingSpriteNotice = "missing sprite";

}  // namespace

ShadowedDraws shadowed_draws(const gml::GMLInstance* self, double dx, double dy)
{
    // Both copies start from the same state, so frame, scales and angle agree. With offset (2, 3),
    // an instance at (10, 20) casts its shadow at (12, 23).
    ShadowedDraws draws{.shadow = self_sprite_draw(self), .own = self_sprite_draw(self)};
    draws.shadow.x += dx;
    draws.shadow.y += dy;
    draws.shadow.colour = 0.0;
    draws.shadow.alpha = kShadowAlpha;
    return draws;
}

bool sprite_drawable(const gml::GMLInstance* self, double sprite)
{
    // Tested before the lookup, so an instance without a sprite never reaches the notice below.
    if (sprite < 0.0) return false;
    const gml::SpriteManager* sprites = gml::SpriteManager::Instance();
    if (sprites == nullptr || sprites->SpriteExists(static_cast<int32_t>(sprite))) return true;
    const auto object = static_cast<int32_t>(gml::script::get(self, gml::script::Builtin::object_index));
    if (gml::first_notice(kMissingSpriteNotice, object))
        std::fprintf(stderr, "object %d: sprite %d is missing from the data; its instances draw nothing\n", object,
                     static_cast<int32_t>(sprite));
    return false;
}

}  // namespace qwv2::props

namespace {

void draw_shadowed(gml::GMLInstance* self, double dx, double dy)
{
    const qwv2::props::ShadowedDraws draws = qwv2::props::shadowed_draws(self, dx, dy);
    // One test serves both draws, since they carry the same sprite. The shadow must then go first,
    // or it would cover the sprite.
    if (!qwv2::props::sprite_drawable(self, draws.own.sprite)) return;
    qwv2::props::draw_sprite_with(draws.shadow);
    qwv2::props::draw_sprite_with(draws.own);
}

}  // namespace

void draw_self_shadowed_handler(gml::GMLInstance* self, gml::GMLInstance*) { draw_shadowed(self, 1.0, 1.0); }
void draw_door_shadowed_handler(gml::GMLInstance* self, gml::GMLInstance*) { draw_shadowed(self, 2.0, 3.0); }
