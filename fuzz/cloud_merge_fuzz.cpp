// The cloud save's merge and its reading of the cloud copy, with a cloud
// folder of its own. The first input byte chooses a merge (even) or a
// forced sync (odd); the next 1092 bytes are the local record (missing
// bytes 0), the rest the bytes of "cloud:/save.dat".
//   - A whole record (1092 bytes) in a merge is merged: the cloud file and
//     the merged record the completion writes locally are the merge.
//   - Any other copy, or a forced sync, puts the local record in the cloud
//     file and leaves nothing for the local files; a copy of another size
//     than a record, empty too, is kept byte for byte, in save.dat.damaged.2
//     as an earlier damaged copy holds save.dat.damaged, which stays.
//   - The merge keeps every flag and score of both sides, never counts a
//     counter below either side, gives each counter's base its counter, and
//     merging again changes nothing; keeping what did not change locally
//     since the gather gives back the merged record.
#include "SaveStoreWorld.h"
#include "Software/Code/state/files/CloudSave.h"
#include "engine/files/TxKeptFile.h"
#include "engine/services/TxPlayerManager.h"
#include "engine/services/TxPlayerSlot.h"
#include "engine/services/TxUser.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

using qwv2::progress::cloud_save_keep_local;
using qwv2::progress::cloud_save_merge;
using qwv2::progress::CloudGroup;
using qwv2::progress::CloudRule;

const char* const kCloudFile = "cloud:/save.dat";
const char* const kEarlier = "cloud:/save.dat.damaged";
const char* const kKept = "cloud:/save.dat.damaged.2";
const std::string kEarlierBytes = "an earlier damaged copy";

// A user that may use storage (the platform's own user may not).
class StorageUser : public TxUser {
public:
    StorageUser() : TxUser(0, TxString("fuzzer")) {}
    int32_t QueryFlag2() override { return 1; }
    int32_t QueryFlag3() override { return 1; }
};

// The cloud folder beside the save data, as a player without a cloud has.
struct CloudRoot {
    CloudRoot() { TxFileSystem::SetRootPath(kTxMountCloud, TxString(""), true); }
};

struct World {
    World()
    {
        cloud = TxFileSystem::Instance()->CreateMount(kTxMountCloud);
        FUZZ_CHECK(cloud);
        TxPlayerManager::Create();
        TxPointer<TxPlayerSlot> slot = TxPlayerManager::Instance()->AddSlot();
        slot->SetUser(TxPointer<TxUser>(new StorageUser));
        TxPlayerManager::Instance()->AssignPrimaryPlayer();
    }
    CloudRoot root;
    fuzzsupport::SaveStoreWorld store;
    TxPointer<TxMount> cloud;
};

std::string bytes_of(const QWV2CloudSaveData& record)
{
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

bool same(const QWV2CloudSaveData& a, const QWV2CloudSaveData& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void check_merge(const QWV2CloudSaveData& cloud, const QWV2CloudSaveData& local)
{
    const QWV2CloudSaveData merged = cloud_save_merge(cloud, local);
    for (const CloudGroup& group : qwv2::progress::cloud_groups()) {
        for (int32_t i = group.first; i < group.first + group.count; ++i) {
            const int32_t c = cloud.values[i], l = local.values[i], m = merged.values[i];
            switch (group.rule) {
            case CloudRule::kEitherSet:
                FUZZ_CHECK(m == ((c != 0 || l != 0) ? 1 : 0));
                break;
            case CloudRule::kLocal:
                FUZZ_CHECK(m == l);
                break;
            case CloudRule::kBestTime:
                FUZZ_CHECK(m == c || m == l);
                if (c >= 0 && l >= 0) FUZZ_CHECK(m <= c && m <= l);
                if (c >= 0 || l >= 0) FUZZ_CHECK(m >= 0);
                break;
            case CloudRule::kLarger:
                FUZZ_CHECK(m >= c && m >= l && (m == c || m == l));
                break;
            case CloudRule::kCounter:
                FUZZ_CHECK(m >= c && m >= l);
                FUZZ_CHECK(merged.values[i + 3] == m);
                break;
            case CloudRule::kBase:
                break;
            }
        }
    }
    // Merged again, with itself or with the same cloud: nothing changes,
    // so no increment counts twice.
    FUZZ_CHECK(same(cloud_save_merge(merged, merged), merged));
    FUZZ_CHECK(same(cloud_save_merge(cloud, merged), merged));
    // Nothing changed locally since the gather: the merged record is kept.
    FUZZ_CHECK(same(cloud_save_keep_local(merged, local, local), merged));
    // A change after the gather is never lost.
    const QWV2CloudSaveData kept = cloud_save_keep_local(merged, local, cloud);
    for (const CloudGroup& group : qwv2::progress::cloud_groups())
        for (int32_t i = group.first; i < group.first + group.count; ++i) {
            if (group.rule == CloudRule::kLarger) FUZZ_CHECK(kept.values[i] >= cloud.values[i]);
            if (group.rule == CloudRule::kEitherSet && cloud.values[i] != 0) FUZZ_CHECK(kept.values[i] == 1);
            if (group.rule == CloudRule::kCounter) FUZZ_CHECK(kept.values[i] >= merged.values[i]);
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static World world;
    if (size == 0) return 0;
    const bool forced = (data[0] & 1) != 0;
    QWV2CloudSaveData local{};
    const size_t localBytes = std::min(size - 1, sizeof local);
    std::memcpy(&local, data + 1, localBytes);
    const std::string copy(reinterpret_cast<const char*>(data) + 1 + localBytes, size - 1 - localBytes);

    // The cloud folder is a disk folder, whose files the mount does not
    // delete. An earlier damage is kept there already.
    std::remove(TxKeptDiskPath(TxString(kKept)).c_str());
    fuzzsupport::store_write(kEarlier, kEarlierBytes);
    fuzzsupport::store_write(kCloudFile, copy);
    qwv2::progress::reset_cloud_state();
    qwv2::progress::cloud_save_write(local, forced);

    const bool whole = copy.size() == sizeof(QWV2CloudSaveData);
    QWV2CloudSaveData remote{};
    if (whole) std::memcpy(&remote, copy.data(), sizeof remote);
    const qwv2::progress::CloudState& state = qwv2::progress::cloud_state();
    if (whole && !forced) {
        const QWV2CloudSaveData merged = cloud_save_merge(remote, local);
        FUZZ_CHECK(state.mergedReady == 1 && same(state.merged, merged));
        FUZZ_CHECK(fuzzsupport::store_read(kCloudFile) == bytes_of(merged));
    } else {
        FUZZ_CHECK(state.mergedReady == 0);
        FUZZ_CHECK(fuzzsupport::store_read(kCloudFile) == bytes_of(local));
    }
    if (!whole) FUZZ_CHECK(fuzzsupport::store_read(kKept) == copy);
    else FUZZ_CHECK(!fuzzsupport::store_read(kKept));
    FUZZ_CHECK(fuzzsupport::store_read(kEarlier) == kEarlierBytes);

    check_merge(remote, local);
    check_merge(local, remote);
    return 0;
}
