// objWeaponFetchActor (object 1546): the actor of the weapon-fetch scene.
// Once the player is in the room it walks in beside its companion, turns to
// face down and waits with a bobbing prompt; addressed by the player below
// it, it tosses an item aside, stops the music, freezes the player and
// plays its animation with the companion, then walks to the nearest fetched
// weapon, takes it ("\VenomDrip.mp3", character 3), leaves along a grid path
// toward the top of the room and, once the companion shows its last sprite,
// gives the player control back and sets the marked enemies chasing.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objWeaponFetchActor_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The states in order; a player, companion or weapon the room lacks skips
// what reads it.
void objWeaponFetchActor_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Legs and body, each after its shadow, and the prompt while it waits.
void objWeaponFetchActor_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The address: in state 3, with the player touching the mask moved 8
// pixels down.
void objWeaponFetchActor_GlobalLeftPress(gml::GMLInstance* self, gml::GMLInstance* other);
