#pragma once

#include "engine/engine.h"

namespace Kestro::Gui {

/// A part of a widget that is switched on and off with it.
class IDynamicSubElement {
public:
    virtual ~IDynamicSubElement() = default;
    virtual bool IsActive() const = 0;
    virtual void SetState(bool isActive) = 0;
    virtual void Dispose() = 0;
};

/// Switches its parts together, in the order in which they were added.
class DynamicSubElementsComposite : public IDynamicSubElement {
public:
    using Element = std::shared_ptr<IDynamicSubElement>;

    const std::vector<Element>& SubElements() const { return _subElements; }
    void AddElement(const Element& element);
    /// Leaves its state as it is.
    void RemoveElement(const Element& element) { std::erase(_subElements, element); }

    bool IsActive() const override { return isActive; }
    void SetState(bool value) override;
    void Dispose() override;

private:
    std::vector<Element> _subElements;
    bool isActive = false;
};

}  // namespace Kestro::Gui
