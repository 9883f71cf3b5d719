#include "Software/Code/characters/player_behaviour/SpriteRuleIndex.h"

#include <algorithm>
#include <utility>

#include "Software/Code/state/tables/SpriteTables.h"

namespace qwv2::player {

void SpriteRuleIndex::Build(std::span<const RuleSprites* const> rules)
{
    entries_.clear();
    rules_.clear();
    anySprite_.clear();
    std::vector<std::pair<int32_t, uint16_t>> named;
    for (size_t r = 0; r < rules.size(); ++r) {
        const RuleSprites& sprites = *rules[r];
        if (sprites[0] == 0) anySprite_.push_back(static_cast<uint16_t>(r));
        for (int32_t constant : sprites) {
            if (constant == 0) break;
            int32_t sprite = 0;
            if (bound_sprite(constant, sprite)) named.emplace_back(sprite, static_cast<uint16_t>(r));
        }
    }
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end()), named.end());
    for (size_t i = 0; i < named.size();) {
        size_t j = i;
        std::vector<uint16_t> list = anySprite_;
        while (j < named.size() && named[j].first == named[i].first) list.push_back(named[j++].second);
        std::sort(list.begin(), list.end());
        const auto begin = static_cast<uint32_t>(rules_.size());
        rules_.insert(rules_.end(), list.begin(), list.end());
        entries_.push_back({named[i].first, begin, static_cast<uint32_t>(rules_.size())});
        i = j;
    }
}

std::span<const uint16_t> SpriteRuleIndex::Candidates(double sprite) const
{
    if (sprite > -2147483649.0 && sprite < 2147483648.0) {
        const auto key = static_cast<int32_t>(sprite);
        if (key == sprite) {
            auto at = std::lower_bound(entries_.begin(), entries_.end(), key,
                                       [](const Entry& e, int32_t k) { return e.sprite < k; });
            if (at != entries_.end() && at->sprite == key)
                return std::span<const uint16_t>(rules_.data() + at->begin, at->end - at->begin);
        }
    }
    return anySprite_;
}

}  // namespace qwv2::player
