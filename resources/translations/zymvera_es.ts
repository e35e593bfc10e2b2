<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Zymvera</translation>
    </message>
    <message>
        <source>All the data you have collected will be lost! (Unless you have saved it to disk.) Are you sure?</source>
        <extracomment>src/core/commands/zv_Commands.cpp:96</extracomment>
        <translation>¡Se perderán todos los datos que has obtenido! (Salvo que los hayas guardado en el disco.) ¿Estás seguro?</translation>
    </message>
    <message>
        <source>Zymvera: Reselect Enzyme</source>
        <extracomment>src/core/commands/zv_Commands.cpp:109</extracomment>
        <translation>Zymvera: elegir otra enzima</translation>
    </message>
    <message>
        <source>This will restart the program, losing all the data you have collected! [Unless you have saved it to disk.]
Are you sure?</source>
        <extracomment>src/core/commands/zv_Commands.cpp:110</extracomment>
        <translation>¡Esto reiniciará el programa y perderás todos los datos que has obtenido! [Salvo que los hayas guardado en el disco.]
¿Estás seguro?</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>src/core/analysis/zv_PlotDialogController.cpp:27</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>src/core/session/zv_Dialogs.cpp:70</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>src/core/session/zv_Dialogs.cpp:70</extracomment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Your enzyme is a %@.</source>
        <extracomment>src/core/session/zv_EnzInfoController.cpp:15</extracomment>
        <translation>Tu enzima es una %@.</translation>
    </message>
    <message>
        <source>Ref. no.  %@</source>
        <extracomment>src/core/session/zv_EnzInfoController.cpp:20</extracomment>
        <translation>N.º de ref.  %@</translation>
    </message>
    <message>
        <source>%.1f mg/mL</source>
        <extracomment>src/core/session/zv_EnzInfoController.cpp:25</extracomment>
        <translation>%.1f mg/mL</translation>
    </message>
    <message>
        <source>%.1f µmol product per min per mg enzyme</source>
        <extracomment>src/core/session/zv_EnzInfoController.cpp:30</extracomment>
        <translation>%.1f µmol de producto por min por mg de enzima</translation>
    </message>
    <message>
        <source>Run no. %ld</source>
        <extracomment>src/core/session/zv_Expt+Controls.cpp:10</extracomment>
        <translation>Ensayo n.º %ld</translation>
    </message>
    <message>
        <source>Enzyme <byte value="xd"/>
Solution Remaining: <byte value="xd"/>
 %ld µL</source>
        <extracomment>src/core/session/zv_Expt+Controls.cpp:16</extracomment>
        <translation>Disolución de <byte value="xd"/>
enzima restante: <byte value="xd"/>
 %ld µL</translation>
    </message>
    <message>
        <source>Enzyme <byte value="xd"/>
Solution Remaining: <byte value="xd"/>
 [none]</source>
        <extracomment>src/core/session/zv_Expt+Controls.cpp:17</extracomment>
        <translation>Disolución de <byte value="xd"/>
enzima restante: <byte value="xd"/>
 [ninguna]</translation>
    </message>
    <message>
        <source>Hello, and welcome to Zymvera!</source>
        <extracomment>src/core/commands/zv_OpeningPanels.cpp:63</extracomment>
        <translation>¡Hola, te damos la bienvenida a Zymvera!</translation>
    </message>
    <message>
        <source>&lt;p&gt;Zymvera is a laboratory in your computer for learning enzyme kinetics.&lt;/p&gt;&lt;p&gt;You will be given an unknown enzyme and a small frozen stock of it. Over a few working days you plan and carry out assays, then work out the enzyme&apos;s Michaelis constant, its maximal rate, how precise your measurements are and how the rate depends on pH.&lt;/p&gt;&lt;p&gt;Time, like enzyme, is limited: every assay and every analysis takes time on the laboratory clock, so think before you pipette.&lt;/p&gt;</source>
        <extracomment>src/core/commands/zv_OpeningPanels.cpp:67</extracomment>
        <translation>&lt;p&gt;Zymvera es un laboratorio simulado para aprender cinética enzimática.&lt;/p&gt;&lt;p&gt;Recibirás una enzima desconocida y una pequeña reserva congelada de ella. A lo largo de unos pocos días de trabajo planificarás y realizarás ensayos, y después determinarás la constante de Michaelis de la enzima, su velocidad máxima, la precisión de tus medidas y cómo depende la velocidad del pH.&lt;/p&gt;&lt;p&gt;El tiempo, como la enzima, es limitado: cada ensayo y cada análisis consume tiempo en el reloj del laboratorio, así que piensa antes de pipetear.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>src/app/analysis/zv_PlotDialogView.cpp:50</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:22</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Save...</source>
        <extracomment>src/core/session/zv_AppDelegate.cpp:105</extracomment>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Load...</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:25</extracomment>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Restart...</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:27</extracomment>
        <translation>Reiniciar...</translation>
    </message>
    <message>
        <source>Quit Zymvera</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:30</extracomment>
        <translation>Salir de Zymvera</translation>
    </message>
    <message>
        <source>&amp;Enzyme</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:32</extracomment>
        <translation>&amp;Enzima</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:34</extracomment>
        <translation>Información</translation>
    </message>
    <message>
        <source>Select...</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:35</extracomment>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:37</extracomment>
        <translation>&amp;Resultados</translation>
    </message>
    <message>
        <source>List experimental runs</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:39</extracomment>
        <translation>Lista de ensayos experimentales</translation>
    </message>
    <message>
        <source>List kinetic analyses</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:43</extracomment>
        <translation>Lista de análisis cinéticos</translation>
    </message>
    <message>
        <source>Copy runs to clipboard</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:45</extracomment>
        <translation>Copiar los ensayos al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:48</extracomment>
        <translation>A&amp;nálisis</translation>
    </message>
    <message>
        <source>Precision...</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:50</extracomment>
        <translation>Precisión...</translation>
    </message>
    <message>
        <source>Kinetics...</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:51</extracomment>
        <translation>Cinética...</translation>
    </message>
    <message>
        <source>pH profile...</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:52</extracomment>
        <translation>Perfil de pH...</translation>
    </message>
    <message>
        <source>E&amp;xperiment</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:54</extracomment>
        <translation>E&amp;xperimento</translation>
    </message>
    <message>
        <source>Go home</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:58</extracomment>
        <translation>Irse a casa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:60</extracomment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Zymvera Help</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:63</extracomment>
        <translation>Ayuda de Zymvera</translation>
    </message>
    <message>
        <source>How it works</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:64</extracomment>
        <translation>Cómo funciona</translation>
    </message>
    <message>
        <source>What next?</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:65</extracomment>
        <translation>¿Qué hago ahora?</translation>
    </message>
    <message>
        <source>More from the authors...</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:67</extracomment>
        <translation>Más de los autores...</translation>
    </message>
    <message>
        <source>About Zymvera</source>
        <extracomment>src/app/commands/zv_MenuBar.cpp:69</extracomment>
        <translation>Acerca de Zymvera</translation>
    </message>
    <message>
        <source>Your laboratory is ready</source>
        <extracomment>src/core/commands/zv_OpeningPanels.cpp:76</extracomment>
        <translation>Tu laboratorio está listo</translation>
    </message>
    <message>
        <source>&lt;p&gt;This is how your work will go:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Choose an enzyme group.&lt;/b&gt; The program makes an unknown enzyme of that group and tells you the concentration of its stock solution.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Plan and make runs.&lt;/b&gt; At the bench, type the volume of enzyme solution, the pH and the concentrations of substrate and inhibitor, then press Go. Repeat makes another run under the same conditions.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Analyse.&lt;/b&gt; Once you have at least five runs, find the precision of your measurements, Km and Vmax from a kinetic analysis, and a pH profile.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;If you are not sure what to do next, choose &lt;i&gt;What next?&lt;/i&gt; from the Help menu.&lt;/p&gt;</source>
        <extracomment>src/core/commands/zv_OpeningPanels.cpp:80</extracomment>
        <translation>&lt;p&gt;Así se desarrollará tu trabajo:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Elige un grupo de enzimas.&lt;/b&gt; El programa crea una enzima desconocida de ese grupo y te indica la concentración de su disolución madre.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Planifica y realiza ensayos.&lt;/b&gt; En la mesa de laboratorio, escribe el volumen de disolución de enzima, el pH y las concentraciones de sustrato y de inhibidor, y pulsa Iniciar. Repetir realiza otro ensayo en las mismas condiciones.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Analiza.&lt;/b&gt; Cuando tengas al menos cinco ensayos, determina la precisión de tus medidas, Km y Vmáx mediante un análisis cinético, y un perfil de pH.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Si no sabes qué hacer a continuación, elige &lt;i&gt;¿Qué hago ahora?&lt;/i&gt; en el menú Ayuda.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Conditions of the next run</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:93</extracomment>
        <translation>Condiciones del próximo ensayo</translation>
    </message>
    <message>
        <source>Enzyme solution</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:103</extracomment>
        <translation>Disolución de enzima</translation>
    </message>
    <message>
        <source>µL</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:103</extracomment>
        <translation>µL</translation>
    </message>
    <message>
        <source>pH</source>
        <extracomment>src/core/commands/zv_AnListController.cpp:48</extracomment>
        <translation>pH</translation>
    </message>
    <message>
        <source>Substrate</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:106</extracomment>
        <translation>Sustrato</translation>
    </message>
    <message>
        <source>mM</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:106</extracomment>
        <translation>mM</translation>
    </message>
    <message>
        <source>Inhibitor</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:108</extracomment>
        <translation>Inhibidor</translation>
    </message>
    <message>
        <source>Go</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:123</extracomment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Make a run with the conditions above</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:125</extracomment>
        <translation>Realizar un ensayo con las condiciones indicadas arriba</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:126</extracomment>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Make another run with the same conditions</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:128</extracomment>
        <translation>Realizar otro ensayo con las mismas condiciones</translation>
    </message>
    <message>
        <source>Laboratory</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:160</extracomment>
        <translation>Laboratorio</translation>
    </message>
    <message>
        <source>Zymvera: Your Enzyme</source>
        <extracomment>src/app/session/zv_EnzInfoView.cpp:39</extracomment>
        <translation>Zymvera: tu enzima</translation>
    </message>
    <message>
        <source>Stock solution:</source>
        <extracomment>src/app/session/zv_EnzInfoView.cpp:55</extracomment>
        <translation>Disolución madre:</translation>
    </message>
    <message>
        <source>Specific activity:</source>
        <extracomment>src/app/session/zv_EnzInfoView.cpp:56</extracomment>
        <translation>Actividad específica:</translation>
    </message>
    <message>
        <source>Zymvera: Choose an Enzyme</source>
        <extracomment>src/app/session/zv_EnzSelView.cpp:34</extracomment>
        <translation>Zymvera: elige una enzima</translation>
    </message>
    <message>
        <source>Which group of enzymes would you like to work on?
The program will give you an unknown enzyme of that group.</source>
        <extracomment>src/app/session/zv_EnzSelView.cpp:36</extracomment>
        <translation>¿Con qué grupo de enzimas quieres trabajar?
