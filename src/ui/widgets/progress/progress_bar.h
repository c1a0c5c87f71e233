#pragma once

#include "engine/engine.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace Modules::UiKit {

/// A bar whose fill is stretched by its right anchor, with an optional value label.
class ProgressBar : public Component {
public:
    float Progress() const { return progress; }
    /// Kept within 0..1.
    void SetProgress(float value);
    // These are errors without a label.
    float MinProgressValue() const;
    void SetMinProgressValue(float value);
    float MaxProgressValue() const;
    void SetMaxProgressValue(float value);

    float MinAnchor() const { return minAnchor; }
    float MaxAnchor() const { return maxAnchor; }

private:
    void RequireLabel(const char* action) const;
    void Rebuild();
    std::string FormatValue(float value) const;

    Ref<RectTransform> fillTransform;
    float minAnchor = 0;
    float maxAnchor = 1;
    Ref<Text> progressValueLabel;
    float minProgressValue = 0;
    float maxProgressValue = 0;
    bool isWholeProgressValue = false;
    std::string progressValueFloatFormat;  ///< "F2", or a pattern such as "0.0" or "0.##".
    bool shouldDisableFillOnZeroProgress = false;
    Ref<Image> fillImage;
    float progress = 0;

    AUTHORED_FIELDS(ProgressBar, Component, fillTransform, minAnchor, maxAnchor, progressValueLabel, minProgressValue,
                    maxProgressValue, isWholeProgressValue, progressValueFloatFormat, shouldDisableFillOnZeroProgress,
                    fillImage, progress);
};

}  // namespace Modules::UiKit
