#!/bin/sh
# with-pulse.sh CMD... : runs CMD with a private PulseAudio null sink, so speech and media really play.
set -e
export XDG_RUNTIME_DIR="$(mktemp -d)"; chmod 700 "$XDG_RUNTIME_DIR"
export HOME="${HOME:-/root}"
pulseaudio --daemonize=no --exit-idle-time=-1 -n \
  --load="module-null-sink sink_name=nullsink" --load=module-native-protocol-unix \
  --log-level=error >"$XDG_RUNTIME_DIR/pulse.log" 2>&1 &
PA=$!
i=0; until pactl info >/dev/null 2>&1; do i=$((i+1)); [ $i -gt 50 ] && { cat "$XDG_RUNTIME_DIR/pulse.log"; exit 1; }; sleep 0.1; done
set +e; "$@"; rc=$?
kill $PA; wait $PA 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"; exit $rc