El programa te dará una enzima desconocida de ese grupo.</translation>
    </message>
    <message>
        <source>protease</source>
        <extracomment>src/app/session/zv_EnzSelView.cpp:40</extracomment>
        <translation>proteasa</translation>
    </message>
    <message>
        <source>dehydrogenase</source>
        <extracomment>src/app/session/zv_EnzSelView.cpp:40</extracomment>
        <translation>deshidrogenasa</translation>
    </message>
    <message>
        <source>hydratase</source>
        <extracomment>src/app/session/zv_EnzSelView.cpp:41</extracomment>
        <translation>hidratasa</translation>
    </message>
    <message>
        <source>decarboxylase</source>
        <extracomment>src/app/session/zv_EnzSelView.cpp:41</extracomment>
        <translation>descarboxilasa</translation>
    </message>
    <message>
        <source>phosphatase</source>
        <extracomment>src/app/session/zv_EnzSelView.cpp:42</extracomment>
        <translation>fosfatasa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>src/core/session/zv_AppDelegate.cpp:105</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Session</source>
        <extracomment>src/app/session/zv_FileDialog.cpp:85</extracomment>
        <translation>Guardar la sesión</translation>
    </message>
    <message>
        <source>Load Session</source>
        <extracomment>src/app/session/zv_FileDialog.cpp:85</extracomment>
        <translation>Abrir una sesión</translation>
    </message>
    <message>
        <source>Zymvera sessions (*.zvb_mac)</source>
        <extracomment>src/app/session/zv_FileDialog.cpp:86</extracomment>
        <translation>Sesiones de Zymvera (*.zvb_mac)</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>src/app/session/zv_HelpWindow.cpp:75</extracomment>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>src/app/session/zv_HelpWindow.cpp:76</extracomment>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>src/app/session/zv_HelpWindow.cpp:77</extracomment>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>src/app/session/zv_HelpWindow.cpp:78</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Zymvera: Error</source>
        <extracomment>src/core/analysis/zv_Commands+Kinetics.cpp:37</extracomment>
        <translation>Zymvera: error</translation>
    </message>
    <message>
        <source>You have not selected enough experiments to perform a kinetic analysis.</source>
        <extracomment>src/core/analysis/zv_Commands+Kinetics.cpp:38</extracomment>
        <translation>No has seleccionado suficientes experimentos para realizar un análisis cinético.</translation>
    </message>
    <message>
        <source>The (failed) kinetic analysis took you half an hour.</source>
        <extracomment>src/core/analysis/zv_Commands+Kinetics.cpp:42</extracomment>
        <translation>El análisis cinético (fallido) te ha llevado media hora.</translation>
    </message>
    <message>
        <source>The kinetic analysis took you half an hour.</source>
        <extracomment>src/core/analysis/zv_Commands+Kinetics.cpp:60</extracomment>
        <translation>El análisis cinético te ha llevado media hora.</translation>
    </message>
    <message>
        <source>You have not selected enough experiments to draw a pH profile.</source>
        <extracomment>src/core/analysis/zv_Commands+PHProfile.cpp:16</extracomment>
        <translation>No has seleccionado suficientes experimentos para trazar un perfil de pH.</translation>
    </message>
    <message>
        <source>Plotting the pH profile took you half an hour.</source>
        <extracomment>src/core/analysis/zv_Commands+PHProfile.cpp:20</extracomment>
        <translation>Trazar el perfil de pH te ha llevado media hora.</translation>
    </message>
    <message>
        <source>You didn&apos;t select any successful experimental runs!</source>
        <extracomment>src/core/analysis/zv_Commands+Precision.cpp:33</extracomment>
        <translation>¡No has seleccionado ningún ensayo experimental que haya salido bien!</translation>
    </message>
    <message>
        <source>You only selected one successful experimental run - you need at least %d for a meaningful precision analysis!</source>
        <extracomment>src/core/analysis/zv_Commands+Precision.cpp:38</extracomment>
        <translation>Solo has seleccionado un ensayo experimental que haya salido bien: ¡necesitas al menos %d para que el análisis de precisión tenga sentido!</translation>
    </message>
    <message>
        <source>You only selected %ld successful experimental runs - you need at least %d for a meaningful precision analysis!</source>
        <extracomment>src/core/analysis/zv_Commands+Precision.cpp:45</extracomment>
        <translation>Solo has seleccionado %ld ensayos experimentales que hayan salido bien: ¡necesitas al menos %d para que el análisis de precisión tenga sentido!</translation>
    </message>
    <message>
        <source>The precision analysis took you half an hour.</source>
        <extracomment>src/core/analysis/zv_Commands+Precision.cpp:64</extracomment>
        <translation>El análisis de precisión te ha llevado media hora.</translation>
    </message>
    <message>
        <source>One of the points you used in this analysis was obtained at more than %gKm.</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:89</extracomment>
        <translation>Uno de los puntos que has usado en este análisis se obtuvo a más de %gKm.</translation>
    </message>
    <message>
        <source>%ld of the points you used in this analysis were obtained at more than %gKm.</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:91</extracomment>
        <translation>%ld de los puntos que has usado en este análisis se obtuvieron a más de %gKm.</translation>
    </message>
    <message>
        <source>This point gives little information about your enzyme and will henceforward be labelled &apos;N/A&apos;.</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:93</extracomment>
        <translation>Este punto aporta poca información sobre tu enzima y a partir de ahora se marcará como &apos;N/A&apos;.</translation>
    </message>
    <message>
        <source>These points give little information about your enzyme and will henceforward be labelled &apos;N/A&apos;.</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:95</extracomment>
        <translation>Estos puntos aportan poca información sobre tu enzima y a partir de ahora se marcarán como &apos;N/A&apos;.</translation>
    </message>
    <message>
        <source>You should now repeat the kinetic analysis.</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:97</extracomment>
        <translation>Ahora deberías repetir el análisis cinético.</translation>
    </message>
    <message>
        <source>Results obtained from nonlinear least squares regression:</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:99</extracomment>
        <translation>Resultados de la regresión no lineal por mínimos cuadrados:</translation>
    </message>
    <message>
        <source>(with 95% confidence limits)</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:100</extracomment>
        <translation>(con límites de confianza del 95%)</translation>
    </message>
    <message>
        <source>Km = %.3g ± %.3g    Vmax = %.3g ± %.3g  (at pH %g) </source>
        <extracomment>src/core/analysis/zv_KinView.cpp:101</extracomment>
        <translation>Km = %.3g ± %.3g    Vmáx = %.3g ± %.3g  (a pH %g) </translation>
    </message>
    <message>
        <source>Initial Rate Against Substrate Concentration</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:166</extracomment>
        <translation>Velocidad inicial frente a la concentración de sustrato</translation>
    </message>
    <message>
        <source>for enzyme %@</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:167</extracomment>
        <translation>de la enzima %@</translation>
    </message>
    <message>
        <source>pH profile of enzyme %@</source>
        <extracomment>src/core/analysis/zv_PHPView.cpp:17</extracomment>
        <translation>Perfil de pH de la enzima %@</translation>
    </message>
    <message>
        <source>(%ld experiments selected)</source>
        <extracomment>src/core/analysis/zv_PrecResController.cpp:27</extracomment>
        <translation>(%ld experimentos seleccionados)</translation>
    </message>
    <message>
        <source>%.3g min</source>
        <extracomment>src/core/bench/zv_Layer.cpp:117</extracomment>
        <translation>%.3g min</translation>
    </message>
    <message>
        <source>0</source>
        <extracomment>src/core/bench/zv_Layer.cpp:126</extracomment>
        <translation>0</translation>
    </message>
    <message>
        <source>%.1f</source>
        <extracomment>src/core/bench/zv_Layer.cpp:128</extracomment>
        <translation>%.1f</translation>
    </message>
    <message>
        <source>%.2g</source>
        <extracomment>src/core/bench/zv_Layer.cpp:130</extracomment>
        <translation>%.2g</translation>
    </message>
    <message>
        <source>Absorbance</source>
        <extracomment>src/core/bench/zv_Layer.cpp:134</extracomment>
        <translation>Absorbancia</translation>
    </message>
    <message>
        <source>Don&apos;t know what time of day it is!
[I can&apos;t start days except in the morning.]</source>
        <extracomment>src/core/day/zv_Clock.cpp:49</extracomment>
        <translation>¡No sé qué hora del día es!
[Solo puedo empezar los días por la mañana.]</translation>
    </message>
    <message>
        <source>  Simulation time:  <byte value="xd"/>
 %2lu:%02lu  <byte value="xd"/>
   [not started] </source>
        <extracomment>src/core/day/zv_Clock.cpp:94</extracomment>
        <translation>  Hora simulada:  <byte value="xd"/>
 %2lu:%02lu  <byte value="xd"/>
   [sin empezar] </translation>
    </message>
    <message>
        <source>  Simulation time:  <byte value="xd"/>
 %2lu:%02lu  <byte value="xd"/>
  %@ (day %lu)  </source>
        <extracomment>src/core/day/zv_Clock.cpp:95</extracomment>
        <translation>  Hora simulada:  <byte value="xd"/>
 %2lu:%02lu  <byte value="xd"/>
  %@ (día %lu)  </translation>
    </message>
    <message>
        <source>Time for lunch.
Break for an hour.</source>
        <extracomment>src/core/day/zv_Clock.cpp:101</extracomment>
        <translation>Es hora de almorzar.
Descansa una hora.</translation>
    </message>
    <message>
        <source>Everybody else is going home.
Do you want to work late?</source>
        <extracomment>src/core/day/zv_Clock.cpp:109</extracomment>
        <translation>Todos los demás se van a casa.
¿Quieres quedarte a trabajar hasta tarde?</translation>
    </message>
    <message>
        <source>Spend half an hour having tea.</source>
        <extracomment>src/core/day/zv_Clock.cpp:110</extracomment>
        <translation>Dedica media hora a tomar un té.</translation>
    </message>
    <message>
        <source>It&apos;s getting quite late.
Do you want to continue working?</source>
        <extracomment>src/core/day/zv_Clock.cpp:121</extracomment>
        <translation>Se está haciendo bastante tarde.
¿Quieres seguir trabajando?</translation>
    </message>
    <message>
        <source>You are too tired to work any later than this!</source>
        <extracomment>src/core/day/zv_Clock.cpp:137</extracomment>
        <translation>¡El cansancio no te deja trabajar más tarde!</translation>
    </message>
    <message>
        <source>Are you sure you want to go home now? (The remaining thawed enzyme solution will be wasted.)</source>
        <extracomment>src/core/day/zv_Commands+Day.cpp:17</extracomment>
        <translation>¿Seguro que quieres irte a casa ya? (La disolución de enzima descongelada que queda se desperdiciará.)</translation>
    </message>
    <message>
        <source>Are you sure you want to go home now?</source>
        <extracomment>src/core/day/zv_Commands+Day.cpp:18</extracomment>
        <translation>¿Seguro que quieres irte a casa ya?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit Zymvera?</source>
        <extracomment>src/core/day/zv_Commands+Day.cpp:27</extracomment>
        <translation>¿Seguro que quieres salir de Zymvera?</translation>
    </message>
    <message>
        <source>You should now plan your experimental tactics for today. You need to decide what experimental runs to carry out, what analyses to perform, and so on.</source>
        <extracomment>src/core/day/zv_Expt+Day.cpp:20</extracomment>
        <translation>Ahora deberías planificar tu estrategia experimental para hoy. Tienes que decidir qué ensayos experimentales vas a realizar, qué análisis vas a hacer, etc.</translation>
    </message>
    <message>
        <source>The planning has taken you an hour.</source>
        <extracomment>src/core/day/zv_Expt+Day.cpp:23</extracomment>
        <translation>La planificación te ha llevado una hora.</translation>
    </message>
    <message>
        <source>It&apos;s day %ld.</source>
        <extracomment>src/core/day/zv_NewDayController.cpp:22</extracomment>
        <translation>Es el día %ld.</translation>
    </message>
    <message>
        <source>(You have %ld.)</source>
        <extracomment>src/core/day/zv_NewDayController.cpp:23</extracomment>
        <translation>(Te quedan %ld.)</translation>
    </message>
    <message>
        <source>(You have none left!)</source>
        <extracomment>src/core/day/zv_NewDayController.cpp:26</extracomment>
        <translation>(¡No te queda ninguna!)</translation>
    </message>
    <message>
        <source>You have no thawed enzyme left: you can do no more experimental work today.
(You could thaw some more tomorrow morning.)</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:104</extracomment>
        <translation>No te queda enzima descongelada: hoy no puedes hacer más trabajo experimental.
(Podrías descongelar más mañana por la mañana.)</translation>
    </message>
    <message>
        <source>You have no enzyme left, thawed or otherwise.
You can do no more experimental work.</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:106</extracomment>
        <translation>No te queda enzima, ni descongelada ni congelada.
No puedes hacer más trabajo experimental.</translation>
    </message>
    <message>
        <source>You don&apos;t have enough enzyme to use
%g µL as the last %g µL cannot be used.</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:114</extracomment>
        <translation>No tienes suficiente enzima para usar
