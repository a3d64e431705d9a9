# The synthesiser, and the step that renders assets/audio/ into generated/. It runs during every kind of build, so it
# is always optimised and never sanitized.
file(GLOB synth_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/synth/*.cpp)
add_executable(halcyn-synth ${synth_sources} ${PROJECT_SOURCE_DIR}/src/engine/audio/wav_writer.cpp)
target_include_directories(halcyn-synth PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(halcyn-synth PRIVATE -O2 -fno-sanitize=all)
target_link_options(halcyn-synth PRIVATE -fno-sanitize=all)

add_custom_target(halcyn_audio)

# Renders each source of that folder on its own. A stamp stands for its outputs, since a recipe file has many.
function(halcyn_render_audio folder ending destination)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/audio/${folder}/*.${ending})
  file(GLOB kits CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/audio/${folder}/*.kit)
  set(output ${PROJECT_BINARY_DIR}/generated/${destination})
  foreach(source IN LISTS sources)
    cmake_path(GET source FILENAME name)
    add_custom_command(
      OUTPUT ${output}/${name}.stamp
      COMMAND halcyn-synth ${source} ${output}
      COMMAND ${CMAKE_COMMAND} -E touch ${output}/${name}.stamp
      DEPENDS halcyn-synth ${source} ${kits}
      COMMENT "Rendering ${name}"
      VERBATIM)
    target_sources(halcyn_audio PRIVATE ${output}/${name}.stamp)
  endforeach()
endfunction()

halcyn_render_audio(scores score music)
halcyn_render_audio(sounds sounds sounds)
add_dependencies(halcyn halcyn_audio)
add_dependencies(halcyn_driver halcyn_audio)
