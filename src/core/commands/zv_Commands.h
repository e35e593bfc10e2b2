#pragma once
// The command handler: routes the menu commands and holds the commands that no other
// object owns.

#include "commands/zv_MenuItem.h"

#include <cstdint>
#include <optional>
#include <string>

struct zv_SessionContent;

// The session the platform kept from the student's last visit (the page keeps one in the
// browser): carry on with it, or start afresh. Escape carries on, the answer that loses nothing;
// starting afresh over kept runs or analyses asks first, as Quit does (Save... writes the kept
// session to a file; Cancel asks again). True to carry on.
bool zv_CarryOnWithKeptSession(const zv_SessionContent& kept);

class zv_Commands {
public:
    void dispatch(zv_MenuItem item);
    // Whether the program has the command at all (a command still to come stays disabled).
    static bool isAvailable(zv_MenuItem item);
    zv_MenuState menuState() const;

    // Sessions. Quit ends the program once the student has answered for any unsaved work.
    void Restart();
    void EnzSel();
    void Quit();

    // Session files. Save tells whether the session was written to a file. LoadFile loads a
    // given file as Load does once its panel has been answered, alerts included, and tells
    // whether it did; `loadedNote`, when given, is the note shown once it has loaded, in place of
    // the one naming the file.
    bool Save();
    void Load();
    bool LoadFile(const std::string& path, const std::string& loadedNote = {});
    // Writes a session to a file the student names (starting at suggested), with Save's
    // questions and messages; the file written, or nothing.
    static std::optional<std::string> SaveSessionAs(const zv_SessionContent& content, const std::string& suggested);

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
