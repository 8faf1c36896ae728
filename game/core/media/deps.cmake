# media/: localisation (tables, UI labels) and sound (the audio model).
target_link_libraries(game_services PUBLIC engine_assets engine_audio engine_ui engine_input game_tables)
# util/ (the animation player helper) needs the animator; listed here to keep util/ free of a deps file.
target_link_libraries(game_services PUBLIC engine_anim)
