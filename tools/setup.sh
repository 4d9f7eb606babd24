# Shared by ./play and ./check, which source it from the project's root.

# Installs those of the named sections' Debian packages that this machine lacks.
install_packages() {
  local wanted missing=() package as_root=()
  wanted=$(awk -v sections=" $* " '/^#|^$/ { next } /^\[/ { on = index(sections, " " substr($0, 2, length - 2) " "); next } on' \
    tools/packages.txt)
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so nothing is installed for you; see tools/packages.txt for what is needed." >&2
    return
  fi
  for package in $wanted; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  echo "Installing: ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Configures build/PRESET if need be; further arguments go to CMake.
configure() {
  local preset=$1 output
  shift
  output=$(cmake --preset "$preset" "$@" 2>&1) || {
    echo "$output" >&2
    return 1
  }
}
