// A platform user, keyed by a 64-bit id. This platform knows one user, the
// default user "Unknown" with id 0.
#pragma once

#include "engine/core/TxReferencedObject.h"
#include "engine/core/TxString.h"

#include <cstdint>

class TxUser : public TxReferencedObject {
public:
    TxUser() = default;
    TxUser(uint64_t id, const TxString& name, int32_t platformValue = 0)
        : platformValue_(platformValue), id_(id), name_(name)
    {
    }
    ~TxUser() override = default;

    // Platform queries. The leaderboards submit for a user only while flags
    // 2 and 3 are non-zero and flag 4 is zero.
    virtual int32_t QueryFlag1() { return 0; }
    virtual int32_t QueryFlag2() { return 1; }
    virtual int32_t QueryFlag3() { return 0; }
    virtual int32_t QueryFlag4() { return 0; }
    virtual int32_t GetPlatformValue() { return platformValue_; }
    virtual void Notify(void* argument) {}

    uint64_t GetId() const { return id_; }
    const TxString& GetName() const { return name_; }

protected:
    int32_t platformValue_ = 0;
    uint64_t id_ = 0;
    TxString name_;
};

// The one user of this platform: id 0, named "Unknown", every flag 0.
class TxDefaultUser : public TxUser {
public:
    static constexpr uint64_t kId = 0;

    TxDefaultUser() : TxUser(kId, TxString("Unknown"), 0) {}
    int32_t QueryFlag2() override { return 0; }
};
