/*
 * Declares the progress store, the value type it holds and the narrow bridge by which it reaches
 * the plug-in's Java class. Progress lives in one ordered map; typed setters and getters work on
 * that map, and Save and LoadGameProgress exchange all of it as JSON through the bridge. Results
 * of cloud calls arrive later through private callbacks, which Initialize registers. A dummy with
 * the same interface stands in on stores without the service.
 */
#pragma once

#include "dormant/social/gpgs_contracts.h"
#include "platform/native/native_classes.h"

namespace Modules::General::GooglePlayGameServices {

using namespace Abstraction::GooglePlayGameServices;

/// A stored value, as a setter put it or as the saved game's JSON gave it back. `OtherJson` is kept as its text.
struct OtherJson {
    // Holds a nested array or object as dumped JSON. For a saved game {"a":[1,2]} the value under
    // a is the text [1,2]; HasKey finds it, and the getters answer with the caller's default.
    std::string text;
    bool operator==(const OtherJson&) const = default;
};
using SavedValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, DateTime, std::string, OtherJson>;

/// The game's progress as one flat store in memory, mirrored to the one saved game of the games service.
class SavedGamesGpgs : public Object, public ISavedGamesGpgs {
public:
    // These strings select static methods of the Java class at run time. The compiler cannot check
    // them, so a change here needs the same change on the Java side.
    static constexpr const char* InitMethodName = "ZoSavedGamesGPGSInit";
    static constexpr const char* SetCallbacksMethodName = "ZoSavedGamesGPGSSetCallbacks";
    static constexpr const char* LoadGameProgressMethodName = "ZoSavedGamesGPGSLoadGameProgress";
    static constexpr const char* SaveGameProgressMethodName = "ZoSavedGamesGPGSSaveGameProgress";
    static constexpr const char* DeleteGameProgressMethodName = "ZoSavedGamesGPGSDeleteGameProgress";

    /// The seam between the store and the plug-in class.
    class IJavaClassBridge {
    public:
        virtual ~IJavaClassBridge() = default;
        // The default for args belongs to this declaration and is chosen by the static type. Calls
        // with a method name alone work through an IJavaClassBridge reference, which is what
        // SavedGamesJavaClassBridge returns, but not on ActualJavaClassBridge directly.
        virtual void CallStatic(const std::string& methodName, const Platform::NativeArgs& args = {}) = 0;
    };

    class ActualJavaClassBridge : public IJavaClassBridge {
    public:
        // The class name is fixed for the bridge's lifetime; each call passes a method name only.
        explicit ActualJavaClassBridge(std::string className) : javaClass(std::move(className)) {}
        void CallStatic(const std::string& methodName, const Platform::NativeArgs& args) override {
            javaClass.CallStatic(methodName, args);
        }

    private:
        Platform::NativeClass javaClass;
    };

    class DummyJavaClassBridge : public IJavaClassBridge {
    public:
        // Drops the call and its callbacks, so with this bridge no save or load result comes back
        // and no progress event follows.
        void CallStatic(const std::string&, const Platform::NativeArgs&) override {}
    };

    explicit SavedGamesGpgs(std::shared_ptr<ISocialGpgs> socialGpgs);

    bool IsAuthenticated() const override;
    // False until a load has delivered a JSON object, and false again after a failed save or when
    // a new answer starts to be processed.
    bool IsLoaded() const override { return isLoaded; }
    void Initialize() override;

    // With shouldSaveImmediately left at false, a setter changes memory only. Several values can
    // so be set first and sent with one Save, since each save writes the whole store.
    void SetBool(const std::string& key, bool value, bool shouldSaveImmediately = false) override;
    void SetFloat(const std::string& key, float value, bool shouldSaveImmediately = false) override;
    void SetDouble(const std::string& key, double value, bool shouldSaveImmediately = false) override;
    void SetInt(const std::string& key, int value, bool shouldSaveImmediately = false) override;
    void SetDateTime(const std::string& key, DateTime value, bool shouldSaveImmediately = false) override;
    void SetString(const std::string& key, const std::string& value, bool shouldSaveImmediately = false) override;

    bool GetBool(const std::string& key, bool defaultValue = false) const override;
    float GetFloat(const std::string& key, float defaultValue = 0) const override;
    double GetDouble(const std::string& key, double defaultValue = 0) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    DateTime GetDateTime(const std::string& key, DateTime defaultValue = {}) const override;
    std::optional<std::string> GetString(const std::string& key,
                                         std::optional<std::string> defaultValue = {}) const override;

    // True for a key whose stored value is JSON null too, although the getters answer such a key
    // with the default.
    bool HasKey(const std::string& key) const override { return gameProgress.Contains(key); }
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override;
    void LoadGameProgress() override;
    void DeleteGameProgress() override;

    /// Made on first use for the plug-in class; a test may put another in its place.
    IJavaClassBridge& SavedGamesJavaClassBridge();
    void SetSavedGamesJavaClassBridge(std::unique_ptr<IJavaClassBridge> bridge) {
        // The store takes ownership. Initialize hands its callbacks to the bridge in place at that
        // moment, so a replacement belongs before it. After a null, the next use makes the actual
        // bridge again.
        androidJavaClass = std::move(bridge);
    }

    /// The store's text, as the saved game holds it.
    std::string ToJson() const;

private:
    void SetValue(const std::string& key, SavedValue value, bool shouldSaveImmediately);
    void OnGameProgressSaved(bool success);
    void OnJsonGameProgressLoaded(const std::string& json);

    // Saved in the map's own order, since ToJson walks it from front to back into an ordered JSON
    // object.
    OrderedMap<std::string, SavedValue> gameProgress;
    std::shared_ptr<ISocialGpgs> socialGpgs;
    // Set once by Initialize and not reset by this class; IsAuthenticated therefore also asks for
    // the permissions on each call.
    bool isInitialized = false;
    bool isLoaded = false;
    std::unique_ptr<IJavaClassBridge> androidJavaClass;
};

/// For store targets without the games service: nothing is kept, and every answer is empty.
class SavedGamesGpgsDummy : public ISavedGamesGpgs {
public:
    bool IsAuthenticated() const override { return false; }
    bool IsLoaded() const override { return false; }
    void Initialize() override {}
    void SetBool(const std::string&, bool, bool) override {}
    void SetFloat(const std::string&, float, bool) override {}
    void SetDouble(const std::string&, double, bool) override {}
    void SetInt(const std::string&, int, bool) override {}
    void SetDateTime(const std::string&, DateTime, bool) override {}
    void SetString(const std::string&, const std::string&, bool) override {}
    // The default the caller passes is not used: GetBool with a default of true still gives false
    // here, and the other getters likewise give their empty value.
    bool GetBool(const std::string&, bool) const override { return false; }
    float GetFloat(const std::string&, float) const override { return 0; }
    double GetDouble(const std::string&, double) const override { return 0; }
    int GetInt(const std::string&, int) const override { return 0; }
    DateTime GetDateTime(const std::string&, DateTime) const override { return {}; }
    std::optional<std::string> GetString(const std::string&, std::optional<std::string>) const override { return {}; }
    bool HasKey(const std::string&) const override { return false; }
    void DeleteKey(const std::string&) override {}
    void DeleteAll() override {}
    void Save() override {}
    void LoadGameProgress() override {}
    void DeleteGameProgress() override {}
};

}  // namespace Modules::General::GooglePlayGameServices
