#pragma once

#include <bitset>
#include <cstddef>

namespace gravlin {

/// The buttons of one device. A press that ends within its own frame still reads as held for that frame.
template <class Id>
class ButtonSet {
public:
    bool IsHeld(Id id) const { return Test(down, id) || Test(pressed, id); }
    bool WasPressed(Id id) const { return Test(pressed, id); }
    bool WasReleased(Id id) const { return Test(released, id); }

    void Set(Id id, bool isDown) {
        if (!IsKnown(id) || Test(down, id) == isDown) return;
        down[Index(id)] = isDown;
        (isDown ? pressed : released)[Index(id)] = true;
    }

    /// Hides this frame's press from whoever asks later.
    void Consume(Id id) {
        if (IsKnown(id)) pressed[Index(id)] = false;
    }

    void ReleaseAll() {
        released |= down;
        down.reset();
    }

    void BeginFrame() {
        pressed.reset();
        released.reset();
    }

private:
    using Bits = std::bitset<static_cast<std::size_t>(Id::Count)>;

    static std::size_t Index(Id id) { return static_cast<std::size_t>(id); }
    static bool IsKnown(Id id) { return Index(id) < Index(Id::Count); }
    static bool Test(const Bits& bits, Id id) { return IsKnown(id) && bits[Index(id)]; }

    Bits down;
    Bits pressed;
    Bits released;
};

}  // namespace gravlin
