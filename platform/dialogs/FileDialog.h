// Open and save file dialogs behind a provider interface: the program
// installs the provider that shows real dialogs, tests install one that
// answers with a chosen path. A provider never runs a command line built
// from the request.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/WideChar.h"

namespace platform {

// Capacities of the dialog's buffers, in wide characters.
constexpr size_t kDialogFilterCapacity = 64;
constexpr size_t kDialogNameCapacity = 260;

// Dialog flags: explorer-style, and the file must exist (open dialog).
constexpr uint32_t kDialogExplorer = 0x80000;
constexpr uint32_t kDialogFileMustExist = 0x1000;

struct FileDialogRequest {
    bool save = false;
    // "description (pattern)", NUL, pattern, NUL, NUL: one filter entry.
    WString filterList;
    // The file name the dialog starts with (at most 259 characters).
    WString initialName;
    uint32_t flags = 0;
    // Native window handle of the owner; null when there is none.
    void* owner = nullptr;
};

class FileDialogProvider {
public:
    virtual ~FileDialogProvider() = default;
    // Shows the dialog; true with the chosen name, false when cancelled.
    virtual bool Show(const FileDialogRequest& request, WString& chosen) = 0;
};

// The provider in use; a provider that cancels every dialog when none was
// installed.
FileDialogProvider& GetFileDialogProvider();
// Installs a provider (null restores the cancelling one). The caller keeps
// ownership.
void SetFileDialogProvider(FileDialogProvider* provider);

// Splits the filter at its first "|" into description and pattern (later
// "|" stay in the pattern; without one the pattern is empty) and builds the
// dialog's filter list, cut to the filter capacity.
WString BuildDialogFilterList(const WString& filter);

// A request for the open (save = false) or save dialog.
FileDialogRequest MakeFileDialogRequest(bool save, const WString& filter, const WString& initialName);

// Answers every dialog with one fixed choice (or cancels), and keeps the
// last request it was shown.
class FixedFileDialogProvider : public FileDialogProvider {
public:
    explicit FixedFileDialogProvider(WString choice, bool cancel = false)
        : choice_(static_cast<WString&&>(choice)), cancel_(cancel)
    {
    }
    bool Show(const FileDialogRequest& request, WString& chosen) override;

    const FileDialogRequest& LastRequest() const { return last_; }
    int32_t ShowCount() const { return shows_; }

private:
    WString choice_;
    bool cancel_;
    FileDialogRequest last_;
    int32_t shows_ = 0;
};

}  // namespace platform
