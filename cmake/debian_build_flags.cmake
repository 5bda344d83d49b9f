# Debian's hardening flags (fortified functions, stack protector, read-only relocations bound at
# start) as dpkg-buildflags gives them, so that the program of a Linux build, and so of its .deb,
# is built as Debian builds its own. The build type keeps its own optimisation and debugging flags.
# Not in the sanitizer and fuzz builds, whose instrumentation these would only get in the way of.
if(CMAKE_CROSSCOMPILING OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR QUORVANE_SANITIZE OR QUORVANE_FUZZ)
  return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  return()
endif()

# The flags of one kind, without the -g and -O levels of dpkg-buildflags' own defaults.
function(quorvane_debian_flags kind out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O[0-9s]?)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

quorvane_debian_flags(CPPFLAGS preprocessor_flags)
quorvane_debian_flags(CXXFLAGS compiler_flags)
quorvane_debian_flags(LDFLAGS linker_flags)
# Fortified functions need the optimiser, which a Debug build goes without.
add_compile_options("$<$<AND:$<COMPILE_LANGUAGE:CXX>,$<NOT:$<CONFIG:Debug>>>:${preprocessor_flags}>"
                    "$<$<COMPILE_LANGUAGE:CXX>:${compiler_flags}>")
add_link_options(${linker_flags})
