<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DisplayCheck</name>
    <message>
        <location filename="../../ui/DisplayCheck.cpp" line="+59"/>
        <source>X server: DISPLAY is not set</source>
        <translation>serveur X&#xa0;: DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>X server: none answers at DISPLAY=%1</source>
        <translation>serveur X&#xa0;: aucun ne répond à DISPLAY=%1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Wayland: XDG_RUNTIME_DIR is not set</source>
        <translation>Wayland&#xa0;: XDG_RUNTIME_DIR n’est pas défini</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Wayland: the socket path %1 is too long</source>
        <translation>Wayland&#xa0;: le chemin de socket %1 est trop long</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Wayland: no compositor answers at WAYLAND_DISPLAY=%1</source>
        <translation>Wayland&#xa0;: aucun compositeur ne répond à WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no Qt platform plugin &quot;%1&quot; is installed</source>
        <translation>aucun module de plateforme Qt «&#xa0;%1&#xa0;» n’est installé</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
</context>
<context>
    <name>KestConfigurationTool</name>
    <message>
        <location filename="../../ui/main.cpp" line="+47"/>
        <source>Usage: %1
Opens the window, with the site file (.kest) open if one is given.</source>
        <extracomment>%1 is the program and its argument as typed, never translated.</extracomment>
        <translation>Utilisation&#xa0;: %1
Ouvre la fenêtre, avec le fichier de site (.kest) indiqué s&apos;il y en a un.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>KestConfigurationTool: only one site file can be opened</source>
        <translation>KestConfigurationTool&#xa0;: un seul fichier de site peut être ouvert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>KestConfigurationTool: %1</source>
        <extracomment>%1 is Qt&apos;s own words for what is wrong with the arguments.</extracomment>
        <translation>KestConfigurationTool&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>KestConfigurationTool: no graphical display found (%1).
Start it from a desktop session, or through an X server such as Xvfb.</source>
        <extracomment>%1 is the display system&apos;s own account of what is missing.</extracomment>
        <translation>KestConfigurationTool&#xa0;: aucun affichage graphique trouvé (%1).
Lancez le programme depuis une session de bureau, ou par un serveur X tel que Xvfb.</translation>
    </message>
