<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>- FREEWARE -</source>
        <translation>- FREEWARE -</translation>
    </message>
    <message>
        <source>About Tallimo</source>
        <translation>Über Tallimo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Band %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Contribution %1</source>
        <translation>Beitrag %1</translation>
    </message>
    <message>
        <source>%1 ends</source>
        <translation>%1 endet</translation>
    </message>
    <message>
        <source>%1 starts</source>
        <translation>%1 beginnt</translation>
    </message>
    <message>
        <source>Pay per year: %1</source>
        <translation>Lohn pro Jahr: %1</translation>
    </message>
    <message>
        <source>Pay per year</source>
        <translation>Lohn pro Jahr</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>After tax</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Deductions</source>
        <translation>Abzüge</translation>
    </message>
    <message>
        <source>Marginal rate</source>
        <translation>Grenzsatz</translation>
    </message>
    <message>
        <source>Pay Chart</source>
        <translation>Lohndiagramm</translation>
    </message>
    <message>
        <source>Where the pay goes</source>
        <translation>Wohin der Lohn geht</translation>
    </message>
    <message>
        <source>What more pay brings</source>
        <translation>Was mehr Lohn bringt</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>After tax: %1</source>
        <translation>Netto: %1</translation>
    </message>
    <message>
        <source>Deductions: %1</source>
        <translation>Abzüge: %1</translation>
    </message>
    <message>
        <source>Marginal rate: %1</source>
        <translation>Grenzsatz: %1</translation>
    </message>
    <message>
        <source>After-tax pay and deductions for a pay per year from 0 to %1; today %2.</source>
        <translation>Netto und Abzüge für einen Jahreslohn von 0 bis %1; heute %2.</translation>
    </message>
    <message>
        <source>%1 at %2: marginal rate %3</source>
        <translation>%1 bei %2: Grenzsatz %3</translation>
    </message>
    <message>
        <source>At the marker:</source>
        <translation>An der Markierung:</translation>
    </message>
    <message>
        <source>At the marker</source>
        <translation>An der Markierung</translation>
    </message>
    <message>
        <source>Export as PDF…</source>
        <translation>Als PDF exportieren…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Move the marker with the mouse or the arrow keys; Page Up and Page Down move it by 1,000.</source>
        <translation>Die Markierung mit der Maus oder den Pfeiltasten verschieben; Bild auf und Bild ab verschieben sie um 1.000.</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Steuer</translation>
    </message>
    <message>
        <source>Tax, band %1</source>
        <translation>Steuer, Stufe %1</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Sparbetrag</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Rest</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: %2
Usage: %1 [options] [FILE]
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2
Aufruf: %1 [Optionen] [DATEI]
»%1 --help« zeigt weitere Informationen.
</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>Prints every figure that the window would show for FILE, or for the start-up figures, on standard output; no display is needed.</source>
        <translation>Gibt alle Zahlen, die das Fenster für DATEI oder für die Anfangswerte zeigen würde, auf der Standardausgabe aus; eine Anzeige ist nicht nötig.</translation>
    </message>
    <message>
        <source>With --report or --compare: prints one JSON object.</source>
        <translation>Mit --report oder --compare: gibt ein JSON-Objekt aus.</translation>
    </message>
    <message>
        <source>A settings file (.tlm) to open, as Open Settings would.</source>
        <translation>Eine Einstellungsdatei (.tlm), die wie mit »Einstellungen öffnen« geöffnet wird.</translation>
    </message>
    <message>
        <source>--report opens no window and takes none of Qt&apos;s window options, but %1 was given.</source>
        <translation>--report öffnet kein Fenster und nimmt keine Fensteroptionen von Qt an, aber %1 wurde angegeben.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option »%1«.</translation>
    </message>
    <message>
        <source> Try &apos;tallimo --help&apos;.</source>
        <translation> Siehe »tallimo --help«.</translation>
    </message>
    <message>
        <source>--compare and --report are not given together.</source>
        <translation>--compare und --report werden nicht zusammen angegeben.</translation>
    </message>
    <message>
        <source>--compare needs a FILE to compare.</source>
        <translation>--compare braucht eine DATEI zum Vergleichen.</translation>
    </message>
    <message>
        <source>One FILE at most, but %1 were given.</source>
        <translation>Höchstens eine DATEI, aber %1 wurden angegeben.</translation>
    </message>
    <message>
        <source>--set and --json go with --report.</source>
        <translation>--set und --json gehören zu --report.</translation>
    </message>
    <message>
        <source>--need goes with --report.</source>
        <translation>--need gehört zu --report.</translation>
    </message>
    <message>
        <source>--need is given once.</source>
        <translation>--need wird nur einmal angegeben.</translation>
    </message>
    <message>
        <source>NAME=TEXT</source>
        <translation>NAME=TEXT</translation>
    </message>
    <message>
        <source>TARGET=AMOUNT</source>
        <translation>ZIEL=BETRAG</translation>
    </message>
    <message>
        <source>Prints the figures of each FILE side by side, on standard output; with --json, one JSON object whose columns are each FILE&apos;s --report --json.</source>
        <translation>Gibt die Zahlen jeder DATEI nebeneinander auf der Standardausgabe aus; mit --json ein JSON-Objekt, dessen Spalten das --report --json jeder DATEI sind.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <source>With --report or --compare: writes the page that Print would print to OUT as a PDF instead, laid out without a display.</source>
        <translation>Mit --report oder --compare: schreibt stattdessen die Seite, die »Drucken« drucken würde, als PDF nach AUSGABE, ohne Bildschirm gesetzt.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>AUSGABE</translation>
    </message>
    <message>
        <source>--pdf goes with --report or --compare.</source>
        <translation>--pdf gehört zu --report oder --compare.</translation>
    </message>
    <message>
        <source>--pdf and --json are not given together.</source>
        <translation>--pdf und --json werden nicht zusammen angegeben.</translation>
    </message>
    <message>
        <source>--pdf is given once.</source>
        <translation>--pdf wird nur einmal angegeben.</translation>
    </message>
    <message>
        <source>--pdf needs a file name.</source>
        <translation>--pdf braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>Tallimo works out pay, saving and tax in every period while you type.
