// A shader stage resource, loaded from its source file and compiled on the
// render thread.
#pragma once

#include "engine/core/TxString.h"
#include "engine/render/TxPlatformResourceShader.h"
#include "engine/render/TxResource.h"

class TxShader : public TxResource {
public:
    TxShader();
    TxShader(const TxPointer<TxStream>& data, int32_t stage);

    TxPlatformResourceShader* GetPlatformShader() const;
};

// The source file of a stage of the program `name`: the name's folder, its
// file name ("_d3d" added on Direct3D) and ".vsh", ".gsh" or ".fsh".
TxString ShaderFileName(const TxString& name, int32_t stage);
// Opens the path without waiting and requests the stage's load; a file that
// cannot be opened gives a shader without source.
TxPointer<TxShader> RequestShader(const TxString& path, int32_t stage);
