/*
 * Wraps the runtime's init, step and shutdown with the game's own work and answers the loader's
 * hooks. The free callbacks carry no object, so they look the program up through Game() at the
 * moment of the call and do nothing, or give a neutral value, when there is none. Pause requests
 * from the system channels and the action map only raise a flag, which the next StepBefore takes
 * down and acts on. The role table picked at construction decides which rooms, sprites, fonts and
 * globals get special treatment, both in InitGame and in the per-step work.
 */
#include "Software/Code/program/QWV2Application.h"

#include <vector>

#include "Software/Code/base/ControlPrompts.h"
#include "Software/Code/base/GameEvents.h"
#include "Software/Code/program/EditorSwitch.h"
#include "Software/Code/program/InWindowDialogs.h"
#include "Software/Code/program/LevelJump.h"
#include "Software/Code/base/PendingRoomSwitch.h"
#include "Software/Code/base/QWV2ActionMap.h"
#include "Software/Code/base/ResourceConstants.h"
#include "Software/Code/base/ViewRectangleGlobals.h"
#include "Software/Code/level/creation_code/RoomConstants.h"
#include "Software/Code/menus/pause/PauseScreen.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/files/SteamLeaderboard.h"
#include "Software/Code/kit/characters/AnimationEndTable.h"
#include "Software/Code/characters/player_behaviour/CombatTables.h"
#include "Software/Code/state/tables/SpriteTables.h"
#include "catalogue/CreationCodeKeys.h"
#include "catalogue/Resources.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/archive/TxArchive.h"
#include "engine/input/TxInputManager.h"
#include "engine/services/localization/TxLocalizationManager.h"
#include "engine/system/TxSystemManager.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/core/GameHooks.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/FontManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/storage/RKSaveManager.h"

namespace {

// The render targets the game reserves: (pool key, width, height, count).
struct TargetReservation {
    int32_t key;
    int32_t width;
    int32_t height;
    int32_t count;
};

// InitGame makes one ReserveTarget call per unit of count, so the row with key 3 makes eight calls
// and the whole table 1 + 1 + 2 + 8 + 2 + 3 = 17.
constexpr TargetReservation kTargets[] = {
    {0, 2048, 1800, 1}, {1, 1288, 900, 1}, {2, 192, 128, 2}, {3, 128, 128, 8}, {6, 1288, 800, 2}, {8, 480, 270, 3},
};

// Splash images by language code; every other code gets the English one.
struct Splash {
    int32_t code;
    const char* name;
};

constexpr Splash kSplashes[] = {
    {3, "splash_fr.png"}, {5, "splash_de.png"},  {6, "splash_es.png"},
    {9, "splash_br.png"}, {10, "splash_pl.png"}, {11, "splash_ru.png"},
};

// Stands in when no language table can be had. Code 2 has no row in kSplashes, so the search falls
// through to the English image, while code 5, for example, finds splash_de.png.
constexpr int32_t kDefaultLanguageCode = 2;
constexpr int16_t kNeutralRoomHeight = 270;
constexpr double kViewAspect = 0.5625;  // 9 / 16

// Loader hooks may ask for the roles while no program is registered; they then get the same table
// the constructor takes for a null argument.
const QWV2GameRoles& current_roles()
{
    QWV2Application* game = QWV2Application::Game();
    return game ? game->Roles() : qwv2_game_roles();
}

// What the base and the subsystems ask of the running program: they reach
// it through these hooks, which the program sets, so that none of them
// includes the program.
void request_game_pause()
{
    if (QWV2Application* game = QWV2Application::Game()) game->RequestPause();
}

void start_game_level_timer()
{
    if (QWV2Application* game = QWV2Application::Game()) game->StartLevelTimer();
}

void stop_game_level_timer()
{
    if (QWV2Application* game = QWV2Application::Game()) game->StopLevelTimer();
}

// Without a running program the time reads 0.0, the same as a timer that has just been started.
double game_level_time()
{
    QWV2Application* game = QWV2Application::Game();
    return game ? game->LevelTime() : 0.0;
}

bool game_level_timer_running()
{
    QWV2Application* game = QWV2Application::Game();
    return game != nullptr && game->LevelTimerRunning();
}

bool contains(std::span<const int32_t> list, int32_t value)
{
    for (int32_t item : list)
        if (item == value) return true;
    return false;
}

// Whether the data archive is one the content tool wrote: it holds the
// entry that marks it, which no other content has.
bool generated_content_archive()
{
    TxString path("archive:");
    path.Append(TxStringView(qwv2::catalogue::kGeneratedContentMarker));
    path.NormalizeSlashes();
    // Only whether the open yields a file matters; nothing is read from it.
    const TxPointer<TxFile> marker = TxFile::Open(path, kTxFileRead, true);
    return static_cast<bool>(marker);
}

// The role table may name rooms that the loaded content lacks. InitGame asks here first and skips
// those; without a database no room counts as known.
bool room_known(int32_t room)
{
    const gml::ResourceDatabase* database = gml::ResourceDatabase::Instance();
    return database && database->HasRoom(room);
}

}  // namespace

