# Sourced by the start-up benchmarks: a virtual 1920 x 1080 display with a
# window manager, as DISPLAY, ended when the calling script exits.
# Needs: xvfb, openbox.
n=$((200 + RANDOM % 300)); while [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
Xvfb :$n -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
export DISPLAY=:$n
openbox >/dev/null 2>&1 & wm=$!
sleep 0.5
trap 'kill $wm $xvfb 2>/dev/null' EXIT
