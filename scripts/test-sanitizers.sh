#!/usr/bin/env bash
# Builds the project with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs
# every test there with leak detection on. Any sanitizer report fails the run. Leaks inside Qt,
# fontconfig and the system libraries are suppressed (scripts/lsan.supp); ours never are.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TORVA_ASAN_BUILD_DIR:-$root/build-asan}"
jobs="$(nproc 2>/dev/null || echo 2)"
# -O1 and line tables only: the build stays quick and the reports still name file and line.
flags="-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all"
echo "==> Configuring with sanitizers ($build)"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Sanitize \
    -DCMAKE_C_FLAGS_SANITIZE="$flags" -DCMAKE_CXX_FLAGS_SANITIZE="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS_SANITIZE="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS_SANITIZE="-fsanitize=address,undefined" \
    -DCMAKE_MODULE_LINKER_FLAGS_SANITIZE="-fsanitize=address,undefined" >/dev/null
echo "==> Building with sanitizers, $jobs jobs"
cmake --build "$build" -j "$jobs"
echo "==> Running tests with sanitizers"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:exitcode=23:strict_string_checks=1:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
# The fuzz test runs its full minute here; the normal build runs it briefly.
export TORVA_FUZZ_SECONDS="${TORVA_FUZZ_SECONDS:-60}"
cd "$build"
# The database tests run on the server in the normal build (scripts/test.sh); here on the file.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 900 -E "_pg$"
