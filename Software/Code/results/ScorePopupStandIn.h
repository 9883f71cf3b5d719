// Least form of the score pop-up (objComboScorePopup, 304) until the
// results subsystem completes it: it shows its popup_text where it was made
// for 40 steps, then is gone.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objComboScorePopup_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objComboScorePopup_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
void objComboScorePopup_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
