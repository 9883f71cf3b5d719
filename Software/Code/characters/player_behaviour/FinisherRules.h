// The rule form of the finisher tables: a rule holds when the player's pose
// is one of its poses (any pose when it names none), the player's object is
// its object (0: any), the finisher's object and victim_sprite are its own
// (0 or an empty list: any), and the body's sprite is one of its bodies
// (an empty list: any). Its result is its first value, or by a choice on
// the player's special_count, ammo or play_style, the first or the second.
#pragma once

#include <array>
#include <cstdint>

#include "Software/Code/characters/player_behaviour/SpriteRuleIndex.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::player {

enum class Choice : uint8_t {
    One,
    SpecialCountBelow2,  // first while P's special_count < 2 (a text: the second)
    AmmoAbove0,          // first while P's ammo > 0
    PlayStyle1,          // first while P's play_style equals 1
};

struct FinisherRule {
    RuleSprites poses;
    int32_t player = 0;
    int32_t finisher = 0;
    std::array<int32_t, 2> victims = {};
    std::array<int32_t, 2> bodies = {};
    Choice choice = Choice::One;
    int32_t first = 0;
    int32_t second = 0;
    int32_t sound = 0;
};

// Whether the choice takes the first value for the player.
bool choice_first(Choice choice, gml::GMLInstance* player);
// Whether the sprite is one of the list's (0-ended) bound sprites; an empty
// list holds for any sprite.
bool sprite_in(double sprite, const int32_t* list, size_t size);
bool rule_holds(const FinisherRule& rule, gml::GMLInstance* player, double bodySprite, gml::GMLInstance* finisher);
double rule_result(const FinisherRule& rule, gml::GMLInstance* player);

}  // namespace qwv2::player
