#pragma once

#include "engine/engine.h"

namespace Modules::UiKit::Builder {

class DecorCell;
class DecorObject;

/// The events of the decorations. Each visit has a new one.
class BuilderDecorEvents : public Object {
public:
    struct RewardedVideoSucceededInfo {
        std::optional<std::string> adPlacement;  ///< None for a free piece.
        std::string rewardName;
    };

    void UpdateDecorObjects(const std::vector<Ref<DecorObject>>& objects) const { OnUpdateDecorObjects.Raise(objects); }
    void RequestDecorScroll() const { DecorScrollRequest.Raise(); }
    void OpenItem(const Ref<DecorObject>& decorObject) const { ItemOpened.Raise(decorObject); }
    void PreviewOpen(const Ref<DecorCell>& cell) const { PreviewOpened.Raise(cell); }
    void SucceedRewardedVideo(const RewardedVideoSucceededInfo& info) const { RewardedVideoSucceeded.Raise(info); }

    /// Removes the owner's handlers from every event.
    void Unsubscribe(const Owner& owner) {
        const auto leave = [&](auto&... events) { (events.RemoveAll(owner), ...); };
        leave(OnUpdateDecorObjects, DecorScrollRequest, ItemOpened, PreviewOpened, RewardedVideoSucceeded);
    }

    Event<const std::vector<Ref<DecorObject>>&> OnUpdateDecorObjects;
    Event<> DecorScrollRequest;
    Event<const Ref<DecorObject>&> ItemOpened;  ///< A piece of it is being previewed.
    Event<const Ref<DecorCell>&> PreviewOpened;
    Event<const RewardedVideoSucceededInfo&> RewardedVideoSucceeded;
};

}  // namespace Modules::UiKit::Builder
