#pragma once

#include "builder/service/builder_decor_events.h"
#include "builder/service/builder_events.h"

namespace Modules::UiKit::Builder {

/// A listener's hold on the event hubs of one visit, so that it leaves the very hubs that it has joined.
class HubLink {
public:
    /// Takes the hubs of the present service.
    void Join();
    /// Removes all of the owner's handlers; harmless once the hubs are gone.
    void Leave(const Owner& owner) const;

    explicit operator bool() const { return bool(events); }
    bool operator==(const HubLink& other) const { return events == other.events; }
    BuilderEvents* operator->() const { return &*events; }
    BuilderDecorEvents& Decor() const { return *decorEvents; }

private:
    Ref<BuilderEvents> events;
    Ref<BuilderDecorEvents> decorEvents;
};

}  // namespace Modules::UiKit::Builder
