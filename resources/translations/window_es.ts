<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DisplayCheck</name>
    <message>
        <location filename="../../ui/DisplayCheck.cpp" line="+59"/>
        <source>X server: DISPLAY is not set</source>
        <translation>servidor X: DISPLAY no está definido</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>X server: none answers at DISPLAY=%1</source>
        <translation>servidor X: ninguno responde en DISPLAY=%1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Wayland: XDG_RUNTIME_DIR is not set</source>
        <translation>Wayland: XDG_RUNTIME_DIR no está definido</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wayland: the socket path %1 is too long</source>
        <translation>Wayland: la ruta del socket %1 es demasiado larga</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Wayland: no compositor answers at WAYLAND_DISPLAY=%1</source>
        <translation>Wayland: ningún compositor responde en WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no Qt platform plugin &quot;%1&quot; is installed</source>
        <translation>no está instalado ningún complemento de plataforma Qt «%1»</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>KestConfigurationTool</name>
    <message>
        <location filename="../../ui/main.cpp" line="+47"/>
        <source>Usage: %1
Opens the window, with the site file (.kest) open if one is given.</source>
        <extracomment>%1 is the program and its argument as typed, never translated.</extracomment>
        <translation>Uso: %1
Abre la ventana, con el archivo de instalación (.kest) indicado, si se indica uno.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>KestConfigurationTool: only one site file can be opened</source>
        <translation>KestConfigurationTool: solo se puede abrir un archivo de instalación</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KestConfigurationTool: %1</source>
        <extracomment>%1 is Qt&apos;s own words for what is wrong with the arguments.</extracomment>
        <translation>KestConfigurationTool: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>KestConfigurationTool: no graphical display found (%1).
Start it from a desktop session, or through an X server such as Xvfb.</source>
        <extracomment>%1 is the display system&apos;s own account of what is missing.</extracomment>
        <translation>KestConfigurationTool: no se ha encontrado ninguna pantalla gráfica (%1).
Inicie el programa desde una sesión de escritorio o mediante un servidor X como Xvfb.</translation>
    </message>
