#pragma once

#include "builder/decor/decor_item.h"

namespace Modules::UiKit::Builder {

/// A decor piece whose parts bounce out of the ground.
class CustomDecorItem : public DecorItem {
public:
    void OpenPreview() override;
    void ClosePreview() override;
    void OpenVFXPlay() override;
    /// For authoring: finds the parts in a piece that is laid out as root, then model and effect.
    void SetRoots();

private:
    Ref<Transform> customRoot;
    std::vector<Ref<ParticleSystem>> customShowVfx;
    std::vector<Ref<Transform>> scaleItems;
    float effectDisappearTime = 0.5f;
    std::vector<Tween> stopTweens;

    AUTHORED_FIELDS(CustomDecorItem, DecorItem, customRoot, customShowVfx, scaleItems, effectDisappearTime);
};

}  // namespace Modules::UiKit::Builder
