/*
 * Keeps the installed dialog provider and builds the requests handed to it. MakeFileDialogRequest
 * cuts the texts to the dialog's buffer sizes and picks the flags; the caller then passes the
 * request to whatever GetFileDialogProvider returns. The fixed provider answers from stored values
 * without showing anything.
 */
#include "platform/dialogs/FileDialog.h"

#include <atomic>

namespace platform {

namespace {

class CancellingProvider : public FileDialogProvider {
public:
    bool Show(const FileDialogRequest&, WString&) override { return false; }
};

CancellingProvider g_cancelling;
std::atomic<FileDialogProvider*> g_provider{nullptr};

// Keeps at most capacity - 1 characters (the buffers end with a NUL).
WString Cut(const WString& text, size_t capacity) { return text.substr(0, capacity - 1); }

}  // namespace

FileDialogProvider& GetFileDialogProvider()
{
    // Loaded once, so the test and the dereference see the same pointer even if another thread
    // installs a provider in between.
    FileDialogProvider* provider = g_provider.load();
    return provider ? *provider : g_cancelling;
}

void SetFileDialogProvider(FileDialogProvider* provider) { g_provider.store(provider); }

WString BuildDialogFilterList(const WString& filter)
{
    WString copy = Cut(filter, kDialogFilterCapacity);
    size_t bar = copy.find(u'|');
    WString description = bar == WString::npos ? copy : copy.substr(0, bar);
    WString pattern = bar == WString::npos ? WString() : copy.substr(bar + 1);

    // "Text|*.txt" gives "Text (*.txt)", NUL, "*.txt", NUL, NUL: 20 characters. The pattern
    // appears twice, so a filter that fitted can still outgrow the buffer here.
    WString entry = description + u" (" + pattern + u")";
    WString list = entry;
    list.push_back(u'\0');
    list += pattern;
    list.push_back(u'\0');
    list.push_back(u'\0');
    if (list.size() > kDialogFilterCapacity) {
        // Too long for the buffer: keep what fits and end it with the two
        // NULs the list needs.
        list.resize(kDialogFilterCapacity - 2);
        list.push_back(u'\0');
        list.push_back(u'\0');
    }
    return list;
}

FileDialogRequest MakeFileDialogRequest(bool save, const WString& filter, const WString& initialName)
{
    FileDialogRequest request;
    request.save = save;
    request.filterList = BuildDialogFilterList(filter);
    request.initialName = Cut(initialName, kDialogNameCapacity);
    request.flags = save ? kDialogExplorer : (kDialogExplorer | kDialogFileMustExist);
    return request;
}

bool FixedFileDialogProvider::Show(const FileDialogRequest& request, WString& chosen)
{
    // The request is recorded and counted even when the answer is a cancel, which leaves chosen as
    // it was.
    last_ = request;
    ++shows_;
    if (cancel_) return false;
    chosen = Cut(choice_, kDialogNameCapacity);
    return true;
}

}  // namespace platform
