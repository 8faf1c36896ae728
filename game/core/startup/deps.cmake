# The start-up drives the player object, the network and sign-in controllers and the screens.
target_link_libraries(game_services PUBLIC engine_tween engine_anim engine_assets engine_ui engine_input game_tables
                      game_player game_online game_ui)
