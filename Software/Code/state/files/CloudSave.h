// The cloud save: one binary copy of the whole progress in "cloud:/save.dat",
// merged with the local progress files. The game thread gathers the local
// files into a record and queues a job on the worker pool; the job reads the
// cloud copy, merges and replaces the cloud file whole; its completion,
// back on the game thread, writes the merged record into the local files
// (keeping what changed locally meanwhile) and loads every progress file
// again.
#pragma once

#include <cstdint>
#include <span>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

struct QWV2CloudSaveData {
    static constexpr int32_t kCount = 273;
    int32_t values[kCount];
};
static_assert(sizeof(QWV2CloudSaveData) == 1092, "the cloud file is 273 int32 values");

namespace qwv2::progress {

enum class CloudRule : uint8_t {
    kEitherSet,  // flags: set when set on either side
    kLocal,      // the local value
    kBestTime,   // the shorter time; a negative time means none
    kLarger,
    kCounter,  // a counter with its synced base in the group three further on
    kBase,     // the synced base of a counter: the merged counter
};

// One group of the record: the values that mirror one progress file.
struct CloudGroup {
    int32_t first;
    int32_t count;
    const char* file;  // as the file built-ins take it
    bool flags;        // values 0 or 1, else numbers truncated to int32
    int32_t missing;   // every value's when the file is missing
    CloudRule rule;
};

// The groups, in the order the local files are gathered and written.
std::span<const CloudGroup> cloud_groups();

// The sync's native state (game thread, apart from the merged record and
// its flag, which the job writes and the completion reads after it).
struct CloudState {
    bool firstSyncDone = false;
    bool jobRunning = false;
    uint8_t pendingMask = 0;  // bit 0: a merge asked for, bit 1: a forced sync
    QWV2CloudSaveData gathered{};
    QWV2CloudSaveData merged{};
    int32_t mergedReady = 0;
    int32_t jobsQueued = 0;  // jobs handed to the worker pool, and whether the last was forced
    bool lastJobForced = false;
};
CloudState& cloud_state();
void reset_cloud_state();

// The record of the local files.
void cloud_save_files_list(QWV2CloudSaveData& record);
// The merged record of a cloud and a local record.
QWV2CloudSaveData cloud_save_merge(const QWV2CloudSaveData& cloud, const QWV2CloudSaveData& local);
// The merged record with what changed locally since the gather kept: flags
// set, larger scores, better times, the local censorship setting, and each
// counter's increments since the gather added to the merged counter.
QWV2CloudSaveData cloud_save_keep_local(const QWV2CloudSaveData& merged, const QWV2CloudSaveData& gathered,
                                        const QWV2CloudSaveData& local);
// Writes the record into the local files.
void cloud_save_files_apply(const QWV2CloudSaveData& record);

// Worker thread: merges with the cloud copy (or, forced or without a whole
// copy, takes the local record) and replaces the cloud file whole. A copy
// that is not one whole record (cut, emptied, longer, a folder, a file that
// does not read) is named on standard error and set aside with its bytes
// as save.dat.damaged (.2 to .9 after an earlier one) first; one that cannot
// be set aside is left as it is and nothing is written. Once the copy reads
// whole, a temporary left by a stopped replacement is removed.
void cloud_save_write(QWV2CloudSaveData record, bool forced);
// Game thread: the job's completion.
void cloud_save_complete();

}  // namespace qwv2::progress

// mode <= 0: a merge, flushed first and only with the cross-save setting on;
// mode > 0: forced, the local record replaces the cloud copy.
void cloud_save_sync_start(int32_t mode);
// The automatic sync, once per process; sets the caller's cloud_sync_state.
gml::GMLValue* cloud_save_sync_once(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                    const gml::GMLValue* force);
// The caller's cloud_sync_state := 1.
gml::GMLValue* cloud_sync_ready_mark(gml::GMLValue* result, gml::GMLInstance* self);
