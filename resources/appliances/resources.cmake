# The home screen's two tiles (":/data/home-tarmeno.png" and
# ":/data/home-collage.png", 400 x 400), captions drawn in.
zt_svg_art(home_art
    FILES
        home-tarmeno.svg
        home-collage.svg)

# The bar icons every canvas mode shares: back, export, print, stickers and
# text in the top bar, fit and 1:1 beside the zoom slider.
zt_svg_art(canvas_bar_art
    FILES
        step-backward.svg
        save-image.svg
        printer.svg
        insert-image.svg
        insert-text.svg
        icon_fit_in.svg
        icon-actual_size.svg)
