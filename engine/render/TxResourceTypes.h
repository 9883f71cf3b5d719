// The resource kinds and the states a resource goes through.
#pragma once

#include <cstdint>

enum TxResourceKind : int32_t {
    kTxResourceTexture2d = 1,
    kTxResourceVertexBuffer = 2,
    kTxResourceIndexBuffer = 3,
    kTxResourceShader = 4,
    kTxResourceShaderProgram = 5,
    kTxResourceConstantsBuffer = 6,
    kTxResourceRenderList = 7,
};

enum class ResourceState : int32_t {
    Cleared = 0,
    Created = 1,
    Queued = 2,     // a load job is pending (also after Build refused)
    Loading = 3,    // the load job is running
    Loaded = 4,     // data in memory, waiting in (or for) the upload queue
    Uploading = 5,  // the back-end object is being made on the render thread
    Ready = 6,
    LoadFailed = 7,
    UploadFailed = 8,
};
