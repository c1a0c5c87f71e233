#pragma once

#include "engine/engine.h"

namespace Kestro::Services {

/// A hook for whoever wants to hear of animations.
class IAnimationEventsService {
public:
    virtual ~IAnimationEventsService() = default;
    virtual void ShowAnim(const std::string& whoPlays, const std::string& typeOfAnimation) = 0;
};

/// Ignores them.
class AnimationEventsService : public Object, public IAnimationEventsService {
public:
    void ShowAnim(const std::string&, const std::string&) override {}
};

}  // namespace Kestro::Services
