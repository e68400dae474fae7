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
        <location filename="../../serial/PortMessages.cpp" line="+27"/>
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
        <translation>el dispositivo no aceptó los datos a tiempo</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+366"/>
        <source>the system gave no reason</source>
        <translation>el sistema no indicó ningún motivo</translation>
    </message>
    <message>
        <location line="-355"/>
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
        <translation>Elija el puerto del cable del Kest; si es este, puede que el driver del adaptador no funcione: vuelva a conectar el adaptador o reinstale su driver.</translation>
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
        <location line="+38"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is a symbolic link. If no program uses the port, remove that file, then send again.</source>
        <translation>No se pudo abrir %1: el puerto se considera en uso, porque su archivo de bloqueo %2 es un enlace simbólico. Si ningún programa usa el puerto, elimine ese archivo y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is a folder. If no program uses the port, remove that file, then send again.</source>
        <translation>No se pudo abrir %1: el puerto se considera en uso, porque su archivo de bloqueo %2 es una carpeta. Si ningún programa usa el puerto, elimine ese archivo y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is a named pipe. If no program uses the port, remove that file, then send again.</source>
        <translation>No se pudo abrir %1: el puerto se considera en uso, porque su archivo de bloqueo %2 es una tubería con nombre. Si ningún programa usa el puerto, elimine ese archivo y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is a socket. If no program uses the port, remove that file, then send again.</source>
        <translation>No se pudo abrir %1: el puerto se considera en uso, porque su archivo de bloqueo %2 es un socket. Si ningún programa usa el puerto, elimine ese archivo y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is not a regular file. If no program uses the port, remove that file, then send again.</source>
        <translation>No se pudo abrir %1: el puerto se considera en uso, porque su archivo de bloqueo %2 no es un archivo normal. Si ningún programa usa el puerto, elimine ese archivo y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is empty. If no program uses the port, remove that file, then send again.</source>
        <translation>No se pudo abrir %1: el puerto se considera en uso, porque su archivo de bloqueo %2 está vacío. Si ningún programa usa el puerto, elimine ese archivo y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is larger than any lock file. If no program uses the port, remove that file, then send again.</source>
        <translation>No se pudo abrir %1: el puerto se considera en uso, porque su archivo de bloqueo %2 es anormalmente grande. Si ningún programa usa el puerto, elimine ese archivo y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 holds no process id. If no program uses the port, remove that file, then send again.</source>
        <translation>No se pudo abrir %1: el puerto se considera en uso, porque su archivo de bloqueo %2 no contiene ningún identificador de proceso. Si ningún programa usa el puerto, elimine ese archivo y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 cannot be examined (%3). If no program uses the port, remove that file, then send again.</source>
        <extracomment>%3 is the system&apos;s cause.</extracomment>
        <translation>No se pudo abrir %1: el puerto se considera en uso, porque su archivo de bloqueo %2 no se puede examinar (%3). Si ningún programa usa el puerto, elimine ese archivo y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 cannot be read (%3). If no program uses the port, remove that file, then send again.</source>
        <extracomment>%3 is the system&apos;s cause.</extracomment>
        <translation>No se pudo abrir %1: el puerto se considera en uso, porque su archivo de bloqueo %2 no se puede leer (%3). Si ningún programa usa el puerto, elimine ese archivo y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is larger than any lock file (%3 bytes). If no program uses the port, remove that file, then send again.</source>
        <extracomment>%3 is the file&apos;s size in bytes.</extracomment>
        <translation>No se pudo abrir %1: el puerto se considera en uso, porque su archivo de bloqueo %2 es anormalmente grande (%3 bytes). Si ningún programa usa el puerto, elimine ese archivo y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not open %1: the port counts as in use, because of its lock file %2 (%3). If no program uses the port, remove that file, then send again.</source>
        <extracomment>%3 is what is wrong with the lock file, as the system says it.</extracomment>
        <translation>No se pudo abrir %1: el puerto se considera en uso por su archivo de bloqueo %2 (%3). Si ningún programa usa el puerto, elimine ese archivo y vuelva a enviar.</translation>
    </message>
    <message>
        <location line="+21"/>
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
    <message>
        <location filename="../../serial/NetworkLine.cpp" line="+79"/>
        <source>%1: not a network port; a network port is %2 or %3</source>
        <extracomment>In each: %1 is what was typed; the last two are the forms of a serial server&apos;s port.</extracomment>
        <translation>%1: no es un puerto de red; un puerto de red se escribe %2 o %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: unknown kind of port &apos;%2&apos;; a network port is %3 or %4</source>
        <translation>%1: tipo de puerto desconocido «%2»; un puerto de red se escribe %3 o %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: no host; a network port is %2 or %3</source>
        <translation>%1: falta el host; un puerto de red se escribe %2 o %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no port number; a network port is %2 or %3</source>
        <translation>%1: falta el número de puerto; un puerto de red se escribe %2 o %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 is no port number (1 … 65535); a network port is %3 or %4</source>
        <translation>%1: %2 no es un número de puerto (1 … 65535); un puerto de red se escribe %3 o %4</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+15"/>
        <source>the connection was refused</source>
        <translation>se rechazó la conexión</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+15"/>
        <source>there is no route to the host</source>
        <translation>no hay ruta hasta el host</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+15"/>
        <source>the connection timed out</source>
        <translation>se agotó el tiempo de conexión</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+14"/>
        <source>the server reset the connection</source>
        <translation>el servidor reinició la conexión</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+504"/>
        <source>the server closed the connection</source>
        <translation>el servidor cerró la conexión</translation>
    </message>
    <message>
        <location line="-340"/>
        <source>the connection is closed</source>
        <translation>la conexión está cerrada</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>%1, saying &quot;%2&quot;</source>
        <extracomment>%1 is the cause (&quot;the server closed the connection&quot;), %2 the server&apos;s own words.</extracomment>
        <translation>%1 con el mensaje «%2»</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>the name %1 did not resolve within %2 ms</source>
        <translation>el nombre %1 no se resolvió en %2 ms</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the name %1 does not resolve</source>
        <translation>el nombre %1 no se puede resolver</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>the connection did not complete within %1 ms</source>
        <translation>la conexión no se completó en %1 ms</translation>
    </message>
    <message>
        <location filename="../../serial/PortInventory.cpp" line="+38"/>
        <source>serial %1</source>
        <translation>número de serie %1</translation>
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
        <translation>%1, en uso por otro programa (proceso %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, in use by another program</source>
        <translation>%1, en uso por otro programa</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Serial ports on this computer now:</source>
        <translation>Puertos serie actuales de este equipo:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no device</source>
        <translation>%1: ningún dispositivo</translation>
    </message>
    <message>
        <location filename="../../serial/PosixDevice.cpp" line="+51"/>
        <source>it is not a serial port</source>
        <translation>no es un puerto serie</translation>
    </message>
    <message>
        <location filename="../../serial/SerialLine.h" line="+38"/>
        <source>%1 of %2 bytes were still waiting after %3 ms</source>
        <translation>%1 de %2 bytes seguían pendientes después de %3 ms</translation>
    </message>
    <message>
        <location filename="../../serial/Telnet.cpp" line="+52"/>
        <source>the server was slow: it had not answered the request to set the baud rate after %1 ms</source>
        <translation>el servidor fue lento: pasados %1 ms, no había respondido a la petición de ajustar la velocidad en baudios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the baud rate</source>
        <translation>el servidor no respondió a la petición de ajustar la velocidad en baudios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server set the baud rate to %1 instead of %2</source>
        <translation>el servidor ajustó la velocidad a %1 baudios en lugar de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server was slow: it had not answered the request to set the data bits after %1 ms</source>
        <translation>el servidor fue lento: pasados %1 ms, no había respondido a la petición de ajustar los bits de datos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the data bits</source>
        <translation>el servidor no respondió a la petición de ajustar los bits de datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server set the data bits to %1 instead of %2</source>
        <translation>el servidor ajustó los bits de datos a %1 en lugar de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server was slow: it had not answered the request to set the parity after %1 ms</source>
        <translation>el servidor fue lento: pasados %1 ms, no había respondido a la petición de ajustar la paridad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the parity</source>
        <translation>el servidor no respondió a la petición de ajustar la paridad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server set the parity to %1 instead of %2</source>
        <translation>el servidor ajustó la paridad a «%1» en lugar de «%2»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server was slow: it had not answered the request to set the stop bits after %1 ms</source>
        <translation>el servidor fue lento: pasados %1 ms, no había respondido a la petición de ajustar los bits de parada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the stop bits</source>
        <translation>el servidor no respondió a la petición de ajustar los bits de parada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server set the stop bits to %1 instead of %2</source>
        <translation>el servidor ajustó los bits de parada a %1 en lugar de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server was slow: it had not answered the request to set the flow control after %1 ms</source>
        <translation>el servidor fue lento: pasados %1 ms, no había respondido a la petición de ajustar el control de flujo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the flow control</source>
        <translation>el servidor no respondió a la petición de ajustar el control de flujo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server set the flow control to %1 instead of %2</source>
        <translation>el servidor ajustó el control de flujo a «%1» en lugar de «%2»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server was slow: it had not answered the request to set the purge of its buffers after %1 ms</source>
        <translation>el servidor fue lento: pasados %1 ms, no había respondido a la petición de vaciar sus búferes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the purge of its buffers</source>
        <translation>el servidor no respondió a la petición de vaciar sus búferes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server set the purge of its buffers to %1 instead of %2</source>
        <translation>el servidor ajustó el vaciado de sus búferes a %1 en lugar de %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the server was slow: it had not answered the request to set command %1 after %2 ms</source>
        <extracomment>%1 is the number of a command the tool does not send itself, %2 the wait in ms.</extracomment>
        <translation>el servidor fue lento: pasados %2 ms, no había respondido a la petición de ajustar el comando %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the server did not answer the request to set command %1</source>
        <translation>el servidor no respondió a la petición de ajustar el comando %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the server set command %1 to %2 instead of %3</source>
        <translation>el servidor ajustó el comando %1 a «%2» en lugar de «%3»</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>nothing</source>
        <extracomment>A setting&apos;s value that the server left out.</extracomment>
        <translation>nada</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>none</source>
        <comment>parity</comment>
        <translation>ninguna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>odd</source>
        <comment>parity</comment>
        <translation>impar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>even</source>
        <comment>parity</comment>
        <translation>par</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mark</source>
        <comment>parity</comment>
        <translation>marca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>space</source>
        <comment>parity</comment>
        <translation>espacio</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>none</source>
        <comment>flow control</comment>
        <translation>ninguno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hardware</source>
        <comment>flow control</comment>
        <translation>por hardware</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the server was slow: the Telnet negotiation had not ended after %1 ms</source>
        <translation>el servidor fue lento: pasados %1 ms, la negociación Telnet no había terminado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the server did not answer the Telnet negotiation; for a server that passes raw bytes, use socket://</source>
        <translation>el servidor no respondió a la negociación Telnet; para un servidor que pasa los bytes sin cambios, use socket://</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the server was slow: it had not confirmed the frame after %1 ms</source>
        <translation>el servidor fue lento: pasados %1 ms, no había confirmado la trama</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the server stopped reading what was sent</source>
        <translation>el servidor dejó de leer lo que se le enviaba</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the server kept sending Telnet requests (more than %1)</source>
        <translation>el servidor siguió enviando peticiones Telnet (más de %1)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the server refused to let its serial port be set up (COM-PORT-OPTION); for a server whose port is set up on the server, use socket://</source>
        <translation>el servidor no permite configurar su puerto serie (COM-PORT-OPTION); para un servidor cuyo puerto se configura en el propio servidor, use socket://</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the server refused binary transmission, which the Kest&apos;s frames need</source>
        <translation>el servidor rechazó la transmisión binaria, que necesitan las tramas del Kest</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>the server&apos;s baud rate changed to %1</source>
        <translation>la velocidad en baudios del servidor cambió a %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the server sent a Telnet subnegotiation of %1 bytes, longer than the %2 taken</source>
        <translation>el servidor envió una subnegociación Telnet de %1 bytes, más larga que los %2 admitidos</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+81"/>
        <source>the server sent a broken Telnet subnegotiation</source>
        <translation>el servidor envió una subnegociación Telnet defectuosa</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>the server sent an endless Telnet subnegotiation (no end after %1 bytes)</source>
        <translation>el servidor envió una subnegociación Telnet interminable (sin final tras %1 bytes)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the server sent bytes that are not Telnet; for a server that passes raw bytes, use socket://</source>
        <translation>el servidor envió bytes que no son Telnet; para un servidor que pasa los bytes sin cambios, use socket://</translation>
    </message>
</context>
</TS>
