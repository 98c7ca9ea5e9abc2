# The Debian package's tests: made once from the finished build, then unpacked and checked. Only
# a plain build is packaged: the sanitizer builds would only repeat the same checks, slower.
find_program(SHOALCAST_DPKG_DEB dpkg-deb)
if(NOT SHOALCAST_DPKG_DEB OR NOT TARGET iconkit OR SHOALCAST_SANITIZE)
  return()
endif()
set(package_test "${PROJECT_SOURCE_DIR}/tests/package/package-test.sh")
add_test(NAME Package.BuildsTheDebFromTheFinishedBuild COMMAND bash "${package_test}" build "${PROJECT_BINARY_DIR}")
set_tests_properties(Package.BuildsTheDebFromTheFinishedBuild PROPERTIES FIXTURES_SETUP shoalcast_deb RESOURCE_LOCK shoalcast_deb)
foreach(check
        "plays;Package.UnpackedAnywhereItPlaysALevel"
        "validates;Package.LauncherEntryAndMetainfoPassTheValidators"
        "manual;Package.ManualPageNamesEveryOptionOfHelp")
  list(GET check 0 step)
  list(GET check 1 name)
  add_test(NAME ${name} COMMAND bash "${package_test}" ${step} "${PROJECT_BINARY_DIR}")
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED shoalcast_deb)
endforeach()
