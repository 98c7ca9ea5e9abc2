#!/usr/bin/env bash
# The Debian package as a player gets it, in four steps that ctest runs as tests:
#   build BUILD_DIR       makes the .deb from the finished build (the release build, not a new one)
#   plays BUILD_DIR       unpacks it into a temporary folder and plays a level there, headless
#   validates BUILD_DIR   the unpacked launcher entry and metainfo pass Debian's validators
#   manual BUILD_DIR      the manual page names every option that --help lists, and no other
set -euo pipefail

step=$1
build=$2
package_dir="$build/package"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

the_package() {
  local debs=("$package_dir"/shoalcast_*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one shoalcast .deb in $package_dir, found: ${debs[*]}"
  echo "${debs[0]}"
}

unpacked=""
unpack() {
  unpacked=$(mktemp -d)
  trap 'rm -rf "$unpacked"' EXIT
  dpkg-deb -x "$(the_package)" "$unpacked"
}

case "$step" in
  build)
    rm -rf "$package_dir"
    cpack --config "$build/CPackConfig.cmake" -B "$package_dir" >/dev/null
    deb=$(the_package)
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    for needed in libsdl2 libsqlite3 libbullet fonts-noto-cjk; do
      grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed"
    done
    # Nothing that Debian ships is bundled: no shared libraries, no fonts.
    if dpkg-deb -c "$deb" | grep -E '\.so(\.|$)|\.(ttf|otf|ttc)$'; then fail "the package bundles libraries or fonts"; fi
    ;;
  plays)
    unpack
    program="$unpacked/usr/bin/shoalcast"
    [ -x "$program" ] || fail "no program at usr/bin/shoalcast"
    export HOME="$unpacked/home" XDG_DATA_HOME="$unpacked/home/data"
    unset SHOALCAST_ASSETS
    # The unpacked program uses the data unpacked beside it, not the source tree's.
    "$program" validate --help | grep -qF "$unpacked/usr/share/shoalcast" ||
      fail "the unpacked program does not look for its data in $unpacked/usr/share/shoalcast"
    "$program" validate | grep -q '^Designer data OK' || fail "the unpacked designer data does not validate"
    log="$unpacked/play.log"
    "$program" --headless --autoplay --levels 1 --seconds 300 --save-dir "$unpacked/save" >"$log" 2>&1 ||
      { cat "$log"; fail "the unpacked program failed"; }
    grep -q '^Autoplay: level 1 won' "$log" || { cat "$log"; fail "the unpacked program did not win the first level"; }
    grep -q '^Autoplay: level 1 account: ' "$log" || fail "no account of the first level"
    ;;
  validates)
    unpack
    desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
    appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml
    icon=$(sed -n 's/^Icon=//p' "$unpacked"/usr/share/applications/*.desktop)
    for size in 16 32 48 64 128 256; do
      [ -s "$unpacked/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] || fail "no ${size}px icon named $icon"
    done
    ;;
  manual)
    unpack
    program="$unpacked/usr/bin/shoalcast"
    page=$(zcat "$unpacked/usr/share/man/man6/shoalcast.6.gz")
    # Long options as the page writes them (\-\-name) and as --help lists them.
    in_page=$(grep -oE '\\-\\-[a-z]([a-z]|\\-)*' <<<"$page" | sed 's/\\//g' | sort -u)
    in_help=$(for command in "" prefs "prefs set" "save export" "save import" validate; do
      # shellcheck disable=SC2086
      "$program" $command --help
    done | grep -oE -- '--[a-z][a-z-]*' | sort -u)
    if [ "$in_page" != "$in_help" ]; then
      diff <(echo "$in_help") <(echo "$in_page") | sed 's/^</only in --help:/;s/^>/only in the manual page:/' >&2 || true
      fail "the manual page and --help name different options"
    fi
    man --warnings -l "$unpacked/usr/share/man/man6/shoalcast.6.gz" 2>&1 >/dev/null | grep . && fail "the manual page has warnings"
    echo "$(wc -l <<<"$in_help") options, the same in the manual page and --help"
    ;;
  *)
    fail "unknown step $step"
    ;;
esac
