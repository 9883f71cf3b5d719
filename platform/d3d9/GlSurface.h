// What the device needs of a surface, whichever object it belongs to: a
// colour target (level 0 of a render-target texture, or the back buffer),
// a depth-stencil surface, or a system-memory level that the CPU reads and
// writes. Every IDirect3DSurface9 of this layer is one of these.
#pragma once

#include "platform/d3d9/Direct3D9.h"

#include <GL/glew.h>

#include <cstdint>

namespace d3d9 {

class GlSurface : public IDirect3DSurface9 {
public:
    enum class Kind { ColourTarget, DepthStencil, SystemMemory, Texture };

    virtual Kind SurfaceKind() const = 0;
    virtual const D3DSURFACE_DESC& Desc() const = 0;
    // Attached thread: the colour texture or the depth-stencil renderbuffer,
    // made on first use; 0 for system-memory surfaces.
    virtual GLuint GlName() = 0;
    // The window's own back buffer (framebuffer 0, row 0 at the bottom),
    // which has no OpenGL name of its own.
    virtual bool IsWindow() const { return false; }
    // System-memory surfaces: their bytes and the distance between rows.
    virtual uint8_t* Bytes() { return nullptr; }
    virtual uint32_t Pitch() const { return 0; }
};

inline GlSurface* AsGlSurface(IDirect3DSurface9* surface) { return static_cast<GlSurface*>(surface); }

}  // namespace d3d9
