/*
 * Takes a small service through the create, get and destroy cycle of TxSingleton and counts its
 * lifecycle calls in a global log. The instance outlives a test body, so each test destroys the
 * one it created; a leftover would make the next Create report false.
 */
#include "engine/system/TxSingleton.h"

#include <gtest/gtest.h>

namespace {

// The counters live outside the service so that they can still be read after Destroy has deleted
// it.
struct Log {
    int inits = 0;
    int shutdowns = 0;
    int destroyed = 0;
    bool instanceSetDuringInit = true;
};
Log g_log;

class Service : public TxSingleton<Service> {
public:
    explicit Service(bool initResult) : initResult_(initResult) {}
    ~Service() override { ++g_log.destroyed; }
    bool Init() override
    {
        ++g_log.inits;
        // The flag starts out true, so finding it false afterwards also proves that Init ran.
        g_log.instanceSetDuringInit = Instance() != nullptr;
        return initResult_;
    }
    bool Shutdown() override
    {
        ++g_log.shutdowns;
        return true;
    }

private:
    bool initResult_;
};

TEST(Singleton, CreateRunsInitOnceAndKeepsTheFirstInstance)
{
    g_log = {};
    EXPECT_TRUE(Service::Create(true));
    Service* first = Service::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(g_log.instanceSetDuringInit) << "the pointer is stored after Init";
    EXPECT_FALSE(Service::Create(true)) << "a second create reports false";
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_EQ(g_log.inits, 1);

    EXPECT_TRUE(Service::Destroy());
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_EQ(g_log.shutdowns, 1);
    EXPECT_EQ(g_log.destroyed, 1);
    EXPECT_FALSE(Service::Destroy()) << "destroying an absent service reports false";
}

// False from Create does not mean that nothing exists: after a failed Init the caller still has to
// call Destroy.
TEST(Singleton, AFailedInitStillLeavesTheServiceCreated)
{
    g_log = {};
    EXPECT_FALSE(Service::Create(false));
    EXPECT_NE(Service::Instance(), nullptr);
    EXPECT_TRUE(Service::Destroy());
    EXPECT_EQ(g_log.destroyed, 1);
}

}  // namespace

// A manager that must exist but does not stops the program with its name and
// the place that asked for it, instead of being skipped.
TEST(Singleton, GetOfAMissingManagerStopsNamingIt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_EQ(Service::Instance(), nullptr);
    EXPECT_DEATH(Service::Get(), "missing manager: .*Service \\(asked for at .*singleton_test\\.cpp:[0-9]+\\)");

    g_log = {};
    ASSERT_TRUE(Service::Create(true));
    EXPECT_EQ(&Service::Get(), Service::Instance());
    EXPECT_TRUE(Service::Destroy());
}
