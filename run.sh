#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Install what is missing, build, and start the program.
source "$(dirname "$0")/scripts/common.sh"
install_packages
build_all
exec "$BUILD_DIR/bin/TarvoFree" "$@"
