<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Zymvera</name>
    <message>
        <source>more_from</source>
        <extracomment>src/core/commands/zv_Commands.cpp:146</extracomment>
        <translation>further_reading</translation>
    </message>
    <message>
        <source>Zymvera</source>
        <extracomment>src/core/analysis/zv_Commands+Kinetics.cpp:42</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the data you have collected will be lost! (Unless you have saved it to disk.) Are you sure?</source>
        <extracomment>src/core/commands/zv_Commands.cpp:96</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zymvera: Reselect Enzyme</source>
        <extracomment>src/core/commands/zv_Commands.cpp:109</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will restart the program, losing all the data you have collected! [Unless you have saved it to disk.]
Are you sure?</source>
        <extracomment>src/core/commands/zv_Commands.cpp:110</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>src/core/analysis/zv_PlotDialogController.cpp:27</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>src/core/session/zv_Dialogs.cpp:70</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>src/core/session/zv_Dialogs.cpp:70</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your enzyme is a %@.</source>
        <extracomment>src/core/session/zv_EnzInfoController.cpp:15</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref. no.  %@</source>
        <extracomment>src/core/session/zv_EnzInfoController.cpp:20</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%.1f mg/mL</source>
        <extracomment>src/core/session/zv_EnzInfoController.cpp:25</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%.1f µmol product per min per mg enzyme</source>
        <extracomment>src/core/session/zv_EnzInfoController.cpp:30</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run no. %ld</source>
        <extracomment>src/core/session/zv_Expt+Controls.cpp:10</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enzyme <byte value="xd"/>
Solution Remaining: <byte value="xd"/>
 %ld µL</source>
        <extracomment>src/core/session/zv_Expt+Controls.cpp:16</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enzyme <byte value="xd"/>
Solution Remaining: <byte value="xd"/>
 [none]</source>
        <extracomment>src/core/session/zv_Expt+Controls.cpp:17</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hello, and welcome to Zymvera!</source>
        <extracomment>src/core/commands/zv_OpeningPanels.cpp:63</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Zymvera is a laboratory in your computer for learning enzyme kinetics.&lt;/p&gt;&lt;p&gt;You will be given an unknown enzyme and a small frozen stock of it. Over a few working days you plan and carry out assays, then work out the enzyme&apos;s Michaelis constant, its maximal rate, how precise your measurements are and how the rate depends on pH.&lt;/p&gt;&lt;p&gt;Time, like enzyme, is limited: every assay and every analysis takes time on the laboratory clock, so think before you pipette.&lt;/p&gt;</source>
        <extracomment>src/core/commands/zv_OpeningPanels.cpp:67</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>src/app/analysis/zv_PlotDialogView.cpp:50</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:22</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save...</source>
        <extracomment>src/core/session/zv_AppDelegate.cpp:105</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load...</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:25</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart...</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:27</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Zymvera</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:30</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enzyme</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:32</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:34</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select...</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:35</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:37</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List experimental runs</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:39</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List kinetic analyses</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:43</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy runs to clipboard</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:45</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:48</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision...</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:50</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinetics...</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:51</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH profile...</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:52</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xperiment</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:54</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go home</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:58</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:60</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zymvera Help</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:63</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How it works</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:64</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What next?</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:65</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More from the authors...</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:67</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Zymvera</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:69</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your laboratory is ready</source>
        <extracomment>src/core/commands/zv_OpeningPanels.cpp:76</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;This is how your work will go:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Choose an enzyme group.&lt;/b&gt; The program makes an unknown enzyme of that group and tells you the concentration of its stock solution.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plan and make runs.&lt;/b&gt; At the bench, type the volume of enzyme solution, the pH and the concentrations of substrate and inhibitor, then press Go. Repeat makes another run under the same conditions.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Analyse.&lt;/b&gt; Once you have at least five runs, find the precision of your measurements, Km and Vmax from a kinetic analysis, and a pH profile.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;If you are not sure what to do next, choose &lt;i&gt;What next?&lt;/i&gt; from the Help menu.&lt;/p&gt;</source>
        <extracomment>src/core/commands/zv_OpeningPanels.cpp:80</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conditions of the next run</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:93</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enzyme solution</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:103</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>µL</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:103</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH</source>
        <extracomment>src/core/commands/zv_AnListController.cpp:48</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substrate</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:106</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mM</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:106</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhibitor</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:108</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:123</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a run with the conditions above</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:125</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:126</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make another run with the same conditions</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:128</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laboratory</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:160</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zymvera: Your Enzyme</source>
        <extracomment>src/app/session/zv_EnzInfoView.cpp:39</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock solution:</source>
        <extracomment>src/app/session/zv_EnzInfoView.cpp:55</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific activity:</source>
        <extracomment>src/app/session/zv_EnzInfoView.cpp:56</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zymvera: Choose an Enzyme</source>
        <extracomment>src/app/session/zv_EnzSelView.cpp:34</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which group of enzymes would you like to work on?
