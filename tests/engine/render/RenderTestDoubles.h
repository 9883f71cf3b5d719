// Test doubles of the render back-end: back-end objects and a processor that
// record what is done to them instead of touching a device, and a back-end
// table that puts them in place for the duration of a test.
#pragma once

#include "engine/render/TxFakeResourceConstantsBuffer.h"
#include "engine/render/TxPlatformResourceBuffers.h"
#include "engine/render/TxPlatformResourceShader.h"
#include "engine/render/TxPlatformResourceShaderProgram.h"
#include "engine/render/TxPlatformResourceTexture2dBase.h"
#include "engine/render/TxRenderBackEnd.h"
#include "engine/render/TxRenderListProcessor.h"
#include "engine/render/TxResourceManager.h"
#include "platform/Sync.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rendertest {

// What the doubles did, in order.
class Log {
public:
    // The log is a function-local static, so the doubles share one instance whichever thread logs
    // first, and entries outlive the objects that wrote them.
    static Log& Get()
    {
        static Log log;
        return log;
    }
    // Takes the entry by value so that a temporary string is moved in, not copied. The lock lets
    // doubles on different threads log at once; entries then stand in the order the lock was won.
    void Add(std::string entry)
    {
        std::lock_guard<std::mutex> guard(mutex_);
        entries_.push_back(std::move(entry));
    }
    // Swaps the entries out under the lock, which leaves the log empty. A second call therefore
    // returns just what was added since the first, and an entry is handed out once.
    std::vector<std::string> Take()
    {
        std::lock_guard<std::mutex> guard(mutex_);
        std::vector<std::string> taken;
        taken.swap(entries_);
        return taken;
    }
    void Clear() { Take(); }

private:
    std::mutex mutex_;
    std::vector<std::string> entries_;
};

