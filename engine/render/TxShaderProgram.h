// A shader program resource named by one path without extension: its
// vertex, fragment and geometry stages load as shaders, and the program
// itself loads once all three have finished (Build). It owns the constants
// buffer its users fill.
#pragma once

#include "engine/core/TxString.h"
#include "engine/render/TxConstantsBuffer.h"
#include "engine/render/TxPlatformResourceShaderProgram.h"
#include "engine/render/TxResource.h"
#include "engine/render/TxShader.h"

#include <map>

class TxShaderProgram : public TxResource {
public:
    TxShaderProgram();
    // Requests the vertex, fragment and geometry stages, in that order.
    TxShaderProgram(const TxString& name, const std::map<int32_t, TxString>& attributeBindings);

    // False while the vertex or fragment stage is Queued or Loading; true
    // once none of the three is still loading or waiting for its upload.
    bool Build() override;

    TxPlatformResourceShaderProgram* GetPlatformProgram() const;
    // -1 without a back-end object.
    int32_t GetParameterHandle(TxStringView name);

    TxPointer<TxConstantsBuffer> GetConstantsBuffer();
    void SetConstantsBuffer(const TxPointer<TxConstantsBuffer>& buffer);

    const TxPointer<TxShader>& GetVertexShader() const { return vertex_; }
    const TxPointer<TxShader>& GetFragmentShader() const { return fragment_; }
    const TxPointer<TxShader>& GetGeometryShader() const { return geometry_; }

private:
    TxPointer<TxShader> vertex_;
    TxPointer<TxShader> fragment_;
    TxPointer<TxShader> geometry_;
    platform::CriticalSection constantsLock_;
    TxPointer<TxConstantsBuffer> constants_;
};

TxPointer<TxShaderProgram> CreateShaderProgram(const TxString& name);
TxPointer<TxShaderProgram> CreateShaderProgram(const TxString& name,
                                               const std::map<int32_t, TxString>& attributeBindings);
