// The dialogue feature's side of the story-scene characters' conversation
// runner (Software/Code/kit/characters/SceneConversation.h): whether the
// current room's content holds a dialogue number (an entry of that number
// in a block of the room in any of the six content tables, its guard
// holding), and dialogue_start run by the caller.
#pragma once

#include "Software/Code/kit/characters/SceneConversation.h"

namespace qwv2::dialogue {

bool room_has_dialogue(int32_t room, double number);
const characters::DialogueService& scene_dialogue_service();

}  // namespace qwv2::dialogue
