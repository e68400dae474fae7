<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>kest-config</name>
    <message>
        <location filename="../../cli/MonitorCommand.cpp" line="+154"/>
        <source>frame %1: %2</source>
        <translation>trame %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>frame %1: bad frame: %2: %3</source>
        <translation>trame %1&#xa0;: trame erronée&#xa0;: %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>configuration received, fingerprint %1:</source>
        <translation>configuration reçue, empreinte %1&#xa0;:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>incomplete configuration: %1</source>
        <translation>configuration incomplète&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n frame(s), %1 bad</source>
        <translation>
            <numerusform>%n trame, erronées&#xa0;: %1</numerusform>
            <numerusform>%n trames, erronées&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n whole configuration(s), %1 incomplete</source>
        <translation>
            <numerusform>%n configuration complète, incomplètes&#xa0;: %1</numerusform>
            <numerusform>%n configurations complètes, incomplètes&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1 of the %n configuration(s) asked for arrived</source>
        <translation>
            <numerusform>configurations arrivées&#xa0;: %1 sur %n demandée</numerusform>
            <numerusform>configurations arrivées&#xa0;: %1 sur %n demandées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+54"/>
        <source>either --port or --virtual</source>
        <translation>soit --port, soit --virtual</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--sequences takes a whole number from 1</source>
        <translation>--sequences attend un nombre entier à partir de 1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--timeout takes a number of seconds above 0</source>
        <translation>--timeout attend un nombre de secondes supérieur à 0</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The monitor&apos;s --virtual needs pseudo-terminals, which Windows does not have.</source>
        <translation>L&apos;option --virtual du moniteur a besoin de pseudo-terminaux, que Windows n&apos;a pas.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Could not open a pseudo-terminal: %1.</source>
        <translation>Impossible d&apos;ouvrir un pseudo-terminal&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Reading %1 at 19200 bits per second, 8N1.</source>
        <translation>Lecture de %1 à 19200 bits par seconde, 8N1.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Reads a serial line at 19200 8N1, checks and decodes every frame, and prints the routing of each whole configuration. Ends after N configurations, after S seconds without data, or on Ctrl+C.</source>
        <translation>Lit une liaison série à 19200 8N1, vérifie et décode chaque trame, et affiche le routage de chaque configuration complète. S&apos;arrête après N configurations, après S secondes sans données ou avec Ctrl+C.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open a pseudo-terminal and print its device, to send to, as the first line (Linux and macOS).</source>
        <translation>Ouvrir un pseudo-terminal et afficher en première ligne le périphérique vers lequel envoyer (Linux et macOS).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>End once N configurations have ended, whole or not.</source>
        <translation>S&apos;arrêter dès que N configurations sont terminées, complètes ou non.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>End after S seconds without data.</source>
        <translation>S&apos;arrêter après S secondes sans données.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print one JSON object a line: the device of --virtual, each frame and configuration, and a summary last.</source>
        <translation>Afficher un objet JSON par ligne&#xa0;: le périphérique de --virtual, chaque trame et chaque configuration, et un résumé à la fin.</translation>
    </message>
    <message>
        <location filename="../../cli/CommandParser.cpp" line="+107"/>
        <source>Show this command&apos;s help.</source>
        <translation>Afficher l&apos;aide de cette commande.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Usage: %1 %2
%3</source>
        <extracomment>%1 is the program, %2 the command&apos;s synopsis, %3 its options as Qt lists them.</extracomment>
        <translation>Utilisation&#xa0;: %1 %2
