/*
 * Draws small scenes and checks single pixels of the frame that is read back. The first fixture
 * works off screen at 64 by 64, with helpers that place a camera and flat slabs and one that runs
 * a frame, draws it and returns the pixels. From a height of 10 with a 90 degree field of view the
 * ground spans 20 units, so a pixel is 0.3125 units wide there and pixel (32, 32) lies at the
 * origin. The second fixture reuses the scene helpers but makes a context and a Graphics of its
 * own for each picture, to compare a window with an off-screen frame.
 */
#include "platform/render/graphics.h"

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/overlay.h"
#include "platform/render/quality.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/os/offscreen_context.h"
#include "platform/os/window.h"
#include "support/engine_test.h"
#include "support/virtual_display.h"

namespace gravlin {
namespace {

constexpr int kSide = 64;
constexpr Color32 kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255);

/// A camera 10 m over the origin that looks straight down, with +z at the top of its picture.
class GraphicsTest : public EngineTest {
protected:
    explicit GraphicsTest(EngineOptions options = {.mode = EngineMode::Offscreen, .width = kSide, .height = kSide})
        : EngineTest(std::move(options)) {}

    static Camera& AddCamera() {
        Camera& camera = Scene::Create("Camera", {0, 10, 0}, FromEuler(90, 0, 0)).Add<Camera>();
        camera.fieldOfView = 90;
        camera.background = kBlue;
        return camera;
    }

    /// Two squares, one over the other, so that it has the height to cast a shadow.
    static MeshRenderer& AddSlab(Vec3 position, float halfSide, const Material& material) {
        // Reaches 1 to each side of its centre, so scaling by halfSide gives the wanted size; v
        // grows with z, which puts the top of a texture towards the top of the picture.
        Mesh square;
        square.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
        square.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        square.indices = {0, 1, 2, 0, 2, 3};
        const Vec3 scale(halfSide, 1, halfSide);
        const Mesh::Placed layers[] = {{&square, ComposeMatrix({}, {}, scale)},
                                       {&square, ComposeMatrix(kUp * -0.5f, {}, scale)}};
        MeshRenderer& renderer = Scene::Create("Slab", position).Add<MeshRenderer>();
        renderer.mesh = std::make_shared<Mesh>(Mesh::Combine(layers));
        renderer.materials = {MakeMaterial(material)};
        return renderer;
    }

    static std::shared_ptr<Texture> RedOverGreen() {
        Image image(1, 2, kRed);
        image.At(0, 1) = kGreen;
        // Without smoothing or mipmaps the two texels do not mix, so a pixel sampled well inside
        // either half is pure red or pure green.
        return MakeTexture(image, {.smooth = false, .mipmaps = false});
    }

    Image Shot() {
        // The scene is advanced before it is drawn, so objects and settings changed since the last
        // shot take part in this one.
        RunFrames();
        Draw();
        EXPECT_FALSE(log.Has("[Graphics]"));
        return Graphics::Current()->ReadFrame();
    }
};

TEST_F(GraphicsTest, ShadowsAndLampsFallInTheRightPlaceAtEveryQuality) {
    AddCamera();
    AddSlab({}, 20, {.color = {0.6f, 0.6f, 0.6f}});
    AddSlab({0, 5, 0}, 1, {.gloss = 0.9f});
    Scene::Create("Sun", {}, FromEuler(45, 90, 0)).Add<Light>().type = LightType::Sun;
    Light& lamp = Scene::Create("Lamp", {0, 1, 6}).Add<Light>();
    lamp.color = kRed;
    lamp.range = 3;

    for (int level = 0; level < Quality::kLevelCount; ++level) {
        Quality::SetLevel(level);
        const Image picture = Shot();
        // The sun shines down at 45 degrees towards +x, so the slab 5 up throws its shadow about 5
        // units to the right: pixel 47 is x = 4.7. Pixel 16 is x = -5, in the open, and row 13 is
        // z = 5.9, under the lamp at z = 6.
        const Color32 sunlit = picture.At(16, 32), shadowed = picture.At(47, 32), lamplit = picture.At(32, 13);
        if (Quality::Settings().shadowTaps > 0) {
            EXPECT_LT(shadowed.r, sunlit.r * 0.7f) << level;
        } else {
            EXPECT_NEAR(shadowed.r, sunlit.r, 2) << level << " casts no shadows";
        }
        EXPECT_GT(lamplit.r, sunlit.r + 25) << level;
        // The lamp is pure red, so it may lift the red channel but must leave green as the sun
        // alone makes it; the sunlit pixel is outside the lamp's range of 3.
        EXPECT_NEAR(lamplit.g, sunlit.g, 4) << level;
    }
}

TEST_F(GraphicsTest, EdgesAreSmoothedWhereTheQualityAsksForItAndNowhereElse) {
    constexpr int kMedium = 1, kCustom = 4;  // the second draws one sample a pixel at full size
    AddCamera();
    // Turned by 20 degrees so that its edges cut across pixels instead of running along their
    // borders.
    AddSlab({}, 5, {.color = kRed, .shader = Shader::kUnlit}).Object().SetPose({{}, FromEuler(0, 20, 0)});
    const auto inBetween = [](const Image& picture) {
        int count = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) count += picture.At(x, y).r > 25 && picture.At(x, y).r < 230;
        return count;
    };

