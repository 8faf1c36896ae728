target_link_libraries(game_core PUBLIC engine_render)
# The world-to-anchored conversion reads UI rectangles.
target_link_libraries(game_core PUBLIC engine_ui)
# The animation player helper drives the animator.
target_link_libraries(game_core PUBLIC engine_anim)