With --report it prints every figure instead of opening its window, and
with --compare the figures of several settings files side by side.
Numbers on the command line take one form in every language:
&apos;.&apos; as the decimal point and no grouping, as in 2500.50.</source>
        <translation>Tallimo rechnet Lohn, Sparbetrag und Steuer jedes Zeitraums beim Tippen aus.
Mit --report gibt es alle Zahlen aus, statt sein Fenster zu öffnen, und
mit --compare die Zahlen mehrerer Einstellungsdateien nebeneinander.
Zahlen auf der Befehlszeile haben in jeder Sprache dieselbe Form:
».« als Dezimaltrennzeichen und keine Tausendertrennung, etwa 2500.50.</translation>
    </message>
    <message>
        <source>With --report: types into the hourly box the smallest pay per hour, in whole cents, whose TARGET reaches AMOUNT, after the --set edits. With --compare: adds the row of the pay per hour each FILE needs for it. TARGET is one of: %1.</source>
        <translation>Mit --report: tippt nach den Änderungen von --set den kleinsten Stundenlohn in ganzen Cent in das Feld des Stundenlohns, bei dem ZIEL den BETRAG erreicht. Mit --compare: fügt die Zeile des Stundenlohns hinzu, den jede DATEI dafür braucht. ZIEL ist eines von: %1.</translation>
    </message>
    <message>
        <source>--set goes with --report.</source>
        <translation>--set gehört zu --report.</translation>
    </message>
    <message>
        <source>tallimo: cannot connect to a display (%1); only --help, --version, --report and --compare work without one
</source>
        <translation>tallimo: keine Verbindung zu einer Anzeige (%1); ohne Anzeige gehen nur --help, --version, --report und --compare
</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set, DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY ist nicht gesetzt, DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>no window system answers</source>
        <translation>kein Fenstersystem antwortet</translation>
    </message>
    <message>
        <source>no window system answers for %1</source>
        <translation>kein Fenstersystem antwortet für %1</translation>
    </message>
    <message>
        <source>; the names are </source>
        <translation>; die Namen sind </translation>
    </message>
    <message>
        <source>--set &apos;%1&apos; is not NAME=TEXT</source>
        <translation>--set »%1« ist nicht NAME=TEXT</translation>
    </message>
    <message>
        <source>--set &apos;%1&apos;: %2 takes 1 or 0</source>
        <translation>--set »%1«: %2 nimmt 1 oder 0</translation>
    </message>
    <message>
        <source>--set &apos;%1&apos;: %2</source>
        <translation>--set »%1«: %2</translation>
    </message>
    <message>
        <source>--set &apos;%1&apos; names no box</source>
        <translation>--set »%1« nennt kein Feld</translation>
    </message>
    <message>
        <source>; the targets are </source>
        <translation>; die Ziele sind </translation>
    </message>
    <message>
        <source>--need &apos;%1&apos; is not TARGET=AMOUNT</source>
        <translation>--need »%1« ist nicht ZIEL=BETRAG</translation>
    </message>
    <message>
        <source>--need &apos;%1&apos;: &apos;%2&apos; is not an amount such as 2500 or 2500.50</source>
        <translation>--need »%1«: »%2« ist kein Betrag wie 2500 oder 2500.50</translation>
    </message>
    <message>
        <source>--need &apos;%1&apos; names no target</source>
        <translation>--need »%1« nennt kein Ziel</translation>
    </message>
    <message>
        <source>tallimo: cannot write the output (%1)
</source>
        <translation>tallimo: die Ausgabe kann nicht geschrieben werden (%1)
