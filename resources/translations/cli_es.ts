<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>trama %1: trama errónea: %2: %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>configuration received, fingerprint %1:</source>
        <translation>configuración recibida, huella %1:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>incomplete configuration: %1</source>
        <translation>configuración incompleta: %1</translation>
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
            <numerusform>%n trama, con errores: %1</numerusform>
            <numerusform>%n tramas, con errores: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n whole configuration(s), %1 incomplete</source>
        <translation>
            <numerusform>%n configuración completa, incompletas: %1</numerusform>
            <numerusform>%n configuraciones completas, incompletas: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1 of the %n configuration(s) asked for arrived</source>
        <translation>
            <numerusform>configuraciones recibidas: %1 de %n solicitada</numerusform>
            <numerusform>configuraciones recibidas: %1 de %n solicitadas</numerusform>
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
        <translation>--sequences admite un número entero a partir de 1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--timeout takes a number of seconds above 0</source>
        <translation>--timeout admite un número de segundos mayor que 0</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The monitor&apos;s --virtual needs pseudo-terminals, which Windows does not have.</source>
        <translation>La opción --virtual del monitor necesita pseudoterminales, que Windows no tiene.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Could not open a pseudo-terminal: %1.</source>
        <translation>No se pudo abrir un pseudoterminal: %1.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Reading %1 at 19200 bits per second, 8N1.</source>
        <translation>Leyendo %1 a 19200 bits por segundo, 8N1.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Reads a serial line at 19200 8N1, checks and decodes every frame, and prints the routing of each whole configuration. Ends after N configurations, after S seconds without data, or on Ctrl+C.</source>
        <translation>Lee una línea serie a 19200 8N1, comprueba y descodifica cada trama y muestra las asignaciones de cada configuración completa. Termina tras N configuraciones, tras S segundos sin datos o con Ctrl+C.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open a pseudo-terminal and print its device, to send to, as the first line (Linux and macOS).</source>
        <translation>Abrir un pseudoterminal y mostrar en la primera línea el dispositivo al que enviar (Linux y macOS).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>End once N configurations have ended, whole or not.</source>
        <translation>Terminar en cuanto hayan concluido N configuraciones, completas o no.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>End after S seconds without data.</source>
        <translation>Terminar tras S segundos sin datos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print one JSON object a line: the device of --virtual, each frame and configuration, and a summary last.</source>
        <translation>Mostrar un objeto JSON por línea: el dispositivo de --virtual, cada trama y configuración, y un resumen al final.</translation>
    </message>
    <message>
        <location filename="../../cli/CommandParser.cpp" line="+107"/>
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
        <location filename="../../cli/DiffCommand.cpp" line="+33"/>
        <location filename="../../cli/SheetCommand.cpp" line="+30"/>
        <source>A site file.</source>
        <translation>Un archivo de instalación.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../cli/SiteCommands.cpp" line="+183"/>
        <location line="+83"/>
        <source>no site file given</source>
        <translation>no se indicó ningún archivo de instalación</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../cli/SiteCommands.cpp" line="+1"/>
        <source>one site file at a time</source>
        <translation>solo un archivo de instalación cada vez</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../../cli/PortsCommand.cpp" line="+47"/>
        <location filename="../../cli/SiteCommands.cpp" line="-156"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <location filename="../../fleet/ExitCodes.h" line="+29"/>
        <source>done</source>
        <translation>terminado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>usage: an unknown command or option, a missing or bad argument</source>
        <translation>error de uso: un comando o una opción desconocidos, un argumento que falta o no es válido</translation>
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
        <translation>el monitor detectó una trama errónea o una secuencia incompleta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the monitor ended, by its timeout or a signal, before it saw the configurations --sequences asked for</source>
        <translation>el monitor terminó, por su tiempo límite o por una señal, antes de recibir las configuraciones pedidas con --sequences</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>anything else</source>
        <translation>cualquier otro caso</translation>
    </message>
    <message>
        <location filename="../../cli/FleetTable.cpp" line="+23"/>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frames</source>
        <translation>Tramas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%1 of %n target(s) succeeded.</source>
        <extracomment>%1 is how many succeeded, %n how many targets the run had.</extracomment>
        <translation>
            <numerusform>%1 de %n destino completado con éxito.</numerusform>
            <numerusform>%1 de %n destinos completados con éxito.</numerusform>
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
        <translation>[%1/%2] %3: comprobando %4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[%1/%2] %3: sending %4</source>
        <translation>[%1/%2] %3: enviando %4</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>[%1/%2] %3: %4, %5 of %6 frames: %7</source>
        <extracomment>%4 is the result word, %5 of %6 the frames written, %7 what went wrong.</extracomment>
        <translation>[%1/%2] %3: %4, %5 de %6 tramas: %7</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>[%1/%2] %3: %4, %5 of %6 frames</source>
        <extracomment>%4 is the result word, %5 of %6 the frames written.</extracomment>
        <translation>[%1/%2] %3: %4, %5 de %6 tramas</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <location filename="../../cli/main.cpp" line="+81"/>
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
        <translation>Códigos de salida:</translation>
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
        <source>%1 as the window numbers them, a device path, or a serial server&apos;s port: %2 or %3.</source>
        <extracomment>%1 is &quot;COM1 … COM12&quot;, %2 and %3 the two forms of a serial server&apos;s port.</extracomment>
        <translation>%1 con la numeración de la ventana, una ruta de dispositivo o el puerto de un servidor serie: %2 o %3.</translation>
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
        <location filename="../../cli/SendCommand.cpp" line="+36"/>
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
        <translation>Duración: %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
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
        <location filename="../../cli/MonitorCommand.cpp" line="-29"/>
        <location filename="../../cli/SendCommand.cpp" line="+2"/>
        <source>Stopped by %1.</source>
        <translation>Detenido por %1.</translation>
    </message>
    <message>
        <location filename="../../cli/SendCommand.cpp" line="+11"/>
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
    <message>
        <location filename="../../fleet/FleetConclusion.cpp" line="+47"/>
        <source>The send did not end within the time limit and was stopped after %1 of the %2 frames.</source>
        <translation>El envío no terminó dentro del tiempo límite y se detuvo tras %1 de las %2 tramas.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The send ended abnormally.</source>
        <translation>El envío terminó de forma anómala.</translation>
    </message>
    <message>
        <location filename="../../cli/FleetArguments.cpp" line="+12"/>
        <source>--jobs is a number from 1 to %1, or to %2 where every port is a serial server&apos;s, not &apos;%3&apos;</source>
        <translation>--jobs es un número de 1 a %1, o hasta %2 si todos los puertos son de servidores serie, no «%3»</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sends each Kest of an inventory its site file, up to N at once, each send in a process of its own. Exit status 0 when every target was sent, otherwise that of the worst result.</source>
        <translation>Envía a cada Kest de un inventario su archivo de instalación, hasta N a la vez, cada envío en un proceso propio. Código de salida 0 si se envió a todos los destinos; si no, el del peor resultado.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A CSV file with a header row and the columns port, site and label.</source>
        <translation>Un archivo CSV con una fila de encabezado y las columnas port, site y label.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sends at once, 1 to %1, or to %2 where every port is a serial server&apos;s (default %3).</source>
        <translation>Envíos simultáneos, de 1 a %1, o hasta %2 si todos los puertos son de servidores serie (predeterminado: %3).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Write the JSON report here.</source>
        <translation>Escribir aquí el informe JSON.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check every target&apos;s port and site file and say what would be sent where; write nothing.</source>
        <translation>Comprobar el puerto y el archivo de instalación de cada destino e indicar qué se enviaría y adónde; no escribir nada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send only to the targets that did not succeed in this report.</source>
        <translation>Enviar solo a los destinos que no se completaron con éxito en este informe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop a target&apos;s send after S seconds (default %1).</source>
        <translation>Detener el envío a un destino tras S segundos (predeterminado: %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print the JSON report instead of the summary table.</source>
        <translation>Mostrar el informe JSON en lugar de la tabla resumen.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>--time-limit is a whole number of seconds, not &apos;%1&apos;</source>
        <translation>--time-limit es un número entero de segundos, no «%1»</translation>
    </message>
    <message numerus="yes">
        <location filename="../../fleet/FleetPlan.cpp" line="+45"/>
        <source>%n adapter(s) (has|have) the USB serial number %1 (%2): name the Kest&apos;s one by its path.</source>
        <extracomment>%n adapters, never fewer than two; %1 the serial number, %2 their paths.</extracomment>
        <translation>
            <numerusform>%n adaptador tiene el número de serie USB %1 (%2): indique el del Kest por su ruta.</numerusform>
            <numerusform>%n adaptadores tienen el número de serie USB %1 (%2): indique el del Kest por su ruta.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No USB adapter with the serial number %1 is plugged in.</source>
        <translation>No hay conectado ningún adaptador USB con el número de serie %1.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>the report&apos;s target at %1 is not in %2</source>
        <translation>el destino del informe en %1 no figura en %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Every target of %1 succeeded; nothing to send again.</source>
        <translation>Todos los destinos de %1 se completaron con éxito; no hay nada que volver a enviar.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 is %2, the port of line %3 too; each Kest needs a port of its own.</source>
        <extracomment>%1 is the row&apos;s port, %2 its device, %3 the earlier line.</extracomment>
        <translation>%1 es %2, que también es el puerto de la línea %3; cada Kest necesita su propio puerto.</translation>
    </message>
    <message>
        <location filename="../../fleet/FleetReport.cpp" line="+10"/>
        <source>%1 is not a report of send --inventory (version %2)</source>
        <translation>%1 no es un informe de send --inventory (versión %2)</translation>
    </message>
    <message>
        <location filename="../../fleet/FleetRun.cpp" line="+29"/>
        <source>Would send the %1 frames of %2 (fingerprint %3) to %4.</source>
        <translation>Enviaría las %1 tramas de %2 (huella %3) a %4.</translation>
    </message>
    <message>
        <location filename="../../cli/FleetSend.cpp" line="+71"/>
        <source>Not sent: %1 stopped the run before this Kest&apos;s turn.</source>
        <translation>No enviado: %1 detuvo la ejecución antes del turno de este Kest.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>--report %1 cannot be written: %2</source>
        <translation>no se puede escribir --report %1: %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Could not write the report %1: %2</source>
        <translation>No se pudo escribir el informe %1: %2</translation>
    </message>
    <message>
        <location filename="../../fleet/FleetInventory.cpp" line="+30"/>
        <source>%1: nothing was done; correct the inventory, then run again.</source>
        <translation>%1: no se hizo nada; corrija el inventario y vuelva a ejecutar.</translation>
    </message>
    <message>
        <location filename="../../cli/PortsCommand.cpp" line="-10"/>
        <source>Lists every serial port as the window numbers it, with what the system knows of its adapter and whether another program holds it. A Kest behind a serial server is reached as rfc2217://HOST:PORT, where the tool sets the server&apos;s port up (Telnet COM-PORT-OPTION), or socket://HOST:PORT, where the server passes raw bytes to a port set up on the server.</source>
        <translation>Muestra cada puerto serie con la numeración de la ventana, lo que el sistema sabe de su adaptador y si otro programa lo ocupa. A un Kest detrás de un servidor serie se llega con rfc2217://HOST:PORT, donde el programa configura el puerto del servidor (Telnet COM-PORT-OPTION), o con socket://HOST:PORT, donde el servidor pasa los bytes sin cambios a un puerto configurado en el propio servidor.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print JSON for scripts.</source>
        <translation>Mostrar JSON para scripts.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This computer reports no serial ports.</source>
        <translation>Este equipo no indica ningún puerto serie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Kest behind a serial server: --port %1 or %2 (see send --help).</source>
        <extracomment>%1 and %2 are the two forms of a serial server&apos;s port, as typed.</extracomment>
        <translation>Un Kest detrás de un servidor serie: --port %1 o %2 (consulte send --help).</translation>
    </message>
    <message>
        <location filename="../../cli/DiffCommand.cpp" line="-5"/>
        <source>Prints how site file B differs from A, row by row by the window&apos;s names, labels included. Exit status 0 when both send the same frames, 1 when they differ, 2 and up for trouble.</source>
        <translation>Muestra en qué se diferencia el archivo de instalación B de A, fila por fila con los nombres de la ventana, etiquetas incluidas. Código de salida 0 si ambos envían las mismas tramas, 1 si difieren, 2 o más si hay problemas.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The site file to compare with it.</source>
        <translation>El archivo de instalación con el que se compara.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the result, each file&apos;s fingerprint and the differences as JSON.</source>
        <translation>Mostrar el resultado, la huella de cada archivo y las diferencias en formato JSON.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>two site files are needed, not %1</source>
        <translation>se necesitan dos archivos de instalación, no %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 and %2 send the same frames.</source>
        <translation>%1 y %2 envían las mismas tramas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and %2 send different frames.</source>
        <translation>%1 y %2 envían tramas distintas.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Frames: the same, fingerprint %1</source>
        <translation>Tramas: iguales, huella %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Frames: differ, fingerprint %1 → %2</source>
        <translation>Tramas: distintas, huella %1 → %2</translation>
    </message>
    <message>
        <location filename="../../cli/SheetCommand.cpp" line="-4"/>
        <source>Writes the window&apos;s routing sheet of a site file as a PDF, or one PDF with a page for every Kest of an inventory.</source>
        <translation>Escribe en PDF la hoja de asignaciones de un archivo de instalación tal como la genera la ventana, o un PDF con una página para cada Kest de un inventario.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>An inventory (CSV) of Kests.</source>
        <translation>Un inventario (CSV) de Kest.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The PDF to write; an old one is replaced only once the new one is whole.</source>
        <translation>El PDF que se escribirá; uno anterior solo se sustituye cuando el nuevo está completo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no -o PDF given</source>
        <translation>no se indicó -o PDF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a site file or --inventory, not both</source>
        <translation>un archivo de instalación o --inventory, no ambos</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Could not write the routing sheet %1: %2</source>
        <translation>No se pudo escribir la hoja de asignaciones %1: %2</translation>
    </message>
    <message>
        <location filename="../../cli/SiteCommands.cpp" line="-29"/>
        <source>Writes a site file of a preset: the rows the window fills in for the model and controller configuration.</source>
        <translation>Escribe el archivo de instalación de un ajuste predefinido: las filas que la ventana rellena para el modelo y la configuración de controladores.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device model: %1.</source>
        <translation>El modelo del dispositivo: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The controller configuration: %1.</source>
        <translation>La configuración de controladores: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site&apos;s name, as the routing sheet shows it.</source>
        <translation>El nombre de la instalación, tal como lo muestra la hoja de asignaciones.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Write the site file here instead of to standard output; an existing file is left alone.</source>
        <translation>Escribir aquí el archivo de instalación en lugar de en la salida estándar; un archivo existente no se modifica.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With -o, replace a file that exists.</source>
        <translation>Con -o, sustituir un archivo existente.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>both --model and --configuration are needed</source>
        <translation>se necesitan --model y --configuration</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no model &quot;%1&quot;; the models are %2</source>
        <translation>no hay ningún modelo «%1»; los modelos son %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no controller configuration &quot;%1&quot;; the configurations are %2</source>
        <translation>no hay ninguna configuración de controladores «%1»; las configuraciones son %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--force goes with -o FILE</source>
        <translation>--force se usa con -o FILE</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 exists; --force replaces it</source>
        <translation>%1 ya existe; --force lo sustituye</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Could not write the site file: %1</source>
        <translation>No se pudo escribir el archivo de instalación: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reads and checks site files as the window opens them, and prints what a send of each would write, row by row.</source>
        <translation>Lee y comprueba archivos de instalación como los abre la ventana y muestra fila por fila lo que escribiría un envío de cada uno.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Site files, one or more.</source>
        <translation>Uno o varios archivos de instalación.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 is a valid site file.</source>
        <translation>%1 es un archivo de instalación válido.</translation>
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
        <translation>Instalación: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frames: %1, fingerprint %2</source>
        <translation>Tramas: %1, huella %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Prints the 22 frames a send of the site file writes, byte for byte, without a port.</source>
        <translation>Muestra byte a byte las 22 tramas que escribe un envío del archivo de instalación, sin puerto.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>hex: one frame a line (the default); binary: the bytes as a send writes them.</source>
        <translation>hex: una trama por línea (predeterminado); binary: los bytes tal como los escribe un envío.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--format is hex or binary, not &apos;%1&apos;</source>
        <translation>--format es hex o binary, no «%1»</translation>
    </message>
    <message>
        <location filename="../../fleet/SiteReading.cpp" line="+29"/>
        <source>The file holds no site.</source>
        <translation>El archivo no contiene ninguna instalación.</translation>
    </message>
</context>
</TS>
