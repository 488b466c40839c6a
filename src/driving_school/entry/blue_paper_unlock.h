#pragma once

#include "platform/scene/singleton.h"

namespace gravlin::DrivingSchool {

/// Remembers the lessons passed and the certificate, the blue paper.
class BluePaperUnlock : public Component, public Singleton<BluePaperUnlock> {
public:
    static constexpr const char* EarnedKey = "DrivingSchool_BluePaperEarned";
    static constexpr const char* LastLessonKey = "DrivingSchool_LastLessonId";
    static constexpr const char* LessonUnlockedPrefix = "DrivingSchool_LessonUnlocked_";

    bool IsEarned() const { return isEarned; }
    /// The lesson that earned the certificate.
    const std::string& LastLessonId() const { return lastLessonId; }
    /// Whether that lesson has been passed.
    bool IsLessonUnlocked(const std::string& lessonId) const;

    void Load();
    void MarkLessonPassed(const std::string& lessonId);
    void EarnBluePaper(const std::string& sourceLessonId);
    /// Forgets the certificate; the lessons stay passed.
    void ResetAll();

    Event<> OnBluePaperEarned;
    Event<const std::string& /*lessonId*/> OnLessonPassed;

private:
    void OnCreate() override;

    bool isEarned = false;
    std::string lastLessonId;
};

}  // namespace gravlin::DrivingSchool
