<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>kest-config</name>
    <message>
        <location filename="../../cli/MonitorCommand.cpp" line="+199"/>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n frame(s), %1 bad</source>
        <translation>
            <numerusform>%n trame, dont %1 erronée(s)</numerusform>
            <numerusform>%n trames, dont %1 erronée(s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n whole configuration(s), %1 incomplete</source>
        <translation>
            <numerusform>%n configuration complète, %1 incomplète(s)</numerusform>
            <numerusform>%n configurations complètes, %1 incomplète(s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%1 of the %n configuration(s) asked for arrived</source>
        <translation>
            <numerusform>configurations arrivées : %1 sur %n demandée</numerusform>
            <numerusform>configurations arrivées : %1 sur %n demandées</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../cli/CommandParser.cpp" line="+106"/>
        <source>Show this command&apos;s help.</source>
        <translation>Afficher l&apos;aide de cette commande.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Usage: %1 %2
%3</source>
        <extracomment>%1 is the program, %2 the command&apos;s synopsis, %3 its options as Qt lists them.</extracomment>
        <translation>Utilisation : %1 %2
%3</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unknown option &apos;%1&apos;; did you mean &apos;--%2&apos;?</source>
        <translation>option inconnue « %1 » ; vouliez-vous dire « --%2 » ?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 needs a value: %1 %2</source>
        <translation>%1 demande une valeur : %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 takes no value, not &apos;%2&apos;</source>
        <translation>%1 ne prend pas de valeur, pas même « %2 »</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Usage: %1 %2</source>
        <translation>Utilisation : %1 %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>A site file.</source>
        <translation>Un fichier de site.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no site file given</source>
        <translation>aucun fichier de site indiqué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>one site file at a time</source>
        <translation>un seul fichier de site à la fois</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <location filename="../../cli/ExitCodes.h" line="+29"/>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>usage: an unknown command or option, a missing or bad argument</source>
        <translation>utilisation : une commande ou option inconnue, un argument manquant ou invalide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a site file or the inventory is unreadable or invalid</source>
        <translation>un fichier de site ou l&apos;inventaire est illisible ou invalide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the port is not usable: no such port, no device, no permission, or held by another program</source>
        <translation>le port n&apos;est pas utilisable : port inexistant, aucun périphérique, aucun droit, ou port occupé par un autre programme</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the send stopped midway, or was stopped by a signal; the report says how many frames the Kest received</source>
        <translation>l&apos;envoi s&apos;est arrêté en cours de route ou a été interrompu par un signal ; le rapport indique combien de trames le Kest a reçues</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the monitor saw a bad frame or an incomplete sequence</source>
        <translation>le moniteur a vu une trame erronée ou une séquence incomplète</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the monitor ended, by its timeout or a signal, before it saw the configurations --sequences asked for</source>
        <translation>le moniteur s&apos;est arrêté, par son délai ou par un signal, avant d&apos;avoir vu les configurations demandées par --sequences</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>anything else</source>
        <translation>tout le reste</translation>
    </message>
    <message numerus="yes">
        <location filename="../../cli/FleetTable.cpp" line="+51"/>
        <source>%1 of %n target(s) succeeded.</source>
        <extracomment>%1 is how many succeeded, %n how many targets the run had.</extracomment>
        <translation>
            <numerusform>%1 cible sur %n réussie.</numerusform>
            <numerusform>%1 cibles sur %n réussies.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../cli/main.cpp" line="+79"/>
        <source>%1: unknown command &apos;%2&apos;; %1 --help lists the commands.</source>
        <extracomment>%1 is the program, %2 what was typed.</extracomment>
        <translation>%1 : commande inconnue « %2 » ; %1 --help liste les commandes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: unknown command &apos;%2&apos;; did you mean &apos;%3&apos;? %1 --help lists the commands.</source>
        <extracomment>%1 is the program, %2 what was typed, %3 the command meant.</extracomment>
        <translation>%1 : commande inconnue « %2 » ; vouliez-vous dire « %3 » ? %1 --help liste les commandes.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Usage: %1 COMMAND [options]</source>
        <extracomment>%1 is the program; COMMAND is what a user types, as the commands list writes it.</extracomment>
        <translation>Utilisation : %1 COMMAND [options]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sends a Kest site file&apos;s routing configuration, checks site files, and shows what a serial line carries.</source>
        <translation>Envoie la configuration d&apos;un fichier de site Kest, vérifie des fichiers de site et affiche ce qui passe sur une liaison série.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 help COMMAND or %1 COMMAND --help describes a command&apos;s options.</source>
        <translation>%1 help COMMAND ou %1 COMMAND --help décrit les options d&apos;une commande.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit status:</source>
        <translation>Code de sortie :</translation>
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
        <source>%1 as the window numbers them, a device path, or a serial server&apos;s port: %2.</source>
        <extracomment>%1 is &quot;COM1 … COM12&quot;, %2 the forms of a serial server&apos;s port.</extracomment>
        <translation>%1 numérotés comme dans la fenêtre, un chemin de périphérique ou le port d&apos;un serveur série : %2.</translation>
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
        <location filename="../../cli/SendCommand.cpp" line="+34"/>
        <source>Port: %1</source>
        <translation>Port : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adapter: %1</source>
        <translation>Adaptateur : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File: %1, fingerprint %2</source>
        <translation>Fichier : %1, empreinte %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frames written: %1 of %2, and frame %3 may have arrived</source>
        <translation>Trames écrites : %1 sur %2, et la trame %3 est peut-être arrivée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Frames written: %1 of %2</source>
        <translation>Trames écrites : %1 sur %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bytes: %1</source>
        <translation>Octets : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time: %1 s</source>
        <translation>Durée : %1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result: %1</source>
        <translation>Résultat : %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>dry run: the port is not usable</source>
        <translation>essai à blanc : le port n&apos;est pas utilisable</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Stopped by %1 before the first frame: nothing was sent.</source>
        <translation>Arrêté par %1 avant la première trame : rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped by %1.</source>
        <translation>Arrêté par %1.</translation>
    </message>
    <message>
        <location line="+11"/>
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
        <translation>écrit sur le serveur ; un serveur TCP brut ne confirme rien</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sent</source>
        <translation>envoyé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>stopped midway</source>
        <translation>arrêté en cours de route</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Sends the site file&apos;s configuration as the window&apos;s send button does: 22 frames, the port opened before and closed after each one; a serial server&apos;s connection is held for the whole send.</source>
        <translation>Envoie la configuration du fichier de site comme le bouton d&apos;envoi de la fenêtre : 22 trames, le port étant ouvert avant chacune et fermé après ; la connexion à un serveur série est maintenue pendant tout l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Find the port and check that it is free, or connect to the serial server and set its port up; write nothing.</source>
        <translation>Trouver le port et vérifier qu&apos;il est libre, ou se connecter au serveur série et régler son port ; ne rien écrire.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>How long finding a serial server, connecting and setting its port up may take each, in seconds (default %1).</source>
        <translation>Durée maximale, en secondes, de chacune de ces étapes : trouver un serveur série, s&apos;y connecter et régler son port (par défaut : %1).</translation>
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
        <translation>essai à blanc : le port est libre, rien n&apos;a été écrit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>dry run: the server set its port up, nothing was written</source>
        <translation>essai à blanc : le serveur a réglé son port, rien n&apos;a été écrit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dry run: the server took the connection, nothing was written</source>
        <translation>essai à blanc : le serveur a accepté la connexion, rien n&apos;a été écrit</translation>
    </message>
</context>
</TS>
