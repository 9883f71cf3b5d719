// The render context of the graphics pipeline as the window code sees it:
// rendering can be suspended (returning once its thread is idle) and
// resumed. The process-wide current render context is empty until the
// pipeline makes one.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"

class TxRenderContext : public TxReferencedObject {
public:
    ~TxRenderContext() override = default;

    // Stops rendering and waits until the render thread is idle.
    virtual void Suspend() = 0;
    // Lets rendering go on.
    virtual void Resume() = 0;
};

// Copies the current render context's handle into out (empty when none).
void GetCurrentRenderContext(TxPointer<TxRenderContext>& out);
void SetCurrentRenderContext(const TxPointer<TxRenderContext>& context);
