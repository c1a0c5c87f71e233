#pragma once

#include "engine/engine.h"

namespace Modules::General {

/// What a native loader knows of a picture file.
struct TextureInfo {
    bool exist = false;
    int width = 0;
    int height = 0;
};

/// Loads pictures into native textures, which are known by their handles; 0 is none.
class ITextureLoader {
public:
    using Handle = std::intptr_t;
    using TextureCallback = Callback<Handle, Handle>;  ///< The texture's id, and its new handle.

    virtual ~ITextureLoader() = default;

    virtual void Init(TextureCallback callbackLoad, TextureCallback callbackFail) = 0;
    virtual TextureInfo GetInfo(const std::string& imagePath) = 0;
    virtual Handle LoadTexture(const std::string& imagePath, bool doMipMaps) = 0;
    virtual Handle LoadTextureAsync(const std::string& imagePath, bool doMipMaps) = 0;
    virtual void ReleaseTexture(Handle texturePointer) = 0;
    virtual void Deinit() = 0;
};

/// Native texture loading, which Android does not have.
struct ZoTextureManager {
    /// Keeps its callbacks, and finds no picture.
    class ZoTextureLoader : public ITextureLoader {
    public:
        void Init(TextureCallback callbackLoad, TextureCallback callbackFail) override {
            Slot<Callbacks>() = {callbackLoad, callbackFail};
        }
        TextureInfo GetInfo(const std::string&) override { return {}; }
        Handle LoadTexture(const std::string&, bool) override { return 0; }
        Handle LoadTextureAsync(const std::string&, bool) override { return 0; }
        void ReleaseTexture(Handle) override {}
        void Deinit() override { Slot<Callbacks>() = {}; }

        static void OnTextureLoad(Handle textureID, Handle newTexturePointer) {
            Slot<Callbacks>().callbackTextureLoad(textureID, newTexturePointer);
        }
        static void OnTextureFail(Handle textureID, Handle newTexturePointer) {
            Slot<Callbacks>().callbackTextureFail(textureID, newTexturePointer);
        }

    private:
        struct Callbacks {
            TextureCallback callbackTextureLoad;
            TextureCallback callbackTextureFail;
        };
    };

    static void RuntimeInitialize() {}
};

}  // namespace Modules::General
