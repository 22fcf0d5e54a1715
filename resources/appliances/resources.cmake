# The home screen's two tiles (":/data/home-tarmeno.png" and
# ":/data/home-collage.png", 400 x 400), captions drawn in.
zt_svg_art(home_art
    FILES
        home-tarmeno.svg
        home-collage.svg)
