<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Serial port</name>
    <message>
        <location filename="../../serial/CMscomm1.cpp" line="+87"/>
        <source>Could not write to %1: the port is not open.</source>
        <translation>No se pudo escribir en %1: el puerto no está abierto.</translation>
    </message>
    <message>
        <location filename="../../serial/PortMessages.cpp" line="+26"/>
        <source>the device does not exist</source>
        <translation>el dispositivo no existe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>access was refused</source>
        <translation>se denegó el acceso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the port is already open</source>
        <translation>el puerto ya está abierto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the device did not accept the data</source>
        <translation>el dispositivo no aceptó los datos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the device stopped responding</source>
        <translation>el dispositivo dejó de responder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the device does not support the line settings</source>
        <translation>el dispositivo no admite los parámetros de la línea</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the device is not a serial port</source>
        <translation>el dispositivo no es un puerto serie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the device did not take the data in time</source>
        <translation>el dispositivo no recibió los datos a tiempo</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+277"/>
        <source>the system gave no reason</source>
        <translation>el sistema no indicó ningún motivo</translation>
    </message>
    <message>
        <location line="-266"/>
        <source>The port is in use by another program. Close that program, then send again.</source>
        <translation>Otro programa está usando el puerto. Cierre ese programa y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your user account may not use this port.</source>
        <translation>Su cuenta de usuario no tiene permiso para usar este puerto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close the other program that uses the port, then send again.</source>
        <translation>Cierre el otro programa que usa el puerto y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The device may have been unplugged: check the cable, plug it in again, choose its port and send again.</source>
        <translation>Es posible que el dispositivo se haya desconectado: compruebe el cable, vuelva a conectarlo, elija su puerto y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check that the cable is connected and the Kest is switched on.</source>
        <translation>Compruebe que el cable está conectado y que el Kest está encendido.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose the port of the Kest&apos;s cable; if that is this one, its driver may not work: plug the adapter in again or reinstall its driver.</source>
        <translation>Elija el puerto del cable del Kest; si es este, puede que su controlador no funcione: vuelva a conectar el adaptador o reinstale su controlador.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Your user account is in the group that owns this device (&apos;%1&apos;), but the device&apos;s permissions let no one open it: ask the computer&apos;s administrator for read and write access to %2, for example with &quot;sudo chmod g+rw %2&quot;.</source>
        <translation>Su cuenta de usuario pertenece al grupo propietario de este dispositivo («%1»), pero los permisos del dispositivo no permiten abrirlo a nadie: pida al administrador del equipo acceso de lectura y escritura a %2, por ejemplo con «sudo chmod g+rw %2».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your user account is in the group &apos;%1&apos;, but this device does not belong to it and its permissions let no one open it: ask the computer&apos;s administrator for read and write access to %2, for example with &quot;sudo chgrp %1 %2&quot; and &quot;sudo chmod g+rw %2&quot;.</source>
        <translation>Su cuenta de usuario pertenece al grupo «%1», pero este dispositivo no pertenece a ese grupo y sus permisos no permiten abrirlo a nadie: pida al administrador del equipo acceso de lectura y escritura a %2, por ejemplo con «sudo chgrp %1 %2» y «sudo chmod g+rw %2».</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your user account was added to the group &apos;%1&apos; after this session began: log out and in again, then send again.</source>
        <translation>Su cuenta de usuario se añadió al grupo «%1» después de iniciar esta sesión: cierre la sesión, vuelva a iniciarla y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your user account may not use this device: add it to the group that owns it (&apos;%1&apos;), for example with &quot;sudo usermod -aG %1 $USER&quot;, then log out and in again.</source>
        <translation>Su cuenta de usuario no tiene permiso para usar este dispositivo: añádala al grupo propietario («%1»), por ejemplo con «sudo usermod -aG %1 $USER», y después cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your user account may not use this device: add it to the group that owns it (typically &apos;%1&apos;), for example with &quot;sudo usermod -aG %1 $USER&quot;, then log out and in again.</source>
        <translation>Su cuenta de usuario no tiene permiso para usar este dispositivo: añádala al grupo propietario (normalmente «%1»), por ejemplo con «sudo usermod -aG %1 $USER», y después cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Could not write to %1: %2.</source>
        <extracomment>%1 is the port, %2 the cause, as the system or this tool words it.</extracomment>
        <translation>No se pudo escribir en %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not read from %1: %2.</source>
        <extracomment>%1 is the port, %2 the cause, as the system or this tool words it.</extracomment>
        <translation>No se pudo leer de %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not close %1: %2.</source>
        <extracomment>%1 is the port, %2 the cause, as the system or this tool words it.</extracomment>
        <translation>No se pudo cerrar %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not connect to %1: %2.</source>
        <extracomment>%1 is a serial server&apos;s port, %2 the cause.</extracomment>
        <translation>No se pudo conectar con %1: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not open %1: %2.</source>
        <extracomment>%1 is the port, %2 the cause, as the system or this tool words it.</extracomment>
        <translation>No se pudo abrir %1: %2.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 %3. If no program uses the port, remove that file, then send again.</source>
        <extracomment>%2 is the lock file&apos;s path, %3 what is wrong with it (&quot;is empty&quot;).</extracomment>
        <translation>No se pudo abrir %1: el puerto se considera en uso, porque su archivo de bloqueo %2: %3. Si ningún programa usa el puerto, elimine ese archivo y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not open %1: the port is in use by another program (process %2, %3). Close that program, then send again.</source>
        <extracomment>%2 is the process id, %3 the program&apos;s name.</extracomment>
        <translation>No se pudo abrir %1: otro programa está usando el puerto (proceso %2, %3). Cierre ese programa y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not open %1: the port is in use by another program (process %2). Close that program, then send again.</source>
        <extracomment>%2 is the process id.</extracomment>
        <translation>No se pudo abrir %1: otro programa está usando el puerto (proceso %2). Cierre ese programa y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port is in use by another program. Close that program, then send again.</source>
        <translation>No se pudo abrir %1: otro programa está usando el puerto. Cierre ese programa y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not open %1: this computer has no serial port number %2.</source>
        <extracomment>%1 is the port (&quot;COM7&quot;), %2 its number.</extracomment>
        <translation>No se pudo abrir %1: este equipo no tiene ningún puerto serie con el número %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It reports no serial ports at all: connect the Kest&apos;s serial or USB cable, then choose its port.</source>
        <translation>No indica ningún puerto serie: conecte el cable serie o USB del Kest y elija su puerto.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its serial ports: %1.</source>
        <extracomment>%1 lists the ports, &quot;COM1 is /dev/ttyS0, COM3 is /dev/ttyUSB0&quot;.</extracomment>
        <translation>Sus puertos serie: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check the address and that the serial server is running, then send again.</source>
        <translation>Compruebe la dirección y que el servidor serie está en funcionamiento, y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check the network, the serial server and that the Kest is switched on, then send again.</source>
        <translation>Compruebe la red, el servidor serie y que el Kest está encendido, y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The serial server may have restarted or given the port to another client: send again.</source>
        <translation>Es posible que el servidor serie se haya reiniciado o haya asignado el puerto a otro cliente: vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Let the serial server&apos;s port take 19200 bits per second, 8 data bits, no parity, 1 stop bit and no flow control, then send again.</source>
        <translation>Configure el puerto del servidor serie a 19200 bits por segundo, 8 bits de datos, sin paridad, 1 bit de parada y sin control de flujo, y vuelva a enviar.</translation>
    </message>
    <message>
        <location filename="../../serial/PortResolver.h" line="+56"/>
        <source>%1 is %2</source>
        <extracomment>A port and the device behind it: &quot;COM3 is /dev/ttyUSB0&quot;.</extracomment>
        <translation>%1 es %2</translation>
    </message>
</context>
</TS>
