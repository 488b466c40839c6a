#pragma once

#include <functional>
#include <string>

#include "content/sounds/synth/signal.h"
#include "platform/render/image.h"
#include "tavrimo_local/house_ads.h"

namespace gravlin::TavrimoLocal {

// sounds.cpp
synth::Channels ComposeTrack(const std::string& eventId);
/// The announcer, over the arena's loudspeakers.
synth::Channels RecordIntro(const std::string& eventId);

// pictures.cpp
Image PaintAvatar(const std::string& driverId);
/// `phase` runs from 0 to 1 through a video's loop.
Image PaintAd(const HouseAd& ad, int width, float phase);

// encoders.cpp: both give the file's bytes, and throw `std::runtime_error` when FFmpeg lacks the encoder.
std::string EncodeMp3(const synth::Channels& sound);
std::string EncodeMp4(int frameCount, int framesPerSecond, const std::function<Image(float phase)>& paint);

}  // namespace gravlin::TavrimoLocal
