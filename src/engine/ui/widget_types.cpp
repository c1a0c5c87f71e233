/*
 * Adds the UI's widget, font, layout and event types to the registry that the caller passes in,
 * and keeps nothing itself.
 */
#include "engine/ui/widget_types.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/mask.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/input/event_trigger.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/localization/localize_string_event.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text.h"

namespace Engine {

void RegisterWidgetTypes(TypeRegistry& types) {
    // Each type is named by itself; a base class is not brought in by its children, as with
    // Graphic, which Text derives from. A new widget needs its header above and its name in one of
    // these lists.
    types.Add<Canvas, CanvasScaler, CanvasGroup, Mask, Image, RawImage, Text, Font, LocalizeStringEvent>();
    types.Add<Button, Toggle, ToggleGroup, Slider, InputField, Dropdown, ScrollRect, EventTrigger>();
    types.Add<LayoutElement, ContentSizeFitter, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
}

}  // namespace Engine
