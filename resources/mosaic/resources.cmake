# The mosaic steps' bar icons: adding and removing photos (with the grey form
# a disabled button shows).
zt_svg_art(mosaic_art
    FILES
        file-add.svg
        file-remove.svg
        file-removeD.svg)
