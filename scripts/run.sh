#!/bin/sh
# Installs what is needed, builds Quorvel and starts it.
set -e
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_TESTS=OFF
cmake --build "$here/build" --target quorvel qvtool
"$here/scripts/layout-root.sh"
exec "$here/build/quorvel" "$@"
