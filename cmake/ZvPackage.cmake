# The Debian package: `cpack -G DEB` in a build folder (scripts/package.sh builds one in
# Release and runs it). The libraries the program links to are found by dpkg-shlibdeps; the
# rest are named here. The desktop's caches (menu entries, icons, file types) are refreshed by
# the triggers that desktop-file-utils, the icon caches and shared-mime-info declare on their
# folders, so the package needs no scripts of its own.
set(ZV_PACKAGE_MAINTAINER "Zymvera maintainers <maintainers@users.noreply.c-seed-8bad18fa.example>"
    CACHE STRING "Maintainer of the Debian package, as \"Name <email>\"")
set(ZV_PACKAGE_HOMEPAGE "" CACHE STRING "Home page named in the package, if any")

set(CPACK_PACKAGE_NAME zymvera)
set(CPACK_PACKAGE_VENDOR "Zymvera")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ZV_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "simulated laboratory for teaching enzyme kinetics")
set(CPACK_PACKAGE_DESCRIPTION
    "Zymvera simulates a biochemistry laboratory in which a student characterises an unknown\n\
enzyme over several working days: planning assays against a laboratory clock and a small\n\
frozen stock, then analysing the runs (precision of replicates, a Michaelis-Menten fit of\n\
Km and Vmax with 95 % confidence limits, and a pH profile). Sessions are saved to files\n\
that the desktop opens with Zymvera. The package also holds zymvera-tool, a command-line\n\
companion for teachers.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zymvera)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build[^/]*/;/\\\\.git/")

set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZV_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit's plugins are loaded at run time, out of dpkg-shlibdeps' sight, but they come with
# libraries it finds: the screen plugins with libqt6gui6, the SVG icon engine with libqt6svg6.
# The plots ask for Helvetica, which fontconfig maps to Nimbus Sans of the URW fonts (the same
# metrics), so those fonts are needed as well.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-urw-base35")
# The toolkit's own dialogs (printing, its file dialog, a field's context menu) speak Spanish
# with Qt's own translations, which the program loads from the system when they are there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-qpa-plugins, shared-mime-info, desktop-file-utils, hicolor-icon-theme, qt6-translations-l10n")
if(ZV_PACKAGE_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZV_PACKAGE_HOMEPAGE})
endif()

include(CPack)