The program will give you an unknown enzyme of that group.</source>
        <extracomment>src/app/session/zv_EnzSelView.cpp:36</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>protease</source>
        <extracomment>src/app/session/zv_EnzSelView.cpp:40</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dehydrogenase</source>
        <extracomment>src/app/session/zv_EnzSelView.cpp:40</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hydratase</source>
        <extracomment>src/app/session/zv_EnzSelView.cpp:41</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decarboxylase</source>
        <extracomment>src/app/session/zv_EnzSelView.cpp:41</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>phosphatase</source>
        <extracomment>src/app/session/zv_EnzSelView.cpp:42</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>src/core/session/zv_AppDelegate.cpp:105</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Session</source>
        <extracomment>src/app/session/zv_FileDialog.cpp:85</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Session</source>
        <extracomment>src/app/session/zv_FileDialog.cpp:85</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zymvera sessions (*.zvb_mac)</source>
        <extracomment>src/app/session/zv_FileDialog.cpp:86</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>src/app/session/zv_HelpWindow.cpp:75</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>src/app/session/zv_HelpWindow.cpp:76</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>src/app/session/zv_HelpWindow.cpp:77</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>src/app/session/zv_HelpWindow.cpp:78</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zymvera: Error</source>
        <extracomment>src/core/analysis/zv_Commands+Kinetics.cpp:37</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not selected enough experiments to perform a kinetic analysis.</source>
        <extracomment>src/core/analysis/zv_Commands+Kinetics.cpp:38</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The (failed) kinetic analysis took you half an hour.</source>
        <extracomment>src/core/analysis/zv_Commands+Kinetics.cpp:42</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kinetic analysis took you half an hour.</source>
        <extracomment>src/core/analysis/zv_Commands+Kinetics.cpp:60</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not selected enough experiments to draw a pH profile.</source>
        <extracomment>src/core/analysis/zv_Commands+PHProfile.cpp:16</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plotting the pH profile took you half an hour.</source>
        <extracomment>src/core/analysis/zv_Commands+PHProfile.cpp:20</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You didn&apos;t select any successful experimental runs!</source>
        <extracomment>src/core/analysis/zv_Commands+Precision.cpp:33</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You only selected one successful experimental run - you need at least %d for a meaningful precision analysis!</source>
        <extracomment>src/core/analysis/zv_Commands+Precision.cpp:38</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You only selected %ld successful experimental runs - you need at least %d for a meaningful precision analysis!</source>
        <extracomment>src/core/analysis/zv_Commands+Precision.cpp:45</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The precision analysis took you half an hour.</source>
        <extracomment>src/core/analysis/zv_Commands+Precision.cpp:64</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of the points you used in this analysis was obtained at more than %gKm.</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:89</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%ld of the points you used in this analysis were obtained at more than %gKm.</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:91</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This point gives little information about your enzyme and will henceforward be labelled &apos;N/A&apos;.</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:93</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These points give little information about your enzyme and will henceforward be labelled &apos;N/A&apos;.</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:95</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should now repeat the kinetic analysis.</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:97</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results obtained from nonlinear least squares regression:</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:99</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(with 95% confidence limits)</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:100</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km = %.3g ± %.3g    Vmax = %.3g ± %.3g  (at pH %g) </source>
        <extracomment>src/core/analysis/zv_KinView.cpp:101</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Rate Against Substrate Concentration</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:166</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for enzyme %@</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:167</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH profile of enzyme %@</source>
        <extracomment>src/core/analysis/zv_PHPView.cpp:17</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%ld experiments selected)</source>
        <extracomment>src/core/analysis/zv_PrecResController.cpp:27</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%.3g min</source>
        <extracomment>src/core/bench/zv_Layer.cpp:117</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <extracomment>src/core/bench/zv_Layer.cpp:126</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%.1f</source>
        <extracomment>src/core/bench/zv_Layer.cpp:128</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%.2g</source>
        <extracomment>src/core/bench/zv_Layer.cpp:130</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absorbance</source>
        <extracomment>src/core/bench/zv_Layer.cpp:134</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t know what time of day it is!
[I can&apos;t start days except in the morning.]</source>
        <extracomment>src/core/day/zv_Clock.cpp:49</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Simulation time:  <byte value="xd"/>
 %2lu:%02lu  <byte value="xd"/>
   [not started] </source>
        <extracomment>src/core/day/zv_Clock.cpp:94</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Simulation time:  <byte value="xd"/>
 %2lu:%02lu  <byte value="xd"/>
  %@ (day %lu)  </source>
        <extracomment>src/core/day/zv_Clock.cpp:95</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time for lunch.
Break for an hour.</source>
        <extracomment>src/core/day/zv_Clock.cpp:101</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everybody else is going home.
Do you want to work late?</source>
        <extracomment>src/core/day/zv_Clock.cpp:109</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spend half an hour having tea.</source>
        <extracomment>src/core/day/zv_Clock.cpp:110</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s getting quite late.
Do you want to continue working?</source>
        <extracomment>src/core/day/zv_Clock.cpp:121</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are too tired to work any later than this!</source>
        <extracomment>src/core/day/zv_Clock.cpp:137</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to go home now? (The remaining thawed enzyme solution will be wasted.)</source>
        <extracomment>src/core/day/zv_Commands+Day.cpp:17</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to go home now?</source>
        <extracomment>src/core/day/zv_Commands+Day.cpp:18</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to exit Zymvera?</source>
        <extracomment>src/core/day/zv_Commands+Day.cpp:27</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should now plan your experimental tactics for today. You need to decide what experimental runs to carry out, what analyses to perform, and so on.</source>
        <extracomment>src/core/day/zv_Expt+Day.cpp:20</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The planning has taken you an hour.</source>
        <extracomment>src/core/day/zv_Expt+Day.cpp:23</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s day %ld.</source>
        <extracomment>src/core/day/zv_NewDayController.cpp:22</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(You have %ld.)</source>
        <extracomment>src/core/day/zv_NewDayController.cpp:23</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(You have none left!)</source>
        <extracomment>src/core/day/zv_NewDayController.cpp:26</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no thawed enzyme left: you can do no more experimental work today.
