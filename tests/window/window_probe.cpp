// The game's window around the showcase. A click on its button is stored, so only an orderly quit leaves it on disk,
// and the log tells the order of the quit.

#include "app/game.h"
#include "engine/ui/controls/button.h"
#include "platform/preference_store.h"
#include "platform/window.h"

namespace {

/// Tells at quit whether the rest of the scene could still be read when it was destroyed.
class QuitWitness : public Behaviour {
public:
    Ref<SceneObject> neighbour;

private:
    void OnDestroyed() override { Log::Warning("destroyed beside " + neighbour->Name()); }
};

}  // namespace

int main(int argc, char** argv) {
    return App::RunProgram(App::Program::Game, argc, argv, [](const App::Options& options) {
        Platform::Window window(App::Options::defaultSize);
        const App::Game game(options);
        Instantiate(Assets().LoadTemplate("Templates/Showcase"));
        const Ref<SceneObject> button = FindObject("PlayButton");
        button->GetComponent<Button>()->Clicked.Add(AppLifetime(), [] {
            Platform::PreferenceStore::Get().SetInt("clicked", 1);
            Log::Warning("clicked");
        });
        SceneObject::Create("Witness")->AddComponent<QuitWitness>()->neighbour = button;
        Runtime::Current().Quitting.Add(AppLifetime(), [] { Log::Warning("quit hook"); });
        Runtime::Current().Saving.Add(AppLifetime(), [] { Log::Warning("saved"); });
        window.Run();
        return App::ExitSuccess;
    });
}
