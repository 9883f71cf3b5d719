// The bobbing use marker of the waiting interaction points: a frame of the
// marker sprite beside the point, swung by lengthdir_x(amplitude, dir)
// along one axis, the phase `dir` advanced by a fixed step on every drawn
// frame.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::draw {

enum class Swing { Across, Along };  // Across: x swings; Along: y swings

struct MarkerSwing {
    double frame;
    double x;
    double y;
    double amplitude;
    Swing swing;
    double step;
};

// The marker at its swung position, then dir += step.
void draw_swinging_marker(gml::GMLInstance* self, const MarkerSwing& marker);

// The swing at a phase: lengthdir_x(amplitude, phase).
double swing_offset(double amplitude, double phase);

}  // namespace qwv2::draw
