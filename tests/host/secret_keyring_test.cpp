/*
 * Checks that a secret can be replaced, read by a later object and removed, that data folders do
 * not see each other's, and that a read still answers without a keyring. Reads answer through a
 * callback, so ReadToken pumps until it has run. The environment must point at the wanted bus
 * before a SecretKeyring is made.
 */
#include "host/system/secret_keyring.h"

#include <gmock/gmock.h>

#include <thread>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace ludrel {
namespace {

// The outer optional tells "no answer yet" from the inner "no such secret"; with one level, a
// missing secret would keep the loop going for ever.
std::optional<std::string> ReadToken(SecretKeyring&& keyring) {
  std::optional<std::optional<std::string>> answer;
  keyring.Read("token", [&answer](const auto& secret) { answer.emplace(secret); });
  for (; !answer; keyring.Pump()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return *answer;
}

TEST(SecretKeyring, KeepsEachDataFoldersSecretInARealKeyring) {
  // A session bus and an unlocked keyring of the test's own, which end with their input.
  constexpr char kSession[] = R"(
    printf password | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null &
    until dbus-send --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetNameOwner \
      string:org.freedesktop.secrets >/dev/null 2>&1; do kill -0 $! || exit; sleep 0.1; done
    echo "$DBUS_SESSION_BUS_ADDRESS"; cat; kill $!)";
  const TempFolder home;
  // Set before the session starts, so that its daemon keeps its files here and not in the user's
  // home.
  for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) setenv(name, home.Path().c_str(), 1);
  ChildProcess session("/usr/bin/dbus-run-session", {"--", "sh", "-c", kSession});
  // The script prints the address only once the keyring is on the bus, so this read also waits for
  // it.
  const std::string address = session.ReadLine();
  ASSERT_THAT(address, testing::StartsWith("unix:"));
  setenv("DBUS_SESSION_BUS_ADDRESS", address.substr(0, address.find('\n')).c_str(), 1);

  SecretKeyring first("/saves/a");
  first.Write("token", "stale");
  first.Write("token", "secret");
  EXPECT_EQ(ReadToken(std::move(first)), "secret");
  // A new object has nothing in memory, so the secret must come from the keyring.
  EXPECT_EQ(ReadToken(SecretKeyring("/saves/a")), "secret");
  EXPECT_EQ(ReadToken(SecretKeyring("/saves/b")), std::nullopt);
  SecretKeyring last("/saves/a");
  last.Remove("token");
  EXPECT_EQ(ReadToken(std::move(last)), std::nullopt);
  session.Finish();
}

TEST(SecretKeyring, FindsNothingWhereThereIsNoKeyring) {
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
  SecretKeyring keyring("/saves/a");
  keyring.Write("token", "secret");
  EXPECT_EQ(ReadToken(std::move(keyring)), std::nullopt);
}

}  // namespace
}  // namespace ludrel
