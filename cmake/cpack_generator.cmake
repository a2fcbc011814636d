# Read by cpack once for each generator.  The .deb has the zsh completion
# where Debian's zsh reads the completions of packages, vendor-completions,
# instead of in site-functions.
if(CPACK_GENERATOR STREQUAL "DEB")
  list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 build_directory)
  list(GET CPACK_INSTALL_CMAKE_PROJECTS 1 project_name)
  set(CPACK_INSTALL_CMAKE_PROJECTS
    "${build_directory};${project_name};Unspecified;/"
    "${build_directory};${project_name};debian_zsh;/")
endif()
