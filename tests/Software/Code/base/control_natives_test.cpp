// The script natives of the controls: prompt texts, button pictures, the
// next binding, the option files, the stick move vector and the aim flick.
#include "tests/support/ActionMapTestSupport.h"

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Software/Code/kit/aim/AimNatives.h"
#include "Software/Code/base/ControlNatives.h"
#include "Software/Code/base/ControlPrompts.h"
#include "engine/files/FileTestSupport.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxKeptFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxMount.h"
#include "engine/files/TxPCFileSystem.h"
#include "platform/KeptFile.h"
#include <filesystem>

#include "runekiln/lib/app/HeadlessRuntime.h"
#include "engine/input/TxKeyTranslation.h"
#include "runekiln/lib/builtins/SineTable.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "tests/support/GameWorld.h"

namespace {

using gml::script::Value;

using actiontest::ActionMapTest;

gml::GMLValue real(double x)
{
    gml::GMLValue v;
    gml::value_init_real(&v, x);
    return v;
}

class ControlNatives : public ActionMapTest {
protected:
    // The natives' globals; a test that needs more of the runtime asks here.
    virtual gml::HeadlessOptions Options() { return {.globalCount = 1100, .globals = true}; }

    void SetUp() override
    {
        ActionMapTest::SetUp();
        ASSERT_TRUE(world_.Start({.name = "control natives", .options = Options()}));
    }
    void TearDown() override
    {
        EXPECT_TRUE(world_.Stop());
        ActionMapTest::TearDown();
    }

    std::string Hint(int32_t n, int32_t device)
    {
        Value text(0.0);
        gml::GMLValue vn = real(n), vd = real(device), result;
        control_hint_text(&result, &vn, &vd, text.get());
        return text.Text();
    }

