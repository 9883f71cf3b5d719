// The runtime without a window, a loader thread or content files, for tests,
// benchmarks and fuzz targets: the parts a caller asks for, made in the
// order the loader's stages make them (LoaderStages.cpp, create_managers)
// and undone in the order the loader undoes them (destroy_managers, then
// the handle pools), with the resource tables, event registrations and
// first room given in memory instead of read from the archive.
//
//     gml::HeadlessRuntime runtime;
//     ASSERT_TRUE(runtime.Start({.variableCount = 2100, .rooms = true, .resources = true,
//                                .instances = true, .tables = fill, .handles = true}));
//     ...
//     EXPECT_TRUE(runtime.Stop()) << "instance records or cores leaked or freed twice";
//
// What a start does not do, since no content is loaded: it mounts no file
// system, reads no table file, creates no engine manager (input, audio
// device, file system) and runs no script: no game start, no destroy
// events at the stop. The value pools outlive a stop (values in static
// storage may still hold blocks of them); a stop checks that every
// instance record and core taken since the start went back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "engine/core/TxPointer.h"
#include "engine/render/TxRenderContext.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/events/EventRegistry.h"
#include "runekiln/lib/events/EventTables.h"
#include "runekiln/lib/resources/ResourceDatabase.h"

// The managers a headless start can make, in the loader's order: each is a
// flag of the options (asked for) and of the runtime's record (made).
#define RK_HEADLESS_MANAGERS(X) \
    X(fileHandles)              \
    X(surfaces)                 \
    X(rooms)                    \
    X(resources)                \
    X(atlases)                  \
    X(sprites)                  \
    X(instances)                \
    X(input)                    \
    X(collision)                \
    X(primitives)               \
    X(fonts)                    \
    X(ticks)                    \
    X(audio)                    \
    X(buttonImages)             \
    X(saves)
#define RK_HEADLESS_FLAG(name) bool name = false;

namespace gml {

class ResidentRoom;

// What a headless start makes. The fields follow the loader's stages, so an
// option set written with designated initialisers reads in that order.
struct HeadlessOptions {
    // Stage 1: the sine table.
    bool sineTable = false;
    // Stage 5: the runtime graphics over this render context (empty: the
    // command side only, which draws nothing). The default draw of objects
    // without a draw event stays unrecorded.
    bool graphics = false;
    TxPointer<TxRenderContext> renderContext{};
    // Stage 6: the value pools, which every script value, instance record
    // and core is taken from; off only for a runtime without script values.
    bool pools = true;
    // Stage 11: the configuration's counts; 0 keeps the configured count. A
    // variable count also makes the variable slot table pool. Resource
    // counts replace the six configured ones, which size the resource
    // database. The stop puts back the configuration the start found.
    int32_t variableCount = 0;
    int32_t globalCount = 0;
    std::optional<ResourceCounts> resourceCounts{};
    // Stage 12: the managers, in the loader's order. The sprite and font
    // managers are sized from the resource database when there is one (its
    // tables may have changed its counts), else from the configuration.
    RK_HEADLESS_MANAGERS(RK_HEADLESS_FLAG)
    // Stages 14 to 20: the tables fill the resource database where it is
    // made, before the managers sized from it.
    std::function<void(ResourceDatabase&)> tables{};
    // Stage 18: event tables built from these registrations over the
    // database's objects and their parents (none given: no tables). The
    // stop empties the event tables when the start built them or made the
    // database (tables a caller builds over it go with it).
    std::span<const RegistrationList> events{};
    // Stage 21: the script handle pools.
    bool handles = false;
    // Stage 26: the global variable table made afresh (released at the
    // stop), and the first room: a room the caller holds, made current
    // (the room manager only lets it go), its index in the room global and,
    // when given, its size in the room-size globals.
    bool globals = false;
    ResidentRoom* room = nullptr;
    double roomWidth = 0.0;
    double roomHeight = 0.0;
};

// Event tables from these registrations over the resource database's
// objects and their parents (the loader's stage 18 with the lists given in
// memory); without a database, over the configured object count.
EventTableReport build_headless_event_tables(std::span<const RegistrationList> lists);

class HeadlessRuntime {
public:
    HeadlessRuntime() = default;
    // Starts at once (benchmarks and fuzz targets, which have no use for
    // the answer); see Start.
    explicit HeadlessRuntime(const HeadlessOptions& options);
    // Stops what is still started.
    ~HeadlessRuntime();
    HeadlessRuntime(const HeadlessRuntime&) = delete;
    HeadlessRuntime& operator=(const HeadlessRuntime&) = delete;

    // Makes what the options ask for. False when a pool cannot be made, a
    // manager asked for exists already (it is left to its maker), or the
    // registrations do not fit the objects (EventReport says how); what
    // could be made is made all the same, and Stop undoes it.
    bool Start(const HeadlessOptions& options);
    // Undoes the start, last part first: the instances are freed without
    // their destroy events, the globals released, the request globals
    // cleared, the event tables emptied, the managers destroyed. True when
    // every instance record and core taken from the pools since the start
    // went back (or nothing was started).
    bool Stop();

    bool Started() const { return started_; }
    const EventTableReport& EventReport() const { return report_; }

private:
    // The managers this runtime made, so that a stop destroys only those.
    struct Made {
        bool sineTable = false;
        bool graphics = false;
        RK_HEADLESS_MANAGERS(RK_HEADLESS_FLAG)
        bool eventTables = false;
        bool handles = false;
        bool globals = false;
    };

    bool CreateManagers(const HeadlessOptions& options);
    void DestroyManagers();

    bool started_ = false;
    Made made_;
    RuntimeConfig savedConfig_;
    EventTableReport report_;
    size_t instancesAtStart_ = 0;
    size_t coresAtStart_ = 0;
};

}  // namespace gml