// The role table is kept by pointer, so a table passed in must outlive the program. The pause and
// clock hooks are plain functions that stay set after the destructor; they rely on Game() giving
// null by then.
QWV2Application::QWV2Application(const QWV2GameRoles* roles, gml::LoopClock* clock)
    : RunekilnApplication(TxString(kName), 1, clock), roles_(roles ? roles : &qwv2_game_roles())
{
    QWV2ActionMap::SetPauseRequest(&request_game_pause);
    set_level_clock(
        LevelClock{&start_game_level_timer, &stop_game_level_timer, &game_level_time, &game_level_timer_running});
    Listen(true);
}

// The channels hold a pointer to this object, so it must leave them before it goes.
QWV2Application::~QWV2Application() { Listen(false); }

// Null both when no instance is set and when the instance is some other kind of application.
QWV2Application* QWV2Application::Game() { return dynamic_cast<QWV2Application*>(GetInstance()); }

// Calling twice with the same value changes nothing, so a listener is neither added nor removed
// twice. Without a system manager listening_ stays as it was, and a later call can still register.
void QWV2Application::Listen(bool on)
{
    TxSystemManager* system = TxSystemManager::Instance();
    if (!system || listening_ == on) return;
    for (int32_t channel : {1, 2}) {
        if (on) system->GetChannel(channel).AddListener(this, &QWV2Application::OnPauseRequest);
        else system->GetChannel(channel).RemoveListener(this, &QWV2Application::OnPauseRequest);
    }
    listening_ = on;
}

void QWV2Application::OnPauseRequest(TxSystemEvent*) { pauseRequest_ = 1; }

bool QWV2Application::InMenuRoom() const
{
    gml::RoomManager* rooms = gml::RoomManager::Instance();
    gml::ResidentRoom* room = rooms ? rooms->CurrentRoom() : nullptr;
    if (!room) return false;
    // A negative neutral index means that none is set, so it is ruled out before the comparison.
    return rooms->IsFlushRoom(room->roomIndex) ||
           (rooms->NeutralRoom() >= 0 && room->roomIndex == rooms->NeutralRoom());
}

// --- start-up -------------------------------------------------------------------------

int32_t QWV2Application::Init()
{
    // A result of 0 stops here: InitGame needs the resource database, rooms and atlases that the
    // runtime's Init brings up. Any other result is passed on unchanged.
    int32_t result = RunekilnApplication::Init();
    if (result == 0) return 0;
    InitGame();
    return result;
}

