// Texts that the program looks up through a variable (a table, or a choice made while it runs),
// where the translation tools cannot see them at the call. zv_update_translations reads this
// file with the sources; it is never compiled. Keep it in step with the places named below.

// src/core/day/zv_Clock.cpp: the weekday names
ZV_TEXT_NOOP("Sunday");
ZV_TEXT_NOOP("Monday");
ZV_TEXT_NOOP("Tuesday");
ZV_TEXT_NOOP("Wednesday");
ZV_TEXT_NOOP("Thursday");
ZV_TEXT_NOOP("Friday");
ZV_TEXT_NOOP("Saturday");

// src/core/commands/zv_Commands.cpp: the title of the Select item
ZV_TEXT_NOOP("Reselect...");
ZV_TEXT_NOOP("Select...");

// src/core/bench/zv_Layer.cpp: the plot's title and the failure texts
ZV_TEXT_NOOP("Latest Experimental Plot");
ZV_TEXT_NOOP("Latest Experimental Plots");
ZV_TEXT_NOOP("[GRAPH UNAVAILABLE]");
ZV_TEXT_NOOP("SPLAT!");
ZV_TEXT_NOOP("TOO SLOW!");
ZV_TEXT_NOOP("TOO FAST!");

// src/core/records/zv_ExptRun.cpp: the outcome labels
ZV_TEXT_NOOP("[TOO FAST]");
ZV_TEXT_NOOP("[TOO SLOW]");
ZV_TEXT_NOOP("[SPLAT!]");
ZV_TEXT_NOOP("[N/A]");
ZV_TEXT_NOOP("[ ? ]");

// src/core/analysis/zv_Expt+Kinetics.cpp: why runs cannot be fitted together
ZV_TEXT_NOOP("One (or more) of the experiments you selected was unsuccessful.\nIt is impossible to include such an experiment in the kinetic analysis!");
ZV_TEXT_NOOP("The experiments you selected were carried out at differing pHs!\nThis makes any kinetic analysis meaningless.");
ZV_TEXT_NOOP("The experiments you selected were carried out at differing concentrations of inhibitor!\nThis makes any kinetic analysis meaningless.");
ZV_TEXT_NOOP("The experiments you selected were carried out using differing volumes of enzyme solution!\nThis makes any kinetic analysis meaningless.");
ZV_TEXT_NOOP("Zymvera: Error");

// src/core/lab/zv_KineticFit.cpp: the failures of the fit
ZV_TEXT_NOOP("Zymvera: INTERNAL ERROR");
ZV_TEXT_NOOP("Zymvera: WARNING");
ZV_TEXT_NOOP("There isn't enough free memory to perform kinetic analysis!");
ZV_TEXT_NOOP("You cannot perform a kinetic analysis on experiments that were all carried out at the same substrate concentration!");
ZV_TEXT_NOOP("The selected data don't fit a Michaelis-Menten curve at all.\n\nThis is probably due to your enzyme being saturated.  \nTry using lower substrate concentrations.  \n\n(Nonlinear least squares fitting is impossible on this data.)");
ZV_TEXT_NOOP("There is a serious internal problem with the nonlinear regression algorithm!");
ZV_TEXT_NOOP("The selected data don't fit a Michaelis-Menten curve: the rates still rise almost in proportion to the substrate concentration.\n\nThis is probably because all your substrate concentrations are well below Km.\nTry using higher substrate concentrations, up to several times Km.\n\n(Nonlinear least squares fitting is impossible on this data.)");

// web/zymvera-page.js: the page's own questions and notes
ZV_TEXT_NOOP("File name:");
ZV_TEXT_NOOP("Session file:");
ZV_TEXT_NOOP("Zymvera has ended. Reload the page to start again.");
ZV_TEXT_NOOP("%ld runs copied to the clipboard: paste them into a spreadsheet.");
ZV_TEXT_NOOP("The browser did not let the page use the clipboard: the runs were not copied.");
ZV_TEXT_NOOP("Close this window first: a session file is loaded only from the bench. Then drop the file again.");
ZV_TEXT_NOOP("Drop a session file (.zvb_mac) here to load it.");

