// How the device's surface and buffer formats are held in OpenGL: the
// internal format, and the layout of their bytes in memory (which is
// Direct3D's, so locked bytes go to OpenGL as they are).
#pragma once

#include "platform/d3d9/D3D9Types.h"

#include <GL/glew.h>

#include <cstdint>

namespace d3d9 {

struct GlColourFormat {
    GLenum internalFormat = 0;
    GLenum format = 0;  // client layout of a pixel
    GLenum type = 0;
    uint32_t bytesPerPixel = 0;
};

// False for formats that are not colour formats of a texture.
bool ColourFormatOf(D3DFORMAT format, GlColourFormat& out);

struct GlDepthFormat {
    GLenum internalFormat = 0;
    bool stencil = false;
};

bool DepthFormatOf(D3DFORMAT format, GlDepthFormat& out);

// Bytes per index of D3DFMT_INDEX16 / D3DFMT_INDEX32, 0 for anything else.
uint32_t IndexSizeOf(D3DFORMAT format);

}  // namespace d3d9
