# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the generator twice and compares what it wrote, file by file: every
# build must embed the same bytes.
#   cmake -DGENERATOR=<vb_soundgen> -DWORK=<scratch directory> -P same_bytes.cmake
foreach(run first second)
    file(REMOVE_RECURSE ${WORK}/${run})
    file(MAKE_DIRECTORY ${WORK}/${run})
    execute_process(COMMAND ${GENERATOR} ${WORK}/${run} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the generator failed: ${status}")
    endif()
endforeach()

file(GLOB sounds RELATIVE ${WORK}/first ${WORK}/first/*.wav)
if(NOT sounds)
    message(FATAL_ERROR "the generator wrote no sound")
endif()
foreach(sound ${sounds})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                            ${WORK}/first/${sound} ${WORK}/second/${sound}
                    RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
        message(FATAL_ERROR "${sound} differs from one run of the generator to the next")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