void QWV2Application::InitGame()
{
    // The creation code of the rooms only the generated content has runs
    // over that content alone: another archive's room with the same index
    // and placed ids runs what its own keys give it.
    qwv2::use_generated_content_code(generated_content_archive());
    qwv2::bind_view_rectangle_globals(*roles_);
    sprite_tables_build();
    player_anim_end_table_build();
    player_combat_tables_build();
    QWV2ActionMap::Create();
    // The defaults go in before the stored bindings are loaded; in the other order the reset would
    // wipe what was loaded.
    QWV2ActionMap::Instance()->ResetToDefaults();
    QWV2ActionMap::Instance()->LoadBindings();
    // Made and started (its Init) at once.
    if (!SteamLeaderboard::Instance()) SteamLeaderboard::Create();
    // The pointer is free until the player aims; hidden and held while the
    // player does.
    if (gml::InputManager* input = gml::InputManager::Instance()) input->ApplyCursorMode();

    const gml::ResourceDatabase* database = gml::ResourceDatabase::Instance();
    // The notice's font: none when the default font lies outside the table.
    int32_t fontPosition = database ? database->GetFontRecordPosition(roles_->defaultFont) : -1;
    SetIndicatorFont(database && fontPosition >= 0 ? database->GetFontRecordAt(fontPosition) : nullptr);

    if (gml::SurfaceTable* surfaces = gml::SurfaceTable::Instance())
        for (const TargetReservation& target : kTargets)
            for (int32_t i = 0; i < target.count; ++i) surfaces->ReserveTarget(target.key, target.width, target.height);

    // The flush and neutral rooms set here are the ones InMenuRoom later tests, so they also
    // decide where pausing is refused and the shake is cleared.
    if (gml::RoomManager* rooms = gml::RoomManager::Instance()) {
        for (int32_t room : roles_->flushRooms)
            if (room_known(room)) rooms->AddFlushRoom(room);
        if (room_known(roles_->keptRoom)) rooms->AddKeptRoom(roles_->keptRoom);
        if (room_known(roles_->neutralRoom)) rooms->SetNeutralRoom(roles_->neutralRoom);
    }

    // The pages of the preloaded sprites stay loaded for good; a sprite
    // without a page is skipped.
    if (gml::AtlasManager* atlases = gml::AtlasManager::Instance()) {
        for (int32_t sprite : roles_->preloadedSprites) {
            int32_t page = atlases->GetSpritePage(sprite);
            if (page < 0 || !atlases->GetPage(page, true)) continue;
            // A user is added per sprite, so a page shared by two preloaded sprites gets two. It
            // is added only once the page has really loaded.
            atlases->AddPageUser(page);
        }
    }
    // Fonts outside the font table are skipped.
    if (gml::FontManager* fonts = gml::FontManager::Instance())
        for (int32_t font : roles_->preloadedFonts)
            if (database && database->HasFont(font)) fonts->PinFont(font);

    // The editor's file dialogs and messages are drawn in the game's window.
    static InWindowFileDialog fileDialog;
    // The provider is handed over by address, so the dialog is static and outlives this call.
    platform::SetFileDialogProvider(&fileDialog);

    language_settings_load(1);
    volume_settings_load();
    // The area is 4 MiB: 4 x 1024 x 1024 = 4194304 bytes.
    if (gml::RKSaveManager* saves = gml::RKSaveManager::Instance())
        saves->CreateBuffer(TxString("tempsave"), kTempSaveBytes);
}

// --- the step ---------------------------------------------------------------------------

int32_t QWV2Application::Step()
{
    // StepAfter runs whatever the runtime's step returns, so jumps and room switches happen
    // between two steps and not while the runtime is in the middle of one.
    StepBefore();
    int32_t result = RunekilnApplication::Step();
    StepAfter();
    return result;
}

void QWV2Application::StepBefore()
{
    // Time is counted in steps, not read from a clock: each step adds 1/60 second, so 3600 steps
    // make a minute. It stands still in the neutral room, but runs on when there is no current
    // room.
    if (levelTimerRunning_ == 1) {
        gml::RoomManager* rooms = gml::RoomManager::Instance();
        gml::ResidentRoom* room = rooms ? rooms->CurrentRoom() : nullptr;
        bool neutral = room && rooms->NeutralRoom() >= 0 && room->roomIndex == rooms->NeutralRoom();
        if (!neutral) levelTime_ += 1.0 / 60.0;
    }
    // The action map comes first because Rumble reads the last device from it, and a pause request
    // it raises can then be met by Pause in this same step.
    if (QWV2ActionMap* actions = QWV2ActionMap::Instance()) actions->Update();
    // Cleared before Rumble reads it, so the motor is at rest in menu rooms.
    if (InMenuRoom()) gml::script::set_global(roles_->shakeGlobal, 0.0);
    Rumble();
    Pause();
}

