<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>DisplayCheck</name>
    <message>
        <location filename="../../ui/DisplayCheck.cpp" line="+59"/>
        <source>X server: DISPLAY is not set</source>
        <translation>server X: DISPLAY non è impostato</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>X server: none answers at DISPLAY=%1</source>
        <translation>server X: nessuno risponde a DISPLAY=%1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Wayland: XDG_RUNTIME_DIR is not set</source>
        <translation>Wayland: XDG_RUNTIME_DIR non è impostato</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wayland: the socket path %1 is too long</source>
        <translation>Wayland: il percorso del socket %1 è troppo lungo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Wayland: no compositor answers at WAYLAND_DISPLAY=%1</source>
        <translation>Wayland: nessun compositor risponde a WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no Qt platform plugin &quot;%1&quot; is installed</source>
        <translation>nessun plugin di piattaforma Qt «%1» installato</translation>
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
        <translation>Uso: %1
Apre la finestra, con il file d&apos;impianto (.kest) indicato, se ne viene indicato uno.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>KestConfigurationTool: only one site file can be opened</source>
        <translation>KestConfigurationTool: è possibile aprire un solo file d&apos;impianto</translation>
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
        <translation>KestConfigurationTool: nessun display grafico trovato (%1).
Avviare il programma da una sessione desktop o tramite un server X come Xvfb.</translation>
    </message>
</context>
<context>
    <name>kest::BuildingModel</name>
    <message>
        <location filename="../../ui/BuildingModel.cpp" line="+23"/>
        <source>Sent</source>
        <translation>Inviato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checked</source>
        <translation>Verificato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped midway</source>
        <translation>Interrotto a metà</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timed out</source>
        <translation>Tempo scaduto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not started</source>
        <translation>Non avviato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bad site file</source>
        <translation>File d&apos;impianto non valido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port in use</source>
        <translation>Porta in uso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No device</source>
        <translation>Nessun dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No permission</source>
        <translation>Nessuna autorizzazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port not usable</source>
        <translation>Porta non utilizzabile</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Not sent yet</source>
        <translation>Non ancora inviato</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: %2 of %3 frames.</source>
        <extracomment>%1 is the outcome (&quot;Sent&quot;), %2 of %3 the frames the Kest received.</extracomment>
        <translation>%1: %2 di %3 trame.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 of %3 frames. %4</source>
        <extracomment>%1 is the outcome (&quot;Stopped midway&quot;), %2 of %3 the frames the Kest received, %4 the cause as the fleet&apos;s report gives it.</extracomment>
        <translation>%1: %2 di %3 trame. %4</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sending: %1 of %2 frames</source>
        <extracomment>%1 of %2: the frames written so far.</extracomment>
        <translation>Invio: %1 di %2 trame</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1 (fingerprint %2), unsaved changes</source>
        <translation>%1 (impronta %2), modifiche non salvate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (fingerprint %2)</source>
        <translation>%1 (impronta %2)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Site File</source>
        <translation>File d&apos;impianto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>kest::BuildingWindow</name>
    <message>
        <location filename="../../ui/BuildingWindow.cpp" line="+76"/>
        <source>Kests of the building</source>
        <translation>Kest dell&apos;edificio</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Send to &amp;All...</source>
        <translation>Invia a &amp;tutti...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send to &amp;Selected...</source>
        <translation>Invia ai &amp;selezionati...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Retry Failed...</source>
        <translation>&amp;Riprova i non riusciti...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel Sends</source>
        <translation>&amp;Annulla invii</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Re&amp;port...</source>
        <translation>Salva il ra&amp;pporto...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export Routing Sheets...</source>
        <translation>&amp;Esporta schede di assegnazione...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;lose</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 cannot be opened as a building.</source>
        <translation>%1 non può essere aperto come edificio.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Inventory: %1</source>
        <translation>Inventario: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 - Building - Kest Configuration Tool</source>
        <extracomment>%1 is the inventory&apos;s file name.</extracomment>
        <translation>%1 - Edificio - Kest Configuration Tool</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (closes when the sends are done)</source>
        <extracomment>%1 is the window&apos;s title.</extracomment>
        <translation>%1 (si chiude al termine degli invii)</translation>
    </message>
    <message numerus="yes">
        <location line="+69"/>
        <source>Send its site file to each of %n Kest(s)?</source>
        <translation>
            <numerusform>Inviare il suo file d&apos;impianto al %n Kest?</numerusform>
            <numerusform>Inviare a ciascuno dei %n Kest il suo file d&apos;impianto?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ports: %1</source>
        <extracomment>%1 lists the ports, separated by commas.</extracomment>
        <translation>Porte: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot send: %1, which sends to each Kest, is not there. Install the command line with the window.</source>
        <translation>Impossibile inviare: manca %1, che invia a ogni Kest. Installare la riga di comando insieme alla finestra.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nothing was sent: %1 is no longer a building that can be sent.</source>
        <translation>Non è stato inviato nulla: %1 non è più un edificio che si possa inviare.</translation>
    </message>
    <message numerus="yes">
        <location line="+55"/>
        <source>Sent to all %n Kest(s).</source>
        <extracomment>%1 is how many were sent, %n how many Kests the send had.</extracomment>
        <translation>
            <numerusform>Inviato al %n Kest.</numerusform>
            <numerusform>Inviato a tutti i %n Kest.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 of %n Kest(s) sent; the others say why in their row.</source>
        <translation>
            <numerusform>%1 di %n Kest inviato; gli altri indicano il motivo nella loro riga.</numerusform>
            <numerusform>%1 di %n Kest inviati; gli altri indicano il motivo nella loro riga.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Not sent: the sends were cancelled before this Kest&apos;s turn.</source>
        <translation>Non inviato: gli invii sono stati annullati prima del turno di questo Kest.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Save Report</source>
        <translation>Salva il rapporto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reports (*.json)</source>
        <translation>Rapporti (*.json)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Could not write the report %1: %2</source>
        <translation>Impossibile scrivere il rapporto %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export Routing Sheets</source>
        <translation>Esporta schede di assegnazione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Could not write the routing sheets %1: %2</source>
        <translation>Impossibile scrivere le schede di assegnazione %1: %2</translation>
    </message>
