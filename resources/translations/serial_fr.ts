<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Serial port</name>
    <message>
        <location filename="../../serial/CMscomm1.cpp" line="+87"/>
        <source>Could not write to %1: the port is not open.</source>
        <translation>Impossible d&apos;écrire sur %1&#xa0;: le port n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <location filename="../../serial/PortMessages.cpp" line="+27"/>
        <source>the device does not exist</source>
        <translation>le périphérique n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>access was refused</source>
        <translation>l&apos;accès a été refusé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the port is already open</source>
        <translation>le port est déjà ouvert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the device did not accept the data</source>
        <translation>le périphérique n&apos;a pas accepté les données</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the device stopped responding</source>
        <translation>le périphérique ne répond plus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the device does not support the line settings</source>
        <translation>le périphérique ne prend pas en charge les paramètres de la liaison</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the device is not a serial port</source>
        <translation>le périphérique n&apos;est pas un port série</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the device did not take the data in time</source>
        <translation>le périphérique n&apos;a pas accepté les données à temps</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+366"/>
        <source>the system gave no reason</source>
        <translation>le système n&apos;a donné aucune raison</translation>
    </message>
    <message>
        <location line="-355"/>
        <source>The port is in use by another program. Close that program, then send again.</source>
        <translation>Le port est utilisé par un autre programme. Fermez ce programme, puis relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your user account may not use this port.</source>
        <translation>Votre compte utilisateur n&apos;est pas autorisé à utiliser ce port.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close the other program that uses the port, then send again.</source>
        <translation>Fermez l&apos;autre programme qui utilise le port, puis relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The device may have been unplugged: check the cable, plug it in again, choose its port and send again.</source>
        <translation>Le périphérique a peut-être été débranché&#xa0;: vérifiez le câble, rebranchez-le, choisissez son port et relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check that the cable is connected and the Kest is switched on.</source>
        <translation>Vérifiez que le câble est branché et que le Kest est allumé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose the port of the Kest&apos;s cable; if that is this one, its driver may not work: plug the adapter in again or reinstall its driver.</source>
        <translation>Choisissez le port du câble du Kest&#xa0;; si c&apos;est bien celui-ci, son pilote ne fonctionne peut-être pas&#xa0;: rebranchez l&apos;adaptateur ou réinstallez son pilote.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Your user account is in the group that owns this device (&apos;%1&apos;), but the device&apos;s permissions let no one open it: ask the computer&apos;s administrator for read and write access to %2, for example with &quot;sudo chmod g+rw %2&quot;.</source>
        <translation>Votre compte utilisateur fait partie du groupe propriétaire de ce périphérique («&#xa0;%1&#xa0;»), mais les droits du périphérique ne permettent à personne de l&apos;ouvrir&#xa0;: demandez à l&apos;administrateur de l&apos;ordinateur l&apos;accès en lecture et en écriture à %2, par exemple avec «&#xa0;sudo chmod g+rw %2&#xa0;».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your user account is in the group &apos;%1&apos;, but this device does not belong to it and its permissions let no one open it: ask the computer&apos;s administrator for read and write access to %2, for example with &quot;sudo chgrp %1 %2&quot; and &quot;sudo chmod g+rw %2&quot;.</source>
        <translation>Votre compte utilisateur fait partie du groupe «&#xa0;%1&#xa0;», mais ce périphérique n&apos;appartient pas à ce groupe et ses droits ne permettent à personne de l&apos;ouvrir&#xa0;: demandez à l&apos;administrateur de l&apos;ordinateur l&apos;accès en lecture et en écriture à %2, par exemple avec «&#xa0;sudo chgrp %1 %2&#xa0;» et «&#xa0;sudo chmod g+rw %2&#xa0;».</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your user account was added to the group &apos;%1&apos; after this session began: log out and in again, then send again.</source>
        <translation>Votre compte utilisateur a été ajouté au groupe «&#xa0;%1&#xa0;» après le début de cette session&#xa0;: fermez la session et rouvrez-la, puis relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your user account may not use this device: add it to the group that owns it (&apos;%1&apos;), for example with &quot;sudo usermod -aG %1 $USER&quot;, then log out and in again.</source>
        <translation>Votre compte utilisateur n&apos;est pas autorisé à utiliser ce périphérique&#xa0;: ajoutez-le au groupe propriétaire («&#xa0;%1&#xa0;»), par exemple avec «&#xa0;sudo usermod -aG %1 $USER&#xa0;», puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your user account may not use this device: add it to the group that owns it (typically &apos;%1&apos;), for example with &quot;sudo usermod -aG %1 $USER&quot;, then log out and in again.</source>
        <translation>Votre compte utilisateur n&apos;est pas autorisé à utiliser ce périphérique&#xa0;: ajoutez-le au groupe propriétaire (en général «&#xa0;%1&#xa0;»), par exemple avec «&#xa0;sudo usermod -aG %1 $USER&#xa0;», puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Could not write to %1: %2.</source>
        <extracomment>%1 is the port, %2 the cause, as the system or this tool words it.</extracomment>
        <translation>Impossible d&apos;écrire sur %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not read from %1: %2.</source>
        <extracomment>%1 is the port, %2 the cause, as the system or this tool words it.</extracomment>
        <translation>Impossible de lire depuis %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not close %1: %2.</source>
        <extracomment>%1 is the port, %2 the cause, as the system or this tool words it.</extracomment>
        <translation>Impossible de fermer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not connect to %1: %2.</source>
        <extracomment>%1 is a serial server&apos;s port, %2 the cause.</extracomment>
        <translation>Impossible de se connecter à %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not open %1: %2.</source>
        <extracomment>%1 is the port, %2 the cause, as the system or this tool words it.</extracomment>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is a symbolic link. If no program uses the port, remove that file, then send again.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le port est considéré comme occupé, car son fichier de verrou %2 est un lien symbolique. Si aucun programme n&apos;utilise le port, supprimez ce fichier, puis relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is a folder. If no program uses the port, remove that file, then send again.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le port est considéré comme occupé, car son fichier de verrou %2 est un dossier. Si aucun programme n&apos;utilise le port, supprimez ce fichier, puis relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is a named pipe. If no program uses the port, remove that file, then send again.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le port est considéré comme occupé, car son fichier de verrou %2 est un tube nommé. Si aucun programme n&apos;utilise le port, supprimez ce fichier, puis relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is a socket. If no program uses the port, remove that file, then send again.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le port est considéré comme occupé, car son fichier de verrou %2 est un socket. Si aucun programme n&apos;utilise le port, supprimez ce fichier, puis relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is not a regular file. If no program uses the port, remove that file, then send again.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le port est considéré comme occupé, car son fichier de verrou %2 n&apos;est pas un fichier ordinaire. Si aucun programme n&apos;utilise le port, supprimez ce fichier, puis relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is empty. If no program uses the port, remove that file, then send again.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le port est considéré comme occupé, car son fichier de verrou %2 est vide. Si aucun programme n&apos;utilise le port, supprimez ce fichier, puis relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is larger than any lock file. If no program uses the port, remove that file, then send again.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le port est considéré comme occupé, car son fichier de verrou %2 est anormalement volumineux. Si aucun programme n&apos;utilise le port, supprimez ce fichier, puis relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 holds no process id. If no program uses the port, remove that file, then send again.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le port est considéré comme occupé, car son fichier de verrou %2 ne contient aucun identifiant de processus. Si aucun programme n&apos;utilise le port, supprimez ce fichier, puis relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 cannot be examined (%3). If no program uses the port, remove that file, then send again.</source>
        <extracomment>%3 is the system&apos;s cause.</extracomment>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le port est considéré comme occupé, car son fichier de verrou %2 ne peut pas être examiné (%3). Si aucun programme n&apos;utilise le port, supprimez ce fichier, puis relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 cannot be read (%3). If no program uses the port, remove that file, then send again.</source>
        <extracomment>%3 is the system&apos;s cause.</extracomment>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le port est considéré comme occupé, car son fichier de verrou %2 ne peut pas être lu (%3). Si aucun programme n&apos;utilise le port, supprimez ce fichier, puis relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 is larger than any lock file (%3 bytes). If no program uses the port, remove that file, then send again.</source>
        <extracomment>%3 is the file&apos;s size in bytes.</extracomment>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le port est considéré comme occupé, car son fichier de verrou %2 est anormalement volumineux (%3 octets). Si aucun programme n&apos;utilise le port, supprimez ce fichier, puis relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not open %1: the port counts as in use, because of its lock file %2 (%3). If no program uses the port, remove that file, then send again.</source>
        <extracomment>%3 is what is wrong with the lock file, as the system says it.</extracomment>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le port est considéré comme occupé à cause de son fichier de verrou %2 (%3). Si aucun programme n&apos;utilise le port, supprimez ce fichier, puis relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Could not open %1: the port is in use by another program (process %2, %3). Close that program, then send again.</source>
        <extracomment>%2 is the process id, %3 the program&apos;s name.</extracomment>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le port est utilisé par un autre programme (processus %2, %3). Fermez ce programme, puis relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not open %1: the port is in use by another program (process %2). Close that program, then send again.</source>
        <extracomment>%2 is the process id.</extracomment>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le port est utilisé par un autre programme (processus %2). Fermez ce programme, puis relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port is in use by another program. Close that program, then send again.</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: le port est utilisé par un autre programme. Fermez ce programme, puis relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not open %1: this computer has no serial port number %2.</source>
        <extracomment>%1 is the port (&quot;COM7&quot;), %2 its number.</extracomment>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: cet ordinateur n&apos;a pas de port série numéro %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It reports no serial ports at all: connect the Kest&apos;s serial or USB cable, then choose its port.</source>
        <translation>Il ne signale aucun port série&#xa0;: branchez le câble série ou USB du Kest, puis choisissez son port.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its serial ports: %1.</source>
        <extracomment>%1 lists the ports, &quot;COM1 is /dev/ttyS0, COM3 is /dev/ttyUSB0&quot;.</extracomment>
        <translation>Ses ports série&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check the address and that the serial server is running, then send again.</source>
        <translation>Vérifiez l&apos;adresse et assurez-vous que le serveur série fonctionne, puis relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check the network, the serial server and that the Kest is switched on, then send again.</source>
        <translation>Vérifiez le réseau et le serveur série, assurez-vous que le Kest est allumé, puis relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The serial server may have restarted or given the port to another client: send again.</source>
        <translation>Le serveur série a peut-être redémarré ou attribué le port à un autre client&#xa0;: relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Let the serial server&apos;s port take 19200 bits per second, 8 data bits, no parity, 1 stop bit and no flow control, then send again.</source>
        <translation>Réglez le port du serveur série sur 19200 bits par seconde, 8 bits de données, sans parité, 1 bit d&apos;arrêt et sans contrôle de flux, puis relancez l&apos;envoi.</translation>
    </message>
    <message>
        <location filename="../../serial/PortResolver.h" line="+56"/>
        <source>%1 is %2</source>
        <extracomment>A port and the device behind it: &quot;COM3 is /dev/ttyUSB0&quot;.</extracomment>
        <translation>%1 est %2</translation>
    </message>
    <message>
        <location filename="../../serial/NetworkLine.cpp" line="+79"/>
        <source>%1: not a network port; a network port is %2 or %3</source>
        <extracomment>In each: %1 is what was typed; the last two are the forms of a serial server&apos;s port.</extracomment>
        <translation>%1&#xa0;: ce n&apos;est pas un port réseau&#xa0;; un port réseau s&apos;écrit %2 ou %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: unknown kind of port &apos;%2&apos;; a network port is %3 or %4</source>
        <translation>%1&#xa0;: type de port inconnu «&#xa0;%2&#xa0;»&#xa0;; un port réseau s&apos;écrit %3 ou %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: no host; a network port is %2 or %3</source>
        <translation>%1&#xa0;: aucun hôte&#xa0;; un port réseau s&apos;écrit %2 ou %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no port number; a network port is %2 or %3</source>
        <translation>%1&#xa0;: aucun numéro de port&#xa0;; un port réseau s&apos;écrit %2 ou %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 is no port number (1 … 65535); a network port is %3 or %4</source>
        <translation>%1&#xa0;: %2 n&apos;est pas un numéro de port (1 … 65535)&#xa0;; un port réseau s&apos;écrit %3 ou %4</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+15"/>
        <source>the connection was refused</source>
        <translation>la connexion a été refusée</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+15"/>
        <source>there is no route to the host</source>
        <translation>aucune route ne mène à l&apos;hôte</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+15"/>
        <source>the connection timed out</source>
        <translation>le délai de connexion a expiré</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+14"/>
        <source>the server reset the connection</source>
        <translation>le serveur a réinitialisé la connexion</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+504"/>
        <source>the server closed the connection</source>
        <translation>le serveur a fermé la connexion</translation>
    </message>
    <message>
        <location line="-340"/>
        <source>the connection is closed</source>
        <translation>la connexion est fermée</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>%1, saying &quot;%2&quot;</source>
        <extracomment>%1 is the cause (&quot;the server closed the connection&quot;), %2 the server&apos;s own words.</extracomment>
        <translation>%1, avec le message «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>the name %1 did not resolve within %2 ms</source>
        <translation>le nom %1 n&apos;a pas été résolu dans un délai de %2 ms</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the name %1 does not resolve</source>
        <translation>le nom %1 ne peut pas être résolu</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>the connection did not complete within %1 ms</source>
        <translation>la connexion n&apos;a pas abouti dans un délai de %1 ms</translation>
    </message>
    <message>
        <location filename="../../serial/PortInventory.cpp" line="+38"/>
        <source>serial %1</source>
        <translation>numéro de série %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (%2)</source>
        <extracomment>%1 is the port and its device, %2 what the system knows of the adapter.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, in use by another program (process %2)</source>
        <extracomment>%1 is the port and its device, %2 the holder&apos;s process id.</extracomment>
        <translation>%1, utilisé par un autre programme (processus %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, in use by another program</source>
        <translation>%1, utilisé par un autre programme</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Serial ports on this computer now:</source>
        <translation>Ports série actuels de cet ordinateur&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no device</source>
        <translation>%1&#xa0;: aucun périphérique</translation>
    </message>
    <message>
        <location filename="../../serial/PosixDevice.cpp" line="+51"/>
        <source>it is not a serial port</source>
        <translation>ce n&apos;est pas un port série</translation>
    </message>
    <message>
        <location filename="../../serial/SerialLine.h" line="+38"/>
        <source>%1 of %2 bytes were still waiting after %3 ms</source>
        <translation>%1 octets sur %2 étaient encore en attente après %3 ms</translation>
    </message>
    <message>
        <location filename="../../serial/Telnet.cpp" line="+52"/>
        <source>the server was slow: it had not answered the request to set the baud rate after %1 ms</source>
        <translation>le serveur était lent&#xa0;: au bout de %1 ms, il n&apos;avait pas répondu à la demande de régler le débit en bauds</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the baud rate</source>
        <translation>le serveur n&apos;a pas répondu à la demande de régler le débit en bauds</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server set the baud rate to %1 instead of %2</source>
        <translation>le serveur a réglé le débit sur %1 bauds au lieu de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server was slow: it had not answered the request to set the data bits after %1 ms</source>
        <translation>le serveur était lent&#xa0;: au bout de %1 ms, il n&apos;avait pas répondu à la demande de régler les bits de données</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the data bits</source>
        <translation>le serveur n&apos;a pas répondu à la demande de régler les bits de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server set the data bits to %1 instead of %2</source>
        <translation>le serveur a réglé les bits de données sur %1 au lieu de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server was slow: it had not answered the request to set the parity after %1 ms</source>
        <translation>le serveur était lent&#xa0;: au bout de %1 ms, il n&apos;avait pas répondu à la demande de régler la parité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the parity</source>
        <translation>le serveur n&apos;a pas répondu à la demande de régler la parité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server set the parity to %1 instead of %2</source>
        <translation>le serveur a réglé la parité sur «&#xa0;%1&#xa0;» au lieu de «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server was slow: it had not answered the request to set the stop bits after %1 ms</source>
        <translation>le serveur était lent&#xa0;: au bout de %1 ms, il n&apos;avait pas répondu à la demande de régler les bits d&apos;arrêt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the stop bits</source>
        <translation>le serveur n&apos;a pas répondu à la demande de régler les bits d&apos;arrêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server set the stop bits to %1 instead of %2</source>
        <translation>le serveur a réglé les bits d&apos;arrêt sur %1 au lieu de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server was slow: it had not answered the request to set the flow control after %1 ms</source>
        <translation>le serveur était lent&#xa0;: au bout de %1 ms, il n&apos;avait pas répondu à la demande de régler le contrôle de flux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the flow control</source>
        <translation>le serveur n&apos;a pas répondu à la demande de régler le contrôle de flux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server set the flow control to %1 instead of %2</source>
        <translation>le serveur a réglé le contrôle de flux sur «&#xa0;%1&#xa0;» au lieu de «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server was slow: it had not answered the request to set the purge of its buffers after %1 ms</source>
        <translation>le serveur était lent&#xa0;: au bout de %1 ms, il n&apos;avait pas répondu à la demande de vider ses tampons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server did not answer the request to set the purge of its buffers</source>
        <translation>le serveur n&apos;a pas répondu à la demande de vider ses tampons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the server set the purge of its buffers to %1 instead of %2</source>
        <translation>le serveur a réglé le vidage de ses tampons sur %1 au lieu de %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the server was slow: it had not answered the request to set command %1 after %2 ms</source>
        <extracomment>%1 is the number of a command the tool does not send itself, %2 the wait in ms.</extracomment>
        <translation>le serveur était lent&#xa0;: au bout de %2 ms, il n&apos;avait pas répondu à la demande de régler la commande %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the server did not answer the request to set command %1</source>
        <translation>le serveur n&apos;a pas répondu à la demande de régler la commande %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the server set command %1 to %2 instead of %3</source>
        <translation>le serveur a réglé la commande %1 sur «&#xa0;%2&#xa0;» au lieu de «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>nothing</source>
        <extracomment>A setting&apos;s value that the server left out.</extracomment>
        <translation>rien</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>none</source>
        <comment>parity</comment>
        <translation>aucune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>odd</source>
        <comment>parity</comment>
        <translation>impaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>even</source>
        <comment>parity</comment>
        <translation>paire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mark</source>
        <comment>parity</comment>
        <translation>marque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>space</source>
        <comment>parity</comment>
        <translation>espace</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>none</source>
        <comment>flow control</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hardware</source>
        <comment>flow control</comment>
        <translation>matériel</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>the server was slow: the Telnet negotiation had not ended after %1 ms</source>
        <translation>le serveur était lent&#xa0;: au bout de %1 ms, la négociation Telnet n&apos;était pas terminée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the server did not answer the Telnet negotiation; for a server that passes raw bytes, use socket://</source>
        <translation>le serveur n&apos;a pas répondu à la négociation Telnet&#xa0;; pour un serveur qui transmet les octets tels quels, utilisez socket://</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the server was slow: it had not confirmed the frame after %1 ms</source>
        <translation>le serveur était lent&#xa0;: au bout de %1 ms, il n&apos;avait pas confirmé la trame</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the server stopped reading what was sent</source>
        <translation>le serveur a cessé de lire ce qui lui était envoyé</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the server kept sending Telnet requests (more than %1)</source>
        <translation>le serveur a continué d&apos;envoyer des requêtes Telnet (plus de %1)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>the server refused to let its serial port be set up (COM-PORT-OPTION); for a server whose port is set up on the server, use socket://</source>
        <translation>le serveur refuse que son port série soit réglé (COM-PORT-OPTION)&#xa0;; pour un serveur dont le port est réglé sur le serveur, utilisez socket://</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the server refused binary transmission, which the Kest&apos;s frames need</source>
        <translation>le serveur a refusé la transmission binaire, dont les trames du Kest ont besoin</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>the server&apos;s baud rate changed to %1</source>
        <translation>le débit en bauds du serveur est passé à %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the server sent a Telnet subnegotiation of %1 bytes, longer than the %2 taken</source>
        <translation>le serveur a envoyé une sous-négociation Telnet de %1 octets, plus longue que les %2 acceptés</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+81"/>
        <source>the server sent a broken Telnet subnegotiation</source>
        <translation>le serveur a envoyé une sous-négociation Telnet défectueuse</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>the server sent an endless Telnet subnegotiation (no end after %1 bytes)</source>
        <translation>le serveur a envoyé une sous-négociation Telnet sans fin (pas de fin après %1 octets)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the server sent bytes that are not Telnet; for a server that passes raw bytes, use socket://</source>
        <translation>le serveur a envoyé des octets qui ne sont pas du Telnet&#xa0;; pour un serveur qui transmet les octets tels quels, utilisez socket://</translation>
    </message>
</context>
</TS>