%g µL, ya que los últimos %g µL no se pueden usar.</translation>
    </message>
    <message>
        <source>You don&apos;t have enough enzyme to use %g µL!</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:88</extracomment>
        <translation>¡No tienes suficiente enzima para usar %g µL!</translation>
    </message>
    <message>
        <source>You&apos;ll need to use more enzyme than that!</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:121</extracomment>
        <translation>¡Tendrás que usar más enzima!</translation>
    </message>
    <message>
        <source>pH must be between %.2g and %.2g!</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:126</extracomment>
        <translation>¡El pH debe estar entre %.2g y %.2g!</translation>
    </message>
    <message>
        <source>You&apos;ll need more substrate than that!</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:131</extracomment>
        <translation>¡Necesitarás más sustrato!</translation>
    </message>
    <message>
        <source>Think!  You are wasting substrate.</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:135</extracomment>
        <translation>¡Piensa!  Estás desperdiciando sustrato.</translation>
    </message>
    <message>
        <source>You are trying to use a silly amount of inhibitor!</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:140</extracomment>
        <translation>¡Estás intentando usar una cantidad absurda de inhibidor!</translation>
    </message>
    <message>
        <source>Ooops!</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:214</extracomment>
        <translation>¡Uy!</translation>
    </message>
    <message>
        <source>You&apos;ve just had one of those irritating accidents (spilled the enzyme solution, broke a pipette, forgot the buffer, or whatever) that inevitably happen occasionally, especially when you&apos;re tired.</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:215</extracomment>
        <translation>Acabas de tener uno de esos accidentes tan molestos (derramar la disolución de enzima, romper una pipeta, olvidar el tampón o lo que sea) que inevitablemente ocurren de vez en cuando, sobre todo cuando se está cansado.</translation>
    </message>
    <message>
        <source>[SPLAT!]</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:218</extracomment>
        <translation>[¡PLAF!]</translation>
    </message>
    <message>
        <source>[TOO FAST]</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:221</extracomment>
        <translation>[DEMASIADO RÁPIDO]</translation>
    </message>
    <message>
        <source>[TOO SLOW]</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:224</extracomment>
        <translation>[DEMASIADO LENTO]</translation>
    </message>
    <message>
        <source>Vₒ = %0.3g µmol/min</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:227</extracomment>
        <translation>Vₒ = %0.3g µmol/min</translation>
    </message>
    <message>
        <source>Zymvera: Kinetic Analysis</source>
        <extracomment>src/app/analysis/zv_PlotDialogView.cpp:18</extracomment>
        <translation>Zymvera: análisis cinético</translation>
    </message>
    <message>
        <source>Zymvera: Kinetic Analysis - Points Above 50 Km</source>
        <extracomment>src/app/analysis/zv_PlotDialogView.cpp:19</extracomment>
        <translation>Zymvera: análisis cinético - puntos por encima de 50 Km</translation>
    </message>
    <message>
        <source>Zymvera: pH Profile</source>
        <extracomment>src/app/analysis/zv_PlotDialogView.cpp:20</extracomment>
        <translation>Zymvera: perfil de pH</translation>
    </message>
    <message>
        <source>Print...</source>
        <extracomment>src/app/analysis/zv_PlotDialogView.cpp:63</extracomment>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Zymvera: Precision Analysis</source>
        <extracomment>src/app/analysis/zv_PrecResView.cpp:31</extracomment>
        <translation>Zymvera: análisis de precisión</translation>
    </message>
    <message>
        <source>Mean initial rate:</source>
        <extracomment>src/app/analysis/zv_PrecResView.cpp:58</extracomment>
        <translation>Velocidad inicial media:</translation>
    </message>
    <message>
        <source>Standard deviation:</source>
        <extracomment>src/app/analysis/zv_PrecResView.cpp:59</extracomment>
        <translation>Desviación estándar:</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>src/app/selection/zv_RunTableModel.cpp:42</extracomment>
        <translation>Ensayo</translation>
    </message>
    <message>
        <source>Volume (µL)</source>
        <extracomment>src/app/selection/zv_RunTableModel.cpp:42</extracomment>
        <translation>Volumen (µL)</translation>
    </message>
    <message>
        <source>[S] (mM)</source>
        <extracomment>src/app/selection/zv_RunTableModel.cpp:43</extracomment>
        <translation>[S] (mM)</translation>
    </message>
    <message>
        <source>[I] (mM)</source>
        <extracomment>src/app/selection/zv_RunTableModel.cpp:43</extracomment>
        <translation>[I] (mM)</translation>
    </message>
    <message>
        <source>Rate (µmol/min)</source>
        <extracomment>src/app/selection/zv_RunTableModel.cpp:43</extracomment>
        <translation>Velocidad (µmol/min)</translation>
    </message>
    <message>
        <source>Volume of enzyme (µL):</source>
        <extracomment>src/app/selection/zv_SelView.cpp:22</extracomment>
        <translation>Volumen de enzima (µL):</translation>
    </message>
    <message>
        <source>pH:</source>
        <extracomment>src/app/selection/zv_SelView.cpp:23</extracomment>
        <translation>pH:</translation>
    </message>
    <message>
        <source>Substrate concentration (mM):</source>
        <extracomment>src/app/selection/zv_SelView.cpp:24</extracomment>
        <translation>Concentración de sustrato (mM):</translation>
    </message>
    <message>
        <source>Inhibitor concentration (mM):</source>
        <extracomment>src/app/selection/zv_SelView.cpp:27</extracomment>
        <translation>Concentración de inhibidor (mM):</translation>
    </message>
    <message>
        <source>Zymvera: Select Experiments for Precision Analysis</source>
        <extracomment>src/app/selection/zv_SelView.cpp:32</extracomment>
        <translation>Zymvera: selecciona experimentos para el análisis de precisión</translation>
    </message>
    <message>
        <source>Zymvera: Select Experiments for Kinetic Analysis</source>
        <extracomment>src/app/selection/zv_SelView.cpp:33</extracomment>
        <translation>Zymvera: selecciona experimentos para el análisis cinético</translation>
    </message>
    <message>
        <source>Zymvera: Select Experiments for a pH Profile</source>
        <extracomment>src/app/selection/zv_SelView.cpp:34</extracomment>
        <translation>Zymvera: selecciona experimentos para un perfil de pH</translation>
    </message>
    <message>
        <source>Experiments selected:</source>
        <extracomment>src/app/selection/zv_SelView.cpp:82</extracomment>
        <translation>Experimentos seleccionados:</translation>
    </message>
    <message>
        <source>Volume of today&apos;s thawed enzyme solution for the run: at least 5 µL</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:104</extracomment>
        <translation>Volumen de la disolución de enzima descongelada hoy para el ensayo: al menos 5 µL</translation>
    </message>
    <message>
        <source>pH of the assay, from 4 to 10</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:105</extracomment>
        <translation>pH del ensayo, de 4 a 10</translation>
    </message>
    <message>
        <source>Substrate concentration, from 0 to 100 mM</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:107</extracomment>
        <translation>Concentración de sustrato, de 0 a 100 mM</translation>
    </message>
    <message>
        <source>Inhibitor concentration: 0 for none</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:109</extracomment>
        <translation>Concentración de inhibidor: 0 si no hay</translation>
    </message>
    <message>
        <source>The stock came as six frozen samples of 500 µL of this solution. Thawed solution can only be used on the day it is thawed.</source>
        <extracomment>src/app/session/zv_EnzInfoView.cpp:59</extracomment>
        <translation>La reserva llegó en seis muestras congeladas de 500 µL de esta disolución. La disolución descongelada solo puede usarse el día en que se descongela.</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:6</extracomment>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:7</extracomment>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:8</extracomment>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:9</extracomment>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:10</extracomment>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:11</extracomment>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:12</extracomment>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Reselect...</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:15</extracomment>
        <translation>Elegir de nuevo...</translation>
    </message>
    <message>
        <source>Latest Experimental Plot</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:19</extracomment>
        <translation>Último gráfico experimental</translation>
    </message>
    <message>
        <source>Latest Experimental Plots</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:20</extracomment>
        <translation>Últimos gráficos experimentales</translation>
    </message>
    <message>
        <source>[GRAPH UNAVAILABLE]</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:21</extracomment>
        <translation>[GRÁFICO NO DISPONIBLE]</translation>
    </message>
    <message>
        <source>SPLAT!</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:22</extracomment>
        <translation>¡PLAF!</translation>
    </message>
    <message>
        <source>TOO SLOW!</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:23</extracomment>
        <translation>¡DEMASIADO LENTO!</translation>
    </message>
    <message>
        <source>TOO FAST!</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:24</extracomment>
        <translation>¡DEMASIADO RÁPIDO!</translation>
    </message>
    <message>
        <source>[N/A]</source>
        <extracomment>src/app/selection/zv_RunTableModel.cpp:76</extracomment>
        <translation>[N/A]</translation>
    </message>
    <message>
        <source>[ ? ]</source>
        <extracomment>src/app/selection/zv_RunTableModel.cpp:76</extracomment>
        <translation>[ ? ]</translation>
    </message>
    <message>
        <source>One (or more) of the experiments you selected was unsuccessful.
It is impossible to include such an experiment in the kinetic analysis!</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:34</extracomment>
        <translation>Uno (o más) de los experimentos que has seleccionado no salió bien.
¡Es imposible incluir un experimento así en el análisis cinético!</translation>
    </message>
    <message>
        <source>The experiments you selected were carried out at differing pHs!
This makes any kinetic analysis meaningless.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:35</extracomment>
        <translation>¡Los experimentos que has seleccionado se realizaron a pH distintos!
Esto hace que cualquier análisis cinético carezca de sentido.</translation>
    </message>
    <message>
        <source>The experiments you selected were carried out at differing concentrations of inhibitor!
This makes any kinetic analysis meaningless.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:36</extracomment>
        <translation>¡Los experimentos que has seleccionado se realizaron con concentraciones de inhibidor distintas!
Esto hace que cualquier análisis cinético carezca de sentido.</translation>
    </message>
    <message>
        <source>The experiments you selected were carried out using differing volumes of enzyme solution!
This makes any kinetic analysis meaningless.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:37</extracomment>
        <translation>¡Los experimentos que has seleccionado se realizaron con volúmenes distintos de disolución de enzima!
Esto hace que cualquier análisis cinético carezca de sentido.</translation>
    </message>
    <message>
        <source>Zymvera: INTERNAL ERROR</source>
        <extracomment>src/core/day/zv_Clock.cpp:48</extracomment>
        <translation>Zymvera: ERROR INTERNO</translation>
    </message>
    <message>
        <source>Zymvera: WARNING</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:42</extracomment>
        <translation>Zymvera: AVISO</translation>
    </message>
    <message>
        <source>There isn&apos;t enough free memory to perform kinetic analysis!</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:43</extracomment>
        <translation>¡No hay suficiente memoria libre para realizar el análisis cinético!</translation>
    </message>
    <message>
        <source>You cannot perform a kinetic analysis on experiments that were all carried out at the same substrate concentration!</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:44</extracomment>
        <translation>¡No puedes realizar un análisis cinético con experimentos realizados todos a la misma concentración de sustrato!</translation>
    </message>
    <message>
        <source>The selected data don&apos;t fit a Michaelis-Menten curve at all.

This is probably due to your enzyme being saturated.  
Try using lower substrate concentrations.  

(Nonlinear least squares fitting is impossible on this data.)</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:45</extracomment>
        <translation>Los datos seleccionados no se ajustan en absoluto a una curva de Michaelis-Menten.

Probablemente se deba a que tu enzima está saturada.  
Prueba con concentraciones de sustrato más bajas.  

(El ajuste no lineal por mínimos cuadrados es imposible con estos datos.)</translation>
    </message>
    <message>
        <source>There is a serious internal problem with the nonlinear regression algorithm!</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:46</extracomment>
        <translation>¡Hay un problema interno grave en el algoritmo de regresión no lineal!</translation>
    </message>
    <message>
        <source>The selected data don&apos;t fit a Michaelis-Menten curve: the rates still rise almost in proportion to the substrate concentration.

This is probably because all your substrate concentrations are well below Km.
Try using higher substrate concentrations, up to several times Km.

(Nonlinear least squares fitting is impossible on this data.)</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:47</extracomment>
        <translation>Los datos seleccionados no se ajustan a una curva de Michaelis-Menten: las velocidades siguen aumentando casi en proporción a la concentración de sustrato.

Probablemente se deba a que todas tus concentraciones de sustrato están muy por debajo de Km.
Prueba con concentraciones de sustrato más altas, hasta varias veces Km.

(El ajuste no lineal por mínimos cuadrados es imposible con estos datos.)</translation>
    </message>
    <message>
        <source>This help book is in English for now.</source>
        <extracomment>src/app/session/zv_HelpWindow.cpp:103</extracomment>
        <translation>Por ahora, este libro de ayuda solo está en inglés.</translation>
    </message>
    <message>
        <source>Zymvera has no texts in the language &apos;%1&apos;; it has texts in: %2.</source>
        <extracomment>src/app/session/zv_Translations.cpp:129</extracomment>
        <translation>Zymvera no tiene textos en el idioma &apos;%1&apos;; los tiene en: %2.</translation>
    </message>
    <message>
        <source>You go home.
Do you want to go in to work again? (Saying &quot;No&quot; will end the program; saying &quot;Yes&quot; will start the next day.)</source>
        <extracomment>src/core/day/zv_Commands+Day.cpp:25</extracomment>
        <translation>Te vas a casa.
