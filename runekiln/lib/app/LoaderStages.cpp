/*
 * Brings the game up step by step and supplies the undo for the steps that have one. The archive
 * is mounted first, the configuration read from it sizes the managers, the managers take in their
 * tables, the event tables are built over the object records, and the game starts last. The steps
 * share their state through singletons and the global configuration; the loader object mainly
 * supplies names and holds the loading screen. A step that uses a manager therefore has to run
 * after the one that makes it.
 */
#include "runekiln/lib/app/LoaderStages.h"

#include "engine/files/TxDirectory.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/services/achievements/TxAchievementsManager.h"
#include "engine/services/localization/TxLocalizationManager.h"
#include "engine/system/TxEngineServices.h"
#include "engine/system/TxSteamworks.h"
#include "runekiln/lib/alarms/TickManager.h"
#include "runekiln/lib/app/ConfigTable.h"
#include "runekiln/lib/app/ContentArchiveCheck.h"
#include "runekiln/lib/app/LoadFailureReport.h"
#include "runekiln/lib/app/RunekilnLoader.h"
#include "runekiln/lib/audio/AudioManager.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/builtins/SineTable.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/core/GameHooks.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/events/DefaultDraw.h"
#include "runekiln/lib/events/EventTables.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/ButtonImages.h"
#include "runekiln/lib/resources/FontManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "runekiln/lib/state/GameStart.h"
#include "runekiln/lib/storage/FileHandleTable.h"
#include "runekiln/lib/storage/RKSaveManager.h"
#include "runekiln/lib/storage/SteamWorkshop.h"
#include "runekiln/lib/value/GMLValue.h"