    worldsupport::GameWorld world_;
};

TEST_F(ControlNatives, PromptTextsNameTheBoundControls)
{
    struct Case {
        int32_t n, device;
        const char* text;
    } cases[] = {
        {1, 0, "LMB"},
        {3, 0, "SPACE"},
        {0, 0, "WASD"},
        {4, 1, "LSHIFT"},
        {5, 0, "SCROLL"},
        {2, 0, "RMB"},
        {1, 2, "<img>ctrl_attack</img>"},
        {0, 2, "<img>ctrl_move</img>"},
        {5, 2, "<img>ctrl_finish_special</img>"},
        {1, 3, "N/A"},
        {12, 0, "N/A"},
        {12, 2, "N/A"},
    };
    for (const Case& c : cases) EXPECT_EQ(Hint(c.n, c.device), c.text) << c.n << " on " << c.device;
    // Rebound keys, upper-cased.
    Map().SetSlotKey(2, kTxKeyDown);
    EXPECT_EQ(Hint(0, 0), "WAVD");
    Map().SetSlotKey(4, kTxKeyE);
    EXPECT_EQ(Hint(1, 1), "E");
}

TEST_F(ControlNatives, PromptTextsFollowAFrenchLayout)
{
    TxOverrideKeyboardLayoutKind(kTxKeyboardLayoutFrench);
    Map().ResetToDefaults();
    EXPECT_EQ(Hint(0, 0), "ZQSD");
}

TEST_F(ControlNatives, PicturesFollowThePadControlBound)
{
    struct Case {
        const char* name;
        int32_t slot;
    } cases[] = {
        {"ctrl_attack", 13},
        {"ctrl_finish_bash", 12},
        {"ctrl_pick_up", 14},
        {"ctrl_move", 8},
        {"ctrl_menu_back", 5},
        {"ctrl_menu_left", 0},
        {"ctrl_finish", 7},
        {"no_such_control", 7},
        {"ctrl_move_up", 7},
        {"ctrl_atta", 7},
        {"", 7},
    };
    for (const Case& c : cases) EXPECT_EQ(ControlImageSlot(TxStringView(c.name)), c.slot) << c.name;
    Map().SetSlotPad(4, 7);
    EXPECT_EQ(ControlImageSlot(TxStringView("ctrl_attack")), 7);
    EXPECT_EQ(ControlImageSlot(TxStringView("ctrl_story_pickup")), 13);
}

// The text layout asks for pictures on the graphics command thread while
// the controls screen rebinds on the game thread: each answer is the
// picture of one of the controls bound, never anything else.
TEST_F(ControlNatives, PicturesAreAskedFromAnotherThreadWhileRebinding)
{
    std::atomic<bool> done{false};
    std::atomic<int32_t> wrong{0};
    std::thread reader([&] {
        while (!done.load()) {
            const int32_t slot = ControlImageSlot(TxStringView("ctrl_attack"));
            if (slot != 13 && slot != 7 && slot != 4) wrong.fetch_add(1);
        }
    });
    for (int32_t round = 0; round < 2000; ++round) {
        Map().SetSlotPad(4, round % 2 == 0 ? 7 : 8);
        if (round % 100 == 0) Map().ResetToDefaults();
    }
    done.store(true);
    reader.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST_F(ControlNatives, TheNextBindingSkipsTheStickAxes)
{
    inputtest::FakeController* pad = AddFakePad();
    struct Case {
        const char* name;
        int32_t axis;  // -1: the A button
        double device, code, changed;
    } cases[] = {
        {"A button", -1, 2, 7, 1},
        {"left stick", 4, -1, -1, 0},
        {"right trigger", 9, 2, 13, 1},
    };
    for (const Case& c : cases) {
        if (c.axis < 0) pad->buttons.current.Set(4, true);
        else pad->axes[c.axis].value = 0.9f;
        Frame();
        Value device(0.0), code(0.0);
        gml::GMLValue result;
        input_last_binding(&result, device.get(), code.get());
        EXPECT_EQ(device.Number(), c.device) << c.name;
        EXPECT_EQ(code.Number(), c.code) << c.name;
        EXPECT_EQ(gml::value_number(&result), c.changed) << c.name;
        pad->buttons.current.Set(4, false);
        if (c.axis >= 0) pad->axes[c.axis].value = 0.0f;
    }
    Press(SDL_SCANCODE_T);
    Frame();
    Value device(0.0), code(0.0);
    gml::GMLValue result;
    input_last_binding(&result, device.get(), code.get());
    EXPECT_EQ(device.Number(), 0);
    EXPECT_EQ(code.Number(), 84);
    input_last_device(&result);
    EXPECT_EQ(gml::value_number(&result), 0);
}

// The option files of the save-data store (made under a temporary
// documents folder): missing or short files give the defaults; what is
// saved is read back.
class OptionFiles : public ControlNatives {
protected:
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = ControlNatives::Options();
        options.input = true;
        return options;
    }

    void SetUp() override
    {
        ControlNatives::SetUp();
        saved_ = TxFileSystem::GetRootPath(kTxMountSaveData);
        TxFileSystem::SetRootPath(kTxMountSaveData, TxString("SaveData"), true);
        TxFileSystem::Create<TxPCFileSystem>();
        TxPointer<TxMount> mount = TxFileSystem::Instance()->CreateMount(kTxMountSaveData);
        ASSERT_TRUE(mount && mount->WaitUntilAvailable());
    }
    void TearDown() override
    {
        TxFileSystem::Destroy();
        TxFileSystem::SetRootPath(kTxMountSaveData, saved_, true);
        ControlNatives::TearDown();
    }
    // Replaces the option file's bytes (none: deletes it).
    static void Write(const char* name, const char* bytes, uint32_t length)
    {
        const TxString path = TxString::ConcatCStr("savedata:", name);
        TxFile::Delete(path);
        if (!bytes) return;
        TxPointer<TxFile> file = TxFile::Open(path, kTxFileWrite, true);
        ASSERT_TRUE(file);
        if (length) file->Write(bytes, length);
        file->Close();
    }
    // The option file's bytes ("<missing>" when it does not open).
    static std::string Read(const char* name)
    {
        TxPointer<TxFile> file = TxFile::Open(TxString::ConcatCStr("savedata:", name), kTxFileRead, true);
        if (!file || !file->WaitUntilReady()) return "<missing>";
        char bytes[16] = {};
        const uint32_t got = file->Read(bytes, sizeof bytes);
        file->Close();
        return std::string(bytes, got);
    }

    filetest::TempFolder folder_;
    filetest::EnvOverride documents_{"XDG_DOCUMENTS_DIR", folder_.Path()};
    TxString saved_;
};

TEST_F(OptionFiles, SensitivityAndGamepadOptions)
{
    struct Case {
        const char* name;
        const char* sensitivity;  // null: no file
        int32_t sensitivityBytes;
        double global;
        float multiplier;
    } cases[] = {
        {"missing", nullptr, 0, 0.5, 1.0f},  {"75", "\x4B\0\0\0", 4, 0.75, 3.0f}, {"0", "\0\0\0\0", 4, 0.0, 0.25f},
        {"short", "\x4B\0\0", 3, 0.5, 1.0f}, {"empty", "", 0, 0.5, 1.0f},
    };
    gml::GMLValue result;
    for (const Case& c : cases) {
        Write("sensitivity", c.sensitivity, static_cast<uint32_t>(c.sensitivityBytes));
        sensitivity_load(&result);
        EXPECT_DOUBLE_EQ(gml::script::global_number(992), c.global) << c.name;
        EXPECT_FLOAT_EQ(gml::InputManager::Instance()->Sensitivity(), c.multiplier) << c.name;
    }
    gml::script::set_global(992, 0.42);
    sensitivity_save(&result);
    gml::script::set_global(992, 0.0);
    sensitivity_load(&result);
    EXPECT_DOUBLE_EQ(gml::script::global_number(992), 0.42);

    Write("gamepad", "\0\0", 2);
    gamepad_option_load(&result);
    EXPECT_EQ(gml::script::global_number(982), 1.0) << "a short file counts as missing";
    EXPECT_EQ(Map().GetGamepadSetting(), 1);
    gml::script::set_global(982, 0.0);
    gamepad_option_save(&result);
    gml::script::set_global(982, 5.0);
    gamepad_option_load(&result);
    EXPECT_EQ(gml::script::global_number(982), 0.0);
    EXPECT_EQ(Map().GetGamepadSetting(), 0);
}

// A save that changes nothing writes back what was read: every stored
// sensitivity, loaded and saved, is the same number of hundredths (29 and
// 58 included, which fall just short of a whole hundredth once read).
TEST_F(OptionFiles, EveryStoredSensitivityComesBackFromALoadAndASave)
{
    gml::GMLValue result;
    for (int32_t hundredths = 0; hundredths <= 100; ++hundredths) {
        SCOPED_TRACE(hundredths);
        const char stored[4] = {static_cast<char>(hundredths), 0, 0, 0};
        Write("sensitivity", stored, 4);
        sensitivity_load(&result);
        sensitivity_save(&result);
        EXPECT_EQ(Read("sensitivity"), std::string(stored, 4));
    }
}

// A damaged option file (cut short, a value out of its range) gives the
// default, never the value, and is written again with the default once its
// bytes are set aside as NAME.damaged; standard error names both once.
TEST_F(OptionFiles, DamagedOptionFilesGiveTheDefaultAndAreWrittenAgain)
{
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;
    } cases[] = {
        {"sensitivity cut short", "sensitivity", std::string("\x4B\0\0", 3)},
        {"sensitivity empty", "sensitivity", ""},
        {"sensitivity above 100", "sensitivity", std::string("\x65\0\0\0", 4)},
        {"sensitivity negative", "sensitivity", "\xFF\xFF\xFF\xFF"},
        {"sensitivity of random bytes", "sensitivity", "\x9c\x3e\x71\xd2"},
        {"gamepad cut short", "gamepad", std::string("\0\0", 2)},
        {"gamepad 2", "gamepad", std::string("\x02\0\0\0", 4)},
        {"gamepad negative", "gamepad", "\xFE\xFF\xFF\xFF"},
    };
    gml::GMLValue result;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.file, c.bytes.data(), static_cast<uint32_t>(c.bytes.size()));
        const std::string kept = std::string(c.file) + ".damaged";
        Write(kept.c_str(), nullptr, 0);
        const bool sensitivity = std::string(c.file) == "sensitivity";
        testing::internal::CaptureStderr();
        if (sensitivity) sensitivity_load(&result);
        else gamepad_option_load(&result);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("qwv2: the settings file \"savedata:") + c.file +
                      "\" is damaged: its defaults are used and it is written again; its bytes are kept in \"" + kept +
                      "\"\n");
        EXPECT_EQ(Read(kept.c_str()), c.bytes);
        if (sensitivity) {
            EXPECT_DOUBLE_EQ(gml::script::global_number(992), 0.5);
            EXPECT_FLOAT_EQ(gml::InputManager::Instance()->Sensitivity(), 1.0f);
            EXPECT_EQ(Read(c.file), std::string("\x32\0\0\0", 4));
        } else {
            EXPECT_EQ(gml::script::global_number(982), 1.0);
            EXPECT_EQ(Map().GetGamepadSetting(), 1);
            EXPECT_EQ(Read(c.file), std::string("\x01\0\0\0", 4));
        }
    }
    // The ends of the ranges are settings.
    for (const char* bytes : {"\0\0\0\0", "\x64\0\0\0"}) {
        Write("sensitivity", bytes, 4);
        testing::internal::CaptureStderr();
        sensitivity_load(&result);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(Read("sensitivity"), std::string(bytes, 4));
    }
}

