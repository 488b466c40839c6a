#pragma once

#include "driving_school/lessons/driving_school_lesson.h"
#include "platform/scene/component.h"

namespace gravlin {
class AudioSource;
class FadeGroup;
class Label;
}  // namespace gravlin

namespace gravlin::DrivingSchool {

/// Speaks lines by key. Each line cuts off the one before it.
class DrivingSchoolInstructor : public Component {
public:
    Ref<AudioSource> voiceSource;  ///< found or added when not set
    float voiceVolume = 1;
    bool useStoryNarratorForCaptions = true;
    Ref<Label> legacyCaptionText;  ///< for when the narrator is not used
    Ref<FadeGroup> legacyCaptionGroup;
    std::vector<InstructorLine> fallbackLines;
    std::vector<InstructorLine> systemLines;

    /// Does nothing when the scene has brought fallback lines of its own.
    void SeedDefaultFallbacks();
    void Configure(AudioSource* source);
    AudioSource* VoiceSource() const { return voiceSource; }
    bool SubtitlesEnabled() const;

    /// The lesson's own lines come first, then the fallback lines, then the system lines.
    const InstructorLine* ResolveLine(const std::string& key, const DrivingSchoolLesson* fromLesson) const;
    void Say(const std::string& key, const DrivingSchoolLesson* fromLesson);
    void SayCustom(const std::string& subtitle, std::shared_ptr<const AudioClip> clip);
    void Stop();
    void HideSubtitle();

private:
    void OnCreate() override { EnsureVoiceSource(); }
    void EnsureVoiceSource();
    void PlayAudio(std::shared_ptr<const AudioClip> clip);
    void ShowSubtitle(const std::string& text);
};

}  // namespace gravlin::DrivingSchool