(You could thaw some more tomorrow morning.)</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:104</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no enzyme left, thawed or otherwise.
You can do no more experimental work.</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:106</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have enough enzyme to use
%g µL as the last %g µL cannot be used.</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:114</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have enough enzyme to use %g µL!</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:88</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ll need to use more enzyme than that!</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:121</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH must be between %.2g and %.2g!</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:126</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ll need more substrate than that!</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:131</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Think!  You are wasting substrate.</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:135</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are trying to use a silly amount of inhibitor!</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:140</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ooops!</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:214</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve just had one of those irritating accidents (spilled the enzyme solution, broke a pipette, forgot the buffer, or whatever) that inevitably happen occasionally, especially when you&apos;re tired.</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:215</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SPLAT!]</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:218</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[TOO FAST]</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:221</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[TOO SLOW]</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:224</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vₒ = %0.3g µmol/min</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:227</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zymvera: Kinetic Analysis</source>
        <extracomment>src/app/analysis/zv_PlotDialogView.cpp:18</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zymvera: Kinetic Analysis - Points Above 50 Km</source>
        <extracomment>src/app/analysis/zv_PlotDialogView.cpp:19</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zymvera: pH Profile</source>
        <extracomment>src/app/analysis/zv_PlotDialogView.cpp:20</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <extracomment>src/app/analysis/zv_PlotDialogView.cpp:63</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zymvera: Precision Analysis</source>
        <extracomment>src/app/analysis/zv_PrecResView.cpp:31</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean initial rate:</source>
        <extracomment>src/app/analysis/zv_PrecResView.cpp:58</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation:</source>
        <extracomment>src/app/analysis/zv_PrecResView.cpp:59</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>src/app/selection/zv_RunTableModel.cpp:42</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume (µL)</source>
        <extracomment>src/app/selection/zv_RunTableModel.cpp:42</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[S] (mM)</source>
        <extracomment>src/app/selection/zv_RunTableModel.cpp:43</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[I] (mM)</source>
        <extracomment>src/app/selection/zv_RunTableModel.cpp:43</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate (µmol/min)</source>
        <extracomment>src/app/selection/zv_RunTableModel.cpp:43</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume of enzyme (µL):</source>
        <extracomment>src/app/selection/zv_SelView.cpp:22</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH:</source>
        <extracomment>src/app/selection/zv_SelView.cpp:23</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substrate concentration (mM):</source>
        <extracomment>src/app/selection/zv_SelView.cpp:24</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhibitor concentration (mM):</source>
        <extracomment>src/app/selection/zv_SelView.cpp:27</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zymvera: Select Experiments for Precision Analysis</source>
        <extracomment>src/app/selection/zv_SelView.cpp:32</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zymvera: Select Experiments for Kinetic Analysis</source>
        <extracomment>src/app/selection/zv_SelView.cpp:33</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zymvera: Select Experiments for a pH Profile</source>
        <extracomment>src/app/selection/zv_SelView.cpp:34</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiments selected:</source>
        <extracomment>src/app/selection/zv_SelView.cpp:82</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume of today&apos;s thawed enzyme solution for the run: at least 5 µL</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:104</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH of the assay, from 4 to 10</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:105</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substrate concentration, from 0 to 100 mM</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:107</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhibitor concentration: 0 for none</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:109</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stock came as six frozen samples of 500 µL of this solution. Thawed solution can only be used on the day it is thawed.</source>
        <extracomment>src/app/session/zv_EnzInfoView.cpp:59</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:6</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:7</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:8</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:9</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:10</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:11</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:12</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reselect...</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:15</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest Experimental Plot</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:19</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest Experimental Plots</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:20</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[GRAPH UNAVAILABLE]</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:21</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPLAT!</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:22</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOO SLOW!</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:23</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOO FAST!</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:24</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[N/A]</source>
        <extracomment>src/app/selection/zv_RunTableModel.cpp:76</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ ? ]</source>
        <extracomment>src/app/selection/zv_RunTableModel.cpp:76</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One (or more) of the experiments you selected was unsuccessful.
It is impossible to include such an experiment in the kinetic analysis!</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:34</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The experiments you selected were carried out at differing pHs!
This makes any kinetic analysis meaningless.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:35</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The experiments you selected were carried out at differing concentrations of inhibitor!
This makes any kinetic analysis meaningless.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:36</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The experiments you selected were carried out using differing volumes of enzyme solution!
This makes any kinetic analysis meaningless.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:37</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zymvera: INTERNAL ERROR</source>
        <extracomment>src/core/day/zv_Clock.cpp:48</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zymvera: WARNING</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:42</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There isn&apos;t enough free memory to perform kinetic analysis!</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:43</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot perform a kinetic analysis on experiments that were all carried out at the same substrate concentration!</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:44</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected data don&apos;t fit a Michaelis-Menten curve at all.

This is probably due to your enzyme being saturated.  
Try using lower substrate concentrations.  

