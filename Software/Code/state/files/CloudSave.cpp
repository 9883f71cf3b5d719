/*
 * Gathers the progress files into one fixed record, merges it with the copy on the cloud mount and
 * writes the result to both sides. cloud_save_sync_start gathers the record and queues
 * cloud_save_write on the worker pool; cloud_save_complete then brings the merged record into the
 * local files and runs the loaders. g_cloud carries the state between these steps, and its
 * jobRunning flag keeps a second job from starting. Requests made meanwhile collect in pendingMask
 * and become one follow-up sync. A forced sync replaces the cloud copy without merging.
 */
#include "Software/Code/state/files/CloudSave.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/files/ProgressScripts.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "engine/core/TxAllocator.h"
#include "engine/files/TxDiskPath.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxKeptFile.h"
#include "engine/files/TxPCStorageMount.h"
#include "engine/services/TxPlayerManager.h"
#include "engine/services/TxPlayerSlot.h"
#include "engine/services/TxUser.h"
#include "engine/threads/TxServiceCommand.h"
#include "engine/threads/TxServiceCommandJob.h"
#include "engine/threads/TxWorkerPool.h"
#include "platform/DurableFile.h"
#include "platform/KeptFile.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/builtins/FileBuiltins.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::progress {

namespace {

using gml::script::Value;

// A row holds the first index in the record, the number of values, the file, whether the values
// are flags, the value used when the file is missing, and the merge rule. Together the rows cover
// indices 0 to 272 without gap or overlap: the 29 values from 0 end where achievement9 starts, at
// 29. The record goes to the cloud as raw bytes, so moving an index changes the meaning of saves
// already written, and another record size makes them count as damaged.
constexpr CloudGroup kGroups[] = {
    {0, 29, "achievements.dat", true, 0, CloudRule::kEitherSet},
    {158, 27, "besttime", false, -1, CloudRule::kBestTime},
    {212, 27, "hardtime", false, -1, CloudRule::kBestTime},
    {157, 1, "censorship", true, 0, CloudRule::kLocal},
    {139, 3, "viper.dat", true, 0, CloudRule::kEitherSet},
    {154, 3, "ending.dat", true, 0, CloudRule::kEitherSet},
    {142, 4, "crew.dat", true, 0, CloudRule::kEitherSet},
    {112, 27, "hardlevels.dat", true, 0, CloudRule::kEitherSet},
    {185, 27, "highscore", false, 0, CloudRule::kLarger},
    {239, 27, "hardscore", false, 0, CloudRule::kLarger},
    {85, 27, "levels.dat", true, 0, CloudRule::kEitherSet},
    {266, 1, "money.dat", false, 0, CloudRule::kLarger},
    {146, 5, "trooper.dat", true, 0, CloudRule::kEitherSet},
    {151, 3, "heir.dat", true, 0, CloudRule::kEitherSet},
    {29, 4, "achievements/achievement9", true, 0, CloudRule::kEitherSet},
    {33, 3, "achievements/achievement10", true, 0, CloudRule::kEitherSet},
    {36, 3, "achievements/achievement11", true, 0, CloudRule::kEitherSet},
    {39, 3, "achievements/achievement12", true, 0, CloudRule::kEitherSet},
    {42, 10, "achievements/achievement13", true, 0, CloudRule::kEitherSet},
    {52, 33, "achievements/achievement14", true, 0, CloudRule::kEitherSet},
    {267, 1, "achievements/achievement15", false, 0, CloudRule::kCounter},
    {268, 1, "achievements/achievement16", false, 0, CloudRule::kCounter},
    {269, 1, "achievements/achievement17", false, 0, CloudRule::kCounter},
    {270, 1, "achievements/_achievement15", false, -1, CloudRule::kBase},
    {271, 1, "achievements/_achievement16", false, -1, CloudRule::kBase},
    {272, 1, "achievements/_achievement17", false, -1, CloudRule::kBase},
};

// A counter's synced base sits three values after it.
constexpr int32_t kBaseOffset = 3;

// While a job runs, cloud_save_write fills merged and mergedReady from the worker pool;
// cloud_save_complete picks them up after it.
CloudState g_cloud;

// Read under this full name but replaced as "/save.dat" through replace_cloud_file, which adds the
// mount itself; both spellings have to name the same file.
const char* const kCloudFile = "cloud:/save.dat";

int32_t clamp_to_int32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// A negative time means none, so the larger value wins when either is negative: -1 and 500 give
// 500, 400 and 500 give 400, and -1 twice stays -1.
int32_t best_time(int32_t a, int32_t b) { return (a < 0 || b < 0) ? std::max(a, b) : std::min(a, b); }

// The progress table's name of a gathered file ("achievements\\achievement9").
std::string progress_name(const char* file)
{
    std::string name(file);
    std::replace(name.begin(), name.end(), '/', '\\');
    return name;
}

// The cloud mount's disk file for a path of the mount, empty when the mount
// is not a disk folder.
TxString cloud_disk_path(const char* path)
{
    TxFileSystem* files = TxFileSystem::Instance();
    if (files == nullptr) return TxString();
    TxPointer<TxMount> mount = files->GetMount("cloud");
    auto* disk = dynamic_cast<TxPCStorageMount*>(mount.Get());
    TxString out;
    // An empty result sends replace_cloud_file to the mount's own file interface instead of the
    // durable replacement on the disk.
    if (disk == nullptr || !TxResolveDiskPath(disk->GetRoot(), TxString(path), out)) return TxString();
    return out;
}

// Replaces a file of the cloud mount whole: on the disk by a synced
// temporary file renamed over it, so no crash leaves it empty or mixed.
bool replace_cloud_file(const char* path, const void* data, size_t size)
{
    TxString disk = cloud_disk_path(path);
    if (!disk.IsEmpty()) return platform::ReplaceFileDurably(disk.CStr(), data, size);
    TxPointer<TxFile> file = TxFile::Open(TxString((std::string("cloud:") + path).c_str()), 7, true);
    if (!file || !file->IsReady()) return false;
    // A short write counts as a failure, so the caller does not mark the merge as ready for the
    // local files.
    bool complete = file->Write(data, static_cast<uint32_t>(size)) == size;
    file->SetFlushPending(true);
    file->Close();
    return complete;
}

// The user of the primary player, when it may use storage: the sync waits
// while the user is busy.
bool storage_user_ready()
{
    TxPlayerManager* players = TxPlayerManager::Instance();
    if (players == nullptr) return false;
    TxPointer<TxPlayerSlot> primary = players->GetPrimaryPlayer();
    if (!primary) return false;
    TxPointer<TxUser> user = primary->GetUser();
    if (!user) return false;
    while (user->QueryFlag1() != 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Asked only after the wait, so the answer describes the user once no longer busy.
    return user->QueryFlag2() != 0 && user->QueryFlag3() != 0 && user->QueryFlag4() == 0;
}

bool line_is_number(const gml::GMLValue* line)
{
    TxString* text = gml::value_text(line);
    return text != nullptr &&
           progress_line_is_number(std::string_view(text->CStr(), static_cast<size_t>(text->Length())));
}

// Runs the progress loaders after a sync, so that they work from the files as
// cloud_save_files_apply left them. They are called outside any object's event, so a scratch
// instance stands in as both self and other.
void run_loaders()
{
    gml::GMLInstance scratch;
    scratch.MarkLive();
    using Loader = gml::GMLValue* (*)(gml::GMLValue*, gml::GMLInstance*, gml::GMLInstance*);
    constexpr Loader kLoaders[] = {highscores_load,       besttimes_load,         character_unlocks_load,
                                   achievements_load_all, achievement_stats_load, ending_load,
                                   level_unlocks_load};
    for (Loader loader : kLoaders) {
        Value ignored;
        loader(ignored.get(), &scratch, &scratch);
    }
}

}  // namespace

std::span<const CloudGroup> cloud_groups() { return kGroups; }

CloudState& cloud_state() { return g_cloud; }

// Also clears jobRunning and pendingMask, so it belongs at a moment with no job under way;
// otherwise a second job could start beside the first.
void reset_cloud_state() { g_cloud = CloudState{}; }

// Reads one line per value in index order, the same layout that cloud_save_files_apply writes. A
// missing file still fills its whole range with the group's missing value: -1 for times, which
// best_time treats as none, and 0 for scores and flags.
void cloud_save_files_list(QWV2CloudSaveData& record)
{
    std::memset(&record, 0, sizeof record);
    for (const CloudGroup& group : kGroups) {
        Value name(group.file), exists;
        gml::file_exists(exists.get(), name.get());
        if (!(gml::value_number(exists.get()) > 0.0)) {
            for (int32_t i = 0; i < group.count; ++i) record.values[group.first + i] = group.missing;
            continue;
        }
        Value handle, ignored;
        gml::file_text_open_read(handle.get(), name.get());
        for (int32_t i = 0; i < group.count; ++i) {
            Value line, number;
            gml::file_text_read_string(line.get(), handle.get());
            gml::value_to_real(number.get(), line.get());
            double value = gml::value_number(number.get());
            int32_t stored;
            // Flags become exactly 0 or 1 whatever number the line holds, so a line reading 5 is
            // stored as 1.
            if (group.flags) stored = value != 0.0 ? 1 : 0;
            else if (group.rule == CloudRule::kBestTime && !line_is_number(line.get()))
                stored = -1;  // an unreadable time is no time, not a time of 0
            else stored = gml::truncate_to_int32(value);
            record.values[group.first + i] = stored;
            gml::file_text_readln(ignored.out(), handle.get());
        }
        gml::file_text_close(ignored.out(), handle.get());
    }
}

// Works out the record both sides should hold, from its arguments alone. The rules let progress
// only grow, except for the local setting, so values from either side survive.
QWV2CloudSaveData cloud_save_merge(const QWV2CloudSaveData& cloud, const QWV2CloudSaveData& local)
{
    QWV2CloudSaveData out{};
    for (const CloudGroup& group : kGroups) {
        for (int32_t i = group.first; i < group.first + group.count; ++i) {
            int32_t c = cloud.values[i], l = local.values[i];
            switch (group.rule) {
            case CloudRule::kEitherSet:
                out.values[i] = (c != 0 || l != 0) ? 1 : 0;
                break;
            case CloudRule::kLocal:
                // The cloud's value is dropped here and again in cloud_save_keep_local, so this
                // setting goes up with the record but never comes back down to the local file.
                out.values[i] = l;
                break;
            case CloudRule::kBestTime:
                out.values[i] = best_time(c, l);
                break;
            case CloudRule::kLarger:
                out.values[i] = std::max(c, l);
                break;
            case CloudRule::kCounter: {
                // The local increments since the last merge go on top of the
                // cloud's counter; never below either counter.
                int32_t base = local.values[i + kBaseOffset];
                int64_t merged = std::max(c, l);
                // With a base of 10, a cloud counter of 14 and a local one of 12, the 2 local
                // increments go on top: 14 + 12 - 10 = 16. A base of -1 means no merge has been
                // taken in yet, and the larger counter wins. The sum is made in 64 bits so that it
                // cannot overflow before the clamp.
                if (base >= 0 && base < c) merged = std::max<int64_t>(merged, static_cast<int64_t>(c) + l - base);
                out.values[i] = clamp_to_int32(merged);
                // The merged counter becomes the new base, so the next merge counts increments
                // from here.
                out.values[i + kBaseOffset] = out.values[i];
                break;
            }
            case CloudRule::kBase:
                break;  // set with its counter
            }
        }
    }
    return out;
}

// Progress may be saved between the gathering and the end of the job, and writing the merged
// record as it is would lose it. The local files are therefore read again and combined with the
// merged record, with gathered showing what the merge had already counted.
QWV2CloudSaveData cloud_save_keep_local(const QWV2CloudSaveData& merged, const QWV2CloudSaveData& gathered,
                                        const QWV2CloudSaveData& local)
{
    QWV2CloudSaveData out = merged;
    for (const CloudGroup& group : kGroups) {
        for (int32_t i = group.first; i < group.first + group.count; ++i) {
            int32_t m = merged.values[i], l = local.values[i];
            switch (group.rule) {
            case CloudRule::kEitherSet:
                out.values[i] = (m != 0 || l != 0) ? 1 : 0;
                break;
            case CloudRule::kLocal:
                out.values[i] = l;
                break;
            case CloudRule::kBestTime:
                out.values[i] = best_time(m, l);
                break;
            case CloudRule::kLarger:
                out.values[i] = std::max(m, l);
                break;
            case CloudRule::kCounter: {
                // Only the increments made during the job are added: gathered at 12, now 13 and
                // merged to 16 gives 17. A counter that went down in the meantime adds nothing.
                int64_t increments = static_cast<int64_t>(l) - gathered.values[i];
                out.values[i] = clamp_to_int32(m + std::max<int64_t>(increments, 0));
                break;
            }
            case CloudRule::kBase:
                // The base stays at 16 in that example while the counter is 17, which leaves 1
                // increment for the next merge to carry up.
                break;  // the merged counter, as synced
            }
        }
    }
    return out;
}

// Rewrites the file of every group from the record, one value per line, including files that did
// not exist before.
void cloud_save_files_apply(const QWV2CloudSaveData& record)
{
    for (const CloudGroup& group : kGroups) {
        std::string name = progress_name(group.file);
        // This has to come before the deletion below, which would take a damaged file's bytes with
        // it. Files without an entry in the progress table skip the step.
        if (const ProgressFileSpec* file = progress_file(name.c_str())) progress_keep_damaged_copy(*file);
        Value path(group.file), exists, handle, ignored;
        gml::file_exists(exists.get(), path.get());
        if (gml::value_number(exists.get()) > 0.0) gml::file_delete(ignored.get(), path.get());
        gml::file_text_open_write(handle.get(), path.get());
        for (int32_t i = group.first; i < group.first + group.count; ++i) {
            int32_t value = record.values[i];
            Value text(group.flags ? (value != 0 ? "1" : "0") : progress_number_text(value));
            gml::file_text_write_string(ignored.out(), handle.get(), text.get());
            gml::file_text_writeln(ignored.out(), handle.get());
        }
        gml::file_text_close(ignored.out(), handle.get());
    }
}

// The work of the queued job. It takes the record by value, so later changes to the gathered state
// do not reach it. mergedReady is set only after a merged record has reached the cloud; on every
// other way out the local files stay as they are.
void cloud_save_write(QWV2CloudSaveData record, bool forced)
{
    if (!storage_user_ready()) return;
    const TxString path(kCloudFile);
    std::vector<uint8_t> cloud;
    // Anything but a whole record is damaged: cut or emptied, longer (read
    // no further than a record), a folder, a file that does not read.
    const platform::KeptRead read = TxReadKeptFile(path, sizeof(QWV2CloudSaveData), cloud);
    // The size must match exactly, because the bytes are copied straight into a record below.
    const bool whole = read == platform::KeptRead::kRead && cloud.size() == sizeof(QWV2CloudSaveData);
    if (whole) {
        // A temporary left by a replacement that was stopped goes.
        TxRemoveStaleTemporary(path);
    } else if (read != platform::KeptRead::kMissing) {
        // Set aside with its bytes (an earlier damaged copy keeps its name)
        // and named on standard error before the local record takes its
        // place; one that cannot be set aside is left as it is.
        const std::string aside = TxSetDamagedFileAside(path);
        platform::ReportDamagedFile("cloud save", kCloudFile, "the local progress takes its place", aside);
        // Going on would overwrite the only copy of the damaged save.
        if (aside.empty()) return;
    }
    if (!forced && whole) {
        QWV2CloudSaveData remote;
        std::memcpy(&remote, cloud.data(), sizeof remote);
        g_cloud.merged = cloud_save_merge(remote, record);
        // When the replacement fails, merged is left unused, and a later sync merges again from
        // the unchanged local files and bases.
        if (replace_cloud_file("/save.dat", &g_cloud.merged, sizeof g_cloud.merged)) g_cloud.mergedReady = 1;
        return;
    }
    // Reached by a forced sync, or when the cloud held no whole record. The local record goes up
    // unmerged, so there is nothing to bring back into the local files.
    replace_cloud_file("/save.dat", &record, sizeof record);
}

void cloud_save_complete()
{
    // Cleared first, because the follow-up sync at the end would otherwise find a job running and
    // only add itself to pendingMask.
    g_cloud.jobRunning = false;
    // The finished job's record goes into the local files before anything
    // else, so a follow-up sync gathers it and no increment counts twice.
    if (g_cloud.mergedReady != 0) {
        QWV2CloudSaveData local;
        cloud_save_files_list(local);
        cloud_save_files_apply(cloud_save_keep_local(g_cloud.merged, g_cloud.gathered, local));
        g_cloud.mergedReady = 0;
    }
    // Runs after every job, merged or not, and after the files are rewritten, so the loaders see
    // the new values.
    run_loaders();
    if (g_cloud.pendingMask != 0) {
        // Bit 1 stands for a plain request and bit 2 for a forced one. However many came in, one
        // sync follows, and a forced request wins: a mask of 3 starts a forced sync.
        bool forced = (g_cloud.pendingMask & 2) != 0;
        // Left set, the mask would start another sync after each completion without end.
        g_cloud.pendingMask = 0;
        cloud_save_sync_start(forced ? 1 : 0);
    }
}

}  // namespace qwv2::progress

