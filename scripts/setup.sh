#!/usr/bin/env bash
# One-stop set-up for a Debian 12 machine: installs the Debian packages the
# build, tests, benchmarks and CLI need (only those missing), then configures
# and builds. Safe to run again.
#
#   scripts/setup.sh demo    build and run `ostrel demo`
#   scripts/setup.sh test    Release build + ctest, then a clang ASan/UBSan build
#                            with the fuzz smoke run + ctest
#   scripts/setup.sh threads ThreadSanitizer build of the tests, run over the
#                            tests of the shared settings, cultures and text
#   scripts/setup.sh bench   build and run the benchmarks
#   scripts/setup.sh build   just the Release build
set -euo pipefail

cd "$(dirname "$0")/.."
mode="${1:-build}"

packages=(
  g++ cmake ninja-build pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libicu-dev libeigen3-dev libcli11-dev nlohmann-json3-dev libxxhash-dev libfmt-dev libmuparser-dev
  libboost-dev libgeos-dev libcgal-dev libpolyclipping-dev lib2geom-dev
  libcsv-dev libmeshoptimizer-dev libopenmesh-dev
  libsodium-dev libfontconfig-dev fonts-ipafont-gothic fonts-ipafont-mincho
  clang-14 libclang-rt-14-dev
)

install_missing() {
  local missing=()
  local p
  for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "setup: installing ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "setup: need root (or sudo) to install ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

jobs="$(nproc 2>/dev/null || echo 2)"

build_release() {
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
  cmake --build build/release -j "$jobs"
}

# Line tables are all a sanitizer report needs for its stack, and full debug information
# would make this build the longest step of the test command on two cores; the fuzz smoke
# runs are short for the same reason (longer campaigns are run on their own).
build_sanitized() {
  CC=clang-14 CXX=clang++-14 cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" \
    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" \
    -DOSTREL_SANITIZE=address,undefined -DOSTREL_BUILD_FUZZERS=ON -DOSTREL_CONSUMER_TEST=OFF \
    -DOSTREL_FUZZ_SECONDS=10
  cmake --build build/asan -j "$jobs"
}

install_missing

case "$mode" in
  build)
    build_release
    ;;
  demo)
    build_release
    # The drawing goes into the build tree, not the checkout.
    ./build/release/apps/ostrel/ostrel demo --svg build/release/demo.svg
    ;;
  test)
    build_release
    ctest --test-dir build/release --output-on-failure -j "$jobs"
    build_sanitized
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      ctest --test-dir build/asan --output-on-failure -j "$jobs"
    ;;
  threads)
    # Kept out of `test`: a third sanitizer build would stretch CI on 2 cores.
    CC=clang-14 CXX=clang++-14 cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DOSTREL_SANITIZE=thread -DOSTREL_BUILD_APPS=OFF -DOSTREL_CONSUMER_TEST=OFF
    cmake --build build/tsan -j "$jobs" --target ostrel_tests
    TSAN_OPTIONS=halt_on_error=1 ./build/tsan/tests/ostrel_tests \
      --gtest_filter='CultureInfo*:Calc*:HashCode*:StringConvert*:NumberText*:NumberParse*:StringFormat*:DateTime*'
    ;;
  bench)
    cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSTREL_BUILD_BENCHMARKS=ON \
      -DOSTREL_BUILD_TESTS=OFF
    cmake --build build/bench -j "$jobs"
    ./build/bench/bench/ostrel_bench "${@:2}"
    ;;
  *)
    echo "usage: scripts/setup.sh [build|demo|test|threads|bench]" >&2
    exit 2
    ;;
esac
