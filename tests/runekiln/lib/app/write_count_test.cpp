// The application's count of pending save writes, which keeps the saving
// indicator up: writes to the "savedata" and "cloud" mounts count, others
// do not, and a finish without its start leaves the count at zero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/TxPCFileSystem.h"
#include "engine/files/savedata/TxVirtualMount.h"
#include "runekiln/lib/app/RunekilnApplication.h"

namespace {

class WriteCount : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE((TxSingleton<TxFileSystem>::Create<TxPCFileSystem>()));
        for (const char* name : {"savedata", "cloud", "other"}) {
            TxPointer<TxMount> mount(new TxVirtualMount(TxString(name), TxPointer<TxUser>()));
            TxFileSystem::Instance()->RegisterMount(mount);
            mounts_.push_back(mount);
        }
    }
    void TearDown() override
    {
        mounts_.clear();
        TxSingleton<TxFileSystem>::Destroy();
    }

    std::vector<TxPointer<TxMount>> mounts_;
};

TEST_F(WriteCount, FollowsTheSaveMountsWritesAndNeverDropsBelowZero)
{
    // Each step: '+' a write starts, '-' one finishes, on mount 0
    // ("savedata"), 1 ("cloud") or 2 ("other").
    struct Step {
        char what;
        int mount;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<int32_t> counts;
    };
    const Case cases[] = {
        {"two overlapping savedata writes", {{'+', 0}, {'+', 0}, {'-', 0}, {'-', 0}}, {1, 2, 1, 0}},
        {"a cloud write", {{'+', 1}, {'-', 1}}, {1, 0}},
        {"another mount changes nothing", {{'+', 2}, {'-', 2}}, {0, 0}},
        {"a finish without its start", {{'-', 0}, {'-', 1}, {'+', 0}}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::RunekilnApplication app(TxString("test"), 1);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            TxPointer<TxMount> mount = mounts_[static_cast<size_t>(c.steps[i].mount)];
            if (c.steps[i].what == '+') app.OnWriteStarted(&mount);
            else app.OnWriteFinished(&mount);
            EXPECT_EQ(app.PendingWrites(), c.counts[i]) << "step " << i;
        }
    }
}

}  // namespace
