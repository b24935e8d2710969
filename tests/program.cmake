# Runs of the built program as a player or a script would start it.
add_test(NAME program.HeadlessRunExitsZero
         COMMAND zumbrel --headless --scene 15 --seconds 2 --data-dir ${CMAKE_BINARY_DIR}/test-data/headless)
add_test(NAME program.BadOptionExitsTwo COMMAND zumbrel --headless --scene 99)
set_tests_properties(program.BadOptionExitsTwo PROPERTIES WILL_FAIL TRUE)
add_test(NAME program.AdsOptionRuns
         COMMAND zumbrel --headless --scene 0 --seconds 1 --ads no-consent --data-dir ${CMAKE_BINARY_DIR}/test-data/headless)
add_test(NAME program.BadAdsOptionExitsTwo COMMAND zumbrel --headless --ads sometimes)
set_tests_properties(program.BadAdsOptionExitsTwo PROPERTIES WILL_FAIL TRUE)

# A screenshot through a real window under Xvfb, when Xvfb is installed, checked for the 3D view
# and the screen interface by a small reader of the PNG.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
  add_executable(screenshot_check ${CMAKE_SOURCE_DIR}/tests/ScreenshotCheck.cpp)
  target_link_libraries(screenshot_check PRIVATE PkgConfig::STB zumbrel_warnings)
  # NAME: the test; SECONDS: the run's length ("" for none, which shoots the first frame); then
  # optionally the scene, the seed, the checker's extra checks and an input script.
  function(add_screenshot_test name seconds)
    set(scene "${ARGV2}")
    set(seed "${ARGV3}")
    set(checks "${ARGV4}")
    set(input "${ARGV5}")
    add_test(NAME program.${name}
             COMMAND ${CMAKE_COMMAND} -DZUMBREL=$<TARGET_FILE:zumbrel> -DXVFB_RUN=${XVFB_RUN}
                     -DCHECK=$<TARGET_FILE:screenshot_check> -DSECONDS=${seconds}
                     -DSCENE=${scene} -DSEED=${seed} -DCHECK_ARGS=${checks} -DINPUT=${input}
                     -DOUT=${CMAKE_BINARY_DIR}/test-data/${name}.png
                     -DDATA=${CMAKE_BINARY_DIR}/test-data/${name}-data
                     -P ${CMAKE_SOURCE_DIR}/tests/support/screenshot_check.cmake)
    # The GL driver and the desktop bus keep allocations to the end of the process; they are not
    # ours. A run that never ends is stopped.
    set_tests_properties(program.${name} PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 120)
  endfunction()
  add_screenshot_test(Screenshot 0.5)
  add_screenshot_test(ScreenshotWithoutSeconds "")
  # The Zumbrel mode's start reads at a glance: figures, coloured creatures, the wallet's icons
  # (the save-status developer window hidden first).
  add_screenshot_test(ScreenshotZumbrel 2 15 2 --zumbrel ${CMAKE_SOURCE_DIR}/tests/scenes/input/hide_developer_window.input)
  # The steal competition's start: the race page closed, the countdown, the live top three and the
  # unlock track's next creature on screen.
  add_screenshot_test(ScreenshotCompetition 2.5 22 2 --competition ${CMAKE_SOURCE_DIR}/tests/scenes/input/competition_screenshot.input)
  # The hub character on the bicycle, turning, with the captioned touch layout.
  add_screenshot_test(HubBicycleScreenshot 3.2 2 "" "" ${CMAKE_SOURCE_DIR}/tests/hub_character/e2e/bicycle_screenshot.input)
  # The bicycle course at 2 s: the track, the flags ahead, "00:00", "Progress 0%" and the rider.
  add_screenshot_test(CourseScreenshot 2 5 5 --course ${CMAKE_SOURCE_DIR}/tests/scenes/input/hide_developer_window.input)
  # scripts/screenshots writes one PNG per build index asked for.
  add_test(NAME program.ScreenshotsScript
           COMMAND ${CMAKE_COMMAND} -E env SCENES=1\ 15 ZUMBREL=$<TARGET_FILE:zumbrel>
                   ${CMAKE_SOURCE_DIR}/scripts/screenshots ${CMAKE_BINARY_DIR}/test-data/screenshots 0.5)
  set_tests_properties(program.ScreenshotsScript PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 120
                       PASS_REGULAR_EXPRESSION "scene-01.png.*scene-15.png")
endif()
add_test(NAME program.BadDeviceFileExitsTwo
         COMMAND zumbrel --headless --seconds 1 --device ${CMAKE_SOURCE_DIR}/tests/services/e2e/services.input)
set_tests_properties(program.BadDeviceFileExitsTwo PROPERTIES WILL_FAIL TRUE)
