/*
 * Makes a character cheer on activation and again whenever its own item is previewed or unlocked.
 * The last reaction lives in a shared slot, not in the character.
 */
#include "builder/ambience/builder_character_animations.h"

#include "builder/items/item_group.h"
#include "framework/collections/array_extension.h"

namespace Modules::UiKit::Builder {

namespace {

struct Reactions {
    int latestPositive = -1;
};

}  // namespace

void BuilderCharacterAnimations::OnActivated() {
    PlayRandomPositive();
    // The lambda is generic because the two events may pass different types; it needs only an
    // itemId.
    const auto react = [this](const auto& info) {
        if (DoesParentItemGroupMatch(info.itemId)) PlayRandomPositive();
    };
    events.Join();
    events->ItemVariantPreviewed.Add(this, react);
    events->ItemUnlocked.Add(this, react);
}

void BuilderCharacterAnimations::PlayRandomPositive() {
    int& latestPositive = Slot<Reactions>().latestPositive;
    std::vector<int> choices(PositiveReactions.begin(), PositiveReactions.end());
    // After Best_01, only Best_00 and Best_02 are left to draw from. At the start the slot holds
    // -1, which removes none of the three.
    std::erase(choices, latestPositive);
    latestPositive = General::ArrayExtension::RandomObject(choices);
    characterAnimator->SetTrigger(latestPositive);
}

bool BuilderCharacterAnimations::DoesParentItemGroupMatch(const std::string& itemId) const {
    const Ref<ItemGroup> group = GetComponentInParent<ItemGroup>();
    return group && group->ItemId() == itemId;
}

}  // namespace Modules::UiKit::Builder
