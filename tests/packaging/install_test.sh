#!/usr/bin/env bash
# Installs the build into an empty temporary prefix and plays the installed game from an
# unrelated folder, as a package would: no source or build path may be needed or built in.
#   install_test.sh BUILD_DIR SOURCE_DIR APP_ID [SANITIZED]
set -euo pipefail
build_dir="$1" source_dir="$2" app_id="$3" sanitized="${4:-OFF}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
game="$prefix/bin/hollowmere"
share="$prefix/share"
for f in "$game" "$share/hollowmere/settings.json" "$share/hollowmere/generated/scenes/Game0.json" \
         "$share/hollowmere/generated/sounds/Door.wav" "$share/hollowmere/textures/wood.json" \
         "$share/applications/$app_id.desktop" "$share/metainfo/$app_id.metainfo.xml" \
         "$share/man/man6/hollowmere.6" "$share/icons/hicolor/64x64/apps/$app_id.png" \
         "$share/icons/hicolor/128x128/apps/$app_id.png" "$share/icons/hicolor/256x256/apps/$app_id.png"; do
    [ -e "$f" ] || { echo "missing after install: ${f#$prefix/}"; exit 1; }
done
if find "$share/hollowmere/sounds" -name '*.json' 2>/dev/null | grep -q .; then
    echo "sound recipes were installed"; exit 1
fi
# A sanitizer build keeps the source paths of its instrumented globals for its reports: only a
# build for players must be free of them.
if [ "$sanitized" != "ON" ]; then
    for dir in "$source_dir" "$build_dir"; do
        if grep -qF "$dir" "$game"; then echo "the installed binary names $dir"; exit 1; fi
    done
fi

desktop-file-validate "$share/applications/$app_id.desktop"
appstreamcli validate --no-net --pedantic "$share/metainfo/$app_id.metainfo.xml"

mkdir "$work/elsewhere" "$work/home"
cd "$work/elsewhere"
out="$(env -u HOLLOWMERE_DATA_DIR HOLLOWMERE_HOME="$work/home" HOLLOWMERE_HEADLESS_TEST=1 \
       "$game" --headless --scene Game0 --seconds 5 --stats 2>&1)"
echo "$out" | tail -n 1
if echo "$out" | grep -E '\[(Resources|Scene|Audio)\]'; then echo "the installed game logged a fault"; exit 1; fi
echo "$out" | grep -q '"frames":300' || { echo "the installed game did not run 300 frames"; exit 1; }
"$game" --version | grep -qx "hollowmere [0-9.]*"
echo "install test passed"
