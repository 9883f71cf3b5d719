// The enemy palette's tables: per faction its name, its sprite and the
// object and starting figure of each of the seven kinds, the firearm and
// melee choices, and the kinds' behaviour texts; and the step to the next
// faction the level allows. Self is the editor.
#pragma once

#include <span>

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::editor {

inline constexpr int kEnemyKinds = 7;

struct EnemyCell {
    int object;
    int sprite;
};
struct WeaponChoice {
    int sprite;
    const char* name;
};
struct FactionPalette {
    const char* name;
    int sprite;
    EnemyCell kinds[kEnemyKinds];
    std::span<const WeaponChoice> guns;
    std::span<const WeaponChoice> melee;
};
struct KindBehaviour {
    const char* name;
    const char* description;
};

std::span<const FactionPalette> enemy_palette();
std::span<const KindBehaviour> kind_behaviours();

}  // namespace qwv2::editor

// Fills every table, allows faction 1 alone and selects it.
void editor_init_enemy_palette(gml::GMLInstance* self);
// Moves the faction to the nearest allowed one, forwards for direction 1
// and backwards otherwise; an allowed faction stays. When no faction is
// allowed the faction comes back to where it began.
void editor_step_faction(gml::GMLInstance* self, double direction);
