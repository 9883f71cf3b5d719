// The engine services' lifecycle. The application starts the services it
// wants by flag bits, in a fixed order; the game thread updates them once
// per tick in a fixed order; the application's shutdown stops them in a
// fixed order while a helper thread keeps the system manager's channels
// flowing.
//
// Start order (bit: service):
//   0x1 sine table (filled again on every start), 0x2 worker pool,
//   0x200 dialogs, 0x80 network, 0x4 users, 0x8 profiles, 0x40 file system
//   (then its content mount), 0x10 input, 0x20 players, 0x100 service
//   events, sessions and leaderboards, 0x800 resources, 0x1000 audio.
// Update order: system manager channels, then 0x40 file system, 0x80
//   network, 0x4 users, 0x10 input, 0x20 players, 0x100 sessions and the
//   leaderboards' store step, 0x1000 audio, and last 0x2 the worker pool
//   (completed jobs, then the game-thread commands).
// Shutdown order: 0x2 worker pool, 0x1000 audio, 0x800 resources, 0x20
//   players, 0x10 input, 0x40 file system, 0x8 profiles, 0x4 users, 0x100
//   leaderboards, service events and sessions, 0x80 network, 0x200 dialogs.
//   The sine table stays.
//
// Everything here runs on the game thread.
#pragma once

#include "engine/core/TxString.h"
#include "engine/core/TxTimer.h"

#include <cstdint>

constexpr int32_t kTxServiceSineTable = 0x1;
constexpr int32_t kTxServiceWorkerPool = 0x2;
constexpr int32_t kTxServiceUsers = 0x4;
constexpr int32_t kTxServiceProfiles = 0x8;
constexpr int32_t kTxServiceInput = 0x10;
constexpr int32_t kTxServicePlayers = 0x20;
constexpr int32_t kTxServiceFileSystem = 0x40;
constexpr int32_t kTxServiceNetwork = 0x80;
// Service events, sessions and leaderboards.
constexpr int32_t kTxServiceOnline = 0x100;
constexpr int32_t kTxServiceDialogs = 0x200;
constexpr int32_t kTxServiceResources = 0x800;
constexpr int32_t kTxServiceAudio = 0x1000;
// What the application passes: every service.
constexpr int32_t kTxServiceAll = -1;

// The bits given to the last TxStartServices; every later step tests them.
extern int32_t TxServiceFlags;

// Stores the flags (and the two names and the extra number, which nothing
// reads), lifts the services' timer's step limit and creates every service
// whose bit is set and that is absent, in start order. Init results are not
// looked at. True.
bool TxStartServices(const TxString& nameA, const TxString& nameB, int32_t flags, int32_t extra);

// One tick: advances the services' timer, delivers the system manager's
// channels with the step, then updates the services of the set bits in
// update order, the worker pool last.
void TxUpdateServices();

// Stops the services of the set bits in shutdown order while a helper thread
// delivers the system manager's channels every 10 ms. Before anything stops,
// the work that would otherwise be lost is finished: the worker pool's
// threads are stopped (when its bit is set), its completed jobs processed
// and every game-thread command left in its queue is executed; then a
// save-data store with unsaved changes is serialised and handed to its
// writer, and the call waits (10 s at most) until nothing waits to be
// written and the writer is idle. True.
bool TxShutdownServices();

// The timer behind the tick's step.
TxTimer& TxGetServicesTimer();

// Create or destroy one singleton: the result of Init (Shutdown), false when
// it was already there (not there). The loader uses the resource manager's
// pair in its stages.
bool TxCreateWorkerPool();
bool TxCreatePlayerManager();
bool TxCreateResourceManager();
bool TxDestroyResourceManager();

// The managers the start bits bring up, one entry per manager.
enum class TxEngineService : int32_t {
    kSineTable,
    kWorkerPool,
    kDialogs,
    kNetwork,
    kUsers,
    kProfiles,
    kFileSystem,
    kInput,
    kPlayers,
    kServiceEvents,
    kSessions,
    kLeaderboards,
    kResources,
    kAudio,
    kCount,
};

// What the lifecycle does with one manager. create makes the singleton when
// it is absent (false when present; the sine table is filled every time);
// destroy shuts it down, clears and deletes it (false when absent); update
// is its per-tick step. A null entry means the manager has no such step.
struct TxEngineServiceOps {
    bool (*create)();
    bool (*destroy)();
    void (*update)();
};

// Replaces the operations the lifecycle uses for one manager; null restores
// the manager's own. Lets a program (or a test) stand its own manager in for
// a service.
void TxSetEngineServiceOps(TxEngineService service, const TxEngineServiceOps* ops);
