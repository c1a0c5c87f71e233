/*
 * Makes the builder service ready for tests in a fixed order: the types are registered, the
 * service's template is set, and then the service is asked for and initialized.
 */
#pragma once

#include "app/register_types.h"
#include "builder/game/custom_builder_settings.h"
#include "builder/service/builder_service.h"
#include "support/engine_test.h"

namespace Modules::UiKit::Builder {

/// The game's builder service and the town's data, with no screen.
class BuilderTest : public EngineTest {
protected:
    BuilderTest() {
        App::RegisterAllTypes(Types());
        BuilderService::SetTemplate(Assets().LoadTemplate<BuilderService>("Templates/Builder/BuilderService"));
        Builder()->Initialize(std::make_shared<CustomBuilderSettings>());
    }

    // Asked for anew on each call and not kept, so a test that disposes of the service does not go
    // on with the old one.
    static Ref<IBuilderService> Builder() { return BuilderService::Service(); }
    static BuilderEvents& Events() { return *Builder()->Events(); }
};

}  // namespace Modules::UiKit::Builder