// The controls file in the configuration mount (under a temporary documents
// folder).
class ControlsFile : public ControlNatives {
protected:
    void SetUp() override
    {
        ControlNatives::SetUp();
        TxFileSystem::Create<TxPCFileSystem>();
        TxPointer<TxMount> mount = TxFileSystem::Instance()->CreateMount(kTxMountConfig);
        ASSERT_TRUE(mount && mount->WaitUntilAvailable());
    }
    void TearDown() override
    {
        TxFileSystem::Destroy();
        ControlNatives::TearDown();
    }
    static void Write(const std::vector<uint8_t>& bytes)
    {
        TxFile::Delete(TxString("config:controls.dat"));
        TxPointer<TxFile> file = TxFile::Open(TxString("config:controls.dat"), kTxFileWrite, true);
        ASSERT_TRUE(file);
        if (!bytes.empty()) file->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
        file->Close();
    }
    static std::vector<uint8_t> Read()
    {
        TxPointer<TxFile> file = TxFile::Open(TxString("config:controls.dat"), kTxFileRead, true);
        if (!file || !file->WaitUntilReady()) return {};
        std::vector<uint8_t> bytes(4096);
        bytes.resize(file->Read(bytes.data(), static_cast<uint32_t>(bytes.size())));
        file->Close();
        return bytes;
    }

