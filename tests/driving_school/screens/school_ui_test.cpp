/*
 * Plays two lessons, one timed and one with a demerit limit, and reads what the school's screen
 * writes into its labels and status bar. The screen follows the manager, so the tests act on the
 * manager alone.
 */
#include "driving_school/lessons/driving_school_lesson_manager.h"
#include "driving_school/screens/driving_school_ui.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "support/engine_test.h"

namespace gravlin::DrivingSchool {
namespace {

class SchoolUiTest : public EngineTest {
protected:
    void SetUp() override {
        Scene::Assemble([this] {
            manager = Scene::CreateWith<DrivingSchoolLessonManager>("manager");
            manager->respawnVehicleOnStart = false;
            manager->lessonSet.lessons = {{.lessonId = "timed", .criteria = {{}}, .timeLimitSeconds = 79.5f},
                                          {.lessonId = "untimed", .criteria = {{}}, .maxDemerits = 4}};
            ui = Scene::CreateWith<DrivingSchoolUI>("ui");
            ui->timeText = Scene::CreateWith<Label>("time");
            ui->demeritText = Scene::CreateWith<Label>("demerits");
            ui->resultSubtext = Scene::CreateWith<Label>("result");
            ui->statusFill = Scene::CreateWith<Picture>("fill");
        });
        RunFrames();
    }

    // The index is set before the start, since it chooses the lesson that StartLesson begins.
    void Start(int lesson) {
        manager->SetLessonIndex(lesson);
        manager->StartLesson();
        manager->SkipBriefing();
    }

    Ref<DrivingSchoolLessonManager> manager;
    Ref<DrivingSchoolUI> ui;
};

TEST_F(SchoolUiTest, TheClockCountsFromTheBriefingInMinutesAndSeconds) {
    manager->StartLesson();
    // 79.5 s less 4.05 s leaves 75.45 s, shown as 1:15. The untimed lesson that follows must clear
    // this text, not leave it standing.
    RunFor(4.05);
    EXPECT_EQ(ui->timeText->text, "Time: 1:15");
    Start(1);
    RunFor(0.2);
    EXPECT_EQ(ui->timeText->text, "");
}

TEST_F(SchoolUiTest, TheResultNamesWhatEndedTheAttempt) {
    Start(1);
    // An instant fail adds no demerits, so the result still reads 0 of 4.
    manager->TriggerInstantFail(InstantFailReason::DrumHit, "drum 3");
    EXPECT_EQ(ui->resultSubtext->text, "0/1 criteria. DrumHit Demerits: 0/4.");
    EXPECT_EQ(ui->statusFill->color, (Color{0.85f, 0.2f, 0.2f, 1}));

    // A new attempt has to wipe the red of the failed one. Two demerits of 4 then fill half the
    // bar and turn it amber, and two more spend the budget and end the attempt.
    Start(1);
    EXPECT_EQ(ui->statusFill->color, (Color{0.3f, 0.7f, 0.4f, 1}));
    manager->AddDemerit(2, "curb_touch");
    EXPECT_EQ(ui->demeritText->text, "Demerits: 2/4");
    EXPECT_FLOAT_EQ(ui->statusFill->fillAmount, 0.5f);
    EXPECT_EQ(ui->statusFill->color, (Color{0.9f, 0.7f, 0.2f, 1}));
    manager->AddDemerit(2, "curb_touch");
    EXPECT_EQ(ui->resultSubtext->text, "0/1 criteria. OutOfBounds Demerits: 4/4.");
}

}  // namespace
}  // namespace gravlin::DrivingSchool
