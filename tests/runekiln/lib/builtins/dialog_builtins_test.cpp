// The file dialog built-ins: the chosen name, a cancelled dialog and the
// working directory they leave as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "engine/core/TxString.h"
#include "platform/dialogs/FileDialog.h"
#include "runekiln/lib/builtins/FileBuiltins.h"

namespace {

class DialogBuiltins : public ::testing::Test {
protected:
    void TearDown() override { platform::SetFileDialogProvider(nullptr); }
};

TEST_F(DialogBuiltins, ChosenNameCancelAndWorkingDirectory)
{
    struct Case {
        bool save;
        bool cancel;
        const char* expected;
        uint32_t flags;
    };
    const Case cases[] = {
        {false, false, "levels/my.qwv", 0x81000},
        {true, false, "levels/my.qwv", 0x80000},
        {false, true, "", 0x81000},  // cancelled: the empty string, not the default name
        {true, true, "", 0x80000},
    };
    char before[1024];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    for (const Case& c : cases) {
        platform::FixedFileDialogProvider provider(u"levels/my.qwv", c.cancel);
        platform::SetFileDialogProvider(&provider);
        gml::GMLValue filter, name, result;
        gml::value_init_string(&filter, TxString("QUILLWAVE FILES|*.qwv"));
        gml::value_init_string(&name, TxString("default.qwv"));
        if (c.save) gml::get_save_filename(&result, &filter, &name);
        else gml::get_open_filename(&result, &filter, &name);
        ASSERT_NE(gml::value_text(&result), nullptr);
        EXPECT_EQ(gml::value_text(&result)->ToStdString(), c.expected);
        EXPECT_EQ(provider.ShowCount(), 1);
        EXPECT_EQ(provider.LastRequest().initialName, u"default.qwv");
        EXPECT_EQ(provider.LastRequest().flags, c.flags);
        gml::value_destroy(&filter);
        gml::value_destroy(&name);
        gml::value_destroy(&result);
    }
    char after[1024];
    ASSERT_NE(getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(before, after);
}

}  // namespace