    filetest::TempFolder folder_;
    filetest::EnvOverride documents_{"XDG_DOCUMENTS_DIR", folder_.Path()};
};

// A damaged controls file keeps what it holds in range (each list read
// whole as the set it was: W and S swapped stay swapped), the defaults for
// the rest, and is written again whole from the slots it left; the line
// and the window say which lists were kept. A sound file is read as it is
// and left alone.
TEST_F(ControlsFile, ADamagedFileIsWrittenAgainFromTheSlotsItLeft)
{
    Map().ResetToDefaults();
    const std::vector<uint8_t> defaults = Map().BindingsBytes();
    Map().SetSlotKey(0, kTxKeyE);
    const std::vector<uint8_t> edited = Map().BindingsBytes();
    // W and S swapped, as the controls screen leaves them (through a spare
    // key: a key another slot holds is refused).
    Map().ResetToDefaults();
    Map().SetSlotKey(0, kTxKeyE);
    Map().SetSlotKey(2, kTxKeyW);
    Map().SetSlotKey(0, kTxKeyS);
    const std::vector<uint8_t> swapped = Map().BindingsBytes();
    std::vector<uint8_t> random(120);
    uint32_t state = 12345;
    for (uint8_t& b : random) b = static_cast<uint8_t>((state = state * 1103515245u + 12345u) >> 24);
    std::vector<uint8_t> badPad = defaults;
    badPad[8 + 36 + 4 + 36 + 4 * 4] = 18;  // slot 4's pad control: 18 of 0..17
    std::vector<uint8_t> longer = edited;
    longer.push_back(0);
    auto cut = [](const std::vector<uint8_t>& file, size_t size) {
        return std::vector<uint8_t>(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
    };

    constexpr const char* kNothingKept = "its defaults are used and it is written again";
    constexpr const char* kNothingKeptNotice = "The bindings were reset to their defaults.";
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        std::vector<uint8_t> left;  // the file written again
        const char* outcome;        // the line's, nullptr when the bytes decide it
        const char* notice;         // what the window says the game did
        bool partly;                // whether the player is told some bindings were kept
    } cases[] = {
        {"120 zero bytes", std::vector<uint8_t>(120, 0), defaults, kNothingKept, kNothingKeptNotice, false},
        {"random bytes", random, {}, nullptr, nullptr, false},
        {"empty", {}, defaults, kNothingKept, kNothingKeptNotice, false},
        {"cut after slot 0's key", cut(edited, 8), edited,
         "its keys are kept in part, its mouse buttons and pad controls are reset to their defaults, and it is "
         "written again",
         "Its keys were kept in part; its mouse buttons and pad controls were reset to their defaults.", true},
        {"W and S swapped, cut after the keys", cut(swapped, 40), swapped,
         "its keys are kept, its mouse buttons and pad controls are reset to their defaults, and it is written again",
         "Its keys were kept; its mouse buttons and pad controls were reset to their defaults.", true},
        {"W and S swapped, cut at half", cut(swapped, 60), swapped,
         "its keys are kept, its mouse buttons are kept in part, its pad controls are reset to their defaults, and "
         "it is written again",
         "Its keys were kept; its mouse buttons were kept in part; its pad controls were reset to their defaults.",
         true},
        {"a pad control out of range", badPad, defaults,
         "its keys and mouse buttons are kept, its pad controls are kept in part, and it is written again",
         "Its keys and mouse buttons were kept; its pad controls were kept in part.", true},
        {"a byte after the table", longer, edited,
         "its keys, mouse buttons and pad controls are kept and it is written again",
         "Its keys, mouse buttons and pad controls were kept.", true},
    };
    const std::string copy = TxKeptDiskPath(TxString("config:controls.dat")) + ".damaged";
    platform::TakeDamageNotices();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Map().ResetToDefaults();
        Write(c.file);
        ::unlink(copy.c_str());
        testing::internal::CaptureStderr();
        Map().LoadBindings();
        const std::string line = testing::internal::GetCapturedStderr();
        if (c.outcome) {
            EXPECT_EQ(line, std::string("qwv2: the settings file \"config:controls.dat\" is damaged: ") + c.outcome +
                                "; its bytes are kept in \"controls.dat.damaged\"\n");
        }
        EXPECT_EQ(filetest::ReadFile(copy), std::string(c.file.begin(), c.file.end()));
        // The player is told in the window too: which file, the copy, and
        // which of its bindings came from it.
        const std::vector<platform::DamageNotice> notices = platform::TakeDamageNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].file, "controls.dat");
        EXPECT_EQ(notices[0].keptAs, copy);
        if (c.notice) {
            EXPECT_EQ(notices[0].outcome, c.notice);
            EXPECT_EQ(notices[0].partlyKept, c.partly);
        }
        const std::vector<uint8_t> left = Read();
        EXPECT_EQ(left, Map().BindingsBytes());
        if (!c.left.empty()) {
            EXPECT_EQ(left, c.left);
        }
        for (int32_t slot = 0; slot < QWV2ActionMap::kSlotCount; ++slot) {
            EXPECT_LT(Map().GetSlotKey(slot), 256);
            EXPECT_LE(Map().GetSlotMouse(slot), 2);
            EXPECT_LE(Map().GetSlotPad(slot), 17);
        }
    }
    Map().ResetToDefaults();
    Write(edited);
    testing::internal::CaptureStderr();
    Map().LoadBindings();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Map().GetSlotKey(0), kTxKeyE);
    EXPECT_EQ(Read(), edited);
    EXPECT_TRUE(platform::TakeDamageNotices().empty()) << "a sound file is told of to nobody";
}

