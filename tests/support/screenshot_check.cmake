# Takes a screenshot of scene 2 through a window under Xvfb and checks that it shows the 3D view
# and the screen interface. SECONDS: the run's length ("" for none: the first frame is shot);
# INPUT: an input script played into the run (optional).
file(REMOVE ${OUT})
get_filename_component(dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
set(length)
if(NOT "${SECONDS}" STREQUAL "")
  set(length --seconds ${SECONDS})
endif()
set(script)
if(DEFINED INPUT AND NOT "${INPUT}" STREQUAL "")
  set(script --input ${INPUT})
endif()
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24" ${ZUMBREL} --scene 2 ${length} ${script} --screenshot ${OUT}
          --data-dir ${DATA}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zumbrel --screenshot exited with ${rc}")
endif()
if(NOT EXISTS ${OUT})
  message(FATAL_ERROR "no screenshot was written")
endif()
execute_process(COMMAND ${CHECK} ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the screenshot ${OUT} lacks the 3D view or the screen interface")
endif()
