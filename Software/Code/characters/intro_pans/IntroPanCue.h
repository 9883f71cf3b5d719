// The cue the intro pan objects give when their part is done: the scene's
// title card (the first objSceneTitleCard) goes on to its closing phase.
// Without a title card the intro object finishes all the same.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::player {

// title_card_phase = 2 on the first title card, then the intro object's
// state = 1.
void cue_scene_title_card(gml::GMLInstance* intro);

}  // namespace qwv2::player
