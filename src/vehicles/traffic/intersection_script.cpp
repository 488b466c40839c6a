/*
 * Passes green round the stop lines with one coroutine at a time. OnFrame starts Cycle only while
 * next is set; Cycle clears it and sets it again after its own red, so its greens do not overlap.
 */
#include "vehicles/traffic/intersection_script.h"

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "vehicles/traffic/stop_script.h"

namespace gravlin {

void IntersectionScript::OnCreate() {
    for (int line = 0; line < std::ssize(stops); ++line) {
        StopScript* script = stops[line] ? stops[line]->Get<StopScript>() : nullptr;
        if (script) script->stop = true;
        // Added even when null, so that scripts and stops share one index.
        scripts.push_back(script);
        SetLamp(line, kRed);
    }
}

void IntersectionScript::OnFrame() {
    if (!next || scripts.empty()) return;
    // Moves on before the first green: three lines from index 0 go 1, 2, 0.
    index = (index + 1) % static_cast<int>(scripts.size());
    StartRoutine(Cycle());
}

Routine IntersectionScript::Cycle() {
    next = false;
    // A copy, so that the line turned red is the one turned green even if index changes during the
    // waits.
    const int line = index;
    SetLamp(line, kGreen);
    if (scripts[line]) scripts[line]->stop = false;
    co_await Seconds(wait);
    while (scripts[line] && scripts[line]->priority > 0) co_await Seconds(0.1);
    SetLamp(line, kRed);
    if (scripts[line]) scripts[line]->stop = true;
    next = true;
}

void IntersectionScript::SetLamp(int line, Color color) const {
    MeshRenderer* lamp = stops[line] ? stops[line]->GetBelow<MeshRenderer>() : nullptr;
    if (!lamp || !lamp->MainMaterial()) return;
    lamp->MainMaterial()->color = color;
    lamp->MainMaterial()->emission = color;
}

}  // namespace gravlin
