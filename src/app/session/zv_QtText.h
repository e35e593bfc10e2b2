#pragma once
// Texts of the front end: the same string table as the core's, keyed by the English text,
// and conversions between the core's UTF-8 strings and Qt's.

#include <QString>

#include <string>

// The translation context that holds every text of the program.
inline constexpr const char* zv_TextContext = "Zymvera";

// The shown text for an English key (the key itself when the string table has none).
QString zv_Tr(const char* english);

QString zv_QStr(const std::string& utf8);
std::string zv_StdStr(const QString& text);

// A text of the core as a label shows it: the core ends lines with "\r\n", a label wants "\n".
QString zv_LabelText(const std::string& utf8);

// Marks an English text that is looked up later (from a table), so that the translation
// tools find it where it is written.
#define ZV_TEXT_NOOP(english) english
