#pragma once

#include "framework/services.h"
#include "framework/startup/init_queue_service_attribute.h"
#include "rewards/pool/content_item.h"

namespace Kestro::Gui {


/// The catalogue: turns a collectible's id into its item.
class IContentDatabase {
public:
    virtual ~IContentDatabase() = default;

    /// The locator's catalogue.
    static Ref<IContentDatabase> Service() { return Modules::General::Services::GetService<IContentDatabase>(); }

    /// Null for an unknown id.
    virtual std::shared_ptr<IContentItem> Get(const std::string& id) const = 0;
    /// Lets go of every loaded icon and preview.
    virtual void Unload() = 0;
};

template <class TItem>
class ContentDatabase : public Asset, public IContentDatabase {
public:
    static Modules::General::InitQueueServiceAttribute InitQueueService() { return {690, Modules::General::Ioc::TypeOf<IContentDatabase>()}; }

    const std::vector<std::shared_ptr<TItem>>& Items() const { return items; }

    /// `Get`, as the catalogue's own kind of item.
    virtual std::shared_ptr<TItem> GetItem(const std::string& id) const {
        const auto found = std::ranges::find_if(items, [&](const auto& item) { return item && item->Id() == id; });
        return found == items.end() ? nullptr : *found;
    }
    std::shared_ptr<IContentItem> Get(const std::string& id) const override { return GetItem(id); }
    void Unload() override {
        for (const auto& item : items) {
            if (item) item->Unload();
        }
    }

private:
    std::vector<std::shared_ptr<TItem>> items;

    AUTHORED_FIELDS(ContentDatabase, Asset, items);
};

class DefaultContentDatabase : public ContentDatabase<ContentItem> {
    AUTHORED_FIELDS(DefaultContentDatabase, ContentDatabase<ContentItem>);
};

}  // namespace Kestro::Gui
