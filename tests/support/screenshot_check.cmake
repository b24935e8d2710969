# Takes a screenshot of a scene (SCENE, default 2) through a window under Xvfb and checks that it
# shows the 3D view and the screen interface. SECONDS: the run's length ("" for none: the first
# frame is shot); SEED: the random seed ("" for none); CHECK_ARGS: more checks of the checker
# (--zumbrel for the Zumbrel mode's start); INPUT: an input script played into the run ("" none);
# PREPARE: an input script played first, headless from the boot scene with seed 4 on a fresh data
# folder, so the shot starts from the record that run leaves ("" none). Without one the shot
# starts on a fresh data folder too, so a run before leaves nothing behind for the next.
file(REMOVE ${OUT})
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
get_filename_component(dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
if("${SCENE}" STREQUAL "")
  set(SCENE 2)
endif()
set(seed)
if(NOT "${SEED}" STREQUAL "")
  set(seed --seed ${SEED})
endif()
set(input)
if(NOT "${INPUT}" STREQUAL "")
  set(input --input ${INPUT})
endif()
set(length)
if(NOT "${SECONDS}" STREQUAL "")
  set(length --seconds ${SECONDS})
endif()
if(NOT "${PREPARE}" STREQUAL "")
  execute_process(COMMAND ${ZUMBREL} --headless --scene 0 --seconds 60 --seed 4 --input ${PREPARE} --data-dir ${DATA}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE prepareLog)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the preparing run exited with ${rc}: ${prepareLog}")
  endif()
endif()
execute_process(
  COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24" ${ZUMBREL} --scene ${SCENE} ${length} ${seed} ${input} --screenshot ${OUT}
          --data-dir ${DATA}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zumbrel --screenshot exited with ${rc}")
endif()
if(NOT EXISTS ${OUT})
  message(FATAL_ERROR "no screenshot was written")
endif()
separate_arguments(check_args UNIX_COMMAND "${CHECK_ARGS}")
execute_process(COMMAND ${CHECK} ${check_args} ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the screenshot ${OUT} lacks the 3D view or the screen interface")
endif()
