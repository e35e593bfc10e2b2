#pragma once
// What a student who cannot see the screen must hear at once: the outcome of a run, the key
// values of a panel as it opens, a count that changed under the student's hands. The core
// decides what is said and says it once, in the string table's words; the front end only
// delivers it the way its platform's screen readers hear it (a notification object on the
// desktop's accessibility bus, a live region in a browser). A front end without a screen
// reader may leave the seam out: nothing else depends on it.

#include <string>

class zv_Announcer {
public:
    virtual ~zv_Announcer() = default;
    // One message, complete in itself; a newer message replaces one not yet delivered.
    virtual void announce(const std::string& text) = 0;
};
