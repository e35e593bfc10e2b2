#pragma once
// The command handler: routes the menu commands and holds the commands that no other
// object owns.

#include "commands/zv_MenuItem.h"

#include <cstdint>
#include <string>

class zv_Commands {
public:
    void dispatch(zv_MenuItem item);
    // Whether the program has the command at all (a command still to come stays disabled).
    static bool isAvailable(zv_MenuItem item);
    zv_MenuState menuState() const;

    // Sessions.
    void Restart();
    void EnzSel();

    // Session files. Save tells whether the session was written to a file. LoadFile loads a
    // given file as Load does once its panel has been answered, alerts included, and tells
    // whether it did; `loadedNote`, when given, is the note shown once it has loaded, in place of
    // the one naming the file.
    bool Save();
    void Load();
    bool LoadFile(const std::string& path, const std::string& loadedNote = {});

    // Working days.
    void GoHome();
    void GoHomeNow();

    // Analyses. Precision and PHProfile return true when completed.
    bool Precision();
    void Kinetics();
    void KinRes();
    void KinExam();
    bool PHProfile();
    void PHPRes();

    // Small commands.
    void WhatNext();
    void MoreFrom();

    // Results: the list windows and the runs on the clipboard.
    void ResList();
    void AnList();
    void Clipboard();

    // Results of the latest kinetic fit, before the session takes them over.
    float Km = 0.0f;
    float Vmax = 0.0f;
    float cKm = 0.0f;
    float cVmax = 0.0f;
    int64_t nOutliers = 0;
};
