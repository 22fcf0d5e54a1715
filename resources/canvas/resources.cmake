# Icons of the canvas items and their property panel: the items' remove
# button, the stacking buttons and the perspective's restore button.
zt_svg_art(canvas_art
    FILES
        action-delete-content.svg
        action-order-front.svg
        action-order-raise.svg
        action-order-lower.svg
        action-order-back.svg
        restore.svg)
