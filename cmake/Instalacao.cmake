# make install: the library, its header, the two commands, the pt-BR lexicon,
# a pkg-config file and a CMake package, in GNUInstallDirs' folders. Every
# installed file finds the others by relative paths, so a prefix given only
# at install time (cmake --install --prefix) or a DESTDIR works as well.
include(CMakePackageConfigHelpers)

set(COTEJO_LEXICO_INSTALADO ${CMAKE_INSTALL_DATADIR}/cotejo/pt_BR.lex)

install(TARGETS cotejo EXPORT cotejoTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/cotejo.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS cotejo-cli cotejo-lexc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/cli/cotejo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Made by make lexicon, outside CMake: the Makefile's install builds it first.
install(FILES ${COTEJO_DATA_DIR}/pt_BR.lex ${COTEJO_DATA_DIR}/pt_BR.frequencias.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/cotejo)

# The command reaches the library of its own prefix.
file(RELATIVE_PATH bin_para_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(cotejo-cli PROPERTIES INSTALL_RPATH "$ORIGIN/${bin_para_lib}")

file(RELATIVE_PATH COTEJO_PC_PARA_PREFIXO ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" COTEJO_PC_PARA_PREFIXO "${COTEJO_PC_PARA_PREFIXO}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/cotejo.pc.in ${PROJECT_BINARY_DIR}/cotejo.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/cotejo.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

set(pacote ${CMAKE_INSTALL_LIBDIR}/cmake/cotejo)
install(EXPORT cotejoTargets NAMESPACE cotejo:: DESTINATION ${pacote})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/cotejoConfig.cmake.in
  ${PROJECT_BINARY_DIR}/cotejoConfig.cmake
  INSTALL_DESTINATION ${pacote}
  PATH_VARS COTEJO_LEXICO_INSTALADO)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/cotejoConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/cotejoConfig.cmake ${PROJECT_BINARY_DIR}/cotejoConfigVersion.cmake
  DESTINATION ${pacote})
