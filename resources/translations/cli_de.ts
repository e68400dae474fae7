<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>kest-config</name>
    <message>
        <location filename="../../cli/MonitorCommand.cpp" line="+154"/>
        <source>frame %1: %2</source>
        <translation>Datenpaket %1: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>frame %1: bad frame: %2: %3</source>
        <translation>Datenpaket %1: fehlerhaftes Datenpaket: %2: %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>configuration received, fingerprint %1:</source>
        <translation>Konfiguration empfangen, Fingerabdruck %1:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>incomplete configuration: %1</source>
        <translation>unvollständige Konfiguration: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n frame(s), %1 bad</source>
        <translation>
            <numerusform>%n Datenpaket, davon %1 fehlerhaft</numerusform>
            <numerusform>%n Datenpakete, davon %1 fehlerhaft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n whole configuration(s), %1 incomplete</source>
        <translation>
            <numerusform>%n vollständige Konfiguration, %1 unvollständig</numerusform>
            <numerusform>%n vollständige Konfigurationen, %1 unvollständig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1 of the %n configuration(s) asked for arrived</source>
        <translation>
            <numerusform>%1 von %n angeforderten Konfiguration eingetroffen</numerusform>
            <numerusform>%1 von %n angeforderten Konfigurationen eingetroffen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+54"/>
        <source>either --port or --virtual</source>
        <translation>entweder --port oder --virtual</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--sequences takes a whole number from 1</source>
        <translation>--sequences erwartet eine ganze Zahl ab 1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--timeout takes a number of seconds above 0</source>
        <translation>--timeout erwartet eine Sekundenzahl größer als 0</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The monitor&apos;s --virtual needs pseudo-terminals, which Windows does not have.</source>
        <translation>Die Option --virtual des Monitors benötigt Pseudoterminals, die es unter Windows nicht gibt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Could not open a pseudo-terminal: %1.</source>
        <translation>Es konnte kein Pseudoterminal geöffnet werden: %1.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Reading %1 at 19200 bits per second, 8N1.</source>
        <translation>%1 wird mit 19200 Bit pro Sekunde (8N1) gelesen.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Reads a serial line at 19200 8N1, checks and decodes every frame, and prints the routing of each whole configuration. Ends after N configurations, after S seconds without data, or on Ctrl+C.</source>
        <translation>Liest eine serielle Leitung mit 19200 8N1, prüft und dekodiert jedes Datenpaket und gibt die Belegung jeder vollständigen Konfiguration aus. Endet nach N Konfigurationen, nach S Sekunden ohne Daten oder mit Strg+C.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open a pseudo-terminal and print its device, to send to, as the first line (Linux and macOS).</source>
        <translation>Ein Pseudoterminal öffnen und sein Gerät, an das gesendet werden kann, als erste Zeile ausgeben (Linux und macOS).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>End once N configurations have ended, whole or not.</source>
        <translation>Beenden, sobald N Konfigurationen abgeschlossen sind, ob vollständig oder nicht.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>End after S seconds without data.</source>
        <translation>Nach S Sekunden ohne Daten beenden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print one JSON object a line: the device of --virtual, each frame and configuration, and a summary last.</source>
        <translation>Ein JSON-Objekt pro Zeile ausgeben: das Gerät von --virtual, jedes Datenpaket und jede Konfiguration und zuletzt eine Zusammenfassung.</translation>
    </message>
    <message>
        <location filename="../../cli/CommandParser.cpp" line="+107"/>
        <source>Show this command&apos;s help.</source>
        <translation>Die Hilfe zu diesem Befehl anzeigen.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Usage: %1 %2
%3</source>
        <extracomment>%1 is the program, %2 the command&apos;s synopsis, %3 its options as Qt lists them.</extracomment>
        <translation>Aufruf: %1 %2
