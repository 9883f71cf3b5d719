#include "engine/system/TxEngineServices.h"

#include "engine/audio/TxAudioService.h"
#include "engine/core/TxPointer.h"
#include "engine/core/TxSineTable.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/files/savedata/TxDelayedSaveDataMount.h"
#include "engine/input/TxPCInputManager.h"
#include "engine/render/TxResourceManager.h"
#include "engine/services/TxDialogManager.h"
#include "engine/services/TxNetworkManager.h"
#include "engine/services/TxPlayerManager.h"
#include "engine/services/TxProfileManager.h"
#include "engine/services/TxServiceEventManager.h"
#include "engine/services/TxSessionManager.h"
#include "engine/services/TxUserManager.h"
#include "engine/services/leaderboards/TxLeaderboardManager.h"
#include "engine/system/TxSystemManager.h"
#include "engine/system/TxUpdateSystemThread.h"
#include "engine/threads/TxThread.h"
#include "engine/threads/TxWorkerPool.h"

int32_t TxServiceFlags = 0;

namespace {

constexpr size_t kServiceCount = static_cast<size_t>(TxEngineService::kCount);

// The helper thread of the shutdown.
constexpr size_t kUpdateSystemStack = 0x100000;

// How long the shutdown waits for the save-data writer.
constexpr int32_t kSaveWaitMs = 10000;
// Rounds of command draining at shutdown; commands may queue commands.
constexpr int32_t kMaxDrainRounds = 64;

struct ServicesState {
    TxTimer timer;
    // Kept as the application passed them; nothing reads them.
    TxString nameA;
    TxString nameB;
    int32_t extra = 0;
    const TxEngineServiceOps* replaced[kServiceCount] = {};
};

ServicesState& State()
{
    static ServicesState state;
    return state;
}

// --- the managers' own operations ------------------------------------------

bool FillSineTable()
{
    TxFillSineTable();
    return true;
}

void UpdateWorkerPool()
{
    if (TxWorkerPool* workers = TxWorkerPool::Instance()) workers->Update();
}

bool CreateDialogManager() { return TxSingleton<TxDialogManager>::Create<TxDefaultDialogManager>(); }

bool CreateNetworkManager() { return TxSingleton<TxNetworkManager>::Create(); }

void UpdateNetwork()
{
    if (TxNetworkManager* network = TxNetworkManager::Instance()) network->Update();
}

bool CreateUserManager() { return TxSingleton<TxUserManager>::Create<TxDefaultUserManager>(); }

void UpdateUsers()
{
    if (TxUserManager* users = TxUserManager::Instance()) users->Update();
}

bool CreateProfileManager() { return TxSingleton<TxProfileManager>::Create<TxDefaultProfileManager>(); }

// The file system is normally made early by the start-up hook; its content
// mount is made here either way (the file system keeps it).
bool CreateFileSystem()
{
    bool result = TxSingleton<TxFileSystem>::Create<TxPCFileSystem>();
    if (TxFileSystem* files = TxFileSystem::Instance()) files->CreateMount(kTxMountContent);
    return result;
}

void UpdateFileSystem()
{
    if (TxFileSystem* files = TxFileSystem::Instance()) files->Update();
}

bool CreateInputManager() { return TxSingleton<TxInputManager>::Create<TxPCInputManager>(); }

void UpdateInput()
{
    if (TxInputManager* input = TxInputManager::Instance()) input->Update();
}

void UpdatePlayers()
{
    if (TxPlayerManager* players = TxPlayerManager::Instance()) players->Update();
}

bool CreateServiceEventManager() { return TxSingleton<TxServiceEventManager>::Create<TxDefaultServiceEventManager>(); }

bool CreateSessionManager() { return TxSingleton<TxSessionManager>::Create<TxDefaultSessionManager>(); }

void UpdateSessions()
{
    if (TxSessionManager* sessions = TxSessionManager::Instance()) sessions->Update();
}

bool CreateLeaderboardManager() { return TxSingleton<TxLeaderboardManager>::Create<TxDefaultLeaderboardManager>(); }

void UpdateLeaderboards()
{
    if (TxLeaderboardManager* leaderboards = TxLeaderboardManager::Instance()) leaderboards->Update();
}

// One entry per TxEngineService, in its order. An entry without operations
// marks a manager that this build does not have yet; its start bit then
// creates nothing. Dialogs, profiles and service events get no per-tick
// step.
const TxEngineServiceOps kOwnOps[kServiceCount] = {
    /* kSineTable */ {&FillSineTable, nullptr, nullptr},
    /* kWorkerPool */ {&TxCreateWorkerPool, &TxSingleton<TxWorkerPool>::Destroy, &UpdateWorkerPool},
    /* kDialogs */ {&CreateDialogManager, &TxSingleton<TxDialogManager>::Destroy, nullptr},
    /* kNetwork */ {&CreateNetworkManager, &TxSingleton<TxNetworkManager>::Destroy, &UpdateNetwork},
    /* kUsers */ {&CreateUserManager, &TxSingleton<TxUserManager>::Destroy, &UpdateUsers},
    /* kProfiles */ {&CreateProfileManager, &TxSingleton<TxProfileManager>::Destroy, nullptr},
    /* kFileSystem */ {&CreateFileSystem, &TxSingleton<TxFileSystem>::Destroy, &UpdateFileSystem},
    /* kInput */ {&CreateInputManager, &TxSingleton<TxInputManager>::Destroy, &UpdateInput},
    /* kPlayers */ {&TxCreatePlayerManager, &TxSingleton<TxPlayerManager>::Destroy, &UpdatePlayers},
    /* kServiceEvents */ {&CreateServiceEventManager, &TxSingleton<TxServiceEventManager>::Destroy, nullptr},
    /* kSessions */ {&CreateSessionManager, &TxSingleton<TxSessionManager>::Destroy, &UpdateSessions},
    /* kLeaderboards */ {&CreateLeaderboardManager, &TxSingleton<TxLeaderboardManager>::Destroy, &UpdateLeaderboards},
    /* kResources */ {&TxSingleton<TxResourceManager>::Create<>, &TxSingleton<TxResourceManager>::Destroy, nullptr},
    /* kAudio */ {&TxCreateAudioManager, &TxDestroyAudioManager, &TxUpdateAudioManager},
};

struct Step {
    TxEngineService service;
    int32_t bit;
};

using S = TxEngineService;

const Step kStartOrder[] = {
    {S::kSineTable, kTxServiceSineTable},   {S::kWorkerPool, kTxServiceWorkerPool},
    {S::kDialogs, kTxServiceDialogs},       {S::kNetwork, kTxServiceNetwork},
    {S::kUsers, kTxServiceUsers},           {S::kProfiles, kTxServiceProfiles},
    {S::kFileSystem, kTxServiceFileSystem}, {S::kInput, kTxServiceInput},
    {S::kPlayers, kTxServicePlayers},       {S::kServiceEvents, kTxServiceOnline},
    {S::kSessions, kTxServiceOnline},       {S::kLeaderboards, kTxServiceOnline},
    {S::kResources, kTxServiceResources},   {S::kAudio, kTxServiceAudio},
};

// Dialogs, profiles, service events and resources have no per-tick step.
const Step kUpdateOrder[] = {
    {S::kFileSystem, kTxServiceFileSystem}, {S::kNetwork, kTxServiceNetwork}, {S::kUsers, kTxServiceUsers},
    {S::kInput, kTxServiceInput},           {S::kPlayers, kTxServicePlayers}, {S::kSessions, kTxServiceOnline},
    {S::kLeaderboards, kTxServiceOnline},   {S::kAudio, kTxServiceAudio},     {S::kWorkerPool, kTxServiceWorkerPool},
};

// The worker pool goes first, so that jobs still running stop before the
// services they may use go away.
const Step kShutdownOrder[] = {
    {S::kWorkerPool, kTxServiceWorkerPool}, {S::kAudio, kTxServiceAudio},     {S::kResources, kTxServiceResources},
    {S::kPlayers, kTxServicePlayers},       {S::kInput, kTxServiceInput},     {S::kFileSystem, kTxServiceFileSystem},
    {S::kProfiles, kTxServiceProfiles},     {S::kUsers, kTxServiceUsers},     {S::kLeaderboards, kTxServiceOnline},
    {S::kServiceEvents, kTxServiceOnline},  {S::kSessions, kTxServiceOnline}, {S::kNetwork, kTxServiceNetwork},
    {S::kDialogs, kTxServiceDialogs},
};

const TxEngineServiceOps& Ops(TxEngineService service)
{
    size_t index = static_cast<size_t>(service);
    const TxEngineServiceOps* replaced = State().replaced[index];
    return replaced != nullptr ? *replaced : kOwnOps[index];
}

bool Selected(const Step& step) { return (TxServiceFlags & step.bit) != 0; }

// --- finishing work at shutdown ----------------------------------------------

// When the worker pool is about to go, stops its threads (what its
// destruction would do first) and runs the completion handlers of its
// finished jobs; then executes every command left in its game-thread queue.
// Without this the commands still in the ring (the deferred flushes of save
// files among them) would be dropped with the queue.
void FinishWorkerPoolCommands()
{
    TxWorkerPool* workers = TxWorkerPool::Instance();
    if (workers == nullptr) return;
    TxThreadPool& pool = workers->GetPool();
    if ((TxServiceFlags & kTxServiceWorkerPool) != 0 && pool.HasThreads()) {
        pool.Stop();
        pool.ProcessCompletedJobs();
    }
    TxPointer<ServiceCommandQueue> queue = workers->GetCommandQueue();
    if (!queue) return;
    for (int32_t round = 0; round < kMaxDrainRounds && queue->Count() > 0 && !queue->IsClosed(); ++round)
        queue->Drain(0);
}

// Gets the save-data store to the disk before the file system goes. The store
// is otherwise serialised only by the mount's update (which would first run in
// the tick after the last one), and the writer thread drops a store still
// waiting when the mount is destroyed.
void FinishSaveDataWrites()
{
    TxFileSystem* files = TxFileSystem::Instance();
    if (files == nullptr) return;
    TxPointer<TxMount> mount = files->GetMount(TxStringView("savedata"));
    if (auto* saveData = dynamic_cast<TxDelayedSaveDataMount*>(mount.Get())) saveData->FinishWrites(kSaveWaitMs);
}

}  // namespace

