// The pages of the closing credit cards: heading and names texts by page
// ("#" breaks a line).
#pragma once

#include <span>

namespace qwv2::cards {

struct CreditPage {
    const char* heading;
    const char* names;
};

std::span<const CreditPage> engine_card_pages();
std::span<const CreditPage> authors_card_pages();
std::span<const CreditPage> publisher_card_pages();
std::span<const CreditPage> music_card_pages();
std::span<const CreditPage> extra_card_pages();
std::span<const CreditPage> thanks_card_pages();

}  // namespace qwv2::cards
