#pragma once

#include "engine/engine.h"

namespace Modules::Arbel {

/// Something that is ended explicitly, before its memory goes.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// Ends many disposables with one call, first added first. Once disposed, any other use throws.
class CompositeDisposable : public IDisposable {
public:
    using Item = std::shared_ptr<IDisposable>;

    CompositeDisposable() = default;
    explicit CompositeDisposable(int capacity) { disposables->reserve(std::max(capacity, 0)); }
    explicit CompositeDisposable(std::vector<Item> items) : disposables(std::move(items)) {}

    int Count() { return static_cast<int>(Items().size()); }
    bool IsReadOnly() const { return false; }
    void Add(Item item);
    void Clear() { Items().clear(); }
    bool Contains(const Item& item) { return std::ranges::count(Items(), item) > 0 && item; }
    void CopyTo(std::vector<Item>& array, int index);
    bool Remove(const Item& item);
    auto begin() { return Items().begin(); }
    auto end() { return Items().end(); }
    void Dispose() override;

private:
    std::vector<Item>& Items();

    std::optional<std::vector<Item>> disposables{std::in_place};
};

}  // namespace Modules::Arbel
