#pragma once

#include "engine/engine.h"
#include "engine/ui/canvas/canvas_group.h"
#include "framework/contracts/advertising.h"

namespace Modules::UiKit::Builder {

class BuilderVariantCell;

/// Lets the player preview an item's variants, and build one.
class BuilderUnlockPanel : public Behaviour {
public:
    static constexpr const char* RewardedVideoPlacement = "BuilderUnlock";

    void Show();
    void Hide(bool isAnimated);
    /// Fills the panel with the item's variants, none of them selected.
    void SetItemId(const std::string& id);

    Event<BuilderUnlockPanel&> Finished;

protected:
    virtual void SelectCell(BuilderVariantCell& cell);
    virtual void UnlockSelectedVariant(const std::string& reason);
    virtual void DisposeVariantCells();

private:
    void UnlockForHammersButton_OnClick() { UnlockSelectedVariant("free"); }
    void UnlockForAdsButton_OnRewardedVideoButtonShow(General::AdActionResultType result);

    Ref<CanvasGroup> canvasGroup;
    Ref<Transform> variantCellsRoot;
    Ref<BuilderVariantCell> hammerVariantCells;    ///< A template.
    Ref<BuilderVariantCell> rewardedVariantCells;  ///< A template.
    std::string itemId;
    std::vector<Ref<BuilderVariantCell>> variantCells;
    Ref<BuilderVariantCell> selectedCell;

    AUTHORED_FIELDS(BuilderUnlockPanel, Behaviour, canvasGroup, variantCellsRoot, hammerVariantCells,
                    rewardedVariantCells);
};

}  // namespace Modules::UiKit::Builder
