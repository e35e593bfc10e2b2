#pragma once
// The string table: the English table (which also holds settings such as the "more_from"
// address) and, where there is one, the table of the student's language.

class QCoreApplication;

void zv_InstallTranslations(QCoreApplication& application);
