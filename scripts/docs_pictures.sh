#!/usr/bin/env bash
# The pictures of the README and docs/: small PNGs, cut from screenshots,
# scaled and reduced to a few colours, so that the repository stays light
# and a repository page shows them.
#
#   scripts/docs_pictures.sh readme SHOTS_DIR
#       makes the README's pictures again in docs/pictures/ from the screens
#       that `vx-ui-play --shots SHOTS_DIR` wrote (`make shots` does both).
#   scripts/docs_pictures.sh shrink IN.png OUT.png [CROP [SCALE]]
#       makes one picture: CROP is ImageMagick geometry (WxH+X+Y) of the
#       part of IN.png to keep, SCALE a percentage (default 75).
#
# Needs ImageMagick's convert; run as root, it installs it when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

colours=64

need_convert() {
  command -v convert >/dev/null && return
  if [ "$(id -u)" -ne 0 ]; then
    echo "docs_pictures: ImageMagick is missing and installing it needs root (apt-get install imagemagick)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends imagemagick
}

# shrink IN OUT [CROP [SCALE]]: no time stamps or other text chunks, so the
# same screen gives the same bytes.
shrink() {
  local in=$1 out=$2 crop=${3:-} scale=${4:-75}
  local args=()
  [ -n "$crop" ] && args+=(-crop "$crop" +repage)
  convert "$in" "${args[@]}" -resize "${scale}%" +dither -colors "$colours" -strip \
    -define png:exclude-chunks=date,time,tEXt,zTXt,iTXt "$out"
}

case "${1:-}" in
  readme)
    shots=${2:?usage: docs_pictures.sh readme SHOTS_DIR}
    need_convert
    mkdir -p docs/pictures
    # The desktop in the second year of the game, with a game in the making
    # and one on sale; and the game wizard's settings page.
    shrink "$shots/desktop_1986.png" docs/pictures/desktop_1986.png "" 75
    shrink "$shots/Vx3dev_settings_page.png" docs/pictures/wizard_settings.png "" 75
    ;;
  shrink)
    [ $# -ge 3 ] || { echo "usage: docs_pictures.sh shrink IN.png OUT.png [CROP [SCALE]]" >&2; exit 1; }
    need_convert
    shrink "$2" "$3" "${4:-}" "${5:-75}"
    ;;
  *)
    sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 1
    ;;
esac
