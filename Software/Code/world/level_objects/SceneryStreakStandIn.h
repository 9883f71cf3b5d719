// The least form of the scenery streak objSceneryStreak (object 991), which
// the scrolling scenery throws in at the left edge while it runs fast: a
// black streak that runs at 0.9 to 1 times the scenery's speed, with 0.15
// to 0.25 of the scenery's alpha, and goes once it has left the room.
// Without a scrolling scenery it keeps what its creator gives it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// hspeed (0.9 + random(0.1)) x scroll_speed, blend black, alpha share
// 0.15 + random(0.1) of scenery_alpha.
void objSceneryStreak_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The alpha follows the scenery's.
void objSceneryStreak_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Destroys the streak.