</translation>
    </message>
    <message>
        <source>With --report: types TEXT into the box NAME first, as a user would; repeat it for more boxes, in order. NAME is one of: %1 (off-tax=1 or 0; tax-bands=FROM RATE;...; contributions=RATE FROM UPTO|- [before-tax|employer] [NAME];...; payments-per-year=N from 1 to 24; extra-payments=AMOUNT|PERCENT% [NAME];..., on top of the pay in the pay boxes).</source>
        <translation>Mit --report: tippt zuerst TEXT in das Feld NAME, wie es ein Benutzer täte; für weitere Felder wiederholen, der Reihe nach. NAME ist eines von: %1 (off-tax=1 oder 0; tax-bands=FROM RATE;...; contributions=RATE FROM UPTO|- [before-tax|employer] [NAME];...; payments-per-year=N von 1 bis 24; extra-payments=AMOUNT|PERCENT% [NAME];..., zusätzlich zum Lohn in den Lohnfeldern).</translation>
    </message>
    <message>
        <source>With --report: writes the situation after the --set edits to OUT as a settings file, exactly as Save Settings would, and prints nothing.</source>
        <translation>Mit --report: schreibt die Lage nach den Änderungen von --set als Einstellungsdatei nach AUSGABE, genau wie »Einstellungen speichern«, und gibt nichts aus.</translation>
    </message>
    <message>
        <source>--save goes with --report.</source>
        <translation>--save gehört zu --report.</translation>
    </message>
    <message>
        <source>--save prints nothing, so it is not given with --json or --pdf.</source>
        <translation>--save gibt nichts aus und wird daher nicht mit --json oder --pdf angegeben.</translation>
    </message>
    <message>
        <source>--save is given once.</source>
        <translation>--save wird nur einmal angegeben.</translation>
    </message>
    <message>
        <source>--save needs a file name.</source>
        <translation>--save braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>--need match goes with --compare.</source>
        <translation>--need match gehört zu --compare.</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>This window</source>
        <translation>Dieses Fenster</translation>
    </message>
    <message>
        <source>%1 % more than %2</source>
        <translation>%1 % mehr als %2</translation>
    </message>
    <message>
        <source>%1 % less than %2</source>
        <translation>%1 % weniger als %2</translation>
    </message>
    <message>
        <source>the same as %1</source>
        <translation>genauso viel wie %1</translation>
    </message>
    <message>
        <source>Compare Settings</source>
        <translation>Einstellungen vergleichen</translation>
    </message>
    <message>
        <source>After tax per month wanted</source>
        <translation>Gewünschtes Netto pro Monat</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copies the whole table</source>
        <translation>Kopiert die ganze Tabelle</translation>
    </message>
    <message>
        <source>Export as PDF…</source>
        <translation>Als PDF exportieren…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Not an amount; type it as %1</source>
        <translation>Kein Betrag; bitte so eingeben: %1</translation>
    </message>
    <message>
        <source>This window (%1)</source>
        <translation>Dieses Fenster (%1)</translation>
    </message>
    <message>
        <source>The percentages compare each column with the first, %1.</source>
        <translation>Die Prozentangaben vergleichen jede Spalte mit der ersten, %1.</translation>
    </message>
    <message>
        <source>The base of the percentages</source>
        <translation>Die Grundlage der Prozentangaben</translation>
    </message>
    <message>
        <source>The table is full: it compares at most %1 columns</source>
        <translation>Die Tabelle ist voll: Sie vergleicht höchstens %1 Spalten</translation>
    </message>
    <message>
        <source>Adds a column for a settings file</source>
        <translation>Fügt eine Spalte für eine Einstellungsdatei hinzu</translation>
    </message>
    <message>
        <source>Removes the selected column</source>
        <translation>Entfernt die gewählte Spalte</translation>
    </message>
    <message>
        <source>The first column shows this window and stays</source>
        <translation>Die erste Spalte zeigt dieses Fenster und bleibt stehen</translation>
    </message>
    <message>
        <source>Select the column of a file to remove it</source>
        <translation>Wählen Sie die Spalte einer Datei, um sie zu entfernen</translation>
    </message>
    <message>
        <source>Settings not saved to a file</source>
        <translation>Nicht in einer Datei gespeicherte Angaben</translation>
    </message>
    <message>
        <source>%1 (unsaved changes)</source>
        <translation>%1 (ungespeicherte Änderungen)</translation>
    </message>
    <message>
        <source>Or as much after tax per year as the first column</source>
        <translation>Oder so viel netto pro Jahr wie die erste Spalte</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Effective tax rate in percent, read-only</source>
        <translation>Effektiver Steuersatz in Prozent, schreibgeschützt</translation>
    </message>
    <message>
        <source>Tax rate in percent</source>
        <translation>Steuersatz in Prozent</translation>
    </message>
    <message>
        <source>Tax amount</source>
        <translation>Steuern und Abgaben</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Click for the About window</source>
        <translation>Klicken für das Fenster »Über«</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Compare Settings</source>
        <translation>Einstellungen vergleichen</translation>
    </message>
    <message>
        <source>Export as PDF…</source>
        <translation>Als PDF exportieren…</translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation>Druckvorschau…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Pay Chart</source>
        <translation>Lohndiagramm</translation>
    </message>
    <message>
        <source>Includes extra payments of %1 a year on top of the pay in the pay boxes</source>
        <translation>Enthält Sonderzahlungen von %1 im Jahr zusätzlich zum Lohn in den Lohnfeldern</translation>
    </message>
    <message>
        <source>One regular payment of %1 a year</source>
        <translation>Eine von %1 regulären Zahlungen im Jahr</translation>
    </message>
    <message>
        <source>Pay, Tax and Contributions</source>
        <translation>Lohn, Steuern und Beiträge</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Salary Calculation</source>
        <translation>Gehaltsberechnung</translation>
    </message>
    <message>
        <source>Comparison of Salaries</source>
        <translation>Gehälter im Vergleich</translation>
    </message>
    <message>
        <source>Printing is not available: %1.</source>
        <translation>Drucken ist nicht möglich: %1.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>cannot find %1</source>
        <translation>%1 nicht gefunden</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <translation>%1 enthält kein %2</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1. %2</source>
        <translation>Das PDF konnte nicht nach %1 geschrieben werden. %2</translation>
    </message>
    <message>
        <source>After tax per regular payment wanted: %1</source>
        <translation>Gewünschtes Netto je regulärer Zahlung: %1</translation>
    </message>
    <message>
        <source>After tax per month wanted: %1</source>
        <translation>Gewünschtes Netto pro Monat: %1</translation>
    </message>
    <message>
        <source>After tax per year wanted: %1</source>
        <translation>Gewünschtes Netto pro Jahr: %1</translation>
    </message>
    <message>
        <source>Before tax per year wanted: %1</source>
        <translation>Gewünschtes Brutto pro Jahr: %1</translation>
    </message>
    <message>
        <source>After saving per month wanted: %1</source>
        <translation>Gewünschter Betrag nach dem Sparen pro Monat: %1</translation>
    </message>
    <message>
        <source>The percentages compare each column with the first, %1.</source>
        <translation>Die Prozentangaben vergleichen jede Spalte mit der ersten, %1.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tallimo: cannot load the window (%1)
