#pragma once

#include <concepts>
#include <cstdint>

namespace gravlin {

namespace detail {

/// Names one lifetime: a slot and the generation that the slot had while its owner lived.
struct Life {
    uint32_t slot = 0;
    uint32_t generation = 0;

    static constinit inline const uint32_t* generations = nullptr;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
};

[[noreturn]] void EmptyRefUsed();

}  // namespace detail

/// Base of everything that a `Ref` can point at or that can subscribe to an `Event`. Main thread only.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    ~Trackable();

    detail::Life Lifetime() const { return life; }

private:
    detail::Life life;
};

/// A weak handle: it behaves as a pointer that becomes null when its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(decltype(nullptr)) {}
    Ref(T* target) : target(target), life(target ? target->Lifetime() : detail::Life{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return life.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life.IsAlive()) detail::EmptyRefUsed();
        return *target;
    }

private:
    T* target = nullptr;
    detail::Life life;
};

}  // namespace gravlin