¿Quieres volver a trabajar? (Si dices &quot;No&quot;, el programa terminará; si dices &quot;Sí&quot;, empezará el día siguiente.)</translation>
    </message>
    <message>
        <source>How many frozen samples of enzyme do you want to thaw today?</source>
        <extracomment>src/app/day/zv_NewDayView.cpp:51</extracomment>
        <translation>¿Cuántas muestras congeladas de enzima quieres descongelar hoy?</translation>
    </message>
    <message>
        <source>Samples to thaw:</source>
        <extracomment>src/app/day/zv_NewDayView.cpp:81</extracomment>
        <translation>Muestras que descongelar:</translation>
    </message>
    <message>
        <source>Pts</source>
        <extracomment>src/core/commands/zv_AnListController.cpp:47</extracomment>
        <translation>Ptos</translation>
    </message>
    <message>
        <source>I (mM)</source>
        <extracomment>src/core/commands/zv_AnListController.cpp:49</extracomment>
        <translation>I (mM)</translation>
    </message>
    <message>
        <source>Km (mM)</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:673</extracomment>
        <translation>Km (mM)</translation>
    </message>
    <message>
        <source>Vmax (µmol/min)</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:674</extracomment>
        <translation>Vmáx (µmol/min)</translation>
    </message>
    <message>
        <source>Zymvera: Kinetic Analyses</source>
        <extracomment>src/core/commands/zv_AnListController.cpp:57</extracomment>
        <translation>Zymvera: análisis cinéticos</translation>
    </message>
    <message>
        <source>All current data successfully saved to file %@</source>
        <extracomment>src/core/commands/zv_Commands+Files.cpp:55</extracomment>
        <translation>Todos los datos actuales se han guardado correctamente en el archivo %@</translation>
    </message>
    <message>
        <source>Current data successfully loaded from file %@</source>
        <extracomment>src/core/commands/zv_Commands+Files.cpp:77</extracomment>
        <translation>Los datos se han cargado correctamente desde el archivo %@</translation>
    </message>
    <message>
        <source>The report could not be printed. Check that the printer is ready, or that the folder chosen for the file can be written to, and try again.</source>
        <extracomment>src/core/commands/zv_ListController.cpp:58</extracomment>
        <translation>No se pudo imprimir el informe. Comprueba que la impresora esté lista, o que se pueda escribir en la carpeta elegida para el archivo, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Run No</source>
        <extracomment>src/core/commands/zv_ResListController.cpp:21</extracomment>
        <translation>Ensayo n.º</translation>
    </message>
    <message>
        <source>Vol (µL)</source>
        <extracomment>src/core/commands/zv_ResListController.cpp:22</extracomment>
        <translation>Vol (µL)</translation>
    </message>
    <message>
        <source>S (mM)</source>
        <extracomment>src/core/commands/zv_ResListController.cpp:24</extracomment>
        <translation>S (mM)</translation>
    </message>
    <message>
        <source>Vₒ (µmol/min)</source>
        <extracomment>src/core/commands/zv_ResListController.cpp:26</extracomment>
        <translation>Vₒ (µmol/min)</translation>
    </message>
    <message>
        <source>Zymvera: Experimental Runs</source>
        <extracomment>src/core/commands/zv_ResListController.cpp:31</extracomment>
        <translation>Zymvera: ensayos experimentales</translation>
    </message>
    <message>
        <source>%@ is not a number</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:188</extracomment>
        <translation>%@ no es un número</translation>
    </message>
    <message>
        <source>%@ has the impossible value %@</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:196</extracomment>
        <translation>%@ tiene el valor imposible %@</translation>
    </message>
    <message>
        <source>%@ is not a text</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:259</extracomment>
        <translation>%@ no es un texto</translation>
    </message>
    <message>
        <source>%@ is not a reference number of the form DH/37-141-102</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:468</extracomment>
        <translation>%@ no es un número de referencia de la forma DH/37-141-102</translation>
    </message>
    <message>
        <source>%@ names an enzyme before one has been chosen</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:473</extracomment>
        <translation>%@ nombra una enzima antes de que se haya elegido una</translation>
    </message>
    <message>
        <source>%@ is not a %@ object</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:266</extracomment>
        <translation>%@ no es un objeto %@</translation>
    </message>
    <message>
        <source>%@ is of class %@ instead of %@</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:274</extracomment>
        <translation>%@ es de la clase %@ en lugar de %@</translation>
    </message>
    <message>
        <source>%@ holds a value of an unexpected kind</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:206</extracomment>
        <translation>%@ contiene un valor de un tipo inesperado</translation>
    </message>
    <message>
        <source>%@ holds the key %@ twice</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:288</extracomment>
        <translation>%@ contiene la clave %@ dos veces</translation>
    </message>
    <message>
        <source>%@ holds more keys than any record</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:291</extracomment>
        <translation>%@ contiene más claves que cualquier registro</translation>
    </message>
    <message>
        <source>%@ is a property list in XML form; Zymvera reads session files in the binary form in which it saves them.</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:455</extracomment>
        <translation>%@ es una lista de propiedades en forma XML; Zymvera lee los archivos de sesión en la forma binaria en que los guarda.</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <extracomment>src/core/commands/zv_SessionFile.cpp:149</extracomment>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>%@ is not a list</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:305</extracomment>
        <translation>%@ no es una lista</translation>
    </message>
    <message>
        <source>the enzyme</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:375</extracomment>
        <translation>la enzima</translation>
    </message>
    <message>
        <source>the session&apos;s flags</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:376</extracomment>
        <translation>los indicadores de la sesión</translation>
    </message>
    <message>
        <source>the day</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:377</extracomment>
        <translation>el día</translation>
    </message>
    <message>
        <source>the hour</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:378</extracomment>
        <translation>la hora</translation>
    </message>
    <message>
        <source>the minute</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:379</extracomment>
        <translation>el minuto</translation>
    </message>
    <message>
        <source>the number of samples left</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:380</extracomment>
        <translation>el número de muestras que quedan</translation>
    </message>
    <message>
        <source>the enzyme solution left</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:381</extracomment>
        <translation>la disolución de enzima que queda</translation>
    </message>
    <message>
        <source>the list of runs</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:382</extracomment>
        <translation>la lista de ensayos</translation>
    </message>
    <message>
        <source>run %ld</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:396</extracomment>
        <translation>el ensayo %ld</translation>
    </message>
    <message>
        <source>the list of kinetic analyses</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:383</extracomment>
        <translation>la lista de análisis cinéticos</translation>
    </message>
    <message>
        <source>kinetic analysis %ld</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:397</extracomment>
        <translation>el análisis cinético %ld</translation>
    </message>
    <message>
        <source>%@ is damaged: %@.</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:452</extracomment>
        <translation>%@ está dañado: %@.</translation>
    </message>
    <message>
        <source>%@ is not a Zymvera session file.</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:478</extracomment>
        <translation>%@ no es un archivo de sesión de Zymvera.</translation>
    </message>
    <message>
        <source>it is cut short or garbled</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:480</extracomment>
        <translation>está cortado o alterado</translation>
    </message>
    <message>
        <source>%@ is too large to be a Zymvera session file.</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:482</extracomment>
        <translation>%@ es demasiado grande para ser un archivo de sesión de Zymvera.</translation>
    </message>
    <message>
        <source>a reference points outside the file</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:484</extracomment>
        <translation>una referencia apunta fuera del archivo</translation>
    </message>
    <message>
        <source>its objects refer to each other in a loop</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:486</extracomment>
        <translation>sus objetos se remiten unos a otros en un bucle</translation>
    </message>
    <message>
        <source>a text in it holds a NUL character</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:576</extracomment>
        <translation>uno de sus textos contiene un carácter NUL</translation>
    </message>
    <message>
        <source>an object has no proper class</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:488</extracomment>
        <translation>un objeto no tiene una clase válida</translation>
    </message>
    <message>
        <source>it holds a value of an unexpected kind</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:495</extracomment>
        <translation>contiene un valor de un tipo inesperado</translation>
    </message>
    <message>
        <source>The file %@ could not be read: %@.</source>
        <extracomment>src/core/commands/zv_SessionFile.cpp:150</extracomment>
        <translation>No se pudo leer el archivo %@: %@.</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <extracomment>src/app/analysis/zv_PlotDialogView.cpp:60</extracomment>
        <translation>Vista previa...</translation>
    </message>
    <message>
        <source>%@ already exists. Do you want to replace it?</source>
        <extracomment>src/core/commands/zv_Commands+Files.cpp:45</extracomment>
        <translation>%@ ya existe. ¿Quieres sustituirlo?</translation>
    </message>
    <message>
        <source>%@ of %@</source>
        <extracomment>src/core/commands/zv_SessionCoding.cpp:179</extracomment>
        <translation>%@ en %@</translation>
    </message>
    <message>
        <source>Usage: %@ [OPTION]... [FILE]</source>
        <extracomment>src/app/session/zv_CommandLine.cpp:120</extracomment>
        <translation>Uso: %@ [OPCIÓN]... [ARCHIVO]</translation>
    </message>
    <message>
        <source>Starts Zymvera, a simulated laboratory for teaching enzyme kinetics.
FILE, a session saved by Zymvera (.zvb_mac), is opened once the opening
panels have been answered, in place of choosing a new enzyme.</source>
        <extracomment>src/app/session/zv_CommandLine.cpp:121</extracomment>
        <translation>Inicia Zymvera, un laboratorio simulado para enseñar cinética enzimática.
ARCHIVO, una sesión guardada por Zymvera (.zvb_mac), se abre tras responder
a los paneles de bienvenida, en lugar de elegir una enzima nueva.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>src/app/session/zv_CommandLine.cpp:125</extracomment>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>  -h, --help         show this help and end</source>
        <extracomment>src/app/session/zv_CommandLine.cpp:126</extracomment>
        <translation>  -h, --help         muestra esta ayuda y termina</translation>
    </message>
    <message>
        <source>      --version      show the version of Zymvera and end</source>
        <extracomment>src/app/session/zv_CommandLine.cpp:127</extracomment>
        <translation>      --version      muestra la versión de Zymvera y termina</translation>
    </message>
    <message>
        <source>      --lang CODE    show the texts in this language (en, es)
                     rather than in the system&apos;s</source>
        <extracomment>src/app/session/zv_CommandLine.cpp:128</extracomment>
        <translation>      --lang CÓDIGO  muestra los textos en este idioma (en, es)
                     en lugar del idioma del sistema</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform offscreen or -style fusion,
are accepted too.</source>
        <extracomment>src/app/session/zv_CommandLine.cpp:131</extracomment>
        <translation>También se aceptan las opciones propias de Qt, como -platform offscreen
o -style fusion.</translation>
    </message>
    <message>
        <source>%@: unknown option &apos;%@&apos;</source>
        <extracomment>src/app/session/zv_CommandLine.cpp:151</extracomment>
        <translation>%@: opción desconocida &apos;%@&apos;</translation>
    </message>
    <message>
        <source>%@: the option &apos;%@&apos; needs a value</source>
        <extracomment>src/app/session/zv_CommandLine.cpp:154</extracomment>
        <translation>%@: la opción &apos;%@&apos; necesita un valor</translation>
    </message>
    <message>
        <source>%@: only one session file can be opened at a time (&apos;%@&apos; is a second one)</source>
        <extracomment>src/app/session/zv_CommandLine.cpp:157</extracomment>
        <translation>%@: solo se puede abrir un archivo de sesión a la vez (&apos;%@&apos; es un segundo archivo)</translation>
    </message>
    <message>
        <source>Try &apos;%@ --help&apos; for more information.</source>
        <extracomment>src/app/session/zv_CommandLine.cpp:163</extracomment>
        <translation>Prueba &apos;%@ --help&apos; para obtener más información.</translation>
    </message>
    <message>
        <source>The plot could not be printed. Check that the printer is ready, or that the folder chosen for the file can be written to, and try again.</source>
        <extracomment>src/core/analysis/zv_PlotDialogController.cpp:51</extracomment>
        <translation>No se pudo imprimir el gráfico. Comprueba que la impresora esté lista, o que se pueda escribir en la carpeta elegida para el archivo, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>S %g mM, Vo %.4g</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:238</extracomment>
        <translation>S %g mM, Vo %.4g</translation>
    </message>
    <message>
        <source>A plot of the initial rate Vo (µmol/min, vertical axis) against the substrate concentration S (mM, horizontal axis) for enzyme %@. Points (%ld): %@.</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:240</extracomment>
        <translation>Un gráfico de la velocidad inicial Vo (µmol/min, eje vertical) frente a la concentración de sustrato S (mM, eje horizontal) para la enzima %@. Puntos (%ld): %@.</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>src/core/analysis/zv_AnalysisPlot.cpp:80</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%ld of the points were obtained at more than %gKm, marked by a dashed line; the kinetic analysis should be repeated without them.</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:245</extracomment>
        <translation>%ld de los puntos se obtuvieron a más de %gKm, marcados con una línea discontinua; el análisis cinético debe repetirse sin ellos.</translation>
    </message>
    <message>
        <source>The curve fitted by nonlinear least squares: Km = %.3g ± %.3g mM, Vmax = %.3g ± %.3g µmol/min (95%% confidence limits) at pH %g.</source>
        <extracomment>src/core/analysis/zv_KinView.cpp:249</extracomment>
        <translation>La curva ajustada por mínimos cuadrados no lineales: Km = %.3g ± %.3g mM, Vmáx = %.3g ± %.3g µmol/min (límites de confianza del 95%%) a pH %g.</translation>
    </message>
    <message>
        <source>pH %g, Vo %.4g</source>
        <extracomment>src/core/analysis/zv_PHPView.cpp:48</extracomment>
        <translation>pH %g, Vo %.4g</translation>
    </message>
    <message>
        <source>A plot of the initial rate Vo (µmol/min, vertical axis) against pH (horizontal axis, from 4 to 10) for enzyme %@. Points (%ld): %@.</source>
        <extracomment>src/core/analysis/zv_PHPView.cpp:49</extracomment>
        <translation>Un gráfico de la velocidad inicial Vo (µmol/min, eje vertical) frente al pH (eje horizontal, de 4 a 10) para la enzima %@. Puntos (%ld): %@.</translation>
    </message>
    <message>
        <source>Export the Plot</source>
        <extracomment>src/core/analysis/zv_PlotDialogController.cpp:69</extracomment>
        <translation>Exportar el gráfico</translation>
    </message>
    <message>
        <source>The name “%@” does not say which kind of file to make. End it with .pdf, .svg or .png and try again.</source>
        <extracomment>src/core/analysis/zv_PlotDialogController.cpp:75</extracomment>
        <translation>El nombre «%@» no indica qué tipo de archivo crear. Termínalo en .pdf, .svg o .png y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The plot could not be saved as “%@”. Check that the folder chosen can be written to and that the disk is not full, and try again.</source>
        <extracomment>src/core/analysis/zv_PlotDialogController.cpp:83</extracomment>
        <translation>No se pudo guardar el gráfico como «%@». Comprueba que se pueda escribir en la carpeta elegida y que el disco no esté lleno, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Export the Runs</source>
        <extracomment>src/core/commands/zv_ListController.cpp:45</extracomment>
        <translation>Exportar los ensayos</translation>
    </message>
    <message>
        <source>The list could not be saved as “%@”. Check that the folder chosen can be written to and that the disk is not full, and try again.</source>
        <extracomment>src/core/commands/zv_ListController.cpp:49</extracomment>
        <translation>No se pudo guardar la lista como «%@». Comprueba que se pueda escribir en la carpeta elegida y que el disco no esté lleno, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Export...</source>
        <extracomment>src/app/analysis/zv_PlotDialogView.cpp:57</extracomment>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Saves the plot as a PDF, SVG or PNG file.</source>
        <extracomment>src/app/analysis/zv_PlotDialogView.cpp:58</extracomment>
        <translation>Guarda el gráfico como archivo PDF, SVG o PNG.</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <extracomment>src/app/commands/zv_ListView.cpp:74</extracomment>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <source>Saves the list as a CSV file for a spreadsheet.</source>
        <extracomment>src/app/commands/zv_ListView.cpp:76</extracomment>
        <translation>Guarda la lista como archivo CSV para una hoja de cálculo.</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <extracomment>src/app/session/zv_FileDialog.cpp:72</extracomment>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <extracomment>src/app/session/zv_FileDialog.cpp:73</extracomment>
        <translation>Dibujos SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <extracomment>src/app/session/zv_FileDialog.cpp:74</extracomment>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <extracomment>src/app/session/zv_FileDialog.cpp:75</extracomment>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>{column heading: analysis number}No</source>
        <extracomment>src/core/commands/zv_AnListController.cpp:46</extracomment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>You have made runs or analyses since you last saved your work. Do you want to save them before you quit?
