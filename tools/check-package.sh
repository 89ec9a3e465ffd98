#!/usr/bin/env bash
# Builds the Debian package as Debian builds programs (hardening flags from dpkg-buildflags, no
# tests) in build-deb/ and checks it: lintian with no errors and no warnings, the AppStream record
# (appstreamcli validate), the menu entry (desktop-file-validate), the English and the German
# manual page (man --warnings), the layout (/usr/bin, /usr/share/kalvora-daily, no ephemeris
# copy), each dependency once, the hardening in the binary, and a headless run of the unpacked
# program that finds its data where the package puts it.
#
#   bash tools/check-package.sh          (needs lintian, appstream, desktop-file-utils)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build-deb}
fail=0
bad() { echo "FEHLER: $*"; fail=1; }

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/kalvora-daily_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/kalvora-daily_*.deb)
echo "Paket: $deb"

echo "--- lintian"
lintian --info --display-info "$deb" | tee "$build/lintian.txt" || true
grep -qE '^[EW]: ' "$build/lintian.txt" && bad "lintian meldet Fehler oder Warnungen"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

echo "--- appstreamcli / desktop-file-validate"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml || bad "appstreamcli validate"
desktop-file-validate "$root/usr/share/applications/kalvora-daily.desktop" || bad "desktop-file-validate"

echo "--- Handbuchseiten (englisch, deutsch)"
for page in usr/share/man/man1/kalvora-daily.1.gz usr/share/man/de/man1/kalvora-daily.1.gz; do
    [ -e "$root/$page" ] || continue
    warnings=$(MANWIDTH=80 man --warnings -l "$root/$page" 2>&1 >/dev/null) || bad "man -l $page"
    [ -z "$warnings" ] || bad "man meldet zu $page: $warnings"
done

echo "--- Aufbau"
for f in usr/bin/kalvora-daily usr/share/kalvora-daily/Img/widder.gif usr/share/kalvora-daily/Orte/standort.db \
         usr/share/kalvora-daily/Orte/daten/de_welt.db usr/share/man/man1/kalvora-daily.1.gz \
         usr/share/man/de/man1/kalvora-daily.1.gz usr/share/doc/kalvora-daily/changelog.gz usr/share/doc/kalvora-daily/copyright \
         usr/share/icons/hicolor/scalable/apps/kalvora-daily.svg; do
    [ -e "$root/$f" ] || bad "$f fehlt"
done
[ -e "$root/usr/lib/kalvora-daily" ] && bad "usr/lib/kalvora-daily gibt es noch"
find "$root" -name '*.se1' | grep -q . && bad "Ephemeridendateien kopiert statt aus swe-basic-data"

echo "--- Abhängigkeiten"
depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
dups=$(echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' | sort | uniq -d)
[ -z "$dups" ] || bad "doppelt genannt: $dups"
echo "$depends" | grep -q 'swe-basic-data' || bad "swe-basic-data fehlt in Depends"
echo "$depends" | grep -q 'qt6-qpa-plugins' && bad "qt6-qpa-plugins ist unnötig"
echo "$recommends" | grep -q 'qt6-wayland' || bad "qt6-wayland fehlt in Recommends"

echo "--- Härtung"
bin="$root/usr/bin/kalvora-daily"
# Whole outputs first: grep -q ending a pipe early would fail the pipe under pipefail.
elf_header=$(readelf -h "$bin"); elf_segments=$(readelf -l "$bin"); elf_dynamic=$(readelf -d "$bin")
elf_symbols=$(readelf --dyn-syms --wide "$bin")
grep -q 'DYN' <<<"$elf_header" || bad "kein PIE"
grep -q 'GNU_RELRO' <<<"$elf_segments" || bad "kein RELRO"
grep -qE 'BIND_NOW|FLAGS.*NOW' <<<"$elf_dynamic" || bad "kein BIND_NOW"
grep -qE '__[a-z_]+printf_chk|__[a-z_]+cpy_chk' <<<"$elf_symbols" || bad "keine _FORTIFY_SOURCE-Aufrufe"

echo "--- Programm aus dem Paket (ohne Fenster)"
home=$(mktemp -d)
if ! HOME="$home" "$bin" --json --ut "2026-12-16 12:34:56" --lat 53.55 --lon 9.99 >"$home/out.json"; then
    bad "kalvora-daily --json aus dem Paket"
fi
grep -q '"jdUt"' "$home/out.json" || bad "kein JSON"
"$bin" --version | grep -q '^Kalvora Daily' || bad "--version"
rm -rf "$home"

[ "$fail" = 0 ] && echo "Paket in Ordnung." || echo "Paket NICHT in Ordnung."
exit "$fail"