// A gate threads wait at until it is opened.
class Gate {
public:
    // There is no way to close a gate again: threads already waiting wake together, and later
    // calls to Wait return at once.
    void Open()
    {
        std::lock_guard<std::mutex> guard(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void Wait()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // The predicate covers both a spurious wake-up and a gate opened before the thread got
        // here, when no further notification would come.
        changed_.wait(lock, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

// The thread that last ran FakeTexture::Destroy, or a default id if none has. It has no lock, so
// read it after synchronising with the destroying thread. FakeBackEndScope does not reset it.
inline std::thread::id& DestroyThread()
{
    static std::thread::id id;
    return id;
}

// The gate texture loads wait at; null lets them through. The test keeps ownership, and the gate
// must outlive any load waiting at it.
inline Gate*& LoadGate()
{
    static Gate* gate = nullptr;
    return gate;
}

class FakeTexture : public TxPlatformResourceTexture2d {
public:
    bool Load(TxPointer<TxStream>& data) override
    {
        // Waiting before the base class's Load lets a test hold a load unfinished for as long as
        // it needs.
        if (Gate* gate = LoadGate()) gate->Wait();
        return TxPlatformResourceTexture2d::Load(data);
    }
    bool Create(const TxPointer<TxStream>&) override
    {
        Log::Get().Add("texture create");
        return true;
    }
    void Destroy() override
    {
        DestroyThread() = std::this_thread::get_id();
        Log::Get().Add("texture destroy");
    }
    bool Update(const TxPointer<TxStream>&, int32_t level, int32_t x, int32_t y, int32_t w, int32_t h) override
    {
        // Level, position, then size: level 0 at (4, 8), 16 by 2, reads "texture update 0 4,8
        // 16x2".
        Log::Get().Add("texture update " + std::to_string(level) + " " + std::to_string(x) + "," + std::to_string(y) +
                       " " + std::to_string(w) + "x" + std::to_string(h));
        return true;
    }
    bool IsRenderTarget() const override { return renderTarget == 1; }
    void Bind(uint32_t unit) override { Log::Get().Add("texture bind " + std::to_string(unit)); }
    void BindFramebuffer() override { Log::Get().Add("framebuffer bind"); }
};

// Updates and binds are logged, creation and destruction are not, so expected logs hold no entries
// for those two.
class FakeVertexBuffer : public TxPlatformResourceVertexBufferBase {
public:
    bool Create(const TxPointer<TxStream>&) override { return true; }
    void Destroy() override {}
    bool Update(const TxPointer<TxStream>&, int32_t first, int32_t count) override
    {
        Log::Get().Add("vertices update " + std::to_string(first) + " " + std::to_string(count));
        return true;
    }
    bool Bind() override
    {
        Log::Get().Add("vertices bind");
        return true;
    }
};

class FakeIndexBuffer : public TxPlatformResourceIndexBufferBase {
public:
    bool Create(const TxPointer<TxStream>&) override { return true; }
    void Destroy() override {}
    bool Update(const TxPointer<TxStream>&, int32_t first, int32_t count) override
    {
        Log::Get().Add("indices update " + std::to_string(first) + " " + std::to_string(count));
        return true;
    }
    bool Bind() override
    {
        Log::Get().Add("indices bind");
        return true;
    }
};

class FakeShader : public TxPlatformResourceShader {
public:
    // Succeeds for any non-null stream without reading it; a null one is the way to make creation
    // fail. IsValid stays true even then.
    bool Create(const TxPointer<TxStream>& data) override { return static_cast<bool>(data); }
    void Destroy() override {}
    bool IsValid() const override { return true; }
};

class FakeProgram : public TxPlatformResourceShaderProgram {
public:
    bool Create(const TxPointer<TxStream>&) override { return true; }
    void Destroy() override {}
    // Ignores the name and hands out 0, 1, 2 and so on per program, so handles follow registration
    // order. Asking twice for one name here gives two handles.
    int32_t RegisterParameter(TxStringView) override
    {
        platform::ScopedLock guard(lock_);
        return next_++;
    }
    bool IsValid() const override { return true; }
    void Use() override { Log::Get().Add("program use"); }
    void SetParameter(int32_t handle, const float* values, uint32_t count) override
    {
        std::string entry = "parameter " + std::to_string(handle) + ":";
        for (uint32_t i = 0; i < count; ++i) {
            entry += ' ';
            // The cast drops the fraction, which keeps entries short: 1.0 and 1.9 both log as 1,
            // and 0.5 logs as 0. Tests need whole numbers to tell values apart.
            entry += std::to_string(static_cast<int>(values[i]));
        }
        Log::Get().Add(entry);
    }

private:
    int32_t next_ = 0;
};

// Records each slot it is asked to run.
class RecordingProcessor : public TxRenderListProcessor {
public:
// Logs the slot's name and the command's w1, so Clear with w1 of 3 gives "Clear 3"; other command
// words are not recorded. Because of override, a slot the base class lacks fails to compile.
#define RECORD(Slot)                                                \
    void Slot(TxRenderListData&, const TxRenderCommand& c) override \
    {                                                               \
        Log::Get().Add(#Slot " " + std::to_string(c.w1));           \
    }
    RECORD(BeginFrame)
    RECORD(EndFrame)
    RECORD(DrawArrays)
    RECORD(DrawIndexed)
    RECORD(SetBlendEnable)
    RECORD(SetBlendOperation)
    RECORD(SetBlendFactors)
    RECORD(SetColourBlendFactors)
    RECORD(SetDepthTest)
    RECORD(SetDepthWrite)
    RECORD(SetDepthFunction)
    RECORD(SetStencilTest)
    RECORD(SetStencilFunction)
    RECORD(SetStencilOperations)
    RECORD(SetStencilWriteMask)
    RECORD(Clear)
    RECORD(SetViewport)
    RECORD(SetScissorTest)
    RECORD(SetScissorRect)
    RECORD(SetCullMode)
    RECORD(SetMagFilter)
    RECORD(SetMinFilter)
    RECORD(SetAddressU)
    RECORD(SetAddressV)
#undef RECORD
    void BindDefaultRenderTarget() override { Log::Get().Add("default target"); }
    void UnbindTexture(uint32_t stage) override { Log::Get().Add("unbind texture " + std::to_string(stage)); }
    void UnbindVertexBuffer() override { Log::Get().Add("unbind vertices"); }
    void UnbindIndexBuffer() override { Log::Get().Add("unbind indices"); }
    void UnbindShaderProgram() override { Log::Get().Add("unbind program"); }
};

// A plain function per type pair, so its address can stand in the back-end table. The object comes
// from new, and ownership passes to the caller.
template <class T, class Base>
Base* Make()
{
    return new T();
}

inline const TxRenderBackEnd& FakeBackEnd()
{
    // Entries are matched to fields by position. The five resource makers share one function type,
    // so the compiler would not notice two of them swapped. Static storage keeps the table valid
    // after its address is handed to TxSetRenderBackEnd.
    static const TxRenderBackEnd backEnd = {
        &Make<RecordingProcessor, TxRenderListProcessor>,
        &Make<FakeTexture, TxPlatformResource>,
        &Make<FakeVertexBuffer, TxPlatformResource>,
        &Make<FakeIndexBuffer, TxPlatformResource>,
        &Make<FakeShader, TxPlatformResource>,
        &Make<FakeProgram, TxPlatformResource>,
    };
    return backEnd;
}

// The fake back-end for the scope; optionally with a running resource
// manager.
class FakeBackEndScope {
public:
    explicit FakeBackEndScope(bool withManager = false)
    {
        // The table goes in before the manager is created, so the manager never runs without the
        // fakes. Clearing the log drops what an earlier test left.
        TxSetRenderBackEnd(&FakeBackEnd());
        Log::Get().Clear();
        if (withManager) TxResourceManager::Create();
    }
    ~FakeBackEndScope()
    {
        // Reverse order of the constructor: the manager goes while the fake table is still set.
        TxResourceManager::Destroy();
        TxSetRenderBackEnd(nullptr);
        // Keeps a later test's loads from waiting at a gate that belonged to this one.
        LoadGate() = nullptr;
    }
    // A copy's destructor would remove the back-end while the first scope still relied on it.
    FakeBackEndScope(const FakeBackEndScope&) = delete;
    FakeBackEndScope& operator=(const FakeBackEndScope&) = delete;
};

}  // namespace rendertest
