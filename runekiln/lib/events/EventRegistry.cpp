#include "runekiln/lib/events/EventRegistry.h"

#include <algorithm>

namespace gml {

namespace {

// Function-local statics: registrars in other files run during static
// initialisation, in an order the language leaves open.
std::vector<std::span<const EventRegistration>>& event_lists()
{
    static std::vector<std::span<const EventRegistration>> lists;
    return lists;
}

std::vector<std::span<const InputFilterRegistration>>& filter_lists()
{
    static std::vector<std::span<const InputFilterRegistration>> lists;
    return lists;
}

template <class T>
void withdraw(std::vector<std::span<const T>>& lists, std::span<const T> list)
{
    auto found = std::find_if(lists.begin(), lists.end(), [&](const std::span<const T>& held) {
        return held.data() == list.data() && held.size() == list.size();
    });
    if (found != lists.end()) lists.erase(found);
}

}  // namespace

EventRegistrar::EventRegistrar(std::span<const EventRegistration> events) : events_(events)
{
    event_lists().push_back(events_);
}

EventRegistrar::~EventRegistrar() { withdraw(event_lists(), events_); }

InputFilterRegistrar::InputFilterRegistrar(std::span<const InputFilterRegistration> filters) : filters_(filters)
{
    filter_lists().push_back(filters_);
}

InputFilterRegistrar::~InputFilterRegistrar() { withdraw(filter_lists(), filters_); }

const std::vector<std::span<const EventRegistration>>& registered_events() { return event_lists(); }

const std::vector<std::span<const InputFilterRegistration>>& registered_input_filters() { return filter_lists(); }

}  // namespace gml
