// What the executions' strikes and ends make, in the exact order of their
// random draws: the strike burst (blood spurts jittered around a point
// ahead of the executor, each turned by its own spread, then a counted row
// of hit decals at the unjittered point) and the finish (the victim's
// corpse, the playable character brought back with the points of the kill,
// the executor gone).
#pragma once

#include <cstdint>

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::executions {

// A depth left as the spurt's create set it.
constexpr double kSpurtDepthAsCreated = -1e9;

// A spurt's image_angle: A + offset + sign * random(width), A the
// executor's image_angle, drawn afresh for each spurt. With `mirrored`, a
// fresh round(random(1)) > 0 picks offset/sign, else -offset/-sign (the
// side-spray executions throw to either side).
struct SpurtSpread {
    double offset;
    double sign;
    double width;
    bool mirrored = false;
};

// The strike burst: while i < random(countSpread) + countBase (a fresh draw
// at every test) a spurt at (x + lengthdir_x(distance, A) - 1 + random(2),
// y + lengthdir_y(distance, A) - 1 + random(2)), the y jitter drawn first,
// kept in created_id, then turned; then `decals` objHitDecal at the point
// `decalDistance` ahead, ids not kept.
struct StrikeBurst {
    double distance;
    double countSpread;
    double countBase;
    SpurtSpread spread;
    int32_t decals;
    double decalDistance = 17.0;
    double depth = kSpurtDepthAsCreated;
};
// The number of spurts made.
int32_t strike_burst(gml::GMLInstance* self, const StrikeBurst& burst);
// Only the spurts of a burst (from the point (px, py), not the executor's).
int32_t strike_spurts_at(gml::GMLInstance* self, double px, double py, const StrikeBurst& burst);

// Sounds played in order (a 0 ends the list).
void play_sounds(const int32_t (&sounds)[3]);

// A corpse sprite the finish leaves as objEnemyCorpse's create chose it.
constexpr double kCorpseOwnSprite = -1.0;
// The finish: created_id = an objEnemyCorpse at (x, y) showing the sprite
// (unless kCorpseOwnSprite) at the frame, turned to the executor's
// image_angle; player_restore_from_sprite; instance_destroy of the
// executor. The corpse made.
gml::GMLInstance* finish_execution(gml::GMLInstance* self, gml::GMLInstance* other, double sprite, double frame);
// The corpse only, at (x, y), kept in created_id.
gml::GMLInstance* make_corpse(gml::GMLInstance* self, double x, double y, double sprite, double frame);

// The point `distance` ahead along the executor's image_angle.
double ahead_x(gml::GMLInstance* self, double distance);
double ahead_y(gml::GMLInstance* self, double distance);

}  // namespace qwv2::executions
