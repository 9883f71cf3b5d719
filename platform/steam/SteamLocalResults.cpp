#include "platform/steam/SteamLocalResults.h"

#include <algorithm>

namespace platform::steam {

SteamAPICall_t LocalResults::Complete(Delivery delivery)
{
    delivery.call = ++lastCall_;
    waiting_.push_back(std::move(delivery));
    return lastCall_;
}

void LocalResults::Register(CCallbackBase* callResult, SteamAPICall_t call)
{
    if (callResult == nullptr || call == k_uAPICallInvalid) return;
    std::erase_if(registered_, [&](const auto& entry) { return entry.second == callResult; });
    registered_[call] = callResult;
}

void LocalResults::Unregister(CCallbackBase* callResult, SteamAPICall_t call)
{
    auto found = registered_.find(call);
    if (found != registered_.end() && found->second == callResult) registered_.erase(found);
}

void LocalResults::RegisterCallback(CCallbackBase* callback, int kind)
{
    if (callback == nullptr) return;
    UnregisterCallback(callback);
    callbacks_.emplace_back(callback, kind);
}

void LocalResults::UnregisterCallback(CCallbackBase* callback)
{
    std::erase_if(callbacks_, [&](const auto& entry) { return entry.first == callback; });
}

Delivery LocalResults::Take()
{
    Delivery delivery = std::move(waiting_.front());
    waiting_.pop_front();
    if (delivery.call == k_uAPICallInvalid) return delivery;
    auto found = registered_.find(delivery.call);
    if (found != registered_.end()) {
        delivery.target = found->second;
        registered_.erase(found);
    }
    return delivery;
}

std::vector<CCallbackBase*> LocalResults::Callbacks(int kind) const
{
    std::vector<CCallbackBase*> found;
    for (const auto& [callback, registeredKind] : callbacks_)
        if (registeredKind == kind) found.push_back(callback);
    return found;
}

bool LocalResults::IsRegistered(CCallbackBase* callback, int kind) const
{
    return std::find(callbacks_.begin(), callbacks_.end(), std::make_pair(callback, kind)) != callbacks_.end();
}

void LocalResults::Clear()
{
    waiting_.clear();
    registered_.clear();
}

}  // namespace platform::steam
