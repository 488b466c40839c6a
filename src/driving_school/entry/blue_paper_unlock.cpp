/*
 * Keeps the certificate in memory as a copy of the stored preferences, while passed lessons are
 * read from storage at each query.
 */
#include "driving_school/entry/blue_paper_unlock.h"

#include "platform/storage/preferences.h"

namespace gravlin::DrivingSchool {

void BluePaperUnlock::OnCreate() {
    // Only the instance that claims the singleton reads the preferences.
    if (ClaimPersistentInstance()) Load();
}

void BluePaperUnlock::Load() {
    isEarned = Preferences::GetInt(EarnedKey) == 1;
    lastLessonId = Preferences::GetText(LastLessonKey);
}

bool BluePaperUnlock::IsLessonUnlocked(const std::string& lessonId) const {
    return !lessonId.empty() && Preferences::GetInt(LessonUnlockedPrefix + lessonId) == 1;
}

void BluePaperUnlock::MarkLessonPassed(const std::string& lessonId) {
    if (lessonId.empty()) return;
    Preferences::SetInt(LessonUnlockedPrefix + lessonId, 1);
    Preferences::Save();
    OnLessonPassed.Raise(lessonId);
}

void BluePaperUnlock::EarnBluePaper(const std::string& sourceLessonId) {
    // The first lesson to earn the certificate stays on record; later calls change nothing and
    // raise no event.
    if (isEarned) return;
    Preferences::SetInt(EarnedKey, 1);
    Preferences::SetText(LastLessonKey, sourceLessonId);
    Preferences::Save();
    // Reloading before the event lets listeners already see the certificate as earned.
    Load();
    OnBluePaperEarned.Raise();
}

void BluePaperUnlock::ResetAll() {
    Preferences::Delete(EarnedKey);
    Preferences::Delete(LastLessonKey);
    Preferences::Save();
    Load();
}

}  // namespace gravlin::DrivingSchool
