/*
 * Adds the UI types to the type registry: managers, base items, fades and show or hide behaviours
 * directly, then screens and widgets through two further functions. UiManager is also registered
 * as a queued type.
 */
#include "ui/register_types.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "framework/startup/initialization_queue.h"
#include "ui/core/custom_fade.h"
#include "ui/core/ui_manager.h"

namespace Modules::UiKit {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<UiManager, UiScreenManager, UiPopupManager, UiScreen, UiPopup, RelativeSortingOrder>();
    types.Add<FadeComponent, CustomFade, CrossFadeTransitions>();
    types.Add<UiItemShowStateMachineBehaviour, UiItemHideStateMachineBehaviour>();
    General::QueuedType::Register<UiManager>();
    RegisterUiScreenTypes(types);
    RegisterUiWidgetTypes(types);
}

}  // namespace Modules::UiKit
