#pragma once

#include "engine/engine.h"

namespace Engine {
class Text;
}

namespace Kestro::Services {

/// Shows a text with "{0}", "{1}"... filled in. A placeholder with no parameter is shown as it stands.
class ParametricText : public Component {
public:
    const std::string& OriginalText() const { return _originalText; }
    void SetOriginalText(std::string value);
    void SetParameter(int index, std::string value);

private:
    void OnActivated() override { Translate(); }
    void Translate();

    Ref<Text> textComponent;
    std::string prefix;
    std::string postfix;
    std::vector<std::string> parameters;
    std::string _originalText;

    AUTHORED_FIELDS(ParametricText, Component, textComponent, prefix, postfix, parameters, _originalText);
};

}  // namespace Kestro::Services
