#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Installs the build into a scratch prefix and checks what a desktop gets from it: a launcher
# and metainfo their validators accept, the game's icon at every size, names that agree with
# each other, and a launcher command that starts the game (in a private X server).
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
e2e_check "appstreamcli validate --no-net accepts $metainfo" \
    appstreamcli validate --no-net "$metainfo"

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
command=$(field Exec)
e2e_check "the metainfo provides the launcher's command ($command)" \
    grep -q "<binary>$command</binary>" "$metainfo"

# The launcher's command, looked up the way a desktop does, starts the game.
E2E_GAME=$(PATH=$prefix/bin command -v "$command") ||
    e2e_fail "Exec=$command is not a program in $prefix/bin"
e2e_start_game
e2e_expect start
e2e_click start.quit
e2e_expect_exit 1000
e2e_end
