# Run-time implementation libraries looked up by name: one MODULE per folder below `parent`,
# built into lib/VYKRuntime (the platform's default run-time library directory) and installed
# there. Sets `out_targets` in the caller to the targets made.
function(hux_add_runtime_libraries parent out_targets)
  file(GLOB dirs LIST_DIRECTORIES true ${parent}/*)
  set(made)
  foreach(dir ${dirs})
    if(IS_DIRECTORY ${dir})
      get_filename_component(name ${dir} NAME)
      file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
      add_library(${name} MODULE ${srcs})
      set_target_properties(${name} PROPERTIES PREFIX "lib"
        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_LIBDIR}/VYKRuntime)
      target_link_libraries(${name} PRIVATE VYKPlatform hux_warnings)
      # A library of the platform's: it journals its calls as the platform does.
      target_include_directories(${name} PRIVATE ${VYK_PLATFORM_PRIVATE_DIRS})
      install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/VYKRuntime)
      list(APPEND made ${name})
    endif()
  endforeach()
  set(${out_targets} ${made} PARENT_SCOPE)
endfunction()
