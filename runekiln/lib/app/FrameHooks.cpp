// Entry points of the application's tick. Subsystems that already exist are
// called here; the others are completed when their subsystem is built.
#include "runekiln/lib/app/FrameHooks.h"

#include "engine/render/TxRenderContext.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/sprites/SpriteManager.h"
#include "runekiln/lib/state/LoadRequest.h"

namespace gml {
namespace frame_hooks {

bool draw_enabled()
{
    RunekilnGraphics* graphics = RunekilnGraphics::Instance();
    return !graphics || graphics->DrawEnabled();
}

void set_draw_enabled(bool on)
{
    if (RunekilnGraphics* graphics = RunekilnGraphics::Instance()) graphics->SetDrawEnabled(on);
}

void begin_frame()
{
    if (SpriteManager* sprites = SpriteManager::Instance()) sprites->ProcessPendingReleases();
    if (PrimitiveRenderer* primitives = PrimitiveRenderer::Instance()) primitives->RecycleStreams();
}

bool process_room_change() { return false; }
void update_backgrounds() {}
void draw_view(int32_t view)
{
    if (RunekilnGraphics* graphics = RunekilnGraphics::Instance()) graphics->DrawView(view);
}

void end_frame()
{
    if (RunekilnGraphics* graphics = RunekilnGraphics::Instance()) graphics->EndCommandFrame();
}

void finish_frame()
{
    end_frame();
    if (RunekilnGraphics* graphics = RunekilnGraphics::Instance()) graphics->WaitRenderIdle();
}
void release_unused_atlas_pages() {}
void surface_housekeeping() {}
void start_rendering()
{
    if (RunekilnGraphics* graphics = RunekilnGraphics::Instance()) graphics->StartRendering();
}

bool window_size(int32_t& width, int32_t& height)
{
    RunekilnGraphics* runtime = RunekilnGraphics::Instance();
    TxPointer<TxGraphicsContext> graphics = runtime ? runtime->GetGraphicsContext() : TxPointer<TxGraphicsContext>();
    if (!graphics) return false;
    width = graphics->GetWidth();
    height = graphics->GetHeight();
    return true;
}
void end_rendering()
{
    if (RunekilnGraphics* graphics = RunekilnGraphics::Instance()) graphics->EndRendering();
}
void platform_callbacks() {}
void input_repeat_timer(double) {}
void input_events() {}

void update_instances(double dt)
{
    if (InstanceManager* instances = InstanceManager::Instance()) instances->UpdateInstances(dt);
}

void collision_update(double)
{
    if (CollisionManager* collision = CollisionManager::Instance()) collision->Update();
}

void audio_update(double) {}

void restart_runtime()
{
    if (InstanceManager* instances = InstanceManager::Instance()) instances->DestroyDeactivated();
    if (SpriteManager* sprites = SpriteManager::Instance()) sprites->ProcessPendingReleases();
}

void load_game_state()
{
    // The saved-state loader is not wired yet: the request is dropped so it
    // is not acted on again every check.
    value_set_real(&load_request_global(), 0.0);
}

}  // namespace frame_hooks
}  // namespace gml
