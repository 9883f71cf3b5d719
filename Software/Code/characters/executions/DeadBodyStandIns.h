// Least forms of the dead bodies of a playable character, until the dead
// bodies' own: each lies still in a random frame of its sprite and slides to
// a stop (friction 0.2); alarm 0 of objDeadBody and of the thrown body
// objPlayerDownedBody throws one burst of blood, alarm 1 of objDeadBody
// stops its animation. The death scripts set what they need after the
// create handler has run.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// objDeadBody also starts with timer 0 and timer_on 0.
void objDeadBody_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void dead_body_bleed(gml::GMLInstance* self, gml::GMLInstance* other);
// objPlayerDownedBody and objDeadBodyVariant.
void thrown_body_create(gml::GMLInstance* self, gml::GMLInstance* other);
