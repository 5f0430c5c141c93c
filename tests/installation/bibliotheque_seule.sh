#!/usr/bin/env bash
# Configures the source tree in a scratch folder with the tests off and
# GoogleTest made unfindable, as a newcomer without it would: the configure
# must pass, the build must hold no test program, and the library, km32 and
# the README's first host must build there, the host running as the README
# says. Only those targets are built (unoptimised, to keep it short).
set -euo pipefail
sources=$1
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
arbre=$travail/arbre
lanceur=()
if command -v ccache >/dev/null; then lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$sources" -B "$arbre" -G Ninja -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_BUILD_TYPE= "${lanceur[@]}" >"$travail/configuration" 2>&1 ||
  { echo "the configure with the tests off failed:"; cat "$travail/configuration"; exit 1; }
# No test program, no benchmark: their targets are not even known.
cibles=$(cmake --build "$arbre" --target help)
if grep -qE '^(test_|bench_|hote_c_sans_affichage)' <<<"$cibles"; then
  echo "the build with the tests off still has test targets:"
  grep -E '^(test_|bench_|hote_c_sans_affichage)' <<<"$cibles"
  exit 1
fi
cmake --build "$arbre" --target km32 km32_cli premier_hote -j "${KM32_JOBS:-$(nproc)}" >"$travail/construction" 2>&1 ||
  { echo "the library alone does not build:"; tail -n 40 "$travail/construction"; exit 1; }
"$arbre/km32" --version | grep -q '^km32 ' || { echo "the km32 built alone does not run"; exit 1; }
mkdir "$travail/essai"
sortie=$(cd "$travail/essai" && "$arbre/premier_hote")
[ "$sortie" = $'d = 5\npicture: premier_hote.png' ] || { echo "the first host said:"; echo "$sortie"; exit 1; }
test -s "$travail/essai/premier_hote.png" || { echo "the first host wrote no picture"; exit 1; }
echo "the library, km32 and the first host build and run without GoogleTest"