</source>
        <translation>tallimo: das Fenster kann nicht geladen werden (%1)
</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <translation>%1 enthält kein %2</translation>
    </message>
    <message>
        <source>no %1 in %2</source>
        <translation>kein %1 in %2</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>tallimo: --need %1: no pay per hour reaches it
</source>
        <translation>tallimo: --need %1: kein Stundenlohn erreicht es
</translation>
    </message>
    <message>
        <source>tallimo: --set &apos;%1&apos;: %2
</source>
        <translation>tallimo: --set »%1«: %2
</translation>
    </message>
    <message>
        <source>Payment per HOUR needed for %1 after tax per month: %2</source>
        <translation>Erforderlicher Stundenlohn für %1 netto im Monat: %2</translation>
    </message>
    <message>
        <source>Payment per HOUR needed for %1 after tax per year: %2</source>
        <translation>Erforderlicher Stundenlohn für %1 netto im Jahr: %2</translation>
    </message>
    <message>
        <source>Payment per HOUR needed for %1 before tax per year: %2</source>
        <translation>Erforderlicher Stundenlohn für %1 brutto im Jahr: %2</translation>
    </message>
    <message>
        <source>Payment per HOUR needed for %1 after saving per month: %2</source>
        <translation>Erforderlicher Stundenlohn für %1 im Monat nach dem Sparen: %2</translation>
    </message>
    <message>
        <source>Other pay periods</source>
        <translation>Weitere Zahlungszeiträume</translation>
    </message>
    <message>
        <source>Payment per HOUR needed for %1 after tax per regular payment: %2</source>
        <translation>Erforderlicher Stundenlohn für %1 netto je regulärer Zahlung: %2</translation>
    </message>
