/*
 * Builds shader stage resources from source files. ShaderFileName turns a program name and a stage
 * into a path, and RequestShader opens that path, wraps the stream in a TxShader and requests its
 * load.
 */
#include "engine/render/TxShader.h"

#include "engine/core/TxPath.h"
#include "engine/files/TxFile.h"
#include "engine/render/TxRenderBackEnd.h"
#include "engine/render/TxResourceManager.h"
#include "engine/system/TxCommandLine.h"

namespace {

// Indexed by stage number, so the order matters: 0, 1 and 2 give vertex, geometry and fragment.
const char* const kExtensions[] = {".vsh", ".gsh", ".fsh"};

}  // namespace

TxShader::TxShader()
    : TxResource(kTxResourceShader, TxNewPlatformResource(&TxRenderBackEnd::newShader), TxPointer<TxStream>())
{
}

TxShader::TxShader(const TxPointer<TxStream>& data, int32_t stage)
    : TxResource(kTxResourceShader, TxNewPlatformResource(&TxRenderBackEnd::newShader), data)
{
    if (TxPlatformResourceShader* shader = GetPlatformShader()) shader->stage = stage;
}

TxPlatformResourceShader* TxShader::GetPlatformShader() const
{
    return static_cast<TxPlatformResourceShader*>(GetPlatformObject());
}

// On Direct3D, "shaders/blur" with stage 2 becomes "blur_d3d.fsh" in "shaders". A stage outside 0
// to 2 gets no extension.
TxString ShaderFileName(const TxString& name, int32_t stage)
{
    TxString directory = name.GetDirectory();
    TxString file(name.GetFileName());
    if (TxUseDirect3D()) file.Append(TxStringView("_d3d"));
    if (stage >= 0 && stage <= 2) file.Append(TxStringView(kExtensions[stage]));
    file.NormalizeSlashes();
    return TxPath::Combine(directory, file);
}

TxPointer<TxShader> RequestShader(const TxString& path, int32_t stage)
{
    TxPointer<TxFile> file = TxFile::Open(path, kTxFileRead, false);
    // The stage number is stored in the constructor, before the request, because a pool thread may
    // start loading at once.
    TxPointer<TxShader> shader(new TxShader(TxPointer<TxStream>(file), stage));
    TxRequestLoad(shader);
    return shader;
}
