/*
 * Shows the splash picture with a slow scaling and an optional fade-in, then fades it out and
 * switches its objects off. Show starts tweens that carry this object as their id. Hide ends in
 * OnComplete, either at once or after the picture's fade, and OnDestroyed kills the tweens by that
 * id before it hands the splash back to the helper.
 */
#include "ui/screens/loader_screen.h"

#include "engine/render/texture.h"

namespace Modules::UiKit {

namespace {

void SetPreferredSize(LayoutElement& element, Vector2 size) {
    element.SetPreferredWidth(size.x);
    element.SetPreferredHeight(size.y);
}

}  // namespace

void LoaderScreen::Show() {
    loaderImage->GetObject()->SetActive(true);
    loaderImage->SetTexture(SplashHelper().LoadSplash());
    // Without a loaded splash the layout element keeps the size it had.
    if (loaderImage->GetTexture()) SetPreferredSize(*loaderLayoutElement, SplashHelper().SplashSize());
    backImage->GetObject()->SetActive(true);
    SetPreferredSize(*backLayoutElement, Screen::Size());
    spinner->GetObject()->SetActive(!hideSpinner);
    // The scaling is no part of the show sequence, so it goes on when Hide kills that sequence.
    Tween::Scale(this, loaderImage->GetTransform(), scaleMultiplier, scaleDuration).SetId(this);
    if (fadeInDuration > Mathf::epsilon) showSequence = CreateShowSequence();
}

Sequence LoaderScreen::CreateShowSequence() {
    const Sequence sequence = Tween::NewSequence(this);
    sequence.SetId(this);
    // Set to 0 before the fade starts, so that the picture does not flash at full strength first.
    loaderImage->SetAlpha(0);
    sequence.Join(FadeTo(loaderImage, 1, fadeInDuration));
    if (!hideSpinner) {
        spinner->SetAlpha(0);
        sequence.Join(FadeTo(spinner, 1, fadeInDuration));
    }
    return sequence;
}

void LoaderScreen::Hide() {
    if (fadeOutDuration <= Mathf::epsilon) return OnComplete();
    // A fade-in still under way would drive the same alphas as the fades below.
    showSequence.Kill();
    FadeTo(backImage, 0, fadeOutDuration);
    if (!hideSpinner) FadeTo(spinner, 0, fadeOutDuration);
    // The fades last equally long, so one completion callback is enough for them.
    FadeTo(loaderImage, 0, fadeOutDuration).OnComplete([this] { OnComplete(); });
}

Tween LoaderScreen::FadeTo(const Ref<Graphic>& graphic, float alpha, float duration) {
    return Tween::Fade(this, graphic, alpha, duration).SetEase(fadeCurve).SetId(this);
}

void LoaderScreen::OnComplete() {
    backImage->GetObject()->SetActive(false);
    loaderImage->GetObject()->SetActive(false);
    spinner->GetObject()->SetActive(false);
    // Raised before the object is destroyed, so that listeners run while the loader still exists.
    OnLoaderHide.Raise();
    if (destroyOnHide) Destroy(GetObject());
}

void LoaderScreen::OnDestroyed() {
    Tween::KillById(this);
    if (!loaderImage || !loaderImage->GetTexture()) return;
    SplashHelper().UnloadSplash(loaderImage->GetTexture());
    loaderImage->SetTexture(nullptr);
}

}  // namespace Modules::UiKit