</context>
<context>
    <name>Tax</name>
    <message>
        <source>From</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Satz (%)</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Steuer</translation>
    </message>
    <message>
        <source>Band %1, from</source>
        <translation>Stufe %1, ab</translation>
    </message>
    <message>
        <source>Band %1, rate in percent</source>
        <translation>Stufe %1, Satz in Prozent</translation>
    </message>
    <message>
        <source>Band %1, tax</source>
        <translation>Stufe %1, Steuer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Up to</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Before tax</source>
        <translation>Vor Steuern</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Contribution %1, name</source>
        <translation>Beitrag %1, Name</translation>
    </message>
    <message>
        <source>Contribution %1, rate in percent</source>
        <translation>Beitrag %1, Satz in Prozent</translation>
    </message>
    <message>
        <source>Contribution %1, from</source>
        <translation>Beitrag %1, ab</translation>
    </message>
    <message>
        <source>Contribution %1, up to</source>
        <translation>Beitrag %1, bis</translation>
    </message>
    <message>
        <source>Contribution %1, taken off before tax</source>
        <translation>Beitrag %1, vor Steuern abgezogen</translation>
    </message>
    <message>
        <source>Contribution %1, amount</source>
        <translation>Beitrag %1, Betrag</translation>
    </message>
    <message>
        <source>Tax bands</source>
        <translation>Steuerstufen</translation>
    </message>
    <message>
        <source>Contributions</source>
        <translation>Beiträge</translation>
    </message>
    <message>
        <source>Add Band</source>
        <translation>Stufe hinzufügen</translation>
    </message>
    <message>
        <source>Adds a tax band above the highest one</source>
        <translation>Fügt eine Steuerstufe über der höchsten hinzu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add Contribution</source>
        <translation>Beitrag hinzufügen</translation>
    </message>
    <message>
        <source>Adds a contribution at the end</source>
        <translation>Fügt am Ende einen Beitrag hinzu</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Taxable amount</source>
        <translation>Zu versteuernder Betrag</translation>
    </message>
    <message>
        <source>Effective rate (%)</source>
        <translation>Effektiver Satz (%)</translation>
    </message>
    <message>
        <source>Marginal rate (%)</source>
        <translation>Grenzsatz (%)</translation>
    </message>
    <message>
        <source>Remove band %1</source>
        <translation>Stufe %1 entfernen</translation>
    </message>
    <message>
        <source>Remove contribution %1</source>
        <translation>Beitrag %1 entfernen</translation>
    </message>
    <message>
        <source>Employer</source>
        <translation>Arbeitgeber</translation>
    </message>
    <message>
        <source>Contribution %1, paid by the employer on top of the pay</source>
        <translation>Beitrag %1, vom Arbeitgeber zusätzlich zum Lohn bezahlt</translation>
    </message>
    <message>
        <source>Amount or %</source>
        <translation>Betrag oder %</translation>
    </message>
    <message>
        <source>After tax</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Extra payment %1, name</source>
        <translation>Sonderzahlung %1, Name</translation>
    </message>
    <message>
        <source>Extra payment %1, yearly amount, or percentage of the pay per year with %</source>
        <translation>Sonderzahlung %1, Jahresbetrag oder Prozentsatz des Jahreslohns mit %</translation>
    </message>
    <message>
        <source>Extra payment %1, amount</source>
        <translation>Sonderzahlung %1, Betrag</translation>
    </message>
    <message>
        <source>Extra payment %1, after tax</source>
        <translation>Sonderzahlung %1, netto</translation>
    </message>
    <message>
        <source>Pay, Tax and Contributions</source>
        <translation>Lohn, Steuern und Beiträge</translation>
    </message>
    <message>
        <source>Payments per year</source>
        <translation>Zahlungen pro Jahr</translation>
    </message>
    <message>
        <source>&amp;Payments per year:</source>
        <translation>&amp;Zahlungen pro Jahr:</translation>
    </message>
    <message>
        <source>Extra payments come on top of the pay in the five pay boxes of the main window, which hold the regular pay.</source>
        <translation>Sonderzahlungen kommen zum Lohn in den fünf Lohnfeldern des Hauptfensters hinzu; diese enthalten den regulären Lohn.</translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation>Sonderzahlungen</translation>
    </message>
    <message>
        <source>Add Extra Payment</source>
        <translation>Sonderzahlung hinzufügen</translation>
    </message>
    <message>
        <source>Adds an extra payment at the end</source>
        <translation>Fügt am Ende eine Sonderzahlung hinzu</translation>
    </message>
    <message>
        <source>One regular payment after tax</source>
        <translation>Eine reguläre Zahlung netto</translation>
    </message>
    <message>
        <source>Average month after tax</source>
        <translation>Durchschnittlicher Monat netto</translation>
    </message>
    <message>
        <source>Employer&apos;s cost</source>
        <translation>Kosten des Arbeitgebers</translation>
    </message>
    <message>
        <source>A twelfth of the year after tax, extra payments included</source>
        <translation>Ein Zwölftel des Jahres netto, Sonderzahlungen eingeschlossen</translation>
    </message>
    <message>
        <source>The total pay and the contributions the employer pays on top of it</source>
        <translation>Der Gesamtlohn und die Beiträge, die der Arbeitgeber zusätzlich bezahlt</translation>
    </message>
    <message>
        <source>Remove extra payment %1</source>
        <translation>Sonderzahlung %1 entfernen</translation>
    </message>
    <message>
        <source>Extra payment %1: a number cannot be read</source>
        <translation>Sonderzahlung %1: eine Zahl ist nicht lesbar</translation>
    </message>
    <message>
        <source>Extra payment %1: the name holds a character that a settings file cannot keep</source>
        <translation>Sonderzahlung %1: der Name enthält ein Zeichen, das eine Einstellungsdatei nicht speichern kann</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Working HOURS per week</source>
        <comment>comparison row</comment>
        <translation>Arbeitsstunden pro Woche</translation>
    </message>
    <message>
        <source>Working DAYS per year (after holidays)</source>
        <comment>comparison row</comment>
        <translation>Arbeitstage pro Jahr (nach Urlaub)</translation>
    </message>
    <message>
        <source>DAYS of Holiday per year</source>
        <comment>comparison row</comment>
        <translation>Urlaubstage pro Jahr</translation>
    </message>
    <message>
        <source>Payment per HOUR</source>
        <comment>comparison row</comment>
        <translation>Stundenlohn</translation>
    </message>
    <message>
        <source>Payment per WEEK</source>
        <comment>comparison row</comment>
        <translation>Wochenlohn</translation>
    </message>
    <message>
        <source>Payment per MONTH</source>
        <comment>comparison row</comment>
        <translation>Monatslohn</translation>
    </message>
    <message>
        <source>Payment every TWO WEEKS</source>
        <comment>comparison row</comment>
        <translation>Lohn alle zwei Wochen</translation>
    </message>
    <message>
        <source>Payment every FOUR WEEKS</source>
        <comment>comparison row</comment>
        <translation>Lohn alle vier Wochen</translation>
    </message>
    <message>
        <source>Payment TWICE a MONTH</source>
        <comment>comparison row</comment>
        <translation>Lohn zweimal im Monat</translation>
    </message>
    <message>
        <source>Payment per YEAR</source>
        <comment>comparison row</comment>
        <translation>Jahreslohn</translation>
    </message>
    <message>
        <source>Save per YEAR</source>
        <comment>comparison row</comment>
        <translation>Sparbetrag pro Jahr</translation>
    </message>
    <message>
        <source>Off Tax</source>
        <comment>comparison row</comment>
        <translation>Vom Brutto</translation>
    </message>
    <message>
        <source>Tax rate</source>
        <comment>comparison row</comment>
        <translation>Steuersatz</translation>
    </message>
    <message>
        <source>Effective tax rate</source>
        <comment>comparison row</comment>
        <translation>Effektiver Steuersatz</translation>
    </message>
    <message>
        <source>Marginal tax rate</source>
        <comment>comparison row</comment>
        <translation>Grenzsteuersatz</translation>
    </message>
    <message>
        <source>Before Tax</source>
        <comment>comparison row</comment>
        <translation>Bruttojahresgehalt</translation>
    </message>
    <message>
        <source>Taxable amount</source>
        <comment>comparison row</comment>
        <translation>Zu versteuernder Betrag</translation>
    </message>
    <message>
        <source>Tax</source>
        <comment>comparison row</comment>
        <translation>Steuer</translation>
    </message>
    <message>
        <source>Contributions</source>
        <comment>comparison row</comment>
        <translation>Beiträge</translation>
    </message>
    <message>
        <source>After Tax</source>
        <comment>comparison row</comment>
        <translation>Nettojahresgehalt</translation>
    </message>
    <message>
        <source>After Tax per MONTH</source>
        <comment>comparison row</comment>
        <translation>Netto pro Monat</translation>
    </message>
    <message>
        <source>After Tax every TWO WEEKS</source>
        <comment>comparison row</comment>
        <translation>Netto alle zwei Wochen</translation>
    </message>
    <message>
        <source>After Tax every FOUR WEEKS</source>
        <comment>comparison row</comment>
        <translation>Netto alle vier Wochen</translation>
    </message>
    <message>
        <source>After Tax TWICE a MONTH</source>
        <comment>comparison row</comment>
        <translation>Netto zweimal im Monat</translation>
    </message>
    <message>
        <source>After Tax per HOUR worked</source>
        <comment>comparison row</comment>
        <translation>Netto pro Arbeitsstunde</translation>
    </message>
    <message>
        <source>Free DAYS per year</source>
        <comment>comparison row</comment>
        <translation>Freie Tage pro Jahr</translation>
    </message>
    <message>
        <source>Payment per HOUR needed</source>
        <comment>comparison row</comment>
        <translation>Erforderlicher Stundenlohn</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Not reachable</source>
        <translation>Nicht erreichbar</translation>
    </message>
    <message>
        <source>%1, difference in %</source>
        <translation>%1, Unterschied in %</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Error Loading File</source>
        <translation>Fehler beim Laden der Datei</translation>
    </message>
    <message>
        <source>Tallimo - Loading Error</source>
        <translation>Tallimo - Fehler beim Laden</translation>
    </message>
    <message>
        <source>Tallimo - Saving Error</source>
        <translation>Tallimo - Fehler beim Speichern</translation>
    </message>
    <message>
        <source>File can&apos;t be loaded. File not found.</source>
        <translation>Die Datei kann nicht geladen werden. Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>File can&apos;t be loaded. It is a folder, not a settings file.</source>
        <translation>Die Datei kann nicht geladen werden. Das ist ein Ordner, keine Einstellungsdatei.</translation>
    </message>
    <message>
        <source>File can&apos;t be loaded. File not readable.</source>
        <translation>Die Datei kann nicht geladen werden. Datei nicht lesbar.</translation>
    </message>
    <message>
        <source>File can&apos;t be loaded. The file is too large.</source>
        <translation>Die Datei kann nicht geladen werden. Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>Can&apos;t load file, wrong File version.</source>
        <translation>Die Datei kann nicht geladen werden, falsche Dateiversion.</translation>
    </message>
    <message>
        <source>Can&apos;t load file, the file is damaged.</source>
        <translation>Die Datei kann nicht geladen werden, die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>Tallimo - File Restored</source>
        <translation>Tallimo - Datei wiederhergestellt</translation>
    </message>
    <message>
        <source>The last save of this file did not finish. Its earlier contents were put back.</source>
        <translation>Das letzte Speichern dieser Datei wurde nicht beendet. Ihr früherer Inhalt wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Can&apos;t load file, another program is saving it.</source>
        <translation>Die Datei kann nicht geladen werden, ein anderes Programm speichert sie gerade.</translation>
    </message>
    <message>
        <source>Can&apos;t load file, its last save did not finish, and its backup is not at %1.</source>
        <translation>Die Datei kann nicht geladen werden: Ihr letztes Speichern wurde nicht beendet, und ihre Sicherungskopie liegt nicht unter %1.</translation>
    </message>
    <message>
        <source>Can&apos;t load file, the file is damaged. The backup of a save that did not finish is left at %1.</source>
        <translation>Die Datei kann nicht geladen werden, die Datei ist beschädigt. Die Sicherungskopie eines nicht beendeten Speicherns liegt noch unter %1.</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>%1 is gone. It has been taken off the list of recent files.</source>
        <translation>%1 gibt es nicht mehr. Die Datei wurde aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>Can&apos;t save file. %1</source>
        <translation>Die Datei kann nicht gespeichert werden. %1</translation>
    </message>
    <message>
        <source>Working HOURS per week: </source>
        <translation>Arbeitsstunden pro Woche: </translation>
    </message>
    <message>
        <source>Working HOURS per month: </source>
        <translation>Arbeitsstunden pro Monat: </translation>
    </message>
    <message>
        <source>Working HOURS per year: </source>
        <translation>Arbeitsstunden pro Jahr: </translation>
    </message>
    <message>
        <source>Working DAYS per month: </source>
        <translation>Arbeitstage pro Monat: </translation>
    </message>
    <message>
        <source>Working DAYS per year: </source>
        <translation>Arbeitstage pro Jahr: </translation>
    </message>
    <message>
        <source>Working WEEKS per year: </source>
        <translation>Arbeitswochen pro Jahr: </translation>
    </message>
    <message>
        <source>Free HOURS per day: </source>
        <translation>Freie Stunden pro Tag: </translation>
    </message>
    <message>
        <source>Free HOURS per week: </source>
        <translation>Freie Stunden pro Woche: </translation>
    </message>
    <message>
        <source>Free DAYS per week: </source>
        <translation>Freie Tage pro Woche: </translation>
    </message>
    <message>
        <source>Free DAYS per month: </source>
        <translation>Freie Tage pro Monat: </translation>
    </message>
    <message>
        <source>Free DAYS per year: </source>
        <translation>Freie Tage pro Jahr: </translation>
    </message>
    <message>
        <source>Holidays per month: </source>
        <translation>Urlaubstage pro Monat: </translation>
    </message>
    <message>
        <source>the rate must be from 0 to 100</source>
        <translation>der Satz muss zwischen 0 und 100 liegen</translation>
    </message>
    <message>
        <source>the &quot;from&quot; amounts must rise from band to band</source>
        <translation>die „ab“-Beträge müssen von Stufe zu Stufe steigen</translation>
    </message>
    <message>
        <source>&quot;up to&quot; is below &quot;from&quot;</source>
        <translation>„bis“ liegt unter „ab“</translation>
    </message>
    <message>
        <source>a number cannot be read</source>
        <translation>eine Zahl ist nicht lesbar</translation>
    </message>
    <message>
        <source>the highest band rate and all contribution rates reach 100 %</source>
        <translation>der höchste Stufensatz und alle Beitragssätze erreichen zusammen 100 %</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Contribution %1</source>
        <translation>Beitrag %1</translation>
    </message>
    <message>
        <source>Tax bands</source>
        <translation>Steuerstufen</translation>
    </message>
    <message>
        <source>Contributions</source>
        <translation>Beiträge</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Satz (%)</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Steuer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Up to</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Before tax</source>
        <translation>Vor Steuern</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Working HOURS per day</source>
        <translation>Arbeitsstunden pro Tag</translation>
    </message>
    <message>
        <source>Working DAYS per week</source>
        <translation>Arbeitstage pro Woche</translation>
    </message>
    <message>
        <source>Working WEEKS per year</source>
        <translation>Arbeitswochen pro Jahr</translation>
    </message>
    <message>
        <source>DAYS of Holiday per year</source>
        <translation>Urlaubstage pro Jahr</translation>
    </message>
    <message>
        <source>Payment per HOUR</source>
        <translation>Stundenlohn</translation>
    </message>
    <message>
        <source>Payment per DAY</source>
        <translation>Tageslohn</translation>
    </message>
    <message>
        <source>Payment per WEEK</source>
        <translation>Wochenlohn</translation>
    </message>
    <message>
        <source>Payment per MONTH</source>
        <translation>Monatslohn</translation>
    </message>
    <message>
        <source>Payment per YEAR</source>
        <translation>Jahreslohn</translation>
    </message>
    <message>
        <source>Save per WEEK</source>
        <translation>Sparen pro Woche</translation>
    </message>
    <message>
        <source>Save per MONTH</source>
        <translation>Sparen pro Monat</translation>
    </message>
    <message>
        <source>Save per YEAR</source>
        <translation>Sparen pro Jahr</translation>
    </message>
    <message>
        <source>Before Tax</source>
        <translation>Brutto</translation>
    </message>
    <message>
        <source>Tax Amount</source>
        <translation>Steuer</translation>
    </message>
    <message>
        <source>After Tax</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Working Times</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Verdienst</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sparen</translation>
    </message>
    <message>
        <source>Annual Salary</source>
        <translation>Jahresgehalt</translation>
    </message>
    <message>
        <source>Off Tax</source>
        <translation>Vom
