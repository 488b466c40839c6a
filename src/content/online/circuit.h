#pragma once

namespace gravlin {

/// A checkpoint across each gate of the circuit, and a referee who ranks the drivers by their time round it.
void AddOnlineCircuit();

}  // namespace gravlin