void QWV2Application::Rumble()
{
    TxInputManager* input = TxInputManager::Instance();
    TxPointer<TxController> controller = input ? input->GetPlayerController(0) : TxPointer<TxController>();
    if (!controller) return;
    TxRumbleElement* motor = controller->FindElement<TxRumbleElement>(0);
    if (motor == nullptr) return;
    const gml::GMLValue* shake = gml::script::global_slot(roles_->shakeGlobal);
    QWV2ActionMap* actions = QWV2ActionMap::Instance();
    // The global belongs to the scripts and may hold something other than a number, so the tag is
    // checked before the value is used.
    bool shaking = gml::value_tag(shake) == gml::ValueTag::Real && gml::value_number(shake) > 0.5;
    bool pad = actions && actions->GetLastDevice() == QWV2ActionMap::kDeviceGamepad;
    // Written on every step, so the motor drops to 0 as soon as the shake ends or the player turns
    // to another device. A shake of 4 gives 4 x 0.125 = 0.5; one of 0.4 is under the threshold and
    // gives 0.
    motor->strength = shaking && pad ? static_cast<float>(gml::value_number(shake) * kRumbleScale) : 0.0f;
}

void QWV2Application::Pause()
{
    if (!pauseRequest_) return;
    // Taken down before the checks below, so a request made in a menu room, or while no pause
    // object exists, is dropped and does not open the pause screen later.
    pauseRequest_ = 0;
    if (InMenuRoom()) return;
    gml::HandleRegistry* registry = gml::HandleRegistry::Instance();
    gml::GMLObject* controller = registry ? registry->GetObject(roles_->pauseObject) : nullptr;
    if (!controller || controller->instances.Empty()) return;
    // The list may change while the pause screen opens.
    std::vector<gml::GMLInstance*> instances = controller->instances.Items();
    for (gml::GMLInstance* instance : instances) pause_screen(instance, nullptr);
}

// The editor's messages wait for the user in a box; elsewhere the game's
// messages show nothing, so that play never stops on one.
bool QWV2Application::ShowMessage(const TxString& text)
{
    // False tells the caller that nothing was shown.
    if (gml::script::current_room() != qwv2::catalogue::ToIndex(qwv2::catalogue::RoomId::rmLevelEditor)) return false;
    show_in_window_message(text.ToStdString());
    return true;
}

void QWV2Application::StepAfter()
{
    // The room switch flag is read only after the jump has run, so whatever the jump does to it
    // counts in this same step.
    if (level_jump_state().jumpFlag == 1) level_jump_step();
    if (pending_room_switch_flag() == 1) process_pending_room_switch();
    editor_switch_step();
    if (SteamLeaderboard* leaderboard = SteamLeaderboard::Instance()) leaderboard->Update();
}

int32_t QWV2Application::Frame()
{
    int32_t result = RunekilnApplication::Frame();
    OnFrame();
    return result;
}

int32_t QWV2Application::Shutdown()
{
    // The game's own services go before the runtime's shutdown. The action map exists only if
    // InitGame ran, hence the test.
    if (QWV2ActionMap::Exists()) QWV2ActionMap::Destroy();
    SteamLeaderboard::Destroy();
    gml::script::unbind_global_slots();
    return RunekilnApplication::Shutdown();
}

// --- loader hooks --------------------------------------------------------------------------

TxString splash_image_name()
{
    int32_t code = kDefaultLanguageCode;
    if (TxLocalizationManager* texts = TxLocalizationManager::Instance())
        if (TxPointer<TxLanguageTable> table = texts->GetLanguageTable(-1)) code = table->GetCode();
    for (const Splash& splash : kSplashes)
        if (splash.code == code) return TxString(splash.name);
    return TxString("splash_en.png");
}