%3</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unknown option &apos;%1&apos;; did you mean &apos;--%2&apos;?</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»&#xa0;; vouliez-vous dire «&#xa0;--%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 needs a value: %1 %2</source>
        <translation>%1 demande une valeur&#xa0;: %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 takes no value, not &apos;%2&apos;</source>
        <translation>%1 n&apos;accepte aucune valeur, pas même «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Usage: %1 %2</source>
        <translation>Utilisation&#xa0;: %1 %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../cli/DiffCommand.cpp" line="+33"/>
        <location filename="../../cli/SheetCommand.cpp" line="+30"/>
        <source>A site file.</source>
        <translation>Un fichier de site.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../cli/SiteCommands.cpp" line="+183"/>
        <location line="+83"/>
        <source>no site file given</source>
        <translation>aucun fichier de site indiqué</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../cli/SiteCommands.cpp" line="+1"/>
        <source>one site file at a time</source>
        <translation>un seul fichier de site à la fois</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../../cli/PortsCommand.cpp" line="+47"/>
        <location filename="../../cli/SiteCommands.cpp" line="-156"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../fleet/ExitCodes.h" line="+29"/>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>usage: an unknown command or option, a missing or bad argument</source>
        <translation>erreur d&apos;utilisation&#xa0;: une commande ou option inconnue, un argument manquant ou invalide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a site file or the inventory is unreadable or invalid</source>
        <translation>un fichier de site ou l&apos;inventaire est illisible ou invalide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the port is not usable: no such port, no device, no permission, or held by another program</source>
        <translation>le port n&apos;est pas utilisable&#xa0;: port inexistant, aucun périphérique, aucun droit, ou port occupé par un autre programme</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the send stopped midway, or was stopped by a signal; the report says how many frames the Kest received</source>
        <translation>l&apos;envoi s&apos;est arrêté en cours de route ou a été interrompu par un signal&#xa0;; le rapport indique combien de trames le Kest a reçues</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the monitor saw a bad frame or an incomplete sequence</source>
        <translation>le moniteur a détecté une trame erronée ou une séquence incomplète</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the monitor ended, by its timeout or a signal, before it saw the configurations --sequences asked for</source>
        <translation>le moniteur s&apos;est arrêté, à l&apos;expiration de son délai ou sur un signal, avant d&apos;avoir reçu les configurations demandées par --sequences</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>anything else</source>
        <translation>tout le reste</translation>
    </message>
    <message>
        <location filename="../../cli/FleetTable.cpp" line="+23"/>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frames</source>
        <translation>Trames</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message numerus="yes">
        <location line="+22"/>
        <source>%1 of %n target(s) succeeded.</source>
        <extracomment>%1 is how many succeeded, %n how many targets the run had.</extracomment>
        <translation>
            <numerusform>Cible réussie&#xa0;: %1 sur %n.</numerusform>
            <numerusform>Cibles réussies&#xa0;: %1 sur %n.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+50"/>
        <location filename="../../fleet/FleetReport.cpp" line="+87"/>
        <source>%1: %2</source>
        <extracomment>%1 names a file, a port or a Kest, %2 what went wrong with it.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>[%1/%2] %3: checking %4</source>
        <extracomment>%1 of %2 is the target&apos;s place in the run, %3 the target, %4 its site file.</extracomment>
        <translation>[%1/%2] %3&#xa0;: vérification de %4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[%1/%2] %3: sending %4</source>
        <translation>[%1/%2] %3&#xa0;: envoi de %4</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>[%1/%2] %3: %4, %5 of %6 frames: %7</source>
        <extracomment>%4 is the result word, %5 of %6 the frames written, %7 what went wrong.</extracomment>
        <translation>[%1/%2] %3&#xa0;: %4, %5 sur %6 trames&#xa0;: %7</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>[%1/%2] %3: %4, %5 of %6 frames</source>
        <extracomment>%4 is the result word, %5 of %6 the frames written.</extracomment>
        <translation>[%1/%2] %3&#xa0;: %4, %5 sur %6 trames</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <location filename="../../cli/main.cpp" line="+81"/>
        <source>%1: unknown command &apos;%2&apos;; %1 --help lists the commands.</source>
        <extracomment>%1 is the program, %2 what was typed.</extracomment>
        <translation>%1&#xa0;: commande inconnue «&#xa0;%2&#xa0;»&#xa0;; %1 --help affiche la liste des commandes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: unknown command &apos;%2&apos;; did you mean &apos;%3&apos;? %1 --help lists the commands.</source>
        <extracomment>%1 is the program, %2 what was typed, %3 the command meant.</extracomment>
        <translation>%1&#xa0;: commande inconnue «&#xa0;%2&#xa0;»&#xa0;; vouliez-vous dire «&#xa0;%3&#xa0;»&#xa0;? %1 --help affiche la liste des commandes.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Usage: %1 COMMAND [options]</source>
        <extracomment>%1 is the program; COMMAND is what a user types, as the commands list writes it.</extracomment>
        <translation>Utilisation&#xa0;: %1 COMMAND [options]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sends a Kest site file&apos;s routing configuration, checks site files, and shows what a serial line carries.</source>
        <translation>Envoie la configuration d&apos;un fichier de site Kest, vérifie des fichiers de site et affiche ce qui passe sur une liaison série.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Commands:</source>
        <translation>Commandes&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 help COMMAND or %1 COMMAND --help describes a command&apos;s options.</source>
        <translation>%1 help COMMAND ou %1 COMMAND --help décrit les options d&apos;une commande.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit status:</source>
        <translation>Codes de sortie&#xa0;:</translation>
    </message>
    <message>
        <location filename="../../cli/PortChoice.cpp" line="+48"/>
        <source>%1 is not one of the tool&apos;s ports, %2</source>
        <extracomment>%1 is what was typed, %2 the ports, &quot;COM1 … COM12&quot;.</extracomment>
        <translation>%1 n&apos;est pas l&apos;un des ports de l&apos;outil (%2)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no port given</source>
        <translation>aucun port indiqué</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 as the window numbers them, a device path, or a serial server&apos;s port: %2 or %3.</source>
        <extracomment>%1 is &quot;COM1 … COM12&quot;, %2 and %3 the two forms of a serial server&apos;s port.</extracomment>
        <translation>%1 numérotés comme dans la fenêtre, un chemin de périphérique ou le port d&apos;un serveur série&#xa0;: %2 ou %3.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>serial server %1</source>
        <extracomment>%1 is the serial server&apos;s host and port.</extracomment>
        <translation>serveur série %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>none reported</source>
        <translation>aucun signalé</translation>
    </message>
    <message>
        <location filename="../../cli/SendCommand.cpp" line="+36"/>
        <source>Port: %1</source>
        <translation>Port&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adapter: %1</source>
        <translation>Adaptateur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1, fingerprint %2</source>
        <translation>Fichier&#xa0;: %1, empreinte %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frames written: %1 of %2, and frame %3 may have arrived</source>
        <translation>Trames écrites&#xa0;: %1 sur %2, et la trame %3 est peut-être arrivée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Frames written: %1 of %2</source>
        <translation>Trames écrites&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bytes: %1</source>
        <translation>Octets&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time: %1 s</source>
        <translation>Durée&#xa0;: %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Result: %1</source>
        <translation>Résultat&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>dry run: the port is not usable</source>
        <translation>essai à blanc&#xa0;: le port n&apos;est pas utilisable</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Stopped by %1 before the first frame: nothing was sent.</source>
        <translation>Arrêté par %1 avant la première trame&#xa0;: rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <location filename="../../cli/MonitorCommand.cpp" line="-29"/>
        <location filename="../../cli/SendCommand.cpp" line="+2"/>
        <source>Stopped by %1.</source>
        <translation>Arrêté par %1.</translation>
    </message>
    <message>
        <location filename="../../cli/SendCommand.cpp" line="+11"/>
        <source>stopped by %1</source>
        <translation>arrêté par %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+13"/>
        <source>not sent</source>
        <translation>non envoyé</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>written to the server; a raw TCP server confirms nothing</source>
        <translation>écrit sur le serveur&#xa0;; un serveur TCP brut ne confirme rien</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sent</source>
        <translation>envoyé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>stopped midway</source>
        <translation>interrompu en cours d&apos;envoi</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Sends the site file&apos;s configuration as the window&apos;s send button does: 22 frames, the port opened before and closed after each one; a serial server&apos;s connection is held for the whole send.</source>
        <translation>Envoie la configuration du fichier de site comme le bouton d&apos;envoi de la fenêtre&#xa0;: 22 trames, le port étant ouvert avant chacune et fermé après&#xa0;; la connexion à un serveur série est maintenue pendant tout l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Find the port and check that it is free, or connect to the serial server and set its port up; write nothing.</source>
        <translation>Trouver le port et vérifier qu&apos;il est libre, ou se connecter au serveur série et régler son port&#xa0;; ne rien écrire.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>How long finding a serial server, connecting and setting its port up may take each, in seconds (default %1).</source>
        <translation>Durée maximale, en secondes, de chacune de ces étapes&#xa0;: trouver un serveur série, s&apos;y connecter et régler son port (par défaut&#xa0;: %1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print the report as JSON.</source>
        <translation>Afficher le rapport au format JSON.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no --port given</source>
        <translation>aucun --port indiqué</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--timeout takes a number of seconds above 0, up to 3600</source>
        <translation>--timeout attend un nombre de secondes supérieur à 0, jusqu&apos;à 3600</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>dry run: the port is free, nothing was written</source>
        <translation>essai à blanc&#xa0;: le port est libre, rien n&apos;a été écrit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>dry run: the server set its port up, nothing was written</source>
        <translation>essai à blanc&#xa0;: le serveur a réglé son port, rien n&apos;a été écrit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dry run: the server took the connection, nothing was written</source>
        <translation>essai à blanc&#xa0;: le serveur a accepté la connexion, rien n&apos;a été écrit</translation>
    </message>
    <message>
        <location filename="../../fleet/FleetConclusion.cpp" line="+47"/>
        <source>The send did not end within the time limit and was stopped after %1 of the %2 frames.</source>
        <translation>L&apos;envoi ne s&apos;est pas terminé dans le délai imparti et a été arrêté après %1 des %2 trames.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The send ended abnormally.</source>
        <translation>L&apos;envoi s&apos;est terminé de façon anormale.</translation>
    </message>
    <message>
        <location filename="../../cli/FleetArguments.cpp" line="+12"/>
        <source>--jobs is a number from 1 to %1, or to %2 where every port is a serial server&apos;s, not &apos;%3&apos;</source>
        <translation>--jobs est un nombre de 1 à %1, ou jusqu&apos;à %2 si chaque port est celui d&apos;un serveur série, pas «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sends each Kest of an inventory its site file, up to N at once, each send in a process of its own. Exit status 0 when every target was sent, otherwise that of the worst result.</source>
        <translation>Envoie à chaque Kest d&apos;un inventaire son fichier de site, jusqu&apos;à N à la fois, chaque envoi dans son propre processus. Code de sortie 0 si l&apos;envoi a réussi pour chaque cible, sinon celui du pire résultat.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A CSV file with a header row and the columns port, site and label.</source>
        <translation>Un fichier CSV avec une ligne d&apos;en-tête et les colonnes port, site et label.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sends at once, 1 to %1, or to %2 where every port is a serial server&apos;s (default %3).</source>
        <translation>Envois simultanés, de 1 à %1, ou jusqu&apos;à %2 si chaque port est celui d&apos;un serveur série (par défaut&#xa0;: %3).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Write the JSON report here.</source>
        <translation>Écrire le rapport JSON ici.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check every target&apos;s port and site file and say what would be sent where; write nothing.</source>
        <translation>Vérifier le port et le fichier de site de chaque cible et indiquer ce qui serait envoyé où&#xa0;; ne rien écrire.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send only to the targets that did not succeed in this report.</source>
        <translation>Envoyer uniquement aux cibles qui n&apos;ont pas réussi dans ce rapport.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop a target&apos;s send after S seconds (default %1).</source>
        <translation>Arrêter l&apos;envoi à une cible après S secondes (par défaut&#xa0;: %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print the JSON report instead of the summary table.</source>
        <translation>Afficher le rapport JSON au lieu du tableau récapitulatif.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>--time-limit is a whole number of seconds, not &apos;%1&apos;</source>
        <translation>--time-limit est un nombre entier de secondes, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <location filename="../../fleet/FleetPlan.cpp" line="+45"/>
        <source>%n adapter(s) (has|have) the USB serial number %1 (%2): name the Kest&apos;s one by its path.</source>
        <extracomment>%n adapters, never fewer than two; %1 the serial number, %2 their paths.</extracomment>
        <translation>
            <numerusform>%n adaptateur a le numéro de série USB %1 (%2)&#xa0;: indiquez celui du Kest par son chemin.</numerusform>
            <numerusform>%n adaptateurs ont le numéro de série USB %1 (%2)&#xa0;: indiquez celui du Kest par son chemin.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No USB adapter with the serial number %1 is plugged in.</source>
        <translation>Aucun adaptateur USB portant le numéro de série %1 n&apos;est branché.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>the report&apos;s target at %1 is not in %2</source>
        <translation>la cible du rapport sur %1 ne figure pas dans %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Every target of %1 succeeded; nothing to send again.</source>
        <translation>Toutes les cibles de %1 ont réussi&#xa0;; rien à renvoyer.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1 is %2, the port of line %3 too; each Kest needs a port of its own.</source>
        <extracomment>%1 is the row&apos;s port, %2 its device, %3 the earlier line.</extracomment>
        <translation>%1 est %2, qui est aussi le port de la ligne %3&#xa0;; chaque Kest a besoin de son propre port.</translation>
    </message>
    <message>
        <location filename="../../fleet/FleetReport.cpp" line="+10"/>
        <source>%1 is not a report of send --inventory (version %2)</source>
        <translation>%1 n&apos;est pas un rapport de send --inventory (version %2)</translation>
    </message>
    <message>
        <location filename="../../fleet/FleetRun.cpp" line="+29"/>
        <source>Would send the %1 frames of %2 (fingerprint %3) to %4.</source>
        <translation>Enverrait les %1 trames de %2 (empreinte %3) à %4.</translation>
    </message>
    <message>
        <location filename="../../cli/FleetSend.cpp" line="+71"/>
        <source>Not sent: %1 stopped the run before this Kest&apos;s turn.</source>
        <translation>Non envoyé&#xa0;: %1 a arrêté l&apos;exécution avant le tour de ce Kest.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>--report %1 cannot be written: %2</source>
        <translation>--report %1 ne peut pas être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Could not write the report %1: %2</source>
        <translation>Impossible d&apos;écrire le rapport %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../fleet/FleetInventory.cpp" line="+30"/>
        <source>%1: nothing was done; correct the inventory, then run again.</source>
        <translation>%1&#xa0;: rien n&apos;a été fait&#xa0;; corrigez l&apos;inventaire, puis relancez.</translation>
    </message>
    <message>
        <location filename="../../cli/PortsCommand.cpp" line="-10"/>
        <source>Lists every serial port as the window numbers it, with what the system knows of its adapter and whether another program holds it. A Kest behind a serial server is reached as rfc2217://HOST:PORT, where the tool sets the server&apos;s port up (Telnet COM-PORT-OPTION), or socket://HOST:PORT, where the server passes raw bytes to a port set up on the server.</source>
        <translation>Liste chaque port série avec le numéro de la fenêtre, ce que le système sait de son adaptateur et si un autre programme l&apos;occupe. Un Kest derrière un serveur série est joignable par rfc2217://HOST:PORT, où l&apos;outil règle le port du serveur (Telnet COM-PORT-OPTION), ou par socket://HOST:PORT, où le serveur transmet les octets tels quels à un port réglé sur le serveur.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print JSON for scripts.</source>
        <translation>Afficher du JSON pour les scripts.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This computer reports no serial ports.</source>
        <translation>Cet ordinateur ne signale aucun port série.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Kest behind a serial server: --port %1 or %2 (see send --help).</source>
        <extracomment>%1 and %2 are the two forms of a serial server&apos;s port, as typed.</extracomment>
        <translation>Un Kest derrière un serveur série&#xa0;: --port %1 ou %2 (voir send --help).</translation>
    </message>
    <message>
        <location filename="../../cli/DiffCommand.cpp" line="-5"/>
        <source>Prints how site file B differs from A, row by row by the window&apos;s names, labels included. Exit status 0 when both send the same frames, 1 when they differ, 2 and up for trouble.</source>
        <translation>Affiche en quoi le fichier de site B diffère de A, ligne par ligne avec les noms de la fenêtre, libellés compris. Code de sortie 0 si les deux envoient les mêmes trames, 1 s&apos;ils diffèrent, 2 et plus en cas de problème.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The site file to compare with it.</source>
        <translation>Le fichier de site à comparer au premier.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the result, each file&apos;s fingerprint and the differences as JSON.</source>
        <translation>Afficher le résultat, l&apos;empreinte de chaque fichier et les différences au format JSON.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>two site files are needed, not %1</source>
        <translation>il faut deux fichiers de site, pas %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 and %2 send the same frames.</source>
        <translation>%1 et %2 envoient les mêmes trames.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and %2 send different frames.</source>
        <translation>%1 et %2 envoient des trames différentes.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Frames: the same, fingerprint %1</source>
        <translation>Trames&#xa0;: identiques, empreinte %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Frames: differ, fingerprint %1 → %2</source>
        <translation>Trames&#xa0;: différentes, empreinte %1 → %2</translation>
    </message>
    <message>
        <location filename="../../cli/SheetCommand.cpp" line="-4"/>
        <source>Writes the window&apos;s routing sheet of a site file as a PDF, or one PDF with a page for every Kest of an inventory.</source>
        <translation>Écrit la fiche de routage d&apos;un fichier de site, telle que la fenêtre la produit, au format PDF, ou un seul PDF avec une page pour chaque Kest d&apos;un inventaire.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>An inventory (CSV) of Kests.</source>
        <translation>Un inventaire (CSV) de Kest.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The PDF to write; an old one is replaced only once the new one is whole.</source>
        <translation>Le PDF à écrire&#xa0;; un PDF existant n&apos;est remplacé qu&apos;une fois le nouveau complet.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no -o PDF given</source>
        <translation>aucun -o PDF indiqué</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a site file or --inventory, not both</source>
        <translation>un fichier de site ou --inventory, pas les deux</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Could not write the routing sheet %1: %2</source>
        <translation>Impossible d&apos;écrire la fiche de routage %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../../cli/SiteCommands.cpp" line="-29"/>
        <source>Writes a site file of a preset: the rows the window fills in for the model and controller configuration.</source>
        <translation>Écrit le fichier de site d&apos;un préréglage&#xa0;: les lignes que la fenêtre remplit pour le modèle et la configuration des contrôleurs.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device model: %1.</source>
        <translation>Le modèle de l&apos;appareil&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The controller configuration: %1.</source>
        <translation>La configuration des contrôleurs&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The site&apos;s name, as the routing sheet shows it.</source>
        <translation>Le nom du site, tel que la fiche de routage l&apos;affiche.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Write the site file here instead of to standard output; an existing file is left alone.</source>
        <translation>Écrire le fichier de site ici plutôt que sur la sortie standard&#xa0;; un fichier existant n&apos;est pas touché.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With -o, replace a file that exists.</source>
        <translation>Avec -o, remplacer un fichier existant.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>both --model and --configuration are needed</source>
        <translation>--model et --configuration sont tous deux nécessaires</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no model &quot;%1&quot;; the models are %2</source>
        <translation>aucun modèle «&#xa0;%1&#xa0;»&#xa0;; les modèles sont %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no controller configuration &quot;%1&quot;; the configurations are %2</source>
        <translation>aucune configuration des contrôleurs «&#xa0;%1&#xa0;»&#xa0;; les configurations sont %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--force goes with -o FILE</source>
        <translation>--force s&apos;emploie avec -o FILE</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 exists; --force replaces it</source>
        <translation>%1 existe déjà&#xa0;; --force le remplace</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Could not write the site file: %1</source>
        <translation>Impossible d&apos;écrire le fichier de site&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reads and checks site files as the window opens them, and prints what a send of each would write, row by row.</source>
        <translation>Lit et vérifie des fichiers de site comme la fenêtre les ouvre, et affiche ligne par ligne ce qu&apos;un envoi de chacun écrirait.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Site files, one or more.</source>
        <translation>Un ou plusieurs fichiers de site.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 is a valid site file.</source>
        <translation>%1 est un fichier de site valide.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: %2, %3</source>
        <extracomment>%1 is the site file, %2 its Kest model, %3 its controller configuration.</extracomment>
        <translation>%1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Site: %1</source>
        <translation>Site&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frames: %1, fingerprint %2</source>
        <translation>Trames&#xa0;: %1, empreinte %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Prints the 22 frames a send of the site file writes, byte for byte, without a port.</source>
        <translation>Affiche octet par octet les 22 trames qu&apos;écrit un envoi du fichier de site, sans port.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>hex: one frame a line (the default); binary: the bytes as a send writes them.</source>
        <translation>hex&#xa0;: une trame par ligne (par défaut)&#xa0;; binary&#xa0;: les octets tels qu&apos;un envoi les écrit.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--format is hex or binary, not &apos;%1&apos;</source>
        <translation>--format vaut hex ou binary, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../fleet/SiteReading.cpp" line="+29"/>
        <source>The file holds no site.</source>
        <translation>Le fichier ne contient aucun site.</translation>
    </message>
</context>
</TS>
