#!/bin/sh
# The planner's tour once more under a real X server: a private Xvfb display of the tests' screen
# size with the openbox window manager, the client on the xcb platform. Window frames, the restore
# size of a maximised window, stay-on-top windows and the hints behave there as on a desktop, which
# the offscreen platform does not show; the import screen's data-type list too, whose drop-down is
# a window of its own there. The screenshots go under screens/tour-x11/.
# Usage: tour_x11.sh TEST_TOOLS
set -eu
programme=$1
for t in Xvfb openbox; do
  command -v "$t" >/dev/null 2>&1 || { echo "$t is missing (xvfb, openbox: scripts/packages.txt, scripts/setup)"; exit 1; }
done
d=$(mktemp -d)
xvfb=""; wm=""
fin() {
  [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$d"
}
trap fin EXIT
# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$d/ecran" >"$d/xvfb.log" 2>&1 &
xvfb=$!
i=0
while [ ! -s "$d/ecran" ]; do
  i=$((i + 1))
  [ $i -lt 100 ] || { echo "Xvfb did not start:"; cat "$d/xvfb.log"; exit 1; }
  sleep 0.1
done
DISPLAY=:$(head -n1 "$d/ecran")
export DISPLAY
openbox --sm-disable >"$d/openbox.log" 2>&1 &
wm=$!
sleep 1
kill -0 "$wm" 2>/dev/null || { echo "openbox did not start:"; cat "$d/openbox.log"; exit 1; }
export QT_QPA_PLATFORM=xcb
"$programme" --gtest_brief=1 '--gtest_filter=TourPlanificateur*:ImportTexte.LaListeDesTypes*'
