# shellcheck shell=bash
# Sourced by scripts/run, scripts/test and .ci/run. Its functions never read standard input or
# write to standard output, which belong to the program that scripts/run starts.

root=$(CDPATH='' cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)

# have PACKAGE: is what this Debian package provides on the machine, from whatever source?
have() {
  case $1 in
    g++) command -v "${CXX:-c++}" ;;
    g++-mingw-w64-i686-win32) command -v i686-w64-mingw32-g++-win32 ;;
    libgtest-dev) "${CXX:-c++}" -std=c++17 -E -x c++ - <<<'#include <gtest/gtest.h>' ;;
    *) command -v "$1" ;;
  esac
} &>/dev/null

# install_packages PACKAGE...: fails where apt-get is absent or root cannot be had unasked.
install_packages() {
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
  have apt-get || return
  if ((EUID != 0)); then
    sudo -n true 2>/dev/null || return
    apt=(sudo -n "${apt[@]}")
  fi
  echo "Installing missing packages: $*"
  "${apt[@]}" update || true # One unreachable source need not stop the installation.
  "${apt[@]}" install -y --no-install-recommends "$@"
}

# need [PACKAGE...]: sees to the build tools and these packages, or names what is missing and exits.
need() {
  local package missing=()
  for package in g++ make cmake "$@"; do
    have "$package" || missing+=("$package")
  done
  if ((${#missing[@]} > 0)) && ! install_packages "${missing[@]}"; then
    echo "Please install, then try again (Debian's package names): ${missing[*]}"
    exit 1
  fi
} </dev/null >&2

# build NAME [CMAKE_OPTION...]: brings build/NAME up to date, silently if it already is.
build() {
  local dir=$root/build/$1
  shift
  cmake -S "$root" -B "$dir" -DCMAKE_TARGET_MESSAGES=OFF "$@" >/dev/null
  cmake --build "$dir" --parallel
} </dev/null >&2
