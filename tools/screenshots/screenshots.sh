#!/usr/bin/env bash
# Makes the screenshots in docs/ from the programs themselves (no screen needed).
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/deps.sh
need_packages run
[ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
cmake --build --preset release --target kalkulin_screenshots
QT_QPA_PLATFORM=offscreen build/release/tools/screenshots/kalkulin_screenshots docs
ls docs/*.png