</context>
<context>
    <name>kest::BuildingModel</name>
    <message>
        <location filename="../../ui/BuildingModel.cpp" line="+23"/>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checked</source>
        <translation>Vérifié</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped midway</source>
        <translation>Interrompu en cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timed out</source>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not started</source>
        <translation>Non commencé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bad site file</source>
        <translation>Fichier de site invalide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port in use</source>
        <translation>Port occupé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No device</source>
        <translation>Aucun appareil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No permission</source>
        <translation>Aucune autorisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port not usable</source>
        <translation>Port inutilisable</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Not sent yet</source>
        <translation>Pas encore envoyé</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: %2 of %3 frames.</source>
        <extracomment>%1 is the outcome (&quot;Sent&quot;), %2 of %3 the frames the Kest received.</extracomment>
        <translation>%1&#xa0;: %2 trames sur %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 of %3 frames. %4</source>
        <extracomment>%1 is the outcome (&quot;Stopped midway&quot;), %2 of %3 the frames the Kest received, %4 the cause as the fleet&apos;s report gives it.</extracomment>
        <translation>%1&#xa0;: %2 trames sur %3. %4</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sending: %1 of %2 frames</source>
        <extracomment>%1 of %2: the frames written so far.</extracomment>
        <translation>Envoi&#xa0;: %1 trames sur %2</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1 (fingerprint %2), unsaved changes</source>
        <translation>%1 (empreinte %2), modifications non enregistrées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (fingerprint %2)</source>
        <translation>%1 (empreinte %2)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Site File</source>
        <translation>Fichier de site</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>kest::BuildingWindow</name>
    <message>
        <location filename="../../ui/BuildingWindow.cpp" line="+76"/>
        <source>Kests of the building</source>
        <translation>Kest du bâtiment</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Send to &amp;All...</source>
        <translation>Envoyer à &amp;tous...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send to &amp;Selected...</source>
        <translation>Envoyer à la &amp;sélection...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Retry Failed...</source>
        <translation>&amp;Réessayer les échecs...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel Sends</source>
        <translation>&amp;Annuler les envois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Re&amp;port...</source>
        <translation>Enregistrer le ra&amp;pport...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export Routing Sheets...</source>
        <translation>&amp;Exporter les fiches de routage...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 cannot be opened as a building.</source>
        <translation>%1 ne peut pas être ouvert comme bâtiment.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Inventory: %1</source>
        <translation>Inventaire&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 - Building - Kest Configuration Tool</source>
        <extracomment>%1 is the inventory&apos;s file name.</extracomment>
        <translation>%1 - Bâtiment - Kest Configuration Tool</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (closes when the sends are done)</source>
        <extracomment>%1 is the window&apos;s title.</extracomment>
        <translation>%1 (se ferme à la fin des envois)</translation>
    </message>
    <message numerus="yes">
        <location line="+69"/>
        <source>Send its site file to each of %n Kest(s)?</source>
        <translation>
            <numerusform>Envoyer son fichier de site au %n Kest&#xa0;?</numerusform>
            <numerusform>Envoyer à chacun des %n Kest son fichier de site&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ports: %1</source>
        <extracomment>%1 lists the ports, separated by commas.</extracomment>
        <translation>Ports&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot send: %1, which sends to each Kest, is not there. Install the command line with the window.</source>
        <translation>Envoi impossible&#xa0;: %1, qui envoie à chaque Kest, est absent. Installez la ligne de commande avec la fenêtre.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nothing was sent: %1 is no longer a building that can be sent.</source>
        <translation>Rien n&apos;a été envoyé&#xa0;: %1 n&apos;est plus un bâtiment qui peut être envoyé.</translation>
    </message>
    <message numerus="yes">
        <location line="+55"/>
        <source>Sent to all %n Kest(s).</source>
        <extracomment>%1 is how many were sent, %n how many Kests the send had.</extracomment>
        <translation>
            <numerusform>Envoyé au %n Kest.</numerusform>
            <numerusform>Envoyé aux %n Kest.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 of %n Kest(s) sent; the others say why in their row.</source>
        <translation>
            <numerusform>%1 sur %n Kest envoyé&#xa0;; les autres indiquent la raison dans leur ligne.</numerusform>
            <numerusform>%1 sur %n Kest envoyés&#xa0;; les autres indiquent la raison dans leur ligne.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Not sent: the sends were cancelled before this Kest&apos;s turn.</source>
        <translation>Non envoyé&#xa0;: les envois ont été annulés avant le tour de ce Kest.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Save Report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reports (*.json)</source>
        <translation>Rapports (*.json)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Could not write the report %1: %2</source>
        <translation>Impossible d&apos;écrire le rapport %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export Routing Sheets</source>
        <translation>Exporter les fiches de routage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Could not write the routing sheets %1: %2</source>
        <translation>Impossible d&apos;écrire les fiches de routage %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>kest::BusyLook</name>
    <message>
        <location filename="../../ui/BusyLook.cpp" line="+33"/>
        <source>%1 (closes when the send is done)</source>
        <translation>%1 (se ferme à la fin de l&apos;envoi)</translation>
    </message>