namespace gml {

namespace {

// The platform data folder of the table files.
TxString TablePath(const TxString& fileName) { return TxString::ConcatCStr("archive:GL/", fileName.CStr()); }

// Holds the place of a stage without work, so that the stages after it keep their numbers.
bool Nothing(RunekilnLoader&) { return true; }

bool LoadSineTable(RunekilnLoader&)
{
    CreateSineTable();
    return true;
}

bool UnloadSineTable(RunekilnLoader&)
{
    DestroySineTable();
    return true;
}

bool MountSystem(RunekilnLoader&)
{
    // A missing file system or a failed mount does not stop the loading at this point.
    if (TxFileSystem* files = TxFileSystem::Instance()) (void)files->CreateMount(kTxMountSystem);
    return true;
}

// The mount and the failure message both take the path from here, so the message names the very
// file that was tried.
TxString ArchivePath(RunekilnLoader& loader) { return content_archive_path(loader.Name()); }

// Succeeds even when the archive cannot be mounted. The failure comes to light in stage 11, where
// the configuration cannot be read and report_config_failure looks at the mount to find out why.
bool MountArchive(RunekilnLoader& loader)
{
    TxFileSystem* files = TxFileSystem::Instance();
    if (!files) return true;
    TxString path = ArchivePath(loader);
    TxPointer<TxMount> archive = files->CreateFileMount(TxString("archive"), kTxFileMountArchive, path);
    if (archive) files->RegisterMount(archive);
    // Called after the data archive is registered, and also when that archive is null, so a hook
    // has to check the pointer it is given.
    if (auto hook = game_hooks().mountPatchArchive) hook(archive, path);
    return true;
}

bool LoadGraphics(RunekilnLoader&)
{
    // The resource manager is made before the graphics and destroyed after them, so it is there
    // for as long as they are.
    TxCreateResourceManager();
    RunekilnGraphics::CreateInstance();
    set_default_draw_recorder(&record_default_draw);
    return true;
}

bool UnloadGraphics(RunekilnLoader&)
{
    // The recorder is taken out before the graphics go, so that no default draw can be recorded
    // into a destroyed instance.
    set_default_draw_recorder(nullptr);
    RunekilnGraphics::DestroyInstance();
    TxDestroyResourceManager();
    return true;
}

bool LoadPools(RunekilnLoader&)
{
    // The table gives this stage no undo: values in static storage may still hold blocks of the
    // pools after the managers are gone.
    create_runtime_pools();
    return true;
}

bool LoadLocalisation(RunekilnLoader& loader)
{
    if (!TxLocalizationManager::Instance()) TxLocalizationManager::Create();
    TxString path = TxString::ConcatCStr("archive:Assets/", loader.DataFileName("_localization.bin").CStr());
    path.NormalizeSlashes();
    TxPointer<TxFile> file = TxFile::Open(path, kTxFileRead, true);
    // A missing localisation file is no failure: the manager stays without that file's texts and
    // the loading goes on.
    if (file && TxLocalizationManager::Instance()) TxLocalizationManager::Instance()->Load(file);
    // Runs after the texts are loaded, and also when they were not.
    if (auto hook = game_hooks().languageSettingLoad) hook(0);
    return true;
}

bool LoadLoadingScreen(RunekilnLoader& loader)
{
    // Without the hook the loader is given an empty name. The splash is read from the archive
    // mount, so this stage cannot move ahead of stage 4.
    auto name = game_hooks().splashImageName;
    loader.CreateLoadingScreen(name ? name() : TxString());
    return true;
}

bool UnloadLoadingScreen(RunekilnLoader& loader)
{
    loader.DestroyLoadingScreen();
    return true;
}

bool LoadPlatformServices(RunekilnLoader&)
{
    // The Workshop mirror only while Steam is up: without it no Workshop
    // folder is touched.
    if (TxSteamworks::IsInitialized()) SteamWorkshop::CreateInstance();
    // An existing achievements manager is kept, so running the stage again does not make a second
    // one.
    if (!TxAchievementsManager::Instance()) TxAchievementsManager::Create();
    return true;
}

bool UnloadPlatformServices(RunekilnLoader&)
{
    // Only half of the stage is undone here: the Workshop instance is destroyed in
    // destroy_managers, with the undo of stage 12.
    TxAchievementsManager::Destroy();
    return true;
}

void EnsureDirectory(const char* path)
{
    TxString directory(path);
    // A folder that exists is left as it is, so saves from earlier runs are not touched.
    if (!TxDirectory::Exists(directory)) TxDirectory::Create(directory, true);
}

bool MountSaveFolders(RunekilnLoader&)
{
    TxFileSystem* files = TxFileSystem::Instance();
    if (!files) return true;
    TxPointer<TxMount> saves = files->CreateMount(kTxMountSaveData);
    // The mount may not be ready at once, so the folders are looked at only after the wait has
    // succeeded. The config folder depends on the save mount too; when the wait fails, neither is
    // made and the loading still goes on.
    if (saves && saves->WaitUntilAvailable()) {
        EnsureDirectory("savedata:/");
        EnsureDirectory("config:/");
    }
    // The cloud mount is handled apart from the save mount, so the failure of one does not keep
    // the other's folder from being made.
    TxPointer<TxMount> cloud = files->CreateMount(kTxMountCloud);
    if (cloud && cloud->WaitUntilAvailable()) EnsureDirectory("cloud:/");
    return true;
}

bool LoadConfig(RunekilnLoader& loader)
{
    // Fills the global configuration, whose sprite, font and object counts the next stage uses;
    // that is why it has to come before the managers.
    const TxString table = loader.DataFileName("_config.bin");
    if (ReadConfig(table)) return true;
    // The one stage that can stop the loading: the user is told why, since
    // the loading screen stays up until the program is closed.
    report_config_failure(ArchivePath(loader), config_table_path(loader.Name()));
    return false;
}

bool LoadManagers(RunekilnLoader& loader)
{
    // The mappings are read into the input manager, so it must exist first. The object count comes
    // from the configuration because the object records themselves are not read until stage 18.
    if (!create_managers()) return false;
    // The input manager reads the objects' input mappings as it is made.
    InputManager::Get().ReadMappings(TablePath(loader.DataFileName("_input_mappings.bin")),
                                     runtime_config().ObjectCount());
    return true;
}
bool UnloadManagers(RunekilnLoader&) { return destroy_managers(); }

bool LoadButtonImages(RunekilnLoader&)
{
    // The gml:: is needed: inside this unnamed namespace the plain name finds the stage function
    // being defined, which hides the one that takes a path.
    gml::LoadButtonImages(TxString("archive:Atlases/button_images"));
    return true;
}

// The resource tables are read by the database the manager stage made.
template <bool (ResourceDatabase::*Read)(const TxString&), const char* Suffix>
bool ReadTable(RunekilnLoader& loader)
{
    (ResourceDatabase::Get().*Read)(loader.DataFileName(Suffix));
    // Reader and suffix are template arguments, so each table gets a plain function that fits the
    // stage's function pointer. What the read gives back is not passed on, so these stages do not
    // stop the loading.
    return true;
}

// Named arrays because a string literal cannot be a template argument; the address of a constexpr
// array with static storage can.
constexpr char kBackgrounds[] = "_backgrounds.bin";
constexpr char kRooms[] = "_rooms.bin";
constexpr char kSprites[] = "_sprites.bin";
constexpr char kObjects[] = "_objects.bin";
constexpr char kFonts[] = "_fonts.bin";
constexpr char kSounds[] = "_sounds.bin";

// The object records, then the event tables built over them: sized from the
// configuration table's object count, with the records' parents. A game
// whose registrations do not fit its content does not load.
bool ReadObjects(RunekilnLoader& loader)
{
    // The records have to be in the database before the build, which takes the parents from them.
    ResourceDatabase::Get().ReadObjects(loader.DataFileName(kObjects));
    const EventTableReport report = event_tables_build_from_resources();
    if (!report.Any()) return true;
    // The problems are printed before the stage fails, since the false it returns does not say
    // which registration was wrong.
    report_event_table_problems(report.problems, event_registrations().objectName);
    return false;
}

bool ClearEventTables(RunekilnLoader&)
{
    event_tables_clear();
    return true;
}

bool LoadHandlePools(RunekilnLoader&)
{
    // No undo in the table: the handle pools are destroyed after the managers, outside these
    // stages.
    HandleRegistry::Create();
    return true;
}

bool LoadAtlases(RunekilnLoader& loader)
{
    AtlasManager& atlases = AtlasManager::Get();
    // The atlas and collision managers are given the full archive path, while the resource
    // database is given the bare file name. Mixing the two up would look for the file in the wrong
    // place.
    atlases.ReadAtlases(TablePath(loader.DataFileName("_atlases.bin")));
    atlases.ReadLevelAtlases(TablePath(loader.DataFileName("_level_atlases.bin")));
    return true;
}

bool LoadCollisionTables(RunekilnLoader& loader)
{
    CollisionManager& collision = CollisionManager::Get();
    // Get() is used without a test here, as in the neighbouring stages, because stage 12 has made
    // the manager.
    collision.ReadCollisionEvents(TablePath(loader.DataFileName("_collision_events.bin")));
    collision.ReadCollisionMasks(TablePath(loader.DataFileName("_collision_masks.bin")));
    return true;
}

bool LoadFonts(RunekilnLoader&)
{
    // Comes after the font records of stage 19 and the atlases of stage 22.
    FontManager::Get().LoadFonts();
    return true;
}

bool LoadSounds(RunekilnLoader&)
{
    AudioManager::Get().LoadSounds();
    return true;
}

bool StartTheGame(RunekilnLoader&)
{
    StartGame();
    // Runs after StartGame and long after stage 15 has read the rooms, so the hook has room
    // records to adjust.
    ResourceDatabase::Get().ApplyRoomSizeHook(game_hooks().adjustRoomSizes);
    return true;
}

bool EndTheGame(RunekilnLoader&)
{
    EndGame();
    return true;
}

// The position in the table is the stage number less one, so entry 11 is stage 12, the managers.
// Inserting or removing a row would shift every later stage; an emptied stage is filled with
// Nothing instead. The order carries dependencies: 4 before 7, 8 and 11, 11 before 12, and 12
// before the stages that read into the managers.
const LoaderStageTable kStandardStages = {{
    {LoadSineTable, UnloadSineTable},                                        // 1
    {Nothing, nullptr},                                                      // 2
    {MountSystem, nullptr},                                                  // 3
    {MountArchive, nullptr},                                                 // 4
    {LoadGraphics, UnloadGraphics},                                          // 5
    {LoadPools, nullptr},                                                    // 6
    {LoadLocalisation, nullptr},                                             // 7
    {LoadLoadingScreen, UnloadLoadingScreen},                                // 8
    {LoadPlatformServices, UnloadPlatformServices},                          // 9
    {MountSaveFolders, nullptr},                                             // 10
    {LoadConfig, nullptr},                                                   // 11
    {LoadManagers, UnloadManagers},                                          // 12
    {LoadButtonImages, nullptr},                                             // 13
    {ReadTable<&ResourceDatabase::ReadBackgrounds, kBackgrounds>, nullptr},  // 14
    {ReadTable<&ResourceDatabase::ReadRooms, kRooms>, nullptr},              // 15
    {Nothing, nullptr},                                                      // 16: the game has no cluster table
    {ReadTable<&ResourceDatabase::ReadSprites, kSprites>, nullptr},          // 17
    {ReadObjects, ClearEventTables},                                         // 18
    {ReadTable<&ResourceDatabase::ReadFonts, kFonts>, nullptr},              // 19
    {ReadTable<&ResourceDatabase::ReadSounds, kSounds>, nullptr},            // 20
    {LoadHandlePools, nullptr},                                              // 21
    {LoadAtlases, nullptr},                                                  // 22
    {LoadCollisionTables, nullptr},                                          // 23
    {LoadFonts, nullptr},                                                    // 24
    {LoadSounds, nullptr},                                                   // 25
    {StartTheGame, EndTheGame},                                              // 26
    {Nothing, nullptr},                                                      // 27
}};

}  // namespace

const LoaderStageTable& standard_loader_stages() { return kStandardStages; }

// Needs the configuration of stage 11. No resource table has been read yet at this point, so the
// sprite and font managers are sized from the configured counts and not from the database.
bool create_managers()
{
    FileHandleTable::Create();
    SurfaceTable::Create();
    RoomManager::Create();
    ResourceDatabase::Create();
    AtlasManager::Create();
    SpriteManager::Create(runtime_config().SpriteCount());
    InstanceManager::Create();
    InputManager::Create();
    CollisionManager::Create();
    PrimitiveRenderer::Create();
    FontManager::Create(runtime_config().FontCount());
    TickManager::Create();
    AudioManager::Create();
    ButtonImages::Create();
    RKSaveManager::Create();
    return true;
}

// The graphics command thread may still run commands of the last frame on
// these managers (sprite batches, fonts, surfaces), and taking one down may
// record one more: each goes only once the thread has run out of them.
template <class Manager>
void destroy_after_commands()
{
    wait_for_graphics_commands();
    Manager::Destroy();
}

bool destroy_managers()
{
    // Made in stage 9, and only while Steam was up, so this call is also reached when there is no
    // instance.
    SteamWorkshop::DestroyInstance();
    destroy_after_commands<RKSaveManager>();
    destroy_after_commands<ButtonImages>();
    destroy_after_commands<AudioManager>();
    destroy_after_commands<TickManager>();
    destroy_after_commands<FontManager>();
    destroy_after_commands<PrimitiveRenderer>();
    destroy_after_commands<CollisionManager>();
    destroy_after_commands<InputManager>();
    destroy_after_commands<InstanceManager>();
    destroy_after_commands<SpriteManager>();
    // From here the order is no longer the plain reverse of the creation: the rooms go before the
    // atlases, although they were made earlier.
    destroy_after_commands<RoomManager>();
    destroy_after_commands<AtlasManager>();
    destroy_after_commands<SurfaceTable>();
    file_find_reset();
    destroy_after_commands<FileHandleTable>();
    // Made fourth but destroyed last, so that its records outlive all the other managers taken
    // down here.
    destroy_after_commands<ResourceDatabase>();
    return true;
}

}  // namespace gml
