# The hub world through a real window under Xvfb (after program.cmake, which finds Xvfb and builds
# the checker): from the lane before the course gate, the gate's portals over the plaza, the guide
# arrow over the player and the clouds.
if(XVFB_RUN)
  add_screenshot_test(HubWorldScreenshot 9 2 2 --hub ${CMAKE_SOURCE_DIR}/tests/hub_world/e2e/hub_screenshot.input)
endif()
