<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DisplayCheck</name>
    <message>
        <location filename="../../ui/DisplayCheck.cpp" line="+59"/>
        <source>X server: DISPLAY is not set</source>
        <translation>X-Server: DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>X server: none answers at DISPLAY=%1</source>
        <translation>X-Server: unter DISPLAY=%1 antwortet keiner</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Wayland: XDG_RUNTIME_DIR is not set</source>
        <translation>Wayland: XDG_RUNTIME_DIR ist nicht gesetzt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wayland: the socket path %1 is too long</source>
        <translation>Wayland: der Socket-Pfad %1 ist zu lang</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Wayland: no compositor answers at WAYLAND_DISPLAY=%1</source>
        <translation>Wayland: unter WAYLAND_DISPLAY=%1 antwortet kein Compositor</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no Qt platform plugin &quot;%1&quot; is installed</source>
        <translation>kein Qt-Plattform-Plugin „%1“ installiert</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>KestConfigurationTool</name>
    <message>
        <location filename="../../ui/main.cpp" line="+47"/>
        <source>Usage: %1
Opens the window, with the site file (.kest) open if one is given.</source>
        <extracomment>%1 is the program and its argument as typed, never translated.</extracomment>
        <translation>Aufruf: %1
Öffnet das Fenster, bei Angabe einer Anlagendatei (.kest) mit dieser Datei.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>KestConfigurationTool: only one site file can be opened</source>
        <translation>KestConfigurationTool: Es kann nur eine Anlagendatei geöffnet werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KestConfigurationTool: %1</source>
        <extracomment>%1 is Qt&apos;s own words for what is wrong with the arguments.</extracomment>
        <translation>KestConfigurationTool: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>KestConfigurationTool: no graphical display found (%1).
Start it from a desktop session, or through an X server such as Xvfb.</source>
        <extracomment>%1 is the display system&apos;s own account of what is missing.</extracomment>
        <translation>KestConfigurationTool: Keine grafische Anzeige gefunden (%1).
Starten Sie das Programm aus einer Desktop-Sitzung oder über einen X-Server wie Xvfb.</translation>
    </message>