</context>
<context>
    <name>kest::CKestConfigurationToolDlg</name>
    <message>
        <location filename="../../ui/WindowMenu.cpp" line="+53"/>
        <source>Open &amp;Building...</source>
        <translation>Ouvrir un &amp;bâtiment...</translation>
    </message>
    <message>
        <location filename="../../ui/WindowBuilding.cpp" line="+25"/>
        <source>Open Building</source>
        <translation>Ouvrir un bâtiment</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inventories (*.csv)</source>
        <translation>Inventaires (*.csv)</translation>
    </message>
    <message>
        <location filename="../../ui/WindowMenu.cpp" line="-27"/>
        <source>&amp;About KestConfigurationTool...</source>
        <translation>À &amp;propos de KestConfigurationTool...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Export Routing Sheet...</source>
        <translation>E&amp;xporter la fiche de routage...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Site &amp;Details…</source>
        <translation>&amp;Détails du site…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Serial Se&amp;rver...</source>
        <translation>Serveur &amp;série...</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Port</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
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
        <translation>aucun appareil</translation>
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
        <translation>Envoie au port %1 du serveur série&#xa0;; choisissez un port COM pour envoyer plutôt vers celui-ci.</translation>
    </message>
    <message>
        <location filename="../../ui/CKestConfigurationToolDlg.cpp" line="+303"/>
        <source>Send progress</source>
        <translation>Progression de l&apos;envoi</translation>
    </message>
    <message>
        <location filename="../../ui/WindowSend.cpp" line="+41"/>
        <source>Connecting to %1:%2…</source>
        <translation>Connexion à %1:%2…</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Not sent: the connection to %1 was cancelled.</source>
        <translation>Non envoyé&#xa0;: la connexion à %1 a été annulée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not sent: %1</source>
        <translation>Non envoyé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sent to %1 at %2: %3 of %4 frames.</source>
        <translation>Envoyé à %1 à %2&#xa0;: %3 trames sur %4.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>kest::RoutingSheet</name>
    <message>
        <location filename="../../sheet/RoutingSheet.cpp" line="+37"/>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Routing</source>
        <translation>Routage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Fait</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (fixed)</source>
        <translation>%1 (fixe)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>(no site name)</source>
        <translation>(site sans nom)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kest:</source>
        <translation>Kest&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kest routing sheet: %1</source>
        <translation>Fiche de routage Kest&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kest Model:</source>
        <translation>Modèle de Kest&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller Configuration:</source>
        <translation>Configuration des contrôleurs&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Frames fingerprint:</source>
        <translation>Empreinte des trames&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Site file:</source>
        <translation>Fichier de site&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(not saved)</source>
        <translation>(non enregistré)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Written by:</source>
        <translation>Créé avec&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sources</source>
        <translation>Sources</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outputs</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(fixed): set by the Kest model and the controller configuration; the window shows these rows greyed.</source>
        <translation>(fixe)&#xa0;: imposé par le modèle de Kest et la configuration des contrôleurs&#xa0;; la fenêtre affiche ces lignes en grisé.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The PDF could not be started.</source>
        <translation>Le PDF n&apos;a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>kest::SerialServerDialog</name>
    <message>
        <location filename="../../ui/SerialServerDialog.cpp" line="+28"/>
        <source>Serial Server</source>
        <translation>Serveur série</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sends to a serial server on the network, the Kest wired to one of its ports. Picking a COM port sends there again.</source>
        <translation>Envoie à un serveur série du réseau, dont l&apos;un des ports est raccordé au Kest. Choisir un port COM rétablit l&apos;envoi vers celui-ci.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The tool sets the port up (RFC 2217)</source>
        <translation>L&apos;outil configure le port (RFC 2217)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The port is set up on the server (raw TCP)</source>
        <translation>Le port est configuré sur le serveur (TCP brut)</translation>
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
        <translation>&amp;Type&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Host:</source>
        <translation>&amp;Hôte&#xa0;:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Its name or address, for example 192.168.1.20 or ser2net.local.</source>
        <translation>Son nom ou son adresse, par exemple 192.168.1.20 ou ser2net.local.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Port:</source>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The TCP port of the Kest&apos;s line, for example 7001.</source>
        <translation>Le port TCP de la ligne du Kest, par exemple 7001.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Give the serial server&apos;s host, for example 192.168.1.20.</source>
        <translation>Indiquez l&apos;hôte du serveur série, par exemple 192.168.1.20.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the host alone, without a kind or a path, for example 192.168.1.20.</source>
        <translation>Indiquez l&apos;hôte seul, sans type ni chemin, par exemple 192.168.1.20.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Give the port number of the Kest&apos;s line on the server, for example 7001.</source>
        <translation>Indiquez le numéro de port de la ligne du Kest sur le serveur, par exemple 7001.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is no port number: a port number is 1 to 65535.</source>
        <translation>%1 n&apos;est pas un numéro de port&#xa0;: un numéro de port va de 1 à 65535.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Not a serial server&apos;s port: %1.</source>
        <translation>Ce n&apos;est pas un port de serveur série&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>kest::SiteDetailsDialog</name>
    <message>
        <location filename="../../ui/SiteDetailsDialog.cpp" line="+40"/>
        <source>Site Details</source>
        <translation>Détails du site</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Site &amp;name:</source>
        <translation>&amp;Nom du site&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sources</source>
        <translation>Sources</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source %1:</source>
        <translation>Source %1&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kest Outputs</source>
        <translation>Sorties du Kest</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kest Output %1:</source>
        <translation>Sortie Kest %1&#xa0;:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Controller %1, Zone %2:</source>
        <translation>Contrôleur %1, zone %2&#xa0;:</translation>
    </message>
