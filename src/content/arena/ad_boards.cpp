/*
 * Puts up the arena's ad boards. Each pose gets a stand with a frame and, just before it, a
 * clickable face that starts out with a painted poster. The renderers of the faces are gathered on
 * the way and handed to an ad manager, created once the boards stand.
 */
#include "content/arena/arena_pieces.h"
#include "content/arena/arena_plan.h"
#include "content/kit/kit.h"
#include "game_state/theme/look.h"
#include "platform/physics/collider.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/ui/text/text_image.h"
#include "platform_client/ads/tavrimo_ad_click_event.h"
#include "platform_client/ads/tavrimo_ad_manager.h"

namespace gravlin::arena {
namespace {

using TavrimoAds::TavrimoAdManager;

constexpr float kFrameDepth = 0.5f;  ///< m
constexpr float kFrameRim = 0.3f;    ///< m of frame round the picture

/// What a board shows until the first ad arrives, and where none ever does.
std::shared_ptr<Texture> OwnPoster() {
    return Resources::LoadOrMake<Texture>("Textures/ArenaPoster", [] {
        constexpr int kWidth = 1024, kHeight = 320;
        Image poster(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // Diagonal bands 18 pixels wide, repeating every 120, right of x = 700. In the top
                // row the first covers x = 720 to 737, and each row below shifts it one pixel
                // left.
                const bool stripe = (x + y) % 120 < 18 && x > 700;
                poster.At(x, y) = Color32(stripe ? theme::kAccent : theme::kInk.Shaded(1.6f));
            }
        PaintText(poster, "GRAVLIN", {{60, 30}, {kWidth - 60, 210}}, {.font = Font::Display, .size = 160}, kWhite,
                  {0, 0.5f});
        PaintText(poster, "SPIN IT. OWN THE PITCH.", {{68, 210}, {kWidth - 60, 280}}, {.font = Font::Bold, .size = 42},
                  theme::kAccentLight, {0, 0.5f});
        return MakeTexture(std::move(poster), {.repeat = false});
    });
}

/// Two steel legs and a box behind the picture, for a board `size` wide and high whose centre is `height` up.
kit::Model Frame(Vec2 size, float height) {
    // Size and height are captured by value, because the builder runs after this function has
    // returned.
    return [=](MeshBuilder& mesh) {
        // The origin is the centre of the board, so the legs run from the ground up to its lower
        // edge: a board 2 high with its centre at 3 gets legs of 2, centred at y = -2.
        const float legHeight = height - size.y / 2;
        mesh.Paint(palette::kSteel);
        for (const float side : {-0.3f, 0.3f})
            mesh.At({side * size.x, -height + legHeight / 2, -kFrameDepth}).Box({0.35f, legHeight, 0.35f});
        // Half the depth plus 0.02 puts the front of the box at z = -0.02, behind the picture, so
        // the two surfaces do not coincide.
        mesh.Paint(palette::kCharcoal)
            .At({0, 0, -kFrameDepth / 2 - 0.02f})
            .Box({size.x + 2 * kFrameRim, size.y + 2 * kFrameRim, kFrameDepth}, 0.06f);
    };
}

kit::Model Face(Vec2 size) {
    return [=](MeshBuilder& mesh) {
        const Vec2 half = size / 2.0f;
        // The corners run up the +x side and down the -x side; their order settles which way the
        // picture faces.
        mesh.Quad({half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}, {-half.x, -half.y, 0});
    };
}

}  // namespace

void AddAdBoards(SceneObject& arena) {
    std::vector<Ref<MeshRenderer>> faces;
    for (const Board& board : AdBoardPoses()) {
        // Names count the faces gathered so far, so the first board is AdBoard_1.
        SceneObject& stand =
            arena.AddChild(fmt::format("AdBoard_{}", faces.size() + 1), board.pose.position, board.pose.rotation);
        kit::Show(stand, fmt::format("Arena/AdFrame/{}x{}", board.size.x, board.size.y),
                  Frame(board.size, board.pose.position.y));
        // Lit from within, so that it still reads after dusk.
        const auto screen = MakeMaterial({.name = "AdBoard", .texture = OwnPoster(), .glow = 0.35f, .nightGlow = 0.6f});
        SceneObject& face = kit::Place(stand, "AdSurface", "", Face(board.size), screen, {{0, 0, 0.01f}, {}});
        face.Add<BoxCollider>().size = {board.size.x, board.size.y, 0.05f};
        face.Add<TavrimoAds::TavrimoAdClickEvent>();
        // A face without a renderer is left out, so the manager's list holds only faces that have
        // one.
        if (MeshRenderer* renderer = face.Get<MeshRenderer>()) faces.emplace_back(renderer);
    }
    // The list is complete by now and is moved, so it must not be used after this line.
    Scene::CreateWith<TavrimoAdManager>("TavrimoAdManager").inGameBillboards = std::move(faces);
}

}  // namespace gravlin::arena
