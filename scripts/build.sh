#!/usr/bin/env bash
# Configures and builds everything into build/ (Ninja, ccache when present).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
if [ ! -f build/build.ninja ]; then
  # TOLM_CMAKE_OPTIONS: more -D options for a first configure (.ci/run sets the CI's).
  # shellcheck disable=SC2086
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${TOLM_CMAKE_OPTIONS:-}
fi
cmake --build build -j"$(nproc)"
