# Icons of the canvas items: the items' remove button.
zt_svg_art(canvas_art
    FILES
        action-delete-content.svg)
