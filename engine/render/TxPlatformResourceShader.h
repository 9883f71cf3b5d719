// The back-end base of a shader stage.
#pragma once

#include "engine/render/TxPlatformResource.h"

#include <cstdint>

constexpr int32_t kTxShaderVertex = 0;
constexpr int32_t kTxShaderGeometry = 1;
constexpr int32_t kTxShaderFragment = 2;

class TxPlatformResourceShader : public TxPlatformResource {
public:
    // Whether the stage compiled into a usable shader.
    virtual bool IsValid() const = 0;

    int32_t stage = -1;
};
