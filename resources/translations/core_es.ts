<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AtomicFile</name>
    <message>
        <location filename="../../core/AtomicFile.cpp" line="+60"/>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>No file could be created in the folder %1: %2.</source>
        <translation>No se pudo crear ningún archivo en la carpeta %1: %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is a folder.</source>
        <translation>%1 es una carpeta.</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+11"/>
        <source>Writing the file failed: %1.</source>
        <translation>No se pudo escribir el archivo: %1.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Writing the file to disk failed: %1.</source>
        <translation>No se pudo escribir el archivo en el disco: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The new file could not take the place of %1: %2.</source>
        <translation>El archivo nuevo no pudo sustituir a %1: %2.</translation>
    </message>
</context>
<context>
    <name>FrameCheck</name>
    <message>
        <location filename="../../core/FrameCheck.cpp" line="+51"/>
        <source>Mode 1 (begin)</source>
        <translation>Modo 1 (inicio)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode 0 (end)</source>
        <translation>Modo 0 (fin)</translation>
    </message>
    <message numerus="yes">
        <location line="+34"/>
        <source>%n byte(s) where a frame has %1</source>
        <translation>
            <numerusform>%n byte en lugar de los %1 de una trama</numerusform>
            <numerusform>%n bytes en lugar de los %1 de una trama</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>byte %1 is %2 where every frame has %3</source>
        <translation>el byte %1 es %2, cuando en toda trama es %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>checksum %1 where the bytes give %2</source>
        <translation>suma de comprobación %1, cuando los bytes dan %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a mode frame with parameters %1 %2</source>
        <translation>una trama de modo con los parámetros %1 %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>mode %1 is neither 0 nor 1</source>
        <translation>el modo %1 no es ni 0 ni 1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>source row %1 is out of range (0x00 … %2)</source>
        <translation>la fila de fuente %1 está fuera de rango (0x00 … %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Source %1: device input %2 is out of range (0x00 … %3 or %4 for none)</source>
        <translation>Fuente %1: la entrada del dispositivo %2 está fuera de rango (0x00 … %3, o %4 para ninguna)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Source %1: second parameter %2 where input frames have 0x00</source>
        <translation>Fuente %1: segundo parámetro %2, cuando las tramas de entrada tienen 0x00</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>output row %1 is out of range (0x00 … %2)</source>
        <translation>la fila de salida %1 está fuera de rango (0x00 … %2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kest Output %1: controller %2 is out of range (0x00 … %3 or %4 for none)</source>
        <translation>Salida Kest %1: el controlador %2 está fuera de rango (0x00 … %3, o %4 para ninguno)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kest Output %1: zone %2 is out of range (0x00 … %3 or %4 for none)</source>
        <translation>Salida Kest %1: la zona %2 está fuera de rango (0x00 … %3, o %4 para ninguna)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unknown command %1 at byte %2</source>
        <translation>comando desconocido %1 en el byte %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Source %1: Input %2</source>
        <translation>Fuente %1: entrada %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kest Output %1: Controller %2, Zone %3</source>
        <translation>Salida Kest %1: controlador %2, zona %3</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>%1 where the sequence has %2</source>
        <translation>%1, cuando la secuencia prevé %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 (outside a configuration)</source>
        <translation>%1 (fuera de una configuración)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>a whole configuration of %1 frames</source>
        <translation>una configuración completa de %1 tramas</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>frames outside a configuration (no Mode 1 before them)</source>
        <translation>tramas fuera de una configuración (ningún modo 1 antes de ellas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a configuration broken off after %1 of %2 frames</source>
        <translation>una configuración interrumpida tras %1 de las %2 tramas</translation>
    </message>
</context>
<context>
    <name>Inventory</name>
    <message>
        <location filename="../../core/Inventory.cpp" line="+109"/>
        <source>The quoted field never ends: a closing quote (&quot;) is missing.</source>
        <translation>El campo entre comillas no termina: falta una comilla de cierre (&quot;).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Text follows the closing quote; a quote inside a quoted field is written twice (&quot;&quot;).</source>
        <translation>Hay texto después de la comilla de cierre; una comilla dentro de un campo entre comillas se escribe dos veces (&quot;&quot;).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A quote (&quot;) inside a field that does not start with one; quote the whole field and write the quote twice.</source>
        <translation>Una comilla (&quot;) dentro de un campo que no empieza por una; ponga todo el campo entre comillas y escriba la comilla dos veces.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The file is larger than %1 MB, too large for an inventory.</source>
        <translation>El archivo ocupa más de %1 MB: es demasiado grande para un inventario.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The file is not UTF-8 text; save it from the spreadsheet as &quot;CSV UTF-8&quot;.</source>
        <translation>El archivo no es texto UTF-8; guárdelo desde la hoja de cálculo como «CSV UTF-8».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty; an inventory starts with a header row naming the columns port, site and label.</source>
        <translation>El archivo está vacío; un inventario empieza con una fila de encabezado que nombra las columnas port, site y label.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>A column without a name.</source>
        <translation>Una columna sin nombre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A second column named &quot;%1&quot;.</source>
        <translation>Una segunda columna llamada «%1».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The header has no column &quot;%1&quot;; an inventory needs port, site and label.</source>
        <translation>El encabezado no tiene la columna «%1»; un inventario necesita port, site y label.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No port given.</source>
        <translation>No se ha indicado ningún puerto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The port %1 is the port of line %2 too; each Kest needs a port of its own.</source>
        <translation>El puerto %1 es también el de la línea %2; cada Kest necesita su propio puerto.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No site file given.</source>
        <translation>No se ha indicado ningún archivo de instalación.</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n field(s) where the header has %1; a comma or a column is missing.</source>
        <translation>
            <numerusform>%n campo, cuando el encabezado tiene %1; falta una coma o una columna.</numerusform>
            <numerusform>%n campos, cuando el encabezado tiene %1; falta una coma o una columna.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n field(s) where the header has %1; a field with a comma in it needs quotes.</source>
        <translation>
            <numerusform>%n campo, cuando el encabezado tiene %1; un campo que contiene una coma debe ir entre comillas.</numerusform>
            <numerusform>%n campos, cuando el encabezado tiene %1; un campo que contiene una coma debe ir entre comillas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The inventory lists no Kest: it has a header row and nothing else.</source>
        <translation>El inventario no contiene ningún Kest: solo tiene una fila de encabezado.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>The file cannot be read: %1.</source>
        <translation>No se puede leer el archivo: %1.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>This is a folder, not an inventory.</source>
        <translation>Es una carpeta, no un inventario.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is not a regular file, so it is not an inventory.</source>
        <translation>No es un archivo normal, así que no es un inventario.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reading the file failed: %1.</source>
        <translation>Error al leer el archivo: %1.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1, line %2, column %3: %4</source>
        <translation>%1, línea %2, columna %3: %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, line %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, column %2: %3</source>
        <translation>%1, columna %2: %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <location filename="../../core/Names.h" line="+26"/>
        <source>Source %1</source>
        <translation>Fuente %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kest Output %1</source>
        <translation>Salida Kest %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input %1</source>
        <translation>Entrada %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>None</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <location filename="../../core/ControllerLayout.h" line="+20"/>
        <source>12 Sources, 8 Zones</source>
        <translation>12 fuentes, 8 zonas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8 Sources, 8 Zones</source>
        <translation>8 fuentes, 8 zonas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7 Sources, 6 Zones (Halden)</source>
        <translation>7 fuentes, 6 zonas (Halden)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>6 Sources, 6 Zones</source>
        <translation>6 fuentes, 6 zonas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stand-Alone</source>
        <translation>Autónoma</translation>
    </message>
</context>
<context>
    <name>RoutingTable</name>
    <message>
        <location filename="../../core/RoutingTable.cpp" line="+39"/>
        <source>Controller %1, Zone %2</source>
        <translation>Controlador %1, zona %2</translation>
    </message>
</context>
<context>
    <name>SendSequence</name>
    <message>
        <location filename="../../core/SendSequence.cpp" line="+38"/>
        <source>Please select a com port</source>
        <translation>Seleccione un puerto</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>The configuration was not sent to Kest: %1 did not open, so %n of the %2 frames were skipped.</source>
        <translation>
            <numerusform>La configuración no se envió al Kest: no se pudo abrir %1, así que se omitió %n de las %2 tramas.</numerusform>
            <numerusform>La configuración no se envió al Kest: no se pudo abrir %1, así que se omitieron %n de las %2 tramas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1st</source>
        <translation>%1.ª</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1nd</source>
        <translation>%1.ª</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1rd</source>
        <translation>%1.ª</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1th</source>
        <translation>%1.ª</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The Kest received %1 or %2 of the %3 frames (no frame confirmed; the 1st may have arrived): send the whole configuration again to leave it in a known state.</source>
        <translation>El Kest recibió %1 o %2 de las %3 tramas (ninguna trama confirmada; puede que la primera haya llegado): envíe de nuevo toda la configuración para dejarlo en un estado conocido.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Kest received %1 or %2 of the %3 frames (1 frame confirmed; the 2nd may have arrived): send the whole configuration again to leave it in a known state.</source>
        <translation>El Kest recibió %1 o %2 de las %3 tramas (1 trama confirmada; puede que la segunda haya llegado): envíe de nuevo toda la configuración para dejarlo en un estado conocido.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Kest received %1 or %2 of the %3 frames (%1 frames confirmed; the %4 may have arrived): send the whole configuration again to leave it in a known state.</source>
        <translation>El Kest recibió %1 o %2 de las %3 tramas (%1 tramas confirmadas; puede que la %4 trama haya llegado): envíe de nuevo toda la configuración para dejarlo en un estado conocido.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The Kest received %1 of the %2 frames: send the whole configuration again to leave it in a known state.</source>
        <translation>El Kest recibió %1 de las %2 tramas: envíe de nuevo toda la configuración para dejarlo en un estado conocido.</translation>
    </message>
</context>
<context>
    <name>SiteDiff</name>
    <message>
        <location filename="../../core/SiteDiff.cpp" line="+17"/>
        <source>none</source>
        <translation>sin definir</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Site name: %1 → %2</source>
        <translation>Nombre de la instalación: %1 → %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Model: %1 → %2</source>
        <translation>Modelo de Kest: %1 → %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller Configuration: %1 → %2</source>
        <translation>Configuración de controladores: %1 → %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source %1: input %2 → %3</source>
        <translation>Fuente %1: entrada %2 → %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source %1 label: %2 → %3</source>
        <translation>Etiqueta de la fuente %1: %2 → %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kest Output %1: controller %2 zone %3 → controller %4 zone %5</source>
        <translation>Salida Kest %1: controlador %2 zona %3 → controlador %4 zona %5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kest Output %1 label: %2 → %3</source>
        <translation>Etiqueta de la salida Kest %1: %2 → %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Zone label of controller %1 zone %2: %3 → %4</source>
        <translation>Etiqueta de zona del controlador %1, zona %2: %3 → %4</translation>
    </message>
</context>
<context>
    <name>SiteFile</name>
    <message numerus="yes">
        <location filename="../../core/SiteFileReader.cpp" line="+47"/>
        <source>%1 (cut short, %n byte(s))</source>
        <translation>
            <numerusform>%1 (recortado, %n byte en total)</numerusform>
            <numerusform>%1 (recortado, %n bytes en total)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a table</source>
        <translation>una tabla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a list</source>
        <translation>una lista</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../core/SiteFileWriter.cpp" line="+297"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The file is %1 KB, too large for a site file (at most %2 KB).</source>
        <translation>El archivo ocupa %1 KB: es demasiado grande para un archivo de instalación (máximo %2 KB).</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The keys or values at column %1 nest too deeply for a site file (at most %2 levels).</source>
        <translation>Las claves o valores de la columna %1 tienen demasiados niveles de anidamiento para un archivo de instalación (máximo %2).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A key is given twice.</source>
        <translation>Una clave aparece dos veces.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The table [%1] is given twice.</source>
        <translation>La tabla [%1] aparece dos veces.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key %1 is given twice.</source>
        <translation>La clave %1 aparece dos veces.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The text at column %1 is not valid TOML: %2.</source>
        <translation>El texto de la columna %1 no es TOML válido: %2.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>%1 has no input.</source>
        <translation>%1 no tiene entrada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: there is no input %2; the inputs are 1 to %3, or &quot;None&quot;.</source>
        <translation>%1: no existe la entrada %2; las entradas van de 1 a %3, o &quot;None&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: the input must be a number or &quot;None&quot;, not %2.</source>
        <translation>%1: la entrada debe ser un número o &quot;None&quot;, no %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: input %2 cannot be set, since with %3 and %4 this row&apos;s input is fixed at %5.</source>
        <translation>%1: no se puede asignar la entrada %2, porque con %3 y %4 la entrada de esta fila está fijada en %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no controller.</source>
        <translation>%1 no tiene controlador.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: there is no controller %2; the controllers are 1 to %3, or &quot;None&quot;.</source>
        <translation>%1: no existe el controlador %2; los controladores van de 1 a %3, o &quot;None&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: the controller must be a number or &quot;None&quot;, not %2.</source>
        <translation>%1: el controlador debe ser un número o &quot;None&quot;, no %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: controller %2 cannot be set, since with %3 and %4 this row&apos;s controller is fixed at %5.</source>
        <translation>%1: no se puede asignar el controlador %2, porque con %3 y %4 el controlador de esta fila está fijado en %5.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 has no zone.</source>
        <translation>%1 no tiene zona.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: there is no zone %2 in %3; the zones are 1 to %4, or &quot;None&quot;.</source>
        <translation>%1: no existe la zona %2 en %3; las zonas van de 1 a %4, o &quot;None&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: the zone must be a number or &quot;None&quot;, not %2.</source>
        <translation>%1: la zona debe ser un número o &quot;None&quot;, no %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: zone %2 cannot be set, since with %3 and %4 this row&apos;s zone is fixed at %5.</source>
        <translation>%1: no se puede asignar la zona %2, porque con %3 y %4 la zona de esta fila está fijada en %5.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>The site name must be text in quotes, not %1.</source>
        <translation>El nombre de la instalación debe ser un texto entre comillas, no %1.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The file has no format version (format = %1), so it is not a site file.</source>
        <translation>El archivo no tiene versión de formato (format = %1), así que no es un archivo de instalación.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The format version must be a whole number, not %1.</source>
        <translation>La versión de formato debe ser un número entero, no %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is of format version %1, but this tool reads format version %2 only: open it with a newer Kest Configuration Tool.</source>
        <translation>El archivo tiene la versión de formato %1, pero esta herramienta solo lee la versión %2: ábralo con un Kest Configuration Tool más reciente.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is no format version %1; this tool reads format version %2.</source>
        <translation>No existe la versión de formato %1; esta herramienta lee la versión %2.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The file does not say which model the site has (for example model = &quot;%1&quot;).</source>
        <translation>El archivo no indica qué modelo tiene la instalación (por ejemplo model = &quot;%1&quot;).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The model must be %1, not %2.</source>
        <translation>El modelo debe ser %1, no %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file does not say which controller configuration the site has (for example configuration = &quot;%1&quot;).</source>
        <translation>El archivo no indica qué configuración de controladores tiene la instalación (por ejemplo configuration = &quot;%1&quot;).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The controller configuration must be %1, not %2.</source>
        <translation>La configuración de controladores debe ser %1, no %2.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The label of %1 must be text in quotes, not %2.</source>
        <translation>La etiqueta de %1 debe ser un texto entre comillas, no %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file has no [%1] table.</source>
        <translation>El archivo no tiene la tabla [%1].</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The %1 must be a [%1] table, not %2.</source>
        <translation>La clave %1 debe ser una tabla [%1], no %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>There is no Source %1; they are numbered 1 to %2.</source>
        <translation>No existe la fuente %1; las fuentes se numeran del 1 al %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no Kest Output %1; they are numbered 1 to %2.</source>
        <translation>No existe la salida Kest %1; las salidas se numeran del 1 al %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 must be a table in braces, not %2.</source>
        <translation>%1 debe ser una tabla entre llaves, no %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is missing from [%2].</source>
        <translation>Falta %1 en [%2].</translation>
    </message>
    <message>
        <location line="+103"/>
        <location line="+16"/>
        <source>The zone names must be [[zone]] entries, not %1.</source>
        <translation>Los nombres de las zonas deben ser entradas [[zone]], no %1.</translation>
    </message>
    <message>
        <location line="-304"/>
        <source>The key %1 is not part of a site file; it is kept as it is, not used.</source>
        <translation>La clave %1 no forma parte de un archivo de instalación; se conserva tal cual, pero no se utiliza.</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>%n more key(s) that (is|are) not part of a site file (is|are) kept as (it is|they are), not used.</source>
        <translation>
            <numerusform>%n clave más que no forma parte de un archivo de instalación se conserva tal cual, pero no se utiliza.</numerusform>
            <numerusform>%n claves más que no forman parte de un archivo de instalación se conservan tal cual, pero no se utilizan.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+221"/>
        <location line="+23"/>
        <source>The key %1 in %2 is not part of a site file; it is kept as it is, not used.</source>
        <translation>La clave %1 de %2 no forma parte de un archivo de instalación; se conserva tal cual, pero no se utiliza.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The key %1 in a [[zone]] entry is not part of a site file; it is kept as it is, not used.</source>
        <translation>La clave %1 de una entrada [[zone]] no forma parte de un archivo de instalación; se conserva tal cual, pero no se utiliza.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A [[zone]] entry has no controller.</source>
        <translation>Una entrada [[zone]] no tiene controlador.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A [[zone]] entry&apos;s controller must be a number from 1 to %1, not %2.</source>
        <translation>El controlador de una entrada [[zone]] debe ser un número del 1 al %1, no %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A [[zone]] entry has no zone.</source>
        <translation>Una entrada [[zone]] no tiene zona.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A [[zone]] entry&apos;s zone must be a number from 1 to %1, the most zones a configuration has, not %2.</source>
        <translation>La zona de una entrada [[zone]] debe ser un número del 1 al %1, el máximo de zonas de una configuración, no %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A [[zone]] entry&apos;s zone must be a number from 1 to %1, the zones of %2, not %3.</source>
        <translation>La zona de una entrada [[zone]] debe ser un número del 1 al %1, las zonas de %2, no %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A [[zone]] entry has no label.</source>
        <translation>Una entrada [[zone]] no tiene etiqueta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>controller %1, zone %2</source>
        <translation>controlador %1, zona %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Controller %1, zone %2 is named twice: here and at line %3.</source>
        <translation>El controlador %1, zona %2, tiene dos nombres: aquí y en la línea %3.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The file is not UTF-8 text (byte %1 at column %2).</source>
        <translation>El archivo no es texto UTF-8 (byte %1 en la columna %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>The file cannot be read: %1.</source>
        <translation>No se puede leer el archivo: %1.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>This is a folder, not a site file.</source>
        <translation>Es una carpeta, no un archivo de instalación.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not a regular file, so it is not a site file.</source>
        <translation>No es un archivo normal, así que no es un archivo de instalación.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Reading the file failed: %1.</source>
        <translation>Error al leer el archivo: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, line %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <location filename="../../core/SiteFileWriter.cpp" line="-25"/>
        <source>The site&apos;s names are too long: the file would be %1 KB, and a site file is at most %2 KB.</source>
        <translation>Los nombres de la instalación son demasiado largos: el archivo ocuparía %1 KB y un archivo de instalación ocupa como máximo %2 KB.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>controller %1, zone %2 (%3)</source>
        <translation>controlador %1, zona %2 (%3)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The name(s) of %1 cannot be saved: %2 has zones 1 to %3 only. Take (it|them) away in Site Details, or choose a configuration with %4 zones.</source>
        <translation>
            <numerusform>El nombre de %1 no se puede guardar: %2 solo tiene las zonas 1 a %3. Quítelo en Detalles de la instalación o elija una configuración con %4 zonas.</numerusform>
            <numerusform>Los nombres de %1 no se pueden guardar: %2 solo tiene las zonas 1 a %3. Quítelos en Detalles de la instalación o elija una configuración con %4 zonas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The file would not open again as this site (it would read as another site); nothing was saved.</source>
        <translation>El archivo no volvería a abrirse como esta instalación (se leería como otra instalación); no se ha guardado nada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file would not open again as this site (at line %1: %2); nothing was saved.</source>
        <translation>El archivo no volvería a abrirse como esta instalación (en la línea %1: %2); no se ha guardado nada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file would not open again as this site (%1); nothing was saved.</source>
        <translation>El archivo no volvería a abrirse como esta instalación (%1); no se ha guardado nada.</translation>
    </message>
</context>
</TS>
