#!/usr/bin/env bash
# Prints how well each text of the drill window stands out from the picture behind it:
# the WCAG contrast ratio of its colour against the background pixels behind it, measured
# on the window drawn offscreen (the window test that also holds each text to its minimum).
#   scripts/contrast.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
need_packages test
[ -f build/asan/CMakeCache.txt ] || cmake --preset asan >/dev/null
cmake --build --preset asan --target test_Glowne >/dev/null
status=0
QT_QPA_PLATFORM=offscreen build/asan/tests/kalkulin1/drill/test_Glowne textsStandOutFromTheirBackground \
    >build/asan/contrast.log 2>&1 || status=$?
sed -n 's/^QINFO.*contrast: //p' build/asan/contrast.log
[ "$status" -eq 0 ] && echo "Every text reaches its minimum." || echo "Some text is below its minimum (see above)."
exit "$status"
