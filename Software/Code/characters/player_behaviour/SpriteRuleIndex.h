// An index over a table of rules that each name a list of sprites: for a
// sprite, the rules to try, in the table's order. A rule's sprites are
// written as the indexes of their sprite constants and bound when the index
// is built (after the constants are bound at start-up); a constant the data
// lacks names no sprite. A rule that names no sprite is tried for every
// sprite. Only a whole sprite value can match a rule's sprite.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qwv2::player {

// A rule's sprite constants, ended by the first 0 (sprite 0 is never one).
constexpr int kRuleSpriteMax = 14;
using RuleSprites = std::array<int32_t, kRuleSpriteMax>;

class SpriteRuleIndex {
public:
    // One entry per rule, in the table's order.
    void Build(std::span<const RuleSprites* const> rules);
    template <class Rule>
    void Build(std::span<const Rule> rules, RuleSprites Rule::*sprites)
    {
        std::vector<const RuleSprites*> lists;
        lists.reserve(rules.size());
        for (const Rule& rule : rules) lists.push_back(&(rule.*sprites));
        Build(std::span<const RuleSprites* const>(lists));
    }
    // The rules to try for the sprite value, ascending.
    std::span<const uint16_t> Candidates(double sprite) const;

private:
    struct Entry {
        int32_t sprite;
        uint32_t begin;
        uint32_t end;
    };
    std::vector<Entry> entries_;
    std::vector<uint16_t> rules_;
    std::vector<uint16_t> anySprite_;
};

}  // namespace qwv2::player
