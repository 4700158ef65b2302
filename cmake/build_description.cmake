# Run at build time (cmake -P): writes the checkout's `git describe` into OUTPUT, touching the file only when the
# description changed, so that a build without a new commit compiles nothing again. Outside a git checkout, or
# without git, the description is empty and the build goes on.
# Inputs: SOURCE_DIR, OUTPUT, GIT_EXECUTABLE (may be empty).
set(description "")
if(GIT_EXECUTABLE AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" describe --tags --always --dirty
                  OUTPUT_VARIABLE described OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(failed EQUAL 0)
    set(description "${described}")
  endif()
endif()
set(content "// Made at build time by cmake/build_description.cmake.\n#define TANK_GIT_DESCRIPTION \"${description}\"\n")
set(previous "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
endif()
if(NOT previous STREQUAL content)
  file(WRITE "${OUTPUT}" "${content}")
endif()
