<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AtomicFile</name>
    <message>
        <location filename="../../core/AtomicFile.cpp" line="+60"/>
        <source>error %1</source>
        <translation>errore %1</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>No file could be created in the folder %1: %2.</source>
        <translation>Impossibile creare un file nella cartella %1: %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is a folder.</source>
        <translation>%1 è una cartella.</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+11"/>
        <source>Writing the file failed: %1.</source>
        <translation>Scrittura del file non riuscita: %1.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Writing the file to disk failed: %1.</source>
        <translation>Scrittura del file su disco non riuscita: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The new file could not take the place of %1: %2.</source>
        <translation>Il nuovo file non ha potuto sostituire %1: %2.</translation>
    </message>
</context>
<context>
    <name>FrameCheck</name>
    <message>
        <location filename="../../core/FrameCheck.cpp" line="+51"/>
        <source>Mode 1 (begin)</source>
        <translation>Modo 1 (inizio)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode 0 (end)</source>
        <translation>Modo 0 (fine)</translation>
    </message>
    <message numerus="yes">
        <location line="+34"/>
        <source>%n byte(s) where a frame has %1</source>
        <translation>
            <numerusform>%n byte invece dei %1 di una trama</numerusform>
            <numerusform>%n byte invece dei %1 di una trama</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>byte %1 is %2 where every frame has %3</source>
        <translation>il byte %1 vale %2, mentre in ogni trama vale %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>checksum %1 where the bytes give %2</source>
        <translation>checksum %1, mentre i byte danno %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a mode frame with parameters %1 %2</source>
        <translation>una trama di modo con i parametri %1 %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>mode %1 is neither 0 nor 1</source>
        <translation>il modo %1 non è né 0 né 1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>source row %1 is out of range (0x00 … %2)</source>
        <translation>la riga di sorgente %1 è fuori intervallo (0x00 … %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Source %1: device input %2 is out of range (0x00 … %3 or %4 for none)</source>
        <translation>Sorgente %1: l&apos;ingresso del dispositivo %2 è fuori intervallo (0x00 … %3, oppure %4 per nessuno)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Source %1: second parameter %2 where input frames have 0x00</source>
        <translation>Sorgente %1: secondo parametro %2, mentre le trame di ingresso hanno 0x00</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>output row %1 is out of range (0x00 … %2)</source>
        <translation>la riga di uscita %1 è fuori intervallo (0x00 … %2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kest Output %1: controller %2 is out of range (0x00 … %3 or %4 for none)</source>
        <translation>Uscita Kest %1: il controller %2 è fuori intervallo (0x00 … %3, oppure %4 per nessuno)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kest Output %1: zone %2 is out of range (0x00 … %3 or %4 for none)</source>
        <translation>Uscita Kest %1: la zona %2 è fuori intervallo (0x00 … %3, oppure %4 per nessuna)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unknown command %1 at byte %2</source>
        <translation>comando sconosciuto %1 al byte %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Source %1: Input %2</source>
        <translation>Sorgente %1: ingresso %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kest Output %1: Controller %2, Zone %3</source>
        <translation>Uscita Kest %1: controller %2, zona %3</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>%1 where the sequence has %2</source>
        <translation>%1, mentre la sequenza prevede %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 (outside a configuration)</source>
        <translation>%1 (al di fuori di una configurazione)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>a whole configuration of %1 frames</source>
        <translation>una configurazione completa di %1 trame</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>frames outside a configuration (no Mode 1 before them)</source>
        <translation>trame al di fuori di una configurazione (nessun modo 1 prima di esse)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a configuration broken off after %1 of %2 frames</source>
        <translation>una configurazione interrotta dopo %1 delle %2 trame</translation>
    </message>
</context>
<context>
    <name>Inventory</name>
    <message>
        <location filename="../../core/Inventory.cpp" line="+109"/>
        <source>The quoted field never ends: a closing quote (&quot;) is missing.</source>
        <translation>Il campo tra virgolette non termina: manca una virgoletta di chiusura (&quot;).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Text follows the closing quote; a quote inside a quoted field is written twice (&quot;&quot;).</source>
        <translation>Dopo la virgoletta di chiusura segue del testo; una virgoletta all&apos;interno di un campo tra virgolette va scritta due volte (&quot;&quot;).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A quote (&quot;) inside a field that does not start with one; quote the whole field and write the quote twice.</source>
        <translation>Una virgoletta (&quot;) in un campo che non inizia con una virgoletta; racchiudere l&apos;intero campo tra virgolette e scrivere la virgoletta due volte.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The file is larger than %1 MB, too large for an inventory.</source>
        <translation>Il file supera %1 MB: è troppo grande per un inventario.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The file is not UTF-8 text; save it from the spreadsheet as &quot;CSV UTF-8&quot;.</source>
        <translation>Il file non è testo UTF-8; salvarlo dal foglio di calcolo come «CSV UTF-8».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty; an inventory starts with a header row naming the columns port, site and label.</source>
        <translation>Il file è vuoto; un inventario inizia con una riga di intestazione che nomina le colonne port, site e label.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>A column without a name.</source>
        <translation>Una colonna senza nome.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A second column named &quot;%1&quot;.</source>
        <translation>Una seconda colonna denominata «%1».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The header has no column &quot;%1&quot;; an inventory needs port, site and label.</source>
        <translation>L&apos;intestazione non ha la colonna «%1»; un inventario richiede port, site e label.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No port given.</source>
        <translation>Nessuna porta indicata.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The port %1 is the port of line %2 too; each Kest needs a port of its own.</source>
        <translation>La porta %1 è anche quella della riga %2; ogni Kest richiede una porta propria.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No site file given.</source>
        <translation>Nessun file d&apos;impianto indicato.</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n field(s) where the header has %1; a comma or a column is missing.</source>
        <translation>
            <numerusform>%n campo, mentre l&apos;intestazione ne ha %1; manca una virgola o una colonna.</numerusform>
            <numerusform>%n campi, mentre l&apos;intestazione ne ha %1; manca una virgola o una colonna.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n field(s) where the header has %1; a field with a comma in it needs quotes.</source>
        <translation>
            <numerusform>%n campo, mentre l&apos;intestazione ne ha %1; un campo che contiene una virgola va messo tra virgolette.</numerusform>
            <numerusform>%n campi, mentre l&apos;intestazione ne ha %1; un campo che contiene una virgola va messo tra virgolette.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The inventory lists no Kest: it has a header row and nothing else.</source>
        <translation>L&apos;inventario non elenca alcun Kest: contiene solo una riga di intestazione.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>The file cannot be read: %1.</source>
        <translation>Impossibile leggere il file: %1.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>This is a folder, not an inventory.</source>
        <translation>È una cartella, non un inventario.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is not a regular file, so it is not an inventory.</source>
        <translation>Non è un file normale, quindi non è un inventario.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reading the file failed: %1.</source>
        <translation>Lettura del file non riuscita: %1.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1, line %2, column %3: %4</source>
        <translation>%1, riga %2, colonna %3: %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, line %2: %3</source>
        <translation>%1, riga %2: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, column %2: %3</source>
        <translation>%1, colonna %2: %3</translation>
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
        <translation>Sorgente %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kest Output %1</source>
        <translation>Uscita Kest %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input %1</source>
        <translation>Ingresso %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>None</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <location filename="../../core/ControllerLayout.h" line="+20"/>
        <source>12 Sources, 8 Zones</source>
        <translation>12 sorgenti, 8 zone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8 Sources, 8 Zones</source>
        <translation>8 sorgenti, 8 zone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7 Sources, 6 Zones (Halden)</source>
        <translation>7 sorgenti, 6 zone (Halden)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>6 Sources, 6 Zones</source>
        <translation>6 sorgenti, 6 zone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stand-Alone</source>
        <translation>Autonoma</translation>
    </message>
</context>
<context>
    <name>RoutingTable</name>
    <message>
        <location filename="../../core/RoutingTable.cpp" line="+39"/>
        <source>Controller %1, Zone %2</source>
        <translation>Controller %1, zona %2</translation>
    </message>
</context>
<context>
    <name>SendSequence</name>
    <message>
        <location filename="../../core/SendSequence.cpp" line="+38"/>
        <source>Please select a com port</source>
        <translation>Selezionare una porta</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>The configuration was not sent to Kest: %1 did not open, so %n of the %2 frames were skipped.</source>
        <translation>
            <numerusform>La configurazione non è stata inviata al Kest: non è stato possibile aprire %1, quindi è stata saltata %n delle %2 trame.</numerusform>
            <numerusform>La configurazione non è stata inviata al Kest: non è stato possibile aprire %1, quindi sono state saltate %n delle %2 trame.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1st</source>
        <translation>%1ª</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1nd</source>
        <translation>%1ª</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1rd</source>
        <translation>%1ª</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1th</source>
        <translation>%1ª</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The Kest received %1 or %2 of the %3 frames (no frame confirmed; the 1st may have arrived): send the whole configuration again to leave it in a known state.</source>
        <translation>Il Kest ha ricevuto %1 o %2 delle %3 trame (nessuna trama confermata; la prima potrebbe essere arrivata): inviare di nuovo l&apos;intera configurazione per riportarlo in uno stato noto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Kest received %1 or %2 of the %3 frames (1 frame confirmed; the 2nd may have arrived): send the whole configuration again to leave it in a known state.</source>
        <translation>Il Kest ha ricevuto %1 o %2 delle %3 trame (1 trama confermata; la seconda potrebbe essere arrivata): inviare di nuovo l&apos;intera configurazione per riportarlo in uno stato noto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Kest received %1 or %2 of the %3 frames (%1 frames confirmed; the %4 may have arrived): send the whole configuration again to leave it in a known state.</source>
        <translation>Il Kest ha ricevuto %1 o %2 delle %3 trame (%1 trame confermate; la %4 trama potrebbe essere arrivata): inviare di nuovo l&apos;intera configurazione per riportarlo in uno stato noto.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The Kest received %1 of the %2 frames: send the whole configuration again to leave it in a known state.</source>
        <translation>Il Kest ha ricevuto %1 delle %2 trame: inviare di nuovo l&apos;intera configurazione per riportarlo in uno stato noto.</translation>
    </message>
</context>
<context>
    <name>SiteDiff</name>
    <message>
        <location filename="../../core/SiteDiff.cpp" line="+17"/>
        <source>none</source>
        <translation>nessun valore</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Site name: %1 → %2</source>
        <translation>Nome dell&apos;impianto: %1 → %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Model: %1 → %2</source>
        <translation>Modello di Kest: %1 → %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller Configuration: %1 → %2</source>
        <translation>Configurazione dei controller: %1 → %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source %1: input %2 → %3</source>
        <translation>Sorgente %1: ingresso %2 → %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source %1 label: %2 → %3</source>
        <translation>Etichetta della sorgente %1: %2 → %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kest Output %1: controller %2 zone %3 → controller %4 zone %5</source>
        <translation>Uscita Kest %1: controller %2 zona %3 → controller %4 zona %5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kest Output %1 label: %2 → %3</source>
        <translation>Etichetta dell&apos;uscita Kest %1: %2 → %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Zone label of controller %1 zone %2: %3 → %4</source>
        <translation>Etichetta di zona del controller %1, zona %2: %3 → %4</translation>
    </message>
</context>
<context>
    <name>SiteFile</name>
    <message numerus="yes">
        <location filename="../../core/SiteFileReader.cpp" line="+47"/>
        <source>%1 (cut short, %n byte(s))</source>
        <translation>
            <numerusform>%1 (troncato, %n byte in totale)</numerusform>
            <numerusform>%1 (troncato, %n byte in totale)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a table</source>
        <translation>una tabella</translation>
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
        <translation>Il file occupa %1 KB: è troppo grande per un file d&apos;impianto (al massimo %2 KB).</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The keys or values at column %1 nest too deeply for a site file (at most %2 levels).</source>
        <translation>Le chiavi o i valori alla colonna %1 sono annidati troppo in profondità per un file d&apos;impianto (al massimo %2 livelli).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A key is given twice.</source>
        <translation>Una chiave compare due volte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The table [%1] is given twice.</source>
        <translation>La tabella [%1] compare due volte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key %1 is given twice.</source>
        <translation>La chiave %1 compare due volte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The text at column %1 is not valid TOML: %2.</source>
        <translation>Il testo alla colonna %1 non è TOML valido: %2.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>%1 has no input.</source>
        <translation>%1 non ha un ingresso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: there is no input %2; the inputs are 1 to %3, or &quot;None&quot;.</source>
        <translation>%1: l&apos;ingresso %2 non esiste; gli ingressi vanno da 1 a %3, oppure &quot;None&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: the input must be a number or &quot;None&quot;, not %2.</source>
        <translation>%1: l&apos;ingresso deve essere un numero o &quot;None&quot;, non %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: input %2 cannot be set, since with %3 and %4 this row&apos;s input is fixed at %5.</source>
        <translation>%1: non è possibile impostare l&apos;ingresso %2, perché con %3 e %4 l&apos;ingresso di questa riga è fisso su %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no controller.</source>
        <translation>%1 non ha un controller.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: there is no controller %2; the controllers are 1 to %3, or &quot;None&quot;.</source>
        <translation>%1: il controller %2 non esiste; i controller vanno da 1 a %3, oppure &quot;None&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: the controller must be a number or &quot;None&quot;, not %2.</source>
        <translation>%1: il controller deve essere un numero o &quot;None&quot;, non %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: controller %2 cannot be set, since with %3 and %4 this row&apos;s controller is fixed at %5.</source>
        <translation>%1: non è possibile impostare il controller %2, perché con %3 e %4 il controller di questa riga è fisso su %5.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 has no zone.</source>
        <translation>%1 non ha una zona.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: there is no zone %2 in %3; the zones are 1 to %4, or &quot;None&quot;.</source>
        <translation>%1: la zona %2 non esiste in %3; le zone vanno da 1 a %4, oppure &quot;None&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: the zone must be a number or &quot;None&quot;, not %2.</source>
        <translation>%1: la zona deve essere un numero o &quot;None&quot;, non %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: zone %2 cannot be set, since with %3 and %4 this row&apos;s zone is fixed at %5.</source>
        <translation>%1: non è possibile impostare la zona %2, perché con %3 e %4 la zona di questa riga è fissa su %5.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>The site name must be text in quotes, not %1.</source>
        <translation>Il nome dell&apos;impianto deve essere un testo tra virgolette, non %1.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The file has no format version (format = %1), so it is not a site file.</source>
        <translation>Il file non ha una versione di formato (format = %1), quindi non è un file d&apos;impianto.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The format version must be a whole number, not %1.</source>
        <translation>La versione di formato deve essere un numero intero, non %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is of format version %1, but this tool reads format version %2 only: open it with a newer Kest Configuration Tool.</source>
        <translation>Il file ha la versione di formato %1, ma questo programma legge solo la versione %2: aprirlo con un Kest Configuration Tool più recente.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is no format version %1; this tool reads format version %2.</source>
        <translation>La versione di formato %1 non esiste; questo programma legge la versione %2.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The file does not say which model the site has (for example model = &quot;%1&quot;).</source>
        <translation>Il file non indica il modello dell&apos;impianto (ad esempio model = &quot;%1&quot;).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The model must be %1, not %2.</source>
        <translation>Il modello deve essere %1, non %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file does not say which controller configuration the site has (for example configuration = &quot;%1&quot;).</source>
        <translation>Il file non indica la configurazione dei controller dell&apos;impianto (ad esempio configuration = &quot;%1&quot;).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The controller configuration must be %1, not %2.</source>
        <translation>La configurazione dei controller deve essere %1, non %2.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The label of %1 must be text in quotes, not %2.</source>
        <translation>L&apos;etichetta di %1 deve essere un testo tra virgolette, non %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file has no [%1] table.</source>
        <translation>Il file non ha la tabella [%1].</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The %1 must be a [%1] table, not %2.</source>
        <translation>La chiave %1 deve essere una tabella [%1], non %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>There is no Source %1; they are numbered 1 to %2.</source>
        <translation>La sorgente %1 non esiste; le sorgenti sono numerate da 1 a %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no Kest Output %1; they are numbered 1 to %2.</source>
        <translation>L&apos;uscita Kest %1 non esiste; le uscite sono numerate da 1 a %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 must be a table in braces, not %2.</source>
        <translation>%1 deve essere una tabella tra parentesi graffe, non %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is missing from [%2].</source>
        <translation>%1 manca in [%2].</translation>
    </message>
    <message>
        <location line="+103"/>
        <location line="+16"/>
        <source>The zone names must be [[zone]] entries, not %1.</source>
        <translation>I nomi delle zone devono essere voci [[zone]], non %1.</translation>
    </message>
    <message>
        <location line="-304"/>
        <source>The key %1 is not part of a site file; it is kept as it is, not used.</source>
        <translation>La chiave %1 non fa parte di un file d&apos;impianto; viene conservata così com&apos;è, ma non viene utilizzata.</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>%n more key(s) that (is|are) not part of a site file (is|are) kept as (it is|they are), not used.</source>
        <translation>
            <numerusform>%n altra chiave che non fa parte di un file d&apos;impianto viene conservata così com&apos;è, ma non viene utilizzata.</numerusform>
            <numerusform>Altre %n chiavi che non fanno parte di un file d&apos;impianto vengono conservate così come sono, ma non vengono utilizzate.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+221"/>
        <location line="+23"/>
        <source>The key %1 in %2 is not part of a site file; it is kept as it is, not used.</source>
        <translation>La chiave %1 in %2 non fa parte di un file d&apos;impianto; viene conservata così com&apos;è, ma non viene utilizzata.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The key %1 in a [[zone]] entry is not part of a site file; it is kept as it is, not used.</source>
        <translation>La chiave %1 in una voce [[zone]] non fa parte di un file d&apos;impianto; viene conservata così com&apos;è, ma non viene utilizzata.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A [[zone]] entry has no controller.</source>
        <translation>Una voce [[zone]] non ha il controller.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A [[zone]] entry&apos;s controller must be a number from 1 to %1, not %2.</source>
        <translation>Il controller di una voce [[zone]] deve essere un numero da 1 a %1, non %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A [[zone]] entry has no zone.</source>
        <translation>Una voce [[zone]] non ha la zona.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A [[zone]] entry&apos;s zone must be a number from 1 to %1, the most zones a configuration has, not %2.</source>
        <translation>La zona di una voce [[zone]] deve essere un numero da 1 a %1, il numero massimo di zone di una configurazione, non %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A [[zone]] entry&apos;s zone must be a number from 1 to %1, the zones of %2, not %3.</source>
        <translation>La zona di una voce [[zone]] deve essere un numero da 1 a %1, le zone di %2, non %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A [[zone]] entry has no label.</source>
        <translation>Una voce [[zone]] non ha l&apos;etichetta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>controller %1, zone %2</source>
        <translation>controller %1, zona %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Controller %1, zone %2 is named twice: here and at line %3.</source>
        <translation>Il controller %1, zona %2, ha due nomi: qui e alla riga %3.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The file is not UTF-8 text (byte %1 at column %2).</source>
        <translation>Il file non è testo UTF-8 (byte %1 alla colonna %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>The file cannot be read: %1.</source>
        <translation>Impossibile leggere il file: %1.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>This is a folder, not a site file.</source>
        <translation>È una cartella, non un file d&apos;impianto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not a regular file, so it is not a site file.</source>
        <translation>Non è un file normale, quindi non è un file d&apos;impianto.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Reading the file failed: %1.</source>
        <translation>Lettura del file non riuscita: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, line %2: %3</source>
        <translation>%1, riga %2: %3</translation>
    </message>
    <message>
        <location filename="../../core/SiteFileWriter.cpp" line="-25"/>
        <source>The site&apos;s names are too long: the file would be %1 KB, and a site file is at most %2 KB.</source>
        <translation>I nomi dell&apos;impianto sono troppo lunghi: il file occuperebbe %1 KB, mentre un file d&apos;impianto occupa al massimo %2 KB.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>controller %1, zone %2 (%3)</source>
        <translation>controller %1, zona %2 (%3)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The name(s) of %1 cannot be saved: %2 has zones 1 to %3 only. Take (it|them) away in Site Details, or choose a configuration with %4 zones.</source>
        <translation>
            <numerusform>Il nome di %1 non può essere salvato: %2 ha solo le zone da 1 a %3. Rimuoverlo in Dettagli dell&apos;impianto oppure scegliere una configurazione con %4 zone.</numerusform>
            <numerusform>I nomi di %1 non possono essere salvati: %2 ha solo le zone da 1 a %3. Rimuoverli in Dettagli dell&apos;impianto oppure scegliere una configurazione con %4 zone.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The file would not open again as this site (it would read as another site); nothing was saved.</source>
        <translation>Il file non si riaprirebbe come questo impianto (verrebbe letto come un altro impianto); non è stato salvato nulla.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file would not open again as this site (at line %1: %2); nothing was saved.</source>
        <translation>Il file non si riaprirebbe come questo impianto (alla riga %1: %2); non è stato salvato nulla.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file would not open again as this site (%1); nothing was saved.</source>
        <translation>Il file non si riaprirebbe come questo impianto (%1); non è stato salvato nulla.</translation>
    </message>
</context>
</TS>
