// Least form of the stream weapon's shot (objMouseGunShot, 326) until the
// gore subsystem completes it: made with no link (-1234), it turns its
// image toward the shot its stream_link names while that one exists, and
// ends itself 30 steps after it was made.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objMouseGunShot_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objMouseGunShot_Step(gml::GMLInstance* self, gml::GMLInstance* other);
