// The back-end classes a process uses, chosen once by TxUseDirect3D: the
// render-list processor and the back-end object of each GPU resource kind.
// An entry without a maker means the back-end has no class for that kind:
// such a resource has no back-end object and ends LoadFailed.
#pragma once

#include "engine/core/TxPointer.h"

class TxRenderListProcessor;
class TxPlatformResource;

struct TxRenderBackEnd {
    TxRenderListProcessor* (*newProcessor)();
    TxPlatformResource* (*newTexture2d)();
    TxPlatformResource* (*newVertexBuffer)();
    TxPlatformResource* (*newIndexBuffer)();
    TxPlatformResource* (*newShader)();
    TxPlatformResource* (*newShaderProgram)();
};

// The OpenGL back-end, the Direct3D 9 back-end, and the one TxUseDirect3D
// selects (unless a test put its own in place).
const TxRenderBackEnd& TxOpenGLRenderBackEnd();
const TxRenderBackEnd& TxDirect3DRenderBackEnd();
const TxRenderBackEnd& TxGetRenderBackEnd();
// Puts a back-end in place of the selected one; null restores the choice.
void TxSetRenderBackEnd(const TxRenderBackEnd* backEnd);

// A new back-end object of one resource kind from the selected back-end
// (`maker` names the kind's entry), or an empty handle when it has none.
TxPointer<TxPlatformResource> TxNewPlatformResource(TxPlatformResource* (*TxRenderBackEnd::*maker)());
