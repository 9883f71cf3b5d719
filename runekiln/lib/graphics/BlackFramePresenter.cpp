/*
 * Submits frames cleared to opaque black through one shared render context. Start creates the
 * context and stop gives it up; presenting and waiting do nothing while there is none.
 */
#include "runekiln/lib/graphics/BlackFramePresenter.h"

#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxRenderListProcessor.h"
#include "engine/render/TxRenderStates.h"
#include "engine/system/TxDisplayManager.h"

namespace gml {

namespace {

TxPointer<TxRenderContext>& Context()
{
    static TxPointer<TxRenderContext> context;
    return context;
}

}  // namespace

void black_frames_start()
{
    // A repeated start keeps the existing context.
    if (Context()) return;
    TxPointer<TxRenderListProcessor> processor = TxRenderListProcessor::Create();
    TxDisplayManager* displays = TxDisplayManager::Instance();
    if (!processor || displays == nullptr || !displays->GetContext(0)) return;
    TxPointer<TxRenderContext> context(new TxRenderContext(1, processor));
    context->Initialise();
    context->MakeCurrent();
    // Stored only once it is initialised and current, so an early return above leaves no context
    // behind.
    Context() = context;
}

void black_frames_stop()
{
    // The local handle holds the context until WaitIdle has returned.
    TxPointer<TxRenderContext> context = std::move(Context());
    if (!context) return;
    TxRenderContext::ClearCurrent();
    context->WaitIdle();
}

void black_frames_present()
{
    TxPointer<TxRenderContext> context = Context();
    if (!context) return;
    context->Start();
    TxPointer<TxRenderList> list(new TxRenderList());
    TxPointer<TxGraphicsContext> graphics = context->GetGraphicsContext();
    // Without a graphics context the viewport is left unset, but the clear is still submitted.
    if (graphics) list->SetViewport(0, 0, graphics->GetWidth(), graphics->GetHeight());
    const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    list->Clear(kTxClearColour | kTxClearDepth | kTxClearStencil, black, 1.0f, 0);
    context->Submit(list);
    context->EndFrame();
}

void black_frames_wait_idle()
{
    TxPointer<TxRenderContext> context = Context();
    if (context) context->WaitIdle();
}

TxPointer<TxRenderContext> black_frames_context() { return Context(); }

}  // namespace gml
