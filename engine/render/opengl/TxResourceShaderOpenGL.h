// The OpenGL shader stage: one shader object compiled from GLSL source.
#pragma once

#include "engine/render/TxPlatformResourceShader.h"

class TxResourceShaderOpenGL : public TxPlatformResourceShader {
public:
    // Compiles the source in memory; false without source or for an unknown
    // stage. A failed compile leaves no shader object (and IsValid false) but
    // still answers true.
    bool Create(const TxPointer<TxStream>& data) override;
    void Destroy() override;
    bool IsValid() const override { return shader != 0; }

    uint32_t shader = 0;
};