void mount_patch_archive(const TxPointer<TxMount>& dataArchive, const TxString& dataArchivePath)
{
    auto* data = dynamic_cast<TxArchive*>(dataArchive.Get());
    TxFileSystem* files = TxFileSystem::Instance();
    if (!data || !files) return;
    TxString path(dataArchivePath);
    // A name such as qwv2_data_1 becomes qwv2_patch_1, so the patch is looked for beside the data
    // archive.
    path.ReplaceFirst(TxStringView("_data_"), TxStringView("_patch_"));
    path.NormalizeSlashes();
    // A patch is optional; without one the data archive is used as it is.
    if (!TxFile::Exists(path)) return;
    TxPointer<TxMount> patch = files->CreateFileMount(TxString("archive"), kTxFileMountArchive, TxStringView(path));
    if (auto* archive = dynamic_cast<TxArchive*>(patch.Get()))
        data->AddChainedArchive(TxPointer<TxArchive>::FromObject(archive));
}

// The rules run in a fixed order and later ones win: first the 16:9 views, then the neutral
// height, then the window size. With the full-window global at 1 the neutral room therefore ends
// up window-sized and not 270 high.
void adjust_room_sizes(gml::RoomRecord* records, int32_t count)
{
    const QWV2GameRoles& roles = current_roles();
    auto baseWidth = static_cast<int16_t>(gml::graphics_base_width());
    auto baseHeight = static_cast<int16_t>(gml::graphics_base_height());
    bool windowSized = gml::script::global_number(roles.fullWindowGlobal) == 1.0;
    for (int32_t i = 0; i < count; ++i) {
        gml::RoomRecord& room = records[i];
        if (!contains(roles.viewKeepingRooms, room.roomIndex)) {
            for (gml::RoomView& view : room.views) {
                // A view without a positive width and height is left as it is.
                if (view.wView <= 0 || view.hView <= 0) continue;
                // The cast cuts the fraction off: a width of 480 gives 270, and 1366 gives
                // 768.375, stored as 768. The port is worked out from its own width, so view and
                // port may differ in scale.
                view.hView = static_cast<int16_t>(view.wView * kViewAspect);
                view.hPort = static_cast<int16_t>(view.wPort * kViewAspect);
            }
        }
        if (roles.neutralRoom >= 0 && room.roomIndex == roles.neutralRoom) room.height = kNeutralRoomHeight;
        if (roles.keptRoom >= 0 && room.roomIndex == roles.keptRoom) {
            room.width = baseWidth;
            room.height = baseHeight;
            // Overwrites what the 16:9 pass gave view 0; the room's other views keep their result.
            room.views[0].wView = baseWidth;
            room.views[0].hView = baseHeight;
            room.views[0].wPort = baseWidth;
            room.views[0].hPort = baseHeight;
        } else if (windowSized) {
            // Only the room grows to the window here; its views stay as set above.
            room.width = baseWidth;
            room.height = baseHeight;
        }
    }
}

// The hooks are free functions, so the loader can call them without a program object at hand.
void register_qwv2_game_hooks()
{
    gml::RunekilnGameHooks hooks;
    hooks.mountPatchArchive = &mount_patch_archive;
    hooks.languageSettingLoad = &language_settings_load;
    hooks.splashImageName = &splash_image_name;
    // The position in the array tells the binders apart, so each must stay at its index.
    hooks.bindResourceConstants[0] = &bind_sprite_constants;
    hooks.bindResourceConstants[1] = &bind_background_constants;
    hooks.bindResourceConstants[2] = &bind_object_constants;
    hooks.bindResourceConstants[3] = &bind_room_constants;
    hooks.bindResourceConstants[4] = &bind_sound_constants;
    hooks.bindResourceConstants[5] = &bind_font_constants;
    hooks.adjustRoomSizes = &adjust_room_sizes;
    hooks.controlImage = &LookupControlImage;
    gml::set_game_hooks(hooks);
}
