# The DLLs a MinGW-w64 build runs with: the compiler's runtime and, for the editor, Qt's libraries
# and plugins. They are copied beside the programs in the build tree, so bin/ runs as a portable
# copy does (the tests under Wine too), and installed beside them: windeployqt, which would pick
# them, does not run on Linux.
if(NOT (WIN32 AND MINGW))
  return()
endif()

set(QUORVANE_WINDOWS_RUNTIME)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The MinGW runtime ${dll} is missing: run scripts/install-deps.sh")
  endif()
  file(REAL_PATH ${path} path)
  list(APPEND QUORVANE_WINDOWS_RUNTIME ${path})
endforeach()

# Each plugin in the folder of its kind, as Qt looks for them beside the program.
set(plugin_folders)
if(QUORVANE_GUI)
  foreach(library Core Gui Widgets)
    list(APPEND QUORVANE_WINDOWS_RUNTIME $<TARGET_FILE:Qt6::${library}>)
  endforeach()
  set(plugin_folders platforms styles)
  set(platforms_plugins Qt6::QWindowsIntegrationPlugin)
  set(styles_plugins Qt6::QWindowsVistaStylePlugin)
endif()

set(copies COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QUORVANE_WINDOWS_RUNTIME}
           ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
install(FILES ${QUORVANE_WINDOWS_RUNTIME} DESTINATION ${QUORVANE_INSTALL_BINDIR})
foreach(folder ${plugin_folders})
  set(files)
  foreach(plugin ${${folder}_plugins})
    list(APPEND files $<TARGET_FILE:${plugin}>)
  endforeach()
  set(destination ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${folder})
  list(APPEND copies COMMAND ${CMAKE_COMMAND} -E make_directory ${destination}
       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${files} ${destination})
  install(FILES ${files} DESTINATION ${QUORVANE_INSTALL_BINDIR}/${folder})
endforeach()
# The build tree also has what the tests run with: QtTest and the offscreen platform.
if(QUORVANE_GUI AND BUILD_TESTING)
  list(APPEND copies
       COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt6::Test> ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
       COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin>
               ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/platforms)
endif()
add_custom_target(quorvane_windows_runtime ALL ${copies} VERBATIM)
# The build runs quorvane-edt under Wine to make the samples.
add_dependencies(quorvane-edt quorvane_windows_runtime)
# The tool runs on its own wherever it is copied, as a command-line tool is used.
target_link_options(quorvane-edt PRIVATE -static)
# bin/ is a portable copy: its own types.ini comes first.
configure_file(${CMAKE_SOURCE_DIR}/packaging/portable.ini ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/portable.ini COPYONLY)