    Quality::SetLevel(kCustom);
    const Image hard = Shot();
    EXPECT_EQ(inBetween(hard), 0) << "nothing smoothed";

    Quality::SetLevel(kMedium);
    const Image smooth = Shot();
    // Each side is 10 units or about 32 pixels long, some 128 in total, so 40 leaves a wide
    // margin.
    EXPECT_GT(inBetween(smooth), 40) << "all four sides of the square are blended";
    EXPECT_EQ(smooth.At(32, 32), hard.At(32, 32)) << "the flat inside stays as it was";
}

TEST_F(GraphicsTest, CamerasShareTheScreenByViewportAndDepth) {
    Camera& inset = AddCamera();
    inset.depth = 1;
    inset.viewport = {0.5f, 0, 0.5f, 0.5f};
    // This camera sees no layer at all, so its quarter of the screen can show nothing but its own
    // background.
    inset.cullingMask = 0;
    AddCamera();
    AddSlab({}, 20, {.color = kGreen, .shader = Shader::kUnlit});
    AddSlab({}, 3, {.color = kRed, .blend = Blend::Alpha, .decalLayer = 1, .shader = Shader::kUnlit});

    const Image picture = Shot();
    // Viewports count from the bottom and pixel rows from the top, so the inset covers the lower
    // right quarter, where this pixel lies; the next one is in the upper right, left to the
    // full-size camera.
    EXPECT_EQ(picture.At(60, 60), kBlue);
    EXPECT_GT(picture.At(60, 4).g, 250);
    EXPECT_GT(picture.At(28, 28).r, 250) << "a decal wins over the surface that it lies in";
}

TEST_F(GraphicsTest, ARenderTextureIsDrawnOnlyWhenUsedAndStaysTheRightWayUp) {
    const auto texture = AddCamera().target = std::make_shared<RenderTexture>(16, 16);
    AddSlab({}, 10, {.texture = RedOverGreen(), .shader = Shader::kUnlit});
    Shot();
    // Nothing on the screen shows the texture, so its camera costs no view in this frame; reading
    // its pixels below counts as a use and still yields the picture.
    EXPECT_EQ(Graphics::Current()->Stats().views, 0);
    EXPECT_GT(texture->ReadPixels()->At(8, 2).r, 250);

    OverlayList overlay;
    // Cuts off the rows from 48 down, which no camera fills either, so row 56 has to stay black.
    overlay.SetClip(PixelRect{0, 0, kSide, 48});
    overlay.AddRect({0, 0}, {kSide, kSide}, kWhite, texture);
    RunFrames();
    Graphics::Current()->DrawFrame(overlay);
    const Image picture = Graphics::Current()->ReadFrame();
    // The one view is that of the texture's camera, drawn because the overlay now uses the
    // texture.
    EXPECT_EQ(Graphics::Current()->Stats().views, 1);
    EXPECT_GT(picture.At(32, 8).r, 250);
    EXPECT_GT(picture.At(32, 44).g, 250);
    EXPECT_EQ(picture.At(32, 56), Color32(kBlack));
}

