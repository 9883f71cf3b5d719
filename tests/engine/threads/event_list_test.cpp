#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"
#include "engine/threads/TxEventList.h"
#include "engine/threads/ThreadTestGate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Trace = std::vector<std::string>;

// A listener that writes "<name>:<event>" into a shared trace and can act on
// the list from inside its callback.
struct Listener {
    Listener(const char* name, Trace& trace) : name(name), trace(trace) {}

    void OnEvent(const int* event)
    {
        trace.push_back(name + ":" + std::to_string(*event));
        if (action) action(*event);
    }

    void OnEventMutable(int* event) { trace.push_back(name + "!" + std::to_string(*event)); }

    std::string name;
    Trace& trace;
    std::function<void(int)> action;
};

TEST(TxEventList, EachEventReachesEveryListenerInOrder)
{
    Trace trace;
    TxEventList<int> list;
    Listener a("a", trace), b("b", trace);
    list.AddListener(&a, &Listener::OnEvent);
    list.AddListener(&b, &Listener::OnEventMutable);  // T* callbacks work too
    list.Post(1);
    list.Post(2);
    EXPECT_EQ(list.PendingCount(), 2);
    list.Dispatch();
    EXPECT_EQ(trace, (Trace{"a:1", "b!1", "a:2", "b!2"}));
    EXPECT_EQ(list.PendingCount(), 0);
    list.Dispatch();  // nothing new
    EXPECT_EQ(trace.size(), 4u);
}

TEST(TxEventList, EventsPostedDuringDeliveryWaitForTheNextDispatch)
{
    Trace trace;
    TxEventList<int> list;
    Listener a("a", trace);
    a.action = [&](int event) {
        if (event < 3) list.Post(event + 10);
    };
    list.AddListener(&a, &Listener::OnEvent);
    list.Post(1);
    list.Post(2);
    list.Dispatch();
    EXPECT_EQ(trace, (Trace{"a:1", "a:2"}));
    list.Dispatch();
    EXPECT_EQ(trace, (Trace{"a:1", "a:2", "a:11", "a:12"}));
}

class Payload : public TxReferencedObject {
public:
    explicit Payload(int* destroyed) : destroyed_(destroyed) {}
    ~Payload() override { ++*destroyed_; }

private:
    int* destroyed_;
};

struct HandleListener {
    void OnEvent(const TxPointer<Payload>* event)
    {
        seenAlive += *event ? 1 : 0;
        destroyedWhenSeen = *destroyed;
    }
    int* destroyed;
    int seenAlive = 0;
    int destroyedWhenSeen = -1;
};

TEST(TxEventList, HandlesAreReleasedAfterDelivery)
{
    int destroyed = 0;
    TxEventList<TxPointer<Payload>> list;
    list.Post(TxPointer<Payload>(new Payload(&destroyed)));
    list.Dispatch();  // no listener: dropped, and released
    EXPECT_EQ(destroyed, 1);

    HandleListener first{&destroyed}, second{&destroyed};
    list.AddListener(&first, &HandleListener::OnEvent);
    list.AddListener(&second, &HandleListener::OnEvent);
    list.Post(TxPointer<Payload>(new Payload(&destroyed)));
    list.Dispatch();
    EXPECT_EQ(second.seenAlive, 1);
    EXPECT_EQ(second.destroyedWhenSeen, 1);  // still alive for the last listener
    EXPECT_EQ(destroyed, 2);

    {
        TxEventList<TxPointer<Payload>> dying;
        dying.Post(TxPointer<Payload>(new Payload(&destroyed)));
    }  // pending events go with the list
    EXPECT_EQ(destroyed, 3);
}

TEST(TxEventList, RemoveTakesTheFirstMatchingEntryOnly)
{
    Trace trace;
    TxEventList<int> list;
    Listener a("a", trace), b("b", trace);
    list.AddListener(&a, &Listener::OnEvent);
    list.AddListener(&b, &Listener::OnEvent);
    list.AddListener(&a, &Listener::OnEvent);                          // the same pair again
    EXPECT_FALSE(list.RemoveListener(&a, &Listener::OnEventMutable));  // other callback
    EXPECT_FALSE(list.RemoveListener(&b, &Listener::OnEventMutable));
    EXPECT_TRUE(list.RemoveListener(&a, &Listener::OnEvent));
    list.Post(1);
    list.Dispatch();
    EXPECT_EQ(trace, (Trace{"b:1", "a:1"}));
    EXPECT_EQ(list.ListenerCount(), 2);
}

