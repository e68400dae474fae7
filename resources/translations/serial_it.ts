<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Serial port</name>
    <message>
        <location filename="../../serial/CMscomm1.cpp" line="+87"/>
        <source>Could not write to %1: the port is not open.</source>
        <translation>Impossibile scrivere su %1: la porta non è aperta.</translation>
    </message>
    <message>
        <location filename="../../serial/PortMessages.cpp" line="+27"/>
        <source>the device does not exist</source>
        <translation>il dispositivo non esiste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>access was refused</source>
        <translation>l&apos;accesso è stato negato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the port is already open</source>
        <translation>la porta è già aperta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the device did not accept the data</source>
        <translation>il dispositivo non ha accettato i dati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the device stopped responding</source>
        <translation>il dispositivo non risponde più</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the device does not support the line settings</source>
        <translation>il dispositivo non supporta le impostazioni della linea</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the device is not a serial port</source>
        <translation>il dispositivo non è una porta seriale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the device did not take the data in time</source>
        <translation>il dispositivo non ha ricevuto i dati in tempo</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+366"/>
        <source>the system gave no reason</source>
        <translation>il sistema non ha indicato alcun motivo</translation>
    </message>
    <message>
        <location line="-355"/>
        <source>The port is in use by another program. Close that program, then send again.</source>
        <translation>La porta è in uso da parte di un altro programma. Chiudere quel programma, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your user account may not use this port.</source>
        <translation>L&apos;account utente non è autorizzato a usare questa porta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close the other program that uses the port, then send again.</source>
        <translation>Chiudere l&apos;altro programma che usa la porta, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The device may have been unplugged: check the cable, plug it in again, choose its port and send again.</source>
        <translation>Il dispositivo potrebbe essere stato scollegato: controllare il cavo, ricollegarlo, scegliere la sua porta e inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check that the cable is connected and the Kest is switched on.</source>
        <translation>Controllare che il cavo sia collegato e che il Kest sia acceso.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose the port of the Kest&apos;s cable; if that is this one, its driver may not work: plug the adapter in again or reinstall its driver.</source>
        <translation>Scegliere la porta del cavo del Kest; se è questa, il suo driver potrebbe non funzionare: ricollegare l&apos;adattatore o reinstallarne il driver.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Your user account is in the group that owns this device (&apos;%1&apos;), but the device&apos;s permissions let no one open it: ask the computer&apos;s administrator for read and write access to %2, for example with &quot;sudo chmod g+rw %2&quot;.</source>
        <translation>L&apos;account utente appartiene al gruppo proprietario di questo dispositivo («%1»), ma i permessi del dispositivo non consentono a nessuno di aprirlo: chiedere all&apos;amministratore del computer l&apos;accesso in lettura e scrittura a %2, ad esempio con «sudo chmod g+rw %2».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your user account is in the group &apos;%1&apos;, but this device does not belong to it and its permissions let no one open it: ask the computer&apos;s administrator for read and write access to %2, for example with &quot;sudo chgrp %1 %2&quot; and &quot;sudo chmod g+rw %2&quot;.</source>
        <translation>L&apos;account utente appartiene al gruppo «%1», ma questo dispositivo non appartiene a quel gruppo e i suoi permessi non consentono a nessuno di aprirlo: chiedere all&apos;amministratore del computer l&apos;accesso in lettura e scrittura a %2, ad esempio con «sudo chgrp %1 %2» e «sudo chmod g+rw %2».</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your user account was added to the group &apos;%1&apos; after this session began: log out and in again, then send again.</source>
        <translation>L&apos;account utente è stato aggiunto al gruppo «%1» dopo l&apos;inizio di questa sessione: disconnettersi e riconnettersi, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your user account may not use this device: add it to the group that owns it (&apos;%1&apos;), for example with &quot;sudo usermod -aG %1 $USER&quot;, then log out and in again.</source>
        <translation>L&apos;account utente non è autorizzato a usare questo dispositivo: aggiungerlo al gruppo proprietario («%1»), ad esempio con «sudo usermod -aG %1 $USER», quindi disconnettersi e riconnettersi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your user account may not use this device: add it to the group that owns it (typically &apos;%1&apos;), for example with &quot;sudo usermod -aG %1 $USER&quot;, then log out and in again.</source>
        <translation>L&apos;account utente non è autorizzato a usare questo dispositivo: aggiungerlo al gruppo proprietario (di solito «%1»), ad esempio con «sudo usermod -aG %1 $USER», quindi disconnettersi e riconnettersi.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Could not write to %1: %2.</source>
        <extracomment>%1 is the port, %2 the cause, as the system or this tool words it.</extracomment>
        <translation>Impossibile scrivere su %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not read from %1: %2.</source>
        <extracomment>%1 is the port, %2 the cause, as the system or this tool words it.</extracomment>
        <translation>Impossibile leggere da %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not close %1: %2.</source>
        <extracomment>%1 is the port, %2 the cause, as the system or this tool words it.</extracomment>
        <translation>Impossibile chiudere %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not connect to %1: %2.</source>
        <extracomment>%1 is a serial server&apos;s port, %2 the cause.</extracomment>
        <translation>Impossibile connettersi a %1: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not open %1: %2.</source>
        <extracomment>%1 is the port, %2 the cause, as the system or this tool words it.</extracomment>
        <translation>Impossibile aprire %1: %2.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is a symbolic link. If no program uses the port, remove that file, then send again.</source>
        <translation>Impossibile aprire %1: la porta risulta in uso, perché il suo file di blocco %2 è un collegamento simbolico. Se nessun programma usa la porta, eliminare quel file, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is a folder. If no program uses the port, remove that file, then send again.</source>
        <translation>Impossibile aprire %1: la porta risulta in uso, perché il suo file di blocco %2 è una cartella. Se nessun programma usa la porta, eliminare quel file, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is a named pipe. If no program uses the port, remove that file, then send again.</source>
        <translation>Impossibile aprire %1: la porta risulta in uso, perché il suo file di blocco %2 è una pipe con nome. Se nessun programma usa la porta, eliminare quel file, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is a socket. If no program uses the port, remove that file, then send again.</source>
        <translation>Impossibile aprire %1: la porta risulta in uso, perché il suo file di blocco %2 è un socket. Se nessun programma usa la porta, eliminare quel file, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is not a regular file. If no program uses the port, remove that file, then send again.</source>
        <translation>Impossibile aprire %1: la porta risulta in uso, perché il suo file di blocco %2 non è un file normale. Se nessun programma usa la porta, eliminare quel file, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is empty. If no program uses the port, remove that file, then send again.</source>
        <translation>Impossibile aprire %1: la porta risulta in uso, perché il suo file di blocco %2 è vuoto. Se nessun programma usa la porta, eliminare quel file, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is larger than any lock file. If no program uses the port, remove that file, then send again.</source>
        <translation>Impossibile aprire %1: la porta risulta in uso, perché il suo file di blocco %2 è anormalmente grande. Se nessun programma usa la porta, eliminare quel file, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 holds no process id. If no program uses the port, remove that file, then send again.</source>
        <translation>Impossibile aprire %1: la porta risulta in uso, perché il suo file di blocco %2 non contiene alcun identificativo di processo. Se nessun programma usa la porta, eliminare quel file, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 cannot be examined (%3). If no program uses the port, remove that file, then send again.</source>
        <extracomment>%3 is the system&apos;s cause.</extracomment>
        <translation>Impossibile aprire %1: la porta risulta in uso, perché il suo file di blocco %2 non può essere esaminato (%3). Se nessun programma usa la porta, eliminare quel file, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 cannot be read (%3). If no program uses the port, remove that file, then send again.</source>
        <extracomment>%3 is the system&apos;s cause.</extracomment>
        <translation>Impossibile aprire %1: la porta risulta in uso, perché il suo file di blocco %2 non può essere letto (%3). Se nessun programma usa la porta, eliminare quel file, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is larger than any lock file (%3 bytes). If no program uses the port, remove that file, then send again.</source>
        <extracomment>%3 is the file&apos;s size in bytes.</extracomment>
        <translation>Impossibile aprire %1: la porta risulta in uso, perché il suo file di blocco %2 è anormalmente grande (%3 byte). Se nessun programma usa la porta, eliminare quel file, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not open %1: the port counts as in use, because of its lock file %2 (%3). If no program uses the port, remove that file, then send again.</source>
        <extracomment>%3 is what is wrong with the lock file, as the system says it.</extracomment>
        <translation>Impossibile aprire %1: la porta risulta in uso a causa del suo file di blocco %2 (%3). Se nessun programma usa la porta, eliminare quel file, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Could not open %1: the port is in use by another program (process %2, %3). Close that program, then send again.</source>
        <extracomment>%2 is the process id, %3 the program&apos;s name.</extracomment>
        <translation>Impossibile aprire %1: la porta è in uso da parte di un altro programma (processo %2, %3). Chiudere quel programma, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not open %1: the port is in use by another program (process %2). Close that program, then send again.</source>
        <extracomment>%2 is the process id.</extracomment>
        <translation>Impossibile aprire %1: la porta è in uso da parte di un altro programma (processo %2). Chiudere quel programma, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port is in use by another program. Close that program, then send again.</source>
        <translation>Impossibile aprire %1: la porta è in uso da parte di un altro programma. Chiudere quel programma, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not open %1: this computer has no serial port number %2.</source>
        <extracomment>%1 is the port (&quot;COM7&quot;), %2 its number.</extracomment>
        <translation>Impossibile aprire %1: questo computer non ha alcuna porta seriale con il numero %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It reports no serial ports at all: connect the Kest&apos;s serial or USB cable, then choose its port.</source>
        <translation>Non segnala alcuna porta seriale: collegare il cavo seriale o USB del Kest, quindi sceglierne la porta.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its serial ports: %1.</source>
        <extracomment>%1 lists the ports, &quot;COM1 is /dev/ttyS0, COM3 is /dev/ttyUSB0&quot;.</extracomment>
        <translation>Le sue porte seriali: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check the address and that the serial server is running, then send again.</source>
        <translation>Controllare l&apos;indirizzo e verificare che il server seriale sia in funzione, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check the network, the serial server and that the Kest is switched on, then send again.</source>
        <translation>Controllare la rete e il server seriale e verificare che il Kest sia acceso, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The serial server may have restarted or given the port to another client: send again.</source>
        <translation>Il server seriale potrebbe essere stato riavviato o aver assegnato la porta a un altro client: inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Let the serial server&apos;s port take 19200 bits per second, 8 data bits, no parity, 1 stop bit and no flow control, then send again.</source>
        <translation>Impostare la porta del server seriale su 19200 bit al secondo, 8 bit di dati, nessuna parità, 1 bit di stop e nessun controllo di flusso, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location filename="../../serial/PortResolver.h" line="+56"/>
        <source>%1 is %2</source>
        <extracomment>A port and the device behind it: &quot;COM3 is /dev/ttyUSB0&quot;.</extracomment>
        <translation>%1 è %2</translation>
    </message>
    <message>
        <location filename="../../serial/NetworkLine.cpp" line="+79"/>
        <source>%1: not a network port; a network port is %2 or %3</source>
        <extracomment>In each: %1 is what was typed; the last two are the forms of a serial server&apos;s port.</extracomment>
        <translation>%1: non è una porta di rete; una porta di rete si scrive %2 o %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: unknown kind of port &apos;%2&apos;; a network port is %3 or %4</source>
        <translation>%1: tipo di porta sconosciuto «%2»; una porta di rete si scrive %3 o %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: no host; a network port is %2 or %3</source>
        <translation>%1: manca l&apos;host; una porta di rete si scrive %2 o %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no port number; a network port is %2 or %3</source>
        <translation>%1: manca il numero di porta; una porta di rete si scrive %2 o %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 is no port number (1 … 65535); a network port is %3 or %4</source>
        <translation>%1: %2 non è un numero di porta (1 … 65535); una porta di rete si scrive %3 o %4</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+15"/>
        <source>the connection was refused</source>
        <translation>la connessione è stata rifiutata</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+15"/>
        <source>there is no route to the host</source>
        <translation>non esiste un percorso verso l&apos;host</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+15"/>
        <source>the connection timed out</source>
        <translation>il tempo di connessione è scaduto</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+14"/>
        <source>the server reset the connection</source>
        <translation>il server ha interrotto la connessione</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+504"/>
        <source>the server closed the connection</source>
        <translation>il server ha chiuso la connessione</translation>
    </message>
    <message>
        <location line="-340"/>
        <source>the connection is closed</source>
        <translation>la connessione è chiusa</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>%1, saying &quot;%2&quot;</source>
        <extracomment>%1 is the cause (&quot;the server closed the connection&quot;), %2 the server&apos;s own words.</extracomment>
        <translation>%1 con il messaggio «%2»</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>the name %1 did not resolve within %2 ms</source>
        <translation>il nome %1 non è stato risolto entro %2 ms</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the name %1 does not resolve</source>
        <translation>il nome %1 non può essere risolto</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>the connection did not complete within %1 ms</source>
        <translation>la connessione non si è completata entro %1 ms</translation>
    </message>
    <message>
        <location filename="../../serial/PortInventory.cpp" line="+38"/>
        <source>serial %1</source>
        <translation>numero di serie %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (%2)</source>
        <extracomment>%1 is the port and its device, %2 what the system knows of the adapter.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, in use by another program (process %2)</source>
        <extracomment>%1 is the port and its device, %2 the holder&apos;s process id.</extracomment>
        <translation>%1, in uso da parte di un altro programma (processo %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, in use by another program</source>
        <translation>%1, in uso da parte di un altro programma</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Serial ports on this computer now:</source>
        <translation>Porte seriali attuali di questo computer:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no device</source>
        <translation>%1: nessun dispositivo</translation>
    </message>
    <message>
        <location filename="../../serial/PosixDevice.cpp" line="+51"/>
        <source>it is not a serial port</source>
        <translation>non è una porta seriale</translation>
    </message>
    <message>
        <location filename="../../serial/SerialLine.h" line="+38"/>
        <source>%1 of %2 bytes were still waiting after %3 ms</source>
        <translation>%1 byte su %2 erano ancora in attesa dopo %3 ms</translation>
    </message>
    <message>
        <location filename="../../serial/Telnet.cpp" line="+52"/>
        <source>the server was slow: it had not answered the request to set the baud rate after %1 ms</source>
        <translation>il server era lento: dopo %1 ms non aveva ancora risposto alla richiesta di impostare la velocità in baud</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the baud rate</source>
        <translation>il server non ha risposto alla richiesta di impostare la velocità in baud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server set the baud rate to %1 instead of %2</source>
        <translation>il server ha impostato la velocità su %1 baud invece di %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server was slow: it had not answered the request to set the data bits after %1 ms</source>
        <translation>il server era lento: dopo %1 ms non aveva ancora risposto alla richiesta di impostare i bit di dati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the data bits</source>
        <translation>il server non ha risposto alla richiesta di impostare i bit di dati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server set the data bits to %1 instead of %2</source>
        <translation>il server ha impostato i bit di dati su %1 invece di %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server was slow: it had not answered the request to set the parity after %1 ms</source>
        <translation>il server era lento: dopo %1 ms non aveva ancora risposto alla richiesta di impostare la parità</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the parity</source>
        <translation>il server non ha risposto alla richiesta di impostare la parità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server set the parity to %1 instead of %2</source>
        <translation>il server ha impostato la parità su «%1» invece di «%2»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server was slow: it had not answered the request to set the stop bits after %1 ms</source>
        <translation>il server era lento: dopo %1 ms non aveva ancora risposto alla richiesta di impostare i bit di stop</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the stop bits</source>
        <translation>il server non ha risposto alla richiesta di impostare i bit di stop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server set the stop bits to %1 instead of %2</source>
        <translation>il server ha impostato i bit di stop su %1 invece di %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server was slow: it had not answered the request to set the flow control after %1 ms</source>
        <translation>il server era lento: dopo %1 ms non aveva ancora risposto alla richiesta di impostare il controllo di flusso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the flow control</source>
        <translation>il server non ha risposto alla richiesta di impostare il controllo di flusso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server set the flow control to %1 instead of %2</source>
        <translation>il server ha impostato il controllo di flusso su «%1» invece di «%2»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server was slow: it had not answered the request to set the purge of its buffers after %1 ms</source>
        <translation>il server era lento: dopo %1 ms non aveva ancora risposto alla richiesta di svuotare i suoi buffer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the purge of its buffers</source>
        <translation>il server non ha risposto alla richiesta di svuotare i suoi buffer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server set the purge of its buffers to %1 instead of %2</source>
        <translation>il server ha impostato lo svuotamento dei suoi buffer su %1 invece di %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the server was slow: it had not answered the request to set command %1 after %2 ms</source>
        <extracomment>%1 is the number of a command the tool does not send itself, %2 the wait in ms.</extracomment>
        <translation>il server era lento: dopo %2 ms non aveva ancora risposto alla richiesta di impostare il comando %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the server did not answer the request to set command %1</source>
        <translation>il server non ha risposto alla richiesta di impostare il comando %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the server set command %1 to %2 instead of %3</source>
        <translation>il server ha impostato il comando %1 su «%2» invece di «%3»</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>nothing</source>
        <extracomment>A setting&apos;s value that the server left out.</extracomment>
        <translation>niente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>none</source>
        <comment>parity</comment>
        <translation>nessuna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>odd</source>
        <comment>parity</comment>
        <translation>dispari</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>even</source>
        <comment>parity</comment>
        <translation>pari</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mark</source>
        <comment>parity</comment>
        <translation>mark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>space</source>
        <comment>parity</comment>
        <translation>space</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>none</source>
        <comment>flow control</comment>
        <translation>nessuno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hardware</source>
        <comment>flow control</comment>
        <translation>hardware</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the server was slow: the Telnet negotiation had not ended after %1 ms</source>
        <translation>il server era lento: dopo %1 ms la negoziazione Telnet non era ancora terminata</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the server did not answer the Telnet negotiation; for a server that passes raw bytes, use socket://</source>
        <translation>il server non ha risposto alla negoziazione Telnet; per un server che passa i byte così come sono, usare socket://</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the server was slow: it had not confirmed the frame after %1 ms</source>
        <translation>il server era lento: dopo %1 ms non aveva ancora confermato la trama</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the server stopped reading what was sent</source>
        <translation>il server ha smesso di leggere ciò che veniva inviato</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the server kept sending Telnet requests (more than %1)</source>
        <translation>il server ha continuato a inviare richieste Telnet (più di %1)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the server refused to let its serial port be set up (COM-PORT-OPTION); for a server whose port is set up on the server, use socket://</source>
        <translation>il server non consente di impostare la sua porta seriale (COM-PORT-OPTION); per un server la cui porta è impostata sul server, usare socket://</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the server refused binary transmission, which the Kest&apos;s frames need</source>
        <translation>il server ha rifiutato la trasmissione binaria, necessaria per le trame del Kest</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>the server&apos;s baud rate changed to %1</source>
        <translation>la velocità in baud del server è cambiata in %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the server sent a Telnet subnegotiation of %1 bytes, longer than the %2 taken</source>
        <translation>il server ha inviato una sottonegoziazione Telnet di %1 byte, più lunga dei %2 accettati</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+81"/>
        <source>the server sent a broken Telnet subnegotiation</source>
        <translation>il server ha inviato una sottonegoziazione Telnet difettosa</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>the server sent an endless Telnet subnegotiation (no end after %1 bytes)</source>
        <translation>il server ha inviato una sottonegoziazione Telnet senza fine (nessuna fine dopo %1 byte)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the server sent bytes that are not Telnet; for a server that passes raw bytes, use socket://</source>
        <translation>il server ha inviato byte che non sono Telnet; per un server che passa i byte così come sono, usare socket://</translation>
    </message>
</context>
</TS>
