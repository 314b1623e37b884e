#!/bin/sh
# Installs the Debian packages Quorvel needs to build, run and test.
set -e
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
PKGS="g++ cmake make ninja-build qt6-base-dev qt6-declarative-dev qt6-serialport-dev qt6-multimedia-dev \
 qt6-speech-dev qt6-speech-flite-plugin gstreamer1.0-plugins-base gstreamer1.0-plugins-good pulseaudio \
 fonts-dejavu-core xvfb xauth python3"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends $missing
fi
