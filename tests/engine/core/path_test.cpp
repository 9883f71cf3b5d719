/*
 * Checks path handling through tables of literal inputs and expected texts: normalising
 * separators, splitting a path into its parts, joining two pieces, and refusing names that could
 * climb out of a folder. Constructing a TxPath normalises its text, while the splitting methods
 * are called on a plain TxString and see backslashes as they were written. Joining adds a
 * separator but does not tidy the pieces.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/TxPath.h"
#include "engine/core/TxString.h"

namespace {

// Copies by length, because a view may end in the middle of a longer text: the mount name of
// "savedata:/a" is followed by ":", not by a NUL.
std::string ViewBytes(TxStringView v) { return std::string(v.Data(), static_cast<size_t>(v.Length())); }

TEST(TxPathTest, NormalizesEverySeparator)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"a\\b//c\\\\d", "a/b/c/d"},
        {"content:Sounds/x.wav", "content:Sounds/x.wav"},
        {"a\\/\\/b", "a/b"},
        {"a///////b/", "a/b/"},
        {"savedata://tx", "savedata:/tx"},
        // A leading separator is rewritten like any other.
        {"\\dir\\file", "/dir/file"},
        {"//dir//file", "/dir/file"},
        {"\\\\", "/"},
        {"", ""},
        {"noslash", "noslash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        TxString s(c.in);
        s.NormalizeSlashes();
        EXPECT_EQ(s.ToStdString(), c.out);
        // Collapsing runs shortens the text, so the terminator has to move along with the length.
        EXPECT_EQ(s.CStr()[s.Length()], '\0');
        EXPECT_EQ(TxPath(c.in).ToStdString(), c.out);  // a TxPath is always normalised
        EXPECT_EQ(TxPath(TxString(c.in)).ToStdString(), c.out);
    }
}

TEST(TxPathTest, SplitsPathsIntoParts)
{
    struct Case {
        const char* path;
        const char* extension;
        const char* fileName;
        const char* directory;
        const char* mountName;
        const char* mountPrefix;
        const char* stripped;
    };
    // File name and directory are cut at "/" alone, and without one both are empty, even for
    // "b.txt". The extension runs from the dot to the end of the text, across a later "/" if there
    // is one. The mount ends at the first ":", so "x:\\y:z" leaves "/y:z" once stripped and
    // normalised.
    const Case cases[] = {
        {"a/b.txt", ".txt", "b.txt", "a", "", "", "a/b.txt"},
        {"b.txt", ".txt", "", "", "", "", "b.txt"},
        {"dir.x/file", ".x/file", "file", "dir.x", "", "", "dir.x/file"},
        {"file", "", "", "", "", "", "file"},
        {"savedata:/a", "", "a", "savedata:", "savedata", "savedata:", "/a"},
        {"a:b", "", "", "", "a", "a:", "b"},
        {"archive:GL\\\\x_rooms.bin", ".bin", "", "", "archive", "archive:", "GL/x_rooms.bin"},
        {"archive:Fonts/a/b_0.png", ".png", "b_0.png", "archive:Fonts/a", "archive", "archive:", "Fonts/a/b_0.png"},
        {"x:\\\\y:z", "", "", "", "x", "x:", "/y:z"},
        {"a\\b", "", "", "", "", "", "a\\b"},  // no ":": an unchanged copy
        {"dir/", "", "", "dir", "", "", "dir/"},
        {"/", "", "", "", "", "", "/"},
        {":rest", "", "", "", "", ":", "rest"},
        {"end.", ".", "", "", "", "", "end."},
        {"", "", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A TxPath would turn the backslashes into "/" before the splitters saw them, and rows
        // such as the "archive:GL" one would give other parts.
        const TxString p(c.path);
        EXPECT_EQ(ViewBytes(p.GetExtension()), c.extension);
        EXPECT_EQ(ViewBytes(p.GetFileName()), c.fileName);
        EXPECT_EQ(p.GetDirectory().ToStdString(), c.directory);
        EXPECT_EQ(ViewBytes(p.GetMountName()), c.mountName);
        EXPECT_EQ(p.GetMountPrefix().ToStdString(), c.mountPrefix);
        EXPECT_EQ(p.StripMountPrefix().ToStdString(), c.stripped);
    }
}

TEST(TxPathTest, DirectoryIsNormalised)
{
    // The cut at the last "/" leaves a, two backslashes and b, and the result is then normalised
    // to "a/b".
    EXPECT_EQ(TxString("a\\\\b/c").GetDirectory().ToStdString(), "a/b");
    EXPECT_EQ(TxString("m\\:x").GetMountPrefix().ToStdString(), "m/:");
}

TEST(TxPathTest, CombinesWithOneSeparator)
{
    struct Case {
        const char* a;
        const char* b;
        const char* joined;
    };
    // A separator goes in unless the left piece is empty or ends in "/", or the right piece begins
    // with one. An empty right piece still gets it, so "a" and "" give "a/".
    const Case cases[] = {
        {"a", "b", "a/b"},     {"a/", "b", "a/b"},
        {"a", "/b", "a/b"},    {"", "b", "b"},
        {"a", "", "a/"},       {"a/", "/b", "a//b"},  // no normalisation
        {"", "", ""},          {"archive:Shaders", "basic.vsh", "archive:Shaders/basic.vsh"},
        {"a\\", "b", "a\\/b"},  // only "/" counts as a separator here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " + " + c.b);
        EXPECT_EQ(TxPath::Combine(c.a, c.b).ToStdString(), c.joined);
        TxPath p;
        // AssignCStr keeps the text as given, unlike the constructor, so "a\" still ends in a
        // backslash when the component is appended.
        p.AssignCStr(c.a);
        p.AppendComponent(c.b);
        EXPECT_EQ(p.ToStdString(), c.joined);
    }
    const TxString folder("config:levels");
    // "config:levels" has no "/", so its file name is empty and the join merely adds a trailing
    // separator.
    EXPECT_EQ(TxPath::Combine(folder, folder.GetFileName()).ToStdString(), "config:levels/");
}

// Names joined below a mount or a disk folder: the one containment check
// that the file built-ins and the disk mounts share.
TEST(TxPathTest, StaysInsideRefusesEveryParentComponentWithEitherSeparator)
{
    struct Case {
        const char* rest;
        bool inside;
    };
    // Only a component that is exactly ".." is refused; "a..b" and "..." are ordinary names. Depth
    // is not counted, so "a/./../b" is refused although it would resolve to a place inside the
    // folder.
    const Case cases[] = {
        {"", true},
        {"/", true},
        {"\\", true},
        {"player", true},
        {"/levels/a.qwv", true},
        {"//x", true},
        {"a..b", true},
        {"...", true},
        {"./x", true},
        {"D:/x", true},
        {"..", false},
        {"../", false},
        {"/..", false},
        {"\\..", false},
        {"..\\", false},
        {"x/..", false},
        {"a\\..\\..\\b", false},
        {"a/./../b", false},
        {"a/b/../../..", false},
    };
    for (const Case& c : cases) EXPECT_EQ(TxPath::StaysInside(c.rest), c.inside) << c.rest;
}

// A NUL byte anywhere in a name is refused: the system calls would end the
// name there, after the check has passed what follows it.
TEST(TxPathTest, StaysInsideRefusesNamesHoldingANulByte)
{
    using namespace std::string_literals;
    struct Case {
        // Held as std::string with the s suffix, since a plain C string would lose everything from
        // the first NUL on.
        std::string rest;
        bool inside;
    };
    const Case cases[] = {
        {"..\0/x"s, false},    {"\0"s, false},         {"a\0b"s, false},    {"x/..\0"s, false},
        {"\\..\0\\x"s, false}, {"levels/a\0"s, false}, {"levels/a"s, true},
    };
    for (const Case& c : cases) {
        // The explicit length carries the NUL into the check. Measured as a C string, "a\0b" would
        // arrive as "a" and be accepted.
        const TxStringView rest(c.rest.data(), static_cast<int32_t>(c.rest.size()));
        EXPECT_EQ(TxPath::StaysInside(rest), c.inside) << c.rest.size() << " bytes";
    }
}

}  // namespace
