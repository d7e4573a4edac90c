#!/usr/bin/env bash
# Install what is missing, build, and run every test.
source "$(dirname "$0")/scripts/common.sh"
install_packages
build_all
export QT_QPA_PLATFORM=offscreen
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "${TARVO_JOBS:-$(nproc)}" "$@"
