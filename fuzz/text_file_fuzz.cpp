// Text files read line by line, and the names they are opened by. The first
// input byte gives the length of a name (up to 47 bytes) taken from the
// next bytes; the rest is the contents of a save-folder file "t.txt".
//
// The name: the containment check accepts it only when it holds no NUL and
// no ".." component, and every path it gives stays one text without NUL.
// The file: read with ReadLine until its end, the lines are the contents
// with every CR dropped, each at most 1023 bytes and holding an LF only as
// its last byte; read with ReadString and ReadLine in turn, and through the
// script built-ins, no string holds a CR or an LF.
#include "FuzzSupport.h"
#include "runekiln/lib/builtins/FileBuiltins.h"
#include "runekiln/lib/storage/FileHandle.h"
#include "runekiln/lib/storage/MountPath.h"
#include "runekiln/lib/storage/StorageWorld.h"
#include "runekiln/lib/value/GMLValue.h"

#include <cstdint>
#include <string>

namespace {

bool HasParentComponent(const std::string& rest)
{
    size_t start = 0;
    for (size_t i = 0; i <= rest.size(); ++i) {
        if (i == rest.size() || rest[i] == '/' || rest[i] == '\\') {
            if (i - start == 2 && rest[start] == '.' && rest[start + 1] == '.') return true;
            start = i + 1;
        }
    }
    return false;
}

void CheckName(const std::string& name)
{
    const TxStringView view(name.data(), static_cast<int32_t>(name.size()));
    const bool system = name.size() > 7 && name.compare(0, 7, "system:") == 0;
    const std::string rest = system ? name.substr(7) : name;
    TxString path;
    const bool accepted = gml::file_slot_path(view, path);
    FUZZ_CHECK(accepted == (rest.find('\0') == std::string::npos && !HasParentComponent(rest)));
    if (!accepted) {
        FUZZ_CHECK(path.IsEmpty());
        return;
    }
    const std::string made = path.ToStdString();
    FUZZ_CHECK(made.find('\0') == std::string::npos);
    FUZZ_CHECK(!HasParentComponent(made.substr(made.find(':') + 1)));
    gml::FileHandle handle;
    handle.Open(view, 0);
    handle.Close();
}

std::string Text(const TxString& text) { return std::string(text.CStr(), static_cast<size_t>(text.Length())); }

void CheckLines(const std::string& contents)
{
    gml::FileHandle handle;
    handle.Open(TxStringView("t.txt"), 0);
    FUZZ_CHECK(handle.IsOpen() && handle.Size() == static_cast<int32_t>(contents.size()));
    std::string joined;
    for (size_t guard = 0; !handle.AtEnd(); ++guard) {
        FUZZ_CHECK(guard <= contents.size());
        const std::string line = Text(handle.ReadLine());
        FUZZ_CHECK(line.size() <= gml::FileHandle::kMaxLineBytes);
        FUZZ_CHECK(line.find('\r') == std::string::npos);
        const size_t feed = line.find('\n');
        FUZZ_CHECK(feed == std::string::npos || feed + 1 == line.size());
        joined += line;
    }
    std::string expected;
    for (char c : contents)
        if (c != '\r') expected += c;
    FUZZ_CHECK(joined == expected);

    handle.Open(TxStringView("t.txt"), 0);
    for (size_t guard = 0; !handle.AtEnd(); ++guard) {
        FUZZ_CHECK(guard <= contents.size());
        const std::string text = Text(handle.ReadString());
        FUZZ_CHECK(text.find_first_of("\r\n") == std::string::npos);
        handle.ReadLine();
    }
    handle.Close();
}

void CheckBuiltins(size_t size)
{
    gml::GMLValue name, handle, result, end;
    gml::value_init_string(&name, TxString("t.txt"));
    gml::value_clear(&handle);
    gml::value_clear(&result);
    gml::value_clear(&end);
    gml::file_text_open_read(&handle, &name);
    for (size_t guard = 0;; ++guard) {
        FUZZ_CHECK(guard <= size + 1);
        gml::value_destroy(&end);
        gml::file_text_eof(&end, &handle);
        if (gml::value_number(&end) != 0) break;
        gml::value_destroy(&result);
        gml::file_text_read_string(&result, &handle);
        const TxString* text = gml::value_text(&result);
        FUZZ_CHECK(text != nullptr);
        FUZZ_CHECK(Text(*text).find_first_of("\r\n") == std::string::npos);
        gml::value_destroy(&result);
        gml::file_text_readln(&result, &handle);
    }
    gml::value_destroy(&result);
    gml::file_text_close(&result, &handle);
    for (gml::GMLValue* value : {&name, &handle, &result, &end}) gml::value_destroy(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static storagetest::StorageWorld world;
    if (size == 0) return 0;
    const size_t nameLength = std::min<size_t>(data[0] % 48, size - 1);
    const std::string name(reinterpret_cast<const char*>(data) + 1, nameLength);
    const std::string contents(reinterpret_cast<const char*>(data) + 1 + nameLength, size - 1 - nameLength);
    CheckName(name);
    storagetest::StorageWorld::Write(world.Save("t.txt"), contents);
    CheckLines(contents);
    CheckBuiltins(contents.size());
    return 0;
}
