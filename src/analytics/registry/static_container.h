#pragma once

#include "analytics/registry/sender.h"

namespace Ombrik {

/// One live object for each id. Its subscribers hear of every registration. Main thread only.
class StaticContainer : public Sender {
public:
    static StaticContainer& Instance() { return Slot<StaticContainer>(); }

    static Ref<IStatic> Get(StaticType staticType) { return Instance().staticContainer.GetOr(staticType); }

    /// Warns from the second look-up of an id on: callers are meant to keep the result.
    template <class T>
    static Ref<T> Get(StaticType staticType) {
        const Ref<IStatic> registered = Get(staticType);
        const Ref<T> typed = registered.As<T>();
        Instance().NoteLookUp(staticType, registered && !typed);
        return typed;
    }

    /// Null removes the entry.
    static void Set(StaticType staticType, const Ref<IStatic>& object);

    std::string Description() const override { return description; }
    void SetDescription(const std::string& value) override { description = value; }

private:
    void NoteLookUp(StaticType staticType, bool isOfWrongType);

    OrderedMap<StaticType, Ref<IStatic>> staticContainer;
    OrderedMap<StaticType, int> counts;
    std::string description;
};

/// What an object needs to stand in the registry and to send and hear messages.
class RegistryMember : public IStatic, public Sender, public ISubscriber {
public:
    bool IsEmpty() const override { return !Ref<const IStatic>(this); }
    void SaveInstance() override { StaticContainer::Set(GetStaticType(), this); }
    /// Leaves a later registration under the same id alone.
    void DeleteInstance() override;

    /// Both need the object to be a component: they read and set its scene object's name.
    std::string Description() const override;
    void SetDescription(const std::string& value) override;

    void Reaction(Message, const MessageParameters&) override {}

protected:
    /// For the destroyed hook: tells the subscribers, then leaves the registry.
    void Retire();
};

}  // namespace Ombrik
