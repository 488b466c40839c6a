#pragma once

#include "content/sounds/synth/signal.h"

namespace gravlin::synth {

/// Plays one note of `hertz`, held for `seconds`; struck instruments ring on for as long as they like.
using Instrument = Signal (*)(float hertz, float seconds);

Signal Mbira(float hertz, float seconds);
Signal Marimba(float hertz, float seconds);
Signal Guitar(float hertz, float seconds);
Signal Horn(float hertz, float seconds);
Signal Pad(float hertz, float seconds);
Signal Bass(float hertz, float seconds);
Signal LogDrum(float hertz, float seconds);

Signal Kick();
Signal Snare();
Signal Clap(uint32_t seed = 1);
Signal Hat(float ringSeconds);
Signal Hosho();  ///< the gourd shaker
Signal Conga(float hertz);

/// The start light's tone.
Signal Beep(float hertz, float seconds);

}  // namespace gravlin::synth
