/*
 * Two constant tables of maker functions, one per graphics API, turn the choice of back-end into a
 * pointer lookup. TxGetRenderBackEnd picks a table on each call, an installed replacement first,
 * and TxNewPlatformResource calls the one maker its member pointer selects. The replacement
 * pointer is the only state here that changes.
 */
#include "engine/render/TxRenderBackEnd.h"

#include "engine/render/d3d/TxRenderListProcessorD3D.h"
#include "engine/render/d3d/TxResourceIndexBufferD3D.h"
#include "engine/render/d3d/TxResourceShaderD3D.h"
#include "engine/render/d3d/TxResourceShaderProgramD3D.h"
#include "engine/render/d3d/TxResourceTexture2dD3D.h"
#include "engine/render/d3d/TxResourceVertexBufferD3D.h"
#include "engine/render/opengl/TxRenderListProcessorOpenGL.h"
#include "engine/render/opengl/TxResourceIndexBufferOpenGL.h"
#include "engine/render/opengl/TxResourceShaderOpenGL.h"
#include "engine/render/opengl/TxResourceShaderProgramOpenGL.h"
#include "engine/render/opengl/TxResourceTexture2dOpenGL.h"
#include "engine/render/opengl/TxResourceVertexBufferOpenGL.h"
#include "engine/system/TxCommandLine.h"

#include <atomic>

namespace {

// Returns the new T as its Base, which gives makers of different classes the one signature a table
// entry needs.
template <class T, class Base>
Base* Make()
{
    return new T();
}

// Entries are positional and must follow the member order of TxRenderBackEnd: five of the six
// share a type, so a swapped pair would still compile.
const TxRenderBackEnd kOpenGL = {
    &Make<TxRenderListProcessorOpenGL, TxRenderListProcessor>, &Make<TxResourceTexture2dOpenGL, TxPlatformResource>,
    &Make<TxResourceVertexBufferOpenGL, TxPlatformResource>,   &Make<TxResourceIndexBufferOpenGL, TxPlatformResource>,
    &Make<TxResourceShaderOpenGL, TxPlatformResource>,         &Make<TxResourceShaderProgramOpenGL, TxPlatformResource>,
};

const TxRenderBackEnd kDirect3D = {
    &Make<TxRenderListProcessorD3D, TxRenderListProcessor>, &Make<TxResourceTexture2dD3D, TxPlatformResource>,
    &Make<TxResourceVertexBufferD3D, TxPlatformResource>,   &Make<TxResourceIndexBufferD3D, TxPlatformResource>,
    &Make<TxResourceShaderD3D, TxPlatformResource>,         &Make<TxResourceShaderProgramD3D, TxPlatformResource>,
};

std::atomic<const TxRenderBackEnd*> g_replaced{nullptr};

}  // namespace

const TxRenderBackEnd& TxOpenGLRenderBackEnd() { return kOpenGL; }

const TxRenderBackEnd& TxDirect3DRenderBackEnd() { return kDirect3D; }

const TxRenderBackEnd& TxGetRenderBackEnd()
{
    if (const TxRenderBackEnd* replaced = g_replaced.load(std::memory_order_acquire)) return *replaced;
    return TxUseDirect3D() ? kDirect3D : kOpenGL;
}

// Only the pointer is stored, so the table must outlive its use. The release store pairs with the
// acquire load in TxGetRenderBackEnd.
void TxSetRenderBackEnd(const TxRenderBackEnd* backEnd) { g_replaced.store(backEnd, std::memory_order_release); }

TxPointer<TxPlatformResource> TxNewPlatformResource(TxPlatformResource* (*TxRenderBackEnd::*maker)())
{
    // Fetched once, so the null test and the call below read the same table.
    const TxRenderBackEnd& backEnd = TxGetRenderBackEnd();
    return TxPointer<TxPlatformResource>(backEnd.*maker ? (backEnd.*maker)() : nullptr);
}
