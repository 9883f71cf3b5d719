/*
 * Makes the graphics context current, executes the list, then drops the list's handle at once, so
 * its resources need not wait for the job's destruction.
 */
#include "engine/render/TxRenderJob.h"

#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderList.h"

RenderJob::RenderJob(const TxPointer<TxRenderList>& list, const TxPointer<TxRenderContext>& context)
    : list_(list), context_(context)
{
}

RenderJob::~RenderJob() = default;

bool RenderJob::Run()
{
    if (context_) {
        if (TxPointer<TxGraphicsContext> graphics = context_->GetGraphicsContext()) graphics->MakeCurrent();
    }
    if (list_) list_->Execute(context_);
    list_.Release();
    return true;
}
