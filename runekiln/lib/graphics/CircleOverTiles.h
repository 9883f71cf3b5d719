// A circle drawn right after a layer that covers the whole target, both in
// the darkening blend (the target times one minus the source, for colour
// and alpha): the film grain tiled over the screen and the vignette over it.
// Each is a pass over every pixel, and on a software renderer the pixels are
// the cost; the two make one pass with the tiled circle program, which
// samples the layer's texture under the circle's colours and gives the one
// colour whose darkening is the two darkenings in turn. The pixels differ
// from the two passes' by the rounding of the one step between them: at
// most one in 255 a channel.
//
// The layer is the sprite batch's only quad, still undrawn: unturned, one
// colour at its four corners, not fogged. The two are drawn as one only
// when the circle's polygon and the quad both cover the whole viewport (so
// every pixel gets both or neither) and the content has the tiled circle
// program; otherwise nothing is drawn here and the caller draws the batch
// and then the circle as before. Graphics command thread.
#pragma once

namespace gml {

struct PrimitiveColour;

// The geometry of the test: the rim's points (the circle buffer's layout:
// four floats a vertex, the centre first), the quad's four corners and the
// two matrices (row vectors, as the renderer keeps them); whether every
// point of the square from -1 - margin to 1 + margin on both axes of clip
// space lies inside both. `margin` is in clip-space units.
struct CoverTest {
    const float* circleVertices;
    int circleVertexCount;
    float x, y, radiusX, radiusY;
    const float (*quad)[2];  // four corners in drawing order round the quad
    const float* projection;
    const float* transform;
    float marginX, marginY;
};
bool circle_and_quad_cover_clip_space(const CoverTest& test);

// Draws the ellipse at (x, y) with the radii and the batch's quad as one
// pass and empties the batch; false when it cannot (see above), having
// drawn nothing.
bool draw_circle_over_tiles(float x, float y, float radiusX, float radiusY, const PrimitiveColour& centre,
                            const PrimitiveColour& edge);

}  // namespace gml
