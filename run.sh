#!/usr/bin/env bash
# Install what is missing, build, and start the program.
source "$(dirname "$0")/scripts/common.sh"
install_packages
build_all
exec "$BUILD_DIR/bin/TarvoFree" "$@"
