// The debris that falls from the ceiling when the building shakes: the
// emitter on the ceiling (objDebrisEmitter, object 2277) drops the pieces
// of a burst the tremor controller gives it (burst_left), one every 1 to 5
// steps within 2 pixels of itself; a piece (objFallingDebris, object 2276)
// falls from height 20 two units a step, drawn larger and pushed away from
// the view's centre by its height, scatters on landing, rolls to a stop
// (at once on objects 710 and 711) and stays. The first piece of a burst
// raises a ring of six dust puffs (object 1161) where it lands.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// burst_left = 0; burst_delay = 0; lead_piece = 1.
void debris_emitter_create(gml::GMLInstance* self, gml::GMLInstance* other);
// The delay counted down; else a piece of the burst dropped (it takes the
// emitter's lead_piece, which then goes to 0) and the next delay drawn
// (floor(random(5))); else, idle, lead_piece back to 1.
void debris_emitter_step(gml::GMLInstance* self, gml::GMLInstance* other);
// height = 20; a random angle; a random whole frame, still; landed = 0;
// alpha 0.2; lead_piece = 0.
void falling_debris_create(gml::GMLInstance* self, gml::GMLInstance* other);
// Falls 2 a step; on the floor, once: the dust ring of a lead piece, then
// depth 2 and a random scatter (speed below 2, friction 0.1). It turns by
// sign(hspeed) * 5 * speed, and a rolling piece stops on object 711 or 710.
void falling_debris_step(gml::GMLInstance* self, gml::GMLInstance* other);
// The perspective offset from the centre of view 0 by height, scale
// height * 0.03 + 0.9, grey; the alpha up by 0.1 a frame to 1.
void falling_debris_draw(gml::GMLInstance* self, gml::GMLInstance* other);
