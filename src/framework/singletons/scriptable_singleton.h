#pragma once

#include "framework/logging/custom_debug.h"

namespace Modules::General {

/// A data asset of which one is wanted. Its file is named after the type, at the root of the content.
template <class T>
class ScriptableSingleton : public Asset {
public:
    /// Never null: without a file it has the declared defaults.
    static std::shared_ptr<T> Instance() {
        if (!DoesInstanceExist()) {
            CustomDebug::LogWarning("No instance of " + FileName() + " found, using default values");
            Slot<Cache>().cachedInstance = std::make_shared<T>();
        }
        return Slot<Cache>().cachedInstance;
    }

    static bool DoesInstanceExist() {
        std::shared_ptr<T>& cached = Slot<Cache>().cachedInstance;
        if (!cached) cached = Assets().Load<T>(FileName());
        return cached != nullptr;
    }

    static void Unload() { Slot<Cache>().cachedInstance = nullptr; }

protected:
    static std::string FileName() { return TypeName<T>(); }

private:
    struct Cache {
        std::shared_ptr<T> cachedInstance;
    };
};

}  // namespace Modules::General
