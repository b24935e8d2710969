# The hub world through a real window under Xvfb (after program.cmake, which finds Xvfb and builds
# the checker): from the lane before the course gate with the jump coach's quest taken, the gate's
# portals over the plaza, the guide arrow over the player, the clouds, the quest panel and the
# wallet. Then the test ground: the player burning from the fire patch beside a standing bot, with
# the health bar and fire icon over him, the bot's name, the quick slot and the attack buttons.
if(XVFB_RUN)
  add_screenshot_test(HubWorldScreenshot 14.5 2 2 --hub ${CMAKE_SOURCE_DIR}/tests/hub_world/e2e/hub_screenshot.input)
  add_screenshot_test(HubFireScreenshot 15.3 2 2 --hub-fire ${CMAKE_SOURCE_DIR}/tests/hub_character/e2e/fire_screenshot.input)
endif()
