// The OpenGL shader program: the stages linked with fixed attribute
// locations (0 "in_Position", 1 "in_UV", 2 "in_Color" unless bindings are
// given); parameters resolve to uniform locations and types on first use.
#pragma once

#include "engine/render/TxPlatformResourceShaderProgram.h"

#include <cstdint>
#include <map>

class TxResourceShaderProgramOpenGL : public TxPlatformResourceShaderProgram {
public:
    struct Parameter {
        int32_t location = -1;
        int32_t type = 0;
        int32_t resolved = 0;
        TxString name;
    };

    bool Create(const TxPointer<TxStream>& data) override;
    void Destroy() override;
    int32_t RegisterParameter(TxStringView name) override { return AddParameter(parameters_, name); }
    bool IsValid() const override { return program != -1; }
    void Use() override;
    void SetParameter(int32_t handle, const float* values, uint32_t count) override;

    // The active uniform's GL type, 0 when the program has none of that name.
    int32_t GetUniformType(TxStringView name);

    int32_t program = -1;
    int32_t transformLocation = -1;
    int32_t projectionLocation = -1;
    int32_t uvTransformLocation = -1;
    int32_t colourLocation = -1;

private:
    std::map<TxString, int32_t, bool (*)(const TxString&, const TxString&)> uniformTypes_{&TxString::Less};
    std::map<int32_t, Parameter> parameters_;
};
