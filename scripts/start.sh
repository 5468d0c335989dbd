#!/usr/bin/env bash
# Installs, builds the program and its tools, creates the databases in the
# program folder when they are missing, and starts the application.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
if [ ! -x build/bin/orvane ]; then
    echo "Building the program; the first build takes a few minutes."
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-Release} >/dev/null
# Only the program, its tools and run-time files; the tests are built by
# scripts/build.sh and scripts/test.sh.
cmake --build build -j"$(nproc)" --target orvane orvane-setup orvane_runtime_files >/dev/null
./build/bin/orvane-setup
exec ./build/bin/orvane
