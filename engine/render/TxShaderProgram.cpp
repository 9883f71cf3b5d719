/*
 * Ties three separately loaded shader stages into one program resource. The constructor requests
 * the stages and links their back-end objects to the program's, and CreateShaderProgram then
 * requests the program itself. Its load job calls Build, which refuses until no stage is loading
 * or awaiting upload, so the job is run again rather than blocking a pool thread.
 */
#include "engine/render/TxShaderProgram.h"

#include "engine/render/TxRenderBackEnd.h"
#include "engine/render/TxResourceManager.h"

namespace {

// A missing stage counts as not loading; a default-constructed program has no stages, so its Build
// succeeds at once.
bool StillLoading(const TxPointer<TxShader>& shader) { return shader && shader->IsPending(); }
bool AwaitingUpload(const TxPointer<TxShader>& shader) { return shader && shader->IsAwaitingUpload(); }

}  // namespace

TxShaderProgram::TxShaderProgram()
    : TxResource(kTxResourceShaderProgram, TxNewPlatformResource(&TxRenderBackEnd::newShaderProgram),
                 TxPointer<TxStream>())
{
}

TxShaderProgram::TxShaderProgram(const TxString& name, const std::map<int32_t, TxString>& attributeBindings)
    : TxResource(kTxResourceShaderProgram, TxNewPlatformResource(&TxRenderBackEnd::newShaderProgram),
                 TxPointer<TxStream>())
{
    vertex_ = RequestShader(ShaderFileName(name, kTxShaderVertex), kTxShaderVertex);
    fragment_ = RequestShader(ShaderFileName(name, kTxShaderFragment), kTxShaderFragment);
    geometry_ = RequestShader(ShaderFileName(name, kTxShaderGeometry), kTxShaderGeometry);
    if (TxPlatformResourceShaderProgram* program = GetPlatformProgram()) {
        program->attributeBindings = attributeBindings;
        // RequestShader always returns a shader, so the stages need no null test. Their back-end
        // pointers are set at construction and can be linked before anything has loaded.
        program->vertex = vertex_->GetPlatformResource();
        program->fragment = fragment_->GetPlatformResource();
        program->geometry = geometry_->GetPlatformResource();
    }
}

// Waits for the stages to settle, not to succeed: with vertex and fragment Ready and geometry
// LoadFailed it returns true. Loaded and Uploading stages still hold the program back, because
// their back-end objects have not been made yet.
bool TxShaderProgram::Build()
{
    if (StillLoading(fragment_) || StillLoading(vertex_)) return false;
    if (StillLoading(geometry_)) return false;
    return !AwaitingUpload(vertex_) && !AwaitingUpload(fragment_) && !AwaitingUpload(geometry_);
}

TxPlatformResourceShaderProgram* TxShaderProgram::GetPlatformProgram() const
{
    return static_cast<TxPlatformResourceShaderProgram*>(GetPlatformObject());
}

int32_t TxShaderProgram::GetParameterHandle(TxStringView name)
{
    TxPlatformResourceShaderProgram* program = GetPlatformProgram();
    return program ? program->GetParameterHandle(name) : -1;
}

TxPointer<TxConstantsBuffer> TxShaderProgram::GetConstantsBuffer()
{
    platform::ScopedLock guard(constantsLock_);
    // Returns its own pointer, copied under the lock, so a concurrent SetConstantsBuffer cannot
    // change it halfway.
    return constants_;
}

void TxShaderProgram::SetConstantsBuffer(const TxPointer<TxConstantsBuffer>& buffer)
{
    platform::ScopedLock guard(constantsLock_);
    constants_ = buffer;
}

TxPointer<TxShaderProgram> CreateShaderProgram(const TxString& name)
{
    return CreateShaderProgram(name, std::map<int32_t, TxString>());
}

TxPointer<TxShaderProgram> CreateShaderProgram(const TxString& name,
                                               const std::map<int32_t, TxString>& attributeBindings)
{
    TxPointer<TxShaderProgram> program(new TxShaderProgram(name, attributeBindings));
    // The label is set before the load is requested, so it is in place for any report made while
    // the load runs.
    program->SetLabel(std::string(name.CStr()));
    TxRequestLoad(program);
    return program;
}
