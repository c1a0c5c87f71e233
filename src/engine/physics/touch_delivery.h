#pragma once

#include "engine/physics/listeners.h"
#include "engine/physics/physics_world.h"

namespace Engine {

/// Hands touches to the listeners of one world, whose classes are the parameters.
template <class Listener, class ColliderType, class ContactType>
class TouchDelivery {
public:
    /// Pairs that nobody listens to, such as drop against drop, need not be recorded.
    static bool IsHeard(const ColliderType& collider, const Component* body) {
        return collider.template GetComponent<Listener>() || (body && body->GetComponent<Listener>());
    }

    static void Tell(const Touch& touch, TouchPhase phase) {
        const Ref<ColliderType> own = touch.own.As<ColliderType>();
        const Ref<ColliderType> other = touch.other.As<ColliderType>();
        for (const Ref<Listener>& listener : ListenersOf(*own)) {
            const Ref<Component> receiver = listener.template As<Component>();
            if (!receiver || !receiver->IsActiveAndEnabled() || !other) continue;
            Guarded(receiver.Get(), [&] {
                if (touch.isOverlap) return TellOverlap(*listener, *other, phase);
                TellContact(*listener, MakeContact(touch, own, other), phase);
            });
        }
    }

private:
    static std::vector<Ref<Listener>> ListenersOf(const ColliderType& collider) {
        std::vector<Ref<Listener>> listeners = collider.template GetComponents<Listener>();
        const Component* body = collider.AttachedBody();
        if (!body || body->GetObject() == collider.GetObject()) return listeners;
        std::ranges::copy(body->GetComponents<Listener>(), std::back_inserter(listeners));
        return listeners;
    }

    static ContactType MakeContact(const Touch& touch, Ref<ColliderType> own, Ref<ColliderType> other) {
        using Vector = decltype(ContactType::normal);
        ContactType contact{other, other->AttachedBody(), own, Vector(touch.relativeVelocity), Vector(touch.normal),
                            {}};
        for (const Vector3& point : touch.points) contact.points.emplace_back(point);
        return contact;
    }

    static void TellOverlap(Listener& listener, ColliderType& other, TouchPhase phase) {
        if (phase == TouchPhase::Begin) return listener.OnOverlapBegin(other);
        if (phase == TouchPhase::Stay) return listener.OnOverlapStay(other);
        listener.OnOverlapEnd(other);
    }

    static void TellContact(Listener& listener, const ContactType& contact, TouchPhase phase) {
        if (phase == TouchPhase::Begin) return listener.OnContactBegin(contact);
        if (phase == TouchPhase::Stay) return listener.OnContactStay(contact);
        listener.OnContactEnd(contact);
    }
};

}  // namespace Engine
