/*
 * Tests how a system manager queues events on numbered channels and delivers them during Update,
 * and how a quit request reaches a program. Posting only queues an event; listeners run when
 * Update walks the channels in ascending order. A recorder logs the deliveries, and the last tests
 * run a program whose loop depends on those updates to see the quit.
 */
#include "engine/system/TxProgram.h"
#include "engine/system/TxSystemManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TestSystemManager : public TxSystemManager {
public:
    int Run() override { return 0; }
    // The managers here are stack objects, so a test that installs one has to install null again
    // before it goes out of scope.
    static void Install(TestSystemManager* system) { SetInstance(system); }
};

// Records "channel:n" for every delivery; a listener may post further events.
struct Recorder {
    TxSystemManager* system = nullptr;
    std::vector<std::string> log;
    int postOnDelivery = -1;  // channel to post on, once, from the first channel-2 delivery
    bool runningWhenCalled = true;

    void On0(TxSystemEvent*) { Note(0); }
    void On2(TxSystemEvent*)
    {
        Note(2);
        if (postOnDelivery >= 0) {
            system->GetChannel(postOnDelivery).Post(TxSystemEvent{});
            // Without this the channel-2 case would never settle: the event posted above calls
            // this listener again at the next update, which would post yet another.
            postOnDelivery = -1;
        }
    }
    void On3(TxSystemEvent*) { Note(3); }
    void On4(TxSystemEvent*)
    {
        Note(4);
        // Sampled during the delivery itself, since a check after the update could not tell
        // whether the flag fell before or after the listener ran.
        runningWhenCalled = system->IsRunning();
    }
    void Note(int channel) { log.push_back(std::to_string(channel)); }
};

class SystemChannels : public ::testing::Test {
protected:
    void SetUp() override
    {
        recorder.system = &system;
        system.GetChannel(0).AddListener(&recorder, &Recorder::On0);
        system.GetChannel(2).AddListener(&recorder, &Recorder::On2);
        system.GetChannel(3).AddListener(&recorder, &Recorder::On3);
        system.GetChannel(4).AddListener(&recorder, &Recorder::On4);
    }
    void TearDown() override
    {
        // The listeners go while both objects are alive; the recorder is declared after the system
        // and so is destroyed first.
        system.GetChannel(0).RemoveListener(&recorder, &Recorder::On0);
        system.GetChannel(2).RemoveListener(&recorder, &Recorder::On2);
        system.GetChannel(3).RemoveListener(&recorder, &Recorder::On3);
        system.GetChannel(4).RemoveListener(&recorder, &Recorder::On4);
    }

    TestSystemManager system;
    Recorder recorder;
};

TEST_F(SystemChannels, PostsBeforeAnUpdateAreAllDeliveredInThatUpdateInChannelOrder)
{
    system.PostDeactivated();
    system.PostActivated();
    system.PostDeactivated();
    system.PostDeactivated();
    EXPECT_TRUE(recorder.log.empty());
    system.Update(0.0);
    // The activation was posted second but comes first, because channel 0 is visited before
    // channel 2; the three deactivations stay three separate deliveries.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"0", "2", "2", "2"}));
    system.Update(0.0);
    EXPECT_EQ(recorder.log.size(), 4u);
}

// An event a listener posts on a later channel is delivered in the same
// update; on the same or an earlier channel at the next one.
TEST_F(SystemChannels, ListenerPostsOnLaterChannelsArriveInTheSameUpdate)
{
    struct Case {
        int channel;
        std::vector<std::string> firstUpdate;
        std::vector<std::string> secondUpdate;
    };
    const Case cases[] = {
        {3, {"2", "3"}, {}},
        {2, {"2"}, {"2"}},
        {0, {"2"}, {"0"}},
    };
    // All cases share one manager, so the second update also drains what the listener posted
    // before the next case begins.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        recorder.log.clear();
        recorder.postOnDelivery = c.channel;
        system.PostDeactivated();
        system.Update(0.0);
        EXPECT_EQ(recorder.log, c.firstUpdate);
        recorder.log.clear();
        system.Update(0.0);
        EXPECT_EQ(recorder.log, c.secondUpdate);
    }
}

TEST_F(SystemChannels, QuitRequestStopsRunningBeforeAnyListenerRuns)
{
    ASSERT_TRUE(system.IsRunning());
    system.PostQuitRequest();
    // The flag falls at the post itself, while the event on channel 4 still waits for the update.
    EXPECT_FALSE(system.IsRunning());
    system.Update(0.0);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"4"}));
    EXPECT_FALSE(recorder.runningWhenCalled);
    EXPECT_TRUE(system.Init());
    EXPECT_TRUE(system.IsRunning());
    EXPECT_TRUE(system.Shutdown());
    EXPECT_FALSE(system.IsRunning());
}

TEST(SystemManagerClock, CountsMicrosecondsInWholeMilliseconds)
{
    TestSystemManager system;
    const uint64_t first = system.GetTime();
    // The unit is microseconds but the step is a millisecond: 12 ms reads as 12000, never 12345.
    EXPECT_EQ(first % 1000, 0u);
    EXPECT_LT(first, 1000000u);  // well under a second after construction
    EXPECT_GE(system.GetTime(), first);
}

class Program : public TxProgram {
protected:
    // Update is what delivers the quit event, so the loop ends only because it keeps calling it;
    // the system pointer must be set before Run.
    void MainLoop() override
    {
        while (!IsQuitRequested()) system->Update(0.0);
    }

public:
    TxSystemManager* system = nullptr;
};

TEST(ProgramQuit, QuitChannelEndsTheProgramsLoop)
{
    TestSystemManager system;
    // Has to come before the program is constructed, as the program adds its quit listener to the
    // installed manager.
    TestSystemManager::Install(&system);
    {
        Program program;
        program.system = &system;
        EXPECT_EQ(TxProgram::GetInstance(), &program);
        EXPECT_EQ(system.GetChannel(TxSystemManager::kChannelQuit).ListenerCount(), 1);
        system.PostQuitRequest();
        program.Run();  // returns only once the quit event was delivered
        EXPECT_TRUE(program.IsQuitRequested());
    }
    EXPECT_EQ(TxProgram::GetInstance(), nullptr);
    EXPECT_EQ(system.GetChannel(TxSystemManager::kChannelQuit).ListenerCount(), 0);
    TxProgram::RequestQuitOfInstance();  // no program: nothing to do
    TestSystemManager::Install(nullptr);
}

TEST(ProgramQuit, RequestReachesTheCurrentProgramWithoutASystemManager)
{
    Program program;
    EXPECT_FALSE(program.IsQuitRequested());
    TxProgram::RequestQuitOfInstance();
    EXPECT_TRUE(program.IsQuitRequested());
}

}  // namespace
