<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
            <numerusform>%n trama, %1 errate</numerusform>
            <numerusform>%n trame, %1 errate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n whole configuration(s), %1 incomplete</source>
        <translation>
            <numerusform>%n configurazione completa, %1 incomplete</numerusform>
            <numerusform>%n configurazioni complete, %1 incomplete</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1 of the %n configuration(s) asked for arrived</source>
        <translation>
            <numerusform>configurazioni arrivate: %1 su %n richiesta</numerusform>
            <numerusform>configurazioni arrivate: %1 su %n richieste</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../cli/CommandParser.cpp" line="+106"/>
        <source>Show this command&apos;s help.</source>
        <translation>Mostrare la guida di questo comando.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Usage: %1 %2
%3</source>
        <extracomment>%1 is the program, %2 the command&apos;s synopsis, %3 its options as Qt lists them.</extracomment>
        <translation>Uso: %1 %2
%3</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unknown option &apos;%1&apos;; did you mean &apos;--%2&apos;?</source>
        <translation>opzione sconosciuta «%1»; si intendeva «--%2»?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 needs a value: %1 %2</source>
        <translation>%1 richiede un valore: %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 takes no value, not &apos;%2&apos;</source>
        <translation>%1 non accetta valori, nemmeno «%2»</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Usage: %1 %2</source>
        <translation>Uso: %1 %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>A site file.</source>
        <translation>Un file d&apos;impianto.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no site file given</source>
        <translation>nessun file d&apos;impianto indicato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>one site file at a time</source>
        <translation>un solo file d&apos;impianto alla volta</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento non previsto «%1»</translation>
    </message>
    <message>
        <location filename="../../cli/ExitCodes.h" line="+29"/>
        <source>done</source>
        <translation>completato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>usage: an unknown command or option, a missing or bad argument</source>
        <translation>uso: un comando o un&apos;opzione sconosciuti, un argomento mancante o non valido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a site file or the inventory is unreadable or invalid</source>
        <translation>un file d&apos;impianto o l&apos;inventario è illeggibile o non valido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the port is not usable: no such port, no device, no permission, or held by another program</source>
        <translation>la porta non è utilizzabile: porta inesistente, nessun dispositivo, nessun permesso o occupata da un altro programma</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the send stopped midway, or was stopped by a signal; the report says how many frames the Kest received</source>
        <translation>l&apos;invio si è interrotto a metà o è stato fermato da un segnale; il rapporto indica quante trame ha ricevuto il Kest</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the monitor saw a bad frame or an incomplete sequence</source>
        <translation>il monitor ha rilevato una trama errata o una sequenza incompleta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the monitor ended, by its timeout or a signal, before it saw the configurations --sequences asked for</source>
        <translation>il monitor è terminato, per il suo tempo limite o per un segnale, prima di rilevare le configurazioni richieste con --sequences</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>anything else</source>
        <translation>qualsiasi altro caso</translation>
    </message>
    <message numerus="yes">
        <location filename="../../cli/FleetTable.cpp" line="+51"/>
        <source>%1 of %n target(s) succeeded.</source>
        <extracomment>%1 is how many succeeded, %n how many targets the run had.</extracomment>
        <translation>
            <numerusform>%1 destinazione su %n riuscita.</numerusform>
            <numerusform>%1 destinazioni su %n riuscite.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../cli/main.cpp" line="+79"/>
        <source>%1: unknown command &apos;%2&apos;; %1 --help lists the commands.</source>
        <extracomment>%1 is the program, %2 what was typed.</extracomment>
        <translation>%1: comando sconosciuto «%2»; %1 --help elenca i comandi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: unknown command &apos;%2&apos;; did you mean &apos;%3&apos;? %1 --help lists the commands.</source>
        <extracomment>%1 is the program, %2 what was typed, %3 the command meant.</extracomment>
        <translation>%1: comando sconosciuto «%2»; si intendeva «%3»? %1 --help elenca i comandi.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Usage: %1 COMMAND [options]</source>
        <extracomment>%1 is the program; COMMAND is what a user types, as the commands list writes it.</extracomment>
        <translation>Uso: %1 COMMAND [opzioni]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sends a Kest site file&apos;s routing configuration, checks site files, and shows what a serial line carries.</source>
        <translation>Invia la configurazione di un file d&apos;impianto Kest, verifica i file d&apos;impianto e mostra ciò che transita su una linea seriale.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Commands:</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 help COMMAND or %1 COMMAND --help describes a command&apos;s options.</source>
        <translation>%1 help COMMAND o %1 COMMAND --help descrive le opzioni di un comando.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit status:</source>
        <translation>Codice di uscita:</translation>
    </message>
    <message>
        <location filename="../../cli/PortChoice.cpp" line="+48"/>
        <source>%1 is not one of the tool&apos;s ports, %2</source>
        <extracomment>%1 is what was typed, %2 the ports, &quot;COM1 … COM12&quot;.</extracomment>
        <translation>%1 non è una delle porte del programma (%2)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no port given</source>
        <translation>nessuna porta indicata</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 as the window numbers them, a device path, or a serial server&apos;s port: %2.</source>
        <extracomment>%1 is &quot;COM1 … COM12&quot;, %2 the forms of a serial server&apos;s port.</extracomment>
        <translation>%1 numerate come nella finestra, un percorso di dispositivo o la porta di un server seriale: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>serial server %1</source>
        <extracomment>%1 is the serial server&apos;s host and port.</extracomment>
        <translation>server seriale %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>none reported</source>
        <translation>nessuno segnalato</translation>
    </message>
    <message>
        <location filename="../../cli/SendCommand.cpp" line="+34"/>
        <source>Port: %1</source>
        <translation>Porta: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adapter: %1</source>
        <translation>Adattatore: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1, fingerprint %2</source>
        <translation>File: %1, impronta %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frames written: %1 of %2, and frame %3 may have arrived</source>
        <translation>Trame scritte: %1 di %2, e la trama %3 potrebbe essere arrivata</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Frames written: %1 of %2</source>
        <translation>Trame scritte: %1 di %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bytes: %1</source>
        <translation>Byte: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time: %1 s</source>
        <translation>Tempo: %1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result: %1</source>
        <translation>Risultato: %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>dry run: the port is not usable</source>
        <translation>prova senza invio: la porta non è utilizzabile</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Stopped by %1 before the first frame: nothing was sent.</source>
        <translation>Interrotto da %1 prima della prima trama: non è stato inviato nulla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped by %1.</source>
        <translation>Interrotto da %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>stopped by %1</source>
        <translation>interrotto da %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+13"/>
        <source>not sent</source>
        <translation>non inviato</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>written to the server; a raw TCP server confirms nothing</source>
        <translation>scritto sul server; un server TCP semplice non conferma nulla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sent</source>
        <translation>inviato</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>stopped midway</source>
        <translation>interrotto a metà</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Sends the site file&apos;s configuration as the window&apos;s send button does: 22 frames, the port opened before and closed after each one; a serial server&apos;s connection is held for the whole send.</source>
        <translation>Invia la configurazione del file d&apos;impianto come il pulsante di invio della finestra: 22 trame, con la porta aperta prima di ognuna e chiusa dopo; la connessione a un server seriale resta aperta per tutto l&apos;invio.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Find the port and check that it is free, or connect to the serial server and set its port up; write nothing.</source>
        <translation>Trovare la porta e verificare che sia libera, oppure connettersi al server seriale e impostarne la porta; non scrivere nulla.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>How long finding a serial server, connecting and setting its port up may take each, in seconds (default %1).</source>
        <translation>Tempo massimo, in secondi, per ciascuna fase: trovare un server seriale, connettersi e impostarne la porta (predefinito: %1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print the report as JSON.</source>
        <translation>Mostrare il rapporto in formato JSON.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no --port given</source>
        <translation>nessun --port indicato</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--timeout takes a number of seconds above 0, up to 3600</source>
        <translation>--timeout accetta un numero di secondi maggiore di 0, fino a 3600</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>dry run: the port is free, nothing was written</source>
        <translation>prova senza invio: la porta è libera, non è stato scritto nulla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>dry run: the server set its port up, nothing was written</source>
        <translation>prova senza invio: il server ha impostato la sua porta, non è stato scritto nulla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dry run: the server took the connection, nothing was written</source>
        <translation>prova senza invio: il server ha accettato la connessione, non è stato scritto nulla</translation>
    </message>
</context>
</TS>
