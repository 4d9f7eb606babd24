#pragma once

namespace ludrel {

class AssetFiles;
class Audio;
class Clock;
class Device;
class Files;
class Fonts;
class Graphics;
class ImageCodec;
class Preferences;

/// Everything that lies outside the game, as narrow interfaces. A host fills this in before the first frame and keeps
/// the objects alive until the last.
struct Platform {
  Clock* clock = nullptr;
  Files* files = nullptr;
  Preferences* preferences = nullptr;
  Device* device = nullptr;
  AssetFiles* assets = nullptr;
  Graphics* graphics = nullptr;
  ImageCodec* images = nullptr;
  Fonts* fonts = nullptr;
  Audio* audio = nullptr;
};

/// The platform of this process.
inline Platform& Host() {
  static Platform platform;
  return platform;
}

}  // namespace ludrel
