# Icons of the canvas items and their property panels: the items' remove
# button, the stacking buttons and the perspective's restore button, the
# picture's mirror buttons.
zt_svg_art(canvas_art
    FILES
        action-delete-content.svg
        action-order-front.svg
        action-order-raise.svg
        action-order-lower.svg
        action-order-back.svg
        restore.svg
        action-flip-horizontal.svg
        action-flip-vertical.svg)

# The items' context menus (stacking, flips, removal; removal also in the
# selection panel) and the text item's actions: editing the text, its curve
# and removing the curve.
zt_svg_art(canvas_menu_art
    FILES
        action-order-front24.svg
        action-order-raise24.svg
        action-order-lower24.svg
        action-order-back24.svg
        action-flip-horizontal24.svg
        action-flip-vertical24.svg
        action-delete.svg
        action-text.svg
        action-text-shape.svg
        action-text-shape_close.svg)
