// The studio credit cards: a role caption over a row of names, drawn as six
// stacked text layers whose colours cycle, one card at a time.
// objStudioCardsFade fades and drifts its seven cards (the last one empty);
// objStudioCardsSlide slides its six cards' layers in from opposite sides
// and leaves the last one on screen.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objStudioCardsFade_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objStudioCardsFade_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
void objStudioCardsFade_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objStudioCardsSlide_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objStudioCardsSlide_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
void objStudioCardsSlide_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
