/*
 * Finds an instructor line by its key and delivers it as voice and caption. Say looks the line up
 * and passes it to SayCustom, which plays the clip, if there is one, and shows the text. The voice
 * goes through one AudioSource, fetched on demand; captions go to the StoryNarrator or else to the
 * plain label.
 */
#include "driving_school/instructor/driving_school_instructor.h"

#include "gameplay/narration/story_narrator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/ui/fade_group.h"
#include "platform/ui/label.h"

namespace gravlin::DrivingSchool {

void DrivingSchoolInstructor::SeedDefaultFallbacks() {
    // One line from the scene is enough to keep this whole set out; the two are not merged.
    if (!fallbackLines.empty()) return;
    fallbackLines = {
        {"intro", "Right. Seat. Mirrors. Belt. Do it properly."},
        {"good", "Sharp. Continue."},
        {"pass", "Pass. Don't let it go to your head."},
        {"fail", "Fail. Back to the start."},
        {"drum_hit", "DRUM. That's an instant fail, Iwe."},
        {"curb_touch", "Curb! You mounted the curb. Fail."},
        {"stall", "Stall. Careful with the clutch."},
        {"stall_limit", "Three stalls. You're done. Engine off."},
        {"rollback", "ROLLBACK. Handbrake first, then bite."},
        {"too_many_moves", "Too many movements. That's a fail."},
        {"demerit_low", "Demerit added. Watch it."},
        {"demerit_mid", "You're collecting demerits. Focus."},
        {"demerit_high", "Borderline. One more mistake and you're out."},
        {"blue_paper", "Congratulations. You have passed. Here is your blue paper. Don't lose it."},
    };
}

void DrivingSchoolInstructor::Configure(AudioSource* source) {
    voiceSource = source;
    if (source) source->playOnEnable = false;
}

void DrivingSchoolInstructor::EnsureVoiceSource() {
    if (voiceSource) return;
    Configure(&Object().GetOrAdd<AudioSource>());
    // Set only for a source picked here; one assigned beforehand keeps its own blend.
    voiceSource->spatialBlend = 0;
}

bool DrivingSchoolInstructor::SubtitlesEnabled() const {
    return !useStoryNarratorForCaptions || StoryNarrator::Instance();
}

// The result points into one of the lists, so it is good only until that list changes. The first
// match wins: a lesson's own "good" hides the fallback "good". A null lesson just skips the first
// list.
const InstructorLine* DrivingSchoolInstructor::ResolveLine(const std::string& key,
                                                           const DrivingSchoolLesson* fromLesson) const {
    for (const auto* lines : {fromLesson ? &fromLesson->voiceLines : nullptr, &fallbackLines, &systemLines}) {
        if (!lines) continue;
        const auto found = std::ranges::find(*lines, key, &InstructorLine::key);
        if (found != lines->end()) return &*found;
    }
    return nullptr;
}

void DrivingSchoolInstructor::Say(const std::string& key, const DrivingSchoolLesson* fromLesson) {
    const InstructorLine* line = ResolveLine(key, fromLesson);
    // An unknown key is dropped without a log entry.
    if (!line) return;
    if (!line->audio) Log::Warning("[DrivingSchool] Instructor line has no audio clip.");
    SayCustom(line->subtitle, line->audio);
}

void DrivingSchoolInstructor::SayCustom(const std::string& subtitle, std::shared_ptr<const AudioClip> clip) {
    // Without a clip the voice is left alone: the manager's briefing text, sent right after
    // "intro", does not cut off the intro's audio.
    if (clip) PlayAudio(std::move(clip));
    ShowSubtitle(subtitle);
}

void DrivingSchoolInstructor::PlayAudio(std::shared_ptr<const AudioClip> clip) {
    EnsureVoiceSource();
    voiceSource->Stop();
    voiceSource->clip = std::move(clip);
    // Read again for each clip, so a new voiceVolume takes effect with the next line.
    voiceSource->volume = voiceVolume;
    voiceSource->loop = false;
    voiceSource->Play();
}

void DrivingSchoolInstructor::ShowSubtitle(const std::string& text) {
    if (text.empty()) return;
    // A wanted but absent narrator falls through to the label below.
    if (useStoryNarratorForCaptions && StoryNarrator::Instance()) return StoryNarrator::Instance()->Enqueue(text);
    SetText(legacyCaptionText, text);
    if (legacyCaptionGroup) legacyCaptionGroup->alpha = 1;
}

void DrivingSchoolInstructor::Stop() {
    if (voiceSource) voiceSource->Stop();
    HideSubtitle();
}

void DrivingSchoolInstructor::HideSubtitle() {
    SetText(legacyCaptionText, "");
    if (legacyCaptionGroup) legacyCaptionGroup->alpha = 0;
}

}  // namespace gravlin::DrivingSchool
