#pragma once

namespace gravlin {

/// What one quality level buys.
struct QualitySettings {
    float renderScale;     ///< the 3D picture's size as a share of the screen's; the interface is always sharp
    int samples;           ///< anti-aliasing samples a pixel; without a GPU, more than 1 smooths the edges afterwards
    int shadowMapSize;     ///< texels
    float shadowRadius;    ///< m of ground, ahead of the camera, that gets the sun's shadows
    int shadowTaps;        ///< 1 or 4; with 0 the sun casts no shadows
    int maxLamps;          ///< that shine in one view
    bool lampHighlights;   ///< lamps glint in glossy surfaces
    int puffsPerParticle;  ///< smoke's fullness
    float detailDistance;  ///< scales every renderer's maxDistance and farDistance
    int anisotropy;        ///< 0 also gives up blending between mipmaps
};

struct Quality {
    /// Low, Medium, High, Ultra, Custom (High's picture without anti-aliasing), and one beyond Ultra.
    static constexpr int kLevelCount = 6;

    static int Level();
    /// A level outside the list takes the nearest one.
    static void SetLevel(int level);
    static const QualitySettings& Settings();
};

}  // namespace gravlin