</context>
<context>
    <name>kest::BuildingModel</name>
    <message>
        <location filename="../../ui/BuildingModel.cpp" line="+23"/>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checked</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped midway</source>
        <translation>Mittendrin abgebrochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timed out</source>
        <translation>Zeit überschritten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not started</source>
        <translation>Nicht begonnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bad site file</source>
        <translation>Ungültige Anlagendatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port in use</source>
        <translation>Anschluss belegt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No device</source>
        <translation>Kein Gerät</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No permission</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port not usable</source>
        <translation>Anschluss nicht nutzbar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Not sent yet</source>
        <translation>Noch nicht gesendet</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: %2 of %3 frames.</source>
        <extracomment>%1 is the outcome (&quot;Sent&quot;), %2 of %3 the frames the Kest received.</extracomment>
        <translation>%1: %2 von %3 Datenpaketen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 of %3 frames. %4</source>
        <extracomment>%1 is the outcome (&quot;Stopped midway&quot;), %2 of %3 the frames the Kest received, %4 the cause as the fleet&apos;s report gives it.</extracomment>
        <translation>%1: %2 von %3 Datenpaketen. %4</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sending: %1 of %2 frames</source>
        <extracomment>%1 of %2: the frames written so far.</extracomment>
        <translation>Senden: %1 von %2 Datenpaketen</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1 (fingerprint %2), unsaved changes</source>
        <translation>%1 (Fingerabdruck %2), ungespeicherte Änderungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (fingerprint %2)</source>
        <translation>%1 (Fingerabdruck %2)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Site File</source>
        <translation>Anlagendatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>kest::BuildingWindow</name>
    <message>
        <location filename="../../ui/BuildingWindow.cpp" line="+76"/>
        <source>Kests of the building</source>
        <translation>Kests des Gebäudes</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Send to &amp;All...</source>
        <translation>An &amp;alle senden...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send to &amp;Selected...</source>
        <translation>An a&amp;usgewählte senden...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Retry Failed...</source>
        <translation>Fehlgeschlagene &amp;wiederholen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel Sends</source>
        <translation>Senden a&amp;bbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Re&amp;port...</source>
        <translation>Be&amp;richt speichern...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export Routing Sheets...</source>
        <translation>Belegungspläne &amp;exportieren...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 cannot be opened as a building.</source>
        <translation>%1 kann nicht als Gebäude geöffnet werden.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Inventory: %1</source>
        <translation>Bestandsliste: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 - Building - Kest Configuration Tool</source>
        <extracomment>%1 is the inventory&apos;s file name.</extracomment>
        <translation>%1 - Gebäude - Kest Configuration Tool</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (closes when the sends are done)</source>
        <extracomment>%1 is the window&apos;s title.</extracomment>
        <translation>%1 (schließt nach dem Senden)</translation>
    </message>
    <message numerus="yes">
        <location line="+69"/>
        <source>Send its site file to each of %n Kest(s)?</source>
        <translation>
            <numerusform>Dem %n Kest seine Anlagendatei senden?</numerusform>
            <numerusform>Jedem der %n Kests seine Anlagendatei senden?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ports: %1</source>
        <extracomment>%1 lists the ports, separated by commas.</extracomment>
        <translation>Anschlüsse: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot send: %1, which sends to each Kest, is not there. Install the command line with the window.</source>
        <translation>Senden nicht möglich: %1, das an jeden Kest sendet, fehlt. Installieren Sie die Befehlszeile zusammen mit dem Fenster.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nothing was sent: %1 is no longer a building that can be sent.</source>
        <translation>Es wurde nichts gesendet: %1 ist kein Gebäude mehr, das sich senden lässt.</translation>
    </message>
    <message numerus="yes">
        <location line="+55"/>
        <source>Sent to all %n Kest(s).</source>
        <extracomment>%1 is how many were sent, %n how many Kests the send had.</extracomment>
        <translation>
            <numerusform>An den %n Kest gesendet.</numerusform>
            <numerusform>An alle %n Kests gesendet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 of %n Kest(s) sent; the others say why in their row.</source>
        <translation>
            <numerusform>%1 von %n Kest gesendet; die anderen nennen den Grund in ihrer Zeile.</numerusform>
            <numerusform>%1 von %n Kests gesendet; die anderen nennen den Grund in ihrer Zeile.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Not sent: the sends were cancelled before this Kest&apos;s turn.</source>
        <translation>Nicht gesendet: Die Sendungen wurden abgebrochen, bevor dieser Kest an der Reihe war.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reports (*.json)</source>
        <translation>Berichte (*.json)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Could not write the report %1: %2</source>
        <translation>Der Bericht %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export Routing Sheets</source>
        <translation>Belegungspläne exportieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Could not write the routing sheets %1: %2</source>
        <translation>Die Belegungspläne %1 konnten nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>kest::BusyLook</name>
    <message>
        <location filename="../../ui/BusyLook.cpp" line="+33"/>
        <source>%1 (closes when the send is done)</source>
        <translation>%1 (schließt nach dem Senden)</translation>
    </message>
