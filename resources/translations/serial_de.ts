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
        <location filename="../../serial/PortMessages.cpp" line="+26"/>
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
        <location line="+277"/>
        <source>the system gave no reason</source>
        <translation>das System hat keinen Grund genannt</translation>
    </message>
    <message>
        <location line="-266"/>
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
        <location line="+36"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 %3. If no program uses the port, remove that file, then send again.</source>
        <extracomment>%2 is the lock file&apos;s path, %3 what is wrong with it (&quot;is empty&quot;).</extracomment>
        <translation>%1 konnte nicht geöffnet werden: Der Anschluss gilt als belegt, denn seine Sperrdatei %2: %3. Wenn kein Programm den Anschluss verwendet, löschen Sie diese Datei und senden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+7"/>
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
</context>
</TS>
