// The layout of one vertex: its elements in order and the stride in bytes.
#pragma once

#include <cstdint>
#include <vector>

struct TxVertexElement {
    int32_t attribute = 0;  // OpenGL attribute location
    int32_t semantic = 0;   // 0 position, 1 texture coordinate, 2 colour
    int32_t format = 1;     // 0 bytes, 1 32-bit floats
    int32_t count = 0;      // 1-4
};

constexpr int32_t kTxVertexPosition = 0;
constexpr int32_t kTxVertexTexCoord = 1;
constexpr int32_t kTxVertexColour = 2;
constexpr int32_t kTxComponentBytes = 0;
constexpr int32_t kTxComponentFloats = 1;

class VertexFormat {
public:
    // Appends the element; the stride grows by count bytes (bytes) or 4 x
    // count bytes (floats); other component formats add nothing.
    void AddElement(int32_t attribute, int32_t semantic, int32_t format, int32_t count);

    const std::vector<TxVertexElement>& GetElements() const { return elements_; }
    int32_t GetStride() const { return stride_; }

private:
    std::vector<TxVertexElement> elements_;
    int32_t stride_ = 0;
};