If you don&apos;t save, they will be lost.</source>
        <extracomment>src/core/session/zv_AppDelegate.cpp:103</extracomment>
        <translation>Has hecho ensayos o análisis desde la última vez que guardaste tu trabajo. ¿Quieres guardarlos antes de salir?
Si no los guardas, se perderán.</translation>
    </message>
    <message>
        <source>You have made runs or analyses since you last saved your work. Do you want to save them before this session is replaced?
If you don&apos;t save, they will be lost.</source>
        <extracomment>src/core/session/zv_AppDelegate.cpp:122</extracomment>
        <translation>Has hecho ensayos o análisis desde la última vez que guardaste tu trabajo. ¿Quieres guardarlos antes de que esta sesión se sustituya?
Si no los guardas, se perderán.</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <extracomment>src/core/session/zv_AppDelegate.cpp:105</extracomment>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>The Enzyme solution box holds “%@”, which is not a number. Type the volume in µL as a number, such as 20 or 12.5.</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:47</extracomment>
        <translation>El campo Disolución de enzima contiene «%@», que no es un número. Escribe el volumen en µL como un número, por ejemplo 20 o 12,5.</translation>
    </message>
    <message>
        <source>The pH box holds “%@”, which is not a number. Type the pH as a number, such as 7 or 7.5.</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:51</extracomment>
        <translation>El campo pH contiene «%@», que no es un número. Escribe el pH como un número, por ejemplo 7 o 7,5.</translation>
    </message>
    <message>
        <source>The Substrate box holds “%@”, which is not a number. Type the concentration in mM as a number, such as 2 or 0.5.</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:54</extracomment>
        <translation>El campo Sustrato contiene «%@», que no es un número. Escribe la concentración en mM como un número, por ejemplo 2 o 0,5.</translation>
    </message>
    <message>
        <source>The Inhibitor box holds “%@”, which is not a number. Type the concentration in mM as a number, such as 0 or 1.5.</source>
        <extracomment>src/core/session/zv_Expt+Assay.cpp:58</extracomment>
        <translation>El campo Inhibidor contiene «%@», que no es un número. Escribe la concentración en mM como un número, por ejemplo 0 o 1,5.</translation>
    </message>
    <message>
        <source>Zymvera: enzyme %1</source>
        <extracomment>src/app/commands/zv_ReportPrinter.cpp:60</extracomment>
        <translation>Zymvera: enzima %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>src/app/commands/zv_ReportPrinter.cpp:69</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>marked</source>
        <extracomment>src/core/selection/zv_SelController.cpp:222</extracomment>
        <translation>marcado</translation>
    </message>
    <message>
        <source>Run %ld: rate %0.3g µmol/min.</source>
        <extracomment>src/core/session/zv_Announcements.cpp:14</extracomment>
        <translation>Ensayo %ld: velocidad %0.3g µmol/min.</translation>
    </message>
    <message>
        <source>Run %ld: %@</source>
        <extracomment>src/core/session/zv_Announcements.cpp:15</extracomment>
        <translation>Ensayo %ld: %@</translation>
    </message>
    <message>
        <source>Experiments selected: %ld.</source>
        <extracomment>src/core/session/zv_Announcements.cpp:20</extracomment>
        <translation>Experimentos seleccionados: %ld.</translation>
    </message>
    <message>
        <source>OK needs at least 5 successful runs under the conditions given.</source>
        <extracomment>src/core/session/zv_Announcements.cpp:27</extracomment>
        <translation>Aceptar necesita al menos 5 ensayos con éxito en las condiciones indicadas.</translation>
    </message>
    <message>
        <source>Precision of %ld runs: mean initial rate %@, standard deviation %@.</source>
        <extracomment>src/core/session/zv_Announcements.cpp:32</extracomment>
        <translation>Precisión de %ld ensayos: velocidad inicial media %@, desviación estándar %@.</translation>
    </message>
    <message>
        <source>%@ %@. Stock solution: %@, specific activity %@.</source>
        <extracomment>src/core/session/zv_EnzInfoController.cpp:38</extracomment>
        <translation>%@ %@. Solución madre: %@, actividad específica %@.</translation>
    </message>
    <message>
        <source>Latest experimental plot</source>
        <extracomment>src/app/session/zv_BenchWindow.cpp:49</extracomment>
        <translation>Último gráfico experimental</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>src/app/session/zv_MessageBox.cpp:58</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>src/app/session/zv_MessageBox.cpp:59</extracomment>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>This browser kept the session you were working on (day %lu, %2lu:%02lu). Carry on with it, or start afresh?</source>
        <extracomment>src/web/main.cpp:100</extracomment>
        <translation>Este navegador guardó la sesión en la que trabajabas (día %lu, %2lu:%02lu). ¿Quieres continuarla o empezar de nuevo?</translation>
    </message>
    <message>
        <source>Carry on</source>
        <extracomment>src/web/main.cpp:104</extracomment>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <extracomment>src/web/main.cpp:104</extracomment>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>File name:</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:50</extracomment>
        <translation>Nombre del archivo:</translation>
    </message>
    <message>
        <source>Session file:</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:51</extracomment>
        <translation>Archivo de sesión:</translation>
    </message>
    <message>
        <source>Zymvera has ended. Reload the page to start again.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:52</extracomment>
        <translation>Zymvera ha terminado. Vuelve a cargar la página para empezar de nuevo.</translation>
    </message>
    <message>
        <source>Student and file</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:845</extracomment>
        <translation>Estudiante y archivo</translation>
    </message>
    <message>
        <source>Enzyme</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:845</extracomment>
        <translation>Enzima</translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:845</extracomment>
        <translation>Días</translation>
    </message>
    <message>
        <source>Runs</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:845</extracomment>
        <translation>Ensayos</translation>
    </message>
    <message>
        <source>Failed runs</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:846</extracomment>
        <translation>Ensayos fallidos</translation>
    </message>
    <message>
        <source>Kinetic analyses</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:846</extracomment>
        <translation>Análisis cinéticos</translation>
    </message>
    <message>
        <source>Precision analyses</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:846</extracomment>
        <translation>Análisis de precisión</translation>
    </message>
    <message>
        <source>pH profiles</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:847</extracomment>
        <translation>Perfiles de pH</translation>
    </message>
    <message>
        <source>Km holds</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:847</extracomment>
        <translation>Km acierta</translation>
    </message>
    <message>
        <source>Vmax holds</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:847</extracomment>
        <translation>Vmáx acierta</translation>
    </message>
    <message>
        <source>Flags</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:848</extracomment>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>limits hold the truth</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:172</extracomment>
        <translation>los límites contienen el valor real</translation>
    </message>
    <message>
        <source>truth outside the limits</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:173</extracomment>
        <translation>valor real fuera de los límites</translation>
    </message>
    <message>
        <source>limits not determined</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:174</extracomment>
        <translation>límites no determinados</translation>
    </message>
    <message>
        <source>volume not told by the runs</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:175</extracomment>
        <translation>los ensayos no indican el volumen</translation>
    </message>
    <message>
        <source>not known</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:229</extracomment>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>analysis %ld: pH %g, %g mM inhibitor</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:458</extracomment>
        <translation>análisis %ld: pH %g, inhibidor %g mM</translation>
    </message>
    <message>
        <source>NOT CHECKED: the file cannot be read</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:526</extracomment>
        <translation>NO COMPROBADO: no se puede leer el archivo</translation>
    </message>
    <message>
        <source>NO ENZYME: the student started a new session and chose no group</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:533</extracomment>
        <translation>SIN ENZIMA: el estudiante empezó una sesión nueva y no eligió grupo</translation>
    </message>
    <message>
        <source>RESELECTED: assigned %@, worked on %@</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:537</extracomment>
        <translation>OTRA ENZIMA: asignada %@, trabajó con %@</translation>
    </message>
    <message>
        <source>renamed file (handed out as %@)</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:541</extracomment>
        <translation>archivo renombrado (entregado como %@)</translation>
    </message>
    <message>
        <source>not in the key</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:543</extracomment>
        <translation>no está en la clave</translation>
    </message>
    <message>
        <source>ALTERED: the enzyme&apos;s constants are not those its reference number names</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:546</extracomment>
        <translation>ALTERADO: las constantes de la enzima no son las que indica su número de referencia</translation>
    </message>
    <message>
        <source>SAME WORK as %@: the very same runs, handed in under another name</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:552</extracomment>
        <translation>MISMO TRABAJO que %@: exactamente los mismos ensayos, entregados con otro nombre</translation>
    </message>
    <message>
        <source>unreadable</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:561</extracomment>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>as assigned</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:564</extracomment>
        <translation>la asignada</translation>
    </message>
    <message>
        <source>reselected</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:565</extracomment>
        <translation>cambiada</translation>
    </message>
    <message>
        <source>renamed file</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:566</extracomment>
        <translation>archivo renombrado</translation>
    </message>
    <message>
        <source>no enzyme</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:569</extracomment>
        <translation>sin enzima</translation>
    </message>
    <message>
        <source>%ld of %ld</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:587</extracomment>
        <translation>%ld de %ld</translation>
    </message>
    <message>
        <source>Day %ld. Runs: %ld (%ld failed, %ld set aside as N/A). Kinetic analyses: %ld. Precision analyses: %ld. pH profiles: %ld.</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:644</extracomment>
        <translation>Día %ld. Ensayos: %ld (%ld fallidos, %ld apartados como N/A). Análisis cinéticos: %ld. Análisis de precisión: %ld. Perfiles de pH: %ld.</translation>
    </message>
    <message>
        <source>No kinetic analysis.</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:651</extracomment>
        <translation>Ningún análisis cinético.</translation>
    </message>
    <message>
        <source>The runs of analysis %ld, the fitted curve and the true curve</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:662</extracomment>
        <translation>Los ensayos del análisis %ld, la curva ajustada y la curva real</translation>
    </message>
    <message>
        <source>, %g µL</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:666</extracomment>
        <translation>, %g µL</translation>
    </message>
    <message>
        <source>Crosses: the runs; black line: the fitted curve;</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:667</extracomment>
        <translation>Cruces: los ensayos; línea negra: la curva ajustada;</translation>
    </message>
    <message>
        <source>blue dashed line: the true curve.</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:668</extracomment>
        <translation>línea azul discontinua: la curva real.</translation>
    </message>
    <message>
        <source>no true curve: the runs do not tell which volume was fitted.</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:669</extracomment>
        <translation>sin curva real: los ensayos no indican qué volumen se ajustó.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:672</extracomment>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>true Km</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:673</extracomment>
        <translation>Km real</translation>
    </message>
    <message>
        <source>true Vmax</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:674</extracomment>
        <translation>Vmáx real</translation>
    </message>
    <message>
        <source>, %ld runs</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:679</extracomment>
        <translation>, %ld ensayos</translation>
    </message>
    <message>
        <source>The key &quot;%@&quot; cannot be read: %@</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:727</extracomment>
        <translation>No se puede leer la clave «%@»: %@</translation>
    </message>
    <message>
        <source>{language of the class report}en</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:792</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>Class report: %@, %@</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:793</extracomment>
        <translation>Informe de la clase: %@, %@</translation>
    </message>
    <message>
        <source>Class report</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:795</extracomment>
        <translation>Informe de la clase</translation>
    </message>
    <message>
        <source>Date: %@. Key: %@. Group: %@. Files handed in: %ld.</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:796</extracomment>
        <translation>Fecha: %@. Clave: %@. Grupo: %@. Archivos entregados: %ld.</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:809</extracomment>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>no kinetic analysis</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:811</extracomment>
        <translation>ningún análisis cinético</translation>
    </message>
    <message>
        <source>Km: each analysis beside the truth</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:822</extracomment>
        <translation>Km: cada análisis frente al valor real</translation>
    </message>
    <message>
        <source>Each student&apos;s Km over the true Km, with the 95 % limits</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:830</extracomment>
        <translation>La Km de cada estudiante dividida por la Km real, con los límites del 95 %</translation>
    </message>
    <message>
        <source>student&apos;s Km ÷ true Km</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:831</extracomment>
        <translation>Km del estudiante ÷ Km real</translation>
    </message>
    <message>
        <source>Vmax: each analysis beside the truth</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:833</extracomment>
        <translation>Vmáx: cada análisis frente al valor real</translation>
    </message>
    <message>
        <source>The same for Vmax, for the analyses whose runs tell the volume of enzyme solution used.</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:835</extracomment>
        <translation>Lo mismo para Vmáx, en los análisis cuyos ensayos indican el volumen de disolución de enzima empleado.</translation>
    </message>
    <message>
        <source>Each student&apos;s Vmax over the true Vmax, with the 95 % limits</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:838</extracomment>
        <translation>La Vmáx de cada estudiante dividida por la Vmáx real, con los límites del 95 %</translation>
    </message>
    <message>
        <source>student&apos;s Vmax ÷ true Vmax</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:839</extracomment>
        <translation>Vmáx del estudiante ÷ Vmáx real</translation>
    </message>
    <message>
        <source>The class</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:843</extracomment>
        <translation>La clase</translation>
    </message>
    <message>
        <source>NOT HANDED IN</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:872</extracomment>
        <translation>NO ENTREGADO</translation>
    </message>
    <message>
        <source>Each student</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:876</extracomment>
        <translation>Cada estudiante</translation>
    </message>
    <message>
        <source>%ld: pH %g, %g mM inhibitor</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:700</extracomment>
        <translation>%ld: pH %g, inhibidor %g mM</translation>
    </message>
    <message>
        <source>The student&apos;s Km over the true apparent Km at the analysis&apos;s pH and inhibitor concentration, on a logarithmic scale; the bar is the 95 % limits. A green circle (✓): the limits hold the truth; a red diamond (✗): the truth lies outside them; an open circle (?): the fit could not determine them. Each student&apos;s best analysis comes first, with its number, pH and inhibitor concentration.</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp:824</extracomment>
        <translation>La Km del estudiante dividida por la Km aparente real al pH y a la concentración de inhibidor del análisis, en escala logarítmica; la barra son los límites del 95 %. Un círculo verde (✓): los límites contienen el valor real; un rombo rojo (✗): el valor real queda fuera de ellos; un círculo vacío (?): el ajuste no pudo determinarlos. El mejor análisis de cada estudiante va primero, con su número, su pH y su concentración de inhibidor.</translation>
    </message>
    <message>
        <source>Zymvera: Class Report</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:55</extracomment>
        <translation>Zymvera: informe de la clase</translation>
    </message>
    <message>
        <source>The files are read here, in your browser: they never leave your computer, and nothing is sent to any server.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:56</extracomment>
        <translation>Los archivos se leen aquí, en tu navegador: nunca salen de tu ordenador y no se envía nada a ningún servidor.</translation>
    </message>
    <message>
        <source>The class&apos;s files</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:57</extracomment>
        <translation>Los archivos de la clase</translation>
    </message>
    <message>
        <source>Drop the session files the students handed in (.zvb_mac) and the class&apos;s key.csv here, or a whole folder that holds them.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:58</extracomment>
        <translation>Suelta aquí los archivos de sesión que entregaron los estudiantes (.zvb_mac) y el key.csv de la clase, o una carpeta entera que los contenga.</translation>
    </message>
    <message>
        <source>Choose files...</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:59</extracomment>
        <translation>Elegir archivos...</translation>
    </message>
    <message>
        <source>Choose a folder...</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:60</extracomment>
        <translation>Elegir una carpeta...</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:61</extracomment>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>The report</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:62</extracomment>
        <translation>El informe</translation>
    </message>
    <message>
        <source>Save the report</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:63</extracomment>
        <translation>Guardar el informe</translation>
    </message>
    <message>
        <source>The class report</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:64</extracomment>
        <translation>El informe de la clase</translation>
    </message>
    <message>
        <source>Reading the files...</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:65</extracomment>
        <translation>Leyendo los archivos...</translation>
    </message>
    <message>
        <source>Session files: %d.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:66</extracomment>
        <translation>Archivos de sesión: %d.</translation>
    </message>
    <message>
        <source>Key: %@.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:67</extracomment>
        <translation>Clave: %@.</translation>
    </message>
    <message>
        <source>No key yet: add the class&apos;s key.csv.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:68</extracomment>
        <translation>Aún no hay clave: añade el key.csv de la clase.</translation>
    </message>
    <message>
        <source>Other files skipped (not session files): %d.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:69</extracomment>
        <translation>Otros archivos omitidos (no son archivos de sesión): %d.</translation>
    </message>
    <message>
        <source>Files replaced by a later file of the same name: %d.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:70</extracomment>
        <translation>Archivos sustituidos por otro posterior del mismo nombre: %d.</translation>
    </message>
    <message>
        <source>Files that could not be read: %@.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:71</extracomment>
        <translation>Archivos que no se pudieron leer: %@.</translation>
    </message>
    <message>
        <source>The page holds no files now.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:72</extracomment>
        <translation>La página ya no contiene ningún archivo.</translation>
    </message>
    <message>
        <source>The report is ready below.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:73</extracomment>
        <translation>El informe está listo, más abajo.</translation>
    </message>
    <message>
        <source>The class&apos;s key is the file you choose with Choose the key... (whatever its name), or a file named key.csv at the top of what you drop or choose. Any other key among the files, in a folder or under another name, is listed and not used. Files of the same name from different folders are all kept, each named with its folder.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:74</extracomment>
        <translation>La clave de la clase es el archivo que elijas con Elegir la clave... (sea cual sea su nombre), o un archivo llamado key.csv en lo más alto de lo que sueltes o elijas. Cualquier otra clave entre los archivos, dentro de una carpeta o con otro nombre, se enumera y no se usa. Los archivos del mismo nombre de carpetas distintas se conservan todos, cada uno nombrado con su carpeta.</translation>
    </message>
    <message>
        <source>Choose the key...</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:75</extracomment>
        <translation>Elegir la clave...</translation>
    </message>
    <message>
        <source>Unexpected keys, not used: %@.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:76</extracomment>
        <translation>Claves inesperadas, no usadas: %@.</translation>
    </message>
    <message>
        <source>Files of the same name from different folders, each named with its folder: %d.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:77</extracomment>
        <translation>Archivos del mismo nombre de carpetas distintas, cada uno nombrado con su carpeta: %d.</translation>
    </message>
    <message>
        <source>There is not enough memory to read %@: no report was made.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:78</extracomment>
        <translation>No hay memoria suficiente para leer %@: no se hizo ningún informe.</translation>
    </message>
    <message>
        <source>The report could not be made: %@.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:79</extracomment>
        <translation>No se pudo hacer el informe: %@.</translation>
    </message>
    <message>
        <source>There is not enough memory to make the report.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:80</extracomment>
        <translation>No hay memoria suficiente para hacer el informe.</translation>
    </message>
    <message>
        <source>limits too wide to tell</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>límites demasiado anchos para decir nada</translation>
    </message>
    <message>
        <source>no fit of the runs to grade</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>ningún ajuste de los ensayos que calificar</translation>
    </message>
    <message>
        <source>and %ld more analyses, not drawn</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>y %ld análisis más, no dibujados</translation>
    </message>
    <message>
        <source>%@ and %ld more</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>%@ y %ld más</translation>
    </message>
    <message>
        <source>A CLASSMATE&apos;S ENZYME: the key assigns %@ to %@</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>ENZIMA DE UN COMPAÑERO: la clave asigna %@ a %@</translation>
    </message>
    <message>
        <source>WHOSE FILE: the key assigns %@ to %@; the file&apos;s name is none of theirs</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>¿DE QUIÉN ES?: la clave asigna %@ a %@; el nombre del archivo no es el de ninguno</translation>
    </message>
    <message>
        <source>SAME WORK as %@: %ld %% of the runs the same or all but the same</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>MISMO TRABAJO que %@: el %ld %% de los ensayos iguales o casi iguales</translation>
    </message>
    <message>
        <source>NOT REPRODUCED: analysis %@ is not what the program&apos;s fit of its runs gives; graded from the runs</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>NO REPRODUCIDO: el análisis %@ no es lo que da el ajuste del programa a sus ensayos; calificado a partir de los ensayos</translation>
    </message>
    <message>
        <source>NOT REPRODUCED: analysis %@: its runs give no fit</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>NO REPRODUCIDO: análisis %@: sus ensayos no dan ningún ajuste</translation>
    </message>
    <message>
        <source>FEWER RUNS: analysis %ld counts %ld runs; the program fits no fewer than 5</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>MENOS ENSAYOS: el análisis %ld cuenta %ld ensayos; el programa no ajusta menos de 5</translation>
    </message>
    <message>
        <source>FEWER RUNS: analysis %ld counts %ld runs; the file holds %ld that it can have fitted</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>MENOS ENSAYOS: el análisis %ld cuenta %ld ensayos; el archivo tiene %ld que pudo haber ajustado</translation>
    </message>
    <message>
        <source>FEWER RUNS: %ld more analyses</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>MENOS ENSAYOS: %ld análisis más</translation>
    </message>
    <message>
        <source>A RATE THE ENZYME CANNOT GIVE: run %@</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>UNA VELOCIDAD QUE LA ENZIMA NO PUEDE DAR: ensayo %@</translation>
    </message>
    <message>
        <source>A RATE THE ENZYME CANNOT GIVE: runs %@</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>UNA VELOCIDAD QUE LA ENZIMA NO PUEDE DAR: ensayos %@</translation>
    </message>
    <message>
        <source>renamed file of several students</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>archivo renombrado de varios estudiantes</translation>
    </message>
    <message>
        <source>the program&apos;s fit of its runs gives it</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>el ajuste del programa a sus ensayos lo da</translation>
    </message>
    <message>
        <source>NOT what the program&apos;s fit of its runs gives</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>NO es lo que da el ajuste del programa a sus ensayos</translation>
    </message>
    <message>
        <source>some of its runs were set aside as N/A since: graded from the fit of the others</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>algunos de sus ensayos se apartaron después como N/A: calificado con el ajuste de los demás</translation>
    </message>
    <message>
        <source>FEWER RUNS in the file than it counts: %ld</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>MENOS ENSAYOS en el archivo de los que cuenta: %ld</translation>
    </message>
    <message>
        <source>its runs give no fit</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>sus ensayos no dan ningún ajuste</translation>
    </message>
    <message>
        <source>not fitted again: more work in the file than the check fits</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>no ajustado de nuevo: más trabajo en el archivo del que la comprobación ajusta</translation>
    </message>
    <message>
        <source>recorded: %@</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>registrado: %@</translation>
    </message>
    <message>
        <source>%ld more analyses, not listed: their verdicts are counted in the table of the class.</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>%ld análisis más, no listados: sus veredictos se cuentan en la tabla de la clase.</translation>
    </message>
    <message>
        <source>What the check can know: a session file holds its enzyme&apos;s constants (the program needs them to go on with the session), so a student who reads the file can find the answer. The check shows whether the work in the file is consistent and could have been measured: each analysis is fitted again from the file&apos;s runs and graded from that fit, and each rate is compared with the rate the enzyme gives at its conditions.</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>Lo que la comprobación puede saber: un archivo de sesión contiene las constantes de su enzima (el programa las necesita para seguir con la sesión), así que un estudiante que lea el archivo puede encontrar la respuesta. La comprobación muestra si el trabajo del archivo es coherente y pudo haberse medido: cada análisis se ajusta de nuevo a partir de los ensayos del archivo y se califica con ese ajuste, y cada velocidad se compara con la que da la enzima en sus condiciones.</translation>
    </message>
    <message>
        <source>Limits wider than %g %% of the value are too wide to tell.</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>Los límites más anchos que el %g %% del valor son demasiado anchos para decir nada.</translation>
    </message>
    <message>
        <source>Every figure is that of the program&apos;s own fit of the student&apos;s runs, not the one the file records. An open circle (?) also marks limits too wide to tell; “✗ no fit of the runs to grade”, an analysis with no runs behind it.</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>Cada cifra es la del ajuste del propio programa a los ensayos del estudiante, no la que registra el archivo. Un círculo vacío (?) marca también los límites demasiado anchos para decir nada; «✗ ningún ajuste de los ensayos que calificar», un análisis sin ensayos detrás.</translation>
    </message>
    <message>
        <source>NOT REPRODUCED: analyses %@ are not what the program&apos;s fit of their runs gives; graded from the runs</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>NO REPRODUCIDOS: los análisis %@ no son lo que da el ajuste del programa a sus ensayos; calificados a partir de los ensayos</translation>
    </message>
    <message>
        <source>NOT REPRODUCED: analyses %@: their runs give no fit</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>NO REPRODUCIDOS: análisis %@: sus ensayos no dan ningún ajuste</translation>
    </message>
    <message>
        <source>NOT CHECKED: analyses %@: more work in the file than the check fits again</source>
        <extracomment>src/core/classcheck/zv_ClassReport.cpp</extracomment>
        <translation>NO COMPROBADOS: análisis %@: más trabajo en el archivo del que la comprobación vuelve a ajustar</translation>
    </message>
    <message>
        <source>This browser keeps nothing for this page: leaving it loses the work not saved to a file.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:83</extracomment>
        <translation>Este navegador no guarda nada de esta página: al salir de ella se pierde el trabajo que no se haya guardado en un archivo.</translation>
    </message>
    <message>
        <source>The session this browser kept could not be read, so you start afresh. It was set aside, not deleted: it is kept as “%@” in this browser&apos;s storage for this page.</source>
        <extracomment>src/web/main.cpp:176</extracomment>
        <translation>No se pudo leer la sesión que guardó este navegador, así que empiezas de nuevo. No se ha borrado: queda apartada como «%@» en el almacenamiento de este navegador para esta página.</translation>
    </message>
    <message>
        <source>The session this browser kept was restored: carry on where you left off.</source>
        <extracomment>src/web/main.cpp:289</extracomment>
        <translation>Se ha recuperado la sesión que guardó este navegador: sigue donde lo dejaste.</translation>
    </message>
    <message>
        <source>A name ending in .svg gives a drawing, .png a picture; .pdf opens the browser&apos;s print, where the plot can be saved as a PDF.</source>
        <extracomment>src/web/zv_WebPlatform.cpp:133</extracomment>
        <translation>Un nombre terminado en .svg da un dibujo, en .png una imagen; .pdf abre la impresión del navegador, donde el gráfico se puede guardar como PDF.</translation>
    </message>
    <message>
        <source>%ld runs copied to the clipboard: paste them into a spreadsheet.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:53</extracomment>
        <translation>%ld ensayos copiados al portapapeles: pégalos en una hoja de cálculo.</translation>
    </message>
    <message>
        <source>The browser did not let the page use the clipboard: the runs were not copied.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:54</extracomment>
        <translation>El navegador no dejó a la página usar el portapapeles: los ensayos no se han copiado.</translation>
    </message>
    <message>
        <source>Close this window first: a session file is loaded only from the bench. Then drop the file again.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:55</extracomment>
        <translation>Cierra primero esta ventana: un archivo de sesión solo se carga desde la mesa de laboratorio. Después suelta de nuevo el archivo.</translation>
    </message>
    <message>
        <source>Drop a session file (.zvb_mac) here to load it.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:56</extracomment>
        <translation>Suelta aquí un archivo de sesión (.zvb_mac) para cargarlo.</translation>
    </message>
    <message>
        <source>Kinetic analysis %ld has no confidence limits, so it cannot be weighted in a replot.
