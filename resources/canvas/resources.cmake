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

# The items' context menus (stacking, removal) and the text item's actions:
# editing the text, its curve and removing the curve.
zt_svg_art(canvas_menu_art
    FILES
        action-order-front24.svg
        action-order-raise24.svg
        action-order-lower24.svg
        action-order-back24.svg
        action-delete.svg
        action-text.svg
        action-text-shape.svg
        action-text-shape_close.svg)