// A folder or a file whose reads fail at the file's place kept the bindings
// from ever being saved: it is named, set aside, and the bindings are
// written again. A temporary left by a stopped save goes once the file
// reads whole; a sound file is never copied.
TEST_F(ControlsFile, AFolderOrAnUnreadableFileIsSetAsideAndTheBindingsAreSavedAgain)
{
    const std::string file = TxKeptDiskPath(TxString("config:controls.dat"));
    Map().ResetToDefaults();
    const std::vector<uint8_t> defaults = Map().BindingsBytes();
    struct Case {
        const char* name;
        bool (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"a folder", [](const std::string& path) { return ::mkdir(path.c_str(), 0777) == 0; }},
        // Reads of this process's memory at its first page fail even for root.
        {"unreadable", [](const std::string& path) { return ::symlink("/proc/self/mem", path.c_str()) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Map().ResetToDefaults();
        ::unlink(file.c_str());
        ::unlink((file + ".damaged").c_str());
        ASSERT_TRUE(c.make(file));
        testing::internal::CaptureStderr();
        Map().LoadBindings();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "qwv2: the settings file \"config:controls.dat\" is damaged: its defaults are used and it is written "
                  "again; its bytes are kept in \"controls.dat.damaged\"\n");
        EXPECT_EQ(Read(), defaults);
        Map().SetSlotKey(0, kTxKeyE);
        Map().SaveBindings();
        EXPECT_EQ(Read(), Map().BindingsBytes());
        struct stat info;
        EXPECT_EQ(::lstat((file + ".damaged").c_str(), &info), 0);
        ::unlink((file + ".damaged").c_str());
        ::rmdir((file + ".damaged").c_str());
    }

    filetest::WriteFile(file + ".tmp", "half");
    testing::internal::CaptureStderr();
    Map().LoadBindings();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(filetest::Exists(file + ".tmp"));
    EXPECT_FALSE(filetest::Exists(file + ".damaged"));
}

TEST_F(ControlNatives, TheStickMoveVectorSnapsSmallComponents)
{
    gml::CreateSineTable();
    gml::InputManager::Create();
    inputtest::FakeController* pad = AddFakePad();
    Frame();
    struct Case {
        const char* name;
        float x, y;  // left stick axes, y down
        double lock;
        double mirrored;
        double moved, outX, outY;
    } cases[] = {
        {"straight up", 0.0f, -0.5f, 0, 0, 1, 0, -1.0},
        {"slightly off vertical", 0.05f, -0.9f, 0, 0, 1, 0, -1.8 / 0.9 * 0.9},
        {"mirrored", 0.5f, 0.0f, 0, 1, 1, -1.0, 0},
        {"at rest", 0.0f, 0.0f, 0, 0, 0, 7, 7},
        {"locked by the global", 0.5f, 0.0f, 1, 0, 0, 7, 7},
    };
    for (const Case& c : cases) {
        pad->axes[4].value = c.x;
        pad->axes[5].value = c.y;
        gml::script::set_global(375, c.lock);
        // Arguments a native leaves alone keep what they held.
        Value x(7.0), y(7.0);
        gml::GMLValue speed = real(2.0), mirrored = real(c.mirrored), result;
        stick_move_vector(&result, x.get(), y.get(), &speed, &mirrored);
        EXPECT_EQ(gml::value_number(&result), c.moved) << c.name;
        EXPECT_NEAR(x.Number(), c.outX, 1e-3) << c.name;
        if (c.moved == 0 || c.y == 0.0f || c.x == 0.0f) EXPECT_NEAR(y.Number(), c.outY, 1e-3) << c.name;
        else EXPECT_LT(y.Number(), -1.5) << c.name;
    }
    gml::InputManager::Destroy();
    gml::DestroySineTable();
}

}  // namespace
