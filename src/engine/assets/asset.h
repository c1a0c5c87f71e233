#pragma once

#include <string>

#include "engine/core/object.h"

namespace Engine {

/// Content that is loaded by path, or written inline where it is used, and shared by all its users.
class Asset : public Object {
public:
    /// Empty for an inline asset or one made by code.
    const std::string& AssetPath() const { return assetPath; }
    void SetAssetPath(std::string path) { assetPath = std::move(path); }
    /// The last part of the path.
    std::string AssetName() const { return assetPath.substr(assetPath.rfind('/') + 1); }

    std::string Describe() const override { return assetPath.empty() ? Object::Describe() : assetPath; }

    /// Runs when the authored fields have been read; again if an override changes an inline asset.
    virtual void OnLoaded() {}
    /// Whether loading it again makes the same, so that the store may forget it while nobody else holds it.
    virtual bool IsReloadable() const { return false; }
    /// Lets go of what it holds beyond what it has been used for since the last call.
    virtual void ShrinkToUse() {}

private:
    std::string assetPath;
};

}  // namespace Engine
