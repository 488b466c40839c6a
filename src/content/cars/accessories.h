#pragma once

namespace gravlin {

/// Makes the accessories that every car shares known as resources.
void RegisterAccessories();

}  // namespace gravlin
