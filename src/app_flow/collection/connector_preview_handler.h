#pragma once

#include "engine/engine.h"

namespace Kestro::Gui {

/// On a connector's preview model: shows it without its outline, and can play the connection effect over it.
class ConnectorPreviewHandler : public Behaviour {
public:
    /// For the model's own animation to call.
    void PlayConnectionEffect();
    bool CallMethod(std::string_view name) override;

private:
    void OnCreated() override;

    Ref<Transform> effectRoot;

    AUTHORED_FIELDS(ConnectorPreviewHandler, Behaviour, effectRoot);
};

}  // namespace Kestro::Gui
