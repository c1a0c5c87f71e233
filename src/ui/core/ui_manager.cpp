#include "ui/core/ui_manager.h"

#include "engine/render/camera.h"
#include "framework/build/build_info.h"
#include "framework/contracts/advertising.h"
#include "framework/contracts/sound.h"

namespace Modules::UiKit {

General::InitQueueServiceAttribute UiManager::InitQueueService() {
    using General::Ioc::TypeOf;
    return {23, TypeOf<IUiManager>(), {TypeOf<General::IAdvertisingManager>(), TypeOf<General::ISoundManager>()}};
}

Ref<UiManager> UiManager::Instance() {
    return Slot<Ref<UiManager>>();
}

void UiManager::OnCreated() {
    Slot<Ref<UiManager>>() = this;
    screenManager->Initialize(uiCamera);
    popupManager->Initialize(uiCamera);
}

void UiManager::Show(const std::string& type, const std::string& showReason, const ScreenSettings& screenSettings,
                     const StateEvents& screenStateEvents) {
    if (screenManager->ContainsItem(type)) {
        screenManager->Show(type, showReason, screenSettings, screenStateEvents);
    } else {
        popupManager->Show(type, showReason, screenSettings, screenStateEvents);
    }
}

void UiManager::Hide(const std::string& type, const std::string& result, Callback<> hideCallback,
                     Callback<> hiddenCallback) {
    if (screenManager->ContainsItem(type)) return screenManager->Hide(type, result, hideCallback, hiddenCallback);
    popupManager->Hide(type, result, hideCallback, hiddenCallback);
}

void UiManager::FadeInOut(Callback<> inCallback, Callback<> outCallback) {
    const auto onCovered = [=, this] {
        inCallback();
        FadeOut(outCallback);
    };
    FadeIn({this, onCovered});
}

bool UiManager::Cheats() const {
    return General::BuildInfo::IsDebugBuild();
}

Ref<General::ISoundManager> UiManager::SoundManager() const {
    return General::Services::SoundManager();
}

void UiManager::SwitchUI() {
    uiCamera->GetObject()->SetActive(!uiCamera->GetObject()->ActiveSelf());
}

}  // namespace Modules::UiKit
