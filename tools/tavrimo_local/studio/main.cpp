// Makes one media file for tavrimo-local. The same id always gives the same file.

#include <cstdio>
#include <stdexcept>

#include "platform/storage/files.h"
#include "tavrimo_local/studio/studio.h"

namespace gravlin::TavrimoLocal {
namespace {

constexpr int kPosterWidth = 1024;
// At the advert's aspect of 3.2 this gives a height of 200, an even number, which suits video with
// halved colour resolution.
constexpr int kVideoWidth = 640;
constexpr int kVideoFramesPerSecond = 15;
// At 15 frames a second this is a loop of three seconds.
constexpr int kVideoFrames = 45;

// Tracks, intros and avatars can be made for any id, but posters and videos need a known house ad.
// An unknown kind and an unknown ad end in the same error.
std::string Make(const std::string& kind, const std::string& id) {
    if (kind == "track") return EncodeMp3(ComposeTrack(id));
    if (kind == "intro") return EncodeMp3(RecordIntro(id));
    if (kind == "avatar") return PaintAvatar(id).EncodePng();
    const HouseAd* ad = FindHouseAd(id);
    if (ad && kind == "poster") return PaintAd(*ad, kPosterWidth, 0).EncodePng();
    if (ad && kind == "video")
        return EncodeMp4(kVideoFrames, kVideoFramesPerSecond, std::bind_front(PaintAd, *ad, kVideoWidth));
    throw std::runtime_error("there is no " + kind + " called " + id);
}

}  // namespace
}  // namespace gravlin::TavrimoLocal

int main(int argc, char** argv) try {
    if (argc != 4) throw std::runtime_error("usage: tavrimo-studio track|intro|avatar|poster|video ID FILE");
    // The media is made before Write is called, so a failure to make it leaves the target file
    // untouched.
    const gravlin::Status written = gravlin::Files::Write(argv[3], gravlin::TavrimoLocal::Make(argv[1], argv[2]));
    if (!written) throw std::runtime_error(written.Error());
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "tavrimo-studio: %s\n", error.what());
    return 1;
}
