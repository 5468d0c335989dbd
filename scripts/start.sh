#!/usr/bin/env bash
# Installs, builds, creates the databases in the program folder when they are
# missing, and starts the application.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
./build/bin/orvane-setup
exec ./build/bin/orvane
