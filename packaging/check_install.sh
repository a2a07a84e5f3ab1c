#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Orvandel
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck source-path=SCRIPTDIR
# Installs the build into a scratch prefix and checks what a desktop gets from it: a launcher
# and metainfo their validators accept, the game's icon at every size, names that agree with
# each other, screenshots that are files of the repository, a manual page man reads without
# a warning, and a launcher command that starts the game (in a private X server).
# Usage: check_install.sh CMAKE BUILD_DIR WORK_DIR APP_ID ICON_SIZE...
source "$(dirname "$0")/../tests/e2e/lib.sh"
cmake=$1 build=$2 work=$3 id=$4
shift 4
sizes=("$@")

rm -rf "$work"
prefix=$work/prefix
mkdir -p "$work"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || {
    echo "FAIL: cmake --install into $prefix (see $work/install.log)" >&2
    exit 1
}
share=$prefix/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml

# Validators that also warn count their warnings as failures.
quiet()
{
    local out status=0
    out=$("$@" 2>&1) || status=$?
    if [ "$status" -ne 0 ] || [ -n "$out" ]; then
        printf '    %s\n' "$out"
        return 1
    fi
}
e2e_begin launcher "" "$work"
e2e_check "desktop-file-validate accepts $desktop" quiet desktop-file-validate "$desktop"
e2e_check "appstreamcli validate --pedantic --no-net accepts $metainfo" \
    appstreamcli validate --pedantic --no-net "$metainfo"

# Each screenshot's address ends in its path in the repository, after the branch.
source_dir=$(dirname "$0")/..
while read -r path; do
    e2e_check "the screenshot $path is a PNG file of the repository" \
        test "$(od -An -tx1 -N4 "$source_dir/$path" 2>/dev/null | tr -d ' ')" = 89504e47
done < <(sed -n 's|.*<image>https://[^<]*/main/\([^<]*\)</image>.*|\1|p' "$metainfo")
e2e_check "the metainfo has screenshots" grep -q "<image>" "$metainfo"

manpage=$share/man/man6/vurod-bopple.6.gz
e2e_check "lexgrog finds the manual page's name line" lexgrog "$manpage"
# As lintian reads it: any warning of groff or man fails.
man_warnings()
{
    local out
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null)
    [ -z "$out" ] || printf '    %s\n' "$out"
    [ -z "$out" ]
}
e2e_check "man reads the manual page without a warning" man_warnings "$manpage"
e2e_check "the copyright and the changelog are in share/doc/vurod-bopple" \
    test -s "$share/doc/vurod-bopple/copyright" -a -s "$share/doc/vurod-bopple/changelog.gz"

# "WxH" from a PNG's header, or nothing when the file is not a PNG.
png_size()
{
    [ "$(od -An -tx1 -N8 "$1" | tr -d ' \n')" = 89504e470d0a1a0a ] || return 0
    od -An -tu1 -j16 -N8 "$1" | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}'
}
# "R G B" of a pixel at a point given on the icon's 35 x 35 grid.
icon_pixel()
{
    convert "$1" -format "%[fx:round(255*p{$2*w/35,$3*h/35}.r)] \
%[fx:round(255*p{$2*w/35,$3*h/35}.g)] %[fx:round(255*p{$2*w/35,$3*h/35}.b)]" info:
}
for size in "${sizes[@]}"; do
    png=$share/icons/hicolor/${size}x${size}/apps/$id.png
    e2e_check "a ${size}x$size PNG icon at $png (it is '$(png_size "$png" 2>/dev/null)')" \
        test "$(png_size "$png" 2>/dev/null)" = "${size}x$size"
    [ -f "$png" ] || continue
    read -r r g b <<<"$(icon_pixel "$png" 1 34)"
    e2e_check "the $size px icon is grey in its lower left corner ($r $g $b)" \
        test "$r" = 192 -a "$g" = 192 -a "$b" = 192
    read -r r g b <<<"$(icon_pixel "$png" 25.5 13.5)"
    e2e_check "the $size px icon has its red ball upper right ($r $g $b)" \
        test "$r" -ge 150 -a "$g" -le 80 -a "$b" -le 80
done
svg=$share/icons/hicolor/scalable/apps/$id.svg
e2e_check "a scalable icon at $svg" grep -q '<svg[^>]*viewBox=' "$svg"

field()
{
    sed -n "s/^$1=//p" "$desktop" | head -1
}
e2e_check "the launcher's icon is $id (Icon=$(field Icon))" test "$(field Icon)" = "$id"
e2e_check "the metainfo's id is $id" grep -q "<id>$id</id>" "$metainfo"
e2e_check "the metainfo launches $id.desktop" \
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
# The command without its field codes (%f: a replay file to open).
exec_line=$(field Exec)
command=${exec_line%% *}
e2e_check "the launcher opens the file it is given (Exec=$exec_line)" test "$exec_line" = "$command %f"

# The replay file type: the database builds from the package's file, and knows the launcher's type
# by its extension and by its first bytes.
mime=$share/mime/packages/$id.xml
e2e_check "the replay type's definition is well-formed ($mime)" quiet xmllint --noout "$mime"
e2e_check "the launcher opens replays (MimeType=$(field MimeType))" \
    test "$(field MimeType)" = "application/x-vurod-bopple-replay;"
e2e_check "update-mime-database takes $mime" \
    quiet env XDG_DATA_DIRS="$share" update-mime-database "$share/mime"
e2e_check "the database knows *.vbreplay" \
    grep -q "application/x-vurod-bopple-replay:\*\.vbreplay" "$share/mime/globs"
e2e_check "the database knows a replay by its magic" \
    grep -q "x-vurod-bopple-replay" "$share/mime/magic"
e2e_check "the metainfo provides the launcher's command ($command)" \
    grep -q "<binary>$command</binary>" "$metainfo"

# The launcher's command, looked up the way a desktop does, starts the game: Debian's path
# has /usr/games, where the game goes.
E2E_GAME=$(PATH=$prefix/games command -v "$command") ||
    e2e_fail "Exec=$command is not a program in $prefix/games"
e2e_start_game
e2e_expect start
e2e_click start.quit
e2e_expect_exit 1000
e2e_end
