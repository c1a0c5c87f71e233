#pragma once

#include "engine/core/task.h"
#include "engine/math/curve.h"
#include "engine/math/ease.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

class Sequence;
class TweenNode;

enum class LoopType { Restart, Yoyo };
ENUM_NAMES(LoopType, Restart, Yoyo);

enum class RotateMode {
    Shortest,      ///< Each angle turns the shorter way.
    Beyond360,     ///< From the present angles to the given ones, however many turns that is.
    LocalAxisAdd,  ///< By the given angles about its own axes.
    WorldAxisAdd
};
ENUM_NAMES(RotateMode, Shortest, Beyond360, LocalAxisAdd, WorldAxisAdd);

enum class Coordinate { X, Y, Z };
enum class TimeKind { Scaled, Unscaled };

/// A label to kill tweens by: any address, or a text.
struct TweenId {
    TweenId() = default;
    TweenId(const void* address) : address(address) {}
    template <std::derived_from<Object> T>
    TweenId(const T* object) : address(static_cast<const Object*>(object)) {}
    TweenId(const RefBase& object) : address(object.GetObjectBase()) {}
    TweenId(const char* text) : text(text) {}
    TweenId(std::string text) : text(std::move(text)) {}

    bool operator==(const TweenId&) const = default;

    const void* address = nullptr;
    std::string text;
};

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
    std::same_as<T, Vector4> || std::same_as<T, Color>;

/// A handle to an animation over time; harmless when empty or finished. A tween starts at the next update, reads its
/// start value after its delay, and ends silently when its owner or target dies. Its callbacks share its owner's life.
/// Awaiting it waits until it has ended, in whichever way.
class Tween : public Awaitable<Tween> {
public:
    using Action = std::function<void()>;
    using TransformRef = const Ref<Transform>&;

    /// From whatever `get` gives at the start.
    template <Tweenable T, std::invocable Get, class Set>
    static Tween To(const Owner& owner, Get get, Set set, T end, float duration) {
        return OfChannels(
            owner, [get] { return Pack(static_cast<T>(get())); }, [set](Vector4 v) mutable { set(Unpack<T>(v)); },
            Pack(end), duration);
    }

    /// Calls `set` with each value from `start` to `end`.
    template <Tweenable T, class Set>
    static Tween Value(const Owner& owner, T start, std::type_identity_t<T> end, float duration, Set set) {
        return To(
            owner, [start] { return start; }, std::move(set), end, duration);
    }

    /// A getter and setter pair of `target`: `Property(this, camera, &Camera::Size, &Camera::SetSize, 5.0f, 1)`.
    template <class Target, class Get, class Set, Tweenable T>
    static Tween Property(const Owner& owner, const Ref<Target>& target, Get get, Set set, T end, float duration) {
        Target* object = &*target;
        return To(
                   owner, [=] { return (object->*get)(); }, [=](T value) { (object->*set)(value); }, end, duration)
            .DependOn(target);
    }

    /// Of anything with `GetColor` and `SetColor`.
    template <class Target>
    static Tween Tint(const Owner& owner, const Ref<Target>& target, Color end, float duration) {
        return Property(owner, target, &Target::GetColor, &Target::SetColor, end, duration);
    }

    /// Of anything with `Alpha` and `SetAlpha`, or else with a colour.
    template <class Target>
    static Tween Fade(const Owner& owner, const Ref<Target>& target, float alpha, float duration) {
        if constexpr (requires { target->SetAlpha(target->Alpha()); }) {
            return Property(owner, target, &Target::Alpha, &Target::SetAlpha, alpha, duration);
        } else {
            const auto set = [target](float value) { target->SetColor(target->GetColor().WithAlpha(value)); };
            return To(
                       owner, [target] { return target->GetColor().a; }, set, alpha, duration)
                .DependOn(target);
        }
    }

