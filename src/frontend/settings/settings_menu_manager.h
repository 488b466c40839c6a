#pragma once

#include "platform/input/key.h"
#include "platform/scene/singleton.h"

namespace gravlin {

class Label;
class SettingsRows;

/// The settings window of a scene, with the gear that opens it. It builds its own widgets.
class SettingsMenuManager : public Component, public Singleton<SettingsMenuManager> {
public:
    bool createLauncherButton = true;
    Key hotkey = Key::Escape;  ///< the gamepad's Start goes with it; `None` turns both off
    bool pauseWhenOpen = true;
    float defaultMasterVolume = 1;

    void Open();
    void Close();
    void Toggle() { isOpen ? Close() : Open(); }
    bool IsOpen() const { return isOpen; }

    /// "Graphics", "Crowd", "Audio" or "System"; anything else is ignored.
    void ShowCategory(std::string id);
    void ApplyAll();
    void ResetAll();

private:
    struct Category {
        std::string id;
        void (SettingsMenuManager::*build)(SettingsRows&);
        Ref<SceneObject> button;
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    float MasterVolume() const;
    static void SetMasterVolume(float volume);
    void ApplyPersistedMasterVolume() const;

    // settings_window.cpp
    void BuildMenu();
    void CreateLauncherButton();
    void BuildGraphicsCategory(SettingsRows& rows);
    void BuildCrowdCategory(SettingsRows& rows);
    void BuildAudioCategory(SettingsRows& rows);
    void BuildSystemCategory(SettingsRows& rows);

    Ref<SceneObject> menuCanvas;
    Ref<SceneObject> root;
    Ref<SceneObject> detailContent;
    Ref<Label> detailTitle;
    std::vector<Category> categories;
    std::string activeCategory = "Graphics";
    float previousTimeScale = 1;
    bool isOpen = false;
};

}  // namespace gravlin
