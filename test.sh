#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Install what is missing, build, and run every test. Further arguments go to ctest.
#   ./test.sh --sanitize   the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
#                          in build-sanitize/ (run it after touching memory or lifetime code)
if [ "${1:-}" = "--sanitize" ]; then
    shift
    export TARVO_SANITIZE=ON
    export TARVO_BUILD_DIR=${TARVO_BUILD_DIR:-$(cd "$(dirname "$0")" && pwd)/build-sanitize}
    # Frames returned from are kept poisoned: a queued call writing into one is caught where it writes.
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=1}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fi
source "$(dirname "$0")/scripts/common.sh"
install_packages
build_all
export QT_QPA_PLATFORM=offscreen
cd "$BUILD_DIR"
# Two test programs beyond the jobs: several spend most of their time waiting for the disk (the
# program's own databases keep forced writes), which a processor's share of tests leaves idle.
ctest --output-on-failure --parallel "$(( ${TARVO_JOBS:-$(nproc)} + 2 ))" "$@"
