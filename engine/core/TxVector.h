// Small single-precision vectors of the engine's math functions.
#pragma once

struct TxVector2 {
    float x = 0.0f;
    float y = 0.0f;
};

struct TxVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

struct TxVector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
};
