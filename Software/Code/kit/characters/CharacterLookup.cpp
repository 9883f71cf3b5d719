#include "Software/Code/kit/characters/CharacterLookup.h"

#include "catalogue/Objects.h"
#include "runekiln/lib/graphics/SpriteNameBuiltin.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;

struct CharacterPrefix {
    std::string_view prefix;
    ObjectId character;
};

// Tested in this order: the first prefix that begins the name decides, so
// the two longer fox prefixes come before "sprFox".
constexpr CharacterPrefix kCharacterPrefixes[] = {
    {"sprHog", ObjectId::objPlayerWithUseKey},      {"sprGnu", ObjectId::objPlayableGnu},
    {"sprLyn", ObjectId::objPlayableLyn},           {"sprNic", ObjectId::objAmmoPlayable},
    {"sprIbi", ObjectId::objPlayableIbi},           {"sprElk", ObjectId::objPlayableElk},
    {"sprCop", ObjectId::objPlayableCop},           {"sprVip", ObjectId::objPlayableVip},
    {"sprEnf", ObjectId::objPlayableEnf},           {"sprHei", ObjectId::objPlayableHeir},
    {"sprAut", ObjectId::objKillCountPlayable},     {"sprFoxPrison", ObjectId::objPlayableFoxPrison},
    {"sprFoxGuard", ObjectId::objPlayableFoxGuard}, {"sprFox", ObjectId::objPlayableFox},
};

// The killer's sprites by the class of death they deal.
constexpr double kRingBurstKillerSprite = 1572;
constexpr double kHeavyBladeSprites[] = {196, 3970, 1121, 1164, 1449, 2300, 2301, 3285, 3584, 3631};

}  // namespace

double character_from_name(std::string_view name)
{
    for (const CharacterPrefix& row : kCharacterPrefixes)
        if (name.starts_with(row.prefix)) return ToIndex(row.character);
    return ToIndex(ObjectId::objPlayerWithUseKey);
}

double character_from_sprite_name(double sprite)
{
    gml::script::Value index(sprite), name;
    gml::sprite_get_name(name.out(), index.get());
    return character_from_name(name.Text());
}

double death_class_from_sprite(double sprite)
{
    if (sprite == kRingBurstKillerSprite) return 5.0;
    for (double blade : kHeavyBladeSprites)
        if (sprite == blade) return 1.0;
    return 0.0;
}

gml::GMLValue* character_from_sprite_name(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*,
                                          const gml::GMLValue* sprite)
{
    return gml::value_init_real(result, character_from_sprite_name(gml::value_number(sprite)));
}

gml::GMLValue* death_class_from_sprite(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*,
                                       const gml::GMLValue* sprite)
{
    return gml::value_init_real(result, death_class_from_sprite(gml::value_number(sprite)));
}
