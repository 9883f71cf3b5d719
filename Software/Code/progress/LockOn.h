// The lock-on switch: moves the lock-on target (script global 139) to the
// enemy nearest to the ray from the current target in a direction.
#pragma once

// (x, y): the direction, y measured downward. Enemies behind the current
// target are skipped; the one nearest to the ray (perpendicular distance)
// wins. Nothing when there is no current target or no enemy qualifies.
void lock_on_switch(double x, double y);
