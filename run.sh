#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Install what is missing, build, and start the program.
source "$(dirname "$0")/scripts/common.sh"
install_packages
build_all
if [ ! -x "$BUILD_DIR/bin/TarvoFree" ]; then
    echo "Zbudowano biblioteki; program TarvoFree nie jest jeszcze zbudowany."
    exit 0
fi
exec "$BUILD_DIR/bin/TarvoFree" "$@"
