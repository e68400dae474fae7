<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
            <numerusform>%n trama, %1 con errores</numerusform>
            <numerusform>%n tramas, %1 con errores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n whole configuration(s), %1 incomplete</source>
        <translation>
            <numerusform>%n configuración completa, %1 incompletas</numerusform>
            <numerusform>%n configuraciones completas, %1 incompletas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1 of the %n configuration(s) asked for arrived</source>
        <translation>
            <numerusform>configuraciones recibidas: %1 de %n pedida</numerusform>
            <numerusform>configuraciones recibidas: %1 de %n pedidas</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../cli/CommandParser.cpp" line="+106"/>
        <source>Show this command&apos;s help.</source>
        <translation>Mostrar la ayuda de este comando.</translation>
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
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unknown option &apos;%1&apos;; did you mean &apos;--%2&apos;?</source>
        <translation>opción desconocida «%1»; ¿quería decir «--%2»?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 needs a value: %1 %2</source>
        <translation>%1 necesita un valor: %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 takes no value, not &apos;%2&apos;</source>
        <translation>%1 no admite ningún valor, tampoco «%2»</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Usage: %1 %2</source>
        <translation>Uso: %1 %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>A site file.</source>
        <translation>Un archivo de instalación.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no site file given</source>
        <translation>no se indicó ningún archivo de instalación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>one site file at a time</source>
        <translation>solo un archivo de instalación cada vez</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <location filename="../../cli/ExitCodes.h" line="+29"/>
        <source>done</source>
        <translation>terminado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>usage: an unknown command or option, a missing or bad argument</source>
        <translation>uso: un comando o una opción desconocidos, un argumento que falta o no es válido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a site file or the inventory is unreadable or invalid</source>
        <translation>un archivo de instalación o el inventario no se puede leer o no es válido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the port is not usable: no such port, no device, no permission, or held by another program</source>
        <translation>el puerto no se puede usar: no existe, no hay dispositivo, no hay permiso o lo ocupa otro programa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the send stopped midway, or was stopped by a signal; the report says how many frames the Kest received</source>
        <translation>el envío se detuvo a medias o lo detuvo una señal; el informe indica cuántas tramas recibió el Kest</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the monitor saw a bad frame or an incomplete sequence</source>
        <translation>el monitor vio una trama errónea o una secuencia incompleta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the monitor ended, by its timeout or a signal, before it saw the configurations --sequences asked for</source>
        <translation>el monitor terminó, por su tiempo límite o por una señal, antes de ver las configuraciones que pedía --sequences</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>anything else</source>
        <translation>cualquier otro caso</translation>
    </message>
    <message numerus="yes">
        <location filename="../../cli/FleetTable.cpp" line="+51"/>
        <source>%1 of %n target(s) succeeded.</source>
        <extracomment>%1 is how many succeeded, %n how many targets the run had.</extracomment>
        <translation>
            <numerusform>%1 de %n destino completado con éxito.</numerusform>
            <numerusform>%1 de %n destinos completados con éxito.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../cli/main.cpp" line="+79"/>
        <source>%1: unknown command &apos;%2&apos;; %1 --help lists the commands.</source>
        <extracomment>%1 is the program, %2 what was typed.</extracomment>
        <translation>%1: comando desconocido «%2»; %1 --help muestra la lista de comandos.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: unknown command &apos;%2&apos;; did you mean &apos;%3&apos;? %1 --help lists the commands.</source>
        <extracomment>%1 is the program, %2 what was typed, %3 the command meant.</extracomment>
        <translation>%1: comando desconocido «%2»; ¿quería decir «%3»? %1 --help muestra la lista de comandos.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Usage: %1 COMMAND [options]</source>
        <extracomment>%1 is the program; COMMAND is what a user types, as the commands list writes it.</extracomment>
        <translation>Uso: %1 COMMAND [opciones]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sends a Kest site file&apos;s routing configuration, checks site files, and shows what a serial line carries.</source>
        <translation>Envía la configuración de un archivo de instalación de Kest, comprueba archivos de instalación y muestra lo que transmite una línea serie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 help COMMAND or %1 COMMAND --help describes a command&apos;s options.</source>
        <translation>%1 help COMMAND o %1 COMMAND --help describe las opciones de un comando.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit status:</source>
        <translation>Código de salida:</translation>
    </message>
    <message>
        <location filename="../../cli/PortChoice.cpp" line="+48"/>
        <source>%1 is not one of the tool&apos;s ports, %2</source>
        <extracomment>%1 is what was typed, %2 the ports, &quot;COM1 … COM12&quot;.</extracomment>
        <translation>%1 no es uno de los puertos del programa (%2)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no port given</source>
        <translation>no se indicó ningún puerto</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 as the window numbers them, a device path, or a serial server&apos;s port: %2.</source>
        <extracomment>%1 is &quot;COM1 … COM12&quot;, %2 the forms of a serial server&apos;s port.</extracomment>
        <translation>%1 con la numeración de la ventana, una ruta de dispositivo o el puerto de un servidor serie: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>serial server %1</source>
        <extracomment>%1 is the serial server&apos;s host and port.</extracomment>
        <translation>servidor serie %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>none reported</source>
        <translation>no se indicó ninguno</translation>
    </message>
    <message>
        <location filename="../../cli/SendCommand.cpp" line="+34"/>
        <source>Port: %1</source>
        <translation>Puerto: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adapter: %1</source>
        <translation>Adaptador: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1, fingerprint %2</source>
        <translation>Archivo: %1, huella %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frames written: %1 of %2, and frame %3 may have arrived</source>
        <translation>Tramas escritas: %1 de %2, y puede que la trama %3 haya llegado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Frames written: %1 of %2</source>
        <translation>Tramas escritas: %1 de %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bytes: %1</source>
        <translation>Bytes: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time: %1 s</source>
        <translation>Tiempo: %1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result: %1</source>
        <translation>Resultado: %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>dry run: the port is not usable</source>
        <translation>prueba sin envío: el puerto no se puede usar</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Stopped by %1 before the first frame: nothing was sent.</source>
        <translation>Detenido por %1 antes de la primera trama: no se envió nada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped by %1.</source>
        <translation>Detenido por %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>stopped by %1</source>
        <translation>detenido por %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+13"/>
        <source>not sent</source>
        <translation>no enviado</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>written to the server; a raw TCP server confirms nothing</source>
        <translation>escrito en el servidor; un servidor TCP sin protocolo no confirma nada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sent</source>
        <translation>enviado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>stopped midway</source>
        <translation>detenido a medias</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Sends the site file&apos;s configuration as the window&apos;s send button does: 22 frames, the port opened before and closed after each one; a serial server&apos;s connection is held for the whole send.</source>
        <translation>Envía la configuración del archivo de instalación como lo hace el botón de envío de la ventana: 22 tramas, con el puerto abierto antes de cada una y cerrado después; la conexión con un servidor serie se mantiene durante todo el envío.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Find the port and check that it is free, or connect to the serial server and set its port up; write nothing.</source>
        <translation>Buscar el puerto y comprobar que está libre, o conectar con el servidor serie y configurar su puerto; no escribir nada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>How long finding a serial server, connecting and setting its port up may take each, in seconds (default %1).</source>
        <translation>Tiempo máximo, en segundos, para cada paso: encontrar un servidor serie, conectarse y configurar su puerto (predeterminado: %1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print the report as JSON.</source>
        <translation>Mostrar el informe en formato JSON.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no --port given</source>
        <translation>no se indicó --port</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--timeout takes a number of seconds above 0, up to 3600</source>
        <translation>--timeout admite un número de segundos mayor que 0, hasta 3600</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>dry run: the port is free, nothing was written</source>
        <translation>prueba sin envío: el puerto está libre, no se escribió nada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>dry run: the server set its port up, nothing was written</source>
        <translation>prueba sin envío: el servidor configuró su puerto, no se escribió nada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dry run: the server took the connection, nothing was written</source>
        <translation>prueba sin envío: el servidor aceptó la conexión, no se escribió nada</translation>
    </message>
</context>
</TS>
