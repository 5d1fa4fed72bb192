# The Debian package of the viewer, made with CPack from a build tree's
# install rules (`make package`).
#
# The viewer loads the module from its own folder and the module loads the
# journal plug-in from "Plugins" below it, so the program, the module and
# Plugins/ share a private folder, and the program's name on the PATH is a
# relative link into it (the program's folder is found through the link).
include(GNUInstallDirs)
set(USERINFO_PACKAGE userinfo-viewer)
set(USERINFO_PROGRAM_DIR lib/${USERINFO_PACKAGE})
set(USERINFO_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${USERINFO_PACKAGE})

# Builds what the package holds and nothing else, no tests in particular.
add_custom_target(package_contents)

# install_packaged(<target> <destination>): installs a program or module
# into the package.
function(install_packaged target destination)
  install(TARGETS ${target} RUNTIME DESTINATION ${destination} LIBRARY DESTINATION ${destination})
  add_dependencies(package_contents ${target})
endfunction()

# install_command_link(<target>): a relative link on the PATH to the
# target's program in the private folder.
function(install_command_link target)
  set(link ${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>)
  file(RELATIVE_PATH program_dir /${CMAKE_INSTALL_BINDIR} /${USERINFO_PROGRAM_DIR})
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${link}\")
    get_filename_component(folder \"\${link}\" DIRECTORY)
    file(MAKE_DIRECTORY \"\${folder}\")
    file(CREATE_LINK \"${program_dir}/$<TARGET_FILE_NAME:${target}>\" \"\${link}\" SYMBOLIC)")
endfunction()

# install_gzipped(<file> <destination>): installs the file compressed as
# Debian wants it (gzip -9n: no name or time stamp inside).
function(install_gzipped file destination)
  get_filename_component(name ${file} NAME)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${file}
    VERBATIM)
  string(MAKE_C_IDENTIFIER "gzipped_${name}" target)
  add_custom_target(${target} DEPENDS ${copy}.gz)
  add_dependencies(package_contents ${target})
  install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()

# install_manual_page(<page>.<section>): installs the calling folder's roff
# page.
function(install_manual_page page)
  string(REGEX MATCH "[^.]+$" section "${page}")
  install_gzipped(${CMAKE_CURRENT_SOURCE_DIR}/${page} ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()

# The documentation: the change log, which also gives the package's version
# and maintainer, the README, the copyright and the sample download as an
# example.
set(changelog ${PROJECT_SOURCE_DIR}/cmake/package/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(READ ${changelog} changelog_text)
string(REPLACE "." "\\." version_pattern "${PROJECT_VERSION}")
if(NOT changelog_text MATCHES "^${USERINFO_PACKAGE} \\(${version_pattern}\\) ")
  message(FATAL_ERROR "cmake/package/changelog does not start with an entry for ${PROJECT_VERSION}")
endif()
string(REGEX MATCH "\n -- ([^\n]+>)  " maintainer_line "${changelog_text}")
if(NOT maintainer_line)
  message(FATAL_ERROR "cmake/package/changelog: its first entry names no maintainer")
endif()
set(CPACK_PACKAGE_CONTACT "${CMAKE_MATCH_1}")
install_gzipped(${changelog} ${USERINFO_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/cmake/package/copyright
  DESTINATION ${USERINFO_DOC_DIR})
install(DIRECTORY ${USERINFO_SAMPLES_DIR}/google-account DESTINATION ${USERINFO_DOC_DIR}/examples)
# The module carries two fonts from Debian's packages (see resources/); their
# packages' copyright files, which hold the licences, go with it.
foreach(font_package fonts-symbola fonts-noto-color-emoji)
  find_file(copyright_of_${font_package} copyright
    PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES share/doc/${font_package} NO_DEFAULT_PATH
    DOC "The copyright file of the Debian package ${font_package}")
  if(NOT copyright_of_${font_package})
    message(FATAL_ERROR "The copyright file of ${font_package} is missing: install the package (scripts/setup)")
  endif()
  install(FILES ${copyright_of_${font_package}} DESTINATION ${USERINFO_DOC_DIR}/fonts RENAME ${font_package})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${USERINFO_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer of the profile in a downloaded Google account")
set(CPACK_PACKAGE_DESCRIPTION [=[userinfo-viewer shows the account holder's profile from a download of a
Google account's data, for forensic examination: every field exactly as
the download holds it, and nothing in the download's folder written. It
exports the profile to a spreadsheet (xlsx, tsv) or a report (HTML, PDF)
with the SHA-256 digests of the files read, in a window or from the
command line.

The package also holds kwl-decrypt, which turns the viewer's encrypted
log file back into text.]=])
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads the drawing of the category's icon (SVG) through a plug-in that
# nothing links, and the module loads libarchive on its first archive read
# without linking it, so neither shows in the binaries' dependencies; the
# Chinese texts need a font with their characters.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt5svg5, libarchive13")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk")
include(CPack)