TxTimer& TxGetServicesTimer() { return State().timer; }

void TxSetEngineServiceOps(TxEngineService service, const TxEngineServiceOps* ops)
{
    size_t index = static_cast<size_t>(service);
    if (index >= kServiceCount) return;
    State().replaced[index] = ops;
}

bool TxCreateWorkerPool() { return TxSingleton<TxWorkerPool>::Create(); }

bool TxCreatePlayerManager() { return TxSingleton<TxPlayerManager>::Create(); }

bool TxCreateResourceManager()
{
    const TxEngineServiceOps& ops = Ops(TxEngineService::kResources);
    return ops.create != nullptr && ops.create();
}

bool TxDestroyResourceManager()
{
    const TxEngineServiceOps& ops = Ops(TxEngineService::kResources);
    return ops.destroy != nullptr && ops.destroy();
}

bool TxStartServices(const TxString& nameA, const TxString& nameB, int32_t flags, int32_t extra)
{
    ServicesState& state = State();
    TxServiceFlags = flags;
    state.nameA = nameA;
    state.nameB = nameB;
    state.extra = extra;
    state.timer.SetMaxDelta(0.0);

    for (const Step& step : kStartOrder) {
        const TxEngineServiceOps& ops = Ops(step.service);
        if (Selected(step) && ops.create != nullptr) ops.create();
    }
    return true;
}

void TxUpdateServices()
{
    TxTimer& timer = State().timer;
    timer.Tick();
    if (TxSystemManager* system = TxSystemManager::Instance()) system->Update(timer.GetDelta());

    for (const Step& step : kUpdateOrder) {
        const TxEngineServiceOps& ops = Ops(step.service);
        if (Selected(step) && ops.update != nullptr) ops.update();
    }
}

bool TxShutdownServices()
{
    TxUpdateSystemThread host;
    TxPointer<TxThread> helper(new TxThread(&host, kUpdateSystemStack, TxThread::kKeepPriority, TxString("TxThread")));

    FinishWorkerPoolCommands();
    FinishSaveDataWrites();

    for (const Step& step : kShutdownOrder) {
        const TxEngineServiceOps& ops = Ops(step.service);
        if (Selected(step) && ops.destroy != nullptr) ops.destroy();
    }

    // Join asks the host to stop and waits for its last pause to end.
    if (helper) helper->Join();
    helper.Release();
    return true;
}
