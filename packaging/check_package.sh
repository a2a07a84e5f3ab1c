#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvandel
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package from a build tree and checks it as a distribution would: lintian
# with no error and no warning, the launcher and the metainfo inside it accepted by their
# validators, and the version project() gives everywhere the package shows one.
# Usage: check_package.sh BUILD_DIR
# Leaves the package in BUILD_DIR/package/ (packaging/check-bare-install takes it from there).
set -euo pipefail
build=$(realpath "$1")
out=$build/package
id=io.github.vurodbopple.VurodBopple

rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" || {
    cat "$out/cpack.log" >&2
    echo "FAIL: cpack in $build" >&2
    exit 1
}
debs=("$out"/vurod-bopple_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || {
    echo "FAIL: cpack made no vurod-bopple_*.deb in $out" >&2
    exit 1
}
echo "package: $deb"

failures=0
check()
{
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        failures=$((failures + 1))
        echo "FAIL: $what" >&2
    fi
}

# Errors and warnings fail; informational and pedantic tags are shown, for the record.
lintian_clean()
{
    lintian --fail-on error,warning --display-info --pedantic "$deb" | sed 's/^/    /'
    return "${PIPESTATUS[0]}"
}
check "lintian finds no error and no warning" lintian_clean

root=$out/root
dpkg-deb -x "$deb" "$root"
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
check "desktop-file-validate accepts the packaged launcher" \
    test -z "$(desktop-file-validate "$desktop" 2>&1)"
# Infos and pedantic hints do not fail the validation; they are shown all the same.
appstream_clean()
{
    appstreamcli validate --pedantic --no-net "$metainfo" | sed 's/^/    /'
    return "${PIPESTATUS[0]}"
}
check "appstreamcli validate --pedantic --no-net accepts the packaged metainfo" appstream_clean

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
project=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
check "the package's version is project()'s ($project; it is '$version')" \
    test -n "$project" -a "$(dpkg-deb -f "$deb" Version)" = "$project"
check "the metainfo's release is $project" \
    grep -q "<release version=\"$project\" date=\"[0-9-]*\"" "$metainfo"
check "the manual page names version $project" \
    bash -c "zcat '$root/usr/share/man/man6/vurod-bopple.6.gz' | grep -q '^\.TH .* \"Vurod Bopple $project\"'"
check "the changelog's latest entry is $project" \
    bash -c "zcat '$root/usr/share/doc/vurod-bopple/changelog.gz' | head -1 | grep -q '^vurod-bopple ($project) '"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed on $deb" >&2
    exit 1
fi
echo "PASS: $deb ($(dpkg-deb -f "$deb" Installed-Size) KiB installed)"