Repeat it with more runs, at several substrate concentrations.</source>
        <extracomment>src/core/analysis/zv_Replot.cpp:267</extracomment>
        <translation>El análisis cinético %ld no tiene límites de confianza, así que no se le puede dar peso en una representación secundaria.
Repítelo con más ensayos, a varias concentraciones de sustrato.</translation>
    </message>
    <message>
        <source>The kinetic analyses you selected were carried out at differing concentrations of inhibitor!
A replot against pH needs analyses at one inhibitor concentration: select only those, or measure the missing pH values at that concentration.</source>
        <extracomment>src/core/analysis/zv_Replot.cpp:272</extracomment>
        <translation>¡Los análisis cinéticos que has seleccionado se realizaron a concentraciones de inhibidor distintas!
Una representación frente al pH necesita análisis a una sola concentración de inhibidor: selecciona solo esos, o mide los valores de pH que faltan a esa concentración.</translation>
    </message>
    <message>
        <source>The kinetic analyses you selected were carried out at differing pHs!
A replot against the inhibitor concentration needs analyses at one pH: select only those, or measure the missing inhibitor concentrations at that pH.</source>
        <extracomment>src/core/analysis/zv_Replot.cpp:277</extracomment>
        <translation>¡Los análisis cinéticos que has seleccionado se realizaron a pH distintos!
