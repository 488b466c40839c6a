#pragma once

#include "content/sounds/synth/signal.h"

namespace gravlin::synth {

/// A loop of hundreds of people talking among themselves.
Channels CalmCrowd();

/// A loop of the same people on their feet: shouts, applause, whistles and ululation.
Channels HypeCrowd();

/// One roar that swells and dies away.
Channels CrowdCheer();

}  // namespace gravlin::synth