(Nonlinear least squares fitting is impossible on this data.)</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:45</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a serious internal problem with the nonlinear regression algorithm!</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:46</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected data don&apos;t fit a Michaelis-Menten curve: the rates still rise almost in proportion to the substrate concentration.

This is probably because all your substrate concentrations are well below Km.
Try using higher substrate concentrations, up to several times Km.

(Nonlinear least squares fitting is impossible on this data.)</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:47</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plot could not be printed. Check that the printer is ready, or that the folder chosen for the file can be written to, and try again.</source>
        <extracomment>src/core/analysis/zv_PlotDialogController.cpp:51</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pts</source>
        <extracomment>src/core/commands/zv_AnListController.cpp:47</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I (mM)</source>
        <extracomment>src/core/commands/zv_AnListController.cpp:49</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km (mM)</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:673</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vmax (µmol/min)</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:674</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zymvera: Kinetic Analyses</source>
        <extracomment>src/core/commands/zv_AnListController.cpp:57</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be printed. Check that the printer is ready, or that the folder chosen for the file can be written to, and try again.</source>
        <extracomment>src/core/commands/zv_ListController.cpp:58</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run No</source>
        <extracomment>src/core/commands/zv_ResListController.cpp:21</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol (µL)</source>
        <extracomment>src/core/commands/zv_ResListController.cpp:22</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S (mM)</source>
        <extracomment>src/core/commands/zv_ResListController.cpp:24</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vₒ (µmol/min)</source>
        <extracomment>src/core/commands/zv_ResListController.cpp:26</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zymvera: Experimental Runs</source>
        <extracomment>src/core/commands/zv_ResListController.cpp:31</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <extracomment>src/app/analysis/zv_PlotDialogView.cpp:60</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All current data successfully saved to file %@</source>
        <extracomment>src/core/commands/zv_Commands+Files.cpp:55</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current data successfully loaded from file %@</source>
        <extracomment>src/core/commands/zv_Commands+Files.cpp:77</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ is not a number</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:188</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ has the impossible value %@</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:196</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ is not a text</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:259</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ is not a reference number of the form DH/37-141-102</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:468</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ names an enzyme before one has been chosen</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:473</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ is not a %@ object</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:266</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ is of class %@ instead of %@</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:274</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ holds a value of an unexpected kind</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:206</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ holds the key %@ twice</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:288</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ holds more keys than any record</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:291</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ is a property list in XML form; Zymvera reads session files in the binary form in which it saves them.</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:455</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <extracomment>src/core/commands/zv_SessionFile.cpp:149</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ is not a list</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:305</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the enzyme</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:375</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the session&apos;s flags</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:376</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the day</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:377</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the hour</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:378</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the minute</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:379</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number of samples left</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:380</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the enzyme solution left</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:381</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list of runs</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:382</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>run %ld</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:396</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list of kinetic analyses</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:383</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kinetic analysis %ld</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:397</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ is damaged: %@.</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:452</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ is not a Zymvera session file.</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:478</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut short or garbled</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:480</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ is too large to be a Zymvera session file.</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:482</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a reference points outside the file</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:484</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its objects refer to each other in a loop</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:486</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a text in it holds a NUL character</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:576</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an object has no proper class</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:488</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a value of an unexpected kind</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:495</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %@ could not be read: %@.</source>
        <extracomment>src/core/commands/zv_SessionFile.cpp:150</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %@ [OPTION]... [FILE]</source>
        <extracomment>src/app/session/zv_CommandLine.cpp:120</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts Zymvera, a simulated laboratory for teaching enzyme kinetics.
FILE, a session saved by Zymvera (.zvb_mac), is opened once the opening
panels have been answered, in place of choosing a new enzyme.</source>
        <extracomment>src/app/session/zv_CommandLine.cpp:121</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>src/app/session/zv_CommandLine.cpp:125</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -h, --help         show this help and end</source>
        <extracomment>src/app/session/zv_CommandLine.cpp:126</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      --version      show the version of Zymvera and end</source>
        <extracomment>src/app/session/zv_CommandLine.cpp:127</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      --lang CODE    show the texts in this language (en, es)
                     rather than in the system&apos;s</source>
        <extracomment>src/app/session/zv_CommandLine.cpp:128</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform offscreen or -style fusion,
are accepted too.</source>
        <extracomment>src/app/session/zv_CommandLine.cpp:131</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@: unknown option &apos;%@&apos;</source>
        <extracomment>src/app/session/zv_CommandLine.cpp:151</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@: the option &apos;%@&apos; needs a value</source>
        <extracomment>src/app/session/zv_CommandLine.cpp:154</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@: only one session file can be opened at a time (&apos;%@&apos; is a second one)</source>
        <extracomment>src/app/session/zv_CommandLine.cpp:157</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%@ --help&apos; for more information.</source>
        <extracomment>src/app/session/zv_CommandLine.cpp:163</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ already exists. Do you want to replace it?</source>
        <extracomment>src/core/commands/zv_Commands+Files.cpp:45</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ of %@</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:179</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You go home.
