<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AtomicFile</name>
    <message>
        <location filename="../../core/AtomicFile.cpp" line="+60"/>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>No file could be created in the folder %1: %2.</source>
        <translation>Im Ordner %1 konnte keine Datei angelegt werden: %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is a folder.</source>
        <translation>%1 ist ein Ordner.</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+11"/>
        <source>Writing the file failed: %1.</source>
        <translation>Die Datei konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Writing the file to disk failed: %1.</source>
        <translation>Die Datei konnte nicht auf den Datenträger geschrieben werden: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The new file could not take the place of %1: %2.</source>
        <translation>Die neue Datei konnte %1 nicht ersetzen: %2.</translation>
    </message>
</context>
<context>
    <name>FrameCheck</name>
    <message>
        <location filename="../../core/FrameCheck.cpp" line="+51"/>
        <source>Mode 1 (begin)</source>
        <translation>Modus 1 (Beginn)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode 0 (end)</source>
        <translation>Modus 0 (Ende)</translation>
    </message>
    <message numerus="yes">
        <location line="+34"/>
        <source>%n byte(s) where a frame has %1</source>
        <translation>
            <numerusform>%n Byte statt der %1 eines Datenpakets</numerusform>
            <numerusform>%n Byte statt der %1 eines Datenpakets</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>byte %1 is %2 where every frame has %3</source>
        <translation>Byte %1 ist %2, in jedem Datenpaket steht dort aber %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>checksum %1 where the bytes give %2</source>
        <translation>Prüfsumme %1, die Bytes ergeben aber %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a mode frame with parameters %1 %2</source>
        <translation>ein Modus-Datenpaket mit den Parametern %1 %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>mode %1 is neither 0 nor 1</source>
        <translation>Modus %1 ist weder 0 noch 1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>source row %1 is out of range (0x00 … %2)</source>
        <translation>Quellenzeile %1 liegt außerhalb des Bereichs (0x00 … %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Source %1: device input %2 is out of range (0x00 … %3 or %4 for none)</source>
        <translation>Quelle %1: Geräteeingang %2 liegt außerhalb des Bereichs (0x00 … %3 oder %4 für keinen)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Source %1: second parameter %2 where input frames have 0x00</source>
        <translation>Quelle %1: zweiter Parameter %2, in Eingangs-Datenpaketen steht dort aber 0x00</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>output row %1 is out of range (0x00 … %2)</source>
        <translation>Ausgangszeile %1 liegt außerhalb des Bereichs (0x00 … %2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kest Output %1: controller %2 is out of range (0x00 … %3 or %4 for none)</source>
        <translation>Kest-Ausgang %1: Controller %2 liegt außerhalb des Bereichs (0x00 … %3 oder %4 für keinen)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kest Output %1: zone %2 is out of range (0x00 … %3 or %4 for none)</source>
        <translation>Kest-Ausgang %1: Zone %2 liegt außerhalb des Bereichs (0x00 … %3 oder %4 für keine)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unknown command %1 at byte %2</source>
        <translation>unbekannter Befehl %1 bei Byte %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Source %1: Input %2</source>
        <translation>Quelle %1: Eingang %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kest Output %1: Controller %2, Zone %3</source>
        <translation>Kest-Ausgang %1: Controller %2, Zone %3</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>%1 where the sequence has %2</source>
        <translation>%1, die Abfolge sieht aber %2 vor</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 (outside a configuration)</source>
        <translation>%1 (außerhalb einer Konfiguration)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>a whole configuration of %1 frames</source>
        <translation>eine vollständige Konfiguration aus %1 Datenpaketen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>frames outside a configuration (no Mode 1 before them)</source>
        <translation>Datenpakete außerhalb einer Konfiguration (kein Modus 1 davor)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a configuration broken off after %1 of %2 frames</source>
        <translation>eine nach %1 von %2 Datenpaketen abgebrochene Konfiguration</translation>
    </message>
</context>
<context>
    <name>Inventory</name>
    <message>
        <location filename="../../core/Inventory.cpp" line="+109"/>
        <source>The quoted field never ends: a closing quote (&quot;) is missing.</source>
        <translation>Das Feld in Anführungszeichen endet nicht: Ein schließendes Anführungszeichen (&quot;) fehlt.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Text follows the closing quote; a quote inside a quoted field is written twice (&quot;&quot;).</source>
        <translation>Nach dem schließenden Anführungszeichen folgt Text; ein Anführungszeichen innerhalb eines Felds in Anführungszeichen wird doppelt geschrieben (&quot;&quot;).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A quote (&quot;) inside a field that does not start with one; quote the whole field and write the quote twice.</source>
        <translation>Ein Anführungszeichen (&quot;) in einem Feld, das nicht mit einem beginnt; setzen Sie das ganze Feld in Anführungszeichen und schreiben Sie das Anführungszeichen doppelt.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The file is larger than %1 MB, too large for an inventory.</source>
        <translation>Die Datei ist größer als %1 MB und damit zu groß für eine Bestandsliste.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The file is not UTF-8 text; save it from the spreadsheet as &quot;CSV UTF-8&quot;.</source>
        <translation>Die Datei ist kein UTF-8-Text; speichern Sie sie in der Tabellenkalkulation als „CSV UTF-8“.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty; an inventory starts with a header row naming the columns port, site and label.</source>
        <translation>Die Datei ist leer; eine Bestandsliste beginnt mit einer Kopfzeile, die die Spalten port, site und label nennt.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>A column without a name.</source>
        <translation>Eine Spalte ohne Namen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A second column named &quot;%1&quot;.</source>
        <translation>Eine zweite Spalte namens „%1“.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The header has no column &quot;%1&quot;; an inventory needs port, site and label.</source>
        <translation>Die Kopfzeile hat keine Spalte „%1“; eine Bestandsliste braucht port, site und label.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No port given.</source>
        <translation>Kein Anschluss angegeben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The port %1 is the port of line %2 too; each Kest needs a port of its own.</source>
        <translation>Der Anschluss %1 ist auch der Anschluss von Zeile %2; jeder Kest braucht einen eigenen Anschluss.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No site file given.</source>
        <translation>Keine Anlagendatei angegeben.</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n field(s) where the header has %1; a comma or a column is missing.</source>
        <translation>
            <numerusform>%n Feld, die Kopfzeile hat aber %1; ein Komma oder eine Spalte fehlt.</numerusform>
            <numerusform>%n Felder, die Kopfzeile hat aber %1; ein Komma oder eine Spalte fehlt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n field(s) where the header has %1; a field with a comma in it needs quotes.</source>
        <translation>
            <numerusform>%n Feld, die Kopfzeile hat aber %1; ein Feld mit einem Komma darin muss in Anführungszeichen stehen.</numerusform>
            <numerusform>%n Felder, die Kopfzeile hat aber %1; ein Feld mit einem Komma darin muss in Anführungszeichen stehen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The inventory lists no Kest: it has a header row and nothing else.</source>
        <translation>Die Bestandsliste nennt keinen Kest, sie enthält nur eine Kopfzeile.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>The file cannot be read: %1.</source>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>This is a folder, not an inventory.</source>
        <translation>Dies ist ein Ordner, keine Bestandsliste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is not a regular file, so it is not an inventory.</source>
        <translation>Dies ist keine reguläre Datei und damit keine Bestandsliste.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reading the file failed: %1.</source>
        <translation>Die Datei konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1, line %2, column %3: %4</source>
        <translation>%1, Zeile %2, Spalte %3: %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, column %2: %3</source>
        <translation>%1, Spalte %2: %3</translation>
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
        <translation>Quelle %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kest Output %1</source>
        <translation>Kest-Ausgang %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input %1</source>
        <translation>Eingang %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>None</source>
        <translation>keine</translation>
    </message>
    <message>
        <location filename="../../core/ControllerLayout.h" line="+20"/>
        <source>12 Sources, 8 Zones</source>
        <translation>12 Quellen, 8 Zonen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8 Sources, 8 Zones</source>
        <translation>8 Quellen, 8 Zonen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7 Sources, 6 Zones (Halden)</source>
        <translation>7 Quellen, 6 Zonen (Halden)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>6 Sources, 6 Zones</source>
        <translation>6 Quellen, 6 Zonen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stand-Alone</source>
        <translation>Eigenständig</translation>
    </message>
</context>
<context>
    <name>RoutingTable</name>
    <message>
        <location filename="../../core/RoutingTable.cpp" line="+39"/>
        <source>Controller %1, Zone %2</source>
        <translation>Controller %1, Zone %2</translation>
    </message>
</context>
<context>
    <name>SendSequence</name>
    <message>
        <location filename="../../core/SendSequence.cpp" line="+38"/>
        <source>Please select a com port</source>
        <translation>Bitte wählen Sie einen Anschluss</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>The configuration was not sent to Kest: %1 did not open, so %n of the %2 frames were skipped.</source>
        <translation>
            <numerusform>Die Konfiguration wurde nicht an den Kest gesendet: %1 ließ sich nicht öffnen, daher wurde %n der %2 Datenpakete übersprungen.</numerusform>
            <numerusform>Die Konfiguration wurde nicht an den Kest gesendet: %1 ließ sich nicht öffnen, daher wurden %n der %2 Datenpakete übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1st</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1nd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1rd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The Kest received %1 or %2 of the %3 frames (no frame confirmed; the 1st may have arrived): send the whole configuration again to leave it in a known state.</source>
        <translation>Der Kest hat %1 oder %2 der %3 Datenpakete empfangen (kein Datenpaket bestätigt; das erste ist möglicherweise angekommen): Senden Sie die gesamte Konfiguration erneut, damit sich der Kest in einem definierten Zustand befindet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Kest received %1 or %2 of the %3 frames (1 frame confirmed; the 2nd may have arrived): send the whole configuration again to leave it in a known state.</source>
        <translation>Der Kest hat %1 oder %2 der %3 Datenpakete empfangen (1 Datenpaket bestätigt; das zweite ist möglicherweise angekommen): Senden Sie die gesamte Konfiguration erneut, damit sich der Kest in einem definierten Zustand befindet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Kest received %1 or %2 of the %3 frames (%1 frames confirmed; the %4 may have arrived): send the whole configuration again to leave it in a known state.</source>
        <translation>Der Kest hat %1 oder %2 der %3 Datenpakete empfangen (%1 Datenpakete bestätigt; das %4 Datenpaket ist möglicherweise angekommen): Senden Sie die gesamte Konfiguration erneut, damit sich der Kest in einem definierten Zustand befindet.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The Kest received %1 of the %2 frames: send the whole configuration again to leave it in a known state.</source>
        <translation>Der Kest hat %1 der %2 Datenpakete empfangen: Senden Sie die gesamte Konfiguration erneut, damit sich der Kest in einem definierten Zustand befindet.</translation>
    </message>
</context>
<context>
    <name>SiteDiff</name>
    <message>
        <location filename="../../core/SiteDiff.cpp" line="+17"/>
        <source>none</source>
        <translation>keine Angabe</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Site name: %1 → %2</source>
        <translation>Anlagenname: %1 → %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Model: %1 → %2</source>
        <translation>Kest-Modell: %1 → %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller Configuration: %1 → %2</source>
        <translation>Controller-Konfiguration: %1 → %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source %1: input %2 → %3</source>
        <translation>Quelle %1: Eingang %2 → %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source %1 label: %2 → %3</source>
        <translation>Bezeichnung von Quelle %1: %2 → %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kest Output %1: controller %2 zone %3 → controller %4 zone %5</source>
        <translation>Kest-Ausgang %1: Controller %2 Zone %3 → Controller %4 Zone %5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kest Output %1 label: %2 → %3</source>
        <translation>Bezeichnung von Kest-Ausgang %1: %2 → %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Zone label of controller %1 zone %2: %3 → %4</source>
        <translation>Zonenbezeichnung von Controller %1, Zone %2: %3 → %4</translation>
    </message>
</context>
<context>
    <name>SiteFile</name>
    <message numerus="yes">
        <location filename="../../core/SiteFileReader.cpp" line="+47"/>
        <source>%1 (cut short, %n byte(s))</source>
        <translation>
            <numerusform>%1 (gekürzt, insgesamt %n Byte)</numerusform>
            <numerusform>%1 (gekürzt, insgesamt %n Byte)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a table</source>
        <translation>eine Tabelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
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
        <translation>Die Datei ist %1 KB groß und damit zu groß für eine Anlagendatei (höchstens %2 KB).</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The keys or values at column %1 nest too deeply for a site file (at most %2 levels).</source>
        <translation>Die Schlüssel oder Werte in Spalte %1 sind für eine Anlagendatei zu tief verschachtelt (höchstens %2 Ebenen).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A key is given twice.</source>
        <translation>Ein Schlüssel ist doppelt angegeben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The table [%1] is given twice.</source>
        <translation>Die Tabelle [%1] ist doppelt angegeben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key %1 is given twice.</source>
        <translation>Der Schlüssel %1 ist doppelt angegeben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The text at column %1 is not valid TOML: %2.</source>
        <translation>Der Text in Spalte %1 ist kein gültiges TOML: %2.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>%1 has no input.</source>
        <translation>%1 hat keinen Eingang.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: there is no input %2; the inputs are 1 to %3, or &quot;None&quot;.</source>
        <translation>%1: Einen Eingang %2 gibt es nicht; gültig sind die Eingänge 1 bis %3 oder &quot;None&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: the input must be a number or &quot;None&quot;, not %2.</source>
        <translation>%1: Der Eingang muss eine Zahl oder &quot;None&quot; sein, nicht %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: input %2 cannot be set, since with %3 and %4 this row&apos;s input is fixed at %5.</source>
        <translation>%1: Eingang %2 lässt sich nicht einstellen, denn bei %3 mit %4 ist der Eingang dieser Zeile fest auf %5 eingestellt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no controller.</source>
        <translation>%1 hat keinen Controller.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: there is no controller %2; the controllers are 1 to %3, or &quot;None&quot;.</source>
        <translation>%1: Einen Controller %2 gibt es nicht; gültig sind die Controller 1 bis %3 oder &quot;None&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: the controller must be a number or &quot;None&quot;, not %2.</source>
        <translation>%1: Der Controller muss eine Zahl oder &quot;None&quot; sein, nicht %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: controller %2 cannot be set, since with %3 and %4 this row&apos;s controller is fixed at %5.</source>
        <translation>%1: Controller %2 lässt sich nicht einstellen, denn bei %3 mit %4 ist der Controller dieser Zeile fest auf %5 eingestellt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 has no zone.</source>
        <translation>%1 hat keine Zone.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: there is no zone %2 in %3; the zones are 1 to %4, or &quot;None&quot;.</source>
        <translation>%1: In %3 gibt es keine Zone %2; gültig sind die Zonen 1 bis %4 oder &quot;None&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: the zone must be a number or &quot;None&quot;, not %2.</source>
        <translation>%1: Die Zone muss eine Zahl oder &quot;None&quot; sein, nicht %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: zone %2 cannot be set, since with %3 and %4 this row&apos;s zone is fixed at %5.</source>
        <translation>%1: Zone %2 lässt sich nicht einstellen, denn bei %3 mit %4 ist die Zone dieser Zeile fest auf %5 eingestellt.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>The site name must be text in quotes, not %1.</source>
        <translation>Der Anlagenname muss ein Text in Anführungszeichen sein, nicht %1.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The file has no format version (format = %1), so it is not a site file.</source>
        <translation>Die Datei hat keine Formatversion (format = %1) und ist daher keine Anlagendatei.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The format version must be a whole number, not %1.</source>
        <translation>Die Formatversion muss eine ganze Zahl sein, nicht %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is of format version %1, but this tool reads format version %2 only: open it with a newer Kest Configuration Tool.</source>
        <translation>Die Datei hat die Formatversion %1, dieses Programm liest aber nur Formatversion %2: Öffnen Sie sie mit einem neueren Kest Configuration Tool.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is no format version %1; this tool reads format version %2.</source>
        <translation>Eine Formatversion %1 gibt es nicht; dieses Programm liest Formatversion %2.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The file does not say which model the site has (for example model = &quot;%1&quot;).</source>
        <translation>Die Datei gibt nicht an, welches Modell die Anlage hat (zum Beispiel model = &quot;%1&quot;).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The model must be %1, not %2.</source>
        <translation>Das Modell muss %1 sein, nicht %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file does not say which controller configuration the site has (for example configuration = &quot;%1&quot;).</source>
        <translation>Die Datei gibt nicht an, welche Controller-Konfiguration die Anlage hat (zum Beispiel configuration = &quot;%1&quot;).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The controller configuration must be %1, not %2.</source>
        <translation>Die Controller-Konfiguration muss %1 sein, nicht %2.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The label of %1 must be text in quotes, not %2.</source>
        <translation>Die Bezeichnung von %1 muss ein Text in Anführungszeichen sein, nicht %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file has no [%1] table.</source>
        <translation>Die Datei hat keine Tabelle [%1].</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The %1 must be a [%1] table, not %2.</source>
        <translation>Der Schlüssel %1 muss eine Tabelle [%1] sein, nicht %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>There is no Source %1; they are numbered 1 to %2.</source>
        <translation>Eine Quelle %1 gibt es nicht; die Quellen sind von 1 bis %2 nummeriert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no Kest Output %1; they are numbered 1 to %2.</source>
        <translation>Einen Kest-Ausgang %1 gibt es nicht; die Ausgänge sind von 1 bis %2 nummeriert.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 must be a table in braces, not %2.</source>
        <translation>%1 muss eine Tabelle in geschweiften Klammern sein, nicht %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is missing from [%2].</source>
        <translation>%1 fehlt in [%2].</translation>
    </message>
    <message>
        <location line="+103"/>
        <location line="+16"/>
        <source>The zone names must be [[zone]] entries, not %1.</source>
        <translation>Die Zonennamen müssen [[zone]]-Einträge sein, nicht %1.</translation>
    </message>
    <message>
        <location line="-304"/>
        <source>The key %1 is not part of a site file; it is kept as it is, not used.</source>
        <translation>Der Schlüssel %1 gehört nicht zu einer Anlagendatei; er bleibt unverändert erhalten, wird aber nicht verwendet.</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>%n more key(s) that (is|are) not part of a site file (is|are) kept as (it is|they are), not used.</source>
        <translation>
            <numerusform>%n weiterer Schlüssel, der nicht zu einer Anlagendatei gehört, bleibt unverändert erhalten, wird aber nicht verwendet.</numerusform>
            <numerusform>%n weitere Schlüssel, die nicht zu einer Anlagendatei gehören, bleiben unverändert erhalten, werden aber nicht verwendet.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+221"/>
        <location line="+23"/>
        <source>The key %1 in %2 is not part of a site file; it is kept as it is, not used.</source>
        <translation>Der Schlüssel %1 in %2 gehört nicht zu einer Anlagendatei; er bleibt unverändert erhalten, wird aber nicht verwendet.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The key %1 in a [[zone]] entry is not part of a site file; it is kept as it is, not used.</source>
        <translation>Der Schlüssel %1 in einem [[zone]]-Eintrag gehört nicht zu einer Anlagendatei; er bleibt unverändert erhalten, wird aber nicht verwendet.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A [[zone]] entry has no controller.</source>
        <translation>Einem [[zone]]-Eintrag fehlt der Controller.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A [[zone]] entry&apos;s controller must be a number from 1 to %1, not %2.</source>
        <translation>Der Controller eines [[zone]]-Eintrags muss eine Zahl von 1 bis %1 sein, nicht %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A [[zone]] entry has no zone.</source>
        <translation>Einem [[zone]]-Eintrag fehlt die Zone.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A [[zone]] entry&apos;s zone must be a number from 1 to %1, the most zones a configuration has, not %2.</source>
        <translation>Die Zone eines [[zone]]-Eintrags muss eine Zahl von 1 bis %1 sein (mehr Zonen hat keine Konfiguration), nicht %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A [[zone]] entry&apos;s zone must be a number from 1 to %1, the zones of %2, not %3.</source>
        <translation>Die Zone eines [[zone]]-Eintrags muss eine Zahl von 1 bis %1 sein (die Zonen von %2), nicht %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A [[zone]] entry has no label.</source>
        <translation>Einem [[zone]]-Eintrag fehlt die Bezeichnung.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>controller %1, zone %2</source>
        <translation>Controller %1, Zone %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Controller %1, zone %2 is named twice: here and at line %3.</source>
        <translation>Controller %1, Zone %2 ist doppelt benannt: hier und in Zeile %3.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The file is not UTF-8 text (byte %1 at column %2).</source>
        <translation>Die Datei ist kein UTF-8-Text (Byte %1 in Spalte %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>The file cannot be read: %1.</source>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>This is a folder, not a site file.</source>
        <translation>Dies ist ein Ordner, keine Anlagendatei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not a regular file, so it is not a site file.</source>
        <translation>Dies ist keine reguläre Datei und damit keine Anlagendatei.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Reading the file failed: %1.</source>
        <translation>Die Datei konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <location filename="../../core/SiteFileWriter.cpp" line="-25"/>
        <source>The site&apos;s names are too long: the file would be %1 KB, and a site file is at most %2 KB.</source>
        <translation>Die Namen der Anlage sind zu lang: Die Datei wäre %1 KB groß, eine Anlagendatei darf aber höchstens %2 KB groß sein.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>controller %1, zone %2 (%3)</source>
        <translation>Controller %1, Zone %2 (%3)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The name(s) of %1 cannot be saved: %2 has zones 1 to %3 only. Take (it|them) away in Site Details, or choose a configuration with %4 zones.</source>
        <translation>
            <numerusform>Der Name von %1 kann nicht gespeichert werden: %2 hat nur die Zonen 1 bis %3. Entfernen Sie ihn unter Anlagendetails, oder wählen Sie eine Konfiguration mit %4 Zonen.</numerusform>
            <numerusform>Die Namen von %1 können nicht gespeichert werden: %2 hat nur die Zonen 1 bis %3. Entfernen Sie sie unter Anlagendetails, oder wählen Sie eine Konfiguration mit %4 Zonen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The file would not open again as this site (it would read as another site); nothing was saved.</source>
        <translation>Die Datei ließe sich nicht wieder als diese Anlage öffnen (sie würde als eine andere Anlage gelesen); es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file would not open again as this site (at line %1: %2); nothing was saved.</source>
        <translation>Die Datei ließe sich nicht wieder als diese Anlage öffnen (in Zeile %1: %2); es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file would not open again as this site (%1); nothing was saved.</source>
        <translation>Die Datei ließe sich nicht wieder als diese Anlage öffnen (%1); es wurde nichts gespeichert.</translation>
    </message>
</context>
</TS>
