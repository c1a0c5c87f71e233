#pragma once

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"

namespace Modules::UiKit {

/// How the levels of one kind look on the progress map. A marker may be left unset.
struct ProgressMapData {
    std::string StateAlias = "New State";
    std::shared_ptr<Sprite> StateIcon;
    Ref<SceneObject> IncompleteState;
    Ref<SceneObject> CurrentState;
    Ref<SceneObject> CompleteState;

    AUTHORED_RECORD(ProgressMapData, StateAlias, StateIcon, IncompleteState, CurrentState, CompleteState);
};

/// Tells a progress map what to show. Level indices start at 0.
class IProgressMapDelegate {
public:
    virtual ~IProgressMapDelegate() = default;
    virtual int StartLevelIndex() const = 0;
    virtual int CurrentLevelIndex() const = 0;
    virtual int GetKindByLevelIndex(int levelIndex) const = 0;
    virtual ProgressMapData GetMapDataByKind(int kind) const = 0;
};

/// Level kinds that repeat in a cycle.
class ProgressMapDataDelegate : public Asset, public IProgressMapDelegate {
public:
    int StartLevelIndex() const override { return startLevelIndex; }
    int CurrentLevelIndex() const override;
    int GetKindByLevelIndex(int levelIndex) const override;
    ProgressMapData GetMapDataByKind(int kind) const override { return levelKindsData.at(kind); }

private:
    std::vector<int> levelKindsLoop;
    std::vector<ProgressMapData> levelKindsData;
    int startLevelIndex = 0;

    AUTHORED_FIELDS(ProgressMapDataDelegate, Asset, levelKindsLoop, levelKindsData, startLevelIndex);
};

/// One level's marker.
class ProgressMapItem : public Component {
public:
    void Initialize(const std::shared_ptr<Sprite>& icon, float animationDelay);

private:
    Ref<Image> iconImage;

    AUTHORED_FIELDS(ProgressMapItem, Component, iconImage);
};

/// A strip with the page of levels that the player is on.
class ProgressMap : public Behaviour {
public:
    /// The asset, if there is one, goes before what `Init` gave.
    std::shared_ptr<IProgressMapDelegate> GetDelegate() const {
        return dataDelegateAsset ? dataDelegateAsset : dataDelegate;
    }
    void Init(std::shared_ptr<IProgressMapDelegate> value) { dataDelegate = std::move(value); }
    /// Pops the background in, and then the markers, anew.
    void Play();

protected:
    virtual void OnAnimationComplete();

private:
    void OnStarted() override;
    void AddMarker(const IProgressMapDelegate& levels, int levelIndex, float delay);

    Ref<SceneObject> background;
    Ref<Transform> container;
    int visibleItemsCount = 10;
    float itemAppearDelay = 0.025f;
    std::shared_ptr<ProgressMapDataDelegate> dataDelegateAsset;
    bool isAutoplayOn = true;

    std::shared_ptr<IProgressMapDelegate> dataDelegate;
    Tween pop;

    AUTHORED_FIELDS(ProgressMap, Behaviour, background, container, visibleItemsCount, itemAppearDelay,
                    dataDelegateAsset, isAutoplayOn);
};

}  // namespace Modules::UiKit