Do you want to go in to work again? (Saying &quot;No&quot; will end the program; saying &quot;Yes&quot; will start the next day.)</source>
        <extracomment>src/core/day/zv_Commands+Day.cpp:25</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many frozen samples of enzyme do you want to thaw today?</source>
        <extracomment>src/app/day/zv_NewDayView.cpp:51</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples to thaw:</source>
        <extracomment>src/app/day/zv_NewDayView.cpp:81</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This help book is in English for now.</source>
        <extracomment>src/app/session/zv_HelpWindow.cpp:103</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zymvera has no texts in the language &apos;%1&apos;; it has texts in: %2.</source>
        <extracomment>src/app/session/zv_Translations.cpp:129</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S %g mM, Vo %.4g</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:238</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A plot of the initial rate Vo (µmol/min, vertical axis) against the substrate concentration S (mM, horizontal axis) for enzyme %@. Points (%ld): %@.</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:240</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>src/core/analysis/zv_AnalysisPlot.cpp:80</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%ld of the points were obtained at more than %gKm, marked by a dashed line; the kinetic analysis should be repeated without them.</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:245</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The curve fitted by nonlinear least squares: Km = %.3g ± %.3g mM, Vmax = %.3g ± %.3g µmol/min (95%% confidence limits) at pH %g.</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:249</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH %g, Vo %.4g</source>
        <extracomment>src/core/analysis/zv_PHPView.cpp:48</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A plot of the initial rate Vo (µmol/min, vertical axis) against pH (horizontal axis, from 4 to 10) for enzyme %@. Points (%ld): %@.</source>
        <extracomment>src/core/analysis/zv_PHPView.cpp:49</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the Plot</source>
        <extracomment>src/core/analysis/zv_PlotDialogController.cpp:69</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name “%@” does not say which kind of file to make. End it with .pdf, .svg or .png and try again.</source>
        <extracomment>src/core/analysis/zv_PlotDialogController.cpp:75</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plot could not be saved as “%@”. Check that the folder chosen can be written to and that the disk is not full, and try again.</source>
        <extracomment>src/core/analysis/zv_PlotDialogController.cpp:83</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the Runs</source>
        <extracomment>src/core/commands/zv_ListController.cpp:45</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list could not be saved as “%@”. Check that the folder chosen can be written to and that the disk is not full, and try again.</source>
        <extracomment>src/core/commands/zv_ListController.cpp:49</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <extracomment>src/app/analysis/zv_PlotDialogView.cpp:57</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the plot as a PDF, SVG or PNG file.</source>
        <extracomment>src/app/analysis/zv_PlotDialogView.cpp:58</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <extracomment>src/app/commands/zv_ListView.cpp:74</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the list as a CSV file for a spreadsheet.</source>
        <extracomment>src/app/commands/zv_ListView.cpp:76</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <extracomment>src/app/session/zv_FileDialog.cpp:72</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <extracomment>src/app/session/zv_FileDialog.cpp:73</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <extracomment>src/app/session/zv_FileDialog.cpp:74</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>src/app/session/zv_FileDialog.cpp:75</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{column heading: analysis number}No</source>
        <extracomment>src/core/commands/zv_AnListController.cpp:46</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have made runs or analyses since you last saved your work. Do you want to save them before you quit?
If you don&apos;t save, they will be lost.</source>
        <extracomment>src/core/session/zv_AppDelegate.cpp:103</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have made runs or analyses since you last saved your work. Do you want to save them before this session is replaced?
