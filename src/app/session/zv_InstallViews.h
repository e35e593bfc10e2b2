#pragma once
// The Qt panels made the views of the core's controllers. Called once, before the first panel
// opens, by the program's entry (and by the tests' entry, which runs the same panels).
// Every view is installed here and nowhere else: a static initialiser in a view's own file
// would be dropped by a linker that finds nothing else used in that file.

void zv_InstallViews();