</context>
<context>
    <name>kest::CKestConfigurationToolDlg</name>
    <message>
        <location filename="../../ui/WindowMenu.cpp" line="+53"/>
        <source>Open &amp;Building...</source>
        <translation>&amp;Gebäude öffnen...</translation>
    </message>
    <message>
        <location filename="../../ui/WindowBuilding.cpp" line="+25"/>
        <source>Open Building</source>
        <translation>Gebäude öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inventories (*.csv)</source>
        <translation>Bestandslisten (*.csv)</translation>
    </message>
    <message>
        <location filename="../../ui/WindowMenu.cpp" line="-27"/>
        <source>&amp;About KestConfigurationTool...</source>
        <translation>&amp;Über KestConfigurationTool...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Export Routing Sheet...</source>
        <translation>Belegungsplan &amp;exportieren...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Site &amp;Details…</source>
        <translation>Anlagen&amp;details…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Serial Se&amp;rver...</source>
        <translation>Serieller &amp;Geräteserver...</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Port</source>
        <translation>&amp;Anschluss</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../../ui/BuildingWindow.cpp" line="-309"/>
        <location filename="../../ui/WindowPorts.cpp" line="+34"/>
        <location line="+115"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location filename="../../ui/WindowPorts.cpp" line="-105"/>
        <source>no device</source>
        <translation>kein Gerät</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+25"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Sends to the serial server&apos;s port %1; pick a COM port to send there instead.</source>
        <translation>Sendet an den Anschluss %1 des seriellen Geräteservers; wählen Sie einen COM-Anschluss, um stattdessen dorthin zu senden.</translation>
    </message>
    <message>
        <location filename="../../ui/CKestConfigurationToolDlg.cpp" line="+303"/>
        <source>Send progress</source>
        <translation>Sendefortschritt</translation>
    </message>
    <message>
        <location filename="../../ui/WindowSend.cpp" line="+41"/>
        <source>Connecting to %1:%2…</source>
        <translation>Verbindung mit %1:%2 wird hergestellt…</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Not sent: the connection to %1 was cancelled.</source>
        <translation>Nicht gesendet: Die Verbindung zu %1 wurde abgebrochen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not sent: %1</source>
        <translation>Nicht gesendet: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sent to %1 at %2: %3 of %4 frames.</source>
        <translation>Um %2 an %1 gesendet: %3 von %4 Datenpaketen.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>kest::RoutingSheet</name>
    <message>
        <location filename="../../sheet/RoutingSheet.cpp" line="+37"/>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Routing</source>
        <translation>Zuordnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (fixed)</source>
        <translation>%1 (fest)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>(no site name)</source>
        <translation>(kein Anlagenname)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kest:</source>
        <translation>Kest:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kest routing sheet: %1</source>
        <translation>Kest-Belegungsplan: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kest Model:</source>
        <translation>Kest-Modell:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller Configuration:</source>
        <translation>Controller-Konfiguration:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frames fingerprint:</source>
        <translation>Fingerabdruck der Datenpakete:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Site file:</source>
        <translation>Anlagendatei:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(not saved)</source>
        <translation>(nicht gespeichert)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Written by:</source>
        <translation>Erstellt mit:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sources</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(fixed): set by the Kest model and the controller configuration; the window shows these rows greyed.</source>
        <translation>(fest): durch das Kest-Modell und die Controller-Konfiguration vorgegeben; das Fenster zeigt diese Zeilen grau.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The PDF could not be started.</source>
        <translation>Das PDF konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>kest::SerialServerDialog</name>
    <message>
        <location filename="../../ui/SerialServerDialog.cpp" line="+28"/>
        <source>Serial Server</source>
        <translation>Serieller Geräteserver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sends to a serial server on the network, the Kest wired to one of its ports. Picking a COM port sends there again.</source>
        <translation>Sendet an einen seriellen Geräteserver im Netzwerk, an dessen Anschluss der Kest angeschlossen ist. Wenn Sie wieder einen COM-Anschluss wählen, wird dorthin gesendet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The tool sets the port up (RFC 2217)</source>
        <translation>Das Programm richtet den Anschluss ein (RFC 2217)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The port is set up on the server (raw TCP)</source>
        <translation>Der Anschluss ist auf dem Server eingerichtet (reines TCP)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>192.168.1.20</source>
        <translation>192.168.1.20</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>7001</source>
        <translation>7001</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Its name or address, for example 192.168.1.20 or ser2net.local.</source>
        <translation>Sein Name oder seine Adresse, zum Beispiel 192.168.1.20 oder ser2net.local.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The TCP port of the Kest&apos;s line, for example 7001.</source>
        <translation>Der TCP-Port der Kest-Leitung, zum Beispiel 7001.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Give the serial server&apos;s host, for example 192.168.1.20.</source>
        <translation>Geben Sie den Host des seriellen Geräteservers an, zum Beispiel 192.168.1.20.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the host alone, without a kind or a path, for example 192.168.1.20.</source>
        <translation>Geben Sie nur den Host an, ohne Art und ohne Pfad, zum Beispiel 192.168.1.20.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Give the port number of the Kest&apos;s line on the server, for example 7001.</source>
        <translation>Geben Sie die Portnummer der Kest-Leitung auf dem Server an, zum Beispiel 7001.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is no port number: a port number is 1 to 65535.</source>
        <translation>%1 ist keine Portnummer: Eine Portnummer liegt zwischen 1 und 65535.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Not a serial server&apos;s port: %1.</source>
        <translation>Kein Anschluss eines seriellen Geräteservers: %1.</translation>
    </message>