</context>
<context>
    <name>kest::BuildingModel</name>
    <message>
        <location filename="../../ui/BuildingModel.cpp" line="+23"/>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checked</source>
        <translation>Comprobado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped midway</source>
        <translation>Interrumpido a medias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timed out</source>
        <translation>Tiempo agotado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not started</source>
        <translation>No iniciado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bad site file</source>
        <translation>Archivo de instalación no válido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port in use</source>
        <translation>Puerto en uso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No device</source>
        <translation>Ningún dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No permission</source>
        <translation>Sin permiso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port not usable</source>
        <translation>Puerto no utilizable</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Not sent yet</source>
        <translation>Aún no enviado</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: %2 of %3 frames.</source>
        <extracomment>%1 is the outcome (&quot;Sent&quot;), %2 of %3 the frames the Kest received.</extracomment>
        <translation>%1: %2 de %3 tramas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 of %3 frames. %4</source>
        <extracomment>%1 is the outcome (&quot;Stopped midway&quot;), %2 of %3 the frames the Kest received, %4 the cause as the fleet&apos;s report gives it.</extracomment>
        <translation>%1: %2 de %3 tramas. %4</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sending: %1 of %2 frames</source>
        <extracomment>%1 of %2: the frames written so far.</extracomment>
        <translation>Enviando: %1 de %2 tramas</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1 (fingerprint %2), unsaved changes</source>
        <translation>%1 (huella %2), cambios sin guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (fingerprint %2)</source>
        <translation>%1 (huella %2)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Site File</source>
        <translation>Archivo de instalación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>kest::BuildingWindow</name>
    <message>
        <location filename="../../ui/BuildingWindow.cpp" line="+76"/>
        <source>Kests of the building</source>
        <translation>Kest del edificio</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Send to &amp;All...</source>
        <translation>Enviar a &amp;todos...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send to &amp;Selected...</source>
        <translation>Enviar a los &amp;seleccionados...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Retry Failed...</source>
        <translation>&amp;Reintentar los fallidos...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel Sends</source>
        <translation>&amp;Cancelar envíos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Re&amp;port...</source>
        <translation>Guardar el &amp;informe...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export Routing Sheets...</source>
        <translation>&amp;Exportar hojas de asignaciones...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;lose</source>
        <translation>Cerr&amp;ar</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 cannot be opened as a building.</source>
        <translation>%1 no se puede abrir como edificio.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Inventory: %1</source>
        <translation>Inventario: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 - Building - Kest Configuration Tool</source>
        <extracomment>%1 is the inventory&apos;s file name.</extracomment>
        <translation>%1 - Edificio - Kest Configuration Tool</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (closes when the sends are done)</source>
        <extracomment>%1 is the window&apos;s title.</extracomment>
        <translation>%1 (se cierra al terminar los envíos)</translation>
    </message>
    <message numerus="yes">
        <location line="+69"/>
        <source>Send its site file to each of %n Kest(s)?</source>
        <translation>
            <numerusform>¿Enviar su archivo de instalación al %n Kest?</numerusform>
            <numerusform>¿Enviar a cada uno de los %n Kest su archivo de instalación?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ports: %1</source>
        <extracomment>%1 lists the ports, separated by commas.</extracomment>
        <translation>Puertos: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot send: %1, which sends to each Kest, is not there. Install the command line with the window.</source>
        <translation>No se puede enviar: falta %1, que envía a cada Kest. Instale la línea de comandos junto con la ventana.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nothing was sent: %1 is no longer a building that can be sent.</source>
        <translation>No se envió nada: %1 ya no es un edificio que se pueda enviar.</translation>
    </message>
    <message numerus="yes">
        <location line="+55"/>
        <source>Sent to all %n Kest(s).</source>
        <extracomment>%1 is how many were sent, %n how many Kests the send had.</extracomment>
        <translation>
            <numerusform>Enviado al %n Kest.</numerusform>
            <numerusform>Enviado a los %n Kest.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 of %n Kest(s) sent; the others say why in their row.</source>
        <translation>
            <numerusform>%1 de %n Kest enviado; los demás indican el motivo en su fila.</numerusform>
            <numerusform>%1 de %n Kest enviados; los demás indican el motivo en su fila.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Not sent: the sends were cancelled before this Kest&apos;s turn.</source>
        <translation>No enviado: los envíos se cancelaron antes del turno de este Kest.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Save Report</source>
        <translation>Guardar el informe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reports (*.json)</source>
        <translation>Informes (*.json)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Could not write the report %1: %2</source>
        <translation>No se pudo escribir el informe %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export Routing Sheets</source>
        <translation>Exportar hojas de asignaciones</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Could not write the routing sheets %1: %2</source>
        <translation>No se pudieron escribir las hojas de asignaciones %1: %2</translation>
    </message>
</context>
<context>
    <name>kest::BusyLook</name>
    <message>
        <location filename="../../ui/BusyLook.cpp" line="+33"/>
        <source>%1 (closes when the send is done)</source>
        <translation>%1 (se cierra al terminar el envío)</translation>
    </message>