</context>
<context>
    <name>kest::BusyLook</name>
    <message>
        <location filename="../../ui/BusyLook.cpp" line="+33"/>
        <source>%1 (closes when the send is done)</source>
        <translation>%1 (si chiude al termine dell&apos;invio)</translation>
    </message>
</context>
<context>
    <name>kest::CKestConfigurationToolDlg</name>
    <message>
        <location filename="../../ui/WindowMenu.cpp" line="+53"/>
        <source>Open &amp;Building...</source>
        <translation>Apri edi&amp;ficio...</translation>
    </message>
    <message>
        <location filename="../../ui/WindowBuilding.cpp" line="+25"/>
        <source>Open Building</source>
        <translation>Apri edificio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inventories (*.csv)</source>
        <translation>Inventari (*.csv)</translation>
    </message>
    <message>
        <location filename="../../ui/WindowMenu.cpp" line="-27"/>
        <source>&amp;About KestConfigurationTool...</source>
        <translation>&amp;Informazioni su KestConfigurationTool...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Export Routing Sheet...</source>
        <translation>&amp;Esporta scheda di assegnazione...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Site &amp;Details…</source>
        <translation>&amp;Dettagli dell&apos;impianto…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Close</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Serial Se&amp;rver...</source>
        <translation>&amp;Server seriale...</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Port</source>
        <translation>&amp;Porta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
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
        <translation>nessun dispositivo</translation>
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
        <translation>Invia alla porta %1 del server seriale; selezionare una porta COM per inviare lì.</translation>
    </message>
    <message>
        <location filename="../../ui/CKestConfigurationToolDlg.cpp" line="+303"/>
        <source>Send progress</source>
        <translation>Avanzamento dell&apos;invio</translation>
    </message>
    <message>
        <location filename="../../ui/WindowSend.cpp" line="+41"/>
        <source>Connecting to %1:%2…</source>
        <translation>Connessione a %1:%2…</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Not sent: the connection to %1 was cancelled.</source>
        <translation>Non inviato: la connessione a %1 è stata annullata.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not sent: %1</source>
        <translation>Non inviato: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sent to %1 at %2: %3 of %4 frames.</source>
        <translation>Inviato a %1 alle %2: %3 di %4 trame.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>kest::RoutingSheet</name>
    <message>
        <location filename="../../sheet/RoutingSheet.cpp" line="+37"/>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Routing</source>
        <translation>Assegnazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (fixed)</source>
        <translation>%1 (fisso)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>(no site name)</source>
        <translation>(impianto senza nome)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kest:</source>
        <translation>Kest:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kest routing sheet: %1</source>
        <translation>Scheda di assegnazione Kest: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kest Model:</source>
        <translation>Modello Kest:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller Configuration:</source>
        <translation>Configurazione dei controller:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frames fingerprint:</source>
        <translation>Impronta delle trame:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Site file:</source>
        <translation>File d&apos;impianto:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(not saved)</source>
        <translation>(non salvato)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Written by:</source>
        <translation>Creato con:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sources</source>
        <translation>Sorgenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outputs</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(fixed): set by the Kest model and the controller configuration; the window shows these rows greyed.</source>
        <translation>(fisso): determinato dal modello Kest e dalla configurazione dei controller; la finestra mostra queste righe in grigio.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The PDF could not be started.</source>
        <translation>Impossibile creare il PDF.</translation>
    </message>
