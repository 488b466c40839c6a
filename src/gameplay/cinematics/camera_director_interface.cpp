// The director's side of the screen: the recording preview, and hiding everything for a clean shot.

#include "gameplay/cinematics/camera_director.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/picture.h"
#include "platform/ui/ui_rect.h"

namespace gravlin {
namespace {

constexpr int kPreviewSortOrder = 1000;
constexpr Color kOnAirRed = Color::Hex(0xF0322A);

}  // namespace

// Builds the preview picture only when the scene has not supplied one, and in either case brings
// it up to date.
void CameraDirector::EnsurePreview() {
    if (!previewImage) {
        previewCanvas = Scene::CreateWith<Canvas>("CinematicPreviewCanvas");
        previewCanvas->sortOrder = kPreviewSortOrder;
        previewCanvas->Object().Add<UiRect>().Stretch();

        SceneObject& object = previewCanvas->Object().AddChild("ActiveCameraPreview");
        UiRect& rect = object.Add<UiRect>();
        // The preview settings have y running up and UiRect has it running down, so each y is
        // flipped and the two anchors trade places: 0.7 to 1 becomes 0 to 0.3. The default offset
        // of -20 likewise becomes 20 down from the top.
        rect.anchorMin = {previewAnchorMin.x, 1 - previewAnchorMax.y};
        rect.anchorMax = {previewAnchorMax.x, 1 - previewAnchorMin.y};
        rect.pivot = {previewPivot.x, 1 - previewPivot.y};
        rect.offset = {previewPosition.x, -previewPosition.y};
        rect.size = {previewWidth, previewHeight};
        previewImage = object.Add<Picture>();
        previewImage->borderWidth = 3;
        previewImage->borderColor = kOnAirRed;
        previewImage->shadowSize = 14;
    }
    RefreshPreview();
}

void CameraDirector::RefreshPreview() {
    if (!previewImage) return;
    const CinematicCamera* camera = RecordedCamera();
    // The interface may be hidden in the middle of a recording, and the preview then hides with
    // it.
    previewImage->Object().SetActive(recordingModeActive && !captureModeActive && camera);
    if (camera) previewImage->texture = camera->CaptureTexture();
}

void CameraDirector::SetInterfaceHidden(bool hidden) {
    captureModeActive = hidden;
    // What was hidden earlier is shown again even when hiding. The search below notes only enabled
    // canvases, so a second hide in a row would otherwise find none to note and the earlier list
    // would be lost.
    for (Canvas* canvas : std::exchange(hiddenCanvases, {})) {
        if (canvas) canvas->SetEnabled(true);
    }
    if (hidden) {
        for (Canvas* canvas : Scene::FindAll<Canvas>(Inactive::Include)) {
            // A canvas that was already off is not noted, so it stays off when the interface
            // returns.
            if (canvas->IsEnabled()) hiddenCanvases.push_back(canvas);
            canvas->SetEnabled(false);
        }
    }
    RefreshPreview();
}

}  // namespace gravlin
