<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>kest-config</name>
    <message>
        <location filename="../../cli/MonitorCommand.cpp" line="+199"/>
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
            <numerusform>%1 von %n verlangten Konfiguration eingetroffen</numerusform>
            <numerusform>%1 von %n verlangten Konfigurationen eingetroffen</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../cli/CommandParser.cpp" line="+106"/>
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
        <translation>%1 braucht einen Wert: %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 takes no value, not &apos;%2&apos;</source>
        <translation>%1 nimmt keinen Wert an, auch nicht „%2“</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Usage: %1 %2</source>
        <translation>Aufruf: %1 %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>A site file.</source>
        <translation>Eine Anlagendatei.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no site file given</source>
        <translation>keine Anlagendatei angegeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>one site file at a time</source>
        <translation>nur eine Anlagendatei auf einmal</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <location filename="../../cli/ExitCodes.h" line="+29"/>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>usage: an unknown command or option, a missing or bad argument</source>
        <translation>Aufruf: ein unbekannter Befehl oder eine unbekannte Option, ein fehlendes oder ungültiges Argument</translation>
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
        <translation>das Senden brach mittendrin ab oder wurde durch ein Signal beendet; der Bericht nennt, wie viele Datenpakete der Kest erhalten hat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the monitor saw a bad frame or an incomplete sequence</source>
        <translation>der Monitor hat ein fehlerhaftes Datenpaket oder eine unvollständige Folge gesehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the monitor ended, by its timeout or a signal, before it saw the configurations --sequences asked for</source>
        <translation>der Monitor endete durch seine Zeitgrenze oder ein Signal, bevor er die mit --sequences verlangten Konfigurationen gesehen hatte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>anything else</source>
        <translation>alles andere</translation>
    </message>
    <message numerus="yes">
        <location filename="../../cli/FleetTable.cpp" line="+51"/>
        <source>%1 of %n target(s) succeeded.</source>
        <extracomment>%1 is how many succeeded, %n how many targets the run had.</extracomment>
        <translation>
            <numerusform>%1 von %n Ziel erfolgreich.</numerusform>
            <numerusform>%1 von %n Zielen erfolgreich.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../cli/main.cpp" line="+79"/>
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
        <source>%1 as the window numbers them, a device path, or a serial server&apos;s port: %2.</source>
        <extracomment>%1 is &quot;COM1 … COM12&quot;, %2 the forms of a serial server&apos;s port.</extracomment>
        <translation>%1 mit den Nummern des Fensters, ein Gerätepfad oder der Anschluss eines seriellen Geräteservers: %2.</translation>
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
        <location filename="../../cli/SendCommand.cpp" line="+34"/>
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
        <location line="+1"/>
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
        <location line="+2"/>
        <source>Stopped by %1.</source>
        <translation>Durch %1 beendet.</translation>
    </message>
    <message>
        <location line="+11"/>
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
        <translation>--timeout erwartet eine Anzahl Sekunden über 0, höchstens 3600</translation>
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
</context>
</TS>
