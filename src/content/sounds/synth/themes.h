#pragma once

#include "content/sounds/synth/signal.h"

namespace gravlin::synth {

/// Interlocking mbiras in a rolling twelve-eight, with a marimba tune that the guitar answers.
Channels MenuTheme();

/// Four on the floor, a log-drum bass, quick picked guitar and a horn hook.
Channels DrivingTheme();

}  // namespace gravlin::synth