TEST_F(GraphicsTest, AMeshOutlivesItsContextAndABrokenOneIsRefused) {
    AddCamera();
    const auto mesh = AddSlab({}, 20, {}).mesh;
    Shot();
    Restart();
    AddCamera();
    AddSlab({}, 1, {.color = kRed, .shader = Shader::kUnlit}).mesh = mesh;
    // Pixel (4, 4) is about 8.8 units out from the centre on both axes, far beyond the new slab's
    // own half side of 1, so red here means that the old large mesh was drawn in the new context.
    EXPECT_GT(Shot().At(4, 4).r, 250);

    // The mesh has 8 vertices, four in each of its two layers, so index 1000 points at none of
    // them.
    mesh->indices[0] = 1000;
    mesh->Changed();
    Draw();
    // A second draw of the same broken mesh must not add a second message.
    Draw();
    EXPECT_EQ(log.Count("indices out of range"), 1);
}

/// A window draws its frame straight into its own framebuffer where it can, which must not change the picture.
class WindowTest : public GraphicsTest {
protected:
    static constexpr int kWidth = 640, kHeight = 360;  ///< the smallest window

    WindowTest() : GraphicsTest({.width = kWidth, .height = kHeight}) {}

    /// The frame as a window of this size, or a picture off screen, has it.
    template <class Context>
    Image Picture(Graphics::Output output, const OverlayList& overlay) {
        Context context = MakeContext<Context>();
        // Made after the context and, as locals are destroyed in reverse order, gone before it.
        Graphics graphics(output);
        graphics.DrawFrame(overlay);
        EXPECT_FALSE(log.Has("[Graphics]"));
        return graphics.ReadFrame();
    }

    template <class Context>
    static Context MakeContext() {
        // Both branches return a temporary, which is built straight in the caller's variable, so a
        // context need not be copyable or movable.
        if constexpr (std::is_same_v<Context, Window>) {
            return Window("Gravlin", kWidth, kHeight);
        } else {
            return Context();
        }
    }
};

TEST_F(WindowTest, AWindowShowsTheSamePictureAsAFrameDrawnOffScreenAtEveryQuality) {
    // Comes first so that it is there before the first window opens and outlasts the last one.
    const VirtualDisplay display(kWidth, kHeight);
    AddCamera();
    AddSlab({}, 20, {.color = {0.6f, 0.6f, 0.6f}});
    AddSlab({0, 5, 0}, 1, {.gloss = 0.9f});
    Scene::Create("Sun", {}, FromEuler(45, 90, 0)).Add<Light>().type = LightType::Sun;
    OverlayList overlay;
    overlay.AddRect({40, 40}, {300, 200}, Color32(20, 20, 30, 160));
    // The scene is advanced once and not again inside the loop, so both pictures of a level show
    // the same moment.
    RunFrames();

    for (int level = 0; level < Quality::kLevelCount; ++level) {
        Quality::SetLevel(level);
        const Image offScreen = Picture<OffscreenContext>(Graphics::Output::Offscreen, overlay);
        const Image shown = Picture<Window>(Graphics::Output::Window, overlay);
        // These have to stop the test, because the loops below read both pictures with the size of
        // one.
        ASSERT_EQ(shown.width, offScreen.width);
        ASSERT_EQ(shown.height, offScreen.height);
        int differing = 0;
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                const Color32 a = shown.At(x, y), b = offScreen.At(x, y);
                // Counts a pixel once if a channel is off by more than 1, which leaves room for
                // rounding: (20, 20, 30) and (21, 20, 29) pass as equal.
                differing += std::abs(a.r - b.r) > 1 || std::abs(a.g - b.g) > 1 || std::abs(a.b - b.b) > 1;
            }
        }
        EXPECT_EQ(differing, 0) << "at level " << level;
    }
}

}  // namespace
}  // namespace gravlin
