#pragma once
// Short forms of the dialog services for the program's own alerts and texts.

#include "records/zv_DialogServices.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class zv_PanelView;

// The text shown for an English key (the key when the string table has none). A key may begin
// with a note in braces that tells apart a short text used in several senses ("{column
// heading: analysis number}No" and the answer "No"); the English text leaves the note out.
std::string zv_Text(const std::string& key);

// The button Escape answers an alert with: its one button, or its "Cancel"; otherwise none, for
// every other answer to a question takes a step that only the student may choose.
int zv_EscapeButtonOf(const std::vector<std::string>& buttons);
// zv_Alert's escape argument for the rule above.
constexpr int zv_EscapeByRule = -2;

// An alert with the buttons in order; returns 1000 for the first, 1001 for the second. Escape
// answers with the button at index escape (zv_NoEscape: Escape does nothing).
int zv_Alert(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
             zv_AlertStyle style = zv_AlertStyle::Informational, int escape = zv_EscapeByRule);

// A message with the one button "OK". Title and text are shown as given.
void zv_Inform(const std::string& title, const std::string& text,
               zv_AlertStyle style = zv_AlertStyle::Informational);

// A question with "No" then "Yes"; true when the student answers Yes.
bool zv_AskYes(const std::string& title, const std::string& text);

void zv_OpenHelp(const std::string& anchor);

// Says a text to a student using a screen reader, through the platform's announcer when it has one.
void zv_Announce(const std::string& text);

// Runs a panel's view modally. Alerts and panels run this way are the program's open modal
// windows, which zv_WhenNoModalOpen waits for.
void zv_RunPanel(zv_PanelView& view);

// Runs the work at once when no alert or panel is open; otherwise once the last of them has
// closed and the handler that opened it has returned. Work that moves the clock waits so: a
// question about the day (going home, working late) must be answered for the day on which it
// was asked, and the time charged by an animation that ends while it is open would otherwise
// move the clock underneath it, perhaps into the next day.
void zv_WhenNoModalOpen(std::function<void()> work);

// The export file panel (see zv_DialogServices::chooseExportFile).
std::optional<std::string> zv_ChooseExportFile(const std::string& title, const std::vector<std::string>& extensions);