</context>
<context>
    <name>kest::SerialServerDialog</name>
    <message>
        <location filename="../../ui/SerialServerDialog.cpp" line="+28"/>
        <source>Serial Server</source>
        <translation>Server seriale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sends to a serial server on the network, the Kest wired to one of its ports. Picking a COM port sends there again.</source>
        <translation>Invia a un server seriale in rete, con il Kest collegato a una delle sue porte. Selezionando una porta COM si torna a inviare lì.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The tool sets the port up (RFC 2217)</source>
        <translation>Lo strumento configura la porta (RFC 2217)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The port is set up on the server (raw TCP)</source>
        <translation>La porta è configurata sul server (TCP grezzo)</translation>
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
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Its name or address, for example 192.168.1.20 or ser2net.local.</source>
        <translation>Il nome o l&apos;indirizzo, ad esempio 192.168.1.20 o ser2net.local.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Port:</source>
        <translation>&amp;Porta:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The TCP port of the Kest&apos;s line, for example 7001.</source>
        <translation>La porta TCP della linea del Kest, ad esempio 7001.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Give the serial server&apos;s host, for example 192.168.1.20.</source>
        <translation>Indicare l&apos;host del server seriale, ad esempio 192.168.1.20.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the host alone, without a kind or a path, for example 192.168.1.20.</source>
        <translation>Indicare solo l&apos;host, senza tipo né percorso, ad esempio 192.168.1.20.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Give the port number of the Kest&apos;s line on the server, for example 7001.</source>
        <translation>Indicare il numero di porta della linea del Kest sul server, ad esempio 7001.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is no port number: a port number is 1 to 65535.</source>
        <translation>%1 non è un numero di porta: un numero di porta va da 1 a 65535.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Not a serial server&apos;s port: %1.</source>
        <translation>Non è una porta di server seriale: %1.</translation>
    </message>
