/*
 * Uploads vertices to a GL array buffer and describes their layout to the vertex attributes on
 * Bind. Update writes into the existing storage or, for a longer run from vertex 0, replaces the
 * buffer. The write in place goes to whatever is bound to GL_ARRAY_BUFFER, so this buffer must be
 * bound before it.
 */
#include "engine/render/opengl/TxResourceVertexBufferOpenGL.h"

#include <GL/glew.h>

bool TxResourceVertexBufferOpenGL::Create(const TxPointer<TxStream>& data)
{
    // Negative values count as 0, and the product is 64 bits wide: 100000000 vertices of 64 bytes
    // exceed 32 bits.
    const uint64_t bytes =
        static_cast<uint64_t>(vertexCount > 0 ? vertexCount : 0) * static_cast<uint64_t>(stride > 0 ? stride : 0);
    const void* memory = TxBufferData(data, bytes);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Null memory reserves the bytes without filling them; the dynamic hint then tells GL to
    // expect later writes.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), memory,
                 memory != nullptr ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
    return true;
}

void TxResourceVertexBufferOpenGL::Destroy()
{
    if (buffer != 0) glDeleteBuffers(1, &buffer);
    buffer = 0;
}

bool TxResourceVertexBufferOpenGL::Update(const TxPointer<TxStream>& data, int32_t first, int32_t count)
{
    if (!TxBufferUpdateAllowed(data, first, count, vertexCount, stride)) return false;
    // With 100 vertices, first 20 and count 30 are written in place at byte 20 * stride, while
    // first 0 and count 150 fall through to the rebuild.
    if (first != 0 || vertexCount >= count) {
        const void* memory = TxBufferData(data, static_cast<uint64_t>(count) * stride);
        if (memory != nullptr)
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first) * stride,
                            static_cast<GLsizeiptr>(count) * stride, memory);
        return true;
    }
    Destroy();
    // Must be set before Create, which takes the new size from it.
    vertexCount = count;
    return Create(data);
}

bool TxResourceVertexBufferOpenGL::Bind()
{
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Elements lie in list order without gaps: three floats followed by four bytes start at
    // offsets 0 and 12.
    uintptr_t offset = 0;
    for (const TxVertexElement& element : format.GetElements()) {
        const bool floats = element.format == kTxComponentFloats;
        glVertexAttribPointer(static_cast<GLuint>(element.attribute), element.count, floats ? GL_FLOAT : GL_BYTE,
                              GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        glEnableVertexAttribArray(static_cast<GLuint>(element.attribute));
        offset += static_cast<uintptr_t>(element.count) * (floats ? 4 : 1);
    }
    return true;
}
