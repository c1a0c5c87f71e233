#pragma once

#include "engine/physics/listeners.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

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
        // A copy: what a listener does may change the scene, and with it the collider's list.
        for (const auto& [receiver, listener] : EarsOf(*own)) {
            if (!receiver || !receiver->IsActiveAndEnabled() || !other) continue;
            Guarded(receiver.Get(), [&] {
                if (touch.isOverlap) return TellOverlap(*listener, *other, phase);
                TellContact(*listener, MakeContact(touch, own, other), phase);
            });
        }
    }

private:
    using Ears = std::vector<typename HeardBy<Listener>::Ear>;

    // The listeners change only with the components, which the scene's revision follows, and the body.
    static Ears EarsOf(const ColliderType& collider) {
        HeardBy<Listener>& heardBy = collider.heardBy;
        const Component* body = collider.AttachedBody();
        const std::uint64_t revision = Slot<Scene>().Revision();
        if (heardBy.revision == revision && heardBy.body == body) return heardBy.ears;
        heardBy = {revision, body, {}};
        std::vector<Ref<Listener>> listeners = collider.template GetComponents<Listener>();
        if (body && body->GetObject() != collider.GetObject()) {
            std::ranges::copy(body->GetComponents<Listener>(), std::back_inserter(listeners));
        }
        for (const Ref<Listener>& listener : listeners) {
            heardBy.ears.push_back({listener.template As<Component>(), listener.Get()});
        }
        return heardBy.ears;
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
