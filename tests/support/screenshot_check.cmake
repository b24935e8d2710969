# Takes a screenshot of scene 2 through a window under Xvfb and checks that a PNG came out.
file(REMOVE ${OUT})
get_filename_component(dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24" ${ZUMBREL} --scene 2 --seconds 0.5 --screenshot ${OUT}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zumbrel --screenshot exited with ${rc}")
endif()
if(NOT EXISTS ${OUT})
  message(FATAL_ERROR "no screenshot was written")
endif()
file(SIZE ${OUT} size)
if(size LESS 2000)
  message(FATAL_ERROR "the screenshot is suspiciously small (${size} bytes)")
endif()