Una representación frente a la concentración de inhibidor necesita análisis a un solo pH: selecciona solo esos, o mide las concentraciones de inhibidor que faltan a ese pH.</translation>
    </message>
    <message>
        <source>The kinetic analyses you selected were carried out using differing volumes of enzyme solution!
Vmax is proportional to the volume, so a replot needs analyses at one volume: measure the missing ones with the volume of the others.</source>
        <extracomment>src/core/analysis/zv_Replot.cpp:282</extracomment>
        <translation>¡Los análisis cinéticos que has seleccionado se realizaron con volúmenes distintos de disolución de enzima!
Vmáx es proporcional al volumen, así que una representación secundaria necesita análisis a un solo volumen: mide los que faltan con el volumen de los demás.</translation>
    </message>
    <message>
        <source>You have not selected enough kinetic analyses for a replot against pH: it needs analyses at %d or more different pH values.
Measure Km and Vmax at more pH values between 4 and 10, at the inhibitor concentration of the others.</source>
        <extracomment>src/core/analysis/zv_Replot.cpp:287</extracomment>
        <translation>No has seleccionado suficientes análisis cinéticos para una representación frente al pH: necesita análisis a %d o más valores de pH distintos.
Mide Km y Vmáx a más valores de pH entre 4 y 10, a la concentración de inhibidor de los demás.</translation>
    </message>
    <message>
        <source>You have not selected enough kinetic analyses for a replot against the inhibitor concentration: it needs analyses at %d or more different inhibitor concentrations.
Measure Km and Vmax without inhibitor and at two or more concentrations of it, at the pH of the others.</source>
        <extracomment>src/core/analysis/zv_Replot.cpp:293</extracomment>
        <translation>No has seleccionado suficientes análisis cinéticos para una representación frente a la concentración de inhibidor: necesita análisis a %d o más concentraciones de inhibidor distintas.
Mide Km y Vmáx sin inhibidor y a dos o más concentraciones de este, al pH de los demás.</translation>
    </message>
    <message>
        <source>The pH dependence could not be fitted to the analyses you selected.
Measure Km and Vmax at more pH values, spread between 4 and 10, with several on each side of the optimum.</source>
        <extracomment>src/core/analysis/zv_Replot.cpp:299</extracomment>
        <translation>No se ha podido ajustar la dependencia del pH a los análisis que has seleccionado.
