/*
 * Carries out a pending jump to a level: it selects the level's chapter data, resets the rooms to
 * the room named there, frees what the old room left behind and changes the music. The room and
 * the track pass from the chapter script to this code through global variables, so the script must
 * run before each is read.
 */
#include "Software/Code/program/LevelJump.h"

#include "Software/Code/state/tables/ChapterTables.h"
#include "Software/Code/state/ProgressServices.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "runekiln/lib/script/ScriptAccess.h"

void level_jump_step()
{
    LevelJumpState& state = level_jump_state();
    // A negative level means that no jump is waiting.
    if (state.pendingLevel < 0) return;

    // Nothing the steps below free may still be in use by the render side.
    if (gml::RunekilnGraphics* graphics = gml::RunekilnGraphics::Instance()) graphics->FinishFrame();

    // The scripts need a self and an other, so a temporary instance serves as both.
    gml::GMLInstance self;
    self.MarkLive();
    gml::GMLValue level;
    gml::GMLValue mode;
    gml::value_init_real(&level, state.pendingLevel);
    gml::value_init_real(&mode, 0.0);
    chapter_info_select(&self, &self, &level, &mode);

    if (gml::RoomManager* rooms = gml::RoomManager::Instance())
        rooms->Reset(gml::arg_int(gml::script::global_slot(kJumpRoomGlobal)));
    if (gml::SurfaceTable* surfaces = gml::SurfaceTable::Instance()) surfaces->ReleaseAllSurfaces();
    if (gml::InstanceManager* instances = gml::InstanceManager::Instance()) instances->DestroyDeactivated();
    if (gml::SpriteManager* sprites = gml::SpriteManager::Instance()) {
        // The sprites are released first and the pending releases then worked off at once, not
        // left for later.
        sprites->ReleaseAllDynamicSprites();
        sprites->ProcessPendingReleases();
    }
    if (gml::AudioManager* audio = gml::AudioManager::Instance()) audio->StopAllSounds();

    // Selected again after the reset and the clean-up, just before the track is read from its
    // global.
    chapter_info_select(&self, &self, &level, &mode);
    gml::GMLValue track;
    gml::value_copy(&track, gml::script::global_slot(kJumpTrackGlobal));
    music_change_track(&self, &self, &track);
    gml::value_release(&track);
    // Lowered last, when the room, the resources and the music have all been dealt with.
    state.jumpFlag = 0;
}
