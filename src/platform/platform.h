#pragma once

namespace ludrel {

class Ads;
class Analytics;
class AssetFiles;
class Audio;
class Backend;
class Clock;
class Device;
class Files;
class Fonts;
class Games;
class Graphics;
class Http;
class ImageCodec;
class Keyring;
class Notifications;
class Preferences;
class Rating;
class Social;
class Store;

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
  Keyring* keyring = nullptr;

  // The outside services.
  Http* http = nullptr;
  Ads* ads = nullptr;
  Store* store = nullptr;
  Backend* backend = nullptr;
  Games* games = nullptr;
  Social* social = nullptr;
  Analytics* analytics = nullptr;
  Notifications* notifications = nullptr;
  Rating* rating = nullptr;
};

/// The platform of this process.
inline Platform& Host() {
  static Platform platform;
  return platform;
}

}  // namespace ludrel