Mide Km y Vmáx a más valores de pH, repartidos entre 4 y 10, con varios a cada lado del óptimo.</translation>
    </message>
    <message>
        <source>competitive</source>
        <extracomment>src/core/analysis/zv_Replot.cpp:324</extracomment>
        <translation>competitiva</translation>
    </message>
    <message>
        <source>non-competitive</source>
        <extracomment>src/core/analysis/zv_Replot.cpp:326</extracomment>
        <translation>no competitiva</translation>
    </message>
    <message>
        <source>mixed</source>
        <extracomment>src/core/analysis/zv_Replot.cpp:328</extracomment>
        <translation>mixta</translation>
    </message>
    <message>
        <source>none seen</source>
        <extracomment>src/core/analysis/zv_Replot.cpp:332</extracomment>
        <translation>no se observa</translation>
    </message>
    <message>
        <source>analysis %ld: %.3g, %.4g ± %.2g</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:70</extracomment>
        <translation>análisis %ld: %.3g, %.4g ± %.2g</translation>
    </message>
    <message>
        <source>%@: %@ (vertical axis) against %@ (horizontal axis), with 95%% limits. Points (%ld): %@.</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:81</extracomment>
        <translation>%@: %@ (eje vertical) frente a %@ (eje horizontal), con límites del 95%%. Puntos (%ld): %@.</translation>
    </message>
    <message>
        <source>Vmax</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:93</extracomment>
        <translation>Vmáx</translation>
    </message>
    <message>
        <source>Km</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:93</extracomment>
        <translation>Km</translation>
    </message>
    <message>
        <source>log Vmax Against pH</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:175</extracomment>
        <translation>log Vmáx frente al pH</translation>
    </message>
    <message>
        <source>log (Vmax/Km) Against pH</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:176</extracomment>
        <translation>log (Vmáx/Km) frente al pH</translation>
    </message>
    <message>
        <source>pKm Against pH</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:177</extracomment>
        <translation>pKm frente al pH</translation>
    </message>
    <message>
        <source>Apparent Km Against Inhibitor</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:193</extracomment>
        <translation>Km aparente frente al inhibidor</translation>
    </message>
    <message>
        <source>1/Vmax Against Inhibitor</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:194</extracomment>
        <translation>1/Vmáx frente al inhibidor</translation>
    </message>
    <message>
        <source>Km/Vmax Against Inhibitor</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:195</extracomment>
        <translation>Km/Vmáx frente al inhibidor</translation>
    </message>
    <message>
        <source>Replot against pH of %ld kinetic analyses at %g mM inhibitor, fitted by weighted nonlinear least squares (95%% confidence limits):</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:206</extracomment>
        <translation>Representación frente al pH de %ld análisis cinéticos con inhibidor %g mM, ajustada por mínimos cuadrados no lineales ponderados (límites de confianza del 95%%):</translation>
    </message>
    <message>
        <source>Acidic group: pKa = %.2f ± %.2f, acting on %@.</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:209</extracomment>
        <translation>Grupo ácido: pKa = %.2f ± %.2f, actúa sobre %@.</translation>
    </message>
    <message>
        <source>Acidic group: its pKa (about %.1f) lies beyond the pH values measured: measure further towards pH 4.</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:210</extracomment>
        <translation>Grupo ácido: su pKa (unos %.1f) queda fuera de los valores de pH medidos: mide más hacia pH 4.</translation>
    </message>
    <message>
        <source>Basic group: pKa = %.2f ± %.2f, acting on %@.</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:213</extracomment>
        <translation>Grupo básico: pKa = %.2f ± %.2f, actúa sobre %@.</translation>
    </message>
    <message>
        <source>Basic group: its pKa (about %.1f) lies beyond the pH values measured: measure further towards pH 10.</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:214</extracomment>
        <translation>Grupo básico: su pKa (unos %.1f) queda fuera de los valores de pH medidos: mide más hacia pH 10.</translation>
    </message>
    <message>
        <source>Without the groups&apos; effects: Vmax = %.3g µmol/min, Km = %.3g mM.</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:217</extracomment>
        <translation>Sin el efecto de los grupos: Vmáx = %.3g µmol/min, Km = %.3g mM.</translation>
    </message>
    <message>
        <source>Replot against inhibitor of %ld kinetic analyses at pH %g, weighted straight lines (95%% confidence limits):</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:226</extracomment>
        <translation>Representación frente al inhibidor de %ld análisis cinéticos a pH %g, rectas ponderadas (límites de confianza del 95%%):</translation>
    </message>
    <message>
        <source>Km: %.3g ± %.3g mM without inhibitor</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:229</extracomment>
        <translation>Km: %.3g ± %.3g mM sin inhibidor</translation>
    </message>
    <message>
        <source>slope %.3g ± %.3g</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:230</extracomment>
        <translation>pendiente %.3g ± %.3g</translation>
    </message>
    <message>
        <source>1/Vmax: %.3g ± %.3g min/µmol without inhibitor</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:231</extracomment>
        <translation>1/Vmáx: %.3g ± %.3g min/µmol sin inhibidor</translation>
    </message>
    <message>
        <source>The inhibitor changed neither Km nor Vmax measurably at these concentrations: measure at higher inhibitor concentrations.</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:234</extracomment>
        <translation>El inhibidor no ha cambiado ni Km ni Vmáx de forma medible a estas concentraciones: mide a concentraciones de inhibidor más altas.</translation>
    </message>
    <message>
        <source>Kind of inhibition: %@.</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:238</extracomment>
        <translation>Tipo de inhibición: %@.</translation>
    </message>
    <message>
        <source>Ki from Km: %.3g ± %.3g mM.</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:239</extracomment>
        <translation>Ki a partir de Km: %.3g ± %.3g mM.</translation>
    </message>
    <message>
        <source>Ki from 1/Vmax: %.3g ± %.3g mM.</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:240</extracomment>
        <translation>Ki a partir de 1/Vmáx: %.3g ± %.3g mM.</translation>
    </message>
    <message>
        <source>Ki from Km/Vmax: %.3g ± %.3g mM.</source>
        <extracomment>src/core/analysis/zv_ReplotView.cpp:241</extracomment>
        <translation>Ki a partir de Km/Vmáx: %.3g ± %.3g mM.</translation>
    </message>
    <message>
        <source>has a name or an identifier longer than %ld bytes on line %@</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:81</extracomment>
        <translation>tiene un nombre o un identificador de más de %ld bytes en la línea %@</translation>
    </message>
    <message>
        <source>has a control character in a name or an identifier on line %@</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:86</extracomment>
        <translation>tiene un carácter de control en un nombre o un identificador en la línea %@</translation>
    </message>
    <message>
        <source>has a line longer than %ld bytes (line %@)</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:130</extracomment>
        <translation>tiene una línea de más de %ld bytes (línea %@)</translation>
    </message>
    <message>
        <source>has no %@ on line %@</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:189</extracomment>
        <translation>no tiene %@ en la línea %@</translation>
    </message>
    <message>
        <source>is a Moodle list without the students&apos; identifiers: export it with the ID number, the email address or the username</source>
        <extracomment></extracomment>
        <translation>es una lista de Moodle sin los identificadores de los estudiantes: expórtala con el número de ID, la dirección de correo o el nombre de usuario</translation>
    </message>
    <message>
        <source>gives the same %@ on lines %@ and %@</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:210</extracomment>
        <translation>da el mismo %@ en las líneas %@ y %@</translation>
    </message>
    <message>
        <source>is larger than %ld MB, too large for a class list</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:290</extracomment>
        <translation>ocupa más de %ld MB, demasiado para una lista de clase</translation>
    </message>
    <message>
        <source>is not UTF-8 text (line %@): save it from the spreadsheet as CSV UTF-8</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:296</extracomment>
        <translation>no es texto UTF-8 (línea %@): guárdala desde la hoja de cálculo como CSV UTF-8</translation>
    </message>
    <message>
        <source>has a quoted field that is not closed (line %@)</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:319</extracomment>
        <translation>tiene un campo entre comillas que no se cierra (línea %@)</translation>
    </message>
    <message>
        <source>names more than %ld students</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:327</extracomment>
        <translation>nombra a más de %ld estudiantes</translation>
    </message>
    <message>
        <source>names no student</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:330</extracomment>
        <translation>no nombra a ningún estudiante</translation>
    </message>
    <message>
        <source>Moodle participants</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:340</extracomment>
        <translation>participantes de Moodle</translation>
    </message>
    <message>
        <source>Canvas gradebook</source>
        <extracomment>src/core/classcheck/zv_ClassList.cpp:341</extracomment>
        <translation>libro de calificaciones de Canvas</translation>
    </message>
    <message>
        <source>names, one a line</source>
        <extracomment>src/tool/zv_ToolAssign.cpp:214</extracomment>
        <translation>nombres, uno por línea</translation>
    </message>
    <message>
        <source>Give out a class</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:90</extracomment>
        <translation>Repartir una clase</translation>
    </message>
    <message>
        <source>Choose or drop the class list here: the participants exported from Moodle, the gradebook exported from Canvas, or the students&apos; names typed one a line. Each student gets a session file with an unknown enzyme of their own, named after them, and the class gets its key.csv, all in one zip: the same files as zymvera-tool assign makes from the same list and seed.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:91</extracomment>
        <translation>Elige o suelta aquí la lista de la clase: los participantes exportados de Moodle, el libro de calificaciones exportado de Canvas o los nombres de los estudiantes escritos uno por línea. Cada estudiante recibe un archivo de sesión con una enzima desconocida propia, con su nombre, y la clase recibe su key.csv, todo en un zip: los mismos archivos que zymvera-tool assign hace con la misma lista y la misma semilla.</translation>
    </message>
    <message>
        <source>Choose the class list...</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:92</extracomment>
        <translation>Elegir la lista de la clase...</translation>
    </message>
    <message>
        <source>Or type the students&apos; names, one a line:</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:93</extracomment>
        <translation>O escribe los nombres de los estudiantes, uno por línea:</translation>
    </message>
    <message>
        <source>Read the names</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:94</extracomment>
        <translation>Leer los nombres</translation>
    </message>
    <message>
        <source>The class list</source>
        <extracomment>src/web/zv_WebClassReport.cpp:82</extracomment>
        <translation>La lista de la clase</translation>
    </message>
    <message>
        <source>Student</source>
        <extracomment>src/web/zv_WebClassReport.cpp:178</extracomment>
        <translation>Estudiante</translation>
    </message>
    <message>
        <source>Group</source>
        <extracomment>src/web/zv_WebPanels.cpp:163</extracomment>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Seed</source>
        <extracomment>src/web/zv_WebClassReport.cpp:18</extracomment>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>Save the class&apos;s zip</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:99</extracomment>
        <translation>Guardar el zip de la clase</translation>
    </message>
    <message>
        <source>Identifier</source>
        <extracomment>web/teacher.js:372</extracomment>
        <translation>Identificador</translation>
    </message>
    <message>
        <source>Reading the class list...</source>
        <extracomment>web/teacher.js:388</extracomment>
        <translation>Leyendo la lista de la clase...</translation>
    </message>
    <message>
        <source>The class list %@.</source>
        <extracomment>web/teacher.js:394</extracomment>
        <translation>La lista de la clase %@.</translation>
    </message>
    <message>
        <source>%@: %d students. Look the list over, choose the group and save the class&apos;s zip.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:103</extracomment>
        <translation>%@: %d estudiantes. Revisa la lista, elige el grupo y guarda el zip de la clase.</translation>
    </message>
    <message>
        <source>There is not enough memory to read the class list.</source>
        <extracomment>web/teacher.js:403</extracomment>
        <translation>No hay memoria suficiente para leer la lista de la clase.</translation>
    </message>
    <message>
        <source>The class list could not be read: %@.</source>
        <extracomment>web/teacher.js:404</extracomment>
        <translation>No se ha podido leer la lista de la clase: %@.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <extracomment>web/teacher.js:422</extracomment>
        <translation>La semilla debe ser un número entero de 0 a 18446744073709551615.</translation>
    </message>
    <message>
        <source>The zip holds %d session files and key.csv. Keep the key from the students.</source>
        <extracomment>web/teacher.js:444</extracomment>
        <translation>El zip contiene %d archivos de sesión y key.csv. Guarda la clave lejos de los estudiantes.</translation>
    </message>
    <message>
        <source>There is not enough memory to make the class.</source>
        <extracomment>web/teacher.js:446</extracomment>
        <translation>No hay memoria suficiente para hacer la clase.</translation>
    </message>
    <message>
        <source>The class could not be made: %@.</source>
        <extracomment>web/teacher.js:447</extracomment>
        <translation>No se ha podido hacer la clase: %@.</translation>
    </message>
    <message>
        <source>%@: %@ of %@ points.</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:91</extracomment>
        <translation>%@: %@ de %@ puntos.</translation>
    </message>
    <message>
        <source>%@: yes (%@ of %@).</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:97</extracomment>
        <translation>%@: sí (%@ de %@).</translation>
    </message>
    <message>
        <source>%@: no (0 of %@).</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:98</extracomment>
        <translation>%@: no (0 de %@).</translation>
    </message>
    <message>
        <source>The enzyme assigned</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:121</extracomment>
        <translation>La enzima asignada</translation>
    </message>
    <message>
        <source>Km within the 95 % limits of the fit of the runs</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:122</extracomment>
        <translation>Km dentro de los límites del 95 % del ajuste de los ensayos</translation>
    </message>
    <message>
        <source>Vmax within the 95 % limits of the fit of the runs</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:123</extracomment>
        <translation>Vmax dentro de los límites del 95 % del ajuste de los ensayos</translation>
    </message>
    <message>
        <source>The analysis follows from its runs</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:124</extracomment>
        <translation>El análisis se sigue de sus ensayos</translation>
    </message>
    <message>
        <source>Every rate one the enzyme can give</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:125</extracomment>
        <translation>Cada velocidad, una que la enzima puede dar</translation>
    </message>
    <message>
        <source>Work of their own</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:126</extracomment>
        <translation>Trabajo propio</translation>
    </message>
    <message>
        <source>A pH profile</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:127</extracomment>
        <translation>Un perfil de pH</translation>
    </message>
    <message>
        <source>The rubric names no conclusion &quot;%@&quot;: it takes enzyme, km, vmax, reproduced, rates, own-work and ph-profile.</source>
        <extracomment></extracomment>
        <translation>La rúbrica nombra una conclusión que no existe, «%@»: admite enzyme, km, vmax, reproduced, rates, own-work y ph-profile.</translation>
    </message>
    <message>
        <source>The rubric&apos;s points for %@ must be a number from 0 to 1000 with at most two decimals, not &quot;%@&quot;.</source>
        <extracomment></extracomment>
        <translation>Los puntos de la rúbrica para %@ deben ser un número de 0 a 1000 con dos decimales como mucho, no «%@».</translation>
    </message>
    <message>
        <source>The rubric gives no points at all.</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:165</extracomment>
        <translation>La rúbrica no da ningún punto.</translation>
    </message>
    <message>
        <source>The key holds no identifiers of the students on %@: give the class out from %@&apos;s class list to grade it there.</source>
        <extracomment></extracomment>
        <translation>La clave no tiene los identificadores de los estudiantes en %@: reparte la clase desde la lista de clase de %@ para calificarla allí.</translation>
    </message>
    <message>
        <source>The key&apos;s identifiers come from a class list of %@, not of %@.</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:228</extracomment>
        <translation>Los identificadores de la clave vienen de una lista de clase de %@, no de %@.</translation>
    </message>
    <message>
        <source>No session file was handed in.</source>
        <extracomment>src/core/classcheck/zv_ClassGrades.cpp:264</extracomment>
        <translation>No se entregó ningún archivo de sesión.</translation>
    </message>
    <message>
        <source>Grades for the learning platform</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:112</extracomment>
        <translation>Calificaciones para la plataforma de aprendizaje</translation>
    </message>
    <message>
        <source>For a class given out from the platform&apos;s class list: each student of the key gets the points below for each conclusion of the check that holds for their file, all drawn from its runs, and 0 without a file. Change the points as you grade, choose the platform, and import the saved CSV there.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:113</extracomment>
        <translation>Para una clase repartida desde la lista de clase de la plataforma: cada estudiante de la clave recibe los puntos de abajo por cada conclusión de la comprobación que se cumple en su archivo, todas sacadas de sus ensayos, y 0 sin archivo. Cambia los puntos según califiques, elige la plataforma e importa allí el CSV guardado.</translation>
    </message>
    <message>
        <source>The rubric</source>
        <extracomment>src/web/zv_WebClassReport.cpp:246</extracomment>
        <translation>La rúbrica</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <extracomment>src/web/zv_WebClassReport.cpp:254</extracomment>
        <translation>Conclusión</translation>
    </message>
    <message>
        <source>Points</source>
        <extracomment>src/web/zv_WebPanels.cpp:371</extracomment>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Platform</source>
        <extracomment>src/web/zv_WebPlatform.cpp:1</extracomment>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>Canvas&apos;s assignment column</source>
        <extracomment>src/web/zv_WebClassReport.cpp:263</extracomment>
        <translation>Columna de la tarea en Canvas</translation>
    </message>
    <message>
        <source>Save the grades</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:119</extracomment>
        <translation>Guardar las calificaciones</translation>
    </message>
    <message>
        <source>The grades are saved. Files of no student of the key, not graded: %@.</source>
        <extracomment>web/teacher.js:533</extracomment>
        <translation>Las calificaciones están guardadas. Archivos de ningún estudiante de la clave, sin calificar: %@.</translation>
    </message>
    <message>
        <source>The grades are saved.</source>
        <extracomment>web/teacher.js:533</extracomment>
        <translation>Las calificaciones están guardadas.</translation>
    </message>
    <message>
        <source>The grades could not be made: %@.</source>
        <extracomment>web/teacher.js:536</extracomment>
        <translation>No se han podido hacer las calificaciones: %@.</translation>
    </message>
    <message>
        <source>The grades need the class&apos;s key.csv.</source>
        <extracomment>src/web/zv_WebClassReport.cpp:273</extracomment>
        <translation>Las calificaciones necesitan el key.csv de la clase.</translation>
    </message>
    <message>
        <source>%@: a path out of the archive, skipped.</source>
        <extracomment>src/core/classcheck/zv_Submissions.cpp:161</extracomment>
        <translation>%@: una ruta que sale del archivo comprimido, omitida.</translation>
    </message>
    <message>
        <source>%@: a zip inside the zip, not opened.</source>
        <extracomment>src/core/classcheck/zv_Submissions.cpp:163</extracomment>
        <translation>%@: un zip dentro del zip, sin abrir.</translation>
    </message>
    <message>
        <source>%@: compressed more than %ld times, not read.</source>
        <extracomment>src/core/classcheck/zv_Submissions.cpp:167</extracomment>
        <translation>%@: comprimido más de %ld veces, sin leer.</translation>
    </message>
    <message>
        <source>From Moodle or Canvas, drop the zip of Download all submissions as it is: each session file in it is matched to its student by Canvas&apos;s ID or by the name, and what is matched to no one is listed.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:125</extracomment>
        <translation>Desde Moodle o Canvas, suelta tal cual el zip de Descargar todas las entregas: cada archivo de sesión que contiene se empareja con su estudiante por el ID de Canvas o por el nombre, y lo que no se empareja con nadie se lista.</translation>
    </message>
    <message>
        <source>The zip %@ holds more entries or more bytes than a class hands in: it was not read.</source>
        <extracomment>web/teacher.js:178</extracomment>
        <translation>El zip %@ contiene más entradas o más bytes de los que entrega una clase: no se ha leído.</translation>
    </message>
    <message>
        <source>The zip %@ could not be read: %@.</source>
        <extracomment>web/teacher.js:179</extracomment>
        <translation>No se ha podido leer el zip %@: %@.</translation>
    </message>
    <message>
        <source>Matched to no student of the key by the platform&apos;s identifier or name: %@.</source>
        <extracomment>resources/translations/zymvera_indirect_texts.cpp:128</extracomment>
        <translation>Sin emparejar con ningún estudiante de la clave por el identificador o el nombre de la plataforma: %@.</translation>
    </message>
    <message>
        <source>%@: its contents are not what the zip says; not read.</source>
        <extracomment>web/teacher.js:184</extracomment>
        <translation>%@: su contenido no es el que dice el zip; sin leer.</translation>
    </message>
</context>
</TS>
