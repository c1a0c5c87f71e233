/*
 * Keeps a list whose absence marks the composite as disposed. Other uses go through Items, which
 * throws in that state, whereas a second Dispose just returns.
 */
#include "framework/ioc/disposable.h"

namespace Modules::Arbel {

void CompositeDisposable::Add(Item item) {
    // Fetched before the null test so that adding null to a disposed composite throws too.
    std::vector<Item>& items = Items();
    if (item) items.push_back(std::move(item));
}

void CompositeDisposable::CopyTo(std::vector<Item>& array, int index) {
    const std::vector<Item>& items = Items();
    if (index < 0 || index + items.size() > array.size()) throw OutOfRangeError("index");
    std::ranges::copy(items, array.begin() + index);
}

bool CompositeDisposable::Remove(const Item& item) {
    if (!Contains(item)) return false;
    Items().erase(std::ranges::find(Items(), item));
    return true;
}

void CompositeDisposable::Dispose() {
    if (!disposables) return;
    // Walks a copy, since an item that removes itself from this composite while being disposed
    // would upset the loop.
    for (const Item& item : std::vector(*disposables)) {
        if (item) item->Dispose();
    }
    disposables.reset();
}

std::vector<CompositeDisposable::Item>& CompositeDisposable::Items() {
    if (!disposables) throw DisposedError("CompositeDisposable");
    return *disposables;
}

}  // namespace Modules::Arbel
