// What the scenes read of the dialogue on screen: whether the first line of
// the line pair shown (the dialogue controller's dialogue_line1 at its
// selection) is a given text.
#pragma once

namespace qwv2::story {

// False without a dialogue controller, or when the element is missing or
// not a text.
bool dialogue_first_line_is(const char* text);

}  // namespace qwv2::story