If you don&apos;t save, they will be lost.</source>
        <extracomment>src/core/session/zv_AppDelegate.cpp:122</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <extracomment>src/core/session/zv_AppDelegate.cpp:105</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Enzyme solution box holds “%@”, which is not a number. Type the volume in µL as a number, such as 20 or 12.5.</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:47</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pH box holds “%@”, which is not a number. Type the pH as a number, such as 7 or 7.5.</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:51</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Substrate box holds “%@”, which is not a number. Type the concentration in mM as a number, such as 2 or 0.5.</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:54</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Inhibitor box holds “%@”, which is not a number. Type the concentration in mM as a number, such as 0 or 1.5.</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:58</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zymvera: enzyme %1</source>
        <extracomment>src/app/commands/zv_ReportPrinter.cpp:60</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>src/app/commands/zv_ReportPrinter.cpp:69</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marked</source>
        <extracomment>src/core/selection/zv_SelController.cpp:222</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %ld: rate %0.3g µmol/min.</source>
        <extracomment>src/core/session/zv_Announcements.cpp:14</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %ld: %@</source>
        <extracomment>src/core/session/zv_Announcements.cpp:15</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiments selected: %ld.</source>
        <extracomment>src/core/session/zv_Announcements.cpp:20</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK needs at least 5 successful runs under the conditions given.</source>
        <extracomment>src/core/session/zv_Announcements.cpp:27</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision of %ld runs: mean initial rate %@, standard deviation %@.</source>
        <extracomment>src/core/session/zv_Announcements.cpp:32</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ %@. Stock solution: %@, specific activity %@.</source>
        <extracomment>src/core/session/zv_EnzInfoController.cpp:38</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest experimental plot</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:49</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>src/app/session/zv_MessageBox.cpp:58</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>src/app/session/zv_MessageBox.cpp:59</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This browser kept the session you were working on (day %lu, %2lu:%02lu). Carry on with it, or start afresh?</source>
        <extracomment>src/web/main.cpp:100</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carry on</source>
        <extracomment>src/web/main.cpp:104</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start afresh</source>
        <extracomment>src/web/main.cpp:104</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name:</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:50</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session file:</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:51</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zymvera has ended. Reload the page to start again.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:52</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student and file</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:845</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enzyme</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:845</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:845</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:845</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed runs</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:846</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinetic analyses</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:846</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision analyses</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:846</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH profiles</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:847</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km holds</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:847</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vmax holds</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:847</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flags</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:848</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limits hold the truth</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:172</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>truth outside the limits</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:173</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limits not determined</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:174</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>volume not told by the runs</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:175</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not known</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:229</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>analysis %ld: pH %g, %g mM inhibitor</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:458</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT CHECKED: the file cannot be read</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:526</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO ENZYME: the student started a new session and chose no group</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:533</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESELECTED: assigned %@, worked on %@</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:537</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>renamed file (handed out as %@)</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:541</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not in the key</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:543</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALTERED: the enzyme&apos;s constants are not those its reference number names</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:546</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAME WORK as %@: the very same runs, handed in under another name</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:552</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unreadable</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:561</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as assigned</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:564</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reselected</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:565</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>renamed file</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:566</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no enzyme</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:569</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%ld of %ld</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:587</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day %ld. Runs: %ld (%ld failed, %ld set aside as N/A). Kinetic analyses: %ld. Precision analyses: %ld. pH profiles: %ld.</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:644</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No kinetic analysis.</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:651</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The runs of analysis %ld, the fitted curve and the true curve</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:662</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %g µL</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:666</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crosses: the runs; black line: the fitted curve;</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:667</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue dashed line: the true curve.</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:668</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no true curve: the runs do not tell which volume was fitted.</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:669</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:672</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true Km</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:673</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true Vmax</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:674</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %ld runs</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:679</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key &quot;%@&quot; cannot be read: %@</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:727</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{language of the class report}en</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:792</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class report: %@, %@</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:793</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class report</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:795</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: %@. Key: %@. Group: %@. Files handed in: %ld.</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:796</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:809</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no kinetic analysis</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:811</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km: each analysis beside the truth</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:822</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each student&apos;s Km over the true Km, with the 95 % limits</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:830</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>student&apos;s Km ÷ true Km</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:831</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vmax: each analysis beside the truth</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:833</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same for Vmax, for the analyses whose runs tell the volume of enzyme solution used.</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:835</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each student&apos;s Vmax over the true Vmax, with the 95 % limits</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:838</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>student&apos;s Vmax ÷ true Vmax</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:839</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:843</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT HANDED IN</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:872</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each student</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:876</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%ld: pH %g, %g mM inhibitor</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:700</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The student&apos;s Km over the true apparent Km at the analysis&apos;s pH and inhibitor concentration, on a logarithmic scale; the bar is the 95 % limits. A green circle (✓): the limits hold the truth; a red diamond (✗): the truth lies outside them; an open circle (?): the fit could not determine them. Each student&apos;s best analysis comes first, with its number, pH and inhibitor concentration.</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:824</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zymvera: Class Report</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:55</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files are read here, in your browser: they never leave your computer, and nothing is sent to any server.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:56</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class&apos;s files</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:57</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop the session files the students handed in (.zvb_mac) and the class&apos;s key.csv here, or a whole folder that holds them.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:58</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose files...</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:59</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a folder...</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:60</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:61</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:62</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the report</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:63</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class report</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:64</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the files...</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:65</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session files: %d.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:66</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key: %@.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:67</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No key yet: add the class&apos;s key.csv.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:68</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other files skipped (not session files): %d.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:69</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files replaced by a later file of the same name: %d.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:70</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files that could not be read: %@.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:71</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page holds no files now.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:72</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report is ready below.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:73</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class&apos;s key is the file you choose with Choose the key... (whatever its name), or a file named key.csv at the top of what you drop or choose. Any other key among the files, in a folder or under another name, is listed and not used. Files of the same name from different folders are all kept, each named with its folder.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:74</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the key...</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:75</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected keys, not used: %@.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:76</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of the same name from different folders, each named with its folder: %d.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:77</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to read %@: no report was made.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:78</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be made: %@.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:79</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to make the report.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:80</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limits too wide to tell</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no fit of the runs to grade</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %ld more analyses, not drawn</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ and %ld more</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A CLASSMATE&apos;S ENZYME: the key assigns %@ to %@</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WHOSE FILE: the key assigns %@ to %@; the file&apos;s name is none of theirs</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAME WORK as %@: %ld %% of the runs the same or all but the same</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT REPRODUCED: analysis %@ is not what the program&apos;s fit of its runs gives; graded from the runs</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT REPRODUCED: analysis %@: its runs give no fit</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEWER RUNS: analysis %ld counts %ld runs; the program fits no fewer than 5</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEWER RUNS: analysis %ld counts %ld runs; the file holds %ld that it can have fitted</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEWER RUNS: %ld more analyses</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A RATE THE ENZYME CANNOT GIVE: run %@</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A RATE THE ENZYME CANNOT GIVE: runs %@</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>renamed file of several students</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program&apos;s fit of its runs gives it</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT what the program&apos;s fit of its runs gives</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>some of its runs were set aside as N/A since: graded from the fit of the others</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEWER RUNS in the file than it counts: %ld</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its runs give no fit</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not fitted again: more work in the file than the check fits</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recorded: %@</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%ld more analyses, not listed: their verdicts are counted in the table of the class.</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the check can know: a session file holds its enzyme&apos;s constants (the program needs them to go on with the session), so a student who reads the file can find the answer. The check shows whether the work in the file is consistent and could have been measured: each analysis is fitted again from the file&apos;s runs and graded from that fit, and each rate is compared with the rate the enzyme gives at its conditions.</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limits wider than %g %% of the value are too wide to tell.</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every figure is that of the program&apos;s own fit of the student&apos;s runs, not the one the file records. An open circle (?) also marks limits too wide to tell; “✗ no fit of the runs to grade”, an analysis with no runs behind it.</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT REPRODUCED: analyses %@ are not what the program&apos;s fit of their runs gives; graded from the runs</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT REPRODUCED: analyses %@: their runs give no fit</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT CHECKED: analyses %@: more work in the file than the check fits again</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This browser keeps nothing for this page: leaving it loses the work not saved to a file.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:83</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session this browser kept could not be read, so you start afresh. It was set aside, not deleted: it is kept as “%@” in this browser&apos;s storage for this page.</source>
        <extracomment>src/web/main.cpp:176</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session this browser kept was restored: carry on where you left off.</source>
        <extracomment>src/web/main.cpp:289</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name ending in .svg gives a drawing, .png a picture; .pdf opens the browser&apos;s print, where the plot can be saved as a PDF.</source>
        <extracomment>src/web/zv_WebPlatform.cpp:133</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%ld runs copied to the clipboard: paste them into a spreadsheet.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:53</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The browser did not let the page use the clipboard: the runs were not copied.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:54</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this window first: a session file is loaded only from the bench. Then drop the file again.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:55</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop a session file (.zvb_mac) here to load it.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:56</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinetic analysis %ld has no confidence limits, so it cannot be weighted in a replot.
