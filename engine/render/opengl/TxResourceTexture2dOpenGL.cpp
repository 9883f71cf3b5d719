/*
 * Creates a 2D texture and, when renderTarget is 1, a framebuffer that draws into it, and replaces
 * rectangles of its pixels. The format word has two halves: the low 16 bits choose the colour
 * layout and the high 16 bits the depth buffer. Create and Update take their pixels through the
 * same size check, but Create goes on without pixels where Update fails. Update binds nothing
 * itself and writes to the texture bound on the active unit, so Bind has to come first.
 */
#include "engine/render/opengl/TxResourceTexture2dOpenGL.h"

#include "engine/render/TxRenderStateTables.h"

#include <GL/glew.h>

namespace {

// internal is how GL stores the texels, type how the components of the incoming pixels are packed.
// The two must match the stream's layout, since uploads pass the component order as GL_RGBA.
struct GLFormat {
    GLint internal;
    GLenum type;
};

GLFormat ColourFormat(uint32_t format)
{
    // The mask removes the depth flag, so a render target's format still matches its colour case.
    // Unlisted values fall back to four unsigned bytes per pixel.
    switch (format & 0xFFFFu) {
    case kTxTextureRGBA4:
        return {GL_RGBA4, GL_UNSIGNED_SHORT_4_4_4_4};
    case kTxTextureRGB5A1:
        return {GL_RGB5_A1, GL_UNSIGNED_SHORT_5_5_5_1};
    case kTxTextureRGBA16F:
        return {GL_RGBA16F, GL_HALF_FLOAT};
    case kTxTextureRGBA32F:
        return {GL_RGBA32F, GL_FLOAT};
    default:
        return {GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

// The renderbuffer format of the depth flag, 0 for none.
GLenum DepthFormat(uint32_t format)
{
    switch (format & 0xFFFF0000u) {
    case kTxDepth16:
        return GL_DEPTH_COMPONENT16;
    case kTxDepth24:
        return GL_DEPTH_COMPONENT24;
    case kTxDepth32:
        return GL_DEPTH_COMPONENT32;
    case kTxDepth32F:
        return GL_DEPTH_COMPONENT32F;
    case kTxDepth24Stencil8:
        return GL_DEPTH24_STENCIL8;
    case kTxDepth32FStencil8:
        return GL_DEPTH32F_STENCIL8;
    default:
        return 0;
    }
}

// Has to name the same packed formats as DepthFormat: it decides the attachment point, and a
// packed buffer attached as depth alone would leave the framebuffer without stencil.
bool HasStencil(uint32_t format)
{
    const uint32_t depth = format & 0xFFFF0000u;
    return depth == kTxDepth24Stencil8 || depth == kTxDepth32FStencil8;
}

// The pixels for a width x height rectangle, or null when the data does not
// hold them all.
const void* Pixels(const TxPointer<TxStream>& data, uint32_t format, int32_t width, int32_t height)
{
    const TxStreamMemory memory = TxGetStreamMemory(data);
    if (memory.data == nullptr) return nullptr;
    // A size of 0 counts as no pixels, and a stream longer than needed is accepted. Without this
    // check GL would read past the end of a short stream.
    const uint64_t needed = TxTextureByteSize(format, width, height);
    return needed != 0 && memory.size >= needed ? memory.data : nullptr;
}

}  // namespace

bool TxResourceTexture2dOpenGL::Create(const TxPointer<TxStream>& data)
{
    // A render target ignores the stream. With null pixels glTexImage2D reserves the storage and
    // leaves its contents undefined.
    const void* pixels = renderTarget == 1 ? nullptr : Pixels(data, format, width, height);
    rowLength = width;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(GL_TEXTURE0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(TxGLAddress(addressV)));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(TxGLAddress(addressU)));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(TxGLFilter(magFilter)));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(TxGLFilter(minFilter)));
    // Rows are tightly packed whatever the pixel size.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLFormat gl = ColourFormat(format);
    glTexImage2D(GL_TEXTURE_2D, 0, gl.internal, width, height, 0, GL_RGBA, gl.type, pixels);
    if (renderTarget == 1) {
        // Without a depth flag no renderbuffer is made; renderbuffer stays 0 and the attach step
        // below is skipped.
        const GLenum depth = DepthFormat(format);
        if (depth != 0) {
            glGenRenderbuffersEXT(1, &renderbuffer);
            glBindRenderbufferEXT(GL_RENDERBUFFER, renderbuffer);
            glRenderbufferStorageEXT(GL_RENDERBUFFER, depth, width, height);
            glBindRenderbufferEXT(GL_RENDERBUFFER, 0);
        }
        glGenFramebuffersEXT(1, &framebuffer);
        glBindFramebufferEXT(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2DEXT(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        if (renderbuffer != 0)
            glFramebufferRenderbufferEXT(GL_FRAMEBUFFER,
                                         HasStencil(format) ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                                         GL_RENDERBUFFER, renderbuffer);
        // Goes back to the default framebuffer, so later drawing does not land in this texture. A
        // framebuffer bound before Create is not restored.
        glBindFramebufferEXT(GL_FRAMEBUFFER, 0);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

// The names are set back to 0, so a second call deletes nothing and IsRenderTarget answers false
// afterwards.
void TxResourceTexture2dOpenGL::Destroy()
{
    if (renderbuffer != 0) glDeleteRenderbuffersEXT(1, &renderbuffer);
    if (framebuffer != 0) glDeleteFramebuffersEXT(1, &framebuffer);
    if (texture != 0) glDeleteTextures(1, &texture);
    renderbuffer = 0;
    framebuffer = 0;
    texture = 0;
}

bool TxResourceTexture2dOpenGL::Update(const TxPointer<TxStream>& data, int32_t level, int32_t x, int32_t y,
                                       int32_t updateWidth, int32_t updateHeight)
{
    if (x < 0 || y < 0 || updateWidth <= 0 || updateHeight <= 0 || level < 0) return false;
    // The sums are made in 64 bits because x + updateWidth can exceed int32_t: 2147483647 + 1
    // would overflow and could pass the test.
    if (static_cast<int64_t>(x) + updateWidth > width || static_cast<int64_t>(y) + updateHeight > height) return false;
    const void* pixels = Pixels(data, format, updateWidth, updateHeight);
    if (pixels == nullptr) return false;
    const GLFormat gl = ColourFormat(format);
    // The alignment is context state that other code may have changed. With GL's default of 4, a
    // row of three 2-byte texels would be read as 8 bytes instead of 6.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A rectangle that covers width x height respecifies the level; a smaller one is written into
    // the existing storage.
    if (x != 0 || y != 0 || updateWidth != width || updateHeight != height)
        glTexSubImage2D(GL_TEXTURE_2D, level, x, y, updateWidth, updateHeight, GL_RGBA, gl.type, pixels);
    else glTexImage2D(GL_TEXTURE_2D, level, gl.internal, updateWidth, updateHeight, 0, GL_RGBA, gl.type, pixels);
    return true;
}

// unit counts from 0. It stays the active unit, so an Update that follows reaches this texture.
void TxResourceTexture2dOpenGL::Bind(uint32_t unit)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

// A texture that is no render target has framebuffer 0, which selects the default framebuffer.
void TxResourceTexture2dOpenGL::BindFramebuffer() { glBindFramebufferEXT(GL_FRAMEBUFFER, framebuffer); }
