#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Tarvo needs.
# Idempotent: packages already present are left as they are.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git clang-format lld
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev-tools libqt6svg6-dev
  qt6-multimedia-dev libqt6charts6-dev libqt6opengl6-dev libgl-dev libxkbcommon-dev libqscintilla2-qt6-dev qt6-webengine-dev
  zlib1g-dev libzip-dev libarchive-dev libcurl4-openssl-dev libgif-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libsdl2-dev libwmf-dev libemf2svg-dev ffmpeg
  xvfb xauth x11-utils xdotool libxtst-dev poppler-utils fonts-liberation fonts-dejavu-core
  python3 zip unzip imagemagick lua5.4 gambas3-scripter p7zip-full
  povray qt6-tools-dev python3-pyftpdlib python3-pil unrtf libxml2-utils w3c-sgml-lib python3-openssl openssl iputils-ping xdg-utils cups-client python3-tk
  xclip
  libmpg123-dev libmp3lame-dev libespeak-ng-dev sox lame mpg123 pulseaudio pulseaudio-utils
)
# stress-ng loads every core for the suite's run under load (scripts/test.sh --stress).
packages+=(stress-ng)
# CD and DVD drives (libcdio) and the mixer (ALSA); the mixer's test drives a
# private PulseAudio server through ALSA's pulse plugin.
packages+=(libcdio-dev libasound2-dev libasound2-plugins pulseaudio pulseaudio-utils)
# The pictures of the desk's icons, looked up by their standard names.
packages+=(adwaita-icon-theme)
# The image editor reads and writes JPEG files through libjpeg-turbo itself.
packages+=(libjpeg62-turbo-dev)
# The web editor's pages are checked against HTML 4.01 by tidy.
packages+=(tidy)
# ePub files are checked by epubcheck; the ePub benchmark's peer is pandoc.
packages+=(epubcheck default-jre-headless pandoc)
# Scanners and cameras (SANE, with its test backend); the printing benchmark's peer.
packages+=(libsane-dev sane-utils python3-reportlab)
# FTP profiles keep their passwords in the Secret Service; its tests run a
# private keyring on a private session bus of their own (no X autolaunch
# of a bus for every client).
packages+=(libsecret-1-dev gnome-keyring dbus-daemon)

# Qt's own dialogs (printing, files, the overwrite question) in French.
packages+=(qt6-translations-l10n)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
