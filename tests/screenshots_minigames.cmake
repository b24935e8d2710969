# Screenshots of the mini games through a real window under Xvfb (after program.cmake, which finds
# Xvfb and builds the checker).
if(XVFB_RUN)
  # The killer lobby's upgrade screen with a weapon selected: the weapon's picture, drawn by the
  # preview camera into a texture, on the screen's panel. The record comes from the hub's
  # fight-and-dress run, which picks up weapon 2.
  add_test(NAME program.KillerUpgradePreviewScreenshot
           COMMAND ${CMAKE_COMMAND} -DZUMBREL=$<TARGET_FILE:zumbrel> -DXVFB_RUN=${XVFB_RUN}
                   -DCHECK=$<TARGET_FILE:screenshot_check> -DSECONDS=3 -DSCENE=6 -DSEED=4 -DCHECK_ARGS=--upgrade-preview
                   -DINPUT=${CMAKE_SOURCE_DIR}/tests/minigames/e2e/upgrade_preview.input
                   -DPREPARE=${CMAKE_SOURCE_DIR}/tests/hub_character/e2e/fight_and_dress.input
                   -DOUT=${CMAKE_BINARY_DIR}/test-data/KillerUpgradePreviewScreenshot.png
                   -DDATA=${CMAKE_BINARY_DIR}/test-data/KillerUpgradePreviewScreenshot-data
                   -P ${CMAKE_SOURCE_DIR}/tests/support/screenshot_check.cmake)
  set_tests_properties(program.KillerUpgradePreviewScreenshot PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 180)
endif()
