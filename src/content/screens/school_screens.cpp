/*
 * Builds the screen of a lesson on one canvas and wires its parts to a single `DrivingSchoolUI`,
 * which the builders fill in one after another. The instruction line goes to the `CourseMarshal`
 * instead, and the certificate in the result listens to the lesson manager directly. A driver can
 * leave from the briefing by button and from the counters by button, key or gamepad; these routes
 * end in `HandleBackToMenu`.
 */
#include "content/screens/school_screens.h"

#include "driving_school/lessons/course_marshal.h"
#include "driving_school/lessons/driving_school_lesson_manager.h"
#include "driving_school/screens/driving_school_ui.h"
#include "platform/input/input.h"

namespace gravlin {
namespace {

using namespace DrivingSchool;
using theme::Node;

constexpr int kSortOrder = 5;
constexpr float kEdge = 28;

/// While the arrows and the stick are driving they cannot reach a button, so this one has a key of its own.
class LeaveShortcut : public Component {
    void OnFrame() override {
        const auto* gamepad = Input::CurrentGamepad();
        // The gamepad may be absent, so it is tested before use. Raising the button's own event
        // keeps key and click on one path; the component must therefore sit on an object that has
        // a `Button`.
        if (Input::WasPressed(Key::Q) || (gamepad && gamepad->WasPressed(GamepadButton::Select)))
            Object().Get<Button>()->OnClick.Raise();
    }
};

// Turns a bare object into a row. The name grows and so pushes the state to the far end.
void BuildChecklistRow(SceneObject& object) {
    const Node node = Node(object).Across().Gap(theme::kGap).Pad(16, 8).Fill(theme::kTint).Round(8);
    auto& row = object.Add<ChecklistRow>();
    row.background = node;
    row.nameLabel = node.Text("", 24).OneLine().Grow();
    row.stateLabel = node.Text("", 24).Bold();
}

void AddBriefing(Node screen, DrivingSchoolUI& ui) {
    const Node panel = screen.Panel("Briefing").Width(720).Pin(Anchor::Left, {90, -60}).TakesFocus().Entrance();
    ui.lessonPanel = panel;
    panel.Caption("Driving school").Ink(theme::kAccentLight);
    ui.lessonTitle = panel.Heading("");
    ui.lessonBriefing = panel.Text("", 28);
    const Node buttons = panel.Row();
    buttons.Button("Leave").Grow().OnClick(&ui, &DrivingSchoolUI::HandleBackToMenu);
    ui.startButton = buttons.Button("Start").Primary().Grow(2).FocusFirst();
}

void AddChecklist(Node screen, DrivingSchoolUI& ui) {
    const Node plate = screen.Plate("Checklist").Width(470).Pad(18).Gap(10).Pin(Anchor::TopLeft, {kEdge, kEdge});
    plate.Caption("Checklist");
    ui.checklistPanel = plate;
    ui.checklistContent = plate.Column("Rows").Gap(6);
    // A name and a builder rather than a finished row, so that a row can be made for each item
    // when the list is known.
    ui.checklistRowPrefab = {"ChecklistRow", BuildChecklistRow};
}

void AddCounters(Node screen, DrivingSchoolUI& ui, CourseMarshal& marshal) {
    const Node hud = screen.Box("Hud").Stretch();
    ui.hudPanel = hud;
    // The chain ends at the label, so the marshal gets the text and not the plate around it.
    marshal.instructionText =
        hud.Plate("Instruction").Width(800).Pin(Anchor::Top, {0, kEdge}).Text("", 28).Bold().Centered();

    // Offsets count right and down, so the minus sign brings the plate in from the right edge, by
    // the same 28 units that the checklist keeps on the left.
    const Node plate = hud.Plate("Counters").Width(330).Pad(22, 18).Gap(8).Pin(Anchor::TopRight, {-kEdge, 100});
    ui.demeritText = plate.Number("", 32);
    ui.statusFill = plate.Bar();
    ui.stallText = plate.Text("");
    // A lesson counts moves or runs against the clock, never both, so the two share a line.
    const Node limit = plate.Row().Gap(0);
    ui.movementText = limit.Text("");
    ui.timeText = limit.Text("");
    const Node leave = plate.Button("Leave (Q)").Named("Button_Leave").Compact();
    leave.OnClick(&ui, &DrivingSchoolUI::HandleBackToMenu).Object().Add<LeaveShortcut>();
}

void AddResult(Node screen, DrivingSchoolUI& ui, DrivingSchoolLessonManager& manager) {
    constexpr float kInputDelay = 0.5f;  // s; the driver's hands are still on the keys
    const Node window = screen.Modal("Result").Width(860).Gap(24);
    ui.resultPanel = window.Parent().TakesFocus(kInputDelay);
    ui.resultHeadline = window.Heading("", 130).Centered();
    ui.resultSubtext = window.Text("", 28).Centered();

    const Node certificate = window.Well("BluePaper").Fill(Color::Hex(0x1F5FC4)).Pad(30, 22).Centered().Hidden();
    certificate.Heading("🏆 The blue paper is yours", 38);
    // A negative index means there is no lesson to go on to: an index of 2 keeps the certificate
    // hidden, -1 shows it.
    manager.OnLessonPassed.Subscribe(&certificate.Object(), [certificate, &manager] {
        certificate.Object().SetActive(manager.GetNextLessonIndex() < 0);
    });
    // The handler above runs only on a pass, so without this a certificate shown before would
    // still stand in the result of a lesson failed afterwards.
    manager.OnLessonBriefing.Subscribe(&certificate.Object(), [certificate] { certificate.Hidden(); });

    const Node buttons = window.Row();
    ui.nextButton = buttons.Button("Next").Primary().Grow().FocusFirst();
    ui.retryButton = buttons.Button("Retry").Grow();
    ui.backToMenuButton = buttons.Button("Main Menu").Grow();
}

}  // namespace

// `marshal.manager` must be set before the call, since the result screen subscribes to its events
// here.
void AddSchoolScreens(CourseMarshal& marshal) {
    const Node screen = theme::Screen("DrivingSchoolUI", kSortOrder);
    auto& ui = screen.Object().Add<DrivingSchoolUI>();
    ui.manager = marshal.manager;
    AddChecklist(screen, ui);
    AddCounters(screen, ui, marshal);
    AddBriefing(screen, ui);
    AddResult(screen, ui, *marshal.manager);
}

}  // namespace gravlin
