#!/usr/bin/env bash
# Sets everything up (packages, Firebird server on localhost, build) and runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
bash scripts/setup-packages.sh
bash scripts/firebird-server.sh start
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# shellcheck disable=SC1091
source build/firebird-server.env 2>/dev/null || true
cd build
# Many tests wait on the disk (commits synced to it) or on the Firebird server: two more than
# the cores keeps the processors busy.
ctest --output-on-failure -j"$(( $(nproc) + 2 ))"
