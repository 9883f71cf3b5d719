// The loadout screen (objLoadoutScreen): the choice of one of three
// loadouts for the loadout character, each a display name with a perk
// caption. The click saves the choice and starts the level timer; the
// character plays its confirmation and takes the loadout's outfit. A
// restart from the checkpoint applies the saved loadout without asking.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objLoadoutScreen_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objLoadoutScreen_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objLoadoutScreen_LeftPress(gml::GMLInstance* self, gml::GMLInstance* other);
