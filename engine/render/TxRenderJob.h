// One submitted render list on the render thread: makes the window's OpenGL
// context current there and executes the list.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/threads/TxThreadPoolJob.h"

class TxRenderContext;
class TxRenderList;

class RenderJob : public TxThreadPoolJob {
public:
    RenderJob(const TxPointer<TxRenderList>& list, const TxPointer<TxRenderContext>& context);
    ~RenderJob() override;

    bool Run() override;

private:
    TxPointer<TxRenderList> list_;
    TxPointer<TxRenderContext> context_;
};
