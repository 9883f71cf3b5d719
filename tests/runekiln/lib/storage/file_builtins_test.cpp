#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "StorageWorld.h"
#include "runekiln/lib/builtins/FileBuiltins.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/storage/RKSaveManager.h"

namespace {

using namespace gml;
using storagetest::StorageWorld;

// Script values made and released by the test.
class Value {
public:
    Value() { value_clear(&v_); }
    explicit Value(const char* text) { value_init_string(&v_, TxString(text)); }
    explicit Value(double number) { value_init_real(&v_, number); }
    ~Value() { value_destroy(&v_); }
    GMLValue* operator&() { return &v_; }
    GMLValue* Reset()
    {
        value_destroy(&v_);
        value_clear(&v_);
        return &v_;
    }
    double Number() const { return value_number(&v_); }
    std::string Text() const
    {
        TxString* text = value_text(&v_);
        return text ? text->ToStdString() : "<not a string>";
    }
    ValueTag Tag() const { return value_tag(&v_); }

private:
    GMLValue v_;
};

class FileBuiltinsTest : public ::testing::Test {
protected:
    StorageWorld world_;
};

TEST_F(FileBuiltinsTest, WriteThenReadTextFile)
{
    Value handle;
    file_text_open_write(&handle, &Value("\\notes.txt"));
    Value r;
    file_text_write_string(r.Reset(), &handle, &Value("first"));
    file_text_writeln(r.Reset(), &handle);
    file_text_write_string(r.Reset(), &handle, &Value(42.0));
    file_text_close(r.Reset(), &handle);
    EXPECT_EQ(StorageWorld::Read(world_.Save("notes.txt")), "first\n42");

    file_text_open_read(handle.Reset(), &Value("\\notes.txt"));
    std::vector<std::string> lines;
    Value eof;
    for (int guard = 0; guard < 10; ++guard) {
        file_text_eof(eof.Reset(), &handle);
        if (eof.Number() == 1.0) break;
        Value line;
        file_text_read_string(&line, &handle);
        lines.push_back(line.Text());
        file_text_readln(r.Reset(), &handle);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "42"}));
    file_text_close(r.Reset(), &handle);
    file_text_eof(eof.Reset(), &handle);
    EXPECT_EQ(eof.Number(), 0.0);  // a freed handle is no handle
}

TEST_F(FileBuiltinsTest, MissingFileHandleEndsReadLoopsAndFreesItsSlot)
{
    Value handle;
    file_text_open_read(&handle, &Value("absent"));
    ASSERT_EQ(handle.Tag(), ValueTag::Real);
    Value eof;
    file_text_eof(&eof, &handle);
    EXPECT_EQ(eof.Number(), 1.0);
    Value line;
    file_text_read_string(&line, &handle);
    EXPECT_EQ(line.Text(), "");
    Value r;
    file_text_close(&r, &handle);
    EXPECT_EQ(HandleRegistry::Instance()->TextFiles().Get(static_cast<int32_t>(handle.Number())), nullptr);

    // Sixteen more opens all get a slot: the failed one did not keep any.
    StorageWorld::Write(world_.Save("empty"), "");
    std::vector<double> handles;
    for (int i = 0; i < 16; ++i) {
        Value h;
        file_text_open_read(&h, &Value("empty"));
        ASSERT_EQ(h.Tag(), ValueTag::Real) << i;
        handles.push_back(h.Number());
        file_text_eof(eof.Reset(), &h);
        EXPECT_EQ(eof.Number(), 1.0);  // an empty file that opened is at its end
    }
    Value extra;
    file_text_open_read(&extra, &Value("empty"));
    EXPECT_EQ(extra.Tag(), ValueTag::Undefined);
    for (double h : handles) file_text_close(r.Reset(), &Value(h));
}

TEST_F(FileBuiltinsTest, SaveBuffersStandInForFiles)
{
    RKSaveManager& saves = *RKSaveManager::Instance();
    ASSERT_TRUE(saves.CreateBuffer(TxString("tempsave"), 64));
    Value r;
    file_exists(&r, &Value("tempsave"));
    EXPECT_EQ(r.Number(), 0.0);
    saves.GetBuffer(TxString("tempsave"))->present = 1;  // what a state save does
    file_exists(r.Reset(), &Value("tempsave"));
    EXPECT_EQ(r.Number(), 1.0);
    StorageWorld::Write(world_.Save("tempsave"), "disk");
    file_delete(r.Reset(), &Value("tempsave"));
    file_exists(r.Reset(), &Value("tempsave"));
    EXPECT_EQ(r.Number(), 0.0);
    EXPECT_TRUE(saves.HasBuffer(TxString("tempsave")));
    EXPECT_TRUE(StorageWorld::Exists(world_.Save("tempsave")));  // never touched

    StorageWorld::Write(world_.Save("player"), "p");
    file_exists(r.Reset(), &Value("\\player"));
    EXPECT_EQ(r.Number(), 1.0);
    StorageWorld::Write(world_.Root() + "/outside", "o");
    file_exists(r.Reset(), &Value("../outside"));
    EXPECT_EQ(r.Number(), 0.0);
    file_delete(r.Reset(), &Value("../outside"));
    EXPECT_TRUE(StorageWorld::Exists(world_.Root() + "/outside"));
}

TEST_F(FileBuiltinsTest, DirectoriesAndFileIteration)
{
    Value r;
    file_find_reset();
    file_find_next(&r);
    EXPECT_EQ(r.Text(), "");

    directory_create(r.Reset(), &Value("\\levels\\mine"));
    directory_exists(r.Reset(), &Value("\\levels\\mine"));
    EXPECT_EQ(r.Number(), 1.0);
    EXPECT_TRUE(StorageWorld::Exists(world_.Save("levels/mine")));
    directory_create(r.Reset(), &Value("..\\up"));
    EXPECT_FALSE(StorageWorld::Exists(world_.Root() + "/up"));

    StorageWorld::Write(world_.Save("levels/a.qwv"), "");
    StorageWorld::Write(world_.Save("levels/b.qwv"), "");
    StorageWorld::Write(world_.Save("levels/c.txt"), "");
    std::vector<std::string> names;
    file_find_first(r.Reset(), &Value("savedata:\\levels\\*.qwv"), &Value(0.0));
    while (!r.Text().empty() && names.size() < 5) {
        names.push_back(r.Text());
        file_find_next(r.Reset());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.qwv", "b.qwv"}));
    file_find_reset();
}

}  // namespace
