/*
 * Adds the classes of the pool, sound, games service and sample modules to the registry that the
 * caller passes in.
 */
#include "dormant/register_types.h"

#include "dormant/pool/pool_manager.h"
#include "dormant/samples/initialization_queue_sample.h"
#include "dormant/social/gpgs_contracts.h"
#include "dormant/sound/sounds_manager.h"
#include "dormant/sound/streaming_audio_buffer.h"

namespace Modules::Arbel {

void RegisterDormantTypes(TypeRegistry& types) {
    using namespace Obsolete::Sound;
    types.Add<General::Obsolete::ObjectPool, General::Obsolete::PoolableObjectInfo, General::Obsolete::PoolManager>();
    types.Add<SoundsManager, SoundsSettings, StreamingAudioBuffer, ZoSoundsSettings>();
    types.Add<SoundObject, SoundSettings, SingleSoundObject, StreamingSoundObject, NativeSoundObject>();
    types.Add<SoundsCategory, SoundItem, SoundSubItem>();
    types.Add<General::Abstraction::GooglePlayGameServices::ZoGPGSSettings>();
    // Of the sample's services only `ServiceC` is listed: it is a component with AUTHORED_FIELDS,
    // while the others derive from plain `Object` and declare none.
    types.Add<General::InitializationQueueSample::ServiceC,
              General::InitializationQueueSample::TestInitializationQueue>();
}

}  // namespace Modules::Arbel
