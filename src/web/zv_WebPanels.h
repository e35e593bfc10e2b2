#pragma once
// The page's panels made the views of the core's controllers, all in one place.

void zv_WebInstallViews();
