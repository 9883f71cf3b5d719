// The score pop-up (objComboScorePopup, 304), which is also the combo
// counter: each one made counts a hit into the running combo (the global
// combo) and restarts its 180-step window; it shows its popup_text for 39
// steps as a stack of coloured copies that grows upward, flashes and thins
// out, drawn into a 128 x 128 surface of its own, then removes itself.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objComboScorePopup_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objComboScorePopup_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objComboScorePopup_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objComboScorePopup_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);
