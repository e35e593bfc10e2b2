#pragma once
// Start-up timing. With ZV_EXIT_WHEN_SHOWN set in the environment, the program ends as soon as
// its first panel (dialog) has been painted, so that a script can time the whole start, from
// launch to the first panel on screen (benchmarks/first_panel.py compares it with a bare Qt program
// showing a message box). Without the variable this does nothing.
void zv_ExitWhenFirstPanelPainted();
