# The Debian packages: `cpack -G DEB` in a build folder (scripts/package.sh builds them in
# Release). Two packages: `zymvera`, the program a student installs, and `zymvera-teacher`,
# zymvera-tool with the commands that make, hand out and check a class's unknowns. The tool can
# print the true constants of any reference number, and the program shows the student theirs, so
# the tool stays out of what a student installs. The libraries the program links to are found by dpkg-shlibdeps; the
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
# No package-wide summary: CPack would put it before each package's own first line.
set(ZV_PROGRAM_SUMMARY "simulated laboratory for teaching enzyme kinetics")
set(CPACK_PACKAGE_DESCRIPTION
    "Zymvera simulates a biochemistry laboratory in which a student characterises an unknown\n\
enzyme over several working days: planning assays against a laboratory clock and a small\n\
frozen stock, then analysing the runs (precision of replicates, a Michaelis-Menten fit of\n\
Km and Vmax with 95 % confidence limits, and a pH profile). Sessions are saved to files\n\
that the desktop opens with Zymvera. The tools with which a teacher hands out a class's\n\
unknowns and checks the work are in the package zymvera-teacher.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zymvera)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build[^/]*/;/\\\\.git/")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program teachers)
set(CPACK_COMPONENTS_GROUPING IGNORE)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME zymvera)
set(CPACK_DEBIAN_TEACHERS_PACKAGE_NAME zymvera-teacher)
# Each package's description: its summary line, then the text.
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "${ZV_PROGRAM_SUMMARY}\n${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_TEACHERS_DESCRIPTION
    "teachers' tools for Zymvera, the enzyme kinetics laboratory\n\
zymvera-tool gives every student of a class an unknown enzyme of their own as a session\n\
file (assign), keeps the answer key (key), checks the handed-in files against the truth as\n\
text, as a CSV for a gradebook or as an HTML report with pictures (check), and shows what a\n\
student saw (export, show). It also runs scripted laboratory days (lab) and fits rates\n\
(fit). It needs no display. Not for students: it prints the answers.")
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
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "fonts-urw-base35")
# The toolkit's own dialogs (printing, its file dialog, a field's context menu) speak Spanish
# with Qt's own translations, which the program loads from the system when they are there.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS
    "qt6-qpa-plugins, shared-mime-info, desktop-file-utils, hicolor-icon-theme, qt6-translations-l10n")
# A teacher usually wants the program too, to see what the students see.
set(CPACK_DEBIAN_TEACHERS_PACKAGE_RECOMMENDS "zymvera")
set(CPACK_DEBIAN_TEACHERS_PACKAGE_SECTION education)
if(ZV_PACKAGE_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZV_PACKAGE_HOMEPAGE})
endif()

include(CPack)