</context>
<context>
    <name>kest::CKestConfigurationToolDlg</name>
    <message>
        <location filename="../../ui/WindowMenu.cpp" line="+53"/>
        <source>Open &amp;Building...</source>
        <translation>Abrir ed&amp;ificio...</translation>
    </message>
    <message>
        <location filename="../../ui/WindowBuilding.cpp" line="+25"/>
        <source>Open Building</source>
        <translation>Abrir edificio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inventories (*.csv)</source>
        <translation>Inventarios (*.csv)</translation>
    </message>
    <message>
        <location filename="../../ui/WindowMenu.cpp" line="-27"/>
        <source>&amp;About KestConfigurationTool...</source>
        <translation>Acerca &amp;de KestConfigurationTool...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Export Routing Sheet...</source>
        <translation>&amp;Exportar hoja de asignaciones...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Site &amp;Details…</source>
        <translation>&amp;Detalles de la instalación…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Serial Se&amp;rver...</source>
        <translation>&amp;Servidor serie...</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Port</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location filename="../../ui/BuildingWindow.cpp" line="-309"/>
        <location filename="../../ui/WindowPorts.cpp" line="+34"/>
        <location line="+115"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location filename="../../ui/WindowPorts.cpp" line="-105"/>
        <source>no device</source>
        <translation>ningún dispositivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+25"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Sends to the serial server&apos;s port %1; pick a COM port to send there instead.</source>
        <translation>Envía al puerto %1 del servidor serie; elija un puerto COM para enviar allí en su lugar.</translation>
    </message>
    <message>
        <location filename="../../ui/CKestConfigurationToolDlg.cpp" line="+303"/>
        <source>Send progress</source>
        <translation>Progreso del envío</translation>
    </message>
    <message>
        <location filename="../../ui/WindowSend.cpp" line="+41"/>
        <source>Connecting to %1:%2…</source>
        <translation>Conectando con %1:%2…</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Not sent: the connection to %1 was cancelled.</source>
        <translation>No enviado: se canceló la conexión con %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not sent: %1</source>
        <translation>No enviado: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sent to %1 at %2: %3 of %4 frames.</source>
        <translation>Enviado a %1 a las %2: %3 de %4 tramas.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kest::RoutingSheet</name>
    <message>
        <location filename="../../sheet/RoutingSheet.cpp" line="+37"/>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Routing</source>
        <translation>Asignación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (fixed)</source>
        <translation>%1 (fijo)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>(no site name)</source>
        <translation>(instalación sin nombre)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kest:</source>
        <translation>Kest:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kest routing sheet: %1</source>
        <translation>Hoja de asignaciones Kest: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kest Model:</source>
        <translation>Modelo de Kest:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller Configuration:</source>
        <translation>Configuración de controladores:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frames fingerprint:</source>
        <translation>Huella de las tramas:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Site file:</source>
        <translation>Archivo de instalación:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(not saved)</source>
        <translation>(sin guardar)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Written by:</source>
        <translation>Creado con:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sources</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outputs</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(fixed): set by the Kest model and the controller configuration; the window shows these rows greyed.</source>
        <translation>(fijo): determinado por el modelo de Kest y la configuración de controladores; la ventana muestra estas filas en gris.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The PDF could not be started.</source>
        <translation>No se pudo crear el PDF.</translation>
    </message>
</context>
<context>
    <name>kest::SerialServerDialog</name>
    <message>
        <location filename="../../ui/SerialServerDialog.cpp" line="+28"/>
        <source>Serial Server</source>
        <translation>Servidor serie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sends to a serial server on the network, the Kest wired to one of its ports. Picking a COM port sends there again.</source>
        <translation>Envía a un servidor serie de la red, con el Kest conectado a uno de sus puertos. Si elige un puerto COM, se vuelve a enviar allí.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The tool sets the port up (RFC 2217)</source>
        <translation>La herramienta configura el puerto (RFC 2217)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The port is set up on the server (raw TCP)</source>
        <translation>El puerto está configurado en el servidor (TCP sin procesar)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>192.168.1.20</source>
        <translation>192.168.1.20</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>7001</source>
        <translation>7001</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Its name or address, for example 192.168.1.20 or ser2net.local.</source>
        <translation>Su nombre o dirección, por ejemplo 192.168.1.20 o ser2net.local.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The TCP port of the Kest&apos;s line, for example 7001.</source>
        <translation>El puerto TCP de la línea del Kest, por ejemplo 7001.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Give the serial server&apos;s host, for example 192.168.1.20.</source>
        <translation>Indique el host del servidor serie, por ejemplo 192.168.1.20.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the host alone, without a kind or a path, for example 192.168.1.20.</source>
        <translation>Indique solo el host, sin tipo ni ruta, por ejemplo 192.168.1.20.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Give the port number of the Kest&apos;s line on the server, for example 7001.</source>
        <translation>Indique el número de puerto de la línea del Kest en el servidor, por ejemplo 7001.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is no port number: a port number is 1 to 65535.</source>
        <translation>%1 no es un número de puerto: un número de puerto va de 1 a 65535.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Not a serial server&apos;s port: %1.</source>
        <translation>No es un puerto de servidor serie: %1.</translation>
    </message>
