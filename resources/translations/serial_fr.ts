<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Serial port</name>
    <message>
        <location filename="../../serial/CMscomm1.cpp" line="+87"/>
        <source>Could not write to %1: the port is not open.</source>
        <translation>Impossible d&apos;écrire sur %1 : le port n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <location filename="../../serial/PortMessages.cpp" line="+26"/>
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
        <translation>le périphérique n&apos;a pas pris les données à temps</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+277"/>
        <source>the system gave no reason</source>
        <translation>le système n&apos;a donné aucune raison</translation>
    </message>
    <message>
        <location line="-266"/>
        <source>The port is in use by another program. Close that program, then send again.</source>
        <translation>Le port est utilisé par un autre programme. Fermez ce programme, puis envoyez à nouveau.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your user account may not use this port.</source>
        <translation>Votre compte utilisateur n&apos;est pas autorisé à utiliser ce port.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close the other program that uses the port, then send again.</source>
        <translation>Fermez l&apos;autre programme qui utilise le port, puis envoyez à nouveau.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The device may have been unplugged: check the cable, plug it in again, choose its port and send again.</source>
        <translation>Le périphérique a peut-être été débranché : vérifiez le câble, rebranchez-le, choisissez son port et envoyez à nouveau.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check that the cable is connected and the Kest is switched on.</source>
        <translation>Vérifiez que le câble est branché et que le Kest est allumé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose the port of the Kest&apos;s cable; if that is this one, its driver may not work: plug the adapter in again or reinstall its driver.</source>
        <translation>Choisissez le port du câble du Kest ; si c&apos;est bien celui-ci, son pilote ne fonctionne peut-être pas : rebranchez l&apos;adaptateur ou réinstallez son pilote.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Your user account is in the group that owns this device (&apos;%1&apos;), but the device&apos;s permissions let no one open it: ask the computer&apos;s administrator for read and write access to %2, for example with &quot;sudo chmod g+rw %2&quot;.</source>
        <translation>Votre compte utilisateur fait partie du groupe propriétaire de ce périphérique (« %1 »), mais les droits du périphérique ne permettent à personne de l&apos;ouvrir : demandez à l&apos;administrateur de l&apos;ordinateur l&apos;accès en lecture et en écriture à %2, par exemple avec « sudo chmod g+rw %2 ».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your user account is in the group &apos;%1&apos;, but this device does not belong to it and its permissions let no one open it: ask the computer&apos;s administrator for read and write access to %2, for example with &quot;sudo chgrp %1 %2&quot; and &quot;sudo chmod g+rw %2&quot;.</source>
        <translation>Votre compte utilisateur fait partie du groupe « %1 », mais ce périphérique n&apos;appartient pas à ce groupe et ses droits ne permettent à personne de l&apos;ouvrir : demandez à l&apos;administrateur de l&apos;ordinateur l&apos;accès en lecture et en écriture à %2, par exemple avec « sudo chgrp %1 %2 » et « sudo chmod g+rw %2 ».</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your user account was added to the group &apos;%1&apos; after this session began: log out and in again, then send again.</source>
        <translation>Votre compte utilisateur a été ajouté au groupe « %1 » après le début de cette session : déconnectez-vous puis reconnectez-vous, puis envoyez à nouveau.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your user account may not use this device: add it to the group that owns it (&apos;%1&apos;), for example with &quot;sudo usermod -aG %1 $USER&quot;, then log out and in again.</source>
        <translation>Votre compte utilisateur n&apos;est pas autorisé à utiliser ce périphérique : ajoutez-le au groupe propriétaire (« %1 »), par exemple avec « sudo usermod -aG %1 $USER », puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your user account may not use this device: add it to the group that owns it (typically &apos;%1&apos;), for example with &quot;sudo usermod -aG %1 $USER&quot;, then log out and in again.</source>
        <translation>Votre compte utilisateur n&apos;est pas autorisé à utiliser ce périphérique : ajoutez-le au groupe propriétaire (en général « %1 »), par exemple avec « sudo usermod -aG %1 $USER », puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Could not write to %1: %2.</source>
        <extracomment>%1 is the port, %2 the cause, as the system or this tool words it.</extracomment>
        <translation>Impossible d&apos;écrire sur %1 : %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not read from %1: %2.</source>
        <extracomment>%1 is the port, %2 the cause, as the system or this tool words it.</extracomment>
        <translation>Impossible de lire sur %1 : %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not close %1: %2.</source>
        <extracomment>%1 is the port, %2 the cause, as the system or this tool words it.</extracomment>
        <translation>Impossible de fermer %1 : %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not connect to %1: %2.</source>
        <extracomment>%1 is a serial server&apos;s port, %2 the cause.</extracomment>
        <translation>Impossible de se connecter à %1 : %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not open %1: %2.</source>
        <extracomment>%1 is the port, %2 the cause, as the system or this tool words it.</extracomment>
        <translation>Impossible d&apos;ouvrir %1 : %2.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Could not open %1: the port counts as in use, because its lock file %2 %3. If no program uses the port, remove that file, then send again.</source>
        <extracomment>%2 is the lock file&apos;s path, %3 what is wrong with it (&quot;is empty&quot;).</extracomment>
        <translation>Impossible d&apos;ouvrir %1 : le port est considéré comme occupé, car son fichier de verrou %2 : %3. Si aucun programme n&apos;utilise le port, supprimez ce fichier, puis envoyez à nouveau.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not open %1: the port is in use by another program (process %2, %3). Close that program, then send again.</source>
        <extracomment>%2 is the process id, %3 the program&apos;s name.</extracomment>
        <translation>Impossible d&apos;ouvrir %1 : le port est utilisé par un autre programme (processus %2, %3). Fermez ce programme, puis envoyez à nouveau.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not open %1: the port is in use by another program (process %2). Close that program, then send again.</source>
        <extracomment>%2 is the process id.</extracomment>
        <translation>Impossible d&apos;ouvrir %1 : le port est utilisé par un autre programme (processus %2). Fermez ce programme, puis envoyez à nouveau.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open %1: the port is in use by another program. Close that program, then send again.</source>
        <translation>Impossible d&apos;ouvrir %1 : le port est utilisé par un autre programme. Fermez ce programme, puis envoyez à nouveau.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not open %1: this computer has no serial port number %2.</source>
        <extracomment>%1 is the port (&quot;COM7&quot;), %2 its number.</extracomment>
        <translation>Impossible d&apos;ouvrir %1 : cet ordinateur n&apos;a pas de port série numéro %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It reports no serial ports at all: connect the Kest&apos;s serial or USB cable, then choose its port.</source>
        <translation>Il ne signale aucun port série : branchez le câble série ou USB du Kest, puis choisissez son port.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Its serial ports: %1.</source>
        <extracomment>%1 lists the ports, &quot;COM1 is /dev/ttyS0, COM3 is /dev/ttyUSB0&quot;.</extracomment>
        <translation>Ses ports série : %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check the address and that the serial server is running, then send again.</source>
        <translation>Vérifiez l&apos;adresse et que le serveur série fonctionne, puis envoyez à nouveau.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Check the network, the serial server and that the Kest is switched on, then send again.</source>
        <translation>Vérifiez le réseau, le serveur série et que le Kest est allumé, puis envoyez à nouveau.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The serial server may have restarted or given the port to another client: send again.</source>
        <translation>Le serveur série a peut-être redémarré ou attribué le port à un autre client : envoyez à nouveau.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Let the serial server&apos;s port take 19200 bits per second, 8 data bits, no parity, 1 stop bit and no flow control, then send again.</source>
        <translation>Réglez le port du serveur série sur 19200 bits par seconde, 8 bits de données, sans parité, 1 bit d&apos;arrêt et sans contrôle de flux, puis envoyez à nouveau.</translation>
    </message>
    <message>
        <location filename="../../serial/PortResolver.h" line="+56"/>
        <source>%1 is %2</source>
        <extracomment>A port and the device behind it: &quot;COM3 is /dev/ttyUSB0&quot;.</extracomment>
        <translation>%1 est %2</translation>
    </message>
</context>
</TS>
