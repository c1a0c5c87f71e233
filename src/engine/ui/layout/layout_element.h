#pragma once

#include "engine/scene/rect_transform.h"

namespace Engine {

/// A component that knows how large its object would like to be.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    /// Negative on an axis for which it has no wish.
    virtual Vector2 PreferredSize() const { return {-1, -1}; }
};

/// Overrides what layouts make of its object.
class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return ignoreLayout; }
    float PreferredWidth() const { return preferredWidth; }
    float PreferredHeight() const { return preferredHeight; }
    void SetPreferredWidth(float value) { preferredWidth = value; }
    void SetPreferredHeight(float value) { preferredHeight = value; }

private:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;

    AUTHORED_FIELDS(LayoutElement, Component, ignoreLayout, preferredWidth, preferredHeight);
};

/// The wish of the object's layout element, else of its layout group, else of its graphic, else its present size.
Vector2 PreferredSizeOf(const RectTransform& rect);

}  // namespace Engine