</context>
<context>
    <name>kest::SiteDetailsDialog</name>
    <message>
        <location filename="../../ui/SiteDetailsDialog.cpp" line="+40"/>
        <source>Site Details</source>
        <translation>Detalles de la instalación</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Site &amp;name:</source>
        <translation>&amp;Nombre de la instalación:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sources</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source %1:</source>
        <translation>Fuente %1:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kest Outputs</source>
        <translation>Salidas del Kest</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kest Output %1:</source>
        <translation>Salida Kest %1:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Controller %1, Zone %2:</source>
        <translation>Controlador %1, zona %2:</translation>
    </message>
</context>
<context>
    <name>kest::SiteFileCommands</name>
    <message>
        <location filename="../../ui/SiteFileCommands.cpp" line="+101"/>
        <source>Open Site File</source>
        <translation>Abrir archivo de instalación</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+52"/>
        <source>Kest site files (*.kest)</source>
        <translation>Archivos de instalación Kest (*.kest)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save Site File</source>
        <translation>Guardar archivo de instalación</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Could not save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export Routing Sheet</source>
        <translation>Exportar hoja de asignaciones</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, with changes that are not saved</source>
        <translation>%1, con cambios sin guardar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not write the routing sheet %1: %2</source>
        <translation>No se pudo escribir la hoja de asignaciones %1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1 tiene cambios sin guardar. ¿Desea guardarlos?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The site has changes that are neither saved nor sent. Save them?</source>
        <translation>La instalación tiene cambios que no se han guardado ni enviado. ¿Desea guardarlos?</translation>
    </message>
</context>
<context>
    <name>kest::layout</name>
    <message>
        <location filename="../DialogLayout.h" line="+41"/>
        <source>Com Port</source>
        <translation>Puerto COM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Model:</source>
        <translation>Modelo de Kest:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller Configuration:</source>
        <translation>Configuración de controladores:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller:</source>
        <translation>Controlador:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zone:</source>
        <translation>Zona:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kest Configuration Tool Version 2.00.00</source>
        <translation>Kest Configuration Tool versión 2.00.00</translation>
    </message>
    <message>
        <location filename="../DialogLayouts.cpp" line="+13"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send Confiuration to Kest</source>
        <translation>Enviar configuración al Kest</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Configuration Settings</source>
        <translation>Ajustes de configuración</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Communication Setting</source>
        <translation>Ajuste de comunicación</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Kest Output 1:</source>
        <translation>Salida Kest 1:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 2:</source>
        <translation>Salida Kest 2:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 3:</source>
        <translation>Salida Kest 3:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 4:</source>
        <translation>Salida Kest 4:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 5:</source>
        <translation>Salida Kest 5:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 6:</source>
        <translation>Salida Kest 6:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 7:</source>
        <translation>Salida Kest 7:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 8:</source>
        <translation>Salida Kest 8:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source 1:</source>
        <translation>Fuente 1:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Input:</source>
        <translation>Entrada Kest:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 2:</source>
        <translation>Fuente 2:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 3:</source>
        <translation>Fuente 3:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 4:</source>
        <translation>Fuente 4:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 5:</source>
        <translation>Fuente 5:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 6:</source>
        <translation>Fuente 6:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 7:</source>
        <translation>Fuente 7:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 8:</source>
        <translation>Fuente 8:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>NOTE: Connect to Kest&apos;s Rear serial or USB port

This configuration tool requires Kest firmware 2.00.00 or greater.</source>
        <translation>NOTA: Conéctese al puerto serie o USB trasero del Kest

Esta herramienta de configuración requiere el firmware del Kest 2.00.00 o posterior.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source 9:</source>
        <translation>Fuente 9:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source 10:</source>
        <translation>Fuente 10:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source 11:</source>
        <translation>Fuente 11:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source 12:</source>
        <translation>Fuente 12:</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kest Configuration Tool</source>
        <translation>Kest Configuration Tool</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About Kest Configuration Tool</source>
        <translation>Acerca de Kest Configuration Tool</translation>
    </message>
</context>
</TS>
