#include <gtest/gtest.h>

#include <string>

#include "platform/dialogs/FileDialog.h"

namespace {

using platform::WString;

TEST(FileDialog, GameFilterGivesOneEntry)
{
    WString list = platform::BuildDialogFilterList(u"QUILLWAVE FILES|*.qwv");
    EXPECT_EQ(list, WString(u"QUILLWAVE FILES (*.qwv)\0*.qwv\0\0", 31));
    // Later bars stay in the pattern; an overlong filter still ends in two NULs.
    EXPECT_EQ(platform::BuildDialogFilterList(u"A|b|c"), WString(u"A (b|c)\0b|c\0\0", 13));
    WString longList = platform::BuildDialogFilterList(WString(100, u'x') + u"|*.y");
    EXPECT_EQ(longList.size(), platform::kDialogFilterCapacity);
    EXPECT_EQ(longList.substr(longList.size() - 2), WString(2, u'\0'));
}

}  // namespace