</context>
<context>
    <name>kest::SiteFileCommands</name>
    <message>
        <location filename="../../ui/SiteFileCommands.cpp" line="+101"/>
        <source>Open Site File</source>
        <translation>Ouvrir un fichier de site</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+52"/>
        <source>Kest site files (*.kest)</source>
        <translation>Fichiers de site Kest (*.kest)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save Site File</source>
        <translation>Enregistrer le fichier de site</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Could not save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export Routing Sheet</source>
        <translation>Exporter la fiche de routage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, with changes that are not saved</source>
        <translation>%1, avec des modifications non enregistrées</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not write the routing sheet %1: %2</source>
        <translation>Impossible d&apos;écrire la fiche de routage %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1 contient des modifications non enregistrées. Voulez-vous les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The site has changes that are neither saved nor sent. Save them?</source>
        <translation>Le site contient des modifications qui ne sont ni enregistrées ni envoyées. Voulez-vous les enregistrer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>kest::layout</name>
    <message>
        <location filename="../DialogLayout.h" line="+41"/>
        <source>Com Port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Model:</source>
        <translation>Modèle de Kest&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller Configuration:</source>
        <translation>Configuration des contrôleurs&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Controller:</source>
        <translation>Contrôleur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zone:</source>
        <translation>Zone&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kest Configuration Tool Version 2.00.00</source>
        <translation>Kest Configuration Tool version 2.00.00</translation>
    </message>
    <message>
        <location filename="../DialogLayouts.cpp" line="+13"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send Confiuration to Kest</source>
        <translation>Envoyer la configuration au Kest</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Configuration Settings</source>
        <translation>Paramètres de configuration</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Communication Setting</source>
        <translation>Paramètre de communication</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Kest Output 1:</source>
        <translation>Sortie Kest 1&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 2:</source>
        <translation>Sortie Kest 2&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 3:</source>
        <translation>Sortie Kest 3&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 4:</source>
        <translation>Sortie Kest 4&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 5:</source>
        <translation>Sortie Kest 5&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 6:</source>
        <translation>Sortie Kest 6&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 7:</source>
        <translation>Sortie Kest 7&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Output 8:</source>
        <translation>Sortie Kest 8&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source 1:</source>
        <translation>Source 1&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kest Input:</source>
        <translation>Entrée Kest&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 2:</source>
        <translation>Source 2&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 3:</source>
        <translation>Source 3&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 4:</source>
        <translation>Source 4&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 5:</source>
        <translation>Source 5&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 6:</source>
        <translation>Source 6&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 7:</source>
        <translation>Source 7&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source 8:</source>
        <translation>Source 8&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>NOTE: Connect to Kest&apos;s Rear serial or USB port

This configuration tool requires Kest firmware 2.00.00 or greater.</source>
        <translation>REMARQUE&#xa0;: raccordez-vous au port série ou USB arrière du Kest

Cet outil de configuration nécessite le micrologiciel Kest 2.00.00 ou ultérieur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source 9:</source>
        <translation>Source 9&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source 10:</source>
        <translation>Source 10&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source 11:</source>
        <translation>Source 11&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source 12:</source>
        <translation>Source 12&#xa0;:</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kest Configuration Tool</source>
        <translation>Kest Configuration Tool</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About Kest Configuration Tool</source>
        <translation>À propos de Kest Configuration Tool</translation>
    </message>
</context>
</TS>
