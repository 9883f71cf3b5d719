// What the two characters with a gun in each hand share, over the twins'
// table: the draw (glow, the aim and the opening and closing of the two guns
// with the right button and Shift, the choice between the armed pose with
// the guns together and the one with the guns spread, shadows, legs, the two
// guns and the body, and the per-frame countdowns), and the empty guns and
// the reload of the step, which gives 32 rounds after frame 10 and 64 after
// frame 13 of the reload animation (sound 16 each) and uses up one spare
// magazine at frame 16.
#pragma once

#include "catalogue/Resources.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::player {

struct TwinGuns {
    catalogue::SpriteId legs, armed, spread, gun, reload;
    // Distance of each gun from the body, to its side of the facing.
    double gunDistance;
    // Run after the legs sprite is chosen, before the pose's branch, and at
    // the end of every draw (null: nothing).
    void (*beforePose)(gml::GMLInstance* self);
    void (*overlay)(gml::GMLInstance* self);
};

// The two characters' rows.
extern const TwinGuns kAkimboGuns;
extern const TwinGuns kDualWieldGuns;

void draw_twin_guns(gml::GMLInstance* self, const TwinGuns& twin);

// With no rounds left in an armed pose (together or spread): true, and with
// a spare magazine the reload starts (frame 0, image_speed 0); without one
// nothing changes and the caller disposes of the guns.
enum class EmptyGuns { No, Reloading, Spent };
EmptyGuns twin_guns_empty(gml::GMLInstance* self, const TwinGuns& twin);
// While the reload pose is shown: the reload animation's step.
void twin_guns_reload_step(gml::GMLInstance* self, const TwinGuns& twin);

}  // namespace qwv2::player