    // The transform is the target of these.
    static Tween Position(const Owner& owner, TransformRef transform, Vector3 end, float duration);
    static Tween Position(const Owner& owner, TransformRef transform, Coordinate axis, float end, float duration);
    static Tween LocalPosition(const Owner& owner, TransformRef transform, Vector3 end, float duration);
    static Tween LocalPosition(const Owner& owner, TransformRef transform, Coordinate axis, float end, float duration);
    static Tween AnchoredPosition(const Owner& owner, const Ref<RectTransform>& rect, Vector2 end, float duration);
    static Tween AnchoredPosition(const Owner& owner, const Ref<RectTransform>& rect, Coordinate axis, float end,
                                  float duration);
    static Tween Scale(const Owner& owner, TransformRef transform, Vector3 end, float duration);
    static Tween Scale(const Owner& owner, TransformRef transform, float end, float duration);
    static Tween Scale(const Owner& owner, TransformRef transform, Coordinate axis, float end, float duration);
    static Tween Rotation(const Owner& owner, TransformRef transform, Vector3 degrees, float duration,
                          RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotation(const Owner& owner, TransformRef transform, Vector3 degrees, float duration,
                               RotateMode mode = RotateMode::Shortest);
    static Tween Orientation(const Owner& owner, TransformRef transform, Quaternion end, float duration);
    static Tween LocalOrientation(const Owner& owner, TransformRef transform, Quaternion end, float duration);
    /// To `end` in `jumps` arcs, each `height` high.
    static Tween Jump(const Owner& owner, TransformRef transform, Vector3 end, float height, int jumps, float duration);

    // These swing about the local value and end on it. `vibrato` is swings a second; `elasticity` is how far a punch
    // swings back past the start, and `randomness` how many degrees a shake may stray from going straight back.
    static Tween PunchPosition(const Owner& owner, TransformRef transform, Vector3 punch, float duration,
                               int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(const Owner& owner, TransformRef transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween ShakePosition(const Owner& owner, TransformRef transform, Vector3 strength, float duration,
                               int vibrato = 10, float randomness = 90, bool fadesOut = true);
    static Tween ShakeRotation(const Owner& owner, TransformRef transform, Vector3 strength, float duration,
                               int vibrato = 10, float randomness = 90, bool fadesOut = true);
    static Tween ShakeScale(const Owner& owner, TransformRef transform, Vector3 strength, float duration,
                            int vibrato = 10, float randomness = 90, bool fadesOut = true);

    /// 0 s means the next update. `OnComplete` is free for a further, replaceable action.
    static Tween DelayedCall(const Owner& owner, float delay, Action action, TimeKind time = TimeKind::Unscaled);
    static Sequence NewSequence(const Owner& owner);

    // These reach tweens that are not inside a sequence, and give how many they found.
    static int KillById(const TweenId& id, bool complete = false);
    static int KillByTarget(const Owner& target, bool complete = false);
    static int KillByOwner(const Owner& owner, bool complete = false);
    /// By id or by target.
    static int KillOf(const Owner& idOrTarget, bool complete = false);
    static bool IsTweening(const Owner& idOrTarget);
    static int ActiveCount();

    Tween SetEase(Ease ease, float overshoot = defaultOvershoot) const;
    /// The curve is stretched over the duration; an empty one is linear.
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// -1 loops for ever.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// The end value is a change; such tweens on one value add up.
    Tween SetRelative() const;
    /// Runs from the given end value to the present one, and jumps to the former at once.
    Tween From() const;
    Tween SetId(TweenId id) const;
    Tween SetTarget(const Owner& target) const;
    Tween SetTime(TimeKind time) const;
    /// Updates after `OnLateFrame`.
    Tween SetLate() const;

    // Each replaces the earlier action.
    Tween OnUpdate(Action action) const;
    Tween OnStepComplete(Action action) const;
    Tween OnComplete(Action action) const;
    /// Runs however it ends, completion included.
    Tween OnKill(Action action) const;

    Tween Pause() const;
    Tween Play() const;
    /// Back to the start values, paused.
    void Rewind() const;
    void Restart() const;
    /// Jumps to the end and runs the callbacks on the way. An endless loop is left as it is.
    void Complete() const;
    void Kill(bool complete = false) const;

    bool IsActive() const;
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }
    /// In seconds, with its loops and without its delay.
    float Duration() const;
    float Elapsed() const;

    bool await_ready() const { return !IsActive(); }
    void Suspend(TaskState& task) const;

    Tween() = default;
    /// Starts running `node`.
    explicit Tween(std::shared_ptr<TweenNode> node);
    /// Null once it has ended.
    std::shared_ptr<TweenNode> Node() const;
    /// Makes `object` the target, and ends with it even if another target is set later.
    Tween DependOn(const Owner& object) const;

private:
    static Tween OfChannels(const Owner& owner, std::function<Vector4()> get, std::function<void(Vector4)> set,
                            Vector4 end, float duration);

    template <class T>
    static Vector4 Pack(const T& value) {
        Vector4 channels(0);
        std::memcpy(&channels.x, &value, sizeof value);
        return channels;
    }

    template <class T>
    static T Unpack(const Vector4& channels) {
        T value{};
        std::memcpy(static_cast<void*>(&value), &channels.x, sizeof value);
        return value;
    }

    std::weak_ptr<TweenNode> node;
};

/// Tweens and callbacks on one time line, which runs linearly unless it is given an ease.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After all that is in it so far.
    const Sequence& Append(const Tween& child) const;
    /// Together with what was appended last.
    const Sequence& Join(const Tween& child) const;
    const Sequence& Insert(float time, const Tween& child) const;
    const Sequence& AppendInterval(float seconds) const;
    const Sequence& AppendCallback(Action action) const;
    const Sequence& InsertCallback(float time, Action action) const;
};

}  // namespace Engine
