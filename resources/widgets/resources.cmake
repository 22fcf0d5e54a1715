# Icons of the widget kit: section arrows, the text-format buttons and the
# application mark shown by the About box.
zt_svg_art(widget_art
    FILES
        Icon_ret.svg
        Icon_ex.svg
        textbold.svg
        textitalic.svg
        textunder.svg
        icon_tarmeno.svg)
