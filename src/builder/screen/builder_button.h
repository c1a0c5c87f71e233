#pragma once

#include "builder/service/builder_decor_service.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"

namespace Modules::UiKit::Builder {

/// Shows a badge on a button that opens the builder while new decorations wait. The click is its screen's business.
class BuilderButton : public Behaviour {
    void OnActivated() override { notificationIcon->GetObject()->SetActive(BuilderDecorService::IsNewObjects()); }

    Ref<Button> button;
    Ref<Image> notificationIcon;

    AUTHORED_FIELDS(BuilderButton, Behaviour, button, notificationIcon);
};

}  // namespace Modules::UiKit::Builder
