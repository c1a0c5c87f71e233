/*
 * Checks when a pet preview reports that it is shown and how many models it leaves under its root,
 * both with no pet and with a load interrupted halfway.
 */
#include "rewards/previews/item_previews.h"

#include "app/register_types.h"
#include "game_services/player/player_data_service.h"
#include "game_services/services_hub.h"
#include "game_services/skins/skins.h"
#include "support/engine_test.h"

namespace Kestro::Gui::Screens::Shop::Previews {
namespace {

/// A preview on a bare root, counting its `Shown`.
class ItemPreviewsTest : public EngineTest {
protected:
    ItemPreviewsTest() { App::RegisterAllTypes(Types()); }

    static Ref<Services::Skins> Skins() { return Services::ServicesHub::Instance()->PlayerDataService()->Skins(); }

    template <class Preview>
    std::unique_ptr<Preview> Make() {
        auto preview = std::make_unique<Preview>(root);
        // Connected before the preview is handed out, because with no pet the event is raised
        // inside ShowAsync itself, before a frame has run.
        preview->Shown.Add(this, [this] { ++shown; });
        return preview;
    }

    Ref<Transform> root = SceneObject::Create("Root")->GetTransform();
    int shown = 0;
};

TEST_F(ItemPreviewsTest, WithNoPetThereIsNothingToWaitFor) {
    Skins()->SetPet(Services::PetType::None);
    const auto preview = Make<PetPreview>();
    preview->ShowAsync();
    EXPECT_EQ(shown, 1);
    RunFor(0.5f);
    EXPECT_EQ(root->ChildCount(), 0);
}

// Clear arrives while the first load is still pending, so two loads may finish; the first must not
// add its model beside the second. How often Shown is raised is left open, as long as it comes at
// least once.
TEST_F(ItemPreviewsTest, ComingBackToATabDuringALoadStandsOneModelThere) {
    Skins()->SetPet(Services::PetType::Parrot);
    const auto preview = Make<PetPreview>();
    preview->ShowAsync();
    preview->Clear();
    preview->ShowAsync();
    RunFor(0.5f);
    EXPECT_EQ(root->ChildCount(), 1);
    EXPECT_GE(shown, 1);
}

}  // namespace
}  // namespace Kestro::Gui::Screens::Shop::Previews
