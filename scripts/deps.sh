#!/usr/bin/env bash
# Installs the Debian 12 packages Quillmend needs to build and test, when any is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  # the translations: lupdate, lrelease, lconvert and CMake's Qt6LinguistTools (translations/);
  # msgfmt for the command line's catalogs
  qt6-l10n-tools qt6-tools-dev gettext
  libgtest-dev libgmock-dev
  libgmime-3.0-dev libicu-dev libcli11-dev
  clang-format e2fsprogs locales
  clang libclang-rt-14-dev
  # the Debian package and its checks (scripts/package.sh, scripts/check-package.sh)
  scdoc librsvg2-bin file dpkg-dev lintian desktop-file-utils appstream man-db bash-completion zsh
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  # apt's own output only when it fails.
  log=$(mktemp)
  if ! { $SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq \
    --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    exit 1
  fi
  rm -f "$log"
fi
