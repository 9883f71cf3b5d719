/*
 * Keeps the indices in one GL buffer whose size follows from indexCount and indexType, so both
 * must be set before Create. Update writes into the existing storage or replaces the whole buffer.
 */
#include "engine/render/opengl/TxResourceIndexBufferOpenGL.h"

#include "engine/render/TxRenderStateTables.h"

#include <GL/glew.h>

namespace {

// An unknown type has size 0, which makes Create's byte count 0 as well.
int32_t IndexSize(int32_t type) { return type >= 0 && type <= 2 ? static_cast<int32_t>(TxIndexBytes(type)) : 0; }

}  // namespace

bool TxResourceIndexBufferOpenGL::Create(const TxPointer<TxStream>& data)
{
    const uint64_t bytes = static_cast<uint64_t>(indexCount > 0 ? indexCount : 0) * IndexSize(indexType);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), TxBufferData(data, bytes), GL_STATIC_DRAW);
    return true;
}

void TxResourceIndexBufferOpenGL::Destroy()
{
    if (buffer != 0) glDeleteBuffers(1, &buffer);
    buffer = 0;
}

bool TxResourceIndexBufferOpenGL::Update(const TxPointer<TxStream>& data, int32_t first, int32_t count)
{
    const int32_t size = IndexSize(indexType);
    if (!TxBufferUpdateAllowed(data, first, count, indexCount, size)) return false;
    // Only a larger upload starting at index 0 rebuilds: with 100 indices held, first 0 and count
    // 150 go on to Destroy.
    if (first != 0 || indexCount >= count) {
        const void* memory = TxBufferData(data, static_cast<uint64_t>(count) * size);
        if (memory != nullptr)
            glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(first) * size,
                            static_cast<GLsizeiptr>(count) * size, memory);
        return true;
    }
    // The new count is stored first because Create takes its size from it.
    Destroy();
    indexCount = count;
    return Create(data);
}

bool TxResourceIndexBufferOpenGL::Bind()
{
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    return true;
}
