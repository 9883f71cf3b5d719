// Helpers of the file tests: a fresh temporary folder per test, environment
// and working-directory overrides that are undone afterwards, and small
// disk helpers.
#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include <sys/stat.h>

namespace filetest {

// A folder under $TMPDIR (or /tmp) removed with everything in it on scope exit.
class TempFolder {
public:
    TempFolder()
    {
        // An empty TMPDIR counts as unset; otherwise the folder would be created in the file
        // system root.
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && base[0] != '\0' ? base : "/tmp") + "/rkfiles.XXXXXX";
        // mkdtemp writes the chosen name over the X characters, so it needs a writable, terminated
        // copy of the pattern.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = buffer.data();
    }
    // A failed removal is ignored, as a destructor has no way to report it to the test.
    ~TempFolder()
    {
        std::string command = "rm -rf '" + path_ + "'";
        (void)std::system(command.c_str());
    }
    // A copy would remove the same folder a second time, possibly while the other is still in use.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& child) const { return path_ + "/" + child; }

private:
    std::string path_;
};

// Sets (or unsets, with nullopt) an environment variable until scope exit.
class EnvOverride {
public:
    EnvOverride(const char* name, std::optional<std::string> value) : name_(name)
    {
        // The old value is copied before setenv or unsetenv runs, because either may invalidate
        // the pointer from getenv.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~EnvOverride()
    {
        // A variable that was unset is unset again, not left behind as an empty one.
        if (old_) setenv(name_.c_str(), old_->c_str(), 1);
        else unsetenv(name_.c_str());
    }
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Changes the working directory until scope exit.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::string& path)
    {
        char buffer[4096];
        // The old directory must be read before chdir, or there would be nothing to go back to.
        if (getcwd(buffer, sizeof buffer) == nullptr || chdir(path.c_str()) != 0)
            throw std::runtime_error("chdir failed");
        old_ = buffer;
    }
    ~WorkingDirectory() { (void)chdir(old_.c_str()); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::string old_;
};

inline void WriteFile(const std::string& path, const std::string& bytes)
{
    // Existing content is replaced. The stream closes on return, so the bytes can be read back
    // right after the call.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::optional<std::string> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives nullopt, while an empty file gives an empty string.
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool IsDirectory(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

inline bool Exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// Creates one level, so parents must be made first. The result is ignored and an existing folder
// is left as it is.
inline void MakeDirectory(const std::string& path) { mkdir(path.c_str(), 0777); }

}  // namespace filetest
