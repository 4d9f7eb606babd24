/*
 * Finds pictures by name through text indexes and gets their pixels ready ahead of drawing. The
 * main index is read on first use, while each bundle mounts its own folder and reads the index
 * there. Both add their pictures to one shared list, which `Preload` walks to start decoding and
 * `UnloadUnused` walks to free memory. Worker threads only decode; files are read and results
 * stored on the calling thread.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/picture.h"
#include "engine/base/lines.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "platform/asset_files.h"
#include "platform/platform.h"

namespace ludrel {
namespace {

using Pictures = std::map<std::string, std::shared_ptr<Picture>, std::less<>>;

/// Every picture that has a file, for unpacking ahead and letting go.
std::vector<std::shared_ptr<Picture>> listedPictures;

/// A picture being unpacked ahead. The largest takes longer than a frame, so it is unpacked on a thread of its own.
struct Unpacking {
  // Keeps the picture alive, as `rendition` points into it.
  std::shared_ptr<Picture> picture;
  Rendition* rendition;
  std::future<std::optional<Bitmap>> pixels;
};

constexpr size_t kMostUnpacking = 2;
std::vector<Unpacking> unpacking;

/// Reads the list that the art build writes: a name, a size, an origin and four insets on each line.
Pictures ReadIndex(std::string_view index) {
  Pictures pictures;
  for (const std::string_view line : ContentLines(index)) {
    auto picture = std::make_shared<Picture>();
    std::istringstream fields{std::string(line)};
    Insets& slices = picture->slices;
    fields >> picture->name >> picture->size.x >> picture->size.y >> picture->origin.x >> picture->origin.y >>
        slices.left >> slices.top >> slices.right >> slices.bottom;
    // A line with a missing or malformed field is skipped whole.
    if (!fields) continue;
    listedPictures.push_back(picture);
    // For a name listed twice, the later line wins.
    pictures[picture->name] = picture;
  }
  return pictures;
}

const Pictures& Art() {
  // Built once, on first use; without an index file the map is empty and every lookup misses.
  static const Pictures art = [] {
    Pictures pictures = ReadIndex(Assets::ReadText("art/index.txt").value_or(""));
    for (const auto& [name, picture] : pictures) {
      picture->standard.path = "art/sd/" + name + ".png";
      picture->fine.path = "art/hd/" + name + ".png";
    }
    return pictures;
  }();
  return art;
}

}  // namespace

Sprite Sprite::Load(std::string_view name) {
  const auto found = Art().find(name);
  if (found == Art().end()) {
    LogMissing("sprite", name);
    return {};
  }
  // Lets `Preload` pick the picture up. `Exists` leaves this alone, so merely asking costs no
  // unpacking.
  found->second->wanted = true;
  return Sprite(found->second);
}

bool Sprite::Exists(std::string_view name) { return Art().contains(name); }

std::optional<std::string> Assets::ReadText(std::string_view path) { return Host().assets->Read(path); }

std::string Assets::Setting(std::string_view key) {
  // Parsed once, with exceptions off: broken text gives a value that is not an object, which the
  // next line turns into the startup error.
  static const auto settings = nlohmann::json::parse(ReadText("settings.json").value_or(""), nullptr, false);
  if (!settings.is_object()) throw StartupError("The file settings.json among the assets is missing or damaged.");
  const auto found = settings.find(key);
  return found != settings.end() && found->is_string() ? found->get<std::string>() : "";
}

// Collects finished jobs first, which frees places for new ones in the same call.
bool Assets::Preload() {
  std::erase_if(unpacking, [](Unpacking& job) {
    // A wait of zero only polls, so the frame is not held up.
    if (job.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // The game may have needed it meanwhile, and unpacked it itself.
    std::optional<Bitmap> pixels = job.pixels.get();
    // The result is dropped if the pixels are already there, or if the screen now calls for the
    // other rendition.
    if (job.rendition->pixels.rgba.empty() && &job.picture->Current() == job.rendition) {
      job.rendition->Take(std::move(pixels));
    }
    return true;
  });
  for (const auto& picture : listedPictures) {
    if (unpacking.size() >= kMostUnpacking) break;
    Rendition& rendition = picture->Current();
    // Skips pictures that nobody asked for, that have pixels, or that are already being unpacked.
    if (!picture->wanted || !rendition.pixels.rgba.empty() ||
        std::ranges::any_of(unpacking, [&](const Unpacking& job) { return job.rendition == &rendition; })) {
      continue;
    }
    std::optional<std::string> file = Host().assets->Read(rendition.path);
    if (!file) {
      rendition.Take(std::nullopt);
      continue;
    }
    // The task owns the file's bytes, as it outlives this call.
    auto pixels = std::async(std::launch::async, [codec = Host().images, file = std::move(*file)] {
      return Rendition::Unpack(*codec, file);
    });
    unpacking.push_back({picture, &rendition, std::move(pixels)});
  }
  return !unpacking.empty();
}

// Futures from `std::async` wait for their task when destroyed, so clearing the list blocks until
// the threads are done.
void Assets::StopPreloading() { unpacking.clear(); }

void Assets::UnloadUnused() {
  // Pictures made by `FromBitmap` are not in this list, so their pixels, which no file could
  // restore, are kept.
  for (const auto& picture : listedPictures) {
    (&picture->Current() == &picture->fine ? picture->standard : picture->fine).pixels = {};
  }
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string_view name) {
  const std::string folder = fmt::format("opened/{}", name);
  const auto index = Host().assets->Mount(fmt::format("bundles/{}", name), folder)
                         ? Assets::ReadText(folder + "/index.txt")
                         : std::nullopt;
  if (!index) {
    LogMissing("bundle", name);
    return nullptr;
  }
  auto bundle = std::make_shared<AssetBundle>();
  for (const auto& [pictureName, picture] : ReadIndex(*index)) {
    // With no path for `fine`, `Current` gives `standard` on every screen.
    picture->standard.path = fmt::format("{}/{}.png", folder, pictureName);
    picture->wanted = true;
    // `names_` and `sprites_` grow together; `Load` uses the position in one as the index into the
    // other.
    bundle->names_.push_back(pictureName + ".png");
    bundle->sprites_.emplace_back(picture);
  }
  return bundle;
}

Sprite AssetBundle::Load(std::string_view assetName) const {
  const auto found = std::ranges::find(names_, assetName);
  if (found != names_.end()) return sprites_[found - names_.begin()];
  LogMissing("sprite", assetName);
  return {};
}

// The bundle is opened right here, and only its handing over waits: begun in frame 100, it is done
// from frame 101.
BundleLoad::BundleLoad(std::string_view name) : bundle_(AssetBundle::Open(name)), frame_(Time::FrameCount()) {}

bool BundleLoad::Done() const { return Time::FrameCount() > frame_; }

}  // namespace ludrel
