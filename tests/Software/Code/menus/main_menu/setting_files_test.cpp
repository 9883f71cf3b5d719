// The movement and auto-sync settings files: each holds its global's number
// alone, without a line end; the loaders read the first line back and say
// whether the file was there.
#include "MainMenuWorld.h"

#include <optional>
#include <string>

#include "Software/Code/state/files/SettingLoaders.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"

namespace mainmenutest {
namespace {

// Both tests run the save and load functions on a live objMainMenu, passed as self and as other
// alike.
class SettingFiles : public MainMenuWorld {
protected:
    void SetUp() override
    {
        MainMenuWorld::SetUp();
        // A fatal failure in the base SetUp only returns from that call, so without this check the
        // menu would be created in a world that is not ready.
        if (HasFatalFailure()) return;
        self_ = Create(ObjectId::objMainMenu);
        ASSERT_NE(self_, nullptr);
    }
    void TearDown() override
    {
        Clear(ObjectId::objMainMenu);
        MainMenuWorld::TearDown();
    }
    static void Delete(const char* name)
    {
        Value path(name), ignored;
        gml::file_delete(ignored.out(), path.get());
    }

    gml::GMLInstance* self_ = nullptr;
};

// One row per setting, so each check below runs on both save and load pairs; load writes whether
// the file was found into its first argument.
struct SettingFile {
    const char* name;
    GlobalSlot global;
    void (*save)(gml::GMLInstance*, gml::GMLInstance*);
    gml::GMLValue* (*load)(gml::GMLValue*, gml::GMLInstance*, gml::GMLInstance*);
};
const SettingFile kSettingFiles[] = {
    {"movement", GlobalSlot::movement_mode, movement_save, movement_setting_load},
    {"autosync", GlobalSlot::cloud_auto_sync, autosync_save, autosync_setting_load},
};

TEST_F(SettingFiles, SavingReplacesTheFileWithTheNumberAndLoadingReadsItBack)
{
    for (const SettingFile& file : kSettingFiles) {
        // The old content is longer than any number saved and has line ends, so a save that
        // appended or overwrote only the start would leave a line end for the find below.
        Write(file.name, "0.25\nsomething longer than the number\n");
        for (double value : {1.0, 0.0, 0.5}) {
            SetGlobal(file.global, value);
            file.save(self_, self_);
            const std::optional<std::string> bytes = Read(file.name);
            ASSERT_TRUE(bytes.has_value()) << file.name;
            EXPECT_EQ(bytes->find('\n'), std::string::npos) << file.name << ": no line end, nothing of the old";
            // 7 is none of the saved values, so the global matches again only if the load set it.
            SetGlobal(file.global, 7);
            Value found;
            file.load(found.out(), self_, self_);
            EXPECT_EQ(found.Number(), 1) << file.name;
            EXPECT_EQ(GlobalNumber(file.global), value) << file.name;
        }
        EXPECT_EQ(Read(file.name), std::optional<std::string>("0.5"));
    }
}

TEST_F(SettingFiles, LoadingTakesTheFirstLineAndAMissingFileChangesNothing)
{
    // The global starts at 3 in each case: no file leaves it at 3 and reports 0, "2\n0\n" gives 2,
    // and empty or non-numeric text counts as found but gives 0.
    struct Case {
        const char* bytes;  // null: no file
        double found;
        double value;
    } const cases[] = {
        {nullptr, 0, 3}, {"1", 1, 1}, {"2\n0\n", 1, 2}, {"", 1, 0}, {"on", 1, 0},
    };
    for (const SettingFile& file : kSettingFiles) {
        for (const Case& c : cases) {
            // The null case writes nothing, so a file left from before would be loaded in its
            // place.
            Delete(file.name);
            if (c.bytes != nullptr) Write(file.name, c.bytes);
            SetGlobal(file.global, 3);
            Value found;
            file.load(found.out(), self_, self_);
            // Streaming a null char pointer is undefined, hence the dash for the case without a
            // file.
            EXPECT_EQ(found.Number(), c.found) << file.name << " " << (c.bytes ? c.bytes : "-");
            EXPECT_EQ(GlobalNumber(file.global), c.value) << file.name << " " << (c.bytes ? c.bytes : "-");
        }
    }
}

}  // namespace
}  // namespace mainmenutest
