# assets/: the asset store, the object pools and the data tables (stat icons).
target_link_libraries(game_services PUBLIC engine_assets engine_pool engine_audio engine_anim engine_ui game_tables game_stats)
