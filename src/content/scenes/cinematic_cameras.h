#pragma once

namespace gravlin {

/// The arena's director, its eight cameras and the clip recorder.
void AddCinematicCameras();

}  // namespace gravlin
