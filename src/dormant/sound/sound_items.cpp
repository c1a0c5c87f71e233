/*
 * Picks which variant of a sound plays and works out its pitch and its category's volume.
 * Initialization runs downwards from category to items to variants, setting the back links and
 * turning weights into running sums. Random picks depend on those sums, so it has to come first.
 * Each item remembers its last pick, which drives both the sequence and the rule against repeats.
 */
#include "dormant/sound/sound_items.h"

#include "dormant/sound/sounds_manager.h"

namespace Modules::Obsolete::Sound {

float SoundUtility::TransformPitch(float pitchSemiTones) {
    // Twelve semitones make an octave: 12 gives 2, 0 gives 1 and -12 gives 0.5.
    return std::pow(2.0f, pitchSemiTones / 12);
}

SoundClipType SoundSubItem::SubItemType() const {
    if (clip) return SoundClipType::Clip;
    if (!clipref.StreamingAssetPath().empty()) return SoundClipType::StreamingClip;
    return SoundClipType::Unknown;
}

std::shared_ptr<AudioClip> SoundSubItem::Clip() {
    if (SubItemType() == SoundClipType::Clip) return clip;
    return clipref.GetAsset<AudioClip>();
}

void SoundSubItem::SetClip(const std::shared_ptr<Asset>& value) {
    // An asset of another type leaves the clip null, while the link still refers to that asset.
    clip = std::dynamic_pointer_cast<AudioClip>(value);
    clipref = AssetLink(Ref<Object>(value.get()));
}

float SoundSubItem::GetPitch() const {
    float pitch = SoundUtility::TransformPitch(PitchShift);
    // Multiplying factors adds semitones: a shift of 12 with a random 12 gives 2 * 2 = 4.
    if (RandomPitch != 0) pitch *= SoundUtility::TransformPitch(Random::Range(-RandomPitch, RandomPitch));
    return pitch;
}

void SoundItem::Initialize(const std::shared_ptr<SoundsCategory>& categ) {
    category = categ;
    for (const std::shared_ptr<SoundSubItem>& subItem : subItems) {
        if (subItem) subItem->Initialize(shared_from_this());
    }
    ComputeNormalizedProbability();
}

void SoundItem::ComputeNormalizedProbability() {
    float sum = 0;
    for (const std::shared_ptr<SoundSubItem>& subItem : subItems) sum += subItem->Probability;
    float summed = 0;
    for (const std::shared_ptr<SoundSubItem>& subItem : subItems) {
        // Weights 1, 1 and 2 give running sums 0.25, 0.5 and 1.
        summed += subItem->Probability / sum;
        subItem->SetSummedProbability(summed);
    }
}

std::optional<std::vector<std::shared_ptr<SoundSubItem>>> SoundItem::ChooseSubItems(SoundPickSubItemMode pickMode) {
    if (subItems.empty()) return std::nullopt;
    const int count = static_cast<int>(subItems.size());
    int index = 0;
    // A sole variant skips the switch and is returned whatever the mode.
    if (count >= 2 && static_cast<int>(pickMode) <= static_cast<int>(SoundPickSubItemMode::Simultaneously)) {
        switch (pickMode) {
            case SoundPickSubItemMode::Disabled:
                return std::nullopt;
            case SoundPickSubItemMode::Random:
                index = ChooseRandomSubitem(true);
                break;
            case SoundPickSubItemMode::RandomNotSameTwice:
                index = ChooseRandomSubitem(false);
                break;
            default:
                index = ChooseNextSubItem(count);
                break;
        }
    }
    lastChosen = index;
    return std::vector{subItems.at(index)};
}

int SoundItem::ChooseRandomSubitem(bool allowSameElementTwiceInRow) {
    const int count = static_cast<int>(subItems.size());
    const bool excludesLast = !allowSameElementTwiceInRow && lastChosen >= 0 && lastChosen < count;
    float excluded = 0;
    if (excludesLast) {
        const float previous = lastChosen > 0 ? subItems[lastChosen - 1]->SummedProbability() : 0;
        excluded = subItems[lastChosen]->SummedProbability() - previous;
    }
    // The draw shrinks by the last pick's share. With sums 0.25, 0.5 and 1 and last pick 1, it
    // runs up to 0.75: below 0.25 gives variant 0, the rest variant 2.
    const float r = Random::Range(0.0f, 1 - excluded);
    for (int i = 0; i < count - 1; ++i) {
        float p = subItems[i]->SummedProbability();
        if (excludesLast) {
            // A sum of 1 means later variants have no weight, so the last pick may repeat: weights
            // 1 and 0 keep giving variant 0.
            if (i == lastChosen && p != 1) continue;
            if (i > lastChosen) p -= excluded;
        }
        if (p > r) return i;
    }
    return std::max(count - 1, 0);
}

int SoundItem::ChooseNextSubItem(int length) {
    ++lastChosen;
    // Starting from -1 with length 3, the picks run 0, 1, 2, 0.
    if (lastChosen >= length) lastChosen = 0;
    return lastChosen;
}

float SoundsCategory::VolumeTotal() const {
    const std::shared_ptr<SoundsCategory> parent = parentCategory.lock();
    // Multiplies up the chain, so 0.5 under 0.8 gives 0.4. Parent links must not form a loop, or
    // this never ends.
    return parent ? volume * parent->VolumeTotal() : volume;
}

std::shared_ptr<SoundsCategory> SoundsCategory::ParentCategory() {
    if (parentCategoryName.empty()) return nullptr;
    if (const std::shared_ptr<SoundsCategory> parent = parentCategory.lock()) return parent;
    if (!soundsManager) {
        CustomDebug::LogWarning("_audioController == null");
        return nullptr;
    }
    const std::shared_ptr<SoundsCategory> parent = soundsManager->GetCategory(parentCategoryName);
    // Caches the lookup weakly; a missing or expired parent is looked up by name again next time.
    parentCategory = parent;
    return parent;
}

void SoundsCategory::SetParentCategory(const std::shared_ptr<SoundsCategory>& value) {
    parentCategory = value;
    // The name is what the authored record keeps, so it must change together with the link.
    parentCategoryName = value ? value->Name : "";
}

void SoundsCategory::Initialize(const Ref<SoundsManager>& manager) {
    soundsManager = manager;
    for (const std::shared_ptr<SoundItem>& item : AudioItems) item->Initialize(shared_from_this());
}

}  // namespace Modules::Obsolete::Sound
