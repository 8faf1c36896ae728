# The scene builders place the start-up, player, network and screen objects.
target_link_libraries(game_services PUBLIC engine_tween engine_ui game_player game_online game_ui)
