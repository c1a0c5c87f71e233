/*
 * Gives the physics tests their common fixture and a listener that turns physics events into text.
 * Make puts a TouchLog on a spawned object, Step advances the world, and a test then compares the
 * log's string, which fixes both the events and their order.
 */
#pragma once

#include "engine/physics/2d/physics_2d.h"
#include "engine/physics/3d/physics.h"
#include "support/engine_test.h"

/// Writes down what it hears from both worlds, stays apart.
struct TouchLog : Behaviour, IPhysicsListener, IPhysicsListener2D {
    void OnOverlapBegin(Collider& other) override { Note("overlap", other); }
    // Counted rather than written, so that heard does not grow with the number of steps.
    void OnOverlapStay(Collider&) override { ++stays; }
    void OnOverlapEnd(Collider& other) override { Note("part", other); }
    void OnContactBegin(const Contact& contact) override {
        speed = contact.relativeVelocity.y;
        Note("touch", *contact.collider);
    }
    void OnContactEnd(const Contact& contact) override { Note("leave", *contact.collider); }

    void OnOverlapBegin(Collider2D& other) override { Note("overlap", other); }
    void OnOverlapStay(Collider2D&) override { ++stays; }
    void OnOverlapEnd(Collider2D& other) override { Note("part", other); }
    void OnContactBegin(const Contact2D& contact) override {
        speed = contact.relativeVelocity.y;
        // The at(0) throws if a contact comes without points.
        point = contact.points.at(0);
        Note("touch", *contact.collider);
    }
    void OnContactEnd(const Contact2D& contact) override { Note("leave", *contact.collider); }

    void Note(const std::string& what, const Component& other) {
        heard += what + " " + other.Name() + ";";
        // Runs last, after the entry is written, because the callback may destroy this very log.
        if (then) then();
    }

    std::string heard;
    int stays = 0;
    float speed = 0;
    Vector2 point{};
    std::function<void()> then;
};

struct PhysicsTest : EngineTest {
    void Step(int count = 1) {
        // The slight excess keeps rounding from leaving a frame just short of a step. It would add
        // up to an extra step only after some 10000 frames.
        for (int i = 0; i < count; ++i) runtime.RunFrame(Time::defaultPhysicsStep * 1.0001f);
    }

    /// An object with the given template members and a log.
    Ref<TouchLog> Make(const std::string& name, const std::string& members) {
        const Ref<SceneObject> object = Spawn("{" + members + "}");
        object->SetName(name);
        return object->AddComponent<TouchLog>();
    }
};