Repeat it with more runs, at several substrate concentrations.</source>
        <extracomment>src/core/analysis/zv_Replot.cpp:267</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kinetic analyses you selected were carried out at differing concentrations of inhibitor!
A replot against pH needs analyses at one inhibitor concentration: select only those, or measure the missing pH values at that concentration.</source>
        <extracomment>src/core/analysis/zv_Replot.cpp:272</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kinetic analyses you selected were carried out at differing pHs!
A replot against the inhibitor concentration needs analyses at one pH: select only those, or measure the missing inhibitor concentrations at that pH.</source>
        <extracomment>src/core/analysis/zv_Replot.cpp:277</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kinetic analyses you selected were carried out using differing volumes of enzyme solution!
Vmax is proportional to the volume, so a replot needs analyses at one volume: measure the missing ones with the volume of the others.</source>
        <extracomment>src/core/analysis/zv_Replot.cpp:282</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not selected enough kinetic analyses for a replot against pH: it needs analyses at %d or more different pH values.
Measure Km and Vmax at more pH values between 4 and 10, at the inhibitor concentration of the others.</source>
        <extracomment>src/core/analysis/zv_Replot.cpp:287</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not selected enough kinetic analyses for a replot against the inhibitor concentration: it needs analyses at %d or more different inhibitor concentrations.
Measure Km and Vmax without inhibitor and at two or more concentrations of it, at the pH of the others.</source>
        <extracomment>src/core/analysis/zv_Replot.cpp:293</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pH dependence could not be fitted to the analyses you selected.
