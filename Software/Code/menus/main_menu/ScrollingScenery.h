// The scrolling scenery controller objScrollingScenery (object 989) of the
// scene rooms: it draws a 480-pixel-wide background twice side by side and
// scrolls it by scroll_speed per drawn frame. After a 60-step wait the speed
// builds up by 0.025 per step to 24 while an objSceneryPacer (object 999)
// exists and runs down to 0 once none does, when the background becomes
// bgSceneryB. Above a speed of 12 it throws streaks in at the left edge,
// rolls a random screen shake, moves the sweep global.sweep_x across the
// room and fades the scenery out while the pacer exists (back in once the
// speed is 17 or less without it).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objScrollingScenery_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The background at scroll_x and scroll_x - 480; then the offset moves on
// and wraps into 0..480.
void objScrollingScenery_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objScrollingScenery_Step(gml::GMLInstance* self, gml::GMLInstance* other);
