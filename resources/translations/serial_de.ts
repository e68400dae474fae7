<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Serial port</name>
    <message>
        <location filename="../../serial/CMscomm1.cpp" line="+87"/>
        <source>Could not write to %1: the port is not open.</source>
        <translation>Schreiben auf %1 nicht möglich: Der Anschluss ist nicht geöffnet.</translation>
    </message>
    <message>
        <location filename="../../serial/PortMessages.cpp" line="+27"/>
        <source>the device does not exist</source>
        <translation>das Gerät ist nicht vorhanden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>access was refused</source>
        <translation>der Zugriff wurde verweigert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the port is already open</source>
        <translation>der Anschluss ist bereits geöffnet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the device did not accept the data</source>
        <translation>das Gerät hat die Daten nicht angenommen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the device stopped responding</source>
        <translation>das Gerät antwortet nicht mehr</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the device does not support the line settings</source>
        <translation>das Gerät unterstützt die Leitungseinstellungen nicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the device is not a serial port</source>
        <translation>das Gerät ist kein serieller Anschluss</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the device did not take the data in time</source>
        <translation>das Gerät hat die Daten nicht rechtzeitig angenommen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+366"/>
        <source>the system gave no reason</source>
        <translation>das System hat keinen Grund genannt</translation>
    </message>
    <message>
        <location line="-355"/>
        <source>The port is in use by another program. Close that program, then send again.</source>
        <translation>Der Anschluss wird von einem anderen Programm verwendet. Schließen Sie dieses Programm und senden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your user account may not use this port.</source>
        <translation>Ihr Benutzerkonto darf diesen Anschluss nicht verwenden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close the other program that uses the port, then send again.</source>
        <translation>Schließen Sie das andere Programm, das den Anschluss verwendet, und senden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The device may have been unplugged: check the cable, plug it in again, choose its port and send again.</source>
        <translation>Das Gerät wurde möglicherweise abgezogen: Prüfen Sie das Kabel, stecken Sie es wieder ein, wählen Sie seinen Anschluss und senden Sie erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check that the cable is connected and the Kest is switched on.</source>
        <translation>Prüfen Sie, ob das Kabel angeschlossen und der Kest eingeschaltet ist.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose the port of the Kest&apos;s cable; if that is this one, its driver may not work: plug the adapter in again or reinstall its driver.</source>
        <translation>Wählen Sie den Anschluss des Kest-Kabels. Ist es dieser, funktioniert möglicherweise sein Treiber nicht: Stecken Sie den Adapter neu ein oder installieren Sie seinen Treiber erneut.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Your user account is in the group that owns this device (&apos;%1&apos;), but the device&apos;s permissions let no one open it: ask the computer&apos;s administrator for read and write access to %2, for example with &quot;sudo chmod g+rw %2&quot;.</source>
        <translation>Ihr Benutzerkonto gehört zu der Gruppe, der dieses Gerät gehört („%1“), aber die Berechtigungen des Geräts erlauben niemandem, es zu öffnen: Bitten Sie den Administrator des Computers um Lese- und Schreibzugriff auf %2, zum Beispiel mit „sudo chmod g+rw %2“.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your user account is in the group &apos;%1&apos;, but this device does not belong to it and its permissions let no one open it: ask the computer&apos;s administrator for read and write access to %2, for example with &quot;sudo chgrp %1 %2&quot; and &quot;sudo chmod g+rw %2&quot;.</source>
        <translation>Ihr Benutzerkonto gehört zur Gruppe „%1“, aber dieses Gerät gehört nicht dieser Gruppe, und seine Berechtigungen erlauben niemandem, es zu öffnen: Bitten Sie den Administrator des Computers um Lese- und Schreibzugriff auf %2, zum Beispiel mit „sudo chgrp %1 %2“ und „sudo chmod g+rw %2“.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your user account was added to the group &apos;%1&apos; after this session began: log out and in again, then send again.</source>
        <translation>Ihr Benutzerkonto wurde erst nach Beginn dieser Sitzung zur Gruppe „%1“ hinzugefügt: Melden Sie sich ab und wieder an und senden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your user account may not use this device: add it to the group that owns it (&apos;%1&apos;), for example with &quot;sudo usermod -aG %1 $USER&quot;, then log out and in again.</source>
        <translation>Ihr Benutzerkonto darf dieses Gerät nicht verwenden: Fügen Sie es der Gruppe hinzu, der das Gerät gehört („%1“), zum Beispiel mit „sudo usermod -aG %1 $USER“, und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your user account may not use this device: add it to the group that owns it (typically &apos;%1&apos;), for example with &quot;sudo usermod -aG %1 $USER&quot;, then log out and in again.</source>
        <translation>Ihr Benutzerkonto darf dieses Gerät nicht verwenden: Fügen Sie es der Gruppe hinzu, der das Gerät gehört (üblicherweise „%1“), zum Beispiel mit „sudo usermod -aG %1 $USER“, und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Could not write to %1: %2.</source>
        <extracomment>%1 is the port, %2 the cause, as the system or this tool words it.</extracomment>
        <translation>Schreiben auf %1 nicht möglich: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not read from %1: %2.</source>
        <extracomment>%1 is the port, %2 the cause, as the system or this tool words it.</extracomment>
        <translation>Lesen von %1 nicht möglich: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not close %1: %2.</source>
        <extracomment>%1 is the port, %2 the cause, as the system or this tool words it.</extracomment>
        <translation>%1 konnte nicht geschlossen werden: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not connect to %1: %2.</source>
        <extracomment>%1 is a serial server&apos;s port, %2 the cause.</extracomment>
        <translation>Verbindung mit %1 nicht möglich: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not open %1: %2.</source>
        <extracomment>%1 is the port, %2 the cause, as the system or this tool words it.</extracomment>
        <translation>%1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is a symbolic link. If no program uses the port, remove that file, then send again.</source>
        <translation>%1 konnte nicht geöffnet werden: Der Anschluss gilt als belegt, denn seine Sperrdatei %2 ist ein symbolischer Link. Wenn kein Programm den Anschluss verwendet, löschen Sie diese Datei und senden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is a folder. If no program uses the port, remove that file, then send again.</source>
        <translation>%1 konnte nicht geöffnet werden: Der Anschluss gilt als belegt, denn seine Sperrdatei %2 ist ein Ordner. Wenn kein Programm den Anschluss verwendet, löschen Sie diese Datei und senden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is a named pipe. If no program uses the port, remove that file, then send again.</source>
        <translation>%1 konnte nicht geöffnet werden: Der Anschluss gilt als belegt, denn seine Sperrdatei %2 ist eine benannte Pipe. Wenn kein Programm den Anschluss verwendet, löschen Sie diese Datei und senden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is a socket. If no program uses the port, remove that file, then send again.</source>
        <translation>%1 konnte nicht geöffnet werden: Der Anschluss gilt als belegt, denn seine Sperrdatei %2 ist ein Socket. Wenn kein Programm den Anschluss verwendet, löschen Sie diese Datei und senden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is not a regular file. If no program uses the port, remove that file, then send again.</source>
        <translation>%1 konnte nicht geöffnet werden: Der Anschluss gilt als belegt, denn seine Sperrdatei %2 ist keine gewöhnliche Datei. Wenn kein Programm den Anschluss verwendet, löschen Sie diese Datei und senden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is empty. If no program uses the port, remove that file, then send again.</source>
        <translation>%1 konnte nicht geöffnet werden: Der Anschluss gilt als belegt, denn seine Sperrdatei %2 ist leer. Wenn kein Programm den Anschluss verwendet, löschen Sie diese Datei und senden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is larger than any lock file. If no program uses the port, remove that file, then send again.</source>
        <translation>%1 konnte nicht geöffnet werden: Der Anschluss gilt als belegt, denn seine Sperrdatei %2 ist ungewöhnlich groß. Wenn kein Programm den Anschluss verwendet, löschen Sie diese Datei und senden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 holds no process id. If no program uses the port, remove that file, then send again.</source>
        <translation>%1 konnte nicht geöffnet werden: Der Anschluss gilt als belegt, denn seine Sperrdatei %2 enthält keine Prozess-ID. Wenn kein Programm den Anschluss verwendet, löschen Sie diese Datei und senden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 cannot be examined (%3). If no program uses the port, remove that file, then send again.</source>
        <extracomment>%3 is the system&apos;s cause.</extracomment>
        <translation>%1 konnte nicht geöffnet werden: Der Anschluss gilt als belegt, denn seine Sperrdatei %2 lässt sich nicht untersuchen (%3). Wenn kein Programm den Anschluss verwendet, löschen Sie diese Datei und senden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 cannot be read (%3). If no program uses the port, remove that file, then send again.</source>
        <extracomment>%3 is the system&apos;s cause.</extracomment>
        <translation>%1 konnte nicht geöffnet werden: Der Anschluss gilt als belegt, denn seine Sperrdatei %2 lässt sich nicht lesen (%3). Wenn kein Programm den Anschluss verwendet, löschen Sie diese Datei und senden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is larger than any lock file (%3 bytes). If no program uses the port, remove that file, then send again.</source>
        <extracomment>%3 is the file&apos;s size in bytes.</extracomment>
        <translation>%1 konnte nicht geöffnet werden: Der Anschluss gilt als belegt, denn seine Sperrdatei %2 ist ungewöhnlich groß (%3 Bytes). Wenn kein Programm den Anschluss verwendet, löschen Sie diese Datei und senden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not open %1: the port counts as in use, because of its lock file %2 (%3). If no program uses the port, remove that file, then send again.</source>
        <extracomment>%3 is what is wrong with the lock file, as the system says it.</extracomment>
        <translation>%1 konnte nicht geöffnet werden: Der Anschluss gilt wegen seiner Sperrdatei %2 als belegt (%3). Wenn kein Programm den Anschluss verwendet, löschen Sie diese Datei und senden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Could not open %1: the port is in use by another program (process %2, %3). Close that program, then send again.</source>
        <extracomment>%2 is the process id, %3 the program&apos;s name.</extracomment>
        <translation>%1 konnte nicht geöffnet werden: Der Anschluss wird von einem anderen Programm verwendet (Prozess %2, %3). Schließen Sie dieses Programm und senden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not open %1: the port is in use by another program (process %2). Close that program, then send again.</source>
        <extracomment>%2 is the process id.</extracomment>
        <translation>%1 konnte nicht geöffnet werden: Der Anschluss wird von einem anderen Programm verwendet (Prozess %2). Schließen Sie dieses Programm und senden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port is in use by another program. Close that program, then send again.</source>
        <translation>%1 konnte nicht geöffnet werden: Der Anschluss wird von einem anderen Programm verwendet. Schließen Sie dieses Programm und senden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not open %1: this computer has no serial port number %2.</source>
        <extracomment>%1 is the port (&quot;COM7&quot;), %2 its number.</extracomment>
        <translation>%1 konnte nicht geöffnet werden: Dieser Computer hat keinen seriellen Anschluss mit der Nummer %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It reports no serial ports at all: connect the Kest&apos;s serial or USB cable, then choose its port.</source>
        <translation>Er meldet überhaupt keine seriellen Anschlüsse: Schließen Sie das serielle oder USB-Kabel des Kest an und wählen Sie dann seinen Anschluss.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its serial ports: %1.</source>
        <extracomment>%1 lists the ports, &quot;COM1 is /dev/ttyS0, COM3 is /dev/ttyUSB0&quot;.</extracomment>
        <translation>Seine seriellen Anschlüsse: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check the address and that the serial server is running, then send again.</source>
        <translation>Prüfen Sie die Adresse und ob der serielle Geräteserver läuft, und senden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check the network, the serial server and that the Kest is switched on, then send again.</source>
        <translation>Prüfen Sie das Netzwerk, den seriellen Geräteserver und ob der Kest eingeschaltet ist, und senden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The serial server may have restarted or given the port to another client: send again.</source>
        <translation>Der serielle Geräteserver wurde möglicherweise neu gestartet oder hat den Anschluss einem anderen Client zugeteilt: Senden Sie erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Let the serial server&apos;s port take 19200 bits per second, 8 data bits, no parity, 1 stop bit and no flow control, then send again.</source>
        <translation>Stellen Sie den Anschluss des seriellen Geräteservers auf 19200 Bit pro Sekunde, 8 Datenbits, keine Parität, 1 Stoppbit und keine Flusssteuerung ein und senden Sie dann erneut.</translation>
    </message>
    <message>
        <location filename="../../serial/PortResolver.h" line="+56"/>
        <source>%1 is %2</source>
        <extracomment>A port and the device behind it: &quot;COM3 is /dev/ttyUSB0&quot;.</extracomment>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <location filename="../../serial/NetworkLine.cpp" line="+79"/>
        <source>%1: not a network port; a network port is %2 or %3</source>
        <extracomment>In each: %1 is what was typed; the last two are the forms of a serial server&apos;s port.</extracomment>
        <translation>%1: kein Netzwerkanschluss; ein Netzwerkanschluss wird als %2 oder %3 angegeben</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: unknown kind of port &apos;%2&apos;; a network port is %3 or %4</source>
        <translation>%1: unbekannte Anschlussart „%2“; ein Netzwerkanschluss wird als %3 oder %4 angegeben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: no host; a network port is %2 or %3</source>
        <translation>%1: kein Host; ein Netzwerkanschluss wird als %2 oder %3 angegeben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no port number; a network port is %2 or %3</source>
        <translation>%1: keine Portnummer; ein Netzwerkanschluss wird als %2 oder %3 angegeben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 is no port number (1 … 65535); a network port is %3 or %4</source>
        <translation>%1: %2 ist keine Portnummer (1 … 65535); ein Netzwerkanschluss wird als %3 oder %4 angegeben</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+15"/>
        <source>the connection was refused</source>
        <translation>die Verbindung wurde abgelehnt</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+15"/>
        <source>there is no route to the host</source>
        <translation>keine Route zum Host</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+15"/>
        <source>the connection timed out</source>
        <translation>Zeitüberschreitung beim Verbindungsaufbau</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+14"/>
        <source>the server reset the connection</source>
        <translation>der Server hat die Verbindung zurückgesetzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+504"/>
        <source>the server closed the connection</source>
        <translation>der Server hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <location line="-340"/>
        <source>the connection is closed</source>
        <translation>die Verbindung ist geschlossen</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>%1, saying &quot;%2&quot;</source>
        <extracomment>%1 is the cause (&quot;the server closed the connection&quot;), %2 the server&apos;s own words.</extracomment>
        <translation>%1 mit der Meldung „%2“</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>the name %1 did not resolve within %2 ms</source>
        <translation>der Name %1 wurde nicht innerhalb von %2 ms aufgelöst</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the name %1 does not resolve</source>
        <translation>der Name %1 lässt sich nicht auflösen</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>the connection did not complete within %1 ms</source>
        <translation>die Verbindung kam nicht innerhalb von %1 ms zustande</translation>
    </message>
    <message>
        <location filename="../../serial/PortInventory.cpp" line="+38"/>
        <source>serial %1</source>
        <translation>Seriennummer %1</translation>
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
        <translation>%1, von einem anderen Programm belegt (Prozess %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, in use by another program</source>
        <translation>%1, von einem anderen Programm belegt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Serial ports on this computer now:</source>
        <translation>Serielle Anschlüsse dieses Computers zurzeit:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no device</source>
        <translation>%1: kein Gerät</translation>
    </message>
    <message>
        <location filename="../../serial/PosixDevice.cpp" line="+51"/>
        <source>it is not a serial port</source>
        <translation>es ist kein serieller Anschluss</translation>
    </message>
    <message>
        <location filename="../../serial/SerialLine.h" line="+38"/>
        <source>%1 of %2 bytes were still waiting after %3 ms</source>
        <translation>nach %3 ms warteten noch %1 von %2 Bytes</translation>
    </message>
    <message>
        <location filename="../../serial/Telnet.cpp" line="+52"/>
        <source>the server was slow: it had not answered the request to set the baud rate after %1 ms</source>
        <translation>der Server war zu langsam: Er hatte nach %1 ms nicht auf die Anforderung geantwortet, die Baudrate einzustellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the baud rate</source>
        <translation>der Server hat auf die Anforderung, die Baudrate einzustellen, nicht geantwortet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server set the baud rate to %1 instead of %2</source>
        <translation>der Server hat die Baudrate auf %1 statt %2 eingestellt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server was slow: it had not answered the request to set the data bits after %1 ms</source>
        <translation>der Server war zu langsam: Er hatte nach %1 ms nicht auf die Anforderung geantwortet, die Datenbits einzustellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the data bits</source>
        <translation>der Server hat auf die Anforderung, die Datenbits einzustellen, nicht geantwortet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server set the data bits to %1 instead of %2</source>
        <translation>der Server hat die Datenbits auf %1 statt %2 eingestellt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server was slow: it had not answered the request to set the parity after %1 ms</source>
        <translation>der Server war zu langsam: Er hatte nach %1 ms nicht auf die Anforderung geantwortet, die Parität einzustellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the parity</source>
        <translation>der Server hat auf die Anforderung, die Parität einzustellen, nicht geantwortet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server set the parity to %1 instead of %2</source>
        <translation>der Server hat die Parität auf „%1“ statt „%2“ eingestellt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server was slow: it had not answered the request to set the stop bits after %1 ms</source>
        <translation>der Server war zu langsam: Er hatte nach %1 ms nicht auf die Anforderung geantwortet, die Stoppbits einzustellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the stop bits</source>
        <translation>der Server hat auf die Anforderung, die Stoppbits einzustellen, nicht geantwortet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server set the stop bits to %1 instead of %2</source>
        <translation>der Server hat die Stoppbits auf %1 statt %2 eingestellt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server was slow: it had not answered the request to set the flow control after %1 ms</source>
        <translation>der Server war zu langsam: Er hatte nach %1 ms nicht auf die Anforderung geantwortet, die Flusssteuerung einzustellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the flow control</source>
        <translation>der Server hat auf die Anforderung, die Flusssteuerung einzustellen, nicht geantwortet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server set the flow control to %1 instead of %2</source>
        <translation>der Server hat die Flusssteuerung auf „%1“ statt „%2“ eingestellt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server was slow: it had not answered the request to set the purge of its buffers after %1 ms</source>
        <translation>der Server war zu langsam: Er hatte nach %1 ms nicht auf die Anforderung geantwortet, seine Puffer zu leeren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the purge of its buffers</source>
        <translation>der Server hat auf die Anforderung, seine Puffer zu leeren, nicht geantwortet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server set the purge of its buffers to %1 instead of %2</source>
        <translation>der Server hat das Leeren seiner Puffer auf %1 statt %2 eingestellt</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the server was slow: it had not answered the request to set command %1 after %2 ms</source>
        <extracomment>%1 is the number of a command the tool does not send itself, %2 the wait in ms.</extracomment>
        <translation>der Server war zu langsam: Er hatte nach %2 ms nicht auf die Anforderung geantwortet, Befehl %1 einzustellen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the server did not answer the request to set command %1</source>
        <translation>der Server hat auf die Anforderung, Befehl %1 einzustellen, nicht geantwortet</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the server set command %1 to %2 instead of %3</source>
        <translation>der Server hat Befehl %1 auf „%2“ statt „%3“ eingestellt</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>nothing</source>
        <extracomment>A setting&apos;s value that the server left out.</extracomment>
        <translation>nichts</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>none</source>
        <comment>parity</comment>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>odd</source>
        <comment>parity</comment>
        <translation>ungerade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>even</source>
        <comment>parity</comment>
        <translation>gerade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mark</source>
        <comment>parity</comment>
        <translation>Mark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>space</source>
        <comment>parity</comment>
        <translation>Space</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>none</source>
        <comment>flow control</comment>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hardware</source>
        <comment>flow control</comment>
        <translation>Hardware</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the server was slow: the Telnet negotiation had not ended after %1 ms</source>
        <translation>der Server war zu langsam: Die Telnet-Aushandlung war nach %1 ms nicht abgeschlossen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the server did not answer the Telnet negotiation; for a server that passes raw bytes, use socket://</source>
        <translation>der Server hat auf die Telnet-Aushandlung nicht geantwortet; verwenden Sie für einen Server, der die Bytes unverändert weitergibt, socket://</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the server was slow: it had not confirmed the frame after %1 ms</source>
        <translation>der Server war zu langsam: Er hatte das Datenpaket nach %1 ms nicht bestätigt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the server stopped reading what was sent</source>
        <translation>der Server hat aufgehört, das Gesendete zu lesen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the server kept sending Telnet requests (more than %1)</source>
        <translation>der Server hat immer weiter Telnet-Anfragen gesendet (mehr als %1)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the server refused to let its serial port be set up (COM-PORT-OPTION); for a server whose port is set up on the server, use socket://</source>
        <translation>der Server lässt seinen seriellen Anschluss nicht einrichten (COM-PORT-OPTION); verwenden Sie für einen Server, dessen Anschluss auf dem Server eingerichtet ist, socket://</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the server refused binary transmission, which the Kest&apos;s frames need</source>
        <translation>der Server hat die binäre Übertragung abgelehnt, die die Datenpakete des Kest benötigen</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>the server&apos;s baud rate changed to %1</source>
        <translation>die Baudrate des Servers hat sich auf %1 geändert</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the server sent a Telnet subnegotiation of %1 bytes, longer than the %2 taken</source>
        <translation>der Server hat eine Telnet-Unteraushandlung von %1 Bytes gesendet, länger als die angenommenen %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+81"/>
        <source>the server sent a broken Telnet subnegotiation</source>
        <translation>der Server hat eine fehlerhafte Telnet-Unteraushandlung gesendet</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>the server sent an endless Telnet subnegotiation (no end after %1 bytes)</source>
        <translation>der Server hat eine endlose Telnet-Unteraushandlung gesendet (kein Ende nach %1 Bytes)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the server sent bytes that are not Telnet; for a server that passes raw bytes, use socket://</source>
        <translation>der Server hat Bytes gesendet, die kein Telnet sind; verwenden Sie für einen Server, der die Bytes unverändert weitergibt, socket://</translation>
    </message>
</context>
</TS>