Measure Km and Vmax at more pH values, spread between 4 and 10, with several on each side of the optimum.</source>
        <extracomment>src/core/analysis/zv_Replot.cpp:299</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>competitive</source>
        <extracomment>src/core/analysis/zv_Replot.cpp:324</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non-competitive</source>
        <extracomment>src/core/analysis/zv_Replot.cpp:326</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mixed</source>
        <extracomment>src/core/analysis/zv_Replot.cpp:328</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none seen</source>
        <extracomment>src/core/analysis/zv_Replot.cpp:332</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>analysis %ld: %.3g, %.4g ± %.2g</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:70</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@: %@ (vertical axis) against %@ (horizontal axis), with 95%% limits. Points (%ld): %@.</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:81</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vmax</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:93</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:93</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log Vmax Against pH</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:175</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log (Vmax/Km) Against pH</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:176</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pKm Against pH</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:177</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apparent Km Against Inhibitor</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:193</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/Vmax Against Inhibitor</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:194</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km/Vmax Against Inhibitor</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:195</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replot against pH of %ld kinetic analyses at %g mM inhibitor, fitted by weighted nonlinear least squares (95%% confidence limits):</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:206</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acidic group: pKa = %.2f ± %.2f, acting on %@.</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:209</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acidic group: its pKa (about %.1f) lies beyond the pH values measured: measure further towards pH 4.</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:210</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic group: pKa = %.2f ± %.2f, acting on %@.</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:213</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic group: its pKa (about %.1f) lies beyond the pH values measured: measure further towards pH 10.</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:214</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without the groups&apos; effects: Vmax = %.3g µmol/min, Km = %.3g mM.</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:217</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replot against inhibitor of %ld kinetic analyses at pH %g, weighted straight lines (95%% confidence limits):</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:226</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km: %.3g ± %.3g mM without inhibitor</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:229</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slope %.3g ± %.3g</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:230</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/Vmax: %.3g ± %.3g min/µmol without inhibitor</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:231</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The inhibitor changed neither Km nor Vmax measurably at these concentrations: measure at higher inhibitor concentrations.</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:234</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind of inhibition: %@.</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:238</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ki from Km: %.3g ± %.3g mM.</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:239</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ki from 1/Vmax: %.3g ± %.3g mM.</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:240</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ki from Km/Vmax: %.3g ± %.3g mM.</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:241</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has a name or an identifier longer than %ld bytes on line %@</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:81</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has a control character in a name or an identifier on line %@</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:86</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has a line longer than %ld bytes (line %@)</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:130</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has no %@ on line %@</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:189</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a Moodle list without the students&apos; identifiers: export it with the ID number, the email address or the username</source>
        <extracomment></extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gives the same %@ on lines %@ and %@</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:210</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is larger than %ld MB, too large for a class list</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:290</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not UTF-8 text (line %@): save it from the spreadsheet as CSV UTF-8</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:296</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has a quoted field that is not closed (line %@)</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:319</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>names more than %ld students</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:327</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>names no student</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:330</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moodle participants</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:340</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canvas gradebook</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:341</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>names, one a line</source>
        <extracomment>src/tool/zv_ToolAssign.cpp:214</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give out a class</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:90</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose or drop the class list here: the participants exported from Moodle, the gradebook exported from Canvas, or the students&apos; names typed one a line. Each student gets a session file with an unknown enzyme of their own, named after them, and the class gets its key.csv, all in one zip: the same files as zymvera-tool assign makes from the same list and seed.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:91</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the class list...</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:92</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or type the students&apos; names, one a line:</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:93</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the names</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:94</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class list</source>
        <extracomment>src/web/zv_WebClassReport.cpp:82</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student</source>
        <extracomment>src/web/zv_WebClassReport.cpp:178</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <extracomment>src/web/zv_WebPanels.cpp:163</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed</source>
        <extracomment>src/web/zv_WebClassReport.cpp:18</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the class&apos;s zip</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:99</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifier</source>
        <extracomment>web/teacher.js:372</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the class list...</source>
        <extracomment>web/teacher.js:388</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class list %@.</source>
        <extracomment>web/teacher.js:394</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@: %d students. Look the list over, choose the group and save the class&apos;s zip.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:103</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to read the class list.</source>
        <extracomment>web/teacher.js:403</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class list could not be read: %@.</source>
        <extracomment>web/teacher.js:404</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <extracomment>web/teacher.js:422</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zip holds %d session files and key.csv. Keep the key from the students.</source>
        <extracomment>web/teacher.js:444</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to make the class.</source>
        <extracomment>web/teacher.js:446</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class could not be made: %@.</source>
        <extracomment>web/teacher.js:447</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@: %@ of %@ points.</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:91</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@: yes (%@ of %@).</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:97</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@: no (0 of %@).</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:98</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The enzyme assigned</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:121</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km within the 95 % limits of the fit of the runs</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:122</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vmax within the 95 % limits of the fit of the runs</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:123</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The analysis follows from its runs</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:124</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every rate one the enzyme can give</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:125</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work of their own</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:126</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pH profile</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:127</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rubric names no conclusion &quot;%@&quot;: it takes enzyme, km, vmax, reproduced, rates, own-work and ph-profile.</source>
        <extracomment></extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rubric&apos;s points for %@ must be a number from 0 to 1000 with at most two decimals, not &quot;%@&quot;.</source>
        <extracomment></extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rubric gives no points at all.</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:165</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key holds no identifiers of the students on %@: give the class out from %@&apos;s class list to grade it there.</source>
        <extracomment></extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key&apos;s identifiers come from a class list of %@, not of %@.</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:228</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No session file was handed in.</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:264</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grades for the learning platform</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:112</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a class given out from the platform&apos;s class list: each student of the key gets the points below for each conclusion of the check that holds for their file, all drawn from its runs, and 0 without a file. Change the points as you grade, choose the platform, and import the saved CSV there.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:113</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rubric</source>
        <extracomment>src/web/zv_WebClassReport.cpp:246</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conclusion</source>
        <extracomment>src/web/zv_WebClassReport.cpp:254</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <extracomment>src/web/zv_WebPanels.cpp:371</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform</source>
        <extracomment>src/web/zv_WebPlatform.cpp:1</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canvas&apos;s assignment column</source>
        <extracomment>src/web/zv_WebClassReport.cpp:263</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the grades</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:119</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grades are saved. Files of no student of the key, not graded: %@.</source>
        <extracomment>web/teacher.js:533</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grades are saved.</source>
        <extracomment>web/teacher.js:533</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grades could not be made: %@.</source>
        <extracomment>web/teacher.js:536</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grades need the class&apos;s key.csv.</source>
        <extracomment>src/web/zv_WebClassReport.cpp:273</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@: a path out of the archive, skipped.</source>
        <extracomment>src/core/classcheck/zv_Submissions.cpp:161</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@: a zip inside the zip, not opened.</source>
        <extracomment>src/core/classcheck/zv_Submissions.cpp:163</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@: compressed more than %ld times, not read.</source>
        <extracomment>src/core/classcheck/zv_Submissions.cpp:167</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Moodle or Canvas, drop the zip of Download all submissions as it is: each session file in it is matched to its student by Canvas&apos;s ID or by the name, and what is matched to no one is listed.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:125</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zip %@ holds more entries or more bytes than a class hands in: it was not read.</source>
        <extracomment>web/teacher.js:178</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zip %@ could not be read: %@.</source>
        <extracomment>web/teacher.js:179</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matched to no student of the key by the platform&apos;s identifier or name: %@.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:128</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@: its contents are not what the zip says; not read.</source>
        <extracomment>web/teacher.js:184</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
