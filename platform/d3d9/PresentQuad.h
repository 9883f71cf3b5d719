// The present's copy of the back buffer into the window as one textured
// quad: turned over (the back buffer keeps its top row in row 0, the window
// its bottom row) and sampled texel for texel. A software renderer runs this
// on its fast path for plain textured quads; a turned framebuffer blit goes
// through its general per-pixel path instead, which costs several times as
// much for the same pixels. Attached thread of the device, context current.
#pragma once

#include <GL/glew.h>

namespace d3d9 {

class PresentQuad {
public:
    // Draws the texture (width x height texels, nearest sampling) over the
    // whole of the bound window framebuffer at that size, through the given
    // texture unit. Leaves blending, depth, stencil, scissor and culling
    // off, the viewport on the window and its own program and vertex array
    // bound: the caller sets its own again. False when the program cannot
    // be made (the caller copies another way); nothing is drawn then.
    bool Draw(GLuint texture, GLenum unit, GLsizei width, GLsizei height);

private:
    bool Make();

    bool tried_ = false;
    GLuint program_ = 0;
    GLuint vertexArray_ = 0;
    GLint picture_ = -1;
};

}  // namespace d3d9
