/*
 * Builds the tweens of transforms: moves, turns, jumps, punches and shakes. A Channel pairs a
 * getter with its setter, so one motion serves both world and local values. Most builders give
 * Start a function that reads the start value when called and returns the motion, which writes the
 * value for a progress t. Punches and shakes share Swing and differ in the list of offsets they
 * prepare.
 */
#include "engine/math/random.h"
#include "engine/tween/tween_node.h"

namespace Engine {
namespace {

using Motion = MotionNode::Motion;

/// A property of a transform.
template <class T>
struct Channel {
    // Accessors rather than fields, so each write passes through the transform's setter and marks
    // it as moved.
    T (Transform::*get)() const;
    void (Transform::*set)(T);
};

constexpr Channel<Vector3> worldPosition{&Transform::Position, &Transform::SetPosition};
constexpr Channel<Vector3> localPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel<Vector3> localScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Channel<Vector3> localAngles{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};
constexpr Channel<Quaternion> worldRotation{&Transform::Rotation, &Transform::SetRotation};
constexpr Channel<Quaternion> localRotation{&Transform::LocalRotation, &Transform::SetLocalRotation};

Tween Start(const Owner& owner, const Ref<Transform>& transform, float duration, std::function<Motion(bool)> begin) {
    // DependOn makes the transform both the subject of the tween and the target by which it can be
    // found and killed.
    const Owner subject = &*transform;
    return Tween(std::make_shared<MotionNode>(owner, duration, std::move(begin))).DependOn(subject);
}

template <class Target, class Get, class Set>
Tween OneAxis(const Owner& owner, const Ref<Target>& target, Get get, Set set, Coordinate axis, float end,
              float duration) {
    Target* object = &*target;
    const int index = static_cast<int>(axis);
    const auto setAxis = [=](float value) {
        // The whole value is read again for each write and one component replaced, so a tween of x
        // and another of y can run together without undoing each other.
        auto whole = (object->*get)();
        whole[index] = value;
        (object->*set)(whole);
    };
    return Tween::To(
               owner, [=] { return (object->*get)()[index]; }, setAxis, end, duration)
        .DependOn(target);
}

// Each call takes back the turn it applied last and applies the new one, so rotation added by
// others in between is kept. For 90 degrees, t = 0.5 applies 45, and t = 1 takes those 45 back and
// applies 90. Multiplying on the right turns about the object's own axes, on the left about those
// of the channel's space.
Motion TurnBy(Transform* transform, Channel<Quaternion> channel, Vector3 degrees, bool aboutOwnAxes) {
    return [=, applied = Quaternion()](float t) mutable {
        const Quaternion turn = FromEuler(degrees * t);
        const Quaternion undo = glm::inverse(std::exchange(applied, turn));
        const Quaternion now = (transform->*channel.get)();
        (transform->*channel.set)(aboutOwnAxes ? now * undo * turn : turn * undo * now);
    };
}

Tween Turn(const Owner& owner, const Ref<Transform>& target, Channel<Quaternion> channel, Vector3 degrees,
           float duration, RotateMode mode) {
    return Start(owner, target, duration, [=, transform = target.Get()](bool isRelative) -> Motion {
        // A relative tween adds its degrees whatever the mode, and about the object's own axes
        // only for LocalAxisAdd.
        if (isRelative || mode == RotateMode::LocalAxisAdd || mode == RotateMode::WorldAxisAdd) {
            return TurnBy(transform, channel, degrees, mode == RotateMode::LocalAxisAdd);
        }
        const Vector3 start = ToEuler((transform->*channel.get)());
        Vector3 change = degrees - start;
        // Folds each angle's change into half a turn at most: from 350 to 10 the change of -340
        // becomes 20. The other modes that get here run through the whole -340.
        for (int i = 0; i < 3 && mode == RotateMode::Shortest; ++i) change[i] = Mathf::DeltaAngle(0, change[i]);
        return [=](float t) { (transform->*channel.set)(FromEuler(start + change * t)); };
    });
}

// The end is absolute even for a relative tween, as the flag is ignored. The slerp takes the
// shorter way round, which a turn by Euler angles need not do.
Tween Orient(const Owner& owner, const Ref<Transform>& target, Channel<Quaternion> channel, Quaternion end,
             float duration) {
    return Start(owner, target, duration, [=, transform = target.Get()](bool) -> Motion {
        return
            [=, start = (transform->*channel.get)()](float t) { (transform->*channel.set)(glm::slerp(start, end, t)); };
    });
}

Tween Leap(const Owner& owner, const Ref<Transform>& target, Channel<Vector3> channel, Vector3 end, float height,
           int jumps, float duration) {
    return Start(owner, target, duration, [=, transform = target.Get()](bool isRelative) -> Motion {
        const Vector3 start = (transform->*channel.get)();
        return [=](float t) {
            // The fraction of the current hop, with a count below 1 taken as 1. With 2 jumps, t =
            // 0.25 gives 0.5, the middle of the first hop, where 4 * height * 0.5 * 0.5 is the
            // full height. At t = 1 it wraps to 0, so the object lands on the end.
            const float arc = Mathf::Repeat(Mathf::Clamp01(t) * static_cast<float>(std::max(jumps, 1)), 1);
            // Not clamped, so an ease that overshoots carries the object past the end along the
            // ground.
            const Vector3 ground = LerpUnclamped(start, isRelative ? start + end : end, t);
            (transform->*channel.set)(ground + Axis::up * (4 * height * arc * (1 - arc)));
        };
    });
}

/// Passes through `offsets` from the start value, easing out of each leg, and returns to it.
Tween Swing(const Owner& owner, const Ref<Transform>& target, Channel<Vector3> channel, std::vector<Vector3> offsets,
            float duration) {
    // The zero offsets at both ends make the motion leave from the start value and come back to
    // it. Two given offsets thus make four points and three legs.
    offsets.insert(offsets.begin(), Vector3(0));
    offsets.emplace_back(0);
    const auto begin = [=, transform = target.Get()](bool) -> Motion {
        return [=, start = (transform->*channel.get)()](float t) {
            // With four points, t = 0.5 gives 1.5, which is halfway in time through the second
            // leg.
            const float place = Mathf::Clamp01(t) * static_cast<float>(offsets.size() - 1);
            // At t = 1 the place is the last point, which has no leg after it. The limit keeps the
            // last leg, with a fraction of 1.
            const std::size_t leg = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
            const float eased = Evaluate(Ease::OutQuad, place - static_cast<float>(leg));
            (transform->*channel.set)(start + Lerp(offsets[leg], offsets[leg + 1], eased));
        };
    };
    // Each leg already has its own ease; another one over the whole would make the legs unequal in
    // time.
    return Start(owner, target, duration, begin).SetEase(Ease::Linear);
}

int SwingCount(float duration, int vibrato) {
    // The vibrato counts swings per second: 10 over 0.5 seconds gives 5. At least 2 ensures one
    // offset between the two zeros, and the upper limit bounds the list.
    return Mathf::Clamp(Mathf::FloorToInt(static_cast<float>(vibrato) * duration), 2, 1000);
}

std::vector<Vector3> PunchOffsets(Vector3 punch, float duration, int vibrato, float elasticity) {
    const int count = SwingCount(duration, vibrato);
    std::vector<Vector3> offsets;
    // One offset fewer than the count, because the way back in Swing is the last leg. A count of 4
    // gives three offsets and four legs.
    for (int i = 0; i + 1 < count; ++i) {
        const float strength = 1 - static_cast<float>(i) / static_cast<float>(count);
        // Odd swings go to the opposite side, reduced by the elasticity. With a count of 4 and an
        // elasticity of 0.5 the factors are 1, -0.375 and 0.5. With an elasticity of 0 the value
        // returns to the start but does not pass it.
        offsets.push_back(punch * strength * (i % 2 == 0 ? 1 : -Mathf::Clamp01(elasticity)));
    }
    return offsets;
}

std::vector<Vector3> ShakeOffsets(Vector3 strength, float duration, int vibrato, float randomness, bool fadesOut) {
    const int count = SwingCount(duration, vibrato);
    std::vector<Vector3> offsets;
    float heading = Random::Range(0.0f, 360.0f);
    for (int i = 0; i + 1 < count; ++i) {
        // Half a turn from the previous heading, give or take the randomness, makes the swings go
        // back and forth. With 90 the next heading lies between 90 and 270 degrees from the last,
        // and with 0 it is exactly opposite.
        heading += 180 + Random::Range(-randomness, randomness);
        const float tilt = Random::Range(-randomness, randomness);
        // With a count of 5 the strengths fade as 1, 0.8, 0.6 and 0.4, and the return to the start
        // ends the shake.
        const float fade = fadesOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        // The strength applies to each axis separately, so an axis with strength 0 stays still.
        offsets.push_back(FromEuler({0, tilt, heading}) * Axis::right * strength * fade);
    }
    return offsets;
}

}  // namespace

Tween Tween::Position(const Owner& owner, TransformRef transform, Vector3 end, float duration) {
    return Property(owner, transform, worldPosition.get, worldPosition.set, end, duration);
}

Tween Tween::Position(const Owner& owner, TransformRef transform, Coordinate axis, float end, float duration) {
    return OneAxis(owner, transform, worldPosition.get, worldPosition.set, axis, end, duration);
}

Tween Tween::LocalPosition(const Owner& owner, TransformRef transform, Vector3 end, float duration) {
    return Property(owner, transform, localPosition.get, localPosition.set, end, duration);
}

Tween Tween::LocalPosition(const Owner& owner, TransformRef transform, Coordinate axis, float end, float duration) {
    return OneAxis(owner, transform, localPosition.get, localPosition.set, axis, end, duration);
}

Tween Tween::Scale(const Owner& owner, TransformRef transform, Vector3 end, float duration) {
    return Property(owner, transform, localScale.get, localScale.set, end, duration);
}

Tween Tween::Scale(const Owner& owner, TransformRef transform, Coordinate axis, float end, float duration) {
    return OneAxis(owner, transform, localScale.get, localScale.set, axis, end, duration);
}

Tween Tween::Scale(const Owner& owner, TransformRef transform, float end, float duration) {
    // One number for all three axes; unlike the axis overload, it overwrites the whole scale.
    return Scale(owner, transform, Vector3(end), duration);
}

Tween Tween::AnchoredPosition(const Owner& owner, const Ref<RectTransform>& rect, Vector2 end, float duration) {
    return Property(owner, rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, duration);
}

Tween Tween::AnchoredPosition(const Owner& owner, const Ref<RectTransform>& rect, Coordinate axis, float end,
                              float duration) {
    // The axis must be one of the two components of a Vector2.
    return OneAxis(owner, rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, axis, end,
                   duration);
}

Tween Tween::Rotation(const Owner& owner, TransformRef transform, Vector3 degrees, float duration, RotateMode mode) {
    return Turn(owner, transform, worldRotation, degrees, duration, mode);
}

Tween Tween::Orientation(const Owner& owner, TransformRef transform, Quaternion end, float duration) {
    return Orient(owner, transform, worldRotation, end, duration);
}

Tween Tween::Jump(const Owner& owner, TransformRef transform, Vector3 end, float height, int jumps, float duration) {
    // Linear by default, as an ease over the whole would make the hops differ in duration. A later
    // SetEase replaces it.
    return Leap(owner, transform, worldPosition, end, height, jumps, duration).SetEase(Ease::Linear);
}

Tween Tween::LocalRotation(const Owner& owner, TransformRef transform, Vector3 degrees, float duration,
                           RotateMode mode) {
    return Turn(owner, transform, localRotation, degrees, duration, mode);
}

Tween Tween::LocalOrientation(const Owner& owner, TransformRef transform, Quaternion end, float duration) {
    return Orient(owner, transform, localRotation, end, duration);
}

Tween Tween::PunchPosition(const Owner& owner, TransformRef transform, Vector3 punch, float duration, int vibrato,
                           float elasticity) {
    // Works on the local position, so the object still follows its parent during the punch.
    return Swing(owner, transform, localPosition, PunchOffsets(punch, duration, vibrato, elasticity), duration);
}

Tween Tween::ShakePosition(const Owner& owner, TransformRef transform, Vector3 strength, float duration, int vibrato,
                           float randomness, bool fadesOut) {
    return Swing(owner, transform, localPosition, ShakeOffsets(strength, duration, vibrato, randomness, fadesOut),
                 duration);
}

Tween Tween::ShakeRotation(const Owner& owner, TransformRef transform, Vector3 strength, float duration, int vibrato,
                           float randomness, bool fadesOut) {
    // The offsets are added to the local Euler angles, so the strength is in degrees for each
    // axis.
    return Swing(owner, transform, localAngles, ShakeOffsets(strength, duration, vibrato, randomness, fadesOut),
                 duration);
}

Tween Tween::PunchScale(const Owner& owner, TransformRef transform, Vector3 punch, float duration, int vibrato,
                        float elasticity) {
    // The punch is added to the scale, not multiplied: 0.5 on a scale of 1 peaks at 1.5.
    return Swing(owner, transform, localScale, PunchOffsets(punch, duration, vibrato, elasticity), duration);
}

Tween Tween::ShakeScale(const Owner& owner, TransformRef transform, Vector3 strength, float duration, int vibrato,
                        float randomness, bool fadesOut) {
    return Swing(owner, transform, localScale, ShakeOffsets(strength, duration, vibrato, randomness, fadesOut),
                 duration);
}

}  // namespace Engine
