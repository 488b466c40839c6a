#pragma once

namespace gravlin {

/// A tyre's force over its load, by slip (sliding speed over rolling speed): straight lines from nothing through
/// three points, level beyond the last.
struct FrictionCurve {
    struct Point {
        float slip = 0;
        float grip = 0;
    };

    Point bite{0.1f, 1.1f};       ///< where the tyre stops feeling rigid
    Point extremum{0.45f, 1.4f};  ///< the most that it can give
    Point asymptote{0.8f, 1.0f};  ///< sliding freely
    float stiffness = 1;          ///< scales the whole curve
};

}  // namespace gravlin
