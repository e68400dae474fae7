<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>kest-config</name>
    <message>
        <location filename="../../cli/MonitorCommand.cpp" line="+154"/>
        <source>frame %1: %2</source>
        <translation>trama %1: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>frame %1: bad frame: %2: %3</source>
        <translation>trama %1: trama errata: %2: %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>configuration received, fingerprint %1:</source>
        <translation>configurazione ricevuta, impronta %1:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>incomplete configuration: %1</source>
        <translation>configurazione incompleta: %1</translation>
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
            <numerusform>%n trama, errate: %1</numerusform>
            <numerusform>%n trame, errate: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n whole configuration(s), %1 incomplete</source>
        <translation>
            <numerusform>%n configurazione completa, incomplete: %1</numerusform>
            <numerusform>%n configurazioni complete, incomplete: %1</numerusform>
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
        <location line="+54"/>
        <source>either --port or --virtual</source>
        <translation>o --port o --virtual</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--sequences takes a whole number from 1</source>
        <translation>--sequences accetta un numero intero a partire da 1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--timeout takes a number of seconds above 0</source>
        <translation>--timeout accetta un numero di secondi maggiore di 0</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The monitor&apos;s --virtual needs pseudo-terminals, which Windows does not have.</source>
        <translation>L&apos;opzione --virtual del monitor richiede pseudo-terminali, che Windows non ha.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Could not open a pseudo-terminal: %1.</source>
        <translation>Impossibile aprire uno pseudo-terminale: %1.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Reading %1 at 19200 bits per second, 8N1.</source>
        <translation>Lettura di %1 a 19200 bit al secondo, 8N1.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Reads a serial line at 19200 8N1, checks and decodes every frame, and prints the routing of each whole configuration. Ends after N configurations, after S seconds without data, or on Ctrl+C.</source>
        <translation>Legge una linea seriale a 19200 8N1, verifica e decodifica ogni trama e mostra le assegnazioni di ogni configurazione completa. Termina dopo N configurazioni, dopo S secondi senza dati o con Ctrl+C.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open a pseudo-terminal and print its device, to send to, as the first line (Linux and macOS).</source>
        <translation>Aprire uno pseudo-terminale e mostrare nella prima riga il dispositivo a cui inviare (Linux e macOS).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>End once N configurations have ended, whole or not.</source>
        <translation>Terminare non appena si sono concluse N configurazioni, complete o no.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>End after S seconds without data.</source>
        <translation>Terminare dopo S secondi senza dati.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print one JSON object a line: the device of --virtual, each frame and configuration, and a summary last.</source>
        <translation>Mostrare un oggetto JSON per riga: il dispositivo di --virtual, ogni trama e configurazione e un riepilogo alla fine.</translation>
    </message>
    <message>
        <location filename="../../cli/CommandParser.cpp" line="+107"/>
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
        <translation>opzione sconosciuta «%1»; forse si intendeva «--%2»?</translation>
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
        <location filename="../../cli/DiffCommand.cpp" line="+33"/>
        <location filename="../../cli/SheetCommand.cpp" line="+30"/>
        <source>A site file.</source>
        <translation>Un file d&apos;impianto.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../cli/SiteCommands.cpp" line="+183"/>
        <location line="+83"/>
        <source>no site file given</source>
        <translation>nessun file d&apos;impianto indicato</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../cli/SiteCommands.cpp" line="+1"/>
        <source>one site file at a time</source>
        <translation>un solo file d&apos;impianto alla volta</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../../cli/PortsCommand.cpp" line="+47"/>
        <location filename="../../cli/SiteCommands.cpp" line="-156"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento non previsto «%1»</translation>
    </message>
    <message>
        <location filename="../../fleet/ExitCodes.h" line="+29"/>
        <source>done</source>
        <translation>completato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>usage: an unknown command or option, a missing or bad argument</source>
        <translation>errore di utilizzo: un comando o un&apos;opzione sconosciuti, un argomento mancante o non valido</translation>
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
        <translation>il monitor è terminato, per il suo tempo limite o per un segnale, prima di ricevere le configurazioni richieste con --sequences</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>anything else</source>
        <translation>qualsiasi altro caso</translation>
    </message>
    <message>
        <location filename="../../cli/FleetTable.cpp" line="+23"/>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frames</source>
        <translation>Trame</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%1 of %n target(s) succeeded.</source>
        <extracomment>%1 is how many succeeded, %n how many targets the run had.</extracomment>
        <translation>
            <numerusform>%1 su %n destinazione riuscita.</numerusform>
            <numerusform>%1 su %n destinazioni riuscite.</numerusform>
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
        <translation>[%1/%2] %3: verifica di %4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[%1/%2] %3: sending %4</source>
        <translation>[%1/%2] %3: invio di %4</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>[%1/%2] %3: %4, %5 of %6 frames: %7</source>
        <extracomment>%4 is the result word, %5 of %6 the frames written, %7 what went wrong.</extracomment>
        <translation>[%1/%2] %3: %4, %5 su %6 trame: %7</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>[%1/%2] %3: %4, %5 of %6 frames</source>
        <extracomment>%4 is the result word, %5 of %6 the frames written.</extracomment>
        <translation>[%1/%2] %3: %4, %5 su %6 trame</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>waiting</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <location filename="../../cli/main.cpp" line="+81"/>
        <source>%1: unknown command &apos;%2&apos;; %1 --help lists the commands.</source>
        <extracomment>%1 is the program, %2 what was typed.</extracomment>
        <translation>%1: comando sconosciuto «%2»; %1 --help elenca i comandi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: unknown command &apos;%2&apos;; did you mean &apos;%3&apos;? %1 --help lists the commands.</source>
        <extracomment>%1 is the program, %2 what was typed, %3 the command meant.</extracomment>
        <translation>%1: comando sconosciuto «%2»; forse si intendeva «%3»? %1 --help elenca i comandi.</translation>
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
        <translation>Codici di uscita:</translation>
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
        <source>%1 as the window numbers them, a device path, or a serial server&apos;s port: %2 or %3.</source>
        <extracomment>%1 is &quot;COM1 … COM12&quot;, %2 and %3 the two forms of a serial server&apos;s port.</extracomment>
        <translation>%1 numerate come nella finestra, un percorso di dispositivo o la porta di un server seriale: %2 o %3.</translation>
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
        <location filename="../../cli/SendCommand.cpp" line="+36"/>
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
        <translation>Trame scritte: %1 su %2, e la trama %3 potrebbe essere arrivata</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Frames written: %1 of %2</source>
        <translation>Trame scritte: %1 su %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bytes: %1</source>
        <translation>Byte: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time: %1 s</source>
        <translation>Durata: %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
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
        <location filename="../../cli/MonitorCommand.cpp" line="-29"/>
        <location filename="../../cli/SendCommand.cpp" line="+2"/>
        <source>Stopped by %1.</source>
        <translation>Interrotto da %1.</translation>
    </message>
    <message>
        <location filename="../../cli/SendCommand.cpp" line="+11"/>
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
        <translation>Invia la configurazione del file d&apos;impianto come fa il pulsante di invio della finestra: 22 trame, con la porta aperta prima di ognuna e chiusa dopo; la connessione a un server seriale resta aperta per tutto l&apos;invio.</translation>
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
    <message>
        <location filename="../../fleet/FleetConclusion.cpp" line="+47"/>
        <source>The send did not end within the time limit and was stopped after %1 of the %2 frames.</source>
        <translation>L&apos;invio non è terminato entro il tempo limite ed è stato interrotto dopo %1 delle %2 trame.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The send ended abnormally.</source>
        <translation>L&apos;invio è terminato in modo anomalo.</translation>
    </message>
    <message>
        <location filename="../../cli/FleetArguments.cpp" line="+12"/>
        <source>--jobs is a number from 1 to %1, or to %2 where every port is a serial server&apos;s, not &apos;%3&apos;</source>
        <translation>--jobs è un numero da 1 a %1, o fino a %2 se ogni porta è di un server seriale, non «%3»</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sends each Kest of an inventory its site file, up to N at once, each send in a process of its own. Exit status 0 when every target was sent, otherwise that of the worst result.</source>
        <translation>Invia a ogni Kest di un inventario il suo file d&apos;impianto, fino a N alla volta, ogni invio in un processo proprio. Codice di uscita 0 se l&apos;invio è riuscito per ogni destinazione, altrimenti quello del risultato peggiore.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A CSV file with a header row and the columns port, site and label.</source>
        <translation>Un file CSV con una riga di intestazione e le colonne port, site e label.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sends at once, 1 to %1, or to %2 where every port is a serial server&apos;s (default %3).</source>
        <translation>Invii simultanei, da 1 a %1, o fino a %2 se ogni porta è di un server seriale (predefinito: %3).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Write the JSON report here.</source>
        <translation>Scrivere qui il rapporto JSON.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check every target&apos;s port and site file and say what would be sent where; write nothing.</source>
        <translation>Verificare la porta e il file d&apos;impianto di ogni destinazione e indicare cosa verrebbe inviato e dove; non scrivere nulla.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send only to the targets that did not succeed in this report.</source>
        <translation>Inviare solo alle destinazioni non riuscite in questo rapporto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop a target&apos;s send after S seconds (default %1).</source>
        <translation>Interrompere l&apos;invio a una destinazione dopo S secondi (predefinito: %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print the JSON report instead of the summary table.</source>
        <translation>Mostrare il rapporto JSON invece della tabella riepilogativa.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>--time-limit is a whole number of seconds, not &apos;%1&apos;</source>
        <translation>--time-limit è un numero intero di secondi, non «%1»</translation>
    </message>
    <message numerus="yes">
        <location filename="../../fleet/FleetPlan.cpp" line="+45"/>
        <source>%n adapter(s) (has|have) the USB serial number %1 (%2): name the Kest&apos;s one by its path.</source>
        <extracomment>%n adapters, never fewer than two; %1 the serial number, %2 their paths.</extracomment>
        <translation>
            <numerusform>%n adattatore ha il numero di serie USB %1 (%2): indicare quello del Kest con il suo percorso.</numerusform>
            <numerusform>%n adattatori hanno il numero di serie USB %1 (%2): indicare quello del Kest con il suo percorso.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No USB adapter with the serial number %1 is plugged in.</source>
        <translation>Non è collegato alcun adattatore USB con il numero di serie %1.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>the report&apos;s target at %1 is not in %2</source>
        <translation>la destinazione del rapporto su %1 non è presente in %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Every target of %1 succeeded; nothing to send again.</source>
        <translation>Tutte le destinazioni di %1 sono riuscite; non c&apos;è nulla da inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 is %2, the port of line %3 too; each Kest needs a port of its own.</source>
        <extracomment>%1 is the row&apos;s port, %2 its device, %3 the earlier line.</extracomment>
        <translation>%1 è %2, che è anche la porta della riga %3; ogni Kest ha bisogno di una porta propria.</translation>
    </message>
    <message>
        <location filename="../../fleet/FleetReport.cpp" line="+10"/>
        <source>%1 is not a report of send --inventory (version %2)</source>
        <translation>%1 non è un rapporto di send --inventory (versione %2)</translation>
    </message>
    <message>
        <location filename="../../fleet/FleetRun.cpp" line="+29"/>
        <source>Would send the %1 frames of %2 (fingerprint %3) to %4.</source>
        <translation>Invierebbe le %1 trame di %2 (impronta %3) a %4.</translation>
    </message>
    <message>
        <location filename="../../cli/FleetSend.cpp" line="+71"/>
        <source>Not sent: %1 stopped the run before this Kest&apos;s turn.</source>
        <translation>Non inviato: %1 ha interrotto l&apos;esecuzione prima del turno di questo Kest.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>--report %1 cannot be written: %2</source>
        <translation>impossibile scrivere --report %1: %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Could not write the report %1: %2</source>
        <translation>Impossibile scrivere il rapporto %1: %2</translation>
    </message>
    <message>
        <location filename="../../fleet/FleetInventory.cpp" line="+30"/>
        <source>%1: nothing was done; correct the inventory, then run again.</source>
        <translation>%1: non è stato fatto nulla; correggere l&apos;inventario, quindi eseguire di nuovo.</translation>
    </message>
    <message>
        <location filename="../../cli/PortsCommand.cpp" line="-10"/>
        <source>Lists every serial port as the window numbers it, with what the system knows of its adapter and whether another program holds it. A Kest behind a serial server is reached as rfc2217://HOST:PORT, where the tool sets the server&apos;s port up (Telnet COM-PORT-OPTION), or socket://HOST:PORT, where the server passes raw bytes to a port set up on the server.</source>
        <translation>Elenca ogni porta seriale con la numerazione della finestra, ciò che il sistema sa del suo adattatore e se un altro programma la occupa. Un Kest dietro un server seriale si raggiunge con rfc2217://HOST:PORT, dove il programma imposta la porta del server (Telnet COM-PORT-OPTION), oppure con socket://HOST:PORT, dove il server passa i byte così come sono a una porta impostata sul server.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print JSON for scripts.</source>
        <translation>Mostrare JSON per gli script.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This computer reports no serial ports.</source>
        <translation>Questo computer non segnala alcuna porta seriale.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Kest behind a serial server: --port %1 or %2 (see send --help).</source>
        <extracomment>%1 and %2 are the two forms of a serial server&apos;s port, as typed.</extracomment>
        <translation>Un Kest dietro un server seriale: --port %1 o %2 (vedere send --help).</translation>
    </message>
    <message>
        <location filename="../../cli/DiffCommand.cpp" line="-5"/>
        <source>Prints how site file B differs from A, row by row by the window&apos;s names, labels included. Exit status 0 when both send the same frames, 1 when they differ, 2 and up for trouble.</source>
        <translation>Mostra in che cosa il file d&apos;impianto B differisce da A, riga per riga con i nomi della finestra, etichette comprese. Codice di uscita 0 se entrambi inviano le stesse trame, 1 se differiscono, 2 e oltre in caso di problemi.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The site file to compare with it.</source>
        <translation>Il file d&apos;impianto con cui confrontarlo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the result, each file&apos;s fingerprint and the differences as JSON.</source>
        <translation>Mostrare il risultato, l&apos;impronta di ogni file e le differenze in formato JSON.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>two site files are needed, not %1</source>
        <translation>servono due file d&apos;impianto, non %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 and %2 send the same frames.</source>
        <translation>%1 e %2 inviano le stesse trame.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and %2 send different frames.</source>
        <translation>%1 e %2 inviano trame diverse.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Frames: the same, fingerprint %1</source>
        <translation>Trame: identiche, impronta %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Frames: differ, fingerprint %1 → %2</source>
        <translation>Trame: diverse, impronta %1 → %2</translation>
    </message>
    <message>
        <location filename="../../cli/SheetCommand.cpp" line="-4"/>
        <source>Writes the window&apos;s routing sheet of a site file as a PDF, or one PDF with a page for every Kest of an inventory.</source>
        <translation>Scrive in PDF la scheda di assegnazione di un file d&apos;impianto come la produce la finestra, oppure un unico PDF con una pagina per ogni Kest di un inventario.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>An inventory (CSV) of Kests.</source>
        <translation>Un inventario (CSV) di Kest.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The PDF to write; an old one is replaced only once the new one is whole.</source>
        <translation>Il PDF da scrivere; uno precedente viene sostituito solo quando quello nuovo è completo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no -o PDF given</source>
        <translation>nessun -o PDF indicato</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a site file or --inventory, not both</source>
        <translation>un file d&apos;impianto o --inventory, non entrambi</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Could not write the routing sheet %1: %2</source>
        <translation>Impossibile scrivere la scheda di assegnazione %1: %2</translation>
    </message>
    <message>
        <location filename="../../cli/SiteCommands.cpp" line="-29"/>
        <source>Writes a site file of a preset: the rows the window fills in for the model and controller configuration.</source>
        <translation>Scrive il file d&apos;impianto di una preimpostazione: le righe che la finestra compila per il modello e la configurazione dei controller.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device model: %1.</source>
        <translation>Il modello del dispositivo: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The controller configuration: %1.</source>
        <translation>La configurazione dei controller: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site&apos;s name, as the routing sheet shows it.</source>
        <translation>Il nome dell&apos;impianto, come lo mostra la scheda di assegnazione.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Write the site file here instead of to standard output; an existing file is left alone.</source>
        <translation>Scrivere qui il file d&apos;impianto invece che sull&apos;output standard; un file esistente non viene toccato.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With -o, replace a file that exists.</source>
        <translation>Con -o, sostituire un file esistente.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>both --model and --configuration are needed</source>
        <translation>servono sia --model sia --configuration</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no model &quot;%1&quot;; the models are %2</source>
        <translation>nessun modello «%1»; i modelli sono %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no controller configuration &quot;%1&quot;; the configurations are %2</source>
        <translation>nessuna configurazione dei controller «%1»; le configurazioni sono %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--force goes with -o FILE</source>
        <translation>--force si usa con -o FILE</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 exists; --force replaces it</source>
        <translation>%1 esiste già; --force lo sostituisce</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Could not write the site file: %1</source>
        <translation>Impossibile scrivere il file d&apos;impianto: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not save %1: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reads and checks site files as the window opens them, and prints what a send of each would write, row by row.</source>
        <translation>Legge e verifica i file d&apos;impianto come li apre la finestra e mostra riga per riga ciò che un invio di ciascuno scriverebbe.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Site files, one or more.</source>
        <translation>Uno o più file d&apos;impianto.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 is a valid site file.</source>
        <translation>%1 è un file d&apos;impianto valido.</translation>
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
        <translation>Impianto: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frames: %1, fingerprint %2</source>
        <translation>Trame: %1, impronta %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Prints the 22 frames a send of the site file writes, byte for byte, without a port.</source>
        <translation>Mostra byte per byte le 22 trame che un invio del file d&apos;impianto scrive, senza porta.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>hex: one frame a line (the default); binary: the bytes as a send writes them.</source>
        <translation>hex: una trama per riga (predefinito); binary: i byte come li scrive un invio.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--format is hex or binary, not &apos;%1&apos;</source>
        <translation>--format è hex o binary, non «%1»</translation>
    </message>
    <message>
        <location filename="../../fleet/SiteReading.cpp" line="+29"/>
        <source>The file holds no site.</source>
        <translation>Il file non contiene alcun impianto.</translation>
    </message>
</context>
</TS>