// The list may be changed from inside a callback: each event goes to the
// listeners registered when its delivery began; removed listeners are never
// called again.
TEST(TxEventList, ListenersChangedDuringDelivery)
{
    struct Case {
        const char* what;
        Trace expected;
    };
    const Case cases[] = {
        {"add", {"a:1", "b:1", "a:2", "b:2", "c:2"}},
        {"remove-later", {"a:1", "a:2"}},
        {"remove-self", {"a:1", "b:1", "b:2"}},
        {"remove-earlier", {"a:1", "b:1", "b:2"}},
    };
    for (const Case& c : cases) {
        Trace trace;
        TxEventList<int> list;
        Listener a("a", trace), b("b", trace), added("c", trace);
        bool done = false;
        const std::string what = c.what;
        auto once = [&](Listener& who, std::function<void()> change) {
            who.action = [&done, change](int) {
                if (!done) {
                    done = true;
                    change();
                }
            };
        };
        if (what == "add") once(a, [&] { list.AddListener(&added, &Listener::OnEvent); });
        if (what == "remove-later") once(a, [&] { list.RemoveListener(&b, &Listener::OnEvent); });
        if (what == "remove-self") once(a, [&] { list.RemoveListener(&a, &Listener::OnEvent); });
        if (what == "remove-earlier") once(b, [&] { list.RemoveListener(&a, &Listener::OnEvent); });
        list.AddListener(&a, &Listener::OnEvent);
        list.AddListener(&b, &Listener::OnEvent);
        list.Post(1);
        list.Post(2);
        list.Dispatch();
        EXPECT_EQ(trace, c.expected) << c.what;
    }
}

// Removing a listener from another thread returns only once a delivery in
// progress has left it, so the listener may be destroyed right after.
TEST(TxEventList, RemoveWaitsForACallInProgressOnAnotherThread)
{
    struct Blocking {
        void OnEvent(const int*)
        {
            entered.Open();
            EXPECT_TRUE(release.Wait());
            left = true;
        }
        ThreadTestGate entered, release;
        std::atomic<bool> left{false};
    };
    Blocking listener;
    TxEventList<int> list;
    list.AddListener(&listener, &Blocking::OnEvent);
    list.Post(7);
    std::thread dispatcher([&] { list.Dispatch(); });
    ASSERT_TRUE(listener.entered.Wait());

    std::atomic<bool> removed{false};
    bool leftWhenRemoved = false;
    std::thread remover([&] {
        EXPECT_TRUE(list.RemoveListener(&listener, &Blocking::OnEvent));
        leftWhenRemoved = listener.left.load();
        removed = true;
    });
    // The remover takes the entry out under the list's lock and keeps that
    // lock until it waits: once the count reads 0 it is waiting for the call
    // to end (or, wrongly, has returned and says so with leftWhenRemoved).
    ASSERT_TRUE(WaitUntil([&] { return list.ListenerCount() == 0; }));
    EXPECT_FALSE(removed.load());
    listener.release.Open();
    remover.join();
    dispatcher.join();
    EXPECT_TRUE(leftWhenRemoved);
    EXPECT_EQ(list.ListenerCount(), 0);
}

TEST(TxEventList, PostingFromManyThreadsWhileDispatching)
{
    struct Summer {
        void OnEvent(const int* event)
        {
            sum += *event;
            ++count;
        }
        long sum = 0;
        int count = 0;
    };
    Summer summer;
    TxEventList<int> list;
    list.AddListener(&summer, &Summer::OnEvent);
    constexpr int kThreads = 4;
    constexpr int kEach = 2000;
    std::atomic<int> posting{kThreads};
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&] {
            for (int i = 1; i <= kEach; ++i) list.Post(i);
            --posting;
        });
    while (posting.load() > 0) list.Dispatch();
    for (auto& t : posters) t.join();
    list.Dispatch();
    EXPECT_EQ(summer.count, kThreads * kEach);
    EXPECT_EQ(summer.sum, static_cast<long>(kThreads) * kEach * (kEach + 1) / 2);
}

}  // namespace
