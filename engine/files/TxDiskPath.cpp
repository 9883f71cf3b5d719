/*
 * Stateless helpers for disk mounts that report failure as false or an empty string. A mount path
 * is stripped, checked and joined under the root. Wildcards are tried by one matcher, at most
 * twice, and directories are made one level at a time from the top down.
 */
#include "engine/files/TxDiskPath.h"

#include "engine/core/TxPath.h"

#include <cerrno>
#include <climits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

bool TxResolveDiskPath(TxStringView root, const TxString& path, TxString& disk)
{
    disk = TxString();
    TxString rest = path.StripMountPrefix();
    // Backslashes are separators of the original platform's paths.
    rest.NormalizeSlashes();
    // The rest stays inside the root: no ".." component.
    if (!TxPath::StaysInside(rest)) return false;
    const char* bytes = rest.CStr();
    int32_t length = rest.Length();
    int32_t start = 0;
    while (start < length && bytes[start] == '/') ++start;
    // Leading separators are skipped so that the rest joins as a relative path: root "data" and
    // rest "/a.txt" give "data/a.txt".
    TxString combined = TxPath::Combine(root, TxStringView(bytes + start, length - start));
    // An empty root with an empty rest would give an empty path, which system calls reject, so "."
    // stands for it.
    disk = combined.IsEmpty() ? TxString(".") : combined;
    return true;
}

TxString TxWorkingDirectory()
{
    std::vector<char> buffer(PATH_MAX + 1);
    if (getcwd(buffer.data(), buffer.size()) == nullptr) return TxString();
    TxString directory(buffer.data());
    directory.NormalizeSlashes();
    return directory;
}

namespace {

// Runs without recursion by remembering just the latest "*": starP is its place in the pattern,
// starN the place in the name where the text after its run starts. Earlier stars never need
// another try.
bool GlobMatch(const char* pattern, int32_t patternLength, const char* name, int32_t nameLength)
{
    int32_t p = 0;
    int32_t n = 0;
    int32_t starP = -1;
    int32_t starN = 0;
    while (n < nameLength) {
        if (p < patternLength && (pattern[p] == '?' || (pattern[p] != '*' && pattern[p] == name[n]))) {
            ++p;
            ++n;
        } else if (p < patternLength && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP >= 0) {
            // On a mismatch the last "*" takes one more byte and matching resumes after it. "*ab"
            // on "aab" fails at the second "a", moves starN to 1 and then matches "ab".
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < patternLength && pattern[p] == '*') ++p;
    // The name is used up, so a pattern matches only if nothing but stars was left of it.
    return p == patternLength;
}

}  // namespace

bool TxWildcardMatch(TxStringView pattern, TxStringView name)
{
    const char* p = pattern.Data();
    int32_t pl = pattern.Length();
    if (GlobMatch(p, pl, name.Data(), name.Length())) return true;
    // "*.*" fails on "readme" for want of a dot; without its last two bytes it is "*", which
    // matches.
    return pl >= 2 && p[pl - 2] == '.' && p[pl - 1] == '*' && GlobMatch(p, pl - 2, name.Data(), name.Length());
}

namespace {

bool IsDirectory(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

bool TxMakeDiskDirectory(const TxString& disk, bool recursive)
{
    std::string path = disk.ToStdString();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (path.empty()) return false;
    if (recursive) {
        // The search starts at 1 so that the slash of an absolute path gives no empty prefix:
        // "/a/b/c" makes "/a", then "/a/b", and leaves the last level to the final mkdir.
        for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
            std::string prefix = path.substr(0, slash);
            // A level that already exists is accepted if it is a directory; stat follows links, so
            // a link to a directory counts too.
            if (mkdir(prefix.c_str(), 0777) != 0 && !(errno == EEXIST && IsDirectory(prefix))) return false;
        }
    }
    return mkdir(path.c_str(), 0777) == 0;
}
