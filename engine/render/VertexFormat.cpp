/*
 * Builds a vertex layout element by element; three floats and four bytes give stride 16.
 */
#include "engine/render/VertexFormat.h"

void VertexFormat::AddElement(int32_t attribute, int32_t semantic, int32_t format, int32_t count)
{
    elements_.push_back(TxVertexElement{attribute, semantic, format, count});
    if (format == kTxComponentBytes) stride_ += count;
    else if (format == kTxComponentFloats) stride_ += 4 * count;
}