</context>
<context>
    <name>kest::SiteDetailsDialog</name>
    <message>
        <location filename="../../ui/SiteDetailsDialog.cpp" line="+40"/>
        <source>Site Details</source>
        <translation>Dettagli dell&apos;impianto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Site &amp;name:</source>
        <translation>&amp;Nome dell&apos;impianto:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sources</source>
        <translation>Sorgenti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source %1:</source>
        <translation>Sorgente %1:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kest Outputs</source>
        <translation>Uscite del Kest</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kest Output %1:</source>
        <translation>Uscita Kest %1:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zones</source>
        <translation>Zone</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Controller %1, Zone %2:</source>
        <translation>Controller %1, zona %2:</translation>
    </message>
</context>
<context>
    <name>kest::SiteFileCommands</name>
    <message>
        <location filename="../../ui/SiteFileCommands.cpp" line="+101"/>
        <source>Open Site File</source>
        <translation>Apri file d&apos;impianto</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+52"/>
        <source>Kest site files (*.kest)</source>
        <translation>File d&apos;impianto Kest (*.kest)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save Site File</source>
        <translation>Salva file d&apos;impianto</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Could not save %1: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export Routing Sheet</source>
        <translation>Esporta scheda di assegnazione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, with changes that are not saved</source>
        <translation>%1, con modifiche non salvate</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not write the routing sheet %1: %2</source>
        <translation>Impossibile scrivere la scheda di assegnazione %1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1 contiene modifiche non salvate. Salvarle?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The site has changes that are neither saved nor sent. Save them?</source>
        <translation>L&apos;impianto contiene modifiche non salvate né inviate. Salvarle?</translation>
    </message>
</context>
<context>
    <name>kest::layout</name>
    <message>
        <location filename="../DialogLayout.h" line="+41"/>
        <source>Com Port</source>
        <translation>Porta COM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Model:</source>
        <translation>Modello Kest:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller Configuration:</source>
        <translation>Configurazione dei controller:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller:</source>
        <translation>Controller:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zone:</source>
        <translation>Zona:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kest Configuration Tool Version 2.00.00</source>
        <translation>Kest Configuration Tool versione 2.00.00</translation>
    </message>
    <message>
        <location filename="../DialogLayouts.cpp" line="+13"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send Confiuration to Kest</source>
        <translation>Invia configurazione al Kest</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Configuration Settings</source>
        <translation>Impostazioni di configurazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Communication Setting</source>
        <translation>Impostazione di comunicazione</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Kest Output 1:</source>
        <translation>Uscita Kest 1:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 2:</source>
        <translation>Uscita Kest 2:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 3:</source>
        <translation>Uscita Kest 3:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 4:</source>
        <translation>Uscita Kest 4:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 5:</source>
        <translation>Uscita Kest 5:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 6:</source>
        <translation>Uscita Kest 6:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 7:</source>
        <translation>Uscita Kest 7:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 8:</source>
        <translation>Uscita Kest 8:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source 1:</source>
        <translation>Sorgente 1:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Input:</source>
        <translation>Ingresso Kest:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 2:</source>
        <translation>Sorgente 2:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 3:</source>
        <translation>Sorgente 3:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 4:</source>
        <translation>Sorgente 4:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 5:</source>
        <translation>Sorgente 5:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 6:</source>
        <translation>Sorgente 6:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 7:</source>
        <translation>Sorgente 7:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 8:</source>
        <translation>Sorgente 8:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>NOTE: Connect to Kest&apos;s Rear serial or USB port

This configuration tool requires Kest firmware 2.00.00 or greater.</source>
        <translation>NOTA: collegarsi alla porta seriale o USB posteriore del Kest

Questo strumento di configurazione richiede il firmware Kest 2.00.00 o successivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source 9:</source>
        <translation>Sorgente 9:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source 10:</source>
        <translation>Sorgente 10:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source 11:</source>
        <translation>Sorgente 11:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source 12:</source>
        <translation>Sorgente 12:</translation>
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
        <translation>Informazioni su Kest Configuration Tool</translation>
    </message>
</context>
</TS>