// web/teacher.html and web/teacher.js: the teacher's page of the class report
ZV_TEXT_NOOP("Zymvera: Class Report");
ZV_TEXT_NOOP("The files are read here, in your browser: they never leave your computer, and nothing is sent to any server.");
ZV_TEXT_NOOP("The class's files");
ZV_TEXT_NOOP("Drop the session files the students handed in (.zvb_mac) and the class's key.csv here, or a whole folder that holds them.");
ZV_TEXT_NOOP("Choose files...");
ZV_TEXT_NOOP("Choose a folder...");
ZV_TEXT_NOOP("Start again");
ZV_TEXT_NOOP("The report");
ZV_TEXT_NOOP("Save the report");
ZV_TEXT_NOOP("The class report");
ZV_TEXT_NOOP("Reading the files...");
ZV_TEXT_NOOP("Session files: %d.");
ZV_TEXT_NOOP("Key: %@.");
ZV_TEXT_NOOP("No key yet: add the class's key.csv.");
ZV_TEXT_NOOP("Other files skipped (not session files): %d.");
ZV_TEXT_NOOP("Files replaced by a later file of the same name: %d.");
ZV_TEXT_NOOP("Files that could not be read: %@.");
ZV_TEXT_NOOP("The page holds no files now.");
ZV_TEXT_NOOP("The report is ready below.");
ZV_TEXT_NOOP("The class's key is the file you choose with Choose the key... (whatever its name), or a file named key.csv at the top of what you drop or choose. Any other key among the files, in a folder or under another name, is listed and not used. Files of the same name from different folders are all kept, each named with its folder.");
ZV_TEXT_NOOP("Choose the key...");
ZV_TEXT_NOOP("Unexpected keys, not used: %@.");
ZV_TEXT_NOOP("Files of the same name from different folders, each named with its folder: %d.");
ZV_TEXT_NOOP("There is not enough memory to read %@: no report was made.");
ZV_TEXT_NOOP("The report could not be made: %@.");
ZV_TEXT_NOOP("There is not enough memory to make the report.");

// web/zymvera-page.js: a browser that keeps nothing for the page (one opened from a disk)
ZV_TEXT_NOOP("This browser keeps nothing for this page: leaving it loses the work not saved to a file.");

// web/teacher.html and web/teacher.js: giving out a class from its list
ZV_TEXT_NOOP("Give out a class");
ZV_TEXT_NOOP("Choose or drop the class list here: the participants exported from Moodle, the gradebook exported from Canvas, or the students' names typed one a line. Each student gets a session file with an unknown enzyme of their own, named after them, and the class gets its key.csv, all in one zip: the same files as zymvera-tool assign makes from the same list and seed.");
ZV_TEXT_NOOP("Choose the class list...");
ZV_TEXT_NOOP("Or type the students' names, one a line:");
ZV_TEXT_NOOP("Read the names");
ZV_TEXT_NOOP("The class list");
ZV_TEXT_NOOP("Student");
ZV_TEXT_NOOP("Group");
ZV_TEXT_NOOP("Seed");
ZV_TEXT_NOOP("Save the class's zip");
ZV_TEXT_NOOP("Identifier");
ZV_TEXT_NOOP("Reading the class list...");
ZV_TEXT_NOOP("The class list %@.");
ZV_TEXT_NOOP("%@: %d students. Look the list over, choose the group and save the class's zip.");
ZV_TEXT_NOOP("There is not enough memory to read the class list.");
ZV_TEXT_NOOP("The class list could not be read: %@.");
ZV_TEXT_NOOP("The seed must be a whole number from 0 to 18446744073709551615.");
ZV_TEXT_NOOP("The zip holds %d session files and key.csv. Keep the key from the students.");
ZV_TEXT_NOOP("There is not enough memory to make the class.");
ZV_TEXT_NOOP("The class could not be made: %@.");

// web/teacher.html and web/teacher.js: grades for the learning platform
ZV_TEXT_NOOP("Grades for the learning platform");
ZV_TEXT_NOOP("For a class given out from the platform's class list: each student of the key gets the points below for each conclusion of the check that holds for their file, all drawn from its runs, and 0 without a file. Change the points as you grade, choose the platform, and import the saved CSV there.");
ZV_TEXT_NOOP("The rubric");
ZV_TEXT_NOOP("Conclusion");
ZV_TEXT_NOOP("Points");
ZV_TEXT_NOOP("Platform");
ZV_TEXT_NOOP("Canvas's assignment column");
ZV_TEXT_NOOP("Save the grades");
ZV_TEXT_NOOP("The grades are saved. Files of no student of the key, not graded: %@.");
ZV_TEXT_NOOP("The grades are saved.");
ZV_TEXT_NOOP("The grades could not be made: %@.");

// web/teacher.html and web/teacher.js: a platform's zip of all submissions
ZV_TEXT_NOOP("From Moodle or Canvas, drop the zip of Download all submissions as it is: each session file in it is matched to its student by Canvas's ID or by the name, and what is matched to no one is listed.");
ZV_TEXT_NOOP("The zip %@ holds more entries or more bytes than a class hands in: it was not read.");
ZV_TEXT_NOOP("The zip %@ could not be read: %@.");
ZV_TEXT_NOOP("Matched to no student of the key by the platform's identifier or name: %@.");
ZV_TEXT_NOOP("%@: its contents are not what the zip says; not read.");
