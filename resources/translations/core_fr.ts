<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AtomicFile</name>
    <message>
        <location filename="../../core/AtomicFile.cpp" line="+60"/>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>No file could be created in the folder %1: %2.</source>
        <translation>Impossible de créer un fichier dans le dossier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is a folder.</source>
        <translation>%1 est un dossier.</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+11"/>
        <source>Writing the file failed: %1.</source>
        <translation>L&apos;écriture du fichier a échoué&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Writing the file to disk failed: %1.</source>
        <translation>L&apos;écriture du fichier sur le disque a échoué&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The new file could not take the place of %1: %2.</source>
        <translation>Le nouveau fichier n&apos;a pas pu remplacer %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>FrameCheck</name>
    <message>
        <location filename="../../core/FrameCheck.cpp" line="+51"/>
        <source>Mode 1 (begin)</source>
        <translation>Mode 1 (début)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode 0 (end)</source>
        <translation>Mode 0 (fin)</translation>
    </message>
    <message numerus="yes">
        <location line="+34"/>
        <source>%n byte(s) where a frame has %1</source>
        <translation>
            <numerusform>%n octet au lieu des %1 d&apos;une trame</numerusform>
            <numerusform>%n octets au lieu des %1 d&apos;une trame</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>byte %1 is %2 where every frame has %3</source>
        <translation>l&apos;octet %1 vaut %2 alors qu&apos;il vaut %3 dans toute trame</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>checksum %1 where the bytes give %2</source>
        <translation>somme de contrôle %1 alors que les octets donnent %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a mode frame with parameters %1 %2</source>
        <translation>une trame de mode avec les paramètres %1 %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>mode %1 is neither 0 nor 1</source>
        <translation>le mode %1 n&apos;est ni 0 ni 1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>source row %1 is out of range (0x00 … %2)</source>
        <translation>la ligne de source %1 est hors plage (0x00 … %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Source %1: device input %2 is out of range (0x00 … %3 or %4 for none)</source>
        <translation>Source %1&#xa0;: l&apos;entrée de l&apos;appareil %2 est hors plage (0x00 … %3, ou %4 pour aucune)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Source %1: second parameter %2 where input frames have 0x00</source>
        <translation>Source %1&#xa0;: deuxième paramètre %2 alors que les trames d&apos;entrée ont 0x00</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>output row %1 is out of range (0x00 … %2)</source>
        <translation>la ligne de sortie %1 est hors plage (0x00 … %2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kest Output %1: controller %2 is out of range (0x00 … %3 or %4 for none)</source>
        <translation>Sortie Kest %1&#xa0;: le contrôleur %2 est hors plage (0x00 … %3, ou %4 pour aucun)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kest Output %1: zone %2 is out of range (0x00 … %3 or %4 for none)</source>
        <translation>Sortie Kest %1&#xa0;: la zone %2 est hors plage (0x00 … %3, ou %4 pour aucune)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unknown command %1 at byte %2</source>
        <translation>commande inconnue %1 à l&apos;octet %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Source %1: Input %2</source>
        <translation>Source %1&#xa0;: entrée %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kest Output %1: Controller %2, Zone %3</source>
        <translation>Sortie Kest %1&#xa0;: contrôleur %2, zone %3</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>%1 where the sequence has %2</source>
        <translation>%1 alors que la séquence prévoit %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 (outside a configuration)</source>
        <translation>%1 (hors d&apos;une configuration)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>a whole configuration of %1 frames</source>
        <translation>une configuration complète de %1 trames</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>frames outside a configuration (no Mode 1 before them)</source>
        <translation>trames hors d&apos;une configuration (sans mode 1 qui les précède)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a configuration broken off after %1 of %2 frames</source>
        <translation>une configuration interrompue après %1 des %2 trames</translation>
    </message>
</context>
<context>
    <name>Inventory</name>
    <message>
        <location filename="../../core/Inventory.cpp" line="+109"/>
        <source>The quoted field never ends: a closing quote (&quot;) is missing.</source>
        <translation>Le champ entre guillemets ne se termine pas&#xa0;: il manque un guillemet fermant (&quot;).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Text follows the closing quote; a quote inside a quoted field is written twice (&quot;&quot;).</source>
        <translation>Du texte suit le guillemet fermant&#xa0;; un guillemet à l&apos;intérieur d&apos;un champ entre guillemets s&apos;écrit deux fois (&quot;&quot;).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A quote (&quot;) inside a field that does not start with one; quote the whole field and write the quote twice.</source>
        <translation>Un guillemet (&quot;) dans un champ qui ne commence pas par un guillemet&#xa0;; mettez tout le champ entre guillemets et écrivez le guillemet deux fois.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The file is larger than %1 MB, too large for an inventory.</source>
        <translation>Le fichier dépasse %1 Mo&#xa0;: il est trop volumineux pour un inventaire.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The file is not UTF-8 text; save it from the spreadsheet as &quot;CSV UTF-8&quot;.</source>
        <translation>Le fichier n&apos;est pas du texte UTF-8&#xa0;; enregistrez-le depuis le tableur au format «&#xa0;CSV UTF-8&#xa0;».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty; an inventory starts with a header row naming the columns port, site and label.</source>
        <translation>Le fichier est vide&#xa0;; un inventaire commence par une ligne d&apos;en-tête qui nomme les colonnes port, site et label.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>A column without a name.</source>
        <translation>Une colonne sans nom.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A second column named &quot;%1&quot;.</source>
        <translation>Une deuxième colonne nommée «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The header has no column &quot;%1&quot;; an inventory needs port, site and label.</source>
        <translation>L&apos;en-tête n&apos;a pas de colonne «&#xa0;%1&#xa0;»&#xa0;; un inventaire a besoin de port, site et label.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No port given.</source>
        <translation>Aucun port indiqué.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The port %1 is the port of line %2 too; each Kest needs a port of its own.</source>
        <translation>Le port %1 est aussi celui de la ligne %2&#xa0;; chaque Kest a besoin de son propre port.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No site file given.</source>
        <translation>Aucun fichier de site indiqué.</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%n field(s) where the header has %1; a comma or a column is missing.</source>
        <translation>
            <numerusform>%n champ alors que l&apos;en-tête en a %1&#xa0;; il manque une virgule ou une colonne.</numerusform>
            <numerusform>%n champs alors que l&apos;en-tête en a %1&#xa0;; il manque une virgule ou une colonne.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n field(s) where the header has %1; a field with a comma in it needs quotes.</source>
        <translation>
            <numerusform>%n champ alors que l&apos;en-tête en a %1&#xa0;; un champ qui contient une virgule doit être entre guillemets.</numerusform>
            <numerusform>%n champs alors que l&apos;en-tête en a %1&#xa0;; un champ qui contient une virgule doit être entre guillemets.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The inventory lists no Kest: it has a header row and nothing else.</source>
        <translation>L&apos;inventaire ne contient aucun Kest&#xa0;: il n&apos;a qu&apos;une ligne d&apos;en-tête.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>The file cannot be read: %1.</source>
        <translation>Le fichier ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>This is a folder, not an inventory.</source>
        <translation>Il s&apos;agit d&apos;un dossier, et non d&apos;un inventaire.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This is not a regular file, so it is not an inventory.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire, donc pas un inventaire.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reading the file failed: %1.</source>
        <translation>La lecture du fichier a échoué&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1, line %2, column %3: %4</source>
        <translation>%1, ligne %2, colonne %3&#xa0;: %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, column %2: %3</source>
        <translation>%1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <location filename="../../core/Names.h" line="+26"/>
        <source>Source %1</source>
        <translation>Source %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kest Output %1</source>
        <translation>Sortie Kest %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input %1</source>
        <translation>Entrée %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>None</source>
        <translation>aucune</translation>
    </message>
    <message>
        <location filename="../../core/ControllerLayout.h" line="+20"/>
        <source>12 Sources, 8 Zones</source>
        <translation>12 sources, 8 zones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8 Sources, 8 Zones</source>
        <translation>8 sources, 8 zones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7 Sources, 6 Zones (Halden)</source>
        <translation>7 sources, 6 zones (Halden)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>6 Sources, 6 Zones</source>
        <translation>6 sources, 6 zones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stand-Alone</source>
        <translation>Autonome</translation>
    </message>
</context>
<context>
    <name>RoutingTable</name>
    <message>
        <location filename="../../core/RoutingTable.cpp" line="+39"/>
        <source>Controller %1, Zone %2</source>
        <translation>Contrôleur %1, zone %2</translation>
    </message>
</context>
<context>
    <name>SendSequence</name>
    <message>
        <location filename="../../core/SendSequence.cpp" line="+38"/>
        <source>Please select a com port</source>
        <translation>Veuillez sélectionner un port</translation>
    </message>
    <message numerus="yes">
        <location line="+29"/>
        <source>The configuration was not sent to Kest: %1 did not open, so %n of the %2 frames were skipped.</source>
        <translation>
            <numerusform>La configuration n&apos;a pas été envoyée au Kest&#xa0;: %1 n&apos;a pas pu être ouvert, %n des %2 trames a donc été ignorée.</numerusform>
            <numerusform>La configuration n&apos;a pas été envoyée au Kest&#xa0;: %1 n&apos;a pas pu être ouvert, %n des %2 trames ont donc été ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1st</source>
        <translation>%1e</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1nd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1rd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The Kest received %1 or %2 of the %3 frames (no frame confirmed; the 1st may have arrived): send the whole configuration again to leave it in a known state.</source>
        <translation>Le Kest a reçu %1 ou %2 des %3 trames (aucune trame confirmée&#xa0;; la première est peut-être arrivée)&#xa0;: envoyez de nouveau toute la configuration pour le remettre dans un état connu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Kest received %1 or %2 of the %3 frames (1 frame confirmed; the 2nd may have arrived): send the whole configuration again to leave it in a known state.</source>
        <translation>Le Kest a reçu %1 ou %2 des %3 trames (1 trame confirmée&#xa0;; la deuxième est peut-être arrivée)&#xa0;: envoyez de nouveau toute la configuration pour le remettre dans un état connu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Kest received %1 or %2 of the %3 frames (%1 frames confirmed; the %4 may have arrived): send the whole configuration again to leave it in a known state.</source>
        <translation>Le Kest a reçu %1 ou %2 des %3 trames (%1 trames confirmées&#xa0;; la %4 trame est peut-être arrivée)&#xa0;: envoyez de nouveau toute la configuration pour le remettre dans un état connu.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The Kest received %1 of the %2 frames: send the whole configuration again to leave it in a known state.</source>
        <translation>Le Kest a reçu %1 des %2 trames&#xa0;: envoyez de nouveau toute la configuration pour le remettre dans un état connu.</translation>
    </message>
</context>
<context>
    <name>SiteDiff</name>
    <message>
        <location filename="../../core/SiteDiff.cpp" line="+17"/>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Site name: %1 → %2</source>
        <translation>Nom du site&#xa0;: %1 → %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Model: %1 → %2</source>
        <translation>Modèle de Kest&#xa0;: %1 → %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller Configuration: %1 → %2</source>
        <translation>Configuration des contrôleurs&#xa0;: %1 → %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source %1: input %2 → %3</source>
        <translation>Source %1&#xa0;: entrée %2 → %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source %1 label: %2 → %3</source>
        <translation>Libellé de la source %1&#xa0;: %2 → %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kest Output %1: controller %2 zone %3 → controller %4 zone %5</source>
        <translation>Sortie Kest %1&#xa0;: contrôleur %2 zone %3 → contrôleur %4 zone %5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kest Output %1 label: %2 → %3</source>
        <translation>Libellé de la sortie Kest %1&#xa0;: %2 → %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Zone label of controller %1 zone %2: %3 → %4</source>
        <translation>Libellé de zone du contrôleur %1, zone %2&#xa0;: %3 → %4</translation>
    </message>
</context>
<context>
    <name>SiteFile</name>
    <message numerus="yes">
        <location filename="../../core/SiteFileReader.cpp" line="+47"/>
        <source>%1 (cut short, %n byte(s))</source>
        <translation>
            <numerusform>%1 (tronqué, %n octet au total)</numerusform>
            <numerusform>%1 (tronqué, %n octets au total)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a table</source>
        <translation>une table</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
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
        <translation>Le fichier fait %1 Ko&#xa0;: il est trop volumineux pour un fichier de site (%2 Ko au maximum).</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The keys or values at column %1 nest too deeply for a site file (at most %2 levels).</source>
        <translation>Les clés ou valeurs à la colonne %1 sont trop imbriquées pour un fichier de site (%2 niveaux au plus).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A key is given twice.</source>
        <translation>Une clé figure deux fois.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The table [%1] is given twice.</source>
        <translation>La table [%1] figure deux fois.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key %1 is given twice.</source>
        <translation>La clé %1 figure deux fois.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The text at column %1 is not valid TOML: %2.</source>
        <translation>Le texte à la colonne %1 n&apos;est pas du TOML valide&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>%1 has no input.</source>
        <translation>%1 n&apos;a pas d&apos;entrée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: there is no input %2; the inputs are 1 to %3, or &quot;None&quot;.</source>
        <translation>%1&#xa0;: l&apos;entrée %2 n&apos;existe pas&#xa0;; les entrées vont de 1 à %3, ou &quot;None&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: the input must be a number or &quot;None&quot;, not %2.</source>
        <translation>%1&#xa0;: l&apos;entrée doit être un nombre ou &quot;None&quot;, et non %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: input %2 cannot be set, since with %3 and %4 this row&apos;s input is fixed at %5.</source>
        <translation>%1&#xa0;: l&apos;entrée %2 ne peut pas être définie, car avec %3 et %4 l&apos;entrée de cette ligne est fixée à %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no controller.</source>
        <translation>%1 n&apos;a pas de contrôleur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: there is no controller %2; the controllers are 1 to %3, or &quot;None&quot;.</source>
        <translation>%1&#xa0;: le contrôleur %2 n&apos;existe pas&#xa0;; les contrôleurs vont de 1 à %3, ou &quot;None&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: the controller must be a number or &quot;None&quot;, not %2.</source>
        <translation>%1&#xa0;: le contrôleur doit être un nombre ou &quot;None&quot;, et non %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: controller %2 cannot be set, since with %3 and %4 this row&apos;s controller is fixed at %5.</source>
        <translation>%1&#xa0;: le contrôleur %2 ne peut pas être défini, car avec %3 et %4 le contrôleur de cette ligne est fixé à %5.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 has no zone.</source>
        <translation>%1 n&apos;a pas de zone.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: there is no zone %2 in %3; the zones are 1 to %4, or &quot;None&quot;.</source>
        <translation>%1&#xa0;: la zone %2 n&apos;existe pas dans %3&#xa0;; les zones vont de 1 à %4, ou &quot;None&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: the zone must be a number or &quot;None&quot;, not %2.</source>
        <translation>%1&#xa0;: la zone doit être un nombre ou &quot;None&quot;, et non %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: zone %2 cannot be set, since with %3 and %4 this row&apos;s zone is fixed at %5.</source>
        <translation>%1&#xa0;: la zone %2 ne peut pas être définie, car avec %3 et %4 la zone de cette ligne est fixée à %5.</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>The site name must be text in quotes, not %1.</source>
        <translation>Le nom du site doit être un texte entre guillemets, et non %1.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The file has no format version (format = %1), so it is not a site file.</source>
        <translation>Le fichier n&apos;indique pas de version de format (format = %1)&#xa0;; ce n&apos;est donc pas un fichier de site.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The format version must be a whole number, not %1.</source>
        <translation>La version de format doit être un nombre entier, et non %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is of format version %1, but this tool reads format version %2 only: open it with a newer Kest Configuration Tool.</source>
        <translation>Le fichier est en version de format %1, mais cet outil ne lit que la version %2&#xa0;: ouvrez-le avec un Kest Configuration Tool plus récent.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is no format version %1; this tool reads format version %2.</source>
        <translation>La version de format %1 n&apos;existe pas&#xa0;; cet outil lit la version %2.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The file does not say which model the site has (for example model = &quot;%1&quot;).</source>
        <translation>Le fichier n&apos;indique pas le modèle du site (par exemple model = &quot;%1&quot;).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The model must be %1, not %2.</source>
        <translation>Le modèle doit être %1, et non %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file does not say which controller configuration the site has (for example configuration = &quot;%1&quot;).</source>
        <translation>Le fichier n&apos;indique pas la configuration des contrôleurs du site (par exemple configuration = &quot;%1&quot;).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The controller configuration must be %1, not %2.</source>
        <translation>La configuration des contrôleurs doit être %1, et non %2.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The label of %1 must be text in quotes, not %2.</source>
        <translation>Le libellé de %1 doit être un texte entre guillemets, et non %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file has no [%1] table.</source>
        <translation>Le fichier n&apos;a pas de table [%1].</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The %1 must be a [%1] table, not %2.</source>
        <translation>La clé %1 doit être une table [%1], et non %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>There is no Source %1; they are numbered 1 to %2.</source>
        <translation>La source %1 n&apos;existe pas&#xa0;; les sources sont numérotées de 1 à %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no Kest Output %1; they are numbered 1 to %2.</source>
        <translation>La sortie Kest %1 n&apos;existe pas&#xa0;; les sorties sont numérotées de 1 à %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 must be a table in braces, not %2.</source>
        <translation>%1 doit être une table entre accolades, et non %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is missing from [%2].</source>
        <translation>%1 manque dans [%2].</translation>
    </message>
    <message>
        <location line="+103"/>
        <location line="+16"/>
        <source>The zone names must be [[zone]] entries, not %1.</source>
        <translation>Les noms des zones doivent être des entrées [[zone]], et non %1.</translation>
    </message>
    <message>
        <location line="-304"/>
        <source>The key %1 is not part of a site file; it is kept as it is, not used.</source>
        <translation>La clé %1 ne fait pas partie d&apos;un fichier de site&#xa0;; elle est conservée telle quelle, mais n&apos;est pas utilisée.</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>%n more key(s) that (is|are) not part of a site file (is|are) kept as (it is|they are), not used.</source>
        <translation>
            <numerusform>%n autre clé qui ne fait pas partie d&apos;un fichier de site est conservée telle quelle, mais n&apos;est pas utilisée.</numerusform>
            <numerusform>%n autres clés qui ne font pas partie d&apos;un fichier de site sont conservées telles quelles, mais ne sont pas utilisées.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+221"/>
        <location line="+23"/>
        <source>The key %1 in %2 is not part of a site file; it is kept as it is, not used.</source>
        <translation>La clé %1 dans %2 ne fait pas partie d&apos;un fichier de site&#xa0;; elle est conservée telle quelle, mais n&apos;est pas utilisée.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The key %1 in a [[zone]] entry is not part of a site file; it is kept as it is, not used.</source>
        <translation>La clé %1 dans une entrée [[zone]] ne fait pas partie d&apos;un fichier de site&#xa0;; elle est conservée telle quelle, mais n&apos;est pas utilisée.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A [[zone]] entry has no controller.</source>
        <translation>Une entrée [[zone]] n&apos;a pas de contrôleur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A [[zone]] entry&apos;s controller must be a number from 1 to %1, not %2.</source>
        <translation>Le contrôleur d&apos;une entrée [[zone]] doit être un nombre de 1 à %1, et non %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A [[zone]] entry has no zone.</source>
        <translation>Une entrée [[zone]] n&apos;a pas de zone.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A [[zone]] entry&apos;s zone must be a number from 1 to %1, the most zones a configuration has, not %2.</source>
        <translation>La zone d&apos;une entrée [[zone]] doit être un nombre de 1 à %1, soit le nombre maximal de zones d&apos;une configuration, et non %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A [[zone]] entry&apos;s zone must be a number from 1 to %1, the zones of %2, not %3.</source>
        <translation>La zone d&apos;une entrée [[zone]] doit être un nombre de 1 à %1, soit les zones de %2, et non %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A [[zone]] entry has no label.</source>
        <translation>Une entrée [[zone]] n&apos;a pas de libellé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>controller %1, zone %2</source>
        <translation>contrôleur %1, zone %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Controller %1, zone %2 is named twice: here and at line %3.</source>
        <translation>Le contrôleur %1, zone %2, est nommé deux fois&#xa0;: ici et à la ligne %3.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The file is not UTF-8 text (byte %1 at column %2).</source>
        <translation>Le fichier n&apos;est pas du texte UTF-8 (octet %1 à la colonne %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>The file cannot be read: %1.</source>
        <translation>Le fichier ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>This is a folder, not a site file.</source>
        <translation>Il s&apos;agit d&apos;un dossier, et non d&apos;un fichier de site.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is not a regular file, so it is not a site file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire, donc pas un fichier de site.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Reading the file failed: %1.</source>
        <translation>La lecture du fichier a échoué&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <location filename="../../core/SiteFileWriter.cpp" line="-25"/>
        <source>The site&apos;s names are too long: the file would be %1 KB, and a site file is at most %2 KB.</source>
        <translation>Les noms du site sont trop longs&#xa0;: le fichier ferait %1 Ko, alors qu&apos;un fichier de site ne peut dépasser %2 Ko.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>controller %1, zone %2 (%3)</source>
        <translation>contrôleur %1, zone %2 (%3)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The name(s) of %1 cannot be saved: %2 has zones 1 to %3 only. Take (it|them) away in Site Details, or choose a configuration with %4 zones.</source>
        <translation>
            <numerusform>Le nom de %1 ne peut pas être enregistré&#xa0;: %2 n&apos;a que les zones 1 à %3. Supprimez-le dans Détails du site, ou choisissez une configuration à %4 zones.</numerusform>
            <numerusform>Les noms de %1 ne peuvent pas être enregistrés&#xa0;: %2 n&apos;a que les zones 1 à %3. Supprimez-les dans Détails du site, ou choisissez une configuration à %4 zones.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The file would not open again as this site (it would read as another site); nothing was saved.</source>
        <translation>Le fichier ne pourrait pas être rouvert comme ce site (il serait lu comme un autre site)&#xa0;; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file would not open again as this site (at line %1: %2); nothing was saved.</source>
        <translation>Le fichier ne pourrait pas être rouvert comme ce site (à la ligne %1&#xa0;: %2)&#xa0;; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file would not open again as this site (%1); nothing was saved.</source>
        <translation>Le fichier ne pourrait pas être rouvert comme ce site (%1)&#xa0;; rien n&apos;a été enregistré.</translation>
    </message>
</context>
</TS>