namespace {

using qwv2::progress::cloud_state;
using qwv2::progress::CloudState;

using WorkCommand = TxHeapServiceCommand<void, void(QWV2CloudSaveData, bool), void(QWV2CloudSaveData, bool)>;
using CompletionCommand = TxHeapServiceCommand<void, void(), void()>;

}  // namespace

// A mode above 0 forces the sync, which skips both the flush and the cloud_autosync check. A plain
// request flushes the save data even when automatic syncing is off and then stops there.
void cloud_save_sync_start(int32_t mode)
{
    bool forced = mode > 0;
    if (!forced) {
        gml::GMLValue ignored;
        savedata_flush(&ignored);
        if (gml::script::global_number(qwv2::catalogue::GlobalSlot::cloud_autosync) != 1.0) return;
    }
    CloudState& state = cloud_state();
    if (state.jobRunning) {
        // The running job already has its copy of the record, so the request is noted for
        // cloud_save_complete, which gathers again.
        state.pendingMask |= forced ? 2 : 1;
        return;
    }
    TxWorkerPool* workers = TxWorkerPool::Instance();
    // Leaves before jobRunning is set; with the flag set and no job to clear it, later requests
    // would wait forever.
    if (workers == nullptr) return;
    state.jobRunning = true;
    // Kept in the state as well as copied into the job, since cloud_save_keep_local later needs
    // the values the job started from.
    qwv2::progress::cloud_save_files_list(state.gathered);
    auto* job = new TxServiceCommandJob(WorkCommand::Create(&qwv2::progress::cloud_save_write, state.gathered, forced),
                                        workers->GetCommandQueue(),
                                        CompletionCommand::Create(&qwv2::progress::cloud_save_complete));
    workers->StartPool();
    ++state.jobsQueued;
    state.lastJobForced = forced;
    workers->GetPool().QueueJob(job);
}

// Starts the automatic sync at most once until the state is reset, and only with cloud_autosync at
// 1. The first call or a positive force sets cloud_sync_state on self to -1, which
// cloud_sync_ready_mark turns to 1.
gml::GMLValue* cloud_save_sync_once(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                    const gml::GMLValue* force)
{
    CloudState& state = cloud_state();
    if (gml::arg_real(force) > 0.0 || !state.firstSyncDone) {
        gml::value_set_real(gml::script::slot(self, qwv2::catalogue::VariableId::cloud_sync_state), -1.0);
        if (!state.firstSyncDone && gml::script::global_number(qwv2::catalogue::GlobalSlot::cloud_autosync) == 1.0)
            cloud_save_sync_start(0);
        // Set even when automatic syncing is off, so turning it on later does not make this
        // function start a sync.
        state.firstSyncDone = true;
    }
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* cloud_sync_ready_mark(gml::GMLValue* result, gml::GMLInstance* self)
{
    gml::value_set_real(gml::script::slot(self, qwv2::catalogue::VariableId::cloud_sync_state), 1.0);
    return gml::value_init_real(result, 0.0);
}
