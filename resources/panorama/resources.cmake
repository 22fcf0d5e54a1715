# The panorama step's icons: the four stitch styles (drawn for a 24-px slot
# beside the style's name).
zt_svg_art(panorama_art
    FILES
        ico_Stitch_H.svg
        ico_Stitch_V.svg
        ico_Stitch_360.svg
        ico_Stitch_Tile.svg)
