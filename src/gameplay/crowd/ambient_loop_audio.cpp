/*
 * Sets up a looping, non-positional audio source when the component is created, then starts it in
 * OnStart unless it is already playing.
 */
#include "gameplay/crowd/ambient_loop_audio.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/scene_object.h"

namespace gravlin {

void AmbientLoopAudio::OnCreate() {
    source = &Object().GetOrAdd<AudioSource>();
    source->loop = true;
    source->playOnEnable = false;
    source->spatialBlend = 0;
    source->volume = volume;
}

void AmbientLoopAudio::OnStart() {
    if (playOnStart && source) source->PlayUnlessPlaying();
}

}  // namespace gravlin