Brutto</translation>
    </message>
    <message>
        <source>AFTER<byte value="xd"/>
SAVING</source>
        <translation>NACH<byte value="xd"/>
SPAREN</translation>
    </message>
    <message>
        <source>File can&apos;t be loaded. It is not an ordinary file.</source>
        <translation>Die Datei kann nicht geladen werden. Sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Another program is saving it.</source>
        <translation>Ein anderes Programm speichert sie gerade.</translation>
    </message>
    <message>
        <source>An earlier save of this file did not finish, and its backup is left at %1.</source>
        <translation>Ein früheres Speichern dieser Datei wurde nicht beendet, und seine Sicherungskopie liegt noch unter %1.</translation>
    </message>
    <message>
        <source>The link %1 belongs to another user.</source>
        <translation>Die Verknüpfung %1 gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>&quot;from&quot; and &quot;up to&quot; cannot be below 0</source>
        <translation>„ab“ und „bis“ dürfen nicht unter 0 liegen</translation>
    </message>
    <message>
        <source>the name holds a character that a settings file cannot keep</source>
        <translation>der Name enthält ein Zeichen, das eine Einstellungsdatei nicht speichern kann</translation>
    </message>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>der Name ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>Too many bands: a table takes at most %1 rows</source>
        <translation>Zu viele Stufen: eine Tabelle hat höchstens %1 Zeilen</translation>
    </message>
    <message>
        <source>Too many contributions: a table takes at most %1 rows</source>
        <translation>Zu viele Beiträge: eine Tabelle hat höchstens %1 Zeilen</translation>
    </message>
    <message>
        <source>Deductions (tax and contributions)</source>
        <comment>comparison row</comment>
        <translation>Abzüge (Steuer und Sozialabgaben)</translation>
    </message>
    <message>
        <source>Total pay per YEAR (with extra payments)</source>
        <translation>Gesamtlohn pro Jahr (mit Sonderzahlungen)</translation>
    </message>
    <message>
        <source>After Tax per regular PAYMENT</source>
        <translation>Netto je regulärer Zahlung</translation>
    </message>
    <message>
        <source>Employer&apos;s cost per YEAR</source>
        <translation>Kosten des Arbeitgebers pro Jahr</translation>
    </message>
    <message>
        <source>Extra payment %1</source>
        <translation>Sonderzahlung %1</translation>
    </message>
    <message>
        <source>the payments per year must be from 1 to 24</source>
        <translation>die Zahlungen pro Jahr müssen zwischen 1 und 24 liegen</translation>
    </message>
    <message>
        <source>the amount or percentage must not be negative</source>
        <translation>der Betrag oder Prozentsatz darf nicht negativ sein</translation>
    </message>
    <message>
        <source>the percentage must not be above 1,000</source>
        <translation>der Prozentsatz darf nicht über 1.000 liegen</translation>
    </message>
    <message>
        <source>write an amount such as 2000 or a percentage such as 8%, then the name</source>
        <translation>einen Betrag wie 2000 oder einen Prozentsatz wie 8% schreiben, dann den Namen</translation>
    </message>
    <message>
        <source>a contribution the employer pays cannot be taken off before tax</source>
        <translation>ein Beitrag, den der Arbeitgeber zahlt, kann nicht vor der Steuer abgezogen werden</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>Gezahlt von</translation>
    </message>
    <message>
        <source>Employer</source>
        <translation>Arbeitgeber</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Arbeitnehmer</translation>
    </message>
    <message>
        <source>Extra payments on top of the pay</source>
        <translation>Sonderzahlungen zusätzlich zum Lohn</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozentsatz</translation>
    </message>
    <message>
        <source>After tax</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Payments per year and extra payments</source>
        <translation>Zahlungen pro Jahr und Sonderzahlungen</translation>
    </message>
    <message>
        <source>Payments per year</source>
        <translation>Zahlungen pro Jahr</translation>
    </message>
    <message>
        <source>Total pay per year (pay and extra payments)</source>
        <translation>Gesamtlohn pro Jahr (Lohn und Sonderzahlungen)</translation>
    </message>
    <message>
        <source>One regular payment after tax</source>
        <translation>Eine reguläre Zahlung netto</translation>
    </message>
    <message>
        <source>Extra payments after tax</source>
        <translation>Sonderzahlungen netto</translation>
    </message>
    <message>
        <source>Average month after tax (a twelfth of the year)</source>
        <translation>Durchschnittlicher Monat netto (ein Zwölftel des Jahres)</translation>
    </message>
    <message>
        <source>Employer&apos;s contributions</source>
        <translation>Arbeitgeberbeiträge</translation>
    </message>
    <message>
        <source>Employer&apos;s cost (total pay and employer&apos;s contributions)</source>
        <translation>Kosten des Arbeitgebers (Gesamtlohn und Arbeitgeberbeiträge)</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Clear Recently Opened</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Load Tallimo Settings</source>
        <translation>Tallimo-Datei laden</translation>
    </message>
    <message>
        <source>Save Tallimo Settings</source>
        <translation>Tallimo-Datei speichern</translation>
    </message>
    <message>
        <source>TLM settings (*.tlm)</source>
        <translation>Tallimo-Dateien (*.tlm)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>tallimo: %1: cannot write the PDF. %2</source>
        <translation>tallimo: %1: das PDF kann nicht geschrieben werden. %2</translation>
    </message>
</context>
</TS>
