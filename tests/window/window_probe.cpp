// The game's window around the showcase. A click on its button is stored, so only an orderly quit leaves it on disk.

#include "app/game.h"
#include "engine/ui/controls/button.h"
#include "platform/preference_store.h"
#include "platform/window.h"

int main(int argc, char** argv) {
    return App::RunProgram(App::Program::Game, argc, argv, [](const App::Options& options) {
        Platform::Window window(App::Options::defaultSize);
        const App::Game game(options);
        Instantiate(Assets().LoadTemplate("Templates/Showcase"));
        FindObject("PlayButton")->GetComponent<Button>()->Clicked.Add(AppLifetime(), [] {
            Platform::PreferenceStore::Get().SetInt("clicked", 1);
            Log::Warning("clicked");
        });
        window.Run();
        return App::ExitSuccess;
    });
}
