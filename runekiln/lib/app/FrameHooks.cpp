// Entry points of the application's tick. Subsystems that already exist are
// called here; the others are completed when their subsystem is built.
#include "runekiln/lib/app/FrameHooks.h"

#include "engine/render/TxRenderContext.h"
#include "engine/system/TxSteamworks.h"
#include "platform/steam/SteamApi.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "runekiln/lib/state/GameStart.h"
#include "runekiln/lib/state/GameState.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace gml {
namespace frame_hooks {

bool draw_enabled()
{
    RunekilnGraphics* graphics = RunekilnGraphics::Instance();
    return !graphics || graphics->DrawEnabled();
}

void set_draw_enabled(bool on)
{
    // Without a graphics object the request is dropped, and draw_enabled goes on answering true.
    if (RunekilnGraphics* graphics = RunekilnGraphics::Instance()) graphics->SetDrawEnabled(on);
}

void begin_frame()
{
    // Each manager is looked up on its own, so a missing one skips only its share of the frame
    // start.
    if (SpriteManager* sprites = SpriteManager::Instance()) {
        // Releases still pending from earlier are carried out before the sprite manager begins the
        // new frame.
        sprites->ProcessPendingReleases();
        sprites->BeginFrame();
    }
    if (PrimitiveRenderer* primitives = PrimitiveRenderer::Instance()) primitives->RecycleStreams();
}

bool process_room_change()
{
    RoomManager* rooms = RoomManager::Instance();
    // Without a room manager no change can happen, so the answer is false.
    return rooms && rooms->ProcessRoomChange();
}

void update_backgrounds()
{
    if (RoomManager* rooms = RoomManager::Instance()) rooms->UpdateBackgrounds();
}

void draw_view(int32_t view)
{
    // Set before the view is recorded, so that whatever reads the global during DrawView finds
    // this view's number. It is set even when there is no graphics object to draw with.
    value_set_real(&view_current_global(), view);
    if (RunekilnGraphics* graphics = RunekilnGraphics::Instance()) graphics->DrawView(view);
}

void end_frame()
{
    if (RunekilnGraphics* graphics = RunekilnGraphics::Instance()) graphics->EndCommandFrame();
}

void finish_frame()
{
    // The frame has to be submitted before the wait; the other way round, the wait could end with
    // this frame's work still to come.
    end_frame();
    if (RunekilnGraphics* graphics = RunekilnGraphics::Instance()) graphics->WaitRenderIdle();
}

void release_unused_atlas_pages()
{
    if (AtlasManager* atlases = AtlasManager::Instance()) atlases->ReleaseUnusedPages();
}

void surface_housekeeping()
{
    if (SurfaceTable* surfaces = SurfaceTable::Instance()) surfaces->Housekeeping();
}
void start_rendering()
{
    if (RunekilnGraphics* graphics = RunekilnGraphics::Instance()) graphics->StartRendering();
}

bool window_size(int32_t& width, int32_t& height)
{
    RunekilnGraphics* runtime = RunekilnGraphics::Instance();
    // An empty pointer stands in when there is no graphics object, so the one test below covers
    // both a missing object and a missing context. On false, width and height keep what the caller
    // had in them.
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
void platform_callbacks()
{
    // The call results of Steam calls (the leaderboards') arrive here, on
    // the game thread, once per step.
    if (TxSteamworks::IsInitialized()) SteamAPI_RunCallbacks();
}
void input_repeat_timer(double dt)
{
    if (InputManager* input = InputManager::Instance()) input->UpdateRepeatTimer(dt);
}

void input_events()
{
    if (InputManager* input = InputManager::Instance()) input->UpdateEvents();
}

void update_instances(double dt)
{
    if (InstanceManager* instances = InstanceManager::Instance()) instances->UpdateInstances(dt);
}

// The step length is accepted to match the other update phases but goes unused, as the collision
// manager's update takes none.
void collision_update(double)
{
    if (CollisionManager* collision = CollisionManager::Instance()) collision->Update();
    // Instances destroyed by collision events are freed before the next
    // phase, as between the update phases.
    if (InstanceManager* instances = InstanceManager::Instance()) instances->FlushDestroyQueue();
}

void audio_update(double dt)
{
    if (AudioManager* audio = AudioManager::Instance()) audio->Update(dt);
}

// Every subsystem is optional here: one that does not exist is skipped and the rest are still
// reset. The global table must already have been reset by the caller, since the restart globals
// are set on top of it.
void restart_runtime()
{
    RestartGameGlobals();
    // The -1 names no particular room; the reset goes back to the first one. This comes before the
    // deactivated instances are destroyed.
    if (RoomManager* rooms = RoomManager::Instance()) rooms->Reset(-1);
    if (InstanceManager* instances = InstanceManager::Instance()) instances->DestroyDeactivated();
    if (SpriteManager* sprites = SpriteManager::Instance()) {
        sprites->ReleaseAllDynamicSprites();
        // Carries out the pending releases at once instead of leaving them to the next
        // begin_frame, and before the level atlas sprites are let go.
        sprites->ProcessPendingReleases();
        sprites->ReleaseLevelAtlasSprites();
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->StopAllSounds();
    if (SurfaceTable* surfaces = SurfaceTable::Instance()) surfaces->ReleaseAllSurfaces();
}

void load_game_state() { LoadGameState(); }

}  // namespace frame_hooks
}  // namespace gml
