// Ending the frame from script code (frame_flush, screen_refresh) frees the
// instances destroyed so far only outside event handlers: a handler, or the
// walk that sent its event, may still use them.
#include "runekiln/lib/graphics/FrameFlush.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/instance/instance_world.h"

namespace {

using namespace gml;
using rk_test::InstanceWorld;

class FrameFlushTest : public InstanceWorld {
protected:
    void SetUp() override
    {
        gml::HeadlessOptions options = Options(rk_test::default_objects());
        options.graphics = true;
        Build(options);
    }
};

TEST_F(FrameFlushTest, InsideAHandlerTheDestroyedStayQueuedUntilTheNextFlushPoint)
{
    struct Case {
        const char* what;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"frame_flush (0)",
         [] {
             const GMLValue zero = rk_test::real(0);
             frame_flush(&zero);
         }},
        {"frame_flush (1)",
         [] {
             const GMLValue one = rk_test::real(1);
             frame_flush(&one);
         }},
        {"screen_refresh (0)", [] { screen_refresh(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GMLInstance* a = Create(3, 10, 10);
        GMLInstance* b = Create(3, 10, 10);
        const int32_t bId = b->id;
        bool stillThere = false;
        OnEvent([&](GMLInstance* self, int32_t type, int32_t subtype) {
            if (self != a || type != 3 || subtype != 0) return;
            instance_destroy(b);
            c.end();
            // b is marked destroyed but not freed while this handler runs.
            stillThere = Manager().FindById(bId) == b->core && b->core->destroyed;
        });
        Manager().UpdateInstances(1.0);
        OnEvent(nullptr);
        EXPECT_TRUE(stillThere);
        EXPECT_EQ(Manager().FindById(bId), nullptr) << "freed at the flush point after the phase";
        instance_destroy(a);
        Manager().FlushDestroyQueue();
    }
}

TEST_F(FrameFlushTest, OutsideHandlersTheDestroyedAreFreed)
{
    GMLInstance* a = Create(3);
    const int32_t id = a->id;
    instance_destroy(a);
    const GMLValue zero = rk_test::real(0);
    frame_flush(&zero);
    EXPECT_EQ(Manager().FindById(id), nullptr);
}

}  // namespace