</context>
<context>
    <name>kest::SiteDetailsDialog</name>
    <message>
        <location filename="../../ui/SiteDetailsDialog.cpp" line="+40"/>
        <source>Site Details</source>
        <translation>Anlagendetails</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Site &amp;name:</source>
        <translation>&amp;Name der Anlage:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sources</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source %1:</source>
        <translation>Quelle %1:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kest Outputs</source>
        <translation>Kest-Ausgänge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kest Output %1:</source>
        <translation>Kest-Ausgang %1:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zones</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Controller %1, Zone %2:</source>
        <translation>Controller %1, Zone %2:</translation>
    </message>
</context>
<context>
    <name>kest::SiteFileCommands</name>
    <message>
        <location filename="../../ui/SiteFileCommands.cpp" line="+101"/>
        <source>Open Site File</source>
        <translation>Anlagendatei öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+52"/>
        <source>Kest site files (*.kest)</source>
        <translation>Kest-Anlagendateien (*.kest)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save Site File</source>
        <translation>Anlagendatei speichern</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export Routing Sheet</source>
        <translation>Belegungsplan exportieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, with changes that are not saved</source>
        <translation>%1, mit nicht gespeicherten Änderungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not write the routing sheet %1: %2</source>
        <translation>Der Belegungsplan %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1 enthält nicht gespeicherte Änderungen. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The site has changes that are neither saved nor sent. Save them?</source>
        <translation>Die Anlage enthält Änderungen, die weder gespeichert noch gesendet sind. Möchten Sie sie speichern?</translation>
    </message>
</context>
<context>
    <name>kest::layout</name>
    <message>
        <location filename="../DialogLayout.h" line="+41"/>
        <source>Com Port</source>
        <translation>COM-Anschluss</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Model:</source>
        <translation>Kest-Modell:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller Configuration:</source>
        <translation>Controller-Konfiguration:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller:</source>
        <translation>Controller:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zone:</source>
        <translation>Zone:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kest Configuration Tool Version 2.00.00</source>
        <translation>Kest Configuration Tool Version 2.00.00</translation>
    </message>
    <message>
        <location filename="../DialogLayouts.cpp" line="+13"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send Confiuration to Kest</source>
        <translation>Konfiguration an Kest senden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Configuration Settings</source>
        <translation>Konfigurationseinstellungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Communication Setting</source>
        <translation>Kommunikationseinstellung</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Kest Output 1:</source>
        <translation>Kest-Ausgang 1:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 2:</source>
        <translation>Kest-Ausgang 2:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 3:</source>
        <translation>Kest-Ausgang 3:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 4:</source>
        <translation>Kest-Ausgang 4:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 5:</source>
        <translation>Kest-Ausgang 5:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 6:</source>
        <translation>Kest-Ausgang 6:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 7:</source>
        <translation>Kest-Ausgang 7:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 8:</source>
        <translation>Kest-Ausgang 8:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source 1:</source>
        <translation>Quelle 1:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Input:</source>
        <translation>Kest-Eingang:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 2:</source>
        <translation>Quelle 2:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 3:</source>
        <translation>Quelle 3:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 4:</source>
        <translation>Quelle 4:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 5:</source>
        <translation>Quelle 5:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 6:</source>
        <translation>Quelle 6:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 7:</source>
        <translation>Quelle 7:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 8:</source>
        <translation>Quelle 8:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>NOTE: Connect to Kest&apos;s Rear serial or USB port

This configuration tool requires Kest firmware 2.00.00 or greater.</source>
        <translation>HINWEIS: Mit dem seriellen oder USB-Anschluss auf der Rückseite des Kest verbinden

Dieses Konfigurationsprogramm erfordert die Kest-Firmware 2.00.00 oder neuer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source 9:</source>
        <translation>Quelle 9:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source 10:</source>
        <translation>Quelle 10:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source 11:</source>
        <translation>Quelle 11:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source 12:</source>
        <translation>Quelle 12:</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kest Configuration Tool</source>
        <translation>Kest Configuration Tool</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About Kest Configuration Tool</source>
        <translation>Über Kest Configuration Tool</translation>
    </message>
</context>
</TS>