%3</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unknown option &apos;%1&apos;; did you mean &apos;--%2&apos;?</source>
        <translation>unbekannte Option „%1“; meinten Sie „--%2“?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 needs a value: %1 %2</source>
        <translation>%1 erwartet einen Wert: %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 takes no value, not &apos;%2&apos;</source>
        <translation>%1 erwartet keinen Wert, auch nicht „%2“</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Usage: %1 %2</source>
        <translation>Aufruf: %1 %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../cli/DiffCommand.cpp" line="+33"/>
        <location filename="../../cli/SheetCommand.cpp" line="+30"/>
        <source>A site file.</source>
        <translation>Eine Anlagendatei.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../cli/SiteCommands.cpp" line="+183"/>
        <location line="+83"/>
        <source>no site file given</source>
        <translation>keine Anlagendatei angegeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../cli/SiteCommands.cpp" line="+1"/>
        <source>one site file at a time</source>
        <translation>nur eine Anlagendatei auf einmal</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../../cli/PortsCommand.cpp" line="+47"/>
        <location filename="../../cli/SiteCommands.cpp" line="-156"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <location filename="../../fleet/ExitCodes.h" line="+29"/>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>usage: an unknown command or option, a missing or bad argument</source>
        <translation>Aufruffehler: ein unbekannter Befehl oder eine unbekannte Option, ein fehlendes oder ungültiges Argument</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a site file or the inventory is unreadable or invalid</source>
        <translation>eine Anlagendatei oder die Bestandsliste ist unlesbar oder ungültig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the port is not usable: no such port, no device, no permission, or held by another program</source>
        <translation>der Anschluss ist nicht verwendbar: kein solcher Anschluss, kein Gerät, keine Berechtigung oder von einem anderen Programm belegt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the send stopped midway, or was stopped by a signal; the report says how many frames the Kest received</source>
        <translation>das Senden brach mittendrin ab oder wurde durch ein Signal gestoppt; der Bericht nennt, wie viele Datenpakete der Kest erhalten hat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the monitor saw a bad frame or an incomplete sequence</source>
        <translation>der Monitor hat ein fehlerhaftes Datenpaket oder eine unvollständige Folge erkannt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the monitor ended, by its timeout or a signal, before it saw the configurations --sequences asked for</source>
        <translation>der Monitor wurde durch sein Zeitlimit oder ein Signal beendet, bevor er die mit --sequences angeforderten Konfigurationen empfangen hatte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>anything else</source>
        <translation>alles andere</translation>
    </message>
    <message>
        <location filename="../../cli/FleetTable.cpp" line="+23"/>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frames</source>
        <translation>Datenpakete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%1 of %n target(s) succeeded.</source>
        <extracomment>%1 is how many succeeded, %n how many targets the run had.</extracomment>
        <translation>
            <numerusform>%1 von %n Ziel erfolgreich.</numerusform>
            <numerusform>%1 von %n Zielen erfolgreich.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../../fleet/FleetReport.cpp" line="+87"/>
        <source>%1: %2</source>
        <extracomment>%1 names a file, a port or a Kest, %2 what went wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>[%1/%2] %3: checking %4</source>
        <extracomment>%1 of %2 is the target&apos;s place in the run, %3 the target, %4 its site file.</extracomment>
        <translation>[%1/%2] %3: %4 wird geprüft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[%1/%2] %3: sending %4</source>
        <translation>[%1/%2] %3: %4 wird gesendet</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>[%1/%2] %3: %4, %5 of %6 frames: %7</source>
        <extracomment>%4 is the result word, %5 of %6 the frames written, %7 what went wrong.</extracomment>
        <translation>[%1/%2] %3: %4, %5 von %6 Datenpaketen: %7</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>[%1/%2] %3: %4, %5 of %6 frames</source>
        <extracomment>%4 is the result word, %5 of %6 the frames written.</extracomment>
        <translation>[%1/%2] %3: %4, %5 von %6 Datenpaketen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <location filename="../../cli/main.cpp" line="+81"/>
        <source>%1: unknown command &apos;%2&apos;; %1 --help lists the commands.</source>
        <extracomment>%1 is the program, %2 what was typed.</extracomment>
        <translation>%1: unbekannter Befehl „%2“; %1 --help listet die Befehle auf.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: unknown command &apos;%2&apos;; did you mean &apos;%3&apos;? %1 --help lists the commands.</source>
        <extracomment>%1 is the program, %2 what was typed, %3 the command meant.</extracomment>
        <translation>%1: unbekannter Befehl „%2“; meinten Sie „%3“? %1 --help listet die Befehle auf.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Usage: %1 COMMAND [options]</source>
        <extracomment>%1 is the program; COMMAND is what a user types, as the commands list writes it.</extracomment>
        <translation>Aufruf: %1 COMMAND [Optionen]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sends a Kest site file&apos;s routing configuration, checks site files, and shows what a serial line carries.</source>
        <translation>Sendet die Konfiguration einer Kest-Anlagendatei, prüft Anlagendateien und zeigt, was über eine serielle Leitung läuft.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 help COMMAND or %1 COMMAND --help describes a command&apos;s options.</source>
        <translation>%1 help COMMAND oder %1 COMMAND --help beschreibt die Optionen eines Befehls.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit status:</source>
        <translation>Rückgabewert:</translation>
    </message>
    <message>
        <location filename="../../cli/PortChoice.cpp" line="+48"/>
        <source>%1 is not one of the tool&apos;s ports, %2</source>
        <extracomment>%1 is what was typed, %2 the ports, &quot;COM1 … COM12&quot;.</extracomment>
        <translation>%1 ist keiner der Anschlüsse des Programms (%2)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no port given</source>
        <translation>kein Anschluss angegeben</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 as the window numbers them, a device path, or a serial server&apos;s port: %2 or %3.</source>
        <extracomment>%1 is &quot;COM1 … COM12&quot;, %2 and %3 the two forms of a serial server&apos;s port.</extracomment>
        <translation>%1 in der Nummerierung des Fensters, ein Gerätepfad oder der Anschluss eines seriellen Geräteservers: %2 oder %3.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>serial server %1</source>
        <extracomment>%1 is the serial server&apos;s host and port.</extracomment>
        <translation>serieller Geräteserver %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>none reported</source>
        <translation>keiner gemeldet</translation>
    </message>
    <message>
        <location filename="../../cli/SendCommand.cpp" line="+36"/>
        <source>Port: %1</source>
        <translation>Anschluss: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adapter: %1</source>
        <translation>Adapter: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1, fingerprint %2</source>
        <translation>Datei: %1, Fingerabdruck %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frames written: %1 of %2, and frame %3 may have arrived</source>
        <translation>Geschriebene Datenpakete: %1 von %2, Datenpaket %3 ist möglicherweise angekommen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Frames written: %1 of %2</source>
        <translation>Geschriebene Datenpakete: %1 von %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bytes: %1</source>
        <translation>Bytes: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time: %1 s</source>
        <translation>Dauer: %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Result: %1</source>
        <translation>Ergebnis: %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>dry run: the port is not usable</source>
        <translation>Probelauf: Der Anschluss ist nicht verwendbar</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Stopped by %1 before the first frame: nothing was sent.</source>
        <translation>Durch %1 vor dem ersten Datenpaket beendet: Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <location filename="../../cli/MonitorCommand.cpp" line="-29"/>
        <location filename="../../cli/SendCommand.cpp" line="+2"/>
        <source>Stopped by %1.</source>
        <translation>Durch %1 beendet.</translation>
    </message>
    <message>
        <location filename="../../cli/SendCommand.cpp" line="+11"/>
        <source>stopped by %1</source>
        <translation>durch %1 beendet</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+13"/>
        <source>not sent</source>
        <translation>nicht gesendet</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>written to the server; a raw TCP server confirms nothing</source>
        <translation>an den Server geschrieben; ein reiner TCP-Server bestätigt nichts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sent</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>stopped midway</source>
        <translation>mittendrin abgebrochen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Sends the site file&apos;s configuration as the window&apos;s send button does: 22 frames, the port opened before and closed after each one; a serial server&apos;s connection is held for the whole send.</source>
        <translation>Sendet die Konfiguration der Anlagendatei wie die Schaltfläche zum Senden im Fenster: 22 Datenpakete, der Anschluss wird vor jedem geöffnet und danach geschlossen; die Verbindung zu einem seriellen Geräteserver bleibt während des ganzen Sendens bestehen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Find the port and check that it is free, or connect to the serial server and set its port up; write nothing.</source>
        <translation>Den Anschluss suchen und prüfen, ob er frei ist, oder die Verbindung zum seriellen Geräteserver herstellen und seinen Anschluss einrichten; nichts schreiben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>How long finding a serial server, connecting and setting its port up may take each, in seconds (default %1).</source>
        <translation>Wie lange das Finden eines seriellen Geräteservers, der Verbindungsaufbau und das Einrichten seines Anschlusses jeweils dauern dürfen, in Sekunden (Standard: %1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print the report as JSON.</source>
        <translation>Den Bericht als JSON ausgeben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no --port given</source>
        <translation>kein --port angegeben</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--timeout takes a number of seconds above 0, up to 3600</source>
        <translation>--timeout erwartet eine Sekundenzahl größer als 0, höchstens 3600</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>dry run: the port is free, nothing was written</source>
        <translation>Probelauf: Der Anschluss ist frei, es wurde nichts geschrieben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>dry run: the server set its port up, nothing was written</source>
        <translation>Probelauf: Der Server hat seinen Anschluss eingerichtet, es wurde nichts geschrieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dry run: the server took the connection, nothing was written</source>
        <translation>Probelauf: Der Server hat die Verbindung angenommen, es wurde nichts geschrieben</translation>
    </message>
    <message>
        <location filename="../../fleet/FleetConclusion.cpp" line="+47"/>
        <source>The send did not end within the time limit and was stopped after %1 of the %2 frames.</source>
        <translation>Das Senden endete nicht innerhalb des Zeitlimits und wurde nach %1 der %2 Datenpakete abgebrochen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The send ended abnormally.</source>
        <translation>Das Senden wurde unerwartet beendet.</translation>
    </message>
    <message>
        <location filename="../../cli/FleetArguments.cpp" line="+12"/>
        <source>--jobs is a number from 1 to %1, or to %2 where every port is a serial server&apos;s, not &apos;%3&apos;</source>
        <translation>--jobs ist eine Zahl von 1 bis %1 oder bis %2, wenn jeder Anschluss zu einem seriellen Geräteserver gehört, nicht „%3“</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sends each Kest of an inventory its site file, up to N at once, each send in a process of its own. Exit status 0 when every target was sent, otherwise that of the worst result.</source>
        <translation>Sendet jedem Kest einer Bestandsliste seine Anlagendatei, bis zu N gleichzeitig, jede Sendung in einem eigenen Prozess. Rückgabewert 0, wenn an jedes Ziel gesendet wurde, sonst der des schlechtesten Ergebnisses.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A CSV file with a header row and the columns port, site and label.</source>
        <translation>Eine CSV-Datei mit einer Kopfzeile und den Spalten port, site und label.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sends at once, 1 to %1, or to %2 where every port is a serial server&apos;s (default %3).</source>
        <translation>Gleichzeitige Sendungen, 1 bis %1 oder bis %2, wenn jeder Anschluss zu einem seriellen Geräteserver gehört (Standard: %3).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Write the JSON report here.</source>
        <translation>Den JSON-Bericht hierhin schreiben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check every target&apos;s port and site file and say what would be sent where; write nothing.</source>
        <translation>Anschluss und Anlagendatei jedes Ziels prüfen und angeben, was wohin gesendet würde; nichts schreiben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send only to the targets that did not succeed in this report.</source>
        <translation>Nur an die Ziele senden, die in diesem Bericht nicht erfolgreich waren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop a target&apos;s send after S seconds (default %1).</source>
        <translation>Das Senden an ein Ziel nach S Sekunden abbrechen (Standard: %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print the JSON report instead of the summary table.</source>
        <translation>Den JSON-Bericht statt der Übersichtstabelle ausgeben.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>--time-limit is a whole number of seconds, not &apos;%1&apos;</source>
        <translation>--time-limit ist eine ganze Zahl von Sekunden, nicht „%1“</translation>
    </message>
    <message numerus="yes">
        <location filename="../../fleet/FleetPlan.cpp" line="+45"/>
        <source>%n adapter(s) (has|have) the USB serial number %1 (%2): name the Kest&apos;s one by its path.</source>
        <extracomment>%n adapters, never fewer than two; %1 the serial number, %2 their paths.</extracomment>
        <translation>
            <numerusform>%n Adapter hat die USB-Seriennummer %1 (%2): Geben Sie den des Kest mit seinem Pfad an.</numerusform>
            <numerusform>%n Adapter haben die USB-Seriennummer %1 (%2): Geben Sie den des Kest mit seinem Pfad an.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No USB adapter with the serial number %1 is plugged in.</source>
        <translation>Es ist kein USB-Adapter mit der Seriennummer %1 angeschlossen.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>the report&apos;s target at %1 is not in %2</source>
        <translation>das Ziel des Berichts an %1 ist nicht in %2 enthalten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Every target of %1 succeeded; nothing to send again.</source>
        <translation>Jedes Ziel aus %1 war erfolgreich; es gibt nichts erneut zu senden.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 is %2, the port of line %3 too; each Kest needs a port of its own.</source>
        <extracomment>%1 is the row&apos;s port, %2 its device, %3 the earlier line.</extracomment>
        <translation>%1 ist %2 und damit auch der Anschluss aus Zeile %3; jeder Kest braucht einen eigenen Anschluss.</translation>
    </message>
    <message>
        <location filename="../../fleet/FleetReport.cpp" line="+10"/>
        <source>%1 is not a report of send --inventory (version %2)</source>
        <translation>%1 ist kein Bericht von send --inventory (Version %2)</translation>
    </message>
    <message>
        <location filename="../../fleet/FleetRun.cpp" line="+29"/>
        <source>Would send the %1 frames of %2 (fingerprint %3) to %4.</source>
        <translation>Würde die %1 Datenpakete von %2 (Fingerabdruck %3) an %4 senden.</translation>
    </message>
    <message>
        <location filename="../../cli/FleetSend.cpp" line="+71"/>
        <source>Not sent: %1 stopped the run before this Kest&apos;s turn.</source>
        <translation>Nicht gesendet: %1 hat den Lauf beendet, bevor dieser Kest an der Reihe war.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>--report %1 cannot be written: %2</source>
        <translation>--report %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Could not write the report %1: %2</source>
        <translation>Der Bericht %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../../fleet/FleetInventory.cpp" line="+30"/>
        <source>%1: nothing was done; correct the inventory, then run again.</source>
        <translation>%1: Es wurde nichts ausgeführt; korrigieren Sie die Bestandsliste und starten Sie dann erneut.</translation>
    </message>
    <message>
        <location filename="../../cli/PortsCommand.cpp" line="-10"/>
        <source>Lists every serial port as the window numbers it, with what the system knows of its adapter and whether another program holds it. A Kest behind a serial server is reached as rfc2217://HOST:PORT, where the tool sets the server&apos;s port up (Telnet COM-PORT-OPTION), or socket://HOST:PORT, where the server passes raw bytes to a port set up on the server.</source>
        <translation>Listet jeden seriellen Anschluss in der Nummerierung des Fensters auf, dazu, was das System über seinen Adapter weiß und ob ein anderes Programm ihn belegt. Ein Kest hinter einem seriellen Geräteserver ist über rfc2217://HOST:PORT erreichbar, wobei das Programm den Anschluss des Servers einrichtet (Telnet COM-PORT-OPTION), oder über socket://HOST:PORT, wobei der Server die Bytes unverändert an einen auf dem Server eingerichteten Anschluss weitergibt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print JSON for scripts.</source>
        <translation>JSON für Skripte ausgeben.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This computer reports no serial ports.</source>
        <translation>Dieser Computer meldet keine seriellen Anschlüsse.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Kest behind a serial server: --port %1 or %2 (see send --help).</source>
        <extracomment>%1 and %2 are the two forms of a serial server&apos;s port, as typed.</extracomment>
        <translation>Ein Kest hinter einem seriellen Geräteserver: --port %1 oder %2 (siehe send --help).</translation>
    </message>
    <message>
        <location filename="../../cli/DiffCommand.cpp" line="-5"/>
        <source>Prints how site file B differs from A, row by row by the window&apos;s names, labels included. Exit status 0 when both send the same frames, 1 when they differ, 2 and up for trouble.</source>
        <translation>Zeigt, wie sich Anlagendatei B von A unterscheidet, Zeile für Zeile mit den Namen des Fensters, Bezeichnungen eingeschlossen. Rückgabewert 0, wenn beide dieselben Datenpakete senden, 1, wenn sie sich unterscheiden, 2 und höher bei Problemen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The site file to compare with it.</source>
        <translation>Die Anlagendatei, mit der verglichen wird.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the result, each file&apos;s fingerprint and the differences as JSON.</source>
        <translation>Das Ergebnis, den Fingerabdruck jeder Datei und die Unterschiede als JSON ausgeben.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>two site files are needed, not %1</source>
        <translation>es werden zwei Anlagendateien benötigt, nicht %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 and %2 send the same frames.</source>
        <translation>%1 und %2 senden dieselben Datenpakete.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and %2 send different frames.</source>
        <translation>%1 und %2 senden unterschiedliche Datenpakete.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Frames: the same, fingerprint %1</source>
        <translation>Datenpakete: gleich, Fingerabdruck %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Frames: differ, fingerprint %1 → %2</source>
        <translation>Datenpakete: unterschiedlich, Fingerabdruck %1 → %2</translation>
    </message>
    <message>
        <location filename="../../cli/SheetCommand.cpp" line="-4"/>
        <source>Writes the window&apos;s routing sheet of a site file as a PDF, or one PDF with a page for every Kest of an inventory.</source>
        <translation>Schreibt den Belegungsplan einer Anlagendatei, wie ihn das Fenster erstellt, als PDF, oder ein PDF mit einer Seite für jeden Kest einer Bestandsliste.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>An inventory (CSV) of Kests.</source>
        <translation>Eine Bestandsliste (CSV) von Kests.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The PDF to write; an old one is replaced only once the new one is whole.</source>
        <translation>Die zu schreibende PDF-Datei; eine vorhandene wird erst ersetzt, wenn die neue vollständig ist.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no -o PDF given</source>
        <translation>kein -o PDF angegeben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a site file or --inventory, not both</source>
        <translation>eine Anlagendatei oder --inventory, nicht beides</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Could not write the routing sheet %1: %2</source>
        <translation>Der Belegungsplan %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../../cli/SiteCommands.cpp" line="-29"/>
        <source>Writes a site file of a preset: the rows the window fills in for the model and controller configuration.</source>
        <translation>Schreibt die Anlagendatei einer Voreinstellung: die Zeilen, die das Fenster für das Modell und die Controller-Konfiguration ausfüllt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device model: %1.</source>
        <translation>Das Modell des Geräts: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The controller configuration: %1.</source>
        <translation>Die Controller-Konfiguration: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site&apos;s name, as the routing sheet shows it.</source>
        <translation>Der Name der Anlage, wie ihn der Belegungsplan zeigt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Write the site file here instead of to standard output; an existing file is left alone.</source>
        <translation>Die Anlagendatei hierhin statt in die Standardausgabe schreiben; eine vorhandene Datei bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With -o, replace a file that exists.</source>
        <translation>Mit -o eine vorhandene Datei ersetzen.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>both --model and --configuration are needed</source>
        <translation>sowohl --model als auch --configuration sind nötig</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no model &quot;%1&quot;; the models are %2</source>
        <translation>kein Modell „%1“; die Modelle sind %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no controller configuration &quot;%1&quot;; the configurations are %2</source>
        <translation>keine Controller-Konfiguration „%1“; die Konfigurationen sind %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--force goes with -o FILE</source>
        <translation>--force gehört zu -o FILE</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 exists; --force replaces it</source>
        <translation>%1 ist bereits vorhanden; --force ersetzt die Datei</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Could not write the site file: %1</source>
        <translation>Die Anlagendatei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reads and checks site files as the window opens them, and prints what a send of each would write, row by row.</source>
        <translation>Liest und prüft Anlagendateien, wie das Fenster sie öffnet, und gibt Zeile für Zeile aus, was ein Senden jeder Datei schreiben würde.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Site files, one or more.</source>
        <translation>Eine oder mehrere Anlagendateien.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 is a valid site file.</source>
        <translation>%1 ist eine gültige Anlagendatei.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: %2, %3</source>
        <extracomment>%1 is the site file, %2 its Kest model, %3 its controller configuration.</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Site: %1</source>
        <translation>Anlage: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frames: %1, fingerprint %2</source>
        <translation>Datenpakete: %1, Fingerabdruck %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Prints the 22 frames a send of the site file writes, byte for byte, without a port.</source>
        <translation>Gibt die 22 Datenpakete, die ein Senden der Anlagendatei schreibt, Byte für Byte aus, ohne Anschluss.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>hex: one frame a line (the default); binary: the bytes as a send writes them.</source>
        <translation>hex: ein Datenpaket pro Zeile (Standard); binary: die Bytes, wie ein Senden sie schreibt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--format is hex or binary, not &apos;%1&apos;</source>
        <translation>--format ist hex oder binary, nicht „%1“</translation>
    </message>
    <message>
        <location filename="../../fleet/SiteReading.cpp" line="+29"/>
        <source>The file holds no site.</source>
        <translation>Die Datei enthält keine Anlage.</translation>
    </message>
</context>
</TS>
