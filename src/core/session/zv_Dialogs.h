#pragma once
// Short forms of the dialog services for the program's own alerts and texts.

#include "session/zv_DialogServices.h"

#include <optional>
#include <string>
#include <vector>

// The text shown for an English key (the key when the string table has none).
std::string zv_Text(const std::string& key);

// An alert with the buttons in order; returns 1000 for the first, 1001 for the second.
int zv_Alert(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
             zv_AlertStyle style = zv_AlertStyle::Informational);

// A message with the one button "OK". Title and text are shown as given.
void zv_Inform(const std::string& title, const std::string& text,
               zv_AlertStyle style = zv_AlertStyle::Informational);

// A question with "No" then "Yes"; true when the student answers Yes.
bool zv_AskYes(const std::string& title, const std::string& text);

void zv_OpenHelp(const std::string& anchor);

// The export file panel (see zv_DialogServices::chooseExportFile).
std::optional<std::string> zv_ChooseExportFile(const std::string& title, const std::vector<std::string>& extensions);
