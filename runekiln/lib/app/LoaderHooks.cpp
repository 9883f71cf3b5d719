// Entry points of the loader's stages. Subsystems that already exist are
// called here; the others are completed when their subsystem is built.
#include "runekiln/lib/app/LoaderHooks.h"

#include "engine/system/TxProgram.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/core/GameHooks.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/ButtonImages.h"
#include "runekiln/lib/events/DefaultDraw.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/resources/FontManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/state/GameStart.h"

namespace gml {
namespace loader_hooks {

namespace {

// Asked for anew at each use, so the read functions follow the database as it is made and
// destroyed; while there is none they skip the file instead of failing.
ResourceDatabase* loaded_database() { return ResourceDatabase::Instance(); }

}  // namespace

void mount_patch_archive(const TxPointer<TxMount>& archive, const TxString& path)
{
    // The hook is optional: a game that sets none adds nothing to the mounts here.
    if (auto hook = game_hooks().mountPatchArchive) hook(archive, path);
}

void create_graphics()
{
    RunekilnGraphics::CreateInstance();
    // Set only once the graphics exist, so that no default draw is recorded without them;
    // destroy_graphics clears it first for the same reason.
    set_default_draw_recorder(&record_default_draw);
}

void destroy_graphics()
{
    set_default_draw_recorder(nullptr);
    RunekilnGraphics::DestroyInstance();
}

void language_setting_load(int32_t mode)
{
    if (auto hook = game_hooks().languageSettingLoad) hook(mode);
}

void create_workshop() {}
void destroy_workshop() {}

// These pairs only pass the call on and keep no order of their own, so the caller has to create
// and destroy in the manager order.
void create_surface_table() { SurfaceTable::Create(); }
void destroy_surface_table() { SurfaceTable::Destroy(); }
void create_atlas_manager() { AtlasManager::Create(); }
void destroy_atlas_manager() { AtlasManager::Destroy(); }
void create_primitive_renderer() { PrimitiveRenderer::Create(); }
void destroy_primitive_renderer() { PrimitiveRenderer::Destroy(); }
void create_audio_manager() { AudioManager::Create(); }
void destroy_audio_manager() { AudioManager::Destroy(); }
void create_button_images() { ButtonImages::Create(); }
void destroy_button_images() { ButtonImages::Destroy(); }

void load_button_images(const TxString& path) { LoadButtonImages(path); }

void read_backgrounds(const TxString& fileName)
{
    // The bare file name goes on as given; no folder is added on this side.
    if (loaded_database()) loaded_database()->ReadBackgrounds(fileName);
}

void read_rooms(const TxString& fileName)
{
    if (loaded_database()) loaded_database()->ReadRooms(fileName);
}

void read_clusters(const TxString&) {}

void read_sprites(const TxString& fileName)
{
    if (loaded_database()) loaded_database()->ReadSprites(fileName);
}

void read_objects(const TxString& fileName)
{
    // The loader's stage builds the event tables over the records next.
    if (loaded_database()) loaded_database()->ReadObjects(fileName);
}

void read_fonts(const TxString& fileName)
{
    if (loaded_database()) loaded_database()->ReadFonts(fileName);
}

void read_sounds(const TxString& fileName)
{
    if (loaded_database()) loaded_database()->ReadSounds(fileName);
}

void read_atlases(const TxString& atlases, const TxString& levelAtlases)
{
    // The ordinary atlases are read before the level atlases, both into the one manager; without
    // it neither file is read.
    if (AtlasManager* manager = AtlasManager::Instance()) {
        manager->ReadAtlases(atlases);
        manager->ReadLevelAtlases(levelAtlases);
    }
}
void read_collision_tables(const TxString& eventsFile, const TxString& masksFile)
{
    CollisionManager* collision = CollisionManager::Instance();
    // Without a collision manager both files are skipped, the events as well as the masks.
    if (!collision) return;
    collision->ReadCollisionEvents(eventsFile);
    collision->ReadCollisionMasks(masksFile);
}
void load_fonts()
{
    // Belongs after read_fonts and read_atlases in the stage order.
    if (FontManager* fonts = FontManager::Instance()) fonts->LoadFonts();
}

void load_sounds()
{
    if (AudioManager* audio = AudioManager::Instance()) audio->LoadSounds();
}

void start_game()
{
    StartGame();
    // The size hook follows StartGame, so it works on the state the start leaves. It is handed on
    // untested, unlike the hooks called directly above, so ApplyRoomSizeHook has to deal with an
    // unset one.
    if (loaded_database()) loaded_database()->ApplyRoomSizeHook(game_hooks().adjustRoomSizes);
}

}  // namespace loader_hooks
}  // namespace gml
