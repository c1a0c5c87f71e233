#pragma once

#include "engine/engine.h"

namespace Engine {

class DrawList;

/// The sorting layers, back to front, in "Engine/SortingLayers".
class SortingLayers : public Asset {
public:
    /// Its place in the list, counted from "Default". An empty or unknown name is the default layer.
    static int ValueOf(std::string_view name);

private:
    std::vector<std::string> names;

    AUTHORED_FIELDS(SortingLayers, Asset, names);
};

/// A component that cameras draw while it is active and enabled. An override of a hook must call the base's.
class Drawable : public Behaviour {
public:
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    const std::string& SortingLayerName() const { return sortingLayer; }
    void SetSortingLayerName(std::string value) { sortingLayer = std::move(value); }

    int ExecutionOrder() const override { return engineOrder; }

    /// Runs for each camera whose mask has the object's layer, with the list's sorting already set to this one's.
    /// Frames may go undrawn, so it must not change the game.
    virtual void Draw(DrawList& list) = 0;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    std::string sortingLayer;
    int sortingOrder = 0;

    AUTHORED_FIELDS(Drawable, Behaviour, sortingLayer, sortingOrder);
};

}  // namespace Engine
