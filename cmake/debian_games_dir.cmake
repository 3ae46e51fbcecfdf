# Run by CPack on the staged files: the binary moves from usr/bin to usr/games, where Debian
# keeps games.
file(GLOB_RECURSE staged_binary "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/orrery")
foreach(binary IN LISTS staged_binary)
  get_filename_component(bin_dir "${binary}" DIRECTORY)
  get_filename_component(prefix "${bin_dir}" DIRECTORY)
  file(MAKE_DIRECTORY "${prefix}/games")
  file(RENAME "${binary}" "${prefix}/games/orrery")
  file(REMOVE_RECURSE "${bin_dir}")
endforeach()
