# The updater's icon ":/icons/update.png", rendered from update.svg at twice
# its 96-pixel display size.
zt_svg_art(updater_icons PREFIX icons FILES update.svg)
