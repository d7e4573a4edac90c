# SPDX-License-Identifier: GPL-3.0-or-later
# Shared steps of run.sh and test.sh: install what is missing, configure, build.
# Settings from the environment:
#   TARVO_JOBS        parallel jobs (default: all processors)
#   TARVO_BUILD_DIR   build folder (default: build/)
#   TARVO_BUILD_TYPE  CMake build type (default: RelWithDebInfo)
#   TARVO_WERROR      ON: warnings are errors (CI turns it on)
#   TARVO_SANITIZE    ON: AddressSanitizer and UndefinedBehaviorSanitizer (test.sh --sanitize)
#   TARVO_DEBUG_INFO  debug information: "lines" (line tables only, the default) or "full"
#   TARVO_PCH         OFF: no precompiled headers (to find a unit that misses an include)
set -euo pipefail

TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${TARVO_BUILD_DIR:-$TOP/build}

install_packages() {
    local wanted missing=()
    mapfile -t wanted < <(grep -Ev '^\s*(#|$)' "$TOP/packages.txt")
    for pkg in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -q
    $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build_all() {
    local options=(
        -DCMAKE_BUILD_TYPE="${TARVO_BUILD_TYPE:-RelWithDebInfo}"
        -DTARVO_WERROR="${TARVO_WERROR:-OFF}"
        -DTARVO_SANITIZE="${TARVO_SANITIZE:-OFF}"
        -DTARVO_DEBUG_INFO="${TARVO_DEBUG_INFO:-lines}"
        -DTARVO_PCH="${TARVO_PCH:-ON}"
    )
    # Sanitized code runs several times slower: its tests get three times the time limit.
    [ "${TARVO_SANITIZE:-OFF}" = "ON" ] && options+=(-DTARVO_TEST_TIMEOUT=900)
    # Configured on first use, and again when the settings differ from the folder's last ones.
    local stamp="$BUILD_DIR/.tarvo-options"
    if [ ! -f "$BUILD_DIR/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "${options[*]}" ]; then
        cmake -S "$TOP" -B "$BUILD_DIR" -G Ninja "${options[@]}"
        echo "${options[*]}" > "$stamp"
    fi
    cmake --build "$BUILD_DIR" --parallel "${TARVO_JOBS:-$(nproc)}"
}
