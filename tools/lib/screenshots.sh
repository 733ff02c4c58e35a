# Sourced by the checks that read a screenshot of the virtual display. Each one finds what it
# looks for and measures it there, in proportion to the picture, so that other fonts, another
# display size or another scaling move and size things without failing the check. Each says
# what it found. Needs ImageMagick (convert) and, for display_size, xdotool.

# The virtual display's size, as WIDTHxHEIGHT.
display_size() {
  xdotool getdisplaygeometry | tr ' ' x
}

# The main menu's commands are green on the dark backdrop in the lower half of the screen: at
# least 0.5 % of that half is of their green.
green_below_middle() { # picture
  local share
  share=$(convert "$1" -gravity south -crop 100%x50%+0+0 +repage -fuzz 25% -fill white \
          -opaque '#00ff00' -fill black +opaque white -format '%[fx:mean]' info:) || return 1
  echo "  green in the lower half of $(basename "$1"): $share of it"
  awk -v s="$share" 'BEGIN { exit !(s > 0.005) }'
}

# A message box on a black display: the light pixels' extent is the box. It shows when there
# is one box, a dialog's size (at least 150 × 50, at most two thirds of the display each way),
# about the display's middle (its centre within the middle half), mostly light (mean grey above
# 0.8), with dark writing in it (between 0.3 % and 30 % of its area darker than half grey).
message_box_shows() { # picture
  local box w h x y size W H mean ink
  size=$(convert "$1" -format '%w %h' info:) || return 1
  read -r W H <<<"$size"
  box=$(convert "$1" -colorspace gray -threshold 60% -format '%@' info: 2>/dev/null)
  if [[ ! $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || ((BASH_REMATCH[1] == 0)); then
    echo "  no light box on the display in $(basename "$1")"
    return 1
  fi
  w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
  read -r mean ink <<<"$(convert "$1" -crop "${w}x${h}+${x}+${y}" +repage -colorspace gray \
    \( +clone -threshold 50% -negate \) -format '%[fx:mean] ' info: | tr -s ' ')"
  echo "  the light box in $(basename "$1"): ${w}x${h} at +${x}+${y} on ${W}x${H}," \
       "mean grey $mean, writing $ink of it"
  awk -v w="$w" -v h="$h" -v x="$x" -v y="$y" -v W="$W" -v H="$H" -v mean="$mean" -v ink="$ink" '
    BEGIN {
      cx = x + w / 2; cy = y + h / 2
      sized = w >= 150 && h >= 50 && w <= W * 2 / 3 && h <= H * 2 / 3
      centred = cx > W / 4 && cx < W * 3 / 4 && cy > H / 4 && cy < H * 3 / 4
      exit !(sized && centred && mean > 0.8 && ink > 0.003 && ink < 0.3)
    }'
}
