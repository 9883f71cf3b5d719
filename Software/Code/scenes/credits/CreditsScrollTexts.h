// The two texts of the scrolling credits ("#" breaks a line): the further
// credits of the normal game (103 lines) and the poem of the hard one (41
// lines); both end with "THE END".
#pragma once

namespace qwv2::cards {

const char* scroll_credits_text();
const char* scroll_poem_text();

}  // namespace qwv2::cards
