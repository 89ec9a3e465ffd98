#!/usr/bin/env bash
# Installs what is missing, builds and starts Kalvora Daily.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-deps.sh
bash tools/build.sh
exec ./build/bin/kalvora-daily "$@"
