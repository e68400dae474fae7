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
        <location filename="../../serial/PortMessages.cpp" line="+26"/>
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
        <location line="+277"/>
        <source>the system gave no reason</source>
        <translation>il sistema non ha indicato alcun motivo</translation>
    </message>
    <message>
        <location line="-266"/>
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
        <location line="+36"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 %3. If no program uses the port, remove that file, then send again.</source>
        <extracomment>%2 is the lock file&apos;s path, %3 what is wrong with it (&quot;is empty&quot;).</extracomment>
        <translation>Impossibile aprire %1: la porta risulta in uso, perché il suo file di blocco %2: %3. Se nessun programma usa la porta, eliminare quel file, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+7"/>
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
        <translation>Impossibile aprire %1: questo computer non ha una porta seriale numero %2.</translation>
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
        <translation>Controllare l&apos;indirizzo e che il server seriale sia in funzione, quindi inviare di nuovo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check the network, the serial server and that the Kest is switched on, then send again.</source>
        <translation>Controllare la rete, il server seriale e che il Kest sia acceso, quindi inviare di nuovo.</translation>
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
</context>
</TS>
