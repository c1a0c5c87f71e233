#pragma once

#include "builder/service/builder_service.h"
#include "game_services/player/prefs_keys.h"

namespace Modules::UiKit::Builder {

/// This game's builder: it announces the first visit, keeps the scene's own cameras, and closes behind the wave.
class CustomBuilderService : public BuilderService {
public:
    static constexpr const char* BuilderShowedPrefsKey = Kestro::Services::PrefsKeys::Builder::WasBuilderShown;

    TaskBase LoadBuilderTemplateAsync() override;

private:
    Ref<BuilderController> GetBuilderTemplate() override;
    Ref<BuilderController> CreateBuilder() override;
    bool TryShowNewItemUnlock() override;
    SequencePtr CreateShowNewItemSequence(const std::string& itemId) override;
    void Exit() override;
    void BuilderEvents_OnBuilderShowed() override;
    void AnnounceFirstVisit();

    std::string builderTemplatePath;
    std::optional<TaskOf<Ref<BuilderController>>> builderTemplateRequest;

    AUTHORED_FIELDS(CustomBuilderService, BuilderService, builderTemplatePath);
};

}  // namespace Modules::UiKit::Builder
